/*
 * Computes the item analysis of one work in two passes over the results. The first turns the
 * stored codes into a table of right or not right and adds it up by student and by question. The
 * second goes question by question, taking the shares from those sums and the correlation from the
 * table. KR-20 is set last because it needs both the variance of the scores and the p(1-p) sum
 * that the second pass builds.
 */
#include "tools/aula/logica/Estadisticas_Trabajo.h"

#include "core/formatos/Registro_Trabajo.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace estadisticas;

namespace {

// Below this a variance is taken as none: sums of whole numbers over at most a few
// thousand students never come this close to zero otherwise.
constexpr double kCasiCero = 1e-12;

} // namespace

Estadisticas_Trabajo Calcular_Estadisticas(const QList<Resultados_Alumno>& alumnos, int preguntas)
{
    Estadisticas_Trabajo e;
    const int k = std::clamp(preguntas, 0, kPreguntas);
    const int n = int(alumnos.size());
    e.alumnos = n;
    e.preguntas = k;
    e.porPregunta.resize(k);
    for (int q = 0; q < k; ++q) e.porPregunta[q].pregunta = q + 1;
    if (n == 0) return e;

    // Right (1/0) per student and question, and each student's score.
    std::vector<quint8> bien(size_t(n) * size_t(k));
    std::vector<int> total(size_t(n), 0);
    std::vector<int> sinResponder(size_t(k), 0), marcadas(size_t(k), 0), aciertos(size_t(k), 0);
    for (int a = 0; a < n; ++a) {
        const Resultados_Alumno& r = alumnos[a];
        for (int q = 0; q < k; ++q) {
            const auto c = Registro_Trabajo::Clase_Resultado(r[size_t(q)]);
            const quint8 b = c == Registro_Trabajo::Clase::Acierto ? 1 : 0;
            // One row of k cells per student: with k = 20, question index 5 of student index 2 is
            // cell 45.
            bien[size_t(a) * size_t(k) + size_t(q)] = b;
            total[size_t(a)] += b;
            aciertos[size_t(q)] += b;
            if (c == Registro_Trabajo::Clase::Sin_Responder) ++sinResponder[size_t(q)];
            if (Registro_Trabajo::Es_Marcada(r[size_t(q)])) ++marcadas[size_t(q)];
        }
    }

    double suma = 0, sumaCuadrados = 0;
    for (int t : total) {
        suma += t;
        sumaCuadrados += double(t) * t;
    }
    e.media = suma / n;
    // Mean of the squares minus square of the mean; rounding can leave it a hair below zero, which
    // would make the square root NaN.
    const double varianza = std::max(0.0, sumaCuadrados / n - e.media * e.media);
    e.desviacion = std::sqrt(varianza);
    std::vector<int> orden = total;
    std::sort(orden.begin(), orden.end());
    e.mediana = n % 2 ? orden[size_t(n / 2)] : (orden[size_t(n / 2 - 1)] + orden[size_t(n / 2)]) / 2.0;
    for (int t : total) {
        // With k = 20, 19 right gives 190 / 20 = 9 and 20 right gives 10, which the cap puts back
        // in the last class.
        const int clase = k == 0 ? 0 : std::min(kClasesHistograma - 1, t * kClasesHistograma / k);
        ++e.histograma[size_t(clase)];
    }

    double sumaPQ = 0;
    for (int q = 0; q < k; ++q) {
        Estadistica_Pregunta& p = e.porPregunta[q];
        const double pq = double(aciertos[size_t(q)]) / n;
        p.facilidad = pq;
        p.sinResponder = double(sinResponder[size_t(q)]) / n;
        p.marcadas = double(marcadas[size_t(q)]) / n;
        sumaPQ += pq * (1 - pq);

        // Correlation of the question with the rest of the work.
        double sumaResto = 0, sumaResto2 = 0, sumaCruzada = 0;
        for (int a = 0; a < n; ++a) {
            const int x = bien[size_t(a) * size_t(k) + size_t(q)];
            const double resto = total[size_t(a)] - x;
            sumaResto += resto;
            sumaResto2 += resto * resto;
            sumaCruzada += x * resto;
        }
        const double mediaResto = sumaResto / n;
        const double varX = pq * (1 - pq);
        const double varResto = sumaResto2 / n - mediaResto * mediaResto;
        // Covariance over the product of the two spreads. A variance near zero on either side
        // leaves the optional empty, which also avoids dividing by zero.
        if (varX > kCasiCero && varResto > kCasiCero)
            p.discriminacion = (sumaCruzada / n - pq * mediaResto) / std::sqrt(varX * varResto);
        // An empty discrimination stops the test before the dereference and gives false.
        p.discriminacionBaja = p.discriminacion && *p.discriminacion < kDiscriminacionMinima;
        p.facilidadExtrema = p.facilidad < kFacilidadMinima || p.facilidad > kFacilidadMaxima;
    }
    if (k >= 2 && varianza > kCasiCero) e.kr20 = double(k) / (k - 1) * (1 - sumaPQ / varianza);
    return e;
}
