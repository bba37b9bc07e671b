#pragma once
// The run modes of a work (Cabecera_Test::Modo_Test), with their captions in the
// editor's rules dialog. A stored value above kUltimo comes from a newer editor.

namespace modo_test {
inline constexpr int kTest = 0;            // "Modo test"
inline constexpr int kCursoCalificado = 1; // "Curso calificado": each explanation, then its question
inline constexpr int kCorreccion = 2;      // "Test / Correción": a wrong answer is corrected on the spot
inline constexpr int kCursoCompleto = 3;   // "Curso completo - Test": the course, then the test
inline constexpr int kCurso = 4;           // "Curso": the explanations only
inline constexpr int kUltimo = kCurso;
} // namespace modo_test
