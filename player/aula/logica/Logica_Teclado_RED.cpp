/*
 * Collects keys into a number and then a code, and checks the pair against the administrator's
 * commands and the student list. entrada() sends each key to anadir() or borrar(), which work on
 * numero_ or codigo_ according to fase_; Intro or the eighth character moves on to the next phase
 * or to probar(). A login fills the shared Estado_Aula and closes the keypad, while a failure goes
 * back through cargar() to an empty first phase.
 */
#include "player/aula/logica/Logica_Teclado_RED.h"

#include "core/formatos/Archivo_Slots.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {
constexpr qint32 kActividadTeclado = 1;
constexpr qint64 kMayorAlumno = 9999;
const QString kCursorVisible = QStringLiteral("_");
} // namespace

QString Ruta_Alumnos(const QString& ruta_servidor)
{
    return QDir(ruta_servidor).filePath(QStringLiteral("alu/Alumnos.alm"));
}

Registro_Alumno Leer_Alumno(const QString& ruta_servidor, qint64 n)
{
    QFile f(Ruta_Alumnos(ruta_servidor));
    if (n < 1 || !f.open(QIODevice::ReadOnly)) return Registro_Alumno::Desde_Bytes({});
    Archivo_Slots lista(f, Registro_Alumno::kTamano);
    return Registro_Alumno::Desde_Bytes(lista.leerOCeros(n));
}

Logica_Teclado_RED::Logica_Teclado_RED(Estado_Aula& aula, QString ruta_servidor, Servicios servicios)
    : aula_(aula), ruta_servidor_(std::move(ruta_servidor)), s_(std::move(servicios))
{
    // The callbacks must be ready before construction, since ponerActividad is called from here.
    cargar();
}

void Logica_Teclado_RED::cargar()
{
    if (s_.ponerActividad) s_.ponerActividad(kActividadTeclado);
    // Loading also logs out whoever was set in the shared state. fallos_ is left alone, so
    // failures add up across retries.
    aula_.Numero_Alumno = 0;
    fase_ = 1;
    numero_.clear();
    codigo_.clear();
    dibujar(false, false);
    dibujar(true, false);
    cursor_.clear();
}

void Logica_Teclado_RED::dibujar(bool es_codigo, bool con_cursor)
{
    // Right-aligned in eight cells: "12" with the cursor "_" becomes five blanks, 1, 2 and the
    // cursor glyph.
    const QString texto = (QString(15, u' ') + (es_codigo ? codigo_ : numero_) + (con_cursor ? cursor_ : QString())).right(kCeldas);
    auto& celdas = es_codigo ? celdasCodigo_ : celdasNumero_;
    for (int i = 0; i < kCeldas; ++i) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9') celdas[size_t(i)] = es_codigo ? kEstrella : c.digitValue();
        else if (c == u'*' && !es_codigo) celdas[size_t(i)] = kEstrella;
        else if (c == u'_') celdas[size_t(i)] = kCursor;
        else if (c == u' ') celdas[size_t(i)] = kBlanco;
        // Any other character leaves the cell as it was.
    }
}

void Logica_Teclado_RED::parpadeo()
{
    dibujar(fase_ == 2, true);
    // The hidden state is a space, not an empty string, so the digits do not shift at each blink.
    cursor_ = cursor_ == kCursorVisible ? QStringLiteral(" ") : kCursorVisible;
}

void Logica_Teclado_RED::entrada(Entrada e, int digito)
{
    switch (e) {
    case Entrada::Digito:
        if (digito >= 0 && digito <= 9) anadir(QChar(u'0' + digito));
        break;
    case Entrada::Asterisco: anadir(u'*'); break;
    case Entrada::Borrar: borrar(); break;
    case Entrada::Intro:
        // Even an empty number is accepted here; it is judged only in probar().
        if (fase_ == 1) {
            fase_ = 2;
            dibujar(false, false);
        } else {
            dibujar(true, false);
            probar();
        }
        break;
    case Entrada::Reiniciar: cargar(); break;
    case Entrada::Escape:
        if (s_.cerrar) s_.cerrar();
        break;
    }
}

