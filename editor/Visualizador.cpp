/*
 * Runs the picture window around an importer that does the actual work and hands back a view: a
 * picture, its measurements and whether to close. The start timer and the paste button both call
 * the importer and pass its view to aplicar. Long readings come back through the ejecutar hook
 * into enSegundoPlano, which runs them on a thread while a nested event loop keeps the window
 * alive. The pointer cancelado_ is the shared state: while it is set, pasting is refused and
 * closing turns into cancelling.
 */
#include "editor/Visualizador.h"

#include <QClipboard>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace {
bool Portapapeles_Con_Imagen()
{
    const QMimeData* datos = QGuiApplication::clipboard()->mimeData();
    return datos && datos->hasImage();
}
} // namespace

Visualizador::Visualizador(Contexto_Editor& c, Edicion_Pregunta& e, int pantalla, QWidget* padre)
    : QDialog(padre), importador_(e, c.carpetas, c.avisos, pantalla)
{
    setObjectName(QStringLiteral("Visualizador"));
    setWindowTitle(QStringLiteral("Visualizador"));
    setAccessibleName(QStringLiteral("Visualizador"));
    resize(680, 600);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Imagen"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(160, 120);
    // With the policy ignored, a large pixmap cannot push the window to grow; ajustar fits the
    // picture to the label, not the reverse.
    Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Image1->setFrameShape(QFrame::StyledPanel);

    Tipo = new QLabel(QStringLiteral("Tipo: Gráfico."), this);
    Tipo->setObjectName(QStringLiteral("Tipo"));
    Medidas = new QLabel(QStringLiteral("Medidas:"), this);
    Medidas->setObjectName(QStringLiteral("Medidas"));
    // Both labels say what they show: their texts, values and all, are their names.

    Pegar_Boton = new QPushButton(QStringLiteral("&Pegar"), this);
    Pegar_Boton->setObjectName(QStringLiteral("Pegar"));
    Pegar_Boton->setAccessibleName(QStringLiteral("Pega una imagen desde el portapapeles"));
    Pegar_Boton->setToolTip(QStringLiteral("Pega una imagen desde el portapapeles"));
    // Keeps Enter from pressing this button, as a dialog's buttons are otherwise automatic
    // defaults.
    Pegar_Boton->setAutoDefault(false);
    Pegar_Boton->setEnabled(false);
    connect(Pegar_Boton, &QPushButton::clicked, this, &Visualizador::Pegar);

    Cancelar_Boton = new QPushButton(QStringLiteral("&Cancelar"), this);
    Cancelar_Boton->setObjectName(QStringLiteral("Cancelar"));
    Cancelar_Boton->setAccessibleName(QStringLiteral("Cancelar"));
    Cancelar_Boton->setToolTip(QStringLiteral("Cancela la lectura de la imagen"));
    Cancelar_Boton->setAutoDefault(false);
    // Its own cursor overrides the busy one enSegundoPlano sets on the window, showing that this
    // button can be clicked.
    Cancelar_Boton->setCursor(Qt::ArrowCursor);
    Cancelar_Boton->hide();
    // Only raises the flag; the reading itself has to notice it and return. Disabling the button
    // shows that the request was taken, and enSegundoPlano enables it again for the next reading.
    connect(Cancelar_Boton, &QPushButton::clicked, this, [this] {
        if (cancelado_) *cancelado_ = true;
        Cancelar_Boton->setEnabled(false);
    });
    // Must be set before the timer starts the importer, so that its long readings run in the
    // background.
    importador_.ejecutar = [this](const Lectura_Larga& l) { return enSegundoPlano(l); };

    auto* pie = new QHBoxLayout;
    pie->addWidget(Tipo);
    pie->addSpacing(16);
    pie->addWidget(Medidas, 1);
    pie->addWidget(Cancelar_Boton);
    pie->addWidget(Pegar_Boton);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Image1, 1);
    capa->addLayout(pie);

    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &Visualizador::Refrescar_Pegar);

    // The picture is shown or imported once the window is up, so a message about it
    // appears over the window rather than before it.
    Timer1 = new QTimer(this);
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &Visualizador::Tic);
    Timer1->start();
}

