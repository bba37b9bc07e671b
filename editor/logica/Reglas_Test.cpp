/*
 * Derives time, age, difficulty and score figures from the question summaries and uses them as
 * limits for what a test header may hold. Calcular_Estadisticas has to run first, since its result
 * feeds the label texts, Copia_Tiempo and both Datos_Reglas conversions. De_Cabecera turns header
 * numbers into bounded values and switches, and Guardar_En applies the same limits again on the
 * way back, so a value edited out of range is not stored as typed. The mode table, the titles and
 * the warning about unseen media do not use the statistics.
 */
#include "editor/logica/Reglas_Test.h"

#include "editor/logica/Documento_Test.h"
#include "core/formatos/Modos_Test.h"
#include "core/rutinas/Rutinas.h"

#include <algorithm>
#include <cmath>

using namespace reglas_test;

namespace {
// A number the controls would pull into range; a NaN read from a damaged file is the low end.
double dentro(double v, double min, double max)
{
    // std::clamp would hand a NaN straight back, because every comparison with it is false. It
    // also requires min <= max, which callers passing Minima and Maxima get from the swap in
    // Calcular_Estadisticas.
    return std::isnan(v) ? min : std::clamp(v, min, max);
}
int entero(double v, int min, int max)
{
    // Clamping comes before rounding, so lround never sees a value too large for the result: 1e300
    // with a maximum of 100 gives 100.
    return int(std::lround(dentro(v, min, max)));
}
} // namespace

Estadisticas_Test Calcular_Estadisticas(std::span<const Resumen_Pregunta> resumenes, int preguntas)
{
    Estadisticas_Test e;
    // A damaged count never reads past the summaries.
    e.Preguntas = std::clamp(preguntas, 0, int(resumenes.size()));
    // Leaves before the averages divide by zero. Both extremes stay 0 here, not the 0 and 10 used
    // for equal sums.
    if (e.Preguntas == 0) return e;
    double edades = 0, dificultades = 0;
    for (const Resumen_Pregunta& r : resumenes.first(size_t(e.Preguntas))) {
        e.Tiempo += r.Tiempo_Respuesta;
        edades += r.Edad;
        dificultades += r.Dificultad;
        e.Maxima += r.Punt_Acierto;
        e.Minima += r.Punt_Fallo;
        if (r.Oro != 0) ++e.Oro;
    }
    // Ages 10, 11 and 13 add up to 34; 34 / 3 is 11.33, kept as 11.
    e.Edad = std::floor(edades / e.Preguntas);
    e.Dificultad = std::floor(dificultades / e.Preguntas);
    // Sums of 2 for right answers and 5 for wrong ones become Minima 2 and Maxima 5. Later clamps
    // rely on this order.
    if (e.Minima > e.Maxima) std::swap(e.Minima, e.Maxima);
    else if (e.Minima == e.Maxima) {
        e.Minima = 0;
        e.Maxima = 10;
    }
    // Worked out after the swap and the replacement, so equal sums give a mean of 5.
    e.Media = (e.Minima + e.Maxima) / 2;
    return e;
}

Estadisticas_Test Calcular_Estadisticas(const Documento_Test& d)
{
    return Calcular_Estadisticas(d.Resumenes, d.cuenta());
}

std::vector<int> Medios_Sin_Mostrar(int modo, std::span<const Resumen_Pregunta> resumenes, int preguntas)
{
    std::vector<int> l;
    if (modo != modo_test::kCurso) return l;
    const int n = std::clamp(preguntas, 0, int(resumenes.size()));
    // `q` is the question number shown to the author, counted from 1, hence the `q - 1` when
    // indexing.
    for (int q = 1; q <= n; ++q)
        if (!resumenes[size_t(q - 1)].Parte_Tipo_12.trimmed().isEmpty()) l.push_back(q);
    return l;
}

QString Aviso_Medios_Sin_Mostrar(int modo, const Documento_Test& d)
{
    const std::vector<int> l = Medios_Sin_Mostrar(modo, d.Resumenes, d.cuenta());
    if (l.empty()) return {};
    // A long list names its first questions and counts the rest.
    constexpr size_t kNombradas = 10;
    QStringList numeros;
    for (size_t i = 0; i < std::min(l.size(), kNombradas); ++i) numeros << QString::number(l[i]);
    QString lista = numeros.join(QStringLiteral(", "));
    // With 12 questions the text lists ten numbers and ends in " y 2 más"; with exactly ten
    // nothing is added.
    if (l.size() > kNombradas) lista += QStringLiteral(" y %1 más").arg(l.size() - kNombradas);
    return QStringLiteral("Un curso solo muestra las explicaciones: la multimedia de la pantalla de la pregunta no se verá (%1 %2).")
        .arg(l.size() == 1 ? QStringLiteral("pregunta") : QStringLiteral("preguntas"), lista);
}

