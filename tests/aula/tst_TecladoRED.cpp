// The login keypad's rules: phases and displays, the student lookup in the shared
// folder, failures with the report at every fourth, and the administrator's commands
// (the shutdown command is recorded, never run; an empty PASS2 unlocks nothing).
#include "player/aula/logica/Logica_Teclado_RED.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the keypad's clock returns. A quarter of a day is exact in binary, so the entry time can be
// compared without tolerance.
constexpr double kAhora = 46100.25;

// One character per entry: digits, "*", "<" delete, ">" enter, "-" reset, "E" Escape,
// "b" a cursor blink.
struct Banco
{
    // The keypad works on this object itself, so a login can be read here afterwards. It is
    // declared before teclado and therefore outlives it.
    Estado_Aula aula;
    // Read through a callback each time the keypad asks for it, not handed over once.
    QString pass2;
    // Notices for the student, reports to the teacher and launched commands go to separate lists,
    // so a text sent to the wrong place is noticed.
    QStringList mensajes, enviados, lanzados;
    int pitidos = 0, cierres = 0, finales = 0, sueltas = 0;
    // Starts at 0 so that the 1 seen after construction proves that the keypad reported it.
    qint32 actividad = 0;
    std::unique_ptr<Logica_Teclado_RED> teclado;

    explicit Banco(const QString& carpeta, const QString& clave = {}) : pass2(clave)
    {
        aula.Numero_Alumno = 33; // the keypad's load clears it
        Logica_Teclado_RED::Servicios s;
        s.pass2 = [this] { return pass2; };
        s.comandoApagado = [] { return QStringLiteral("systemctl poweroff"); };
        s.mostrarMensaje = [this](QString& t) { mensajes << t; };
        s.enviarMensaje = [this](QString& t) { enviados << t; };
        s.ponerActividad = [this](qint32 a) { actividad = a; };
        s.pitido = [this] { ++pitidos; };
        s.soltarTeclas = [this] { ++sueltas; };
        s.cerrar = [this] { ++cierres; };
        s.terminarPlayer = [this] { ++finales; };
        // Program and arguments are joined into one line and stored; no process is started.
        s.lanzador = [this](const QString& p, const QStringList& a) { lanzados << (QStringList{p} + a).join(u' '); };
        s.reloj = [] { return kAhora; };
        teclado = std::make_unique<Logica_Teclado_RED>(aula, carpeta, s);
    }

    // Feeds the keypad one entry per character, in order. Characters outside the table are skipped
    // without a failure, so a typo in a test row goes unnoticed.
    void teclear(const QString& teclas)
    {
        using E = Logica_Teclado_RED::Entrada;
        for (QChar c : teclas) {
            if (c.isDigit()) teclado->entrada(E::Digito, c.digitValue());
            else if (c == u'*') teclado->entrada(E::Asterisco);
            else if (c == u'<') teclado->entrada(E::Borrar);
            else if (c == u'>') teclado->entrada(E::Intro);
            else if (c == u'-') teclado->entrada(E::Reiniciar);
            else if (c == u'E') teclado->entrada(E::Escape);
            else if (c == u'b') teclado->parpadeo();
        }
    }
};

// Turns the eight cells into text a row can spell out. Values up to 9 are digits, the cursor and
// star have their own codes, and other values become a blank. Negative values are not expected.
QString celdas(const std::array<int, Logica_Teclado_RED::kCeldas>& c)
{
    QString r;
    for (int g : c)
        r += g <= 9 ? QChar(u'0' + g) : g == Logica_Teclado_RED::kCursor ? u'_' : g == Logica_Teclado_RED::kEstrella ? u'*' : u' ';
    return r;
}

} // namespace

