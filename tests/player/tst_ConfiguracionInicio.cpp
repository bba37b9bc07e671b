// The teacher's first step on a student computer through the real windows (see
// Configuracion_Por_Ventanas.h), against a local server: the computer must be
// registered and the folder set before the player ends, and it must end only after
// the last box, when the start window says it will.
#include "core/ajustes/ClavesAjustes.h"
#include "player/aula/logica/Configuracion_Aula.h"
#include "tests/comun/Configuracion_Por_Ventanas.h"

#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

class tst_ConfiguracionInicio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void configurarDesdeElArranque()
    {
        qputenv("QUIZARION_HOST", "aula-07");
        QDir(Ajustes::Carpeta()).removeRecursively();
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).removeRecursively();
        QTemporaryDir tmp;
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost, 0));
        const QString carpeta = tmp.filePath(QStringLiteral("aula")) + u'/';
        QVERIFY(QDir().mkpath(carpeta + QStringLiteral("cfg")));
        Registro_Servidor s = Registro_En_Blanco<Registro_Servidor>();
        s.Marca = kMarca;
        s.Nombre = QStringLiteral("127.0.0.1");
        s.Puerto = servidor.serverPort();
        s.Autoconect = 3;
        Archivo_Slots f(Ruta_Config_Servidor(carpeta), Registro_Servidor::kTamano);
        QVERIFY(f.abrir().ok() && f.escribir(1, s.A_Bytes()).ok());

        const configuracion_ventanas::Recorrido r = configuracion_ventanas::Configurar(carpeta);
        QCOMPARE(r.pasos, r.total); // the player lived until the last box
        QCOMPARE(r.codigo, 0);
        QVERIFY(QFileInfo::exists(carpeta + QStringLiteral("cfg/aula-07.cfg")));
        QCOMPARE(ajustes::SERVIDOR.leer(), carpeta);
        QCOMPARE(ajustes::SERVIDORTEST.leer(), QStringLiteral("OK"));
    }
};

QTEST_MAIN(tst_ConfiguracionInicio)
#include "tst_ConfiguracionInicio.moc"
