/*
 * Keeps the player linked to the classroom server and turns each block received into an action or
 * a reply. configurar() arms Timer1_, whose ticks try to connect until alConectar() stops it; a
 * close, an error or a send without a connection arms it again through alCerrar(). All outgoing
 * messages pass through enviar(), which spaces them with Envio_ and the queue espera_.
 * Status_Compare_ runs beside this and reports changes of activity. The login number, the student
 * record and the last reported code live in the shared Estado_Aula.
 */
#include "player/aula/logica/Logica_Base_Red.h"

#include "player/aula/logica/Logica_Teclado_RED.h"
#include "core/rutinas/Numeros.h"
#include "core/aula/Protocolo_Aula.h"

#include <algorithm>
#include <utility>

namespace pa = protocolo_aula;

namespace {
constexpr qint32 kActividadTeclado = 1; // the login keypad is up
} // namespace

Logica_Base_Red::Logica_Base_Red(Estado_Aula& aula, Enlace_Aula& enlace, std::function<qint32()> actividad,
                                 QString ordenador, std::function<double()> aleatorio)
    : aula_(aula), enlace_(enlace), actividad_(std::move(actividad)), ordenador_(std::move(ordenador)),
      aleatorio_(std::move(aleatorio))
{
    // Only this timer starts at construction; Timer1_ waits for configurar() and Envio_ for the
    // first send.
    timers_.arrancar(Status_Compare_, kIntervaloStatus);
}

void Logica_Base_Red::configurar(const QString& host, qint32 puerto, int intervalo)
{
    host_ = host.trimmed();
    intervalo_ = intervalo;
    // The range is checked before the cast to quint16, which would turn 70000 into 4464, a valid
    // port. Refused settings leave puerto_ at 0, which alCerrar() reads as nothing to retry.
    if (puerto < 1 || puerto > 65535 || host_.isEmpty() || intervalo < 1) {
        puerto_ = 0;
        timers_.parar(Timer1_);
        info_ = QStringLiteral("Conexión CERRADA");
        return;
    }
    puerto_ = quint16(puerto);
    timers_.arrancar(Timer1_, qint64(intervalo) * 1000);
}

void Logica_Base_Red::avanzar(qint64 ms)
{
    timers_.avanzar(ms);
}

void Logica_Base_Red::alTimer1()
{
    // Timer1_ may still be running with the connection up, and closing here would then cut it.
    // Otherwise the unfinished attempt is dropped before a new one begins.
    if (enlace_.conectado()) return;
    enlace_.cerrar();
    info_ = QStringLiteral("Intentado conexión");
    enlace_.conectar(host_, puerto_);
}

// Sends the activity code only when it differs from the last one reported: with Ultima_Actividad
// at 0, readings of 0, 0, 1, 1 produce one message, "1".
void Logica_Base_Red::alStatus_Compare()
{
    const qint32 codigo = actividad_();
    if (codigo == aula_.Ultima_Actividad) return;
    // Counted as reported even when the send fails: the server asks again on connecting.
    Send_Status(QString::number(codigo));
    aula_.Ultima_Actividad = codigo;
}

QString Texto_Escritura_Rechazada(const QString& ordenador, const Resultado& r)
{
    // Both values go in through a single arg() call, so a "%2" inside the computer's name is not
    // taken for a placeholder.
    return QStringLiteral("El equipo %1 no pudo escribir en la carpeta compartida: %2").arg(ordenador.trimmed(), r.descripcion);
}

void Logica_Base_Red::alConectar()
{
    timers_.parar(Timer1_);
    info_ = QStringLiteral("Conexión realizada");
    // The list is emptied before sending, so no notice is told twice. With Envio_ idle the first
    // goes out at once and the rest queue behind it, one every kPausaEnvio.
    for (QString texto : std::exchange(avisosPendientes_, {})) (void)Send_Mensaje(texto);
}

void Logica_Base_Red::Avisar_Escritura(const Resultado& r)
{
    if (r) return;
    QString texto = Texto_Escritura_Rechazada(ordenador_, r);
    if (enlace_.conectado()) {
        (void)Send_Mensaje(texto);
        return;
    }
    // Kept once each and bounded, as the sends waiting their turn are.
    if (!avisosPendientes_.contains(texto) && avisosPendientes_.size() < kMaximoEnEspera) avisosPendientes_ << texto;
}

// Also called by enviar(), alEnvio() and alError(), not just on a socket close. Messages still
// queued are discarded, while avisosPendientes_ is kept for the next connection.
void Logica_Base_Red::alCerrar()
{
    info_ = QStringLiteral("Conexión CERRADA");
    espera_.clear();
    timers_.parar(Envio_);
    if (puerto_ == 0) return; // not configured: nothing to retry
    const double r = aleatorio_ ? aleatorio_() : 0.0;
    // With an interval of 3 s and a random 0.5 the next attempt comes after 3000 + 500 = 3500 ms.
    // The clamp keeps the extra within one second whatever the generator returns.
    const qint64 extra = std::clamp<qint64>(qint64(numeros::redondearPar(r * 1000.0)), 0, 1000);
    timers_.arrancar(Timer1_, qint64(intervalo_) * 1000 + extra);
}

