/*
 * Copies selected properties of a work's first question to the rest. Copiar_Propiedades_Test asks
 * for confirmation and reads the first record once. For each later question it then loads the
 * record, has Copiar_Propiedades overwrite the fields whose bits are set, writes the record back
 * and rebuilds its summary. Copiar_Propiedades works purely in memory, so nothing reaches a file
 * before Reescribir_Registro. The box number ties it together: it is both the index into kTextos
 * and the bit tested in Casillas_Copia.
 */
#include "editor/logica/Copia_Propiedades.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "core/rutinas/Archivos_Seguros.h"
#include "core/formatos/Elementos_Diseno.h"
#include "core/formatos/Multimedia.h"

#include <QFile>

namespace {
// The order carries the meaning: a caption moved here would no longer match the bit tested in
// Copiar_Propiedades. Repeated captions are different boxes: 2 is the logo of the question and 11
// that of the explanation, 5 and 6 are the question's buttons, 9 and 10 the explanation's.
const char16_t* const kTextos[kCasillasCopia] = {
    u"Posición de pregunta", u"Visibilidad de pregunta", u"Logotipo", u"Posición de respuestas",
    u"Visibilidad de respuestas", u"Posición de botones", u"Visibilidad de botones", u"Posición de explicación",
    u"Visibilidad de explicación", u"Posición de botones", u"Visibilidad de botones", u"Logotipo",
    u"Atributos (ABC/123/...)", u"Respuesta múltiple", u"Puntuación", u"Autor", u"Documentación",
    u"Tiempo de respuesta", u"Edad / Dificultad", u"Modo", u"Color fondo preguntas", u"Color fondo respuestas",
    u"Color fondo explicación"};

// Leaves Diseno_Opcion alone, so position and visibility can be ticked separately.
void Posicion(const Registro_Pregunta& f, Registro_Pregunta& d, int e)
{
    const size_t i = size_t(e);
    d.Diseno_X[i] = f.Diseno_X[i];
    d.Diseno_Y[i] = f.Diseno_Y[i];
    d.Diseno_Ancho[i] = f.Diseno_Ancho[i];
    d.Diseno_Alto[i] = f.Diseno_Alto[i];
}
void Opcion(const Registro_Pregunta& f, Registro_Pregunta& d, int e) { d.Diseno_Opcion[size_t(e)] = f.Diseno_Opcion[size_t(e)]; }
// Row positions are summed as int and may leave the 16-bit range of the layout fields. Clamping
// keeps 40000 at 32767, where a plain cast would wrap to a negative place.
qint16 I16(int v) { return qint16(std::clamp(v, -32768, 32767)); }
} // namespace

QString Texto_Casilla(int b) { return b >= 0 && b < kCasillasCopia ? QString::fromUtf16(kTextos[b]) : QString(); }

