#pragma once
// Scoring a taken work: each question judged right, wrong or not answered from the
// student's answers, the points added up, the four pass rules applied and the work
// record filled in; and the result sheet's eight lines, made from that result alone.
// No widgets: the result sheet and the silent scoring both call it.

#include "player/logica/Estado_Run.h"

#include <QLocale>

#include <array>
#include <vector>

// What scoring found, with the header facts the result sheet's lines need.
struct Resultado_Puntuacion
{
    qint16 R = 0; // right
    qint16 W = 0; // wrong
    qint16 U = 0; // not answered
    qint16 G = 0; // gold questions, whatever their answer
    double puntosAcierto = 0;
    double puntosFallo = 0;
    double puntosNC = 0;
    double puntosTiempo = 0;
    double T = 0;  // total score
    qint32 S = 0;  // seconds used, overtime included

    // Pass rules, each true when the work passes it; superado when all four are.
    bool reglaTiempo = false;
    bool reglaOro = false;
    bool reglaPuntuacion = false;
    bool reglaErrores = false;
    bool superado = false;

    // From the header.
    int Num_Preguntas = 0; // questions scored (at most 100)
    quint8 Modo_Test = 0;
    QString Titulo;        // trimmed
    qint32 Tiempo_Total = 0;
    bool conPuntosTiempo = false; // Punt_En_Tiempo or Punt_Fuera_Tiempo not 0
    bool Usar_Punt_Fallido = false;

    bool fueraDeTiempo() const { return S > Tiempo_Total; }
};

class Puntuacion
{
public:
    static constexpr int kLineas = 8;

    // The question records of a work: [q - 1] is question q's.
    using Registros = std::vector<Registro_Pregunta>;

    // Scores the run in `e` from the question records given; a question beyond the
    // list counts as one without answers or points. Reads no file. Fills e.Trabajo's
    // result fields (Estado, Resultado[1..N], Num_Preguntas, Dificultad, Tiempo,
    // Modo_Test, Num_Errores, Puntuacion, Num_Marcadas) and leaves the rest of the
    // record as it was; then clears the student's answers.
    static Resultado_Puntuacion Puntuar(Estado_Run& e, const Registros& registros);
    // The records of questions 1..Num_Preguntas as they were checked when the package
    // was opened (e.Preguntas); a question that was not checked gives an empty record
    // (no answers, no points) rather than another question's.
    static Registros Leer_Registros(const Estado_Run& e);
    // Puntuar(e, Leer_Registros(e)): what the result sheet and the silent scoring do.
    static Resultado_Puntuacion Puntuar(Estado_Run& e);

    // The result sheet's lines 1..8 at [0..7]. Decimals ("#0.00") use the locale's
    // decimal separator and no grouping.
    static std::array<QString, kLineas> Textos(const Resultado_Puntuacion& r, const QLocale& local = QLocale::system());

    // v with at least one integer digit and two decimals: 5 -> "5.00", -0.25 -> "-0.25".
    static QString Decimal(double v, const QLocale& local = QLocale::system());
};
