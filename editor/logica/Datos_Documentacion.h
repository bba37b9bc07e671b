#pragma once
// The block of fields the question data dialog (Datos_Form) and the test rules dialog
// (Reglas) both edit: author, title, related documentation (text, ISBN, author, page,
// chapter), time, age and difficulty, as their boxes show them. The question record
// and the test header keep these under names of their own; each has its mapping here,
// to the boxes and back, and the rules (trimming, widths, ranges) are the same.

#include "core/formatos/Cabecera_Test.h"
#include "core/formatos/Registro_Pregunta.h"

#include <QString>

namespace datos_documentacion {
// Characters each text box takes (the widths of the fields, alike in both records).
inline constexpr int kLongitudAutor = 60;
inline constexpr int kLongitudTitulo = 128;
inline constexpr int kLongitudDocumentacion = 128;
inline constexpr int kLongitudISBN = 30;
inline constexpr int kLongitudDocAutor = 30;
inline constexpr int kLongitudPagina = 10;
inline constexpr int kLongitudCapitulo = 10;
// Ranges of the numeric boxes (all from 0).
inline constexpr int kMaxHoras = 5;
inline constexpr int kMaxMinutos = 59;
inline constexpr int kMaxSegundos = 59;
inline constexpr int kMaxEdad = 100;
inline constexpr int kMaxDificultad = 100;
} // namespace datos_documentacion

struct Tiempo_HMS
{
    int horas = 0, minutos = 0, segundos = 0;
    friend bool operator==(const Tiempo_HMS&, const Tiempo_HMS&) = default;
};

// Hours, then minutes of what is left, then the rest in seconds, each kept within its
// box's range before the next is worked out (3725 gives 1, 2, 5).
Tiempo_HMS Partir_Tiempo(int segundos);
int Unir_Tiempo(const Tiempo_HMS& t);

struct Datos_Documentacion
{
    QString Autor, Titulo, Doc_Relacionada, Doc_ISBN, Doc_Autor, Doc_Pagina, Doc_Capitulo;
    Tiempo_HMS Tiempo;
    int Edad = 0, Dificultad = 0;

    // Texts trimmed, the time split, age and difficulty held within their ranges (a
    // new test's time -1 shows 0, 0, 0).
    static Datos_Documentacion De_Registro(const Registro_Pregunta& r);
    static Datos_Documentacion De_Cabecera(const Cabecera_Test& c);
    // Texts trimmed and cut to their fields; each part of the time, the age and the
    // difficulty kept within its range, so the joined time is at most 5:59:59.
    void Guardar_En(Registro_Pregunta& r) const;
    void Guardar_En(Cabecera_Test& c) const;
};
