// Qt's own dialogs as assistive technology reads them: a message box names its icon,
// the file dialog names the parts Qt leaves without a name.
#include "ui/Avisos_Qt.h"
#include "ui/Nombres_Dialogos_Qt.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSizeGrip>
#include <QSplitter>
#include <QTimer>
#include <QtTest>

namespace {
// Gives the name a screen reader would get for the widget, asked through its accessibility
// interface. The widget must exist: the interface is used without a check.
QString nombre(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
} // namespace

class tst_DialogosQt : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void iconoDelAviso_data()
    {
        QTest::addColumn<Avisos::Icono>("icono");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("información") << Avisos::Icono::Informacion << "Información";
        QTest::newRow("exclamación") << Avisos::Icono::Exclamacion << "Advertencia";
        QTest::newRow("crítico") << Avisos::Icono::Critico << "Error";
        QTest::newRow("pregunta") << Avisos::Icono::Pregunta << "Pregunta";
    }
    // The box is modal, so mensaje does not return until it is answered. The zero timer is
    // therefore set first: it fires inside the box's own event loop, collects the names of the
    // pictures and clicks Ok to let mensaje return.
    void iconoDelAviso()
    {
        QFETCH(Avisos::Icono, icono);
        QFETCH(QString, nombre);
        Avisos_Qt avisos;
        QStringList imagenes;
        // Read while the box is up, then answered.
        QTimer::singleShot(0, [&] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(m);
            // A box's text sits in a label too, but one with no pixmap, so the test passes over
            // it. The leading :: is needed because the fetched column nombre hides the function.
            for (QLabel* l : m->findChildren<QLabel*>())
                if (!l->pixmap().isNull()) imagenes << ::nombre(l);
            m->button(QMessageBox::Ok)->click();
        });
        avisos.mensaje(QStringLiteral("Hola"), QStringLiteral("Atención"), icono, Avisos::Botones::Aceptar,
                       Avisos::Respuesta::Aceptar);
        // Comparing whole lists asks for exactly one picture with exactly this name; none, or a
        // second one, fails.
        QCOMPARE(imagenes, QStringList{nombre});
    }

    void partesDelDialogoDeArchivos()
    {
        Instalar_Nombres_Dialogos_Qt();
        QFileDialog d(nullptr, QStringLiteral("Guardar TEST."));
        // A native dialog would have no Qt child widgets for findChild to reach.
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setSizeGripEnabled(true);
        d.show();
        const QList<QWidget*> partes{d.findChild<QSplitter*>(), d.findChild<QSplitterHandle*>(),
                                     d.findChild<QSizeGrip*>()};
        for (QWidget* w : partes) {
            QVERIFY2(w, "part missing");
            QVERIFY2(!nombre(w).isEmpty(), w->metaObject()->className());
        }
        // findChildren also returns subclasses of QFrame, such as labels and splitters. Comparing
        // the meta-object keeps the plain frames alone.
        for (QFrame* f : d.findChildren<QFrame*>())
            if (f->metaObject() == &QFrame::staticMetaObject) QCOMPARE(nombre(f), QStringLiteral("Archivos"));
    }
};

QTEST_MAIN(tst_DialogosQt)
#include "tst_DialogosQt.moc"
