#pragma once
// Item analysis of one work, from the per-question results the players stored in
// the students' work lists (Registro_Trabajo::Resultado): how each question behaved
// and how consistent the work was as a whole. No widgets and no files: the caller
// hands in the results of the students who took the work (Notas_Trabajo gathers
// them from the shared folder).
//
// Choices, those of classical test theory:
// - A student's score here is the number of questions right. The stored Puntuacion
//   depends on each work's points and is rounded to a whole number, so it says less
//   about the questions.
// - Facility is the share of the students who got the question right; the shares
//   unanswered and marked are over the same students.
// - Discrimination is the correlation between being right on the question (1 or 0)
//   and the score on the rest of the work (the score without that question), so the
//   question does not correlate with itself. It is undefined (nullopt) when either
//   side does not vary: everybody right or everybody not, or the rest the same for
//   everybody.
// - Spreads are population ones (divided by the number of students), the ones KR-20
//   takes. KR-20 is undefined with fewer than two questions or when every student
//   has the same score; it may come out negative, and is given as it comes.
// - A question is flagged when its discrimination is below kDiscriminacionMinima
//   (0.2), or its facility is below kFacilidadMinima (0.2: almost nobody gets it) or
//   above kFacilidadMaxima (0.9: almost everybody does). Such a question tells the
//   teacher little about who knows the subject; an undefined discrimination is not
//   flagged on its own.

#include <QList>

#include <array>
#include <optional>

namespace estadisticas {
inline constexpr double kDiscriminacionMinima = 0.2;
inline constexpr double kFacilidadMinima = 0.2;
inline constexpr double kFacilidadMaxima = 0.9;
inline constexpr int kClasesHistograma = 10; // 0-10 %, 10-20 %, ..., 90-100 % right
inline constexpr int kPreguntas = 100;       // what a work list holds results for
} // namespace estadisticas

struct Estadistica_Pregunta
{
    int pregunta = 0;        // 1-based, as in the work list
    double facilidad = 0;    // share right, 0..1
    double sinResponder = 0; // share not answered, 0..1
    double marcadas = 0;     // share marked, 0..1
    std::optional<double> discriminacion;
    bool discriminacionBaja = false;
    bool facilidadExtrema = false;
    bool senalada() const { return discriminacionBaja || facilidadExtrema; }
};

struct Estadisticas_Trabajo
{
    int alumnos = 0;
    int preguntas = 0;
    // Of the scores (questions right), over the students.
    double media = 0;
    double mediana = 0;
    double desviacion = 0;
    std::optional<double> kr20;
    // Students by share of questions right, in kClasesHistograma classes of equal
    // width; 100 % falls in the last one.
    std::array<int, estadisticas::kClasesHistograma> histograma{};
    QList<Estadistica_Pregunta> porPregunta; // questions 1..preguntas
};

// One student's results as stored: byte q - 1 is question q's code (0 not answered,
// 1 right, 4 wrong, plus 2 when marked; other values count as nothing).
using Resultados_Alumno = std::array<quint8, estadisticas::kPreguntas>;

// The analysis of questions 1..preguntas (clamped to 0..100) over the students given.
// With no students every figure is 0 and every optional one undefined.
Estadisticas_Trabajo Calcular_Estadisticas(const QList<Resultados_Alumno>& alumnos, int preguntas);
