#include "player/aula/logica/Configuracion_Aula.h"

#include "core/aula/Carpeta_Compartida.h"
#include "core/rutinas/Nombres_Seguros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>

QString Nombre_Ordenador()
{
    const QString propio = qEnvironmentVariable("QUIZARION_HOST").trimmed();
    return propio.isEmpty() ? QSysInfo::machineHostName() : propio;
}

QString Ip_Ordenador()
{
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
    return QStringLiteral("127.0.0.1");
}

QString Ruta_Config_Servidor(const QString& ruta_servidor)
{
    return QDir(ruta_servidor).filePath(QStringLiteral("cfg/server.cfg"));
}

std::optional<QString> Ruta_Config_Ordenador(const QString& ruta_servidor, const QString& ordenador)
{
    const QString nombre = ordenador.trimmed();
    // The name itself must be a plain file name ("..", "" are not), and "server" would
    // overwrite the server's own record.
    if (!Es_Nombre_Plano(nombre) || nombre.compare(QLatin1String("server"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return Ruta_Dentro_De(QDir(ruta_servidor).filePath(QStringLiteral("cfg")), nombre + QStringLiteral(".cfg"));
}

Configuracion_Red Cargar_Configuracion(const QString& ruta_servidor, const QString& ordenador, const QString& ip,
                                       const Reloj_Fecha& reloj)
{
    using namespace configuracion_aula;
    Configuracion_Red c;
    {
        Archivo_Slots servidor(Ruta_Config_Servidor(ruta_servidor), Registro_Servidor::kTamano);
        // A missing file must not be created in the teacher's folder by the player.
        if (QFileInfo::exists(Ruta_Config_Servidor(ruta_servidor)) && servidor.abrir())
            c.Servidor = Registro_Servidor::Desde_Bytes(servidor.leerOCeros(1));
    }
    if (c.Servidor.Autoconect <= 0) c.Servidor.Autoconect = kIntervaloDefecto;
    if (c.Servidor.Marca != kMarca) return c;
    c.valida = true;

    c.Host_Remoto = c.Servidor.Nombre.trimmed();
    c.Puerto_Remoto = c.Servidor.Puerto;

    const auto ruta = Ruta_Config_Ordenador(ruta_servidor, ordenador);
    if (ruta) {
        // cfg/ is in the shared folder: a link a student planted at the file or at
        // cfg/ is refused, and the refusal goes to the caller to tell the teacher.
        QFile dispositivo;
        c.fallo_propio = Abrir_En_Carpeta_Compartida(ruta_servidor, *ruta, dispositivo);
        Archivo_Slots propio(dispositivo, Registro_Servidor::kTamano);
        if (c.fallo_propio && (c.fallo_propio = propio.abrir())) {
            c.Propio = Registro_Servidor::Desde_Bytes(propio.leerOCeros(1));
            c.Propio.Marca = kMarca;
            c.Propio.Fecha_Actualizacion = reloj();
            c.Propio.IP = ip;
            c.Propio.Nombre = ordenador.trimmed();
            if (c.Propio.Autoconect <= 0) c.Propio.Autoconect = c.Servidor.Autoconect;
            if (c.Propio.Autoconect > kIntervaloMaximo) c.Propio.Autoconect = kIntervaloMaximo;
            c.fallo_propio = propio.escribir(1, c.Propio.A_Bytes());
            c.propio_escrito = c.fallo_propio.ok();
        }
    }
    // Without a record of its own the computer takes the server's interval, kept in range.
    const int intervalo = c.propio_escrito ? c.Propio.Autoconect : c.Servidor.Autoconect;
    c.Intervalo = qBound(1, intervalo, kIntervaloMaximo);
    return c;
}

QString configuracion_aula::textoSinMarca()
{
    return QStringLiteral("Inicialización de configuración remota 'CRC' 'cfg\\server.cfg'\r\n\r\n"
                          "Inicie primero el servidor del profesor para la configuración: en su ordenador, "
                          "\"quizarion-aula init CARPETA\" y después \"quizarion-aula servir CARPETA\".");
}