QString Texto_Puntos(double v, const QLocale& local)
{
    // The option is set on a copy and added to those the caller's locale already has, so its
    // decimal separator and other choices remain. 1234.5 gives "1234.50" or "1234,50", depending
    // on the locale.
    QLocale sinGrupos = local;
    sinGrupos.setNumberOptions(local.numberOptions() | QLocale::OmitGroupSeparator);
    return sinGrupos.toString(v, 'f', 2);
}

Textos_Estadisticas Textos_De(const Estadisticas_Test& e, const QLocale& local)
{
    const bool hay = e.Preguntas > 0;
    // The cast drops decimals, but the values passed here are already whole: two floored averages
    // and a count.
    const auto numero = [&](double v) { return QString::number(hay ? qint64(v) : 0); };
    const auto puntos = [&](double v) { return hay ? Texto_Puntos(v, local) : QStringLiteral("0"); };
    // The values fill Textos_Estadisticas by position. All its members are QString, so swapping
    // two lines would still compile and put texts under the wrong labels.
    return {
        hay ? Texto_Duracion(std::llround(e.Tiempo)) : kTiempoInicial,
        numero(e.Edad),
        numero(e.Dificultad),
        QStringLiteral("Puntuación máxima: ") + puntos(e.Maxima),
        QStringLiteral("Puntuación mínima: ") + puntos(e.Minima),
        QStringLiteral("Puntuación media: ") + puntos(e.Media),
        QStringLiteral("Nº preguntas de ORO: ") + numero(e.Oro),
    };
}

// The position in the array is the mode number, so rows must not be reordered. The six booleans
// follow the member order of Modo_Reglas: in mode 2, the leading false, true disable the step
// control and also switch it off.
const std::array<Modo_Reglas, kModos> kModosReglas = {{
    {QStringLiteral("Modo test"),
     QStringLiteral("(MODO 0) Solo se realizan preguntas, queda a elección del autor la fijación de tiempos y pasos de "
                    "preguntas, en el caso de optar por pulso de tecla de avance automático, al llegar al final se "
                    "finalizará el test."),
     true, false, true, true, true, true, Modo_Reglas::Fin::Test},
    {QStringLiteral("Curso calificado"),
     QStringLiteral("(MODO 1) Se realiza primero la explicación de la pregunta y a continuación se realiza la pregunta, "
                    "queda a elección del autor la fijación de pasos de preguntas, el tiempo no es considerado."),
     false, false, true, true, false, false, Modo_Reglas::Fin::Desactivado},
    {QStringLiteral("Test / Correción"),
     QStringLiteral("(MODO 2) Se realiza la pregunta y en el caso de error se revela la solución, no permite continuar "
                    "mientras no se elija la solución correcta, queda a elección del autor la fijación de navegación e "
                    "información adicional sobre la pregunta en la que solo se permite activar el botón de salir y "
                    "marcar."),
     false, true, true, true, true, true, Modo_Reglas::Fin::Test},
    {QStringLiteral("Curso completo - Test"),
     QStringLiteral("(MODO 3) Se realizan totas las explicaciones y después el test, queda a elección del autor la "
                    "fijación de tiempos y pasos de preguntas."),
     true, false, true, true, true, true, Modo_Reglas::Fin::Sin_Tocar},
    {QStringLiteral("Curso"),
     QStringLiteral("(MODO 4) Solo se muestran las explicaciones, queda a elección del autor la fijación de tiempos (el "
                    "marcado para las preguntas) y paso para la explicación, la tecla de revelado queda anulada."),
     true, false, false, false, false, false, Modo_Reglas::Fin::Curso},
}};

QString Texto_Modo(int modo)
{
    // Checked before the conversion to size_t, where a negative mode would turn into a huge index.
    if (modo < 0 || modo >= kModos) return {};
    const Modo_Reglas& m = kModosReglas[size_t(modo)];
    return u'\'' + m.Titulo + QStringLiteral("' ") + m.Descripcion;
}

QString Titulo_Generado(const QString& raiz)
{
    return QStringLiteral("Sin título. (") + raiz + u')';
}

QString Titulo_Al_Abrir(const QString& titulo, const QString& raiz)
{
    // Trimming only decides whether the title is blank; a title that has text is returned with its
    // outer spaces intact.
    return titulo.trimmed().isEmpty() ? Titulo_Generado(raiz) : titulo;
}

