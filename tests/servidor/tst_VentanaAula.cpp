// The teacher's window against student computers played by local sockets: the room
// grid as computers arrive, answer and leave, the log pane and its file, and the
// orders of the room tab as the bytes a player reads. The server runs on a test clock.
#include "core/aula/Registro_Servidor.h"
#include "tests/comun/Avisos_Grabados.h"
#include "tests/comun/Dialogos_Grabados.h"
#include "tests/comun/Equipos_De_Prueba.h"
#include "tests/player/Capturas.h"
#include "tools/aula/Carpeta_Aula.h"
#include "tools/aula/Servidor_Aula.h"
#include "tools/aula/logica/Sala_Aula.h"
#include "tools/aula/ventana/Pestana_Sala.h"
#include "tools/aula/ventana/Ventana_Aula.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

class tst_VentanaAula : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;
    QString aula;
    qint64 reloj = 0;
    QDateTime hora = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    std::unique_ptr<Servidor_Aula> servidor;
    Avisos_Grabados avisos;
    Dialogos_Grabados dialogos;
    std::unique_ptr<Ventana_Aula> ventana;
    std::vector<std::unique_ptr<QTcpSocket>> clientes;

    void pasar()
    {
        reloj += Servidor_Aula::kPausaEnvio;
        servidor->avanzar();
    }

    static QByteArray recibir(QTcpSocket* s, qsizetype n) { return equipos_prueba::Recibir(s, n); }

    // A computer that connects and answers the server's three questions.
    QTcpSocket* equipo(const QByteArray& nombre, int alumno, int actividad)
    {
        auto s = equipos_prueba::Conectar(*servidor);
        if (!s || !equipos_prueba::Presentar(*servidor, s.get(), nombre, alumno, actividad, [this] { pasar(); }))
            return nullptr;
        clientes.push_back(std::move(s));
        return clientes.back().get();
    }

    QString celda(const QString& equipo, int columna) const
    {
        const int f = ventana->sala()->fila(equipo);
        Sala_Aula* m = ventana->sala()->sala();
        return f < 0 ? QStringLiteral("(no está)") : m->data(m->index(f, columna)).toString();
    }

    void elegir(const QString& equipo)
    {
        ventana->sala()->tabla()->clearSelection();
        QVERIFY(ventana->sala()->fila(equipo) >= 0);
        ventana->sala()->tabla()->selectRow(ventana->sala()->fila(equipo));
    }

    template <class T> T* control(const QString& nombre) const
    {
        for (T* w : ventana->findChildren<T*>())
            if (w->accessibleName() == nombre) return w;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        aula = tmp.filePath("aula");
        QVERIFY(Carpeta_Aula::Inicializar(aula, {}).ok());
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Ana", 12, QStringLiteral("1234"), false).ok());
        // Two computers the folder knows from an earlier lesson.
        for (const char* nombre : {"pc-01", "pc-02"}) {
            Registro_Servidor r;
            r.Marca = kMarca;
            r.Nombre = QString::fromLatin1(nombre);
            QFile f(aula + "/cfg/" + nombre + ".cfg");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(r.A_Bytes());
        }
    }

    void init()
    {
        reloj = 0;
        avisos = {};
        servidor = std::make_unique<Servidor_Aula>([this] { return reloj; });
        QVERIFY(servidor->escuchar(QHostAddress::LocalHost, 0));
        ventana = std::make_unique<Ventana_Aula>(*servidor, aula, avisos, dialogos, [this] { return hora; });
    }

    void cleanup()
    {
        clientes.clear();
        ventana.reset();
        servidor.reset();
    }

    // The folder's computers are there before they connect; one that connects takes
    // its own row, shows its student by name and its activity in words and for how
    // long; one that leaves is shown as such, and all of it is in the log file.
    void salaEnVivo()
    {
        QCOMPARE(ventana->sala()->sala()->rowCount(), 2);
        QCOMPARE(celda("pc-02", Sala_Aula::Estado), QStringLiteral("sin ver"));
        QTcpSocket* s = equipo("PC-01", 12, 2);
        QVERIFY(s);
        QCOMPARE(ventana->sala()->sala()->rowCount(), 2);
        QCOMPARE(celda("pc-01", Sala_Aula::Estado), QStringLiteral("conectado"));
        QCOMPARE(celda("pc-01", Sala_Aula::Alumno), QStringLiteral("12 Ana"));
        QCOMPARE(celda("pc-01", Sala_Aula::Actividad), QStringLiteral("menú del alumno"));
        hora = hora.addSecs(65);
        ventana->sala()->repasar();
        QCOMPARE(celda("pc-01", Sala_Aula::Durante), QStringLiteral("0:01:05"));
        // A new activity starts its own time.
        s->write("[Status]10[Status]");
        QTRY_COMPARE(celda("pc-01", Sala_Aula::Actividad), QStringLiteral("haciendo un trabajo"));
        QCOMPARE(celda("pc-01", Sala_Aula::Durante), QStringLiteral("0:00:00"));

        // A computer the folder does not know yet gets a row of its own.
        QVERIFY(equipo("pc-nuevo", 0, 1));
        QCOMPARE(ventana->sala()->sala()->rowCount(), 3);
        QCOMPARE(celda("pc-nuevo", Sala_Aula::Alumno), QStringLiteral("nadie"));

        ventana->sala()->tabla()->selectRow(ventana->sala()->fila("pc-01"));
        ventana->sala()->anotar("Mensaje a PC-01: Quedan diez minutos");
        guardarCaptura(ventana->grab().toImage(), "aula_sala");

        // A notice with control characters reaches the log without them.
        s->write("[MensaJ]clave mal\x1b[2J tres veces");
        QTRY_VERIFY(ventana->sala()->registro().contains("clave mal"));
        s->disconnectFromHost();
        QTRY_COMPARE(celda("pc-01", Sala_Aula::Estado), QStringLiteral("desconectado"));
        QFile f(aula + "/registro_aula.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString archivo = QString::fromUtf8(f.readAll());
        QVERIFY(archivo.contains(QRegularExpression("Aviso de (?i:pc-01): clave mal")));
        QVERIFY(!archivo.contains(QChar(0x1b)));
        QVERIFY(archivo.contains("PC-01 desconectado"));
    }

    // The orders go to the selected computers as the protocol's messages; the login
    // waits for the keypad; switching off asks first and types the keypad's
    // administrator number with the code asked for.
    void ordenes()
    {
        QTcpSocket* s = equipo("pc-01", 0, 1);
        QVERIFY(s);
        elegir("pc-01");
        control<QLineEdit>("Texto del mensaje")->setText("Hola, clase");
        QComboBox* tipo = control<QComboBox>("Tipo de aviso");
        tipo->setCurrentIndex(tipo->findData("[-1]"));
        ventana->sala()->enviarMensaje();
        pasar();
        QCOMPARE(recibir(s, 25), QByteArray("[MensaJ]Hola, clase[-1]"));

        ventana->sala()->iniciarSesion();
        pasar();
        QCOMPARE(recibir(s, 10), QByteArray("[aCEPTa]12"));

        avisos.respuestas = {Avisos::Respuesta::No};
        ventana->sala()->apagar();
        avisos.respuestas = {Avisos::Respuesta::Si};
        avisos.entradas = {"98"};
        ventana->sala()->apagar();
        pasar();
        QCOMPARE(recibir(s, 29), QByteArray("[Teclad]*586*{ENTER}98{ENTER}"));
        QVERIFY(!ventana->sala()->registro().contains("98{ENTER}")); // the code is not logged

        // In the student menu the login is refused and the session closes with its key.
        s->write("[Status]2[Status]");
        QTRY_COMPARE(celda("pc-01", Sala_Aula::Actividad), QStringLiteral("menú del alumno"));
        avisos.mostrados.clear();
        ventana->sala()->iniciarSesion();
        QCOMPARE(avisos.mostrados.size(), 1);
        ventana->sala()->cerrarSesion();
        pasar();
        QCOMPARE(recibir(s, 9), QByteArray("[Teclad]0"));
        avisos.respuestas = {Avisos::Respuesta::Si};
        ventana->sala()->cerrarPlayer();
        pasar();
        QCOMPARE(recibir(s, 8), QByteArray("[ENDAPP]"));
        QCOMPARE(servidor->pendientes(), 0);
    }

    // Every control a teacher reaches has a Spanish name.
    void controlesConNombre()
    {
        ventana->show();
        for (QWidget* w : ventana->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(ventana.get())) continue;
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
                !qobject_cast<QAbstractItemView*>(w) || qobject_cast<QHeaderView*>(w))
                continue;
            if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) continue;
            // A combo box reads its current text as its name on this platform; its own
            // name is what a label-less one needs.
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
            const QString nombre = qobject_cast<QComboBox*>(w) ? w->accessibleName() : i->text(QAccessible::Name);
            QVERIFY2(!nombre.isEmpty(), qPrintable(w->metaObject()->className()));
        }
    }
};

QTEST_MAIN(tst_VentanaAula)
#include "tst_VentanaAula.moc"
