// The block copy between real files, where the kernel moves the bytes: what the
// destination holds (also bytes it still buffered before the copy and bytes written
// after it), and where both devices stand afterwards, whichever way the copy went;
// and a destination that fails half-way.
#include "core/formatos/Copiar_Bloque.h"
#include "tests/comun/Dispositivo_Fallido.h"

#include <QBuffer>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_CopiarBloque : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entreArchivos_data()
    {
        QTest::addColumn<QString>("destino");
        QTest::newRow("archivo de solo escritura") << QStringLiteral("escritura");
        QTest::newRow("archivo temporal de guardado") << QStringLiteral("guardado");
        QTest::newRow("archivo de lectura y escritura") << QStringLiteral("lectura");
    }
    void entreArchivos()
    {
        QFETCH(QString, destino);
        QTemporaryDir dir;
        QByteArray datos(3 * kTrozoCopia + 1234, Qt::Uninitialized);
        for (int i = 0; i < datos.size(); ++i) datos[i] = char(i * 31 + i / 7);
        QFile o(dir.filePath(QStringLiteral("origen")));
        QVERIFY(o.open(QIODevice::WriteOnly) && o.write(datos) == datos.size());
        o.close();
        QVERIFY(o.open(QIODevice::ReadOnly));

        const QString ruta = dir.filePath(QStringLiteral("destino"));
        std::unique_ptr<QFileDevice> d;
        if (destino == u"guardado") d = std::make_unique<QSaveFile>(ruta);
        else d = std::make_unique<QFile>(ruta);
        QVERIFY(d->open(destino == u"lectura" ? QIODevice::ReadWrite : QIODevice::WriteOnly));

        // A short header stays in the device's buffer until the copy; the copy starts
        // past the end of the file, leaving a gap of zeros.
        const qint64 longitud = datos.size() - 10;
        QCOMPARE(d->write("cabecera"), 8);
        QVERIFY(Copiar_Bloque(o, 7, *d, 21, longitud));
        QCOMPARE(d->pos(), 20 + longitud);
        QCOMPARE(d->write("fin"), 3);
        QCOMPARE(o.pos(), 6 + longitud);
        QCOMPARE(o.read(4), datos.mid(6 + longitud, 4));
        if (auto* s = dynamic_cast<QSaveFile*>(d.get())) QVERIFY(s->commit());
        else d->close();

        QFile r(ruta);
        QVERIFY(r.open(QIODevice::ReadOnly));
        const QByteArray esperado = QByteArray("cabecera") + QByteArray(12, '\0') + datos.mid(6, longitud) + "fin";
        QCOMPARE(r.size(), esperado.size());
        QVERIFY(r.readAll() == esperado);
    }

    // A destination that stops taking bytes in any chunk, or at the last byte, fails
    // the copy; only one that takes every byte succeeds.
    void destinoQueFallaAMitad_data()
    {
        QTest::addColumn<qint64>("limite");
        QTest::newRow("primer trozo") << qint64(100);
        QTest::newRow("segundo trozo") << kTrozoCopia + 5;
        QTest::newRow("ultimo byte") << 2 * kTrozoCopia - 1;
        QTest::newRow("todo") << 2 * kTrozoCopia;
    }
    void destinoQueFallaAMitad()
    {
        QFETCH(qint64, limite);
        const qint64 longitud = 2 * kTrozoCopia;
        QBuffer o;
        o.setData(QByteArray(longitud, 'x'));
        QVERIFY(o.open(QIODevice::ReadOnly));
        Dispositivo_Fallido d(limite);
        QVERIFY(d.open(QIODevice::WriteOnly));
        QCOMPARE(Copiar_Bloque(o, 1, d, 1, longitud), limite >= longitud);
    }

    // A source range that reaches past the end fails before anything is written.
    void fueraDelOrigen()
    {
        QTemporaryDir dir;
        QFile o(dir.filePath(QStringLiteral("origen")));
        QVERIFY(o.open(QIODevice::ReadWrite) && o.write(QByteArray(100, 'a')) == 100);
        QFile d(dir.filePath(QStringLiteral("destino")));
        QVERIFY(d.open(QIODevice::WriteOnly));
        QVERIFY(!Copiar_Bloque(o, 50, d, 1, 52));
        d.close();
        QCOMPARE(d.size(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_CopiarBloque)
#include "tst_CopiarBloque.moc"
