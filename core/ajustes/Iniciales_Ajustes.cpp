/*
 * Builds the starting values of a test header or a question by reading each setting as text and
 * fitting the numbers to the width of their fields. Texts are taken as read, whole numbers are
 * clamped before their cast, and the scores stay doubles. Nothing is kept here between calls, so
 * every call reads the settings again and takes a new time.
 */
#include "core/ajustes/Iniciales_Ajustes.h"

#include "core/ajustes/ClavesAjustes.h"
#include "core/rutinas/Fecha.h"
#include "core/rutinas/Numeros.h"
#include "core/rutinas/Rutinas.h"

namespace {
// Clamps before the cast, because converting a double that quint8 cannot hold is undefined: 300
// gives 255 and -5 gives 0.
quint8 byteDe(const ClaveAjuste& k) { return quint8(qBound(0.0, numeros::Val(k.leer()), 255.0)); }
double dobleDe(const ClaveAjuste& k) { return numeros::Val(k.leer()); }
} // namespace

Iniciales_Cabecera Iniciales_Cabecera_De_Ajustes()
{
    Iniciales_Cabecera v;
    v.Fecha = fecha::ahora();
    v.Identidad = Nueva_Identidad();
    v.TDoc_Relacionada = ajustes::TDoc_Relacionada.leer();
    v.TDoc_ISBN = ajustes::TDoc_ISBN.leer();
    v.TDoc_Autor = ajustes::TDoc_Autor.leer();
    v.TDoc_Pagina = ajustes::TDoc_Pagina.leer();
    v.TDoc_Capitulo = ajustes::TDoc_Capitulo.leer();
    // A colour that is no 32-bit number (a damaged setting) gives black.
    v.Letras_Color = numeros::aLong(numeros::Val(ajustes::Letras_Color.leer())).value_or(0);
    return v;
}

Iniciales_Pregunta Iniciales_Pregunta_De_Ajustes()
{
    Iniciales_Pregunta v;
    v.Fecha = fecha::ahora();
    v.Autor = ajustes::Autor.leer();
    // The same clamp for a signed 16-bit field: 40000 becomes 32767.
    v.Tiempo_Respuesta = qint16(qBound(-32768.0, numeros::Val(ajustes::Tiempo_Respuesta.leer()), 32767.0));
    v.Modo_Test = byteDe(ajustes::Modo_Test);
    v.Doc_Relacionada = ajustes::Doc_Relacionada.leer();
    v.Doc_ISBN = ajustes::Doc_ISBN.leer();
    v.Doc_Autor = ajustes::Doc_Autor.leer();
    v.Doc_Pagina = ajustes::Doc_Pagina.leer();
    v.Doc_Capitulo = ajustes::Doc_Capitulo.leer();
    v.Edad = byteDe(ajustes::Edad);
    v.Numerica = byteDe(ajustes::Numerica);
    v.Dificultad = byteDe(ajustes::Dificultad);
    v.Num_Respuestas = byteDe(ajustes::Num_Respuestas);
    v.Multiple = byteDe(ajustes::Multiple);
    v.Punt_Acierto = dobleDe(ajustes::Punt_Acierto);
    v.Punt_Fallo = dobleDe(ajustes::Punt_Fallo);
    v.Punt_NC = dobleDe(ajustes::Punt_NC);
    return v;
}
