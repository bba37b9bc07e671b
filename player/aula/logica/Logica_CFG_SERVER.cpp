/*
 * Tests a shared classroom folder and, once the server it names answers, registers this computer
 * there and remembers the folder. Aceptar() resets the state and calls Cargar(), which reads
 * server.cfg; aplicar() checks its marker and starts the attempts of Timer1_, while Timer2_ blinks
 * the image. alConectar() ends both timers, writes the computer's own record and saves the
 * settings. Registro is shared along this path: it holds the server's record until alConectar()
 * overwrites it with this computer's. Cerrar() finally sets or removes the start with the session.
 */
#include "player/aula/logica/Logica_CFG_SERVER.h"

#include "core/formatos/Archivos_Registro.h"
#include "ui/Avisos.h"
#include "core/aula/Carpeta_Compartida.h"
#include "core/ajustes/ClavesAjustes.h"
#include "player/aula/logica/Configuracion_Aula.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

using namespace cfg_server;

namespace {
constexpr int kErrorRuta = 76; // path not found
constexpr const char* kArchivoAutoarranque = "Quizpilot.desktop";

// A desktop entry's Exec argument: quoted, with the characters the format reserves escaped.
QString citado(const QString& ruta)
{
    // A backslash goes before each quote, backquote, dollar sign and backslash, and a percent sign
    // is doubled because Exec uses it for field codes: /opt/a b$1/x%y becomes "/opt/a b\$1/x%%y",
    // with the quotes.
    QString r;
    for (QChar c : ruta) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') r += u'\\';
        if (c == u'%') r += u'%';
        r += c;
    }
    return QLatin1Char('"') + r + QLatin1Char('"');
}
} // namespace

QString cfg_server::textoSinMarca()
{
    return QStringLiteral("Inicialización de Configuración Remota ''CRC''\r\n\r\n"
                          "Ruta de red incorrecta o carpeta sin preparar: en el ordenador del profesor prepárela con "
                          "\"quizarion-aula init CARPETA\" y ponga en marcha el servidor del aula con "
                          "\"quizarion-aula servir CARPETA\".");
}

QString cfg_server::textoCarpetaVacia()
{
    return QStringLiteral("Ruta de red incorrecta.\r\nCarpeta compartida no encontrada.");
}

QString Ruta_Autoarranque()
{
    // Cerrar() both writes and deletes through this path, so changing it would leave entries made
    // earlier behind.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("autostart/") + QLatin1String(kArchivoAutoarranque));
}

QString Texto_Autoarranque(const QString& programa)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Quizarion Quizpilot\n"
                          "Comment=Quizpilot en modo RED AULA\n"
                          "Exec=%1 @\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(citado(programa));
}

Logica_CFG_SERVER::Logica_CFG_SERVER(Servicios s, QString ruta_aplicacion)
    : s_(std::move(s)), rutaAplicacion_(std::move(ruta_aplicacion))
{
}

void Logica_CFG_SERVER::avanzar(qint64 ms) { timers_.avanzar(ms); }

void Logica_CFG_SERVER::errorEnTitulo(int numero, const QString& descripcion)
{
    // The description is inserted last, so a "%1" within it stays as text.
    titulo = QStringLiteral("Error nº: %1 descripción: %2").arg(numero).arg(descripcion);
}

void Logica_CFG_SERVER::Cargar(const QString& ruta_servidor)
{
    // Read before the folder checks, so the option is right even when they return early. A missing
    // or non-numeric setting counts as 0, off.
    StartupK = s_.leer(ajustes::Windows_Startup).trimmed().toInt() != 0;
    Ruta_Servidor = ruta_servidor;
    if (Ruta_Servidor.isEmpty()) return;
    Text1 = Ruta_Servidor;
    const QFileInfo carpeta(Ruta_Servidor);
    if (!carpeta.isDir() || !carpeta.isReadable()) {
        errorEnTitulo(kErrorRuta, QStringLiteral("Ruta de acceso no encontrada"));
        return;
    }
    // Read only: a folder that is no classroom must not get files from the player.
    Registro = Registro_En_Blanco<Registro_Servidor>();
    const QString cfg = Ruta_Config_Servidor(Ruta_Servidor);
    QFile f(cfg);
    // A folder without a readable server.cfg still reaches aplicar(), with the blank record, and
    // the marker check there decides.
    if (QFileInfo(cfg).isFile() && f.open(QIODevice::ReadOnly)) {
        Archivo_Slots archivo(f, Registro_Servidor::kTamano);
        QByteArray bytes;
        // A failed read ends here, so no attempt starts from a record that was not read.
        if (const Resultado r = archivo.leer(1, bytes); !r) {
            errorEnTitulo(r.numero, r.descripcion);
            return;
        }
        Registro = Registro_Servidor::Desde_Bytes(bytes);
    }
    aplicar();
}

