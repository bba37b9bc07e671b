/*
 * Watches the application's events and names the unnamed parts of each QFileDialog as it is shown.
 */
#include "ui/Nombres_Dialogos_Qt.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QSizeGrip>
#include <QSplitter>

namespace {

class Nombrador : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        if (ev->type() == QEvent::Show)
            if (auto* d = qobject_cast<QFileDialog*>(o)) nombrar(*d);
        // False lets the event go on to the dialog as usual.
        return false;
    }

private:
    static void nombrar(QFileDialog& d)
    {
        for (QWidget* w : d.findChildren<QWidget*>()) {
            // Names already set are kept, so showing a dialog again changes nothing.
            if (!w->accessibleName().isEmpty()) continue;
            if (qobject_cast<QSplitter*>(w)) w->setAccessibleName(QStringLiteral("Lugares y archivos"));
            else if (qobject_cast<QSplitterHandle*>(w)) w->setAccessibleName(QStringLiteral("Separador"));
            else if (qobject_cast<QSizeGrip*>(w)) w->setAccessibleName(QStringLiteral("Tamaño de la ventana"));
            else if (w->metaObject() == &QFrame::staticMetaObject) w->setAccessibleName(QStringLiteral("Archivos"));
        }
    }
};

} // namespace

void Instalar_Nombres_Dialogos_Qt()
{
    // The static runs its initializer once, so repeated calls install one filter; qApp must exist
    // by the first.
    static Nombrador* const nombrador = [] {
        auto* n = new Nombrador(qApp);
        qApp->installEventFilter(n);
        return n;
    }();
    (void)nombrador;
}