void Copiar_Propiedades(const Registro_Pregunta& f, Registro_Pregunta& d, const Casillas_Copia& c)
{
    using namespace elemento;
    if (c[0]) Posicion(f, d, kTextoPregunta);
    if (c[1]) Opcion(f, d, kTextoPregunta);
    if (c[2]) {
        // When the source holds some other kind of multimedia, the target's type, place and option
        // all stay, even with the box ticked. The three travel together so that the type never
        // arrives without its layout.
        if (Es_Logo_O_Nada(f.Parte_Tipo[parte_pregunta::kMultimediaPregunta])) {
            d.Parte_Tipo[parte_pregunta::kMultimediaPregunta] = f.Parte_Tipo[parte_pregunta::kMultimediaPregunta];
            Posicion(f, d, kMultimedia);
            Opcion(f, d, kMultimedia);
        }
    }
    if (c[3]) {
        // The panel keeps the source's rows, as many as the target has answers.
        const int x7 = f.Diseno_X[kPanelRespuestas], y7 = f.Diseno_Y[kPanelRespuestas];
        // One height, that of the source's first answer text, spaces every row, whatever the other
        // source rows measure.
        const int alto = f.Diseno_Alto[kPrimerTexto];
        d.Diseno_X[kPanelRespuestas] = f.Diseno_X[kPanelRespuestas];
        d.Diseno_Y[kPanelRespuestas] = f.Diseno_Y[kPanelRespuestas];
        d.Diseno_Ancho[kPanelRespuestas] = f.Diseno_Ancho[kPanelRespuestas];
        // The count is the target's own: with rows 40 high, a target of 3 answers gets a panel 120
        // high even if the source has 5.
        d.Diseno_Alto[kPanelRespuestas] = I16(d.Num_Respuestas * alto);
        // All ten rows are placed, not just those in use. With y7 = 100 and alto = 40 they start
        // at 100, 140, 180 and so on. Each mark keeps the size of its own source slot.
        for (int i = kPrimeraMarca; i < kPrimeraMarca + 10; ++i) {
            d.Diseno_X[size_t(i)] = I16(x7);
            d.Diseno_Y[size_t(i)] = I16((i - kPrimeraMarca) * alto + y7);
            d.Diseno_Ancho[size_t(i)] = f.Diseno_Ancho[size_t(i)];
            d.Diseno_Alto[size_t(i)] = f.Diseno_Alto[size_t(i)];
        }
        for (int i = kPrimerTexto; i < kPrimerTexto + 10; ++i) {
            // Texts start where the first mark ends: x7 = 50 and a mark 30 wide give 80. Their
            // width and height come from the first text, so the column is uniform.
            d.Diseno_X[size_t(i)] = I16(f.Diseno_Ancho[kPrimeraMarca] + x7);
            d.Diseno_Y[size_t(i)] = I16((i - kPrimerTexto) * alto + y7);
            d.Diseno_Ancho[size_t(i)] = f.Diseno_Ancho[kPrimerTexto];
            d.Diseno_Alto[size_t(i)] = I16(alto);
        }
    }
    if (c[casilla_copia::kVisibilidadRespuestas])
        for (int i = kPanelRespuestas; i < kPrimerTexto + 10; ++i) Opcion(f, d, i);
    for (int b = 0; b < boton::kTotal; ++b) {
        if (c[5]) Posicion(f, d, Boton(b));
        if (c[6]) Opcion(f, d, Boton(b));
        if (c[9]) Posicion(f, d, Boton_Explicacion(b));
        if (c[10]) Opcion(f, d, Boton_Explicacion(b));
    }
    if (c[7]) Posicion(f, d, kTextoExplicacion);
    if (c[8]) Opcion(f, d, kTextoExplicacion);
    // Stricter than box 2: a source without a logo here changes nothing, so this box cannot clear
    // the target's explanation picture.
    if (c[11] && Es_Logotipo(f.Parte_Tipo[parte_pregunta::kMultimediaExplicacion])) {
        d.Parte_Tipo[parte_pregunta::kMultimediaExplicacion] = kTipoLogotipo;
        Posicion(f, d, kMultimediaExplicacion);
        Opcion(f, d, kMultimediaExplicacion);
    }
    if (c[12]) d.Numerica = f.Numerica;
    if (c[13]) d.Multiple = f.Multiple;
    // The gold flag goes with the scores, though the caption names only the score.
    if (c[14]) {
        d.Punt_Acierto = f.Punt_Acierto;
        d.Punt_Fallo = f.Punt_Fallo;
        d.Punt_NC = f.Punt_NC;
        d.Oro = f.Oro;
    }
    if (c[15]) d.Autor = f.Autor;
    if (c[16]) {
        d.Doc_Relacionada = f.Doc_Relacionada;
        d.Doc_ISBN = f.Doc_ISBN;
        d.Doc_Autor = f.Doc_Autor;
        d.Doc_Pagina = f.Doc_Pagina;
        d.Doc_Capitulo = f.Doc_Capitulo;
    }
    if (c[17]) d.Tiempo_Respuesta = f.Tiempo_Respuesta;
    if (c[18]) {
        d.Edad = f.Edad;
        d.Dificultad = f.Dificultad;
    }
    if (c[19]) d.Modo_Test = f.Modo_Test;
    if (c[20]) d.Color_Pregunta = f.Color_Pregunta;
    if (c[21]) d.Color_Respuestas = f.Color_Respuestas;
    if (c[22]) d.Color_Explicacion = f.Color_Explicacion;
}

