#pragma once
// The student's hand in the player's CD mode: the menu's controls by name, a row of its
// list as text, and the run screens answered from a queue of options.

#include "player/logica/Estado_Run.h"
#include "player/Menu_CDROM.h"

#include <QDialog>
#include <QTest>
#include <QTreeWidget>

namespace alumno_cd {

template <class T> T* hijo(QWidget& w, const char* nombre) { return w.findChild<T*>(QLatin1String(nombre)); }

inline void clic(QWidget* w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
}

// The texts of a row of the menu's list.
inline QStringList fila(Menu_CDROM& m, int i)
{
    QStringList t;
    QTreeWidgetItem* it = hijo<QTreeWidget>(m, "LW1")->topLevelItem(i);
    if (!it) return t;
    for (int c = 0; c < it->columnCount(); ++c) t << it->text(c);
    return t;
}

// One run screen met by the student: each question answered with the next option of
// `respuestas` (1 when empty), then the end button, and "leave" in the yes/no dialog.
// `vistas` records the screens in order.
inline void responder(QDialog& d, const Estado_Run& e, QList<int>& respuestas, QStringList& vistas)
{
    const QString n = d.objectName();
    vistas << n;
    d.show();
    if (n == u"TEST_0") {
        for (int i = 0; i < e.Cabecera.Num_Preguntas; ++i) {
            clic(d.findChild<QWidget*>(QStringLiteral("OPCI_%1").arg(respuestas.isEmpty() ? 1 : respuestas.takeFirst())));
            clic(d.findChild<QWidget*>(QStringLiteral("boton_3")));
        }
        clic(d.findChild<QWidget*>(QStringLiteral("boton_0")));
    } else if (n == u"TEST_4") {
        clic(d.findChild<QWidget*>(QStringLiteral("boton_0")));
    } else if (n == u"SINO") {
        clic(d.findChild<QWidget*>(QStringLiteral("Boton1")));
    }
    if (d.isVisible()) d.done(QDialog::Accepted);
}

} // namespace alumno_cd