void Logica_Teclado_RED::anadir(QChar c)
{
    if (fase_ == 1) {
        numero_ += c;
        if (numero_.size() >= kCeldas) {
            fase_ = 2;
            dibujar(false, false);
        }
    } else {
        codigo_ += c;
        if (codigo_.size() >= kCeldas) {
            dibujar(true, false);
            probar();
        }
    }
}

void Logica_Teclado_RED::borrar()
{
    if (fase_ == 1) {
        if (numero_.size() == 1) {
            // numero_ becomes empty while the phase stays 1; one more delete only beeps.
            numero_.clear(); // the blink redraws it
        } else if (numero_.size() > 1) {
            numero_.chop(1);
            dibujar(false, true);
        } else {
            if (s_.pitido) s_.pitido();
            dibujar(false, true);
        }
    } else if (codigo_.size() > 1) {
        codigo_.chop(1);
        dibujar(true, true);
    } else {
        // Deleting the last code character, or deleting with no code typed, returns to the number,
        // which is kept for editing.
        codigo_.clear();
        dibujar(true, false);
        fase_ = 1;
    }
}

qint64 Logica_Teclado_RED::Numero_De(const QString& numero)
{
    qint64 n = 0;
    for (QChar c : numero) {
        if (c < u'0' || c > u'9') break;
        // "12*4" gives 12. "12345678" reaches 12345 at the fifth digit, is held at 10000 and stays
        // there, so it is refused as out of range instead of overflowing.
        n = qMin<qint64>(n * 10 + c.digitValue(), kMayorAlumno + 1); // never past the range
    }
    return n;
}

void Logica_Teclado_RED::probar()
{
    // An empty PASS2 unlocks nothing, whatever is typed.
    const QString pass2 = s_.pass2 ? s_.pass2() : QString();
    // With PASS2 typed but neither command number, control falls through to the student lookup.
    if (!pass2.isEmpty() && codigo_ == pass2) {
        if (numero_ == QLatin1String(kTerminar)) {
            if (s_.terminarPlayer) s_.terminarPlayer();
            return;
        }
        if (numero_ == QLatin1String(kApagar)) {
            // The first word is the program and the rest its arguments; an empty command starts
            // nothing.
            const QStringList partes = QProcess::splitCommand(s_.comandoApagado ? s_.comandoApagado() : QString());
            if (!partes.isEmpty() && s_.lanzador) s_.lanzador(partes.first(), partes.mid(1));
            return;
        }
    }

    const qint64 n = Numero_De(numero_);
    const QString codigo = codigo_.trimmed();
    // A blank code is refused before the lookup, because it would otherwise equal a blank Clave in
    // the record.
    if (n >= 1 && n <= kMayorAlumno && !codigo.isEmpty()) {
        const Registro_Alumno alumno = Leer_Alumno(ruta_servidor_, n);
        if (alumno.Clave.trimmed() == codigo) {
            // The shared state is filled before cerrar(), so whatever runs on closing already
            // finds the student logged in.
            aula_.Registro_Alumno = alumno;
            aula_.Numero_Alumno = qint16(n);
            aula_.Hora_Entrada = s_.reloj ? s_.reloj() : fecha::ahora();
            if (s_.cerrar) s_.cerrar();
            return;
        }
    }

    ++fallos_;
    if (s_.soltarTeclas) s_.soltarTeclas();
    // The callbacks take QString&, so each text needs a named variable.
    QString aviso = QStringLiteral("Error en la identificación, intentelo otra vez.[00]");
    if (s_.mostrarMensaje) s_.mostrarMensaje(aviso);
    // Failures 1 to 3 show only the first message; the fourth also informs the teacher and
    // restarts the count.
    if (fallos_ > kFallosAviso) {
        QString varios = QStringLiteral("Multiples errores de identificación, el ADMINISTRADOR ha sido informado.[63]");
        if (s_.mostrarMensaje) s_.mostrarMensaje(varios);
        QString informe = QStringLiteral("Multiples errores de identificación");
        if (s_.enviarMensaje) s_.enviarMensaje(informe);
        fallos_ = 0;
    }
    cargar();
}