namespace {
// The record goes back over the first bytes of its file; the parts behind it stay.
Resultado Reescribir_Registro(const QString& ruta, const Registro_Pregunta& r)
{
    QFile f(ruta);
    // Opening for reading first makes a missing file an error; ReadWrite alone would create it,
    // leaving a file with a record and no parts.
    if (auto a = Abrir_Archivo_Lectura(f); !a) return a;
    f.close();
    // ReadWrite does not truncate, which is what keeps the bytes behind the record; WriteOnly
    // would empty the file.
    if (!f.open(QIODevice::ReadWrite)) return Resultado::deArchivo(f, true);
    const QByteArray b = r.A_Bytes();
    // A short write counts as a failure, and the flush brings out errors held back by Qt's buffer
    // while they can still be reported.
    if (f.write(b) != b.size() || !f.flush()) return Resultado::deArchivo(f, true);
    return Resultado::bien();
}
} // namespace

bool Copiar_Propiedades_Test(Documento_Test& d, const Casillas_Copia& casillas, Avisos& avisos,
                             const std::function<void()>& refrescar)
{
    if (d.cuenta() < 1) {
        avisos.mensaje(QStringLiteral("No dispone de datos a copiar..."), QStringLiteral("Sin datos"),
                       Avisos::Icono::Exclamacion);
        return false;
    }
    if (avisos.mensaje(QStringLiteral("Se dispone a copiar las propiedades seleccionadas de la primera\n"
                                      "posición al resto. ¿Está seguro de querer realizar la copia?"),
                       QStringLiteral("Copia de propiedades"), Avisos::Icono::Pregunta, Avisos::Botones::SiNo)
        != Avisos::Respuesta::Si)
        return false;
    Registro_Pregunta fuente;
    if (auto r = Leer_Registro_Pregunta(d.Partes[0], fuente); !r) {
        avisos.mensaje(QStringLiteral("Error nº: %1\n\n%2").arg(r.numero).arg(r.descripcion), QStringLiteral("ERROR"),
                       Avisos::Icono::Critico);
        return false;
    }
    QStringList fallidas;
    // n is the number shown to the user, counted from 1, so question 2 is Partes[1]. With a single
    // question the loop does not run.
    for (int n = 2; n <= d.cuenta(); ++n) {
        const QString& ruta = d.Partes[size_t(n - 1)];
        Registro_Pregunta destino;
        Resultado r = Leer_Registro_Pregunta(ruta, destino);
        if (r) {
            Copiar_Propiedades(fuente, destino, casillas);
            r = Reescribir_Registro(ruta, destino);
        }
        // One failure does not stop the copy: the number is kept for the final message and the
        // remaining questions are still tried.
        if (!r) {
            fallidas << QString::number(n);
            continue;
        }
        // Set only after a successful rewrite, so a run in which every question fails leaves the
        // flag as it was.
        d.Guardado = false;
        // Read again from the file just written, so the summary matches what is stored.
        d.Resumenes[size_t(n - 1)] = Resumen_Pregunta::De_Archivo(ruta);
    }
    // Called before the closing messages, so the view is already current while they are shown. The
    // test is needed because calling an empty std::function throws.
    if (refrescar) refrescar();
    if (!fallidas.isEmpty())
        avisos.mensaje(QStringLiteral("No se pudieron copiar las propiedades a la/s pregunta/s: %1").arg(fallidas.join(u", ")),
                       QStringLiteral("ERROR"), Avisos::Icono::Critico);
    avisos.mensaje(QStringLiteral("Copia realizada"), QStringLiteral("Atención"), Avisos::Icono::Informacion);
    return true;
}
