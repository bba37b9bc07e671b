/*
 * Turns a question record into typed fields and back, and builds new ones. Reading, writing and
 * blanking all run the same visitar list with a different visitor, so an offset or length changed
 * there changes for all three at once. The raw image in crudo stays with the fields: Desde_Bytes
 * fills it, Nueva starts it as zeros, and A_Bytes encodes over a copy of it, leaving the record
 * itself untouched.
 */
#include "core/formatos/Registro_Pregunta.h"

#include "core/formatos/Elementos_Diseno.h"
#include "core/rutinas/Fecha.h"
#include "core/rutinas/Numeros.h"

Registro_Pregunta Registro_Pregunta::Desde_Bytes(const QByteArray& bytes)
{
    Registro_Pregunta r;
    r.crudo = codec::registroDeTamano(bytes, kTamano);
    campos::Decodificador d{r.crudo};
    visitar(r, d);
    return r;
}

QByteArray Registro_Pregunta::A_Bytes() const
{
    QByteArray b = codec::registroDeTamano(crudo, kTamano);
    campos::Codificador e{b};
    visitar(*this, e);
    return b;
}

Registro_Pregunta Registro_Pregunta::Nueva(const Iniciales_Pregunta& v)
{
    Registro_Pregunta r;
    // The image must exist at full size before the blanking pass, which has to come before the
    // assignments below.
    r.crudo = QByteArray(kTamano, '\0');
    campos::Blanqueador b{r.crudo};
    visitar(r, b);

    r.Version = kVersionEscritor;
    r.Fecha = v.Fecha;
    r.Autor = v.Autor;
    r.Tiempo_Respuesta = v.Tiempo_Respuesta;
    r.Modo_Test = v.Modo_Test;
    r.Doc_Relacionada = v.Doc_Relacionada;
    r.Doc_ISBN = v.Doc_ISBN;
    r.Doc_Autor = v.Doc_Autor;
    r.Doc_Pagina = v.Doc_Pagina;
    r.Doc_Capitulo = v.Doc_Capitulo;
    r.Edad = v.Edad;
    r.Numerica = v.Numerica;
    r.Dificultad = v.Dificultad;
    r.Num_Respuestas = v.Num_Respuestas;
    r.Oro = 0;
    // Answer 1 starts as the only correct one, whatever v.Multiple says.
    r.Correcta.fill(0);
    r.Correcta[0] = 1;
    r.Multiple = v.Multiple;
    r.Punt_Acierto = v.Punt_Acierto;
    r.Punt_Fallo = v.Punt_Fallo;
    r.Punt_NC = v.Punt_NC;

    // Index e addresses the same element in all five parallel arrays; elements not placed here
    // keep their blank values.
    auto poner = [&r](int e, int x, int y, int w, int h, int o) {
        r.Diseno_X[e] = qint16(x); r.Diseno_Y[e] = qint16(y);
        r.Diseno_Ancho[e] = qint16(w); r.Diseno_Alto[e] = qint16(h);
        r.Diseno_Opcion[e] = quint8(o);
    };
    using namespace elemento;
    const int xs[boton::kTotal] = {55, 200, 345, 490, 635};
    for (int b = 0; b < boton::kTotal; ++b) {
        // Both screens share one row of buttons: 70 wide at a pitch of 145, so button 1 spans 200
        // to 270 and button 2 starts at 345.
        poner(Boton(b), xs[b], 490, 70, 70, opcion_boton::kActivo);
        poner(Boton_Explicacion(b), xs[b], 490, 70, 70, opcion_boton::kActivo);
    }
    poner(kTextoPregunta, 55, 40, 527, 134, kDispuesto);
    poner(kMultimedia, 640, 40, 70, 70, modo_multimedia::kUnaVez);
    poner(kPanelRespuestas, 55, 225, 654, 213, kSinDisponer);
    poner(kTextoExplicacion, 63, 189, 527, 199, kDispuesto);
    poner(kMultimediaExplicacion, 640, 40, 70, 70, modo_multimedia::kUnaVez);

    r.Color_Pregunta = r.Color_Respuestas = r.Color_Explicacion = 0x00FFFFFF;
    return r;
}