// Takes Registro as Cargar() left it, and starts the attempts only if it carries the marker.
void Logica_CFG_SERVER::aplicar()
{
    using namespace configuracion_aula;
    if (Registro.Marca != kMarca) {
        timers_.parar(Timer1_);
        s_.avisos.mensaje(cfg_server::textoSinMarca(), QStringLiteral("Error"), Avisos::Icono::Critico);
        return;
    }
    (void)s_.guardar(ajustes::SERVIDORTEST, QStringLiteral("OK"));
    timers_.arrancar(Timer2_, kParpadeo);
    // Brings the interval into 1..30: 0 becomes 3 and 45 becomes 30. The attempts here run at
    // kIntentos instead; this value is shown in Text4 and goes into the computer's own record in
    // alConectar().
    if (Registro.Autoconect <= 0) Registro.Autoconect = kIntervaloDefecto;
    if (Registro.Autoconect > kIntervaloMaximo) Registro.Autoconect = kIntervaloMaximo;
    // host_ and puerto_ keep the server's address apart from Registro, whose name and port
    // alConectar() replaces with this computer's.
    host_ = Registro.Nombre.trimmed();
    Text2 = host_;
    // A port outside 1..65535 is shown as it stands but never tried.
    puerto_ = (Registro.Puerto >= 1 && Registro.Puerto <= 65535) ? quint16(Registro.Puerto) : 0;
    Text3 = QString::number(Registro.Puerto);
    Text4 = QString::number(Registro.Autoconect);
    timers_.arrancar(Timer1_, kIntentos);
}

void Logica_CFG_SERVER::alTimer1()
{
    if (s_.enlace.conectado()) {
        timers_.parar(Timer1_);
        return;
    }
    // An attempt still under way is dropped before the next begins. With no usable port or host
    // nothing is tried, but the image goes on blinking.
    s_.enlace.cerrar();
    if (puerto_ != 0 && !host_.isEmpty()) s_.enlace.conectar(host_, puerto_);
    timers_.arrancar(Timer2_, kParpadeo);
}

void Logica_CFG_SERVER::alTimer2() { Image1_Visible = !Image1_Visible; }

void Logica_CFG_SERVER::alConectar(quint16 puerto_local)
{
    timers_.parar(Timer1_);
    timers_.parar(Timer2_);
    // The blink may have stopped on its hidden half, so the image is shown explicitly.
    Image1_Visible = true;
    Label4_Visible = true;
    // Forgets the last failure, so the same error after a good connection is told again.
    ultimoErrorSocket_.clear();

    // Fields not set here, Autoconect among them, keep what came from the server's record.
    Registro.Marca = kMarca;
    Registro.Atendido = 0;
    Registro.Fecha_Actualizacion = s_.reloj();
    Registro.IP = s_.ip;
    Registro.Puerto = puerto_local;
    Registro.Nombre = s_.ordenador.trimmed();
    const auto ruta = Ruta_Config_Ordenador(Ruta_Servidor, s_.ordenador);
    // Each step below runs only if the one before succeeded, and r keeps the first failure. It
    // also guards the dereference of ruta, which is empty when the computer's name cannot be a
    // file name.
    Resultado r = ruta ? Resultado::bien()
                       : Resultado::error(errores::kArchivoIncorrecto,
                                          QStringLiteral("Nombre de equipo no válido para un archivo: %1").arg(s_.ordenador));
    // Inside the shared folder: a link a student planted at the file or at cfg/ is
    // refused, never written through.
    QFile dispositivo;
    if (r) r = Abrir_En_Carpeta_Compartida(Ruta_Servidor, *ruta, dispositivo);
    if (r) {
        Archivo_Slots propio(dispositivo, Registro_Servidor::kTamano);
        r = propio.abrir();
        if (r) r = propio.escribir(1, Registro.A_Bytes());
    }
    if (!r) {
        s_.avisos.mensaje(r.descripcion, QStringLiteral("Error nº: %1").arg(r.numero), Avisos::Icono::Critico);
        // Leaves before the settings: a folder this computer could not write to is not remembered,
        // and StartupK_Habilitado is not turned on.
        return;
    }
    (void)s_.guardar(ajustes::SERVIDORRUTA, Ruta_Servidor);
    (void)s_.guardar(ajustes::SERVIDORTEST, QStringLiteral("OK"));
    // The classroom start reads SERVIDOR: the folder that has just worked is the one.
    (void)s_.guardar(ajustes::SERVIDOR, Ruta_Servidor);
    StartupK_Habilitado = true;
    s_.avisos.pitido();
}

