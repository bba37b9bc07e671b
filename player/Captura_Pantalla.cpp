#include "Captura_Pantalla.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

Captura_Pantalla::Captura_Pantalla(const QString& archivo) : QObject(qApp), archivo_(archivo) {}

void Captura_Pantalla::Instalar()
{
    const QString archivo = qEnvironmentVariable("QUIZPILOT_CAPTURA");
    if (archivo.isEmpty()) return;
    qApp->installEventFilter(new Captura_Pantalla(archivo));
}

bool Captura_Pantalla::eventFilter(QObject* o, QEvent* ev)
{
    static const QStringList pantallas{QStringLiteral("TEST_0"), QStringLiteral("TEST_2"), QStringLiteral("TEST_4"),
                                       QStringLiteral("Respuesta1")};
    if (!hecha_ && ev->type() == QEvent::Show && o->isWidgetType() && pantallas.contains(o->objectName())) {
        hecha_ = true;
        QPointer<QWidget> w = static_cast<QWidget*>(o);
        QTimer::singleShot(500, this, [this, w] {
            if (w) w->grab().save(archivo_, "PNG");
        });
    }
    return QObject::eventFilter(o, ev);
}
