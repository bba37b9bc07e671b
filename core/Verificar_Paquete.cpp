#include "Verificar_Paquete.h"

#include "Archivo_Pregunta.h"
#include "Archivos_Seguros.h"
#include "Nombres_Seguros.h"

#include <QFile>

namespace {

Verificacion errorDeRuta()
{
    const Texto_Rechazo t = Rechazo_Ruta();
    return {Verificacion::Ilegible, t.mensaje, t.titulo};
}

Verificacion errorDePartes()
{
    const Texto_Rechazo t = Rechazo_Partes();
    return {Verificacion::Ilegible, t.mensaje, t.titulo};
}

// What the player's extraction of one question refuses: a slot without a part, a
// record that cannot be read, a table that breaks the parts rule inside the question's
// own part, and a media kind that is no plain name (it becomes a file name).
bool preguntaLegible(QIODevice& f, qint64 posicion, qint64 longitud)
{
    if (longitud < 1) return false;
    const auto leido = Registro_En_Paquete(f, posicion, longitud);
    if (!leido) return false;
    const Registro_Pregunta& r = *leido;
    if (!Partes_Pregunta_Dentro(r, longitud)) return false;
    for (int i : {parte_pregunta::kMultimediaPregunta, parte_pregunta::kMultimediaExplicacion})
        if (Parte_Leida(r, i) && !Es_Nombre_Plano(r.Parte_Tipo[size_t(i)].trimmed())) return false;
    return true;
}

} // namespace

Verificacion Verificar_Paquete(QIODevice& f, Modo_Comprobacion modo, const QString& web)
{
    Cabecera_Test c;
    if (!Leer_Cabecera(f, c)) return errorDeRuta();
    const Comprobacion k = Comprobar_Paquete(c, modo, web);
    if (!Partes_Dentro(c, f.size()))
        return k.estado == Comprobacion::Error_Control ? Verificacion{Verificacion::Error_Control, k.mensaje, k.titulo}
                                                       : errorDeRuta();
    switch (k.estado) {
    case Comprobacion::Error_Control: return {Verificacion::Error_Control, k.mensaje, k.titulo};
    case Comprobacion::Version_Superior: return {Verificacion::Version_Superior, k.mensaje, k.titulo};
    case Comprobacion::Sin_Preguntas: return {Verificacion::Sin_Preguntas, k.mensaje, k.titulo};
    case Comprobacion::Correcto: break;
    }
    const int n = c.Num_Preguntas;
    for (int q = 1; q <= qMin(n, parte_paquete::kPreguntas); ++q)
        if (!preguntaLegible(f, c.Parte_Posicion[q], c.Parte_Longitud[q])) return errorDePartes();
    // The player has no slot for a question past the hundredth: it refuses the package there.
    if (n > parte_paquete::kPreguntas) return errorDePartes();
    return {};
}

Verificacion Verificar_Paquete(const QString& ruta, Modo_Comprobacion modo, const QString& web)
{
    QFile f(ruta);
    if (ruta.trimmed().isEmpty() || !Abrir_Archivo_Lectura(f)) return errorDeRuta();
    return Verificar_Paquete(f, modo, web);
}
