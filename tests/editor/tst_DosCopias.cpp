// Two copies of the editor run for one user: each works in scratch folders of its own,
// so what one copy does to its scratch ("Nuevo Test", an open) never takes the other's
// work, and the first copy still removes what copies that stopped left behind.
#include "editor/logica/Arranque_Editor.h"
#include "tests/editor/Banco_Editor.h"
#include "tests/comun/Fabrica_Paquetes.h"

#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_DosCopias : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString uno_, dos_;

    static QStringList errores(const Banco_Editor& b)
    {
        QStringList l;
        for (const auto& m : b.avisos.mostrados) l << m.titulo + QStringLiteral(": ") + m.texto;
        return l;
    }

private Q_SLOTS:
    void initTestCase()
    {
        uno_ = dir_.filePath(QStringLiteral("uno.trk"));
        dos_ = dir_.filePath(QStringLiteral("dos.trk"));
        QVERIFY(fabrica::paquete(uno_, 2));
        QVERIFY(fabrica::paquete(dos_, 3));
    }

    // Copy A opens one work, copy B another; "Nuevo Test" in A, then B still saves what it holds.
    void nuevo_test_en_una_copia_no_pierde_la_otra()
    {
        const Carpetas_Editor usuario{dir_.filePath(QStringLiteral("Quizmak/")), {}};
        const auto ia = arranque_editor::Tomar_Instancia(usuario);
        const auto ib = arranque_editor::Tomar_Instancia(usuario);
        QVERIFY(ia.esPrimera());
        QVERIFY(!ib.esPrimera());

        Banco_Editor a(ia.carpetas, true), b(ib.carpetas, false);
        a.abrir(uno_);
        b.abrir(dos_);
        QCOMPARE(a.documento.cuenta(), 2);
        QCOMPARE(b.documento.cuenta(), 3);
        a.pulsar("Boton_Guardar");
        b.pulsar("Boton_Guardar");
        QCOMPARE(errores(a), QStringList());
        QCOMPARE(errores(b), QStringList());

        a.pulsar("Command3"); // "Nuevo Test"
        QCOMPARE(a.documento.cuenta(), 0);
        b.documento.Cabecera.Titulo = QStringLiteral("Editado en B");
        b.documento.Guardado = false;
        b.pulsar("Boton_Guardar");
        QCOMPARE(errores(b), QStringList());
        QVERIFY(b.documento.Guardado);
        for (int s = 0; s < b.documento.cuenta(); ++s) QVERIFY(QFileInfo::exists(b.documento.Partes[size_t(s)]));

        // And the other way round: B's open empties only B's own folder.
        a.abrir(uno_);
        b.abrir(dos_);
        a.documento.Guardado = false;
        a.pulsar("Boton_Guardar");
        QCOMPARE(errores(a), QStringList());
        Cabecera_Test c;
        QVERIFY(Leer_Cabecera(dos_, c).ok());
        QCOMPARE(c.Titulo.trimmed(), QStringLiteral("Editado en B"));
        QCOMPARE(int(c.Num_Preguntas), 3);
        // Because no scratch folder is shared.
        QVERIFY(ia.carpetas.tmp_test() != ib.carpetas.tmp_test());
        QVERIFY(ia.carpetas.tmp_pregunta() != ib.carpetas.tmp_pregunta());
    }

    // What stopped copies left goes when the first copy starts; a running copy's folder stays,
    // and a new later copy takes the first folder no running copy holds.
    void la_primera_copia_limpia_lo_que_dejaron_las_muertas()
    {
        const Carpetas_Editor usuario{dir_.filePath(QStringLiteral("Limpieza/")), {}};
        const QString copias = usuario.copias();
        for (const QString& f : {usuario.tmp_test() + QStringLiteral("viejo.prk"),
                                 copias + QStringLiteral("1/tmp_test/muerta.prk"),
                                 copias + QStringLiteral("1/tmp_pregunta/dibujo.svg"), // a drawing a stopped import left
                                 copias + QStringLiteral("2/tmp_test/viva.prk")}) {
            QVERIFY(QDir().mkpath(QFileInfo(f).path()));
            QVERIFY(fabrica::escribir(f, "x"));
        }
        // Copy 1 died holding its lock (its process is gone); copy 2 still runs.
        QVERIFY(fabrica::escribir(copias + QStringLiteral("1.lock"), "2147483646\nQuizmak\n\n"));
        QLockFile viva(copias + QStringLiteral("2.lock"));
        QVERIFY(viva.tryLock(0));

        const auto primera = arranque_editor::Tomar_Instancia(usuario);
        QVERIFY(primera.esPrimera());
        primera.carpetas.Preparar();
        QVERIFY(QDir(usuario.tmp_test()).isEmpty());
        QVERIFY(!QFileInfo::exists(copias + QStringLiteral("1")));
        QVERIFY(QFileInfo::exists(copias + QStringLiteral("2/tmp_test/viva.prk")));

        const auto otra = arranque_editor::Tomar_Instancia(usuario);
        QVERIFY(!otra.esPrimera());
        QCOMPARE(otra.carpetas.Copia, copias + QStringLiteral("1/"));
        const auto tercera = arranque_editor::Tomar_Instancia(usuario);
        QCOMPARE(tercera.carpetas.Copia, copias + QStringLiteral("3/"));
        // A later copy's start empties its own folders only.
        QVERIFY(fabrica::escribir(usuario.tmp_test() + QStringLiteral("de_la_primera.prk"), "x"));
        otra.carpetas.Preparar();
        QVERIFY(QFileInfo::exists(usuario.tmp_test() + QStringLiteral("de_la_primera.prk")));
        QVERIFY(QFileInfo::exists(copias + QStringLiteral("2/tmp_test/viva.prk")));
        QVERIFY(QFileInfo(otra.carpetas.tmp_pregunta()).isDir());
    }

    // A scratch name drawn for a new file never lands on one already there.
    void nombre_libre_no_pisa_un_archivo()
    {
        QTemporaryDir d;
        const QString carpeta = d.path() + u'/';
        QStringList vistos;
        for (int i = 0; i < 50; ++i) {
            const QString n = Carpetas_Editor::Nombre_Libre(carpeta, QStringLiteral(".prk"));
            QVERIFY(!QFileInfo::exists(n));
            QVERIFY(fabrica::escribir(n, "x"));
            vistos << n;
        }
        vistos.removeDuplicates();
        QCOMPARE(vistos.size(), 50);
    }
};

QTEST_MAIN(tst_DosCopias)
#include "tst_DosCopias.moc"
