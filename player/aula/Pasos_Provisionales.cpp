/*
 * Runs the login rules and the change of user behind plain modal dialogs. Teclado_Provisional()
 * builds a Dialogo_Teclado, which turns keys into entries for Logica_Teclado_RED and redraws both
 * rows of cells after each key and each timer tick; the rules reach the player through the
 * callbacks in Servicios. Menu_Provisional() waits for its dialog to close and then makes the
 * change of user. Both functions block until their dialog has ended.
 */
#include "Pasos_Provisionales.h"

#include "Avisos.h"
#include "ClavesAjustes.h"
#include "Estado_Aula.h"
#include "Estado_Run.h"
#include "Logica_Base_Red.h"
#include "Logica_Menu_RED.h"
#include "Logica_Teclado_RED.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Turns each cell into one character: cells holding 4, 0 and the cursor read "40_". A value that
// is no digit, cursor or star becomes a middle dot, so the row keeps its length.
QString Celdas(const std::array<int, Logica_Teclado_RED::kCeldas>& c)
{
    QString s;
    for (int g : c) {
        if (g >= 0 && g <= 9) s += QChar(u'0' + g);
        else if (g == Logica_Teclado_RED::kCursor) s += u'_';
        else if (g == Logica_Teclado_RED::kEstrella) s += u'*';
        else s += u'·';
    }
    return s;
}

// The callbacks hold references to the state, network and notice objects given to the constructor,
// so those must outlive the dialog.
class Dialogo_Teclado : public QDialog
{
public:
    Dialogo_Teclado(QWidget* padre, Estado_Run& e, Estado_Aula& aula, Logica_Base_Red& red, Avisos& avisos,
                    std::function<void()> terminar)
        : QDialog(padre)
    {
        setObjectName(QStringLiteral("Teclado_RED_Provisional"));
        setWindowTitle(QStringLiteral("Acceso del alumno"));
        setAccessibleName(QStringLiteral("Acceso del alumno"));
        auto* capas = new QVBoxLayout(this);
        auto* ayuda = new QLabel(QStringLiteral("Escriba su número de alumno y pulse Intro; después su código personal."), this);
        ayuda->setAccessibleName(QStringLiteral("Instrucciones"));
        numero_ = new QLabel(this);
        numero_->setAccessibleName(QStringLiteral("Número de alumno"));
        codigo_ = new QLabel(this);
        codigo_->setAccessibleName(QStringLiteral("Código personal"));
        for (QLabel* l : {numero_, codigo_}) l->setStyleSheet(QStringLiteral("font: bold 28px monospace;"));
        capas->addWidget(ayuda);
        capas->addWidget(numero_);
        capas->addWidget(codigo_);

        Logica_Teclado_RED::Servicios s;
        s.pass2 = [] { return ajustes::PASS2.leer(); };
        s.comandoApagado = [] { return ajustes::Comando_Apagado.leer(); };
        s.mostrarMensaje = [&red](QString& t) { red.LLegadaMensaje(t); };
        s.enviarMensaje = [&red](QString& t) { red.Send_Mensaje(t); };
        s.ponerActividad = [&e](qint32 c) { e.ponerActividad(c); };
        s.pitido = [&avisos] { avisos.pitido(); };
        s.soltarTeclas = [] {};
        // The close waits for the event loop, so the key handler that led to it finishes its
        // redraw first. With this as context, the call is dropped if the dialog is destroyed
        // before.
        s.cerrar = [this] { QTimer::singleShot(0, this, &QDialog::accept); };
        s.terminarPlayer = std::move(terminar);
        s.lanzador = [](const QString& programa, const QStringList& argumentos) {
            QProcess::startDetached(programa, argumentos);
        };
        // Must exist before the timer starts and before the first dibujar(), since both use it
        // unchecked.
        logica_ = std::make_unique<Logica_Teclado_RED>(aula, e.Ruta_Servidor, std::move(s));
        connect(&parpadeo_, &QTimer::timeout, this, [this] {
            logica_->parpadeo();
            dibujar();
        });
        parpadeo_.start(250);
        dibujar();
    }

protected:
    void keyPressEvent(QKeyEvent* ev) override
    {
        using E = Logica_Teclado_RED::Entrada;
        const int k = ev->key();
        // Qt's digit key codes are consecutive, so Key_7 - Key_0 gives 7.
        if (k >= Qt::Key_0 && k <= Qt::Key_9) logica_->entrada(E::Digito, k - Qt::Key_0);
        else if (k == Qt::Key_Backspace || k == Qt::Key_Period) logica_->entrada(E::Borrar);
        else if (k == Qt::Key_Return || k == Qt::Key_Enter) logica_->entrada(E::Intro);
        else if (k == Qt::Key_Asterisk) logica_->entrada(E::Asterisco);
        else if (k == Qt::Key_Minus) logica_->entrada(E::Reiniciar);
        else if (k == Qt::Key_Escape) {
            // The rules hear of Escape before the dialog closes, while their callbacks can still
            // use it.
            logica_->entrada(E::Escape);
            reject();
        }
        // Runs for unhandled keys too; these are not passed on to QDialog.
        dibujar();
    }

private:
    void dibujar()
    {
        numero_->setText(Celdas(logica_->celdasNumero()));
        codigo_->setText(Celdas(logica_->celdasCodigo()));
    }

    QLabel* numero_;
    QLabel* codigo_;
    QTimer parpadeo_;
    std::unique_ptr<Logica_Teclado_RED> logica_;
};

} // namespace

void Teclado_Provisional(QWidget* padre, Estado_Run& estado, Estado_Aula& aula, Logica_Base_Red& red,
                         Avisos& avisos, std::function<void()> terminar)
{
    // Lives on the stack: the references its callbacks hold are needed only during this call.
    Dialogo_Teclado d(padre, estado, aula, red, avisos, std::move(terminar));
    d.exec();
}

void Menu_Provisional(QWidget* padre, Estado_Run& estado, Estado_Aula& aula)
{
    QDialog d(padre);
    d.setObjectName(QStringLiteral("Menu_RED_Provisional"));
    d.setWindowTitle(QStringLiteral("Menú del alumno"));
    d.setAccessibleName(QStringLiteral("Menú del alumno"));
    auto* capas = new QVBoxLayout(&d);
    auto* nombre = new QLabel(aula.Registro_Alumno.Nombre.trimmed(), &d);
    nombre->setAccessibleName(QStringLiteral("Alumno"));
    // A name containing angle brackets is shown as written, not read as markup.
    nombre->setTextFormat(Qt::PlainText);
    auto* cambio = new QPushButton(QStringLiteral("Cambiar de usuario"), &d);
    cambio->setAccessibleName(QStringLiteral("Cambiar de usuario"));
    capas->addWidget(nombre);
    capas->addWidget(cambio);
    QObject::connect(cambio, &QPushButton::clicked, &d, &QDialog::accept);
    // The result is not looked at, because the button and a plain close lead to the same step
    // below.
    d.exec();
    // Whatever closed it, the student leaves: the stay goes into attendance.
    (void)Cambio_Usuario(aula, estado.Ruta_Servidor);
}
