/*
 * Judges whether a package can be played by reading its header and question records, without
 * writing any file. The path overload opens the file and passes it to the device overload, which
 * tests the header and part table first and then the questions in order, stopping at the first
 * refusal. Oversized layout elements never refuse a package: they collect as warnings in the
 * result, and a refusal drops those gathered so far.
 */
#include "core/formatos/Verificar_Paquete.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "core/rutinas/Archivos_Seguros.h"
#include "core/rutinas/Nombres_Seguros.h"
#include "core/formatos/Tema.h"

#include <QFile>

namespace {

Verificacion errorDeRuta()
{
    const Texto_Rechazo t = Rechazo_Ruta();
    return {Verificacion::Ilegible, t.mensaje, t.titulo, {}};
}

// Shares the Ilegible code with errorDeRuta, so a caller can tell the two refusals apart only by
// their message and title.
Verificacion errorDePartes()
{
    const Texto_Rechazo t = Rechazo_Partes();
    return {Verificacion::Ilegible, t.mensaje, t.titulo, {}};
}

// The elements of `r` whose size the screens cut to the surface, as "0 (30000 × 40)".
template <class R> QStringList fueraDeSuperficie(const R& r, std::initializer_list<std::pair<int, int>> tramos)
{
    // Both ends of a range are included and index the size arrays directly, so each range must lie
    // within the arrays of `r`, be it a header or a question record.
    QStringList fuera;
    for (const auto& [desde, hasta] : tramos)
        for (int e = desde; e <= hasta; ++e)
            if (superficie::Fuera_De_Superficie(r.Diseno_Ancho[size_t(e)], r.Diseno_Alto[size_t(e)]))
                fuera << QStringLiteral("%1 (%2 × %3)").arg(e).arg(r.Diseno_Ancho[size_t(e)]).arg(r.Diseno_Alto[size_t(e)]);
    return fuera;
}

QString avisoDiseno(const QString& donde, const QStringList& fuera)
{
    return QStringLiteral("%1: elementos de diseño mayores que la pantalla de %2 × %3 (se dibujan recortados): %4")
        .arg(donde)
        .arg(superficie::kAncho)
        .arg(superficie::kAlto)
        .arg(fuera.join(QStringLiteral(", ")));
}

// What the player's extraction of one question refuses: a slot without a part, a
// record that cannot be read, a table that breaks the parts rule inside the question's
// own part, and a media kind that is no plain name (it becomes a file name).
bool preguntaLegible(QIODevice& f, qint64 posicion, qint64 longitud, QStringList* fuera)
{
    if (longitud < 1) return false;
    const auto leido = Registro_En_Paquete(f, posicion, longitud);
    if (!leido) return false;
    const Registro_Pregunta& r = *leido;
    if (!Partes_Pregunta_Dentro(r, longitud)) return false;
    // The kind is judged without its surrounding spaces, and only for a media part that
    // Parte_Leida reports.
    for (int i : {parte_pregunta::kMultimediaPregunta, parte_pregunta::kMultimediaExplicacion})
        if (Parte_Leida(r, i) && !Es_Nombre_Plano(r.Parte_Tipo[size_t(i)].trimmed())) return false;
    *fuera = fueraDeSuperficie(r, {{elemento::kBotones, elemento::Texto_Respuesta(Registro_Pregunta::kMaxRespuestas)},
                                   {elemento::kBotonesExplicacion, elemento::kMultimediaExplicacion}});
    // `fuera` is filled only on the way to this return; after a false one it is as the caller left
    // it.
    return true;
}

} // namespace

Verificacion Verificar_Paquete(QIODevice& f, Modo_Comprobacion modo, const QString& web)
{
    Cabecera_Test c;
    if (!Leer_Cabecera(f, c)) return errorDeRuta();
    // Worked out before the table is tested because it names that refusal: a broken table gives
    // the check-value message when this says Error_Control, and the unreadable one in any other
    // state, Sin_Preguntas included.
    const Comprobacion k = Comprobar_Paquete(c, modo, web);
    if (!Partes_Dentro(c, f.size()))
        return k.estado == Comprobacion::Error_Control ? Verificacion{Verificacion::Error_Control, k.mensaje, k.titulo, {}}
                                                       : errorDeRuta();
    switch (k.estado) {
    case Comprobacion::Error_Control: return {Verificacion::Error_Control, k.mensaje, k.titulo, {}};
    case Comprobacion::Version_Superior: return {Verificacion::Version_Superior, k.mensaje, k.titulo, {}};
    case Comprobacion::Sin_Preguntas: return {Verificacion::Sin_Preguntas, k.mensaje, k.titulo, {}};
    case Comprobacion::Correcto: break;
    }
    Verificacion v;
    if (const QStringList fuera = fueraDeSuperficie(c, {{elemento_cabecera::kTextoIntroduccion, elemento_cabecera::kBotonContinuar},
                                                        {Elemento_Tema(Imagen_Tema::On), Elemento_Tema(Imagen_Tema::Logotipo)},
                                                        {Elemento_Tema(Imagen_Tema::Fondo), Elemento_Tema(Imagen_Tema::Continuar)}});
        !fuera.isEmpty())
        v.avisos << avisoDiseno(QStringLiteral("cabecera"), fuera);
    const int n = c.Num_Preguntas;
    // Slots count from 1, and the bound keeps the index inside the part table. With 120 questions
    // declared, the first 100 are still read before the count itself refuses the package.
    for (int q = 1; q <= qMin(n, parte_paquete::kPreguntas); ++q) {
        QStringList fuera;
        if (!preguntaLegible(f, c.Parte_Posicion[q], c.Parte_Longitud[q], &fuera)) return errorDePartes();
        if (!fuera.isEmpty()) v.avisos << avisoDiseno(QStringLiteral("pregunta %1").arg(q), fuera);
    }
    // The player has no slot for a question past the hundredth: it refuses the package there.
    if (n > parte_paquete::kPreguntas) return errorDePartes();
    return v;
}

Verificacion Verificar_Paquete(const QString& ruta, Modo_Comprobacion modo, const QString& web)
{
    QFile f(ruta);
    // A blank path is refused before any attempt to open it. `f` lives until the verdict is
    // returned and closes itself on leaving.
    if (ruta.trimmed().isEmpty() || !Abrir_Archivo_Lectura(f)) return errorDeRuta();
    return Verificar_Paquete(f, modo, web);
}
