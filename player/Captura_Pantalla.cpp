#include "Captura_Pantalla.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

Captura_Pantalla::Captura_Pantalla(const QString& archivo, bool salir)
    : QObject(qApp), archivo_(archivo), salir_(salir)
{
}

void Captura_Pantalla::Instalar()
{
    const QString archivo = qEnvironmentVariable("QUIZPILOT_CAPTURA");
    if (archivo.isEmpty()) return;
    qApp->installEventFilter(new Captura_Pantalla(archivo, qEnvironmentVariable("QUIZPILOT_CAPTURA_SALIR") == u"1"));
}

bool Captura_Pantalla::eventFilter(QObject* o, QEvent* ev)
{
    static const QStringList pantallas{QStringLiteral("TEST_0"), QStringLiteral("TEST_2"), QStringLiteral("TEST_4"),
                                       QStringLiteral("Respuesta1")};
    if (!hecha_ && ev->type() == QEvent::Show && o->isWidgetType()
        && (pantallas.contains(o->objectName()) || (salir_ && o->objectName() == u"intro"))) {
        hecha_ = true;
        QPointer<QWidget> w = static_cast<QWidget*>(o);
        // Leaving at once still lets the screen finish its own showing first; exit()
        // rather than quit(), so that no window can refuse to close.
        QTimer::singleShot(salir_ ? 0 : 500, this, [this, w] {
            if (w) w->grab().save(archivo_, "PNG");
            if (salir_) QCoreApplication::exit(0);
        });
    }
    return QObject::eventFilter(o, ev);
}
