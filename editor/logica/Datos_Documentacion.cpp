/*
 * Converts the documentation block between its form in the dialogs and the two records that store
 * it. Each row of kTextos ties a text to its field in either record and to its width, so a single
 * pair of templates, leer and guardar, serves both. The public methods only choose the table
 * column and the time field. Records hold the time as a count of seconds, the block as three
 * parts.
 */
#include "editor/logica/Datos_Documentacion.h"

#include <algorithm>

using namespace datos_documentacion;

namespace {
using D = Datos_Documentacion;

// Each text of the block, the field that keeps it in the question record and in the
// test header, and its width.
struct Campo_Texto
{
    QString D::*datos;
    QString Registro_Pregunta::*pregunta;
    QString Cabecera_Test::*cabecera;
    int longitud;
};
const Campo_Texto kTextos[] = {
    {&D::Autor, &Registro_Pregunta::Autor, &Cabecera_Test::Autor, kLongitudAutor},
    {&D::Titulo, &Registro_Pregunta::Titulo, &Cabecera_Test::Titulo, kLongitudTitulo},
    {&D::Doc_Relacionada, &Registro_Pregunta::Doc_Relacionada, &Cabecera_Test::TDoc_Relacionada,
     kLongitudDocumentacion},
    {&D::Doc_ISBN, &Registro_Pregunta::Doc_ISBN, &Cabecera_Test::TDoc_ISBN, kLongitudISBN},
    {&D::Doc_Autor, &Registro_Pregunta::Doc_Autor, &Cabecera_Test::TDoc_Autor, kLongitudDocAutor},
    {&D::Doc_Pagina, &Registro_Pregunta::Doc_Pagina, &Cabecera_Test::TDoc_Pagina, kLongitudPagina},
    {&D::Doc_Capitulo, &Registro_Pregunta::Doc_Capitulo, &Cabecera_Test::TDoc_Capitulo, kLongitudCapitulo},
};

// `campo` picks the record's side of kTextos; `tiempo` is the record's time field.
template <class R, class T>
D leer(const R& r, QString R::*Campo_Texto::*campo, T R::*tiempo)
{
    D d;
    // t.*campo selects the column of the row, which is itself a member pointer; applying that to r
    // reaches the text.
    for (const Campo_Texto& t : kTextos) d.*t.datos = (r.*(t.*campo)).trimmed();
    d.Tiempo = Partir_Tiempo(r.*tiempo);
    d.Edad = std::min<int>(r.Edad, kMaxEdad);
    d.Dificultad = std::min<int>(r.Dificultad, kMaxDificultad);
    return d;
}

template <class R, class T>
void guardar(const D& d, R& r, QString R::*Campo_Texto::*campo, T R::*tiempo)
{
    // The second trim is for a cut that lands after a space: "Pagina 12 bis" cut to 10 characters
    // leaves "Pagina 12 " with a trailing blank.
    for (const Campo_Texto& t : kTextos) r.*(t.*campo) = (d.*t.datos).trimmed().left(t.longitud).trimmed();
    // Parts are clamped before joining, so 75 minutes become 59 and never carry into the hours.
    r.*tiempo = T(Unir_Tiempo({std::clamp(d.Tiempo.horas, 0, kMaxHoras), std::clamp(d.Tiempo.minutos, 0, kMaxMinutos),
                               std::clamp(d.Tiempo.segundos, 0, kMaxSegundos)}));
    r.Edad = quint8(std::clamp(d.Edad, 0, kMaxEdad));
    r.Dificultad = quint8(std::clamp(d.Dificultad, 0, kMaxDificultad));
}
} // namespace

Tiempo_HMS Partir_Tiempo(int segundos)
{
    Tiempo_HMS t;
    // Anything over the top fills every box: 25000 gives 5 hours, the 7000 left give 59 minutes,
    // and the 3460 left give 59 seconds.
    t.horas = std::clamp(segundos / 3600, 0, kMaxHoras);
    t.minutos = std::clamp((segundos - 3600 * t.horas) / 60, 0, kMaxMinutos);
    t.segundos = std::clamp(segundos - 3600 * t.horas - 60 * t.minutos, 0, kMaxSegundos);
    return t;
}

int Unir_Tiempo(const Tiempo_HMS& t)
{
    // No range check here; guardar clamps the parts before it calls this.
    return t.horas * 3600 + t.minutos * 60 + t.segundos;
}

D D::De_Registro(const Registro_Pregunta& r)
{
    return leer(r, &Campo_Texto::pregunta, &Registro_Pregunta::Tiempo_Respuesta);
}

D D::De_Cabecera(const Cabecera_Test& c)
{
    return leer(c, &Campo_Texto::cabecera, &Cabecera_Test::Tiempo_Total);
}

void D::Guardar_En(Registro_Pregunta& r) const
{
    guardar(*this, r, &Campo_Texto::pregunta, &Registro_Pregunta::Tiempo_Respuesta);
}

void D::Guardar_En(Cabecera_Test& c) const
{
    guardar(*this, c, &Campo_Texto::cabecera, &Cabecera_Test::Tiempo_Total);
}
