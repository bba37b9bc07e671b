#pragma once
// The editor's windows read and used as assistive technology does: through the
// accessibility interfaces of their controls, not through their signals.

#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

namespace acceso {

// Runs the control's action of that name, as a screen reader does; false when the
// control offers no such action.
inline bool accion(QWidget* w, const QString& nombre)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    QAccessibleActionInterface* a = i ? i->actionInterface() : nullptr;
    if (!a || !a->actionNames().contains(nombre)) return false;
    a->doAction(nombre);
    return true;
}
inline bool alternar(QWidget* w) { return accion(w, QAccessibleActionInterface::toggleAction()); }

inline QString nombre(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

// The labels under `ventana` whose shown text the tree does not give (in the name or
// the description), as "objectName: text": a screen reader would not read them.
inline QStringList etiquetas_ocultas(QWidget* ventana)
{
    QStringList ocultas;
    for (QLabel* l : ventana->findChildren<QLabel*>()) {
        QString visto = l->text();
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(visto))) {
            QTextDocument d;
            d.setHtml(visto);
            visto = d.toPlainText();
        }
        visto = visto.simplified();
        if (visto.isEmpty()) continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(l);
        if (!i->text(QAccessible::Name).simplified().contains(visto)
            && !i->text(QAccessible::Description).simplified().contains(visto))
            ocultas << l->objectName() + QStringLiteral(": ") + visto;
    }
    return ocultas;
}

} // namespace acceso
