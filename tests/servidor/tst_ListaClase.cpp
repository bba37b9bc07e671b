// The class list in and out as CSV: files as spreadsheets save them (UTF-8 with or
// without a byte-order mark, Windows-1252, with or without titles, ";" or ","), codes
// made where missing, a file with errors writing nothing, and the export read back.
#include "tools/aula/logica/Lista_Clase.h"
#include "tools/aula/Ordenes_Aula.h"

#include "core/formatos/Texto1252.h"

#include <QTemporaryDir>
#include <QtTest>

// Every test works on a classroom folder of its own inside one temporary directory. init makes
// that folder, archivo writes the CSV to be read, ejecutar runs a command line in-process, and the
// outcome is read back through Carpeta_Aula or from the raw file, so what is checked is what
// reached the disk and not only what was printed.
class tst_ListaClase : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;
    // Set by init before each test and each data row; tests must not keep a path from an earlier
    // one.
    QString aula;

    // Returns an empty path if the file cannot be opened or fully written. The QFile closes on
    // return, so the bytes are on disk before the caller passes the path on.
    QString archivo(const QByteArray& bytes)
    {
        // The data tag goes into the name with spaces as underscores: "UTF-8 con BOM" gives
        // lista_UTF-8_con_BOM.csv. Tests without data rows all use lista_.csv, each call
        // overwriting the last.
        const QString ruta = tmp.filePath(QStringLiteral("lista_%1.csv").arg(QTest::currentDataTag() ? QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_') : QString()));
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
        return ruta;
    }

    // Returns the command's exit code. Normal output and errors are joined in salida, so a test
    // can look for a message without caring which stream carried it.
    int ejecutar(const QStringList& args, QString* salida = nullptr)
    {
        QString out, err;
        QTextStream o(&out), e(&err);
        const int r = Ejecutar_Aula(args, o, e);
        if (salida) *salida = out + err;
        return r;
    }

private Q_SLOTS:
    // QtTest calls it before each test function and each data row; exportarEImportar also calls it
    // by hand to start again from an empty class.
    void init()
    {
        aula = tmp.filePath(QStringLiteral("aula_%1").arg(QTest::currentTestFunction()) +
                            (QTest::currentDataTag() ? QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_') : QString()));
        // Within one test the path is the same at every call, so the old folder must go first or
        // its students would still be listed.
        QDir(aula).removeRecursively();
        QVERIFY(Carpeta_Aula::Inicializar(aula, Opciones_Inicio{}).ok());
    }

    // The same three students, however the spreadsheet saved them.
    void importar_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The comma inside the quoted name must not split it, and 0077 loses its zeros if the code
        // is ever handled as a number.
        const QString filas = QStringLiteral("3;Ana Núñez;1234\r\n4;\"Peña, José\";0077\r\n7;Íñigo;5\r\n");
        QTest::newRow("UTF-8 con títulos") << (QStringLiteral("Número;Nombre;Clave\r\n") + filas).toUtf8();
        // No titles here, so the mark sits right before the first number: if it were not skipped,
        // "3" would not read as a number.
        QTest::newRow("UTF-8 con BOM") << QByteArray("\xEF\xBB\xBF") + filas.toUtf8();
        // The accented letters are single bytes here that do not form valid UTF-8. The title line
        // ends in \n and the rows in \r\n, so both endings meet in one file.
        QTest::newRow("Windows-1252") << texto1252::codificar(QStringLiteral("Nº;Nombre;Clave\n") + filas);
        // Also covers unaccented lower-case titles, empty cells after the code, and spaces around
        // a name, which the test expects trimmed.
        QTest::newRow("comas y líneas en blanco")
            << QStringLiteral("numero,nombre,clave\n\n3,Ana Núñez,1234\n4,\"Peña, José\",0077,,\n7, Íñigo ,5\n\n").toUtf8();
    }
    void importar()
    {
        QFETCH(QByteArray, bytes);
        QString salida;
        QCOMPARE(ejecutar({"alumno", "importar", aula, archivo(bytes)}, &salida), 0);
        const QList<Alumno_Aula> l = Carpeta_Aula::Listar_Alumnos(aula);
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[0].numero, 3);
        QCOMPARE(l[0].nombre, QStringLiteral("Ana Núñez"));
        QCOMPARE(l[0].clave, QStringLiteral("1234"));
        QCOMPARE(l[1].nombre, QStringLiteral("Peña, José"));
        QCOMPARE(l[1].clave, QStringLiteral("0077"));
        QCOMPARE(l[2].numero, 7);
        QCOMPARE(l[2].nombre, QStringLiteral("Íñigo"));
        QVERIFY2(salida.contains(QStringLiteral("3 alumnos nuevos")), qPrintable(salida));
    }

    // Missing numbers take free ones (or the listed student of that name), missing
    // codes are made, listed students keep theirs.
    void numerosYClavesQueFaltan()
    {
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, QStringLiteral("Luis"), 1, QStringLiteral("4321"), false).ok());
        // Luis has no number but is already listed as 1, and Marta asks for 2 in the last row. Eva
        // comes first without a number and must still get 3, so numbers given further down count
        // as taken before free ones are handed out.
        const Importacion_Lista r = Lista_Clase::Importar(aula, archivo(";Eva;\n;Luis;\n2;Marta;\n"), false);
        QVERIFY2(r.ok(), qPrintable(r.errores.join('\n')));
        const QList<Alumno_Aula> l = Carpeta_Aula::Listar_Alumnos(aula);
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[0].nombre, QStringLiteral("Luis"));
        QCOMPARE(l[0].clave, QStringLiteral("4321"));
        QCOMPARE(l[1].nombre, QStringLiteral("Marta"));
        QCOMPARE(l[2].numero, 3);
        QCOMPARE(l[2].nombre, QStringLiteral("Eva"));
        // Holds for the made codes and for Luis's own 4321, which the empty cell in the file must
        // not replace.
        for (const Alumno_Aula& a : l) QVERIFY2(QRegularExpression("^[0-9]{4}$").match(a.clave).hasMatch(), qPrintable(a.clave));
        // Luis is reported as unchanged, Eva and Marta as new.
        QCOMPARE(r.iguales.size(), 1);
        QCOMPARE(r.nuevos.size(), 2);
    }

    // Any row in error writes nothing, and every such row is named.
    void erroresNoEscribenNada_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("errores");
        // Each string listed must appear somewhere in the output. 10000 is one past the highest
        // number allowed.
        QTest::newRow("número fuera") << QByteArray("1;Ana;1\n10000;Luis;2\n") << QStringList{"línea 2", "1 a 9999"};
        // The message names both the repeated row and the one that used the number first.
        QTest::newRow("número repetido") << QByteArray("5;Ana;1\n5;Luis;2\n") << QStringList{"línea 2", "línea 1"};
        QTest::newRow("sin nombre") << QByteArray("5;;1\n") << QStringList{"línea 1", "falta el nombre"};
        // One code has a letter, the other nine digits. Both lines are expected, so checking must
        // go on after the first bad row.
        QTest::newRow("clave con letras") << QByteArray("5;Ana;12a\n6;Eva;123456789\n") << QStringList{"línea 1", "línea 2", "cifras"};
        // 65 letters, one over the limit.
        QTest::newRow("nombre largo") << QByteArray("5;" + QByteArray(65, 'a') + ";1\n") << QStringList{"64 caracteres"};
        QTest::newRow("controles") << QByteArray("5;Ana\x1b[2J;1\n") << QStringList{"línea 1"};
        // Number 9 belongs to the Luis whom the test body adds before importing.
        QTest::newRow("número de otro") << QByteArray("9;Pepe;1\n") << QStringList{"línea 1", "ya es de 'Luis'"};
        // A file with titles alone is an error, not an import of zero students.
        QTest::newRow("vacío") << QByteArray("Número;Nombre;Clave\n") << QStringList{"ningún alumno"};
    }
    void erroresNoEscribenNada()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, errores);
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, QStringLiteral("Luis"), 9, QStringLiteral("11"), false).ok());
        // Read after Luis is added and before the import; the lambda closes the file before the
        // command runs.
        const QByteArray antes = [&] {
            QFile f(QDir(aula).filePath("alu/Alumnos.alm"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QString salida;
        QCOMPARE(ejecutar({"alumno", "importar", aula, archivo(bytes)}, &salida), int(salida_aula::kError));
        for (const QString& e : errores) QVERIFY2(salida.contains(e), qPrintable(salida));
        QFile f(QDir(aula).filePath("alu/Alumnos.alm"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Comparing bytes also catches a rewrite that would leave the listed students looking the
        // same.
        QCOMPARE(f.readAll(), antes);
    }

    // Replacing a number of someone else is asked for; --comprobar writes nothing.
    void reemplazarYComprobar()
    {
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, QStringLiteral("Luis"), 9, QStringLiteral("11"), false).ok());
        const QString a = archivo("9;Pepe;22\n");
        // The replacement is accepted with exit code 0, yet number 9 must still be Luis; the same
        // file without --comprobar then makes the change.
        QCOMPARE(ejecutar({"alumno", "importar", aula, a, "--reemplazar", "--comprobar"}), 0);
        QCOMPARE(Carpeta_Aula::Leer_Alumno(aula, 9)->nombre, QStringLiteral("Luis"));
        QCOMPARE(ejecutar({"alumno", "importar", aula, a, "--reemplazar"}), 0);
        QCOMPARE(Carpeta_Aula::Leer_Alumno(aula, 9)->nombre, QStringLiteral("Pepe"));
        QCOMPARE(Carpeta_Aula::Leer_Alumno(aula, 9)->clave, QStringLiteral("22"));
    }

    // The export is the CSV a spreadsheet opens with its accents, and imports back.
    void exportarEImportar()
    {
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, QStringLiteral("Íñigo Peña"), 4, QStringLiteral("0042"), false).ok());
        // One name with three difficulties: a leading "=" that a spreadsheet would run, the
        // separator itself, and quotes.
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, QStringLiteral("=Ana; \"la\""), 5, QStringLiteral("7"), false).ok());
        const QString ruta = tmp.filePath("exportada.csv");
        QCOMPARE(ejecutar({"alumno", "exportar", aula, ruta}), 0);
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // The three bytes of the mark are skipped. The second name gains an apostrophe in front,
        // is quoted because of its ";", and has its inner quotes doubled.
        QCOMPARE(QString::fromUtf8(bytes.mid(3)),
                 QStringLiteral("Número;Nombre;Clave\r\n4;Íñigo Peña;0042\r\n5;\"'=Ana; \"\"la\"\"\";7\r\n"));

        // Empties the class so that the students found afterwards can only come from the file,
        // which lies beside the classroom folder and survives.
        init();
        QCOMPARE(ejecutar({"alumno", "importar", aula, ruta}), 0);
        const QList<Alumno_Aula> l = Carpeta_Aula::Listar_Alumnos(aula);
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[0].nombre, QStringLiteral("Íñigo Peña"));
        QCOMPARE(l[0].clave, QStringLiteral("0042"));
        // The apostrophe that kept the name from running as a formula goes on the way in.
        QCOMPARE(l[1].nombre, QStringLiteral("=Ana; \"la\""));
    }
};

QTEST_GUILESS_MAIN(tst_ListaClase)
#include "tst_ListaClase.moc"