// The student list is written once and only read afterwards, while each row builds its own Banco,
// so failures and entries do not carry over between rows.
class tst_TecladoRED : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString aula() const { return dir.path() + QStringLiteral("/aula/"); }

    // The student's number is the record's slot in the file; the record is not given a number of
    // its own. A QVERIFY that fails here leaves only this helper, not the caller.
    void alumno(int n, const QString& nombre, const QString& clave)
    {
        Registro_Alumno r = Registro_En_Blanco<Registro_Alumno>();
        r.Nombre = nombre;
        r.Clave = clave;
        Archivo_Slots a(Ruta_Alumnos(aula()), Registro_Alumno::kTamano);
        QVERIFY(a.abrir());
        QVERIFY(a.escribir(n, r.A_Bytes()));
    }

private Q_SLOTS:
    // Each student covers one kind of code: 12 a short one, 7 a full eight digits, 9 one padded
    // with spaces, and 20 none. The alu folder must exist before the first write.
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(aula() + QStringLiteral("alu")));
        alumno(12, QStringLiteral("Ana"), QStringLiteral("1234"));
        alumno(7, QStringLiteral("Luis"), QStringLiteral("12345678"));
        alumno(9, QStringLiteral("Eva"), QStringLiteral("  55  "));
        alumno(20, QStringLiteral("Sin clave"), QString());
    }

    // Phase 1 takes the number and phase 2 the code. A failure clears both and returns to phase 1;
    // a successful login leaves both entries and phase 2 as they were.
    void entradas_data()
    {
        QTest::addColumn<QString>("pass2");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<int>("alumno");   // Numero_Alumno after
        QTest::addColumn<int>("cierres");
        QTest::addColumn<int>("fallos");
        QTest::addColumn<int>("fase");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("codigo");
        // The first Enter only moves on to the code; the second checks number and code together.
        QTest::newRow("entra 12") << "" << "12>1234>" << 12 << 1 << 0 << 2 << "12" << "1234";
        QTest::newRow("ceros delante") << "" << "0012>1234>" << 12 << 1 << 0 << 2 << "0012" << "1234";
        // The eighth digit ends the number without Enter: "00000012" is student 12 and "1234"
        // already goes to the code.
        QTest::newRow("8 cifras sin Intro") << "" << "000000121234>" << 12 << 1 << 0 << 2 << "00000012" << "1234";
        // The eighth digit of the code checks it at once.
        QTest::newRow("8 de codigo prueban solas") << "" << "7>12345678" << 7 << 1 << 0 << 2 << "7" << "12345678";
        // The stored "  55  " is compared without its spaces.
        QTest::newRow("clave con espacios en la lista") << "" << "9>55>" << 9 << 1 << 0 << 2 << "9" << "55";
        QTest::newRow("codigo erroneo") << "" << "12>9999>" << 0 << 0 << 1 << 1 << "" << "";
        // An empty number is accepted at the first Enter and fails only when the code is entered.
        QTest::newRow("numero vacio") << "" << ">1234>" << 0 << 0 << 1 << 1 << "" << "";
        QTest::newRow("codigo vacio") << "" << "12>>" << 0 << 0 << 1 << 1 << "" << "";
        // An empty code fails even against a student whose stored code is empty; otherwise anyone
        // could enter as 20.
        QTest::newRow("clave vacia en la lista") << "" << "20>>" << 0 << 0 << 1 << 1 << "" << "";
        // Kept to its last four digits, 10012 would be student 12 with the right code, so the row
        // shows that the number is refused and not shortened.
        QTest::newRow("por encima de 9999") << "" << "10012>1234>" << 0 << 0 << 1 << 1 << "" << "";
        // Slot 50 lies beyond the last one written and reads as no student.
        QTest::newRow("alumno nunca escrito") << "" << "50>1234>" << 0 << 0 << 1 << 1 << "" << "";
        // The star stays in the displayed number but does not change its value: "12*" is still 12.
        QTest::newRow("estrella en el numero") << "" << "12*>1234>" << 12 << 1 << 0 << 2 << "12*" << "1234";
        QTest::newRow("tres fallos") << "" << "1>0>1>0>1>0>" << 0 << 0 << 3 << 1 << "" << "";
        // The fourth failure puts the count back to 0, so fallos() runs from 0 to 3.
        QTest::newRow("el cuarto vuelve a 0") << "" << "1>0>1>0>1>0>1>0>" << 0 << 0 << 0 << 1 << "" << "";
        QTest::newRow("borrar en el numero") << "" << "123<" << 0 << 0 << 0 << 1 << "12" << "";
        QTest::newRow("borrar el ultimo del numero") << "" << "1<" << 0 << 0 << 0 << 1 << "" << "";
        // Deleting the only digit of the code goes back to phase 1 with the number kept, so it can
        // be corrected.
        QTest::newRow("borrar codigo de uno vuelve") << "" << "12>1<" << 0 << 0 << 0 << 1 << "12" << "";
        QTest::newRow("borrar en el codigo") << "" << "12>123<" << 0 << 0 << 0 << 2 << "12" << "12";
        QTest::newRow("reiniciar") << "" << "12>1-" << 0 << 0 << 0 << 1 << "" << "";
        // Escape closes the keypad with nobody logged in and is not counted as a failure.
        QTest::newRow("Escape") << "" << "12E" << 0 << 1 << 0 << 1 << "12" << "";
        QTest::newRow("PASS2 vacio no desbloquea") << "" << "*374*>>" << 0 << 0 << 1 << 1 << "" << "";
        // The whole code has to match PASS2: 43210 begins with 4321 and still fails.
        QTest::newRow("PASS2 exacto") << "4321" << "*374*>43210>" << 0 << 0 << 1 << 1 << "" << "";
        // PASS2 matters only after a command number; here the same digits are simply student 12's
        // code.
        QTest::newRow("PASS2 con un alumno") << "1234" << "12>1234>" << 12 << 1 << 0 << 2 << "12" << "1234";
        // The shutdown command neither closes the keypad nor clears it: phase, number and code
        // stay as typed.
        QTest::newRow("apagar deja el teclado") << "4321" << "*586*>4321>" << 0 << 0 << 0 << 2 << "*586*" << "4321";
    }
    void entradas()
    {
        QFETCH(QString, pass2);
        QFETCH(QString, teclas);
        QFETCH(int, alumno);
        QFETCH(int, cierres);
        QFETCH(int, fallos);
        QFETCH(int, fase);
        QFETCH(QString, numero);
        QFETCH(QString, codigo);
        Banco b(aula(), pass2);
        // The Banco began with student 33 and activity 0, so these two checks are about what
        // constructing the keypad did.
        QCOMPARE(b.actividad, 1);
        QCOMPARE(int(b.aula.Numero_Alumno), 0);
        b.teclear(teclas);
        QCOMPARE(int(b.aula.Numero_Alumno), alumno);
        QCOMPARE(b.cierres, cierres);
        QCOMPARE(b.teclado->fallos(), fallos);
        QCOMPARE(b.teclado->fase(), fase);
        QCOMPARE(b.teclado->numero(), numero);
        QCOMPARE(b.teclado->codigo(), codigo);
        // No row here ends the player, not even those that type *374* with an empty or wrong
        // PASS2.
        QCOMPARE(b.finales, 0);
        QCOMPARE(b.lanzados, teclas.startsWith(u"*586*") ? QStringList{"systemctl poweroff"} : QStringList{});
        // A login also stores the entry time and the student's record; the name check proves that
        // the record was read from the list.
        if (alumno) {
            QCOMPARE(b.aula.Hora_Entrada, kAhora);
            QVERIFY(!b.aula.Registro_Alumno.Nombre.isEmpty());
        }
    }

    // With the exact PASS2, *374* ends the player once and shows no notice.
    void terminar()
    {
        Banco b(aula(), QStringLiteral("4321"));
        b.teclear(QStringLiteral("*374*>4321>"));
        QCOMPARE(b.finales, 1);
        QVERIFY(b.mensajes.isEmpty());
    }

    // Every failure shows its notice; the fourth also tells the teacher, and so does
    // the eighth.
    void avisosDeFallo()
    {
        Banco b(aula());
        const QString error = QStringLiteral("Error en la identificación, intentelo otra vez.[00]");
        const QString varios = QStringLiteral("Multiples errores de identificación, el ADMINISTRADOR ha sido informado.[63]");
        b.teclear(QStringLiteral("1>0>1>0>1>0>"));
        QCOMPARE(b.mensajes, QStringList(3, error));
        QVERIFY(b.enviados.isEmpty());
        b.teclear(QStringLiteral("1>0>"));
        // The fourth failure shows the usual notice first and the general one after it.
        QCOMPARE(b.mensajes, (QStringList(4, error) << varios));
        // The teacher's text carries no bracketed code, unlike the notices for the panel.
        QCOMPARE(b.enviados, QStringList{"Multiples errores de identificación"});
        // The keys are released once per failure.
        QCOMPARE(b.sueltas, 4);
        // Counting starts again after the report, so four more failures bring the second one.
        b.teclear(QStringLiteral("1>0>1>0>1>0>1>0>"));
        QCOMPARE(b.enviados.size(), 2);
        QCOMPARE(b.actividad, 1);
    }

    // Deleting with nothing typed beeps. Deleting the last digit does not, though it leaves the
    // field empty, so the count stays at 1.
    void pitidoAlBorrarNada()
    {
        Banco b(aula());
        b.teclear(QStringLiteral("<"));
        QCOMPARE(b.pitidos, 1);
        b.teclear(QStringLiteral("1<"));
        QCOMPARE(b.pitidos, 1);
    }

    // The cells after some entries and blinks: digits, "_" cursor, " " blank, "*" star.
    void pantallas_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("al cargar") << "" << "        " << "        ";
        // Digits are aligned to the right. The first blink draws them without a cursor; later ones
        // shift them one cell left and alternate "_" and a blank in the last cell.
        QTest::newRow("primer parpadeo sin cursor") << "12b" << "      12" << "        ";
        QTest::newRow("segundo con cursor") << "12bb" << "     12_" << "        ";
        QTest::newRow("tercero con espacio") << "12bbb" << "     12 " << "        ";
        QTest::newRow("estrella en el numero") << "1*b" << "      1*" << "        ";
        QTest::newRow("codigo de cuatro") << "12>1234b" << "      12" << "    ****";
        // One digit gives one star: the star key adds nothing to the code.
        QTest::newRow("estrella en el codigo no cambia") << "12>1*b" << "      12" << "      * ";
        // Deleting redraws at once with the cursor, without waiting for a blink.
        QTest::newRow("borrar dibuja con cursor") << "123b<" << "     12_" << "        ";
        // Eight digits fill every cell, so the cursor shown by the earlier blinks disappears.
        QTest::newRow("ocho cifras sin cursor") << "1bb2345678" << "12345678" << "        ";
    }
    void pantallas()
    {
        QFETCH(QString, teclas);
        QFETCH(QString, numero);
        QFETCH(QString, codigo);
        Banco b(aula());
        b.teclear(teclas);
        QCOMPARE(celdas(b.teclado->celdasNumero()), numero);
        QCOMPARE(celdas(b.teclado->celdasCodigo()), codigo);
    }

    // A missing list reads as no codes and is never created in the teacher's folder.
    void listaAusente()
    {
        const QString otra = dir.path() + QStringLiteral("/vacia/");
        // The alu folder exists, so a keypad that opened the list for writing could create it;
        // that makes the last check meaningful.
        QVERIFY(QDir().mkpath(otra + QStringLiteral("alu")));
        Banco b(otra);
        b.teclear(QStringLiteral("12>1234>"));
        // With no list, the login counts as an ordinary failure.
        QCOMPARE(b.teclado->fallos(), 1);
        QVERIFY(!QFileInfo::exists(Ruta_Alumnos(otra)));
    }
};

// No window is needed: the keypad's rules are driven through entrada() and parpadeo() alone.
QTEST_GUILESS_MAIN(tst_TecladoRED)
#include "tst_TecladoRED.moc"
