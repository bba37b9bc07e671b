/*
 * Turns a package into what a run needs, leaving the results in the shared Estado_Run and the
 * scratch folder. Cargar_Paquete must succeed first: it fills the header and the list of parts
 * from which Extraer_Pregunta later unpacks one question at a time. Question and answer orders are
 * tables counted from 1, shuffled by swapping positions drawn with sorteo.
 */
#include "Carga_Paquete.h"

#include "Archivo_Pregunta.h"
#include "Copiar_Bloque.h"
#include "Nombres_Seguros.h"
#include "Rutinas.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cmath>

Carga_Paquete::Carga_Paquete(Estado_Run& estado, Azar azar) : e_(estado), azar_(std::move(azar))
{
    if (!azar_) azar_ = [] { return QRandomGenerator::global()->generateDouble(); };
}

// With n = 10, a draw of 0.0 gives 1, 0.57 gives 6 and 0.999 gives 10; a draw of 1.0 would give
// 11, outside the range.
int Carga_Paquete::sorteo(int n) { return int(std::floor(azar_() * n)) + 1; }

void Carga_Paquete::Limpiar_Temporal()
{
    // Only the scratch folder itself is removed: nothing outside it is ever touched.
    if (e_.Raiz_Temporal.trimmed().isEmpty()) return;
    QDir(e_.carpetaTemporal()).removeRecursively();
    QDir().mkpath(e_.carpetaTemporal());
}

bool Carga_Paquete::Cargar_Paquete(QString& ruta)
{
    // Cleared first, so the flag speaks only of this call.
    tablaFuera_ = false;
    ruta = ruta.trimmed();
    if (ruta.isEmpty()) return false;
    const QString raiz = Nombre_Aleatorio();
    if (!Leer_Cabecera(ruta, e_.cabecera)) return false;
    QDir().mkpath(e_.carpetaTemporal());
    const Resultado r = Extraer_Partes(ruta, e_.cabecera, e_.carpetaTemporal(), raiz, Nombres_Partes_Player(), e_.partes);
    if (!r) {
        tablaFuera_ = r.numero == errores::kFinDeArchivo;
        return false;
    }
    Preparar_Orden_Preguntas();
    return true;
}

bool Carga_Paquete::Extraer_Pregunta(int n)
{
    // Questions count from 1 but partes from 0; the range is tested first so that n = 0 never
    // becomes an index.
    if (n < 1 || n > Estado_Run::kPreguntas || e_.partes[size_t(n - 1)].trimmed().isEmpty()) return false;
    const QString carpeta = e_.carpetaPregunta(n);
    // Files left by an earlier extraction would otherwise mix with the new ones.
    QDir(carpeta).removeRecursively();
    QDir().mkpath(carpeta);

    Pregunta_Leida l;
    if (!Leer_Pregunta(e_.partes[size_t(n - 1)], l)) return false;
    e_.pregunta = l.registro;
    e_.Tiempos[size_t(n)] = l.registro.Tiempo_Respuesta;

    auto escribir = [&](const QString& nombre, const QByteArray& datos) {
        QFile f(carpeta + nombre);
        // A short write counts as a failure too.
        return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
    };
    const Registro_Pregunta& r = l.registro;
    for (int i = 0; i < parte_pregunta::kUsadas; ++i) {
        if (!Parte_Leida(r, i)) continue;
        QString nombre;
        if (i < parte_pregunta::kMultimediaPregunta) {
            // The texts: 00.rtf question, 01.rtf .. 10.rtf answers, 11.rtf explanation.
            if (r.Parte_Longitud[i] <= 0) continue;
            nombre = QStringLiteral("%1.rtf").arg(i, 2, 10, QLatin1Char('0'));
        } else {
            // The kind comes from the file: it may only name a plain extension.
            const QString tipo = r.Parte_Tipo[i].trimmed();
            if (!Es_Nombre_Plano(tipo)) return false;
            nombre = (i == parte_pregunta::kMultimediaPregunta ? QStringLiteral("1.") : QStringLiteral("2.")) + tipo;
        }
        if (!escribir(nombre, l.partes[i])) return false;
    }
    return true;
}

void Carga_Paquete::Preparar_Orden_Preguntas()
{
    for (int i = 1; i <= Estado_Run::kPreguntas; ++i) e_.Orden_Preguntas[size_t(i)] = quint8(i);
    const int azar = e_.cabecera.Azar;
    // Together with the test in Preparar_Orden_Respuestas: 0 shuffles nothing, 1 the questions, 2
    // the answers, 3 both.
    if (azar == 0 || azar == 2) return;
    const int n = qMin(int(e_.cabecera.Num_Preguntas), Estado_Run::kPreguntas);
    for (int vuelta = 0; vuelta < 11; ++vuelta) {
        for (int k = 0; k < n; ++k) {
            const int a = sorteo(n), b = sorteo(n);
            // The first and last questions keep their places: with n = 5 only 2, 3 and 4 can move,
            // and with n = 3 nothing does.
            if (a == 1 || b == 1 || a == n || b == n) continue;
            if (a != b) std::swap(e_.Orden_Preguntas[size_t(a)], e_.Orden_Preguntas[size_t(b)]);
        }
    }
}

void Carga_Paquete::Preparar_Orden_Respuestas(int q, int n)
{
    if (q == 0) {
        for (auto& fila : e_.Orden_Respuestas)
            for (int j = 0; j <= Estado_Run::kRespuestas; ++j) fila[size_t(j)] = quint8(j);
        return;
    }
    if (e_.cabecera.Azar < 2 || q < 1 || q > Estado_Run::kPreguntas) return;
    auto& orden = e_.Orden_Respuestas[size_t(q)];
    // A row not holding 1, 2, 3 and so on is taken as already shuffled, so the q = 0 reset has to
    // come before.
    for (int j = 1; j <= Estado_Run::kRespuestas; ++j)
        if (orden[size_t(j)] != j) return; // shuffled once per run
    // Only the first n places are swapped: with n = 4, those from 5 on keep their own numbers.
    n = qBound(0, n, Estado_Run::kRespuestas);
    for (int vuelta = 0; vuelta < 10; ++vuelta) {
        for (int k = 0; k < n; ++k) {
            const int a = sorteo(n), b = sorteo(n);
            if (a != b) std::swap(orden[size_t(a)], orden[size_t(b)]);
        }
    }
}
