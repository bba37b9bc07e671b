#pragma once
// The versions of a work on paper. Each version takes the questions in order, or
// shuffled when the work asks for random question order (the first and the last
// question keep their places, as in the player), and each question's answers in
// order, or shuffled when it asks for random answer order. The shuffles come from a
// seed, so that the same seed always gives the same versions: a key printed later
// still matches the exams printed before.

#include "impresion/Trabajo_Impresion.h"

#include <QString>
#include <vector>

namespace versiones_impresion {
inline constexpr int kMaximo = 26; // versions are lettered A..Z
} // namespace versiones_impresion

struct Version_Impresion
{
    QChar letra;                                 // 'A', 'B', ...
    std::vector<int> preguntas;                  // question number (1-based) at each printed place
    std::vector<std::vector<int>> respuestas;    // per printed place: answer number (1-based) at each place;
                                                 // none for a question printed without answers
};

// The seed a work gets when none is given: taken from its identity, so that the same
// work always prints the same versions.
quint32 Semilla_De_Trabajo(const Cabecera_Test& c);

// `numero` versions (1..kMaximo) of `t` from `semilla`; version k uses its own stream
// of the seed, so adding versions never changes the earlier ones.
std::vector<Version_Impresion> Preparar_Versiones(const Trabajo_Impresion& t, int numero, quint32 semilla);

// The mark of the answer at 1-based `lugar` under a question's mark style
// (Registro_Pregunta::marcas()): "A".."J", "1".."10", or the place as "1ª".."10ª" for
// unmarked answers (paper still needs a way to name them).
QString Marca_Lugar(int marcas, int lugar);

// The marks of the right answers of printed place `i` (0-based) of `v`, in their
// printed order, joined by ", ". Empty for a question printed without answers.
QString Marcas_Correctas(const Trabajo_Impresion& t, const Version_Impresion& v, int i);
