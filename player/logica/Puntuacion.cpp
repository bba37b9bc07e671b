/*
 * Turns the student's answers and the question records into a result, a filled work record and the
 * lines of text that describe it. Puntuar first classifies each question and adds its points, then
 * works out the time, since both the time points and the time rule depend on it, and only then the
 * total and the pass rules. The work record is written along the way and the answers are cleared
 * at the end. Textos and Decimal read nothing from the run, so the text can still be made after
 * that clearing.
 */
#include "player/logica/Puntuacion.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "core/formatos/Modos_Test.h"
#include "core/rutinas/Numeros.h"
#include "core/rutinas/Rutinas.h"
#include "player/logica/Logica_Pregunta.h"

#include <cmath>
#include <limits>

namespace {

// Whole seconds that do not fit 32 bits (a damaged header) are held at the limit
// instead of wrapping round into a nonsense time.
qint32 acotar32(qint64 v)
{
    constexpr qint64 menor = std::numeric_limits<qint32>::min();
    constexpr qint64 mayor = std::numeric_limits<qint32>::max();
    // The value is clamped while still 64 bits wide; narrowing it first would already have lost
    // the high bits.
    return qint32(qBound(menor, v, mayor));
}

// The stored score: T to the nearest whole number, halves to even; a score beyond
// 32 bits keeps the limit and one that is not a number (damaged points) stores 0.
qint32 puntuacionEntera(double t)
{
    if (const auto v = numeros::aLong(t)) return *v;
    // Tested before the sign, because NaN < 0 is false and would otherwise store the upper limit.
    if (std::isnan(t)) return 0;
    return t < 0 ? std::numeric_limits<qint32>::min() : std::numeric_limits<qint32>::max();
}

} // namespace

Puntuacion::Registros Puntuacion::Leer_Registros(const Estado_Run& e)
{
    const int n = qMin(int(e.Cabecera.Num_Preguntas), Estado_Run::kPreguntas);
    // A negative count becomes an empty list here; converted directly to size_t it would ask for
    // an enormous one.
    Registros registros(size_t(qMax(n, 0)));
    for (int q = 1; q <= n; ++q) {
        const Pregunta_Paquete& p = e.Preguntas[size_t(q)];
        // Question q sits at q in the package table but at q - 1 in this list. The empty record
        // keeps the place of an unchecked question, so the ones after it do not shift.
        registros[size_t(q - 1)] = p.comprobada ? p.leida.registro : Registro_Pregunta();
    }
    return registros;
}

Resultado_Puntuacion Puntuacion::Puntuar(Estado_Run& e) { return Puntuar(e, Leer_Registros(e)); }

Resultado_Puntuacion Puntuacion::Puntuar(Estado_Run& e, const Registros& registros)
{
    const Cabecera_Test& c = e.Cabecera;
    Registro_Trabajo& trabajo = e.Trabajo;
    Resultado_Puntuacion r;
    r.Num_Preguntas = qMin(int(c.Num_Preguntas), Estado_Run::kPreguntas);
    r.Modo_Test = c.Modo_Test;
    r.Titulo = c.Titulo.trimmed();
    r.Tiempo_Total = c.Tiempo_Total;
    r.conPuntosTiempo = c.Punt_En_Tiempo != 0 || c.Punt_Fuera_Tiempo != 0;
    r.Usar_Punt_Fallido = c.Usar_Punt_Fallido != 0;

    // Stands in for questions beyond the end of the list; it outlives the loop because p is a
    // reference to it.
    const Registro_Pregunta vacio{};
    for (int q = 1; q <= r.Num_Preguntas; ++q) {
        const Registro_Pregunta& p = size_t(q) <= registros.size() ? registros[size_t(q - 1)] : vacio;
        if (p.Oro != 0) ++r.G;

        quint8 codigo;
        // Each question falls in exactly one of U, R and W, so the three add up to Num_Preguntas.
        // The answer is judged only when something was chosen.
        if (!Logica_Pregunta::Alguna_Elegida(e, q, p)) {
            ++r.U;
            r.puntosNC += p.Punt_NC;
            codigo = Registro_Trabajo::kSinResponder;
        } else if (Logica_Pregunta::Es_Correcta(e, q, p)) {
            ++r.R;
            r.puntosAcierto += p.Punt_Acierto;
            codigo = Registro_Trabajo::kAcierto;
        } else {
            ++r.W;
            r.puntosFallo += p.Punt_Fallo;
            codigo = Registro_Trabajo::kFallo;
        }
        // Assigned, not added, so a code left by an earlier scoring is replaced before the mark is
        // added further down.
        trabajo.Resultado[size_t(q - 1)] = codigo;
    }

    // Slot 0 is subtracted as time left and the extra slot added as overtime. With 600 seconds
    // allowed, 150 left and no extra, S is 450; with 0 left and 30 extra it is 630, which is out
    // of time. The sum is done in 64 bits so that it cannot wrap before it is clamped.
    r.S = acotar32(qint64(c.Tiempo_Total) - e.tiempo(0) + e.tiempo(Estado_Run::kTiempoExtra));
    // Needs S and Tiempo_Total already set. Using exactly the allowed time still counts as within
    // it.
    const bool dentro = !r.fueraDeTiempo();
    if (r.conPuntosTiempo) r.puntosTiempo = dentro ? c.Punt_En_Tiempo : c.Punt_Fuera_Tiempo;
    // The points for wrong answers are added like the rest, so a penalty has to be stored as a
    // negative number: 6 for right answers and -1.5 for wrong ones give 4.5.
    r.T = r.puntosFallo + r.puntosAcierto + r.puntosNC + r.puntosTiempo;

    // A zero in the header switches a rule off, which then counts as passed. Late work fails if
    // either of the two time settings is on.
    r.reglaTiempo = c.Fin_Por_Tiempo == 0 || dentro;
    if (c.Fuera_Tiempo_Fallido != 0 && !dentro) r.reglaTiempo = false;
    r.reglaOro = c.Max_Fallos_Oro == 0 || r.G < c.Max_Fallos_Oro;
    // Compares the exact total, not the rounded one that is stored: against a pass mark of 5, a
    // total of 4.6 fails although the record then holds 5.
    r.reglaPuntuacion = c.Usar_Punt_Fallido == 0 || r.T >= c.Punt_Fallido;
    // Unanswered questions count as errors here, and reaching the limit already fails: with a
    // limit of 3, two wrong and one unanswered fail. Num_Errores in the record holds only the
    // wrong ones.
    r.reglaErrores = c.Max_Fallos == 0 || r.W + r.U < c.Max_Fallos;
    r.superado = r.reglaTiempo && r.reglaOro && r.reglaPuntuacion && r.reglaErrores;

    qint16 marcadas = 0;
    for (int q = 1; q <= r.Num_Preguntas; ++q) {
        if (!e.marcada(q)) continue;
        ++marcadas;
        // The mark is added on top of the outcome code, so this loop has to run after the one that
        // writes the codes.
        trabajo.Resultado[size_t(q - 1)] += Registro_Trabajo::kMarcada;
    }
    trabajo.Num_Errores = r.W;
    trabajo.Dificultad = c.Dificultad;
    trabajo.Num_Marcadas = marcadas;
    trabajo.Modo_Test = c.Modo_Test;
    trabajo.Num_Preguntas = quint8(r.Num_Preguntas);
    trabajo.Puntuacion = puntuacionEntera(r.T);
    trabajo.Estado = r.superado ? Registro_Trabajo::kAprobado : Registro_Trabajo::kSuspendido;
    trabajo.Tiempo = r.S;

    // Has to come last, because the judging above reads the answers from e. Scoring the same run
    // again would find them gone.
    e.olvidarRespuestas();
    return r;
}