void Visualizador::Tic()
{
    // The flag is set before the import because a long reading runs an event loop, in which
    // another call could otherwise start a second import.
    if (iniciado_ || !isVisible()) return;
    iniciado_ = true;
    Timer1->stop();
    // Paints at once, without waiting for the event loop, so the window is drawn before the import
    // or its messages hold things up.
    repaint();
    aplicar(importador_.Iniciar());
    Refrescar_Pegar();
}

void Visualizador::Refrescar_Pegar() { Pegar_Boton->setEnabled(!cancelado_ && Portapapeles_Con_Imagen()); }

void Visualizador::Pegar()
{
    if (cancelado_) return; // one reading at a time
    // The clipboard may have changed since the button was enabled; the importer then gets a null
    // image and decides what to tell the author.
    if (!Portapapeles_Con_Imagen()) {
        Pegar_Boton->setEnabled(false);
        aplicar(importador_.Pegar(QImage()));
        return;
    }
    aplicar(importador_.Pegar(QGuiApplication::clipboard()->image()));
}

// Returns only when the reading has ended, so the thread can use this function's locals and the
// caller's `lectura` by reference.
Imagen_Importada Visualizador::enSegundoPlano(const Lectura_Larga& lectura)
{
    std::atomic_bool cancelado{false};
    Imagen_Importada r;
    QEventLoop espera;
    std::unique_ptr<QThread> hilo(QThread::create([&] { r = lectura(cancelado); }));
    connect(hilo.get(), &QThread::finished, &espera, &QEventLoop::quit);
    // From here until it is cleared, leyendo() is true and Refrescar_Pegar keeps the paste button
    // disabled, even if the clipboard changes.
    cancelado_ = &cancelado;
    setCursor(Qt::BusyCursor);
    const bool pegar = Pegar_Boton->isEnabled();
    Pegar_Boton->setEnabled(false);
    Cancelar_Boton->setEnabled(true);
    Cancelar_Boton->show();
    Cancelar_Boton->setFocus();
    hilo->start();
    // The window goes on answering (and the author may cancel) while the thread reads.
    espera.exec();
    // The finished signal comes just before the thread really ends; destroying a QThread that
    // still runs would abort the program.
    hilo->wait();
    // Cleared before the local flag it points to goes out of scope.
    cancelado_ = nullptr;
    Cancelar_Boton->hide();
    Pegar_Boton->setEnabled(pegar);
    unsetCursor();
    return r;
}

void Visualizador::reject()
{
    // Esc while a picture is read cancels the reading; the window closes when it ends.
    if (cancelado_) {
        // Goes through the button's own handler; once the button is disabled, a further Esc does
        // nothing.
        Cancelar_Boton->click();
        return;
    }
    QDialog::reject();
}

void Visualizador::aplicar(const Importador_Imagen::Vista& v)
{
    // A null picture or an empty text means no change, so what is already shown stays.
    if (!v.imagen.isNull()) {
        imagen_ = v.imagen;
        ajustar();
    }
    if (!v.medidas.isEmpty()) Medidas->setText(v.medidas);
    if (v.cerrar) reject();
}

// The picture fitted into the view, never enlarged beyond its own size.
void Visualizador::ajustar()
{
    // Also covers a resize that comes before the first picture. Example: 1200x600 in a 600x500
    // frame becomes 600x300, while 100x80 stays as it is.
    if (imagen_.isNull()) return;
    const QSize marco = Image1->contentsRect().size();
    QSize s = imagen_.size();
    if (s.width() > marco.width() || s.height() > marco.height()) s = s.scaled(marco, Qt::KeepAspectRatio);
    if (s.isEmpty()) return;
    // Scales from the full picture each time, so repeated resizing does not add up losses.
    Image1->setPixmap(QPixmap::fromImage(imagen_.scaled(s, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void Visualizador::changeEvent(QEvent* ev)
{
    QDialog::changeEvent(ev);
    // Some platforms do not report clipboard changes made while the application is inactive, so
    // coming back checks again.
    if (ev->type() == QEvent::ActivationChange && isActiveWindow()) Refrescar_Pegar();
}

void Visualizador::focusInEvent(QFocusEvent* ev)
{
    QDialog::focusInEvent(ev);
    Refrescar_Pegar();
}

void Visualizador::resizeEvent(QResizeEvent* ev)
{
    QDialog::resizeEvent(ev);
    ajustar();
}