int Copia_Tiempo(const Estadisticas_Test& e)
{
    // The sum of at most 100 16-bit times always fits.
    return int(std::lround(e.Tiempo));
}

int Copia_Media(double media)
{
    // The age limit serves for the difficulty as well. An average of 130 is copied as the limit, a
    // negative one as 0.
    return entero(media, 0, datos_documentacion::kMaxEdad);
}

Datos_Reglas Datos_Reglas::De_Cabecera(const Cabecera_Test& c, const Estadisticas_Test& e)
{
    Datos_Reglas d;
    // Assigns only the shared base part; the fields of Datos_Reglas keep their defaults until set
    // below.
    static_cast<Datos_Documentacion&>(d) = Datos_Documentacion::De_Cabecera(c);
    // std::clamp needs one type for all three arguments, so int is named explicitly. Without
    // questions the limit is 0, and so is the result.
    d.Max_Fallos = std::clamp<int>(c.Max_Fallos, 0, e.Preguntas);
    d.Max_Fallos_Oro = entero(c.Max_Fallos_Oro, 0, int(e.Oro));
    // With Minima -5 and Maxima 20, a stored 30 is shown as 20. Statistics without questions have
    // both at 0, which forces 0.
    d.Punt_Fallido = dentro(c.Punt_Fallido, e.Minima, e.Maxima);
    d.Punt_En_Tiempo = dentro(c.Punt_En_Tiempo, kMinPuntosTiempo, kMaxPuntosTiempo);
    d.Punt_Fuera_Tiempo = dentro(c.Punt_Fuera_Tiempo, kMinPuntosTiempo, kMaxPuntosTiempo);
    d.Usar_Punt_Fallido = c.Usar_Punt_Fallido != 0;
    d.Fuera_Tiempo_Fallido = c.Fuera_Tiempo_Fallido != 0;
    d.Fin_Por_Tiempo = c.Fin_Por_Tiempo != 0;
    d.Mostrar_Evaluacion = c.Mostrar_Evaluacion != 0;
    // Bit 0 stands for the questions and bit 1 for the answers, so 2 shuffles only the answers.
    // Barras_Tiempo below is packed the same way, for test and question.
    if (c.Azar <= 3) {
        d.Azar_Preguntas = (c.Azar & 1) != 0;
        d.Azar_Respuestas = (c.Azar & 2) != 0;
    }
    if (c.Barras_Tiempo <= 3) {
        d.Barra_Test = (c.Barras_Tiempo & 1) != 0;
        d.Barra_Pregunta = (c.Barras_Tiempo & 2) != 0;
    }
    return d;
}

void Datos_Reglas::Guardar_En(Cabecera_Test& c, const Estadisticas_Test& e, double ahora) const
{
    Datos_Documentacion::Guardar_En(c);
    // Set after the shared block is stored, so this date is the one that stands.
    c.Fecha = ahora;
    // The clamp runs on the int, before narrowing to 16 bits, so a large entry ends at the
    // question count instead of wrapping.
    c.Max_Fallos = qint16(std::clamp(Max_Fallos, 0, e.Preguntas));
    c.Punt_Fallido = dentro(Punt_Fallido, e.Minima, e.Maxima);
    c.Usar_Punt_Fallido = Usar_Punt_Fallido ? 1 : 0;
    c.Fuera_Tiempo_Fallido = Fuera_Tiempo_Fallido ? 1 : 0;
    c.Fin_Por_Tiempo = Fin_Por_Tiempo ? 1 : 0;
    c.Max_Fallos_Oro = std::clamp(Max_Fallos_Oro, 0, int(e.Oro));
    c.Punt_En_Tiempo = dentro(Punt_En_Tiempo, kMinPuntosTiempo, kMaxPuntosTiempo);
    c.Punt_Fuera_Tiempo = dentro(Punt_Fuera_Tiempo, kMinPuntosTiempo, kMaxPuntosTiempo);
    c.Mostrar_Evaluacion = Mostrar_Evaluacion ? 1 : 0;
    // Packs the two switches as De_Cabecera reads them, both on giving 3. A header value above 3
    // was read as both off, so saving it unchanged replaces it with 0.
    c.Azar = quint8((Azar_Preguntas ? 1 : 0) + (Azar_Respuestas ? 2 : 0));
    c.Barras_Tiempo = quint8((Barra_Test ? 1 : 0) + (Barra_Pregunta ? 2 : 0));
}