QString Puntuacion::Decimal(double v, const QLocale& local)
{
    // "#0.00": fixed two decimals, never a group separator, only the decimal point localised.
    QString t = QString::number(v, 'f', 2);
    // QString::number writes a point whatever the locale, so there is one to replace: 1234.5
    // becomes "1234,50" where the decimal sign is a comma. Infinity and NaN have no point and pass
    // through unchanged.
    const qsizetype punto = t.lastIndexOf(u'.');
    if (punto >= 0) t.replace(punto, 1, local.decimalPoint());
    return t;
}

std::array<QString, Puntuacion::kLineas> Puntuacion::Textos(const Resultado_Puntuacion& r, const QLocale& local)
{
    // The lines start empty, so an unknown mode leaves the heading blank.
    std::array<QString, kLineas> l;

    switch (r.Modo_Test) {
    case modo_test::kTest:
    case modo_test::kCorreccion: l[0] = QStringLiteral("Resultado del TEST"); break;
    case modo_test::kCursoCalificado: l[0] = QStringLiteral("Resultado del CURSO CALIFICADO"); break;
    case modo_test::kCursoCompleto: l[0] = QStringLiteral("Resultado del CURSO / TEST"); break;
    case modo_test::kCurso: l[0] = QStringLiteral("Resultado del CURSO"); break;
    default: break;
    }

    l[1] = QStringLiteral("Título del Test: ") + r.Titulo.trimmed();
    l[2] = QStringLiteral("Tiempo estimado para el test: ") + Texto_Duracion(r.Tiempo_Total)
        + QStringLiteral(" y realizado en ") + Texto_Duracion(r.S);

    if (!r.conPuntosTiempo) l[3] = QStringLiteral("Este TEST no tiene puntuación por tiempo.");
    else if (r.fueraDeTiempo())
        l[3] = QStringLiteral("Tiene una puntuación por finalizar fuera de tiempo de ") + Decimal(r.puntosTiempo, local);
    else
        l[3] = QStringLiteral("Tiene una puntuación por finalizar dentro de tiempo de ") + Decimal(r.puntosTiempo, local);

    // The replacements are tried in this order and the last one that applies wins.
    if (r.W == r.Num_Preguntas) l[4] = QStringLiteral("No contestó bien ningúna de las preguntas del test.");
    else if (r.R == r.Num_Preguntas) l[4] = QStringLiteral("Respondió correctamenta a todas las preguntas del test.");
    else if (r.U == r.Num_Preguntas) l[4] = QStringLiteral("No contestó ninguna de las preguntas del test.");
    else {
        // Reached only with a mixed outcome, and zero counts are left out: 7 right and 3 wrong
        // name no unanswered questions. A work without questions does not get here, since its zero
        // counts already match the first test.
        l[4] = QStringLiteral("El número de preguntas");
        if (r.U > 0) l[4] += QStringLiteral(" NO CONTESTADAS = ") + QString::number(r.U);
        if (r.R > 0) l[4] += QStringLiteral(" CORRECTAS=") + QString::number(r.R);
        if (r.W > 0) l[4] += QStringLiteral(" INCORRECTAS=") + QString::number(r.W);
    }

    l[5] = r.Usar_Punt_Fallido ? QStringLiteral("Su puntuación es ") + Decimal(r.T, local)
                               : QStringLiteral("Este TEST no tiene puntuación por preguntas.");
    l[6] = QStringLiteral("TEST . . . ");
    l[7] = r.superado ? QStringLiteral("SUPERADO") : QStringLiteral("NO SUPERADO");
    return l;
}
