// Where programs look for the media modules: beside themselves, beside the suite's
// media library the dynamic linker found through their run path, and in the install
// prefix; no folder written in at build time.
#include "media/Cargar_Motores.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

class tst_CargarMotores : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // This test program sits in the build's tests folder and found the media library
    // in the build's media folder through its run path: the modules are taken from there.
    void carpetas_de_los_modulos()
    {
        const QStringList esperadas{QCoreApplication::applicationDirPath(),
                                    QDir(QStringLiteral(QUIZ_CARPETA_MEDIA_BUILD)).canonicalPath(),
                                    QStringLiteral("/usr/lib/quizarion")};
        QStringList carpetas = Carpetas_Modulos_Multimedia();
        for (QString& c : carpetas) c = QDir(c).canonicalPath().isEmpty() ? c : QDir(c).canonicalPath();
        QCOMPARE(carpetas, esperadas);
    }
};

QTEST_MAIN(tst_CargarMotores)
#include "tst_CargarMotores.moc"