void Logica_Base_Red::alError()
{
    // Enlace_Tcp stays silent about a close the logic asks for, so alCerrar() has to be called by
    // hand to arm the retry.
    enlace_.cerrar();
    alCerrar();
}

// An active Envio_ means a message left less than kPausaEnvio ago: a send at 0 ms goes out
// directly, one at 40 ms is queued and leaves on the 100 ms tick. True therefore means sent or
// queued, not received.
bool Logica_Base_Red::enviar(const QByteArray& datos)
{
    if (!enlace_.conectado()) {
        espera_.clear();
        alCerrar();
        return false;
    }
    if (timers_.activo(Envio_)) {
        if (espera_.size() >= kMaximoEnEspera) return false;
        espera_.append(datos);
        return true;
    }
    enlace_.enviar(datos);
    timers_.arrancar(Envio_, kPausaEnvio);
    return true;
}

void Logica_Base_Red::alEnvio()
{
    // A tick with nothing queued ends the pause, so the next enviar() writes directly.
    if (espera_.isEmpty()) {
        timers_.parar(Envio_);
        return;
    }
    if (!enlace_.conectado()) {
        // What waited for a connection that is gone is dropped, as a send would be.
        espera_.clear();
        timers_.parar(Envio_);
        alCerrar();
        return;
    }
    enlace_.enviar(espera_.takeFirst()); // the timer goes on: the next waits its turn
}

bool Logica_Base_Red::Send_Status(const QString& codigo) { return enviar(pa::Mensaje_Status(codigo)); }
bool Logica_Base_Red::Send_Mensaje(QString& texto) { return enviar(pa::Mensaje_MensaJ(texto)); }
bool Logica_Base_Red::Send_Alumno(qint16 numero) { return enviar(pa::Mensaje_aCEPTa(numero)); }
bool Logica_Base_Red::Send_AlumnO() { return enviar(pa::Mensaje_AlumnO(aula_.Numero_Alumno)); }

void Logica_Base_Red::LLegadaMensaje(QString& texto)
{
    texto = pa::Quitar_Etiqueta(texto, pa::kMensaJ);
    if (acciones.mostrarMensaje) acciones.mostrarMensaje(texto);
}

void Logica_Base_Red::alRecibir(QByteArrayView datos)
{
    while (!datos.isEmpty()) {
        const qsizetype n = qMin(datos.size(), pa::kMaximoBloque);
        atenderBloque(datos.first(n));
        datos = datos.sliced(n);
    }
}

void Logica_Base_Red::atenderBloque(QByteArrayView datos)
{
    const pa::Bloque b = pa::Leer_Bloque(datos, pa::Lado::Del_Servidor);
    if (!b.leido) return;
    info_ = QStringLiteral("Comando: ") + b.etiqueta;
    switch (b.orden) {
    case pa::Orden::MensaJ: {
        QString texto = pa::Quitar_Etiqueta(b.texto, pa::kMensaJ);
        LLegadaMensaje(texto);
        break;
    }
    case pa::Orden::aCEPTa:
        // Only the keypad can be closed this way; anywhere else it would end a run.
        if (actividad_() != kActividadTeclado) break;
        aula_.Numero_Alumno = pa::Numero_Aceptado(b.texto);
        if (aula_.Numero_Alumno != 0) {
            // No folder yet (never in a running classroom): no name, rather than a file
            // looked for in the working folder.
            aula_.Registro_Alumno = rutaServidor.isEmpty() ? Registro_Alumno::Desde_Bytes({})
                                                           : Leer_Alumno(rutaServidor, aula_.Numero_Alumno);
            aula_.Hora_Entrada = reloj ? reloj() : fecha::ahora();
        }
        if (acciones.pulsarEscape) acciones.pulsarEscape();
        break;
    case pa::Orden::Teclad:
        // The string is parsed whole first; a malformed one yields no strokes and the order is
        // ignored.
        if (const auto teclas = Analizar_Teclas(pa::Quitar_Etiqueta(b.texto, pa::kTeclad)); teclas && acciones.teclear)
            acciones.teclear(*teclas);
        break;
    case pa::Orden::Status:
        // Answers without touching Ultima_Actividad, so a code that has just changed is sent again
        // on the next Status_Compare_ tick.
        Send_Status(QString::number(actividad_()));
        break;
    case pa::Orden::ENDAPP:
        if (acciones.terminar) acciones.terminar();
        break;
    case pa::Orden::Comput:
        enviar(pa::Mensaje_Comput(ordenador_));
        break;
    case pa::Orden::AlumnO:
        Send_AlumnO();
        break;
    case pa::Orden::Ninguna:
        break;
    }
}
