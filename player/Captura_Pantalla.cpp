#include "player/Captura_Pantalla.h"

#include "player/aula/MIMSG.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
const QStringList& pantallasRun()
{
    static const QStringList p{QStringLiteral("TEST_0"), QStringLiteral("TEST_2"), QStringLiteral("TEST_4"),
                               QStringLiteral("Respuesta1")};
    return p;
}
} // namespace

Captura_Pantalla::Captura_Pantalla(const QString& archivo, Modo modo) : QObject(qApp), archivo_(archivo), modo_(modo)
{
}

void Captura_Pantalla::Instalar()
{
    const QString archivo = qEnvironmentVariable("QUIZPILOT_CAPTURA");
    if (!archivo.isEmpty())
        qApp->installEventFilter(new Captura_Pantalla(
            archivo, qEnvironmentVariable("QUIZPILOT_CAPTURA_SALIR") == u"1" ? Modo::Salir : Modo::Pantalla));
    const QString aviso = qEnvironmentVariable("QUIZPILOT_CAPTURA_AVISO");
    if (!aviso.isEmpty()) qApp->installEventFilter(new Captura_Pantalla(aviso, Modo::Aviso));
}

void Captura_Pantalla::guardar(QWidget* w) const
{
    // Whole or not at all: whoever waits for the file never reads half a picture.
    const QString parcial = archivo_ + QStringLiteral(".parcial");
    if (!w->grab().save(parcial, "PNG")) return;
    QFile::remove(archivo_);
    QFile::rename(parcial, archivo_);
}

bool Captura_Pantalla::eventFilter(QObject* o, QEvent* ev)
{
    if (modo_ == Modo::Aviso) {
        // The panel has risen (its top 84 pixels above its host's foot) in a run screen.
        if (ev->type() == QEvent::Move && o->isWidgetType() && o->objectName() == u"MIMSG1") {
            auto* panel = static_cast<QWidget*>(o);
            QWidget* host = panel->parentWidget();
            if (host && panel->isVisible() && panel->y() == host->height() - MIMSG::kVisible
                && pantallasRun().contains(host->objectName())) {
                QPointer<QWidget> w = host;
                QTimer::singleShot(100, this, [this, w] {
                    if (w) guardar(w);
                });
            }
        }
        return QObject::eventFilter(o, ev);
    }
    const bool salir = modo_ == Modo::Salir;
    if (!hecha_ && ev->type() == QEvent::Show && o->isWidgetType()
        && (pantallasRun().contains(o->objectName()) || (salir && o->objectName() == u"intro"))) {
        hecha_ = true;
        QPointer<QWidget> w = static_cast<QWidget*>(o);
        // Leaving at once still lets the screen finish its own showing first; exit()
        // rather than quit(), so that no window can refuse to close.
        QTimer::singleShot(salir ? 0 : 500, this, [this, w, salir] {
            if (w) w->grab().save(archivo_, "PNG");
            if (salir) QCoreApplication::exit(0);
        });
    }
    return QObject::eventFilter(o, ev);
}
