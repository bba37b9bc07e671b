#include "Verificar_Paquete.h"

#include "Archivo_Pregunta.h"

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

// The parts a question's extraction reads must lie inside the question's own part.
bool preguntaLegible(QIODevice& f, qint64 posicion, qint64 longitud)
{
    const auto leido = Registro_En_Paquete(f, posicion, longitud);
    if (!leido) return false;
    const Registro_Pregunta& r = *leido;
    for (int i = 0; i < parte_pregunta::kUsadas; ++i) {
        if (!Parte_Leida(r, i)) continue;
        if (r.Parte_Longitud[i] > 0 && !Parte_Dentro(r.Parte_Posicion[i], r.Parte_Longitud[i], longitud)) return false;
    }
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
    for (int q = 1; q <= c.Num_Preguntas; ++q) {
        if (c.Parte_Longitud[q] < 1 || !preguntaLegible(f, c.Parte_Posicion[q], c.Parte_Longitud[q]))
            return errorDePartes();
    }
    return {};
}

Verificacion Verificar_Paquete(const QString& ruta, Modo_Comprobacion modo, const QString& web)
{
    QFile f(ruta);
    if (ruta.trimmed().isEmpty() || !f.open(QIODevice::ReadOnly)) return errorDeRuta();
    return Verificar_Paquete(f, modo, web);
}
