#pragma once
// The classroom connection settings: the server's record in the shared folder
// (cfg/server.cfg) and this computer's own record beside it (cfg/<host>.cfg), which
// the player refreshes at every classroom start.

#include "core/aula/Registro_Servidor.h"

#include <optional>

namespace configuracion_aula {
inline constexpr int kIntervaloDefecto = 3; // seconds, when the server's is 0 or less
inline constexpr int kIntervaloMaximo = 30;
} // namespace configuracion_aula

// This computer's name in the classroom: QUIZARION_HOST when set (several players on
// one machine then register as different computers), else the host name.
QString Nombre_Ordenador();
// This computer's first IPv4 address that is not loopback, else 127.0.0.1.
QString Ip_Ordenador();

// shared folder + cfg/server.cfg
QString Ruta_Config_Servidor(const QString& ruta_servidor);
// shared folder + cfg/ + host + .cfg; nothing when the name is not a plain file name,
// so no host name can lead a write out of the folder.
std::optional<QString> Ruta_Config_Ordenador(const QString& ruta_servidor, const QString& ordenador);

struct Configuracion_Red
{
    bool valida = false;        // server.cfg carries the record marker
    Registro_Servidor Servidor; // slot 1 of server.cfg
    Registro_Servidor Propio;   // this computer's record as written back
    bool propio_escrito = false;
    Resultado fallo_propio;     // why the computer's own record was not written (ok when it was)
    QString Host_Remoto;        // the server's Nombre, trimmed
    qint32 Puerto_Remoto = 0;
    int Intervalo = 0;          // seconds between attempts, 1..30
};

// Reads the server's record and refreshes this computer's own (marker, update time,
// IP and name; Autoconect 0 or less takes the server's, above 30 becomes 30). Without
// the marker in server.cfg nothing is written and `valida` is false.
Configuracion_Red Cargar_Configuracion(const QString& ruta_servidor, const QString& ordenador, const QString& ip,
                                       const Reloj_Fecha& reloj = Reloj_Sistema());

// What the player says and does when server.cfg lacks the marker: a critical box,
// then it ends.
namespace configuracion_aula {
QString textoSinMarca();
inline constexpr const char* kTituloSinMarca = "Error de configuración.";
} // namespace configuracion_aula