void Logica_CFG_SERVER::alErrorSocket(int numero, const QString& descripcion)
{
    // The attempts go on every 10 s; the same failure is told once, not at every attempt.
    const QString clave = QString::number(numero) + u'|' + descripcion;
    if (clave == ultimoErrorSocket_) return;
    ultimoErrorSocket_ = clave;
    s_.avisos.mensaje(descripcion, QStringLiteral("Error nº: %1").arg(numero), Avisos::Icono::Critico);
}

// Adds the final slash when it is missing: "/srv/aula" becomes "/srv/aula/". Empty text stays
// empty, since a slash alone would mean the root folder.
QString Logica_CFG_SERVER::Completar_Carpeta(const QString& texto)
{
    if (texto.isEmpty() || texto.endsWith(QLatin1Char('/'))) return texto;
    return texto + QLatin1Char('/');
}

void Logica_CFG_SERVER::Aceptar(const QString& texto)
{
    const QString p = texto.trimmed();
    // An empty path only marks the test as failed; the timers, the connection and the folder in
    // use stay as they were.
    if (p.isEmpty()) {
        s_.avisos.mensaje(textoCarpetaVacia(), QStringLiteral("Error"), Avisos::Icono::Critico);
        (void)s_.guardar(ajustes::SERVIDORTEST, QStringLiteral("NO"));
        return;
    }
    s_.avisos.mensaje(QStringLiteral("Ruta guardada..."), QStringLiteral("Atención"), Avisos::Icono::Informacion);
    // A new folder starts from nothing: no attempt to the old server goes on.
    timers_.parar(Timer1_);
    timers_.parar(Timer2_);
    s_.enlace.cerrar();
    // Cleared before Cargar(), which may put a new error in the title.
    titulo.clear();
    ultimoErrorSocket_.clear();
    Image1_Visible = Label4_Visible = false;
    Cargar(p);
}

bool Logica_CFG_SERVER::Tutorial(bool conexion)
{
    const QString pregunta = conexion ? QStringLiteral("¿Desea ver el curso de configuración de conexión IP?")
                                      : QStringLiteral("¿Desea ver el curso de configuración?");
    const auto r = s_.avisos.mensaje(pregunta, QStringLiteral("Curso"), Avisos::Icono::Pregunta, Avisos::Botones::SiNo,
                                     Avisos::Respuesta::Si);
    // Only an explicit No declines; any other answer counts as Yes and sets Ruta_Trabajo.
    if (r == Avisos::Respuesta::No) return false;
    Ruta_Trabajo = rutaAplicacion_ + QLatin1String(kTutorial);
    return true;
}

void Logica_CFG_SERVER::Cerrar(bool iniciar_con_sesion, const QString& programa)
{
    timers_.parar(Timer1_);
    timers_.parar(Timer2_);
    const QString ruta = Ruta_Autoarranque();
    if (iniciar_con_sesion) {
        // QSaveFile does not create folders, and a user without autostart entries may not have
        // this one.
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        // Through a temporary file: a link standing there is replaced, never written through.
        QSaveFile f(ruta);
        f.setDirectWriteFallback(false);
        if (f.open(QIODevice::WriteOnly)) {
            // The entry already there stays intact until commit() puts the finished file in its
            // place, so an interrupted write leaves no half entry.
            f.write(Texto_Autoarranque(programa).toUtf8());
            (void)f.commit();
        }
        (void)s_.guardar(ajustes::Windows_Startup, QStringLiteral("1"));
    } else {
        (void)s_.guardar(ajustes::Windows_Startup, QStringLiteral("0"));
        QFile::remove(ruta); // nothing there is no failure
    }
}
