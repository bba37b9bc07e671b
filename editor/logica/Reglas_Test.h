#pragma once
// The rules of the test rules dialog (Reglas) without its window: the statistics it
// works out from the question summaries, the run modes with their descriptions and
// the controls each one enables, the fields it shows taken from the test header and
// stored back on closing, the generated title, and the "<" buttons' copies.

#include "core/formatos/Cabecera_Test.h"
#include "editor/logica/Datos_Documentacion.h"
#include "core/formatos/Resumen_Pregunta.h"

#include <QLocale>
#include <QString>
#include <array>
#include <span>
#include <vector>

struct Documento_Test;

namespace reglas_test {
inline constexpr double kMinPuntosTiempo = -100;
inline constexpr double kMaxPuntosTiempo = 100;
// Paso_Por_Tiempo takes the states 0, 1 and 2.
inline constexpr int kMaxPaso = 2;
inline constexpr int kModos = 5;
// The initial texts of the statistics labels, kept while there are no questions.
inline const QString kTiempoInicial = QStringLiteral("00:00:00");
inline const QString kFinTest = QStringLiteral("Finalizar test al agotar el tiempo");
inline const QString kFinCurso = QStringLiteral("Finalizar curso al agotar el tiempo");
inline const QString kTituloVacio = QStringLiteral("El título del TEST/CURSO no puede estar vacío.");
} // namespace reglas_test

// What the dialog works out from the summaries each time it opens.
struct Estadisticas_Test
{
    int Preguntas = 0;       // 0: nothing was worked out and the labels keep their initial texts
    double Tiempo = 0;       // sum of the response times
    double Edad = 0;         // average age, remainder dropped
    double Dificultad = 0;   // average difficulty, likewise
    double Maxima = 0;       // sum of the right-answer scores
    double Minima = 0;       // sum of the wrong-answer scores
    double Media = 0;
    double Oro = 0;          // gold questions

    friend bool operator==(const Estadisticas_Test&, const Estadisticas_Test&) = default;
};

// The first `preguntas` summaries (a count outside 0..summaries is held within it).
// A lowest score above the highest swaps them; equal ones become 0 and 10.
Estadisticas_Test Calcular_Estadisticas(std::span<const Resumen_Pregunta> resumenes, int preguntas);
Estadisticas_Test Calcular_Estadisticas(const Documento_Test& d);

// The statistics labels' texts; with no questions, their initial texts.
struct Textos_Estadisticas
{
    QString Tiempo, Edad, Dificultad, Maxima, Minima, Media, Oro;
};
Textos_Estadisticas Textos_De(const Estadisticas_Test& e, const QLocale& local = QLocale());
// A score as "###0.00": two decimals, the system's decimal separator, no grouping.
QString Texto_Puntos(double v, const QLocale& local = QLocale());

// What choosing a mode does to the other controls.
struct Modo_Reglas
{
    enum class Fin { Test, Desactivado, Sin_Tocar, Curso }; // Check11
    QString Titulo;
    QString Descripcion;
    bool Paso;           // Check5 enabled
    bool Paso_A_Cero;    // Check5 switched off (Paso_Por_Tiempo 0)
    bool Evaluacion;     // Check4
    bool Preguntas;      // the frame "Preguntas."
    bool Fuera_Fallido;  // Check6
    bool Puntos_Tiempo;  // Entrada_DEC1, Entrada_DEC4
    Fin Fin_Tiempo;
};
extern const std::array<Modo_Reglas, reglas_test::kModos> kModosReglas;
// "'<caption>' <description>"; empty for a mode no option names.
QString Texto_Modo(int modo);

// A course (mode 4) shows only the explanation screens: media placed on a question
// screen never appears. The questions (1-based, of the first `preguntas` summaries)
// whose question screen holds media, in a work of mode `modo` that never shows that
// screen; none in any other mode.
std::vector<int> Medios_Sin_Mostrar(int modo, std::span<const Resumen_Pregunta> resumenes, int preguntas);
// What the dialog says about them ("La multimedia de la pantalla de la pregunta no se
// verá en un curso: preguntas 2, 5."); empty when there are none.
QString Aviso_Medios_Sin_Mostrar(int modo, const Documento_Test& d);

// "Sin título. (<stem>)".
QString Titulo_Generado(const QString& raiz);
// The title the dialog opens with: the header's, or a generated one when blank.
QString Titulo_Al_Abrir(const QString& titulo, const QString& raiz);

// The "<" beside the time: the summed time as a whole number of seconds.
int Copia_Tiempo(const Estadisticas_Test& e);
// The "<" beside the age and the difficulty: the average, held within 0..100.
int Copia_Media(double media);

// The fields the dialog shows and stores on closing: the shared block, then the
// test's own. Mode, step, evaluation switch and the copies go to the header at once;
// they are not here except the switch.
struct Datos_Reglas : Datos_Documentacion
{
    int Max_Fallos = 0, Max_Fallos_Oro = 0;
    double Punt_Fallido = 0, Punt_En_Tiempo = 0, Punt_Fuera_Tiempo = 0;
    bool Usar_Punt_Fallido = false, Fuera_Tiempo_Fallido = false, Fin_Por_Tiempo = false;
    bool Mostrar_Evaluacion = false;
    bool Azar_Preguntas = false, Azar_Respuestas = false;
    bool Barra_Test = false, Barra_Pregunta = false;

    // The block as Datos_Documentacion reads it; numbers held within the ranges the
    // statistics give. Azar and Barras_Tiempo outside 0..3 leave their boxes off.
    static Datos_Reglas De_Cabecera(const Cabecera_Test& c, const Estadisticas_Test& e);
    // The block as Datos_Documentacion stores it, numbers within their ranges,
    // Fecha = `ahora`.
    void Guardar_En(Cabecera_Test& c, const Estadisticas_Test& e, double ahora) const;
};
