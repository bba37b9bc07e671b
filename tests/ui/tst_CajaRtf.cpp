// The run screens' text box: a link reads as a link, shows its address as a tooltip,
// and is never followed, so nothing leaves the screen during a test.
#include "ui/Caja_Rtf.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolTip>
#include <QtTest>

class Receptor_Urls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> abiertas;
public Q_SLOTS:
    void abrir(const QUrl& u) { abiertas << u; }
};

class tst_CajaRtf : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void enlaceConSuDireccion()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("00.rtf"));
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\fs24 Escucha {\\field{\\*\\fldinst{HYPERLINK "
                "\"https://ejemplo.org/hola\"}}{\\fldrslt{\\ul este saludo}}} ahora\\par}");
        f.close();
        QWidget ventana;
        ventana.resize(500, 120);
        Caja_Rtf caja(&ventana, QStringLiteral("texto"));
        caja.setGeometry(0, 0, 480, 100);
        caja.cargar(ruta);
        caja.show();
        ventana.show();
        Receptor_Urls receptor;
        const QStringList esquemas{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")};
        for (const QString& esquema : esquemas) QDesktopServices::setUrlHandler(esquema, &receptor, "abrir");
        const auto quitar = qScopeGuard([&] {
            for (const QString& esquema : esquemas) QDesktopServices::unsetUrlHandler(esquema);
            QToolTip::hideText();
        });

        auto punto = [&](int posicion) {
            QTextCursor c(caja.document());
            c.setPosition(posicion);
            return caja.cursorRect(c).center() + QPoint(3, 0);
        };
        auto pista = [&](QPoint p) {
            QToolTip::hideText();
            QHelpEvent ayuda(QEvent::ToolTip, p, caja.viewport()->mapToGlobal(p));
            QApplication::sendEvent(caja.viewport(), &ayuda);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        const QPoint enElEnlace = punto(10), fuera = punto(2);
        QCOMPARE(pista(fuera), QString());
        QCOMPARE(pista(enElEnlace), QStringLiteral("https://ejemplo.org/hola"));
        QTest::mouseClick(caja.viewport(), Qt::LeftButton, {}, enElEnlace);
        QTest::mouseDClick(caja.viewport(), Qt::LeftButton, {}, enElEnlace);
        QCOMPARE(receptor.abiertas, QList<QUrl>());
        // QUIZ_CAPTURAS=<folder> keeps what the box shows, to look at.
        if (const QString d = qEnvironmentVariable("QUIZ_CAPTURAS"); !d.isEmpty())
            QVERIFY(caja.grab().save(d + QStringLiteral("/caja_enlace.png")));
    }
};

QTEST_MAIN(tst_CajaRtf)
#include "tst_CajaRtf.moc"
