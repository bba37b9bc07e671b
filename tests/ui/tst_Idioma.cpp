// Qt's own dialogs speak Spanish once the player loads its translation.
#include "ui/Idioma.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QMessageBox>
#include <QtTest>

class tst_Idioma : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void botonesEnEspanol()
    {
        // Loaded before the box is built, so its standard buttons get their text from the
        // translation.
        QVERIFY(Cargar_Traduccion_Qt(*QCoreApplication::instance()));
        QMessageBox m;
        m.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        // The ampersand only marks the shortcut letter, so it is dropped before comparing.
        QCOMPARE(m.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Sí"));
        QCOMPARE(m.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("No"));
        QCOMPARE(m.button(QMessageBox::Ok)->text().remove(u'&'), QStringLiteral("Aceptar"));
        QCOMPARE(m.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Cancelar"));
    }

    void fuentesDeWindows()
    {
        Sustituir_Fuentes();
        // QFontInfo reports the family really matched, where QFont would just repeat the one asked
        // for. The Liberation fonts must therefore be installed where this runs.
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"), 12)).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Times New Roman"), 12)).family(), QStringLiteral("Liberation Serif"));
    }
};

QTEST_MAIN(tst_Idioma)
#include "tst_Idioma.moc"
