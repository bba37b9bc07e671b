// The teacher's window against student computers played by local sockets: the room
// grid as computers arrive, answer and leave, the log pane and its file, and the
// orders of the room tab as the bytes a player reads. The server runs on a test clock.
#include "core/aula/Registro_Servidor.h"
#include "core/formatos/Modulo_Trabajos.h"
#include "tests/comun/Avisos_Grabados.h"
#include "tests/comun/Dialogos_Grabados.h"
#include "tests/comun/Equipos_De_Prueba.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "tests/player/Capturas.h"
#include "tools/aula/Carpeta_Aula.h"
#include "tools/aula/Servidor_Aula.h"
#include "tools/aula/logica/Sala_Aula.h"
#include "tools/aula/ventana/Pestana_Sala.h"
#include "tools/aula/ventana/Pestana_Alumnos.h"
#include "tools/aula/ventana/Pestana_Estadisticas.h"
#include "tools/aula/ventana/Pestana_Notas.h"
#include "tools/aula/ventana/Pestana_Trabajos.h"
#include "tools/aula/ventana/Ventana_Aula.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QAbstractSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QStringEncoder>
#include <QTabWidget>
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
        QFile f(aula + "/avisos.log");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString archivo = QString::fromUtf8(f.readAll());
        QVERIFY(archivo.contains(QRegularExpression("(?i:pc-01)  clave mal")));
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

    // A class list in Windows-1252 without codes is imported, shown in the list and in
    // the room's login list, and exported as CSV a spreadsheet opens with its accents.
    void listaDeClase()
    {
        const QString csv = tmp.filePath("clase.csv");
        {
            QFile f(csv);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QStringEncoder("windows-1252").encode(QStringLiteral("Número;Nombre;Clave\r\n7;Íñigo Peña;\r\n8;Sofía;4321\r\n")));
        }
        dialogos.aperturas = {{csv}};
        ventana->alumnos()->importar();
        QCOMPARE(avisos.mostrados.last().texto, QStringLiteral("Alumnos nuevos: 2; cambiados: 0; sin cambios: 0."));
        const QTableWidget* t = ventana->alumnos()->tabla();
        QCOMPARE(t->rowCount(), 3);
        QCOMPARE(t->item(0, 1)->text(), QStringLiteral("Íñigo Peña"));
        QVERIFY(QRegularExpression("^[0-9]{4}$").match(t->item(0, 2)->text()).hasMatch()); // a code was made
        QVERIFY(control<QComboBox>("Alumno")->findText("7 Íñigo Peña") >= 0);

        const QString salida = tmp.filePath("lista.csv");
        dialogos.guardados = {salida};
        ventana->alumnos()->exportar();
        QFile f(salida);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(QString::fromUtf8(bytes).contains(QStringLiteral("\r\n8;Sofía;4321\r\n")));

        // Removing asks first.
        ventana->alumnos()->tabla()->selectRow(1);
        avisos.respuestas = {Avisos::Respuesta::No};
        ventana->alumnos()->quitar();
        QCOMPARE(t->rowCount(), 3);
        avisos.respuestas = {Avisos::Respuesta::Si};
        ventana->alumnos()->quitar();
        QCOMPARE(t->rowCount(), 2);
        QVERIFY(!Carpeta_Aula::Leer_Alumno(aula, 8));
    }

    // A work scheduled for a group from the window, done by the students (their
    // results written as the player does), read back in the marks and statistics tabs;
    // a pending entry cancelled and a done one offered again.
    void trabajosNotasYEstadisticas()
    {
        QVERIFY(Carpeta_Aula::Anadir_Alumno(aula, "Sofía", 8, QStringLiteral("4321"), false).ok());
        ventana->trabajos()->recargar();
        QListWidget* lista = ventana->trabajos()->alumnos();
        lista->selectAll();
        const QString p = tmp.filePath("cuatro.trk");
        QVERIFY(fabrica::paquete(p, 4, 3, [](Cabecera_Test& c) { c.Titulo = QStringLiteral("Tema cuatro"); }));
        dialogos.aperturas = {{p}};
        ventana->trabajos()->programar();
        QCOMPARE(ventana->trabajos()->tabla()->rowCount(), 3);

        const double cuando = fecha::aFecha(QDateTime(QDate(2026, 3, 4), QTime(9, 30, 0)));
        const auto hecho = [&](int alumno, quint8 estado, std::initializer_list<quint8> codigos) {
            Registro_Trabajo t = Modulo_Trabajos::Primer_Pendiente(aula, alumno);
            t.Estado = estado;
            int q = 0;
            for (quint8 c : codigos) t.Resultado[size_t(q++)] = c;
            t.Tiempo = 90;
            QVERIFY(Modulo_Trabajos::Guardar_Trabajo(aula, alumno, t, [cuando] { return cuando; }));
        };
        hecho(12, Registro_Trabajo::kAprobado, {1, 1, 1, 4});
        hecho(7, Registro_Trabajo::kSuspendido, {1, 4, 0, 4});

        ventana->pestanas()->setCurrentWidget(ventana->notas());
        const QTableWidget* notas = ventana->notas()->tabla();
        QCOMPARE(notas->rowCount(), 3);
        QCOMPARE(notas->item(0, 1)->text(), QStringLiteral("Íñigo Peña"));
        QCOMPARE(notas->item(0, 3)->text(), QStringLiteral("1")); // right
        QCOMPARE(notas->item(0, 5)->text(), QStringLiteral("1")); // unanswered
        QCOMPARE(notas->item(1, 2)->text(), QStringLiteral("Pendiente"));
        ventana->resize(1100, 720);
        guardarCaptura(ventana->grab().toImage(), "aula_notas");

        ventana->pestanas()->setCurrentWidget(ventana->estadisticas());
        QCOMPARE(ventana->estadisticas()->preguntas()->rowCount(), 4);
        QVERIFY(ventana->estadisticas()->resumen()->rowCount() > 0);
        guardarCaptura(ventana->grab().toImage(), "aula_estadisticas");
        const QString salida = tmp.filePath("estadisticas.csv");
        dialogos.guardados = {salida};
        ventana->estadisticas()->exportar();
        QVERIFY(QFileInfo(salida).size() > 0);

        // Sofía's pending entry goes; Ana's done one is offered again.
        ventana->pestanas()->setCurrentWidget(ventana->trabajos());
        QTableWidget* trabajos = ventana->trabajos()->tabla();
        const auto filaDe = [&](const QString& nombre) {
            for (int f = 0; f < trabajos->rowCount(); ++f)
                if (trabajos->item(f, 1)->text() == nombre) return f;
            return -1;
        };
        trabajos->selectRow(filaDe("Sofía"));
        ventana->trabajos()->cancelar();
        QCOMPARE(filaDe("Sofía"), -1);
        trabajos->selectRow(filaDe("Ana"));
        avisos.respuestas = {Avisos::Respuesta::Si};
        ventana->trabajos()->repetir();
        QCOMPARE(Modulo_Trabajos::Primer_Pendiente(aula, 12).Titulo.trimmed(), QStringLiteral("Tema cuatro"));
    }

    // Every control a teacher reaches has a Spanish name.
    void controlesConNombre()
    {
        ventana->show();
        for (int i = 0; i < ventana->pestanas()->count(); ++i) ventana->pestanas()->setCurrentIndex(i);
        for (QWidget* w : ventana->findChildren<QWidget*>()) {
            if (w->isHidden()) continue;
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
                !qobject_cast<QAbstractItemView*>(w) || qobject_cast<QHeaderView*>(w))
                continue;
            // The line inside a combo or spin box is read through its owner.
            if (qobject_cast<QLineEdit*>(w) &&
                (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
                continue;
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
