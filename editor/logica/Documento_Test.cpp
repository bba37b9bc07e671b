/*
 * Keeps the part table, the summaries, the question count and the current number of one open work
 * in step. Question n sits at index n - 1 in both arrays, so adding, deleting and moving treat the
 * two alike and then mark the work unsaved. Opening replaces the whole state from a package, or
 * falls back to an empty work. The functions at the end turn a path, a progress value or a summary
 * into display text.
 */
#include "editor/logica/Documento_Test.h"

#include "core/rutinas/Fecha.h"
#include "core/rutinas/Rutinas.h"
#include "core/formatos/Tema.h"

#include <QLocale>
#include <algorithm>

// The entries stand in the same order as the cells Celdas_Fila returns, so a column added or moved
// here has to change there too.
const std::array<Columna_Lista, kColumnasLista> kColumnasDeLista = {{
    {u"Nº", 600, true}, {u"Título", 5000, false}, {u"Dific.", 600, true}, {u"ORO", 600, true},
    {u"Tiempo", 800, true}, {u"Nº Resp.", 800, true}, {u"Nº Aci.", 600, true}, {u"Tipo", 600, true},
    {u"Multimedia", 1000, true}, {u"ABC", 600, true}, {u"Acierto", 600, true}, {u"Fallo", 600, true},
    {u"NC", 600, true}, {u"Edad", 600, true}, {u"Autor", 2500, true}, {u"Creación/Modificación", 2500, true},
}};

void Graficos_Predeterminados(Tabla_Partes& partes, const QString& sistema)
{
    for (const Grafico_Tema& g : Graficos_Tema())
        partes[size_t(Ranura_Tema(g.imagen))] = sistema + g.archivo_editor.toString();
}

void Documento_Test::Nuevo(const Iniciales_Cabecera& iniciales, const QString& sistema)
{
    // The table is emptied before the theme slots are filled, or the default pictures would be
    // wiped again. The old header is passed on because the new one keeps some of its fields.
    Partes = {};
    Cabecera = Cabecera_Test::Nueva(iniciales, Cabecera);
    Graficos_Predeterminados(Partes, sistema);
    Resumenes = {};
    Ruta.clear();
    Actual = 0;
    Guardado = true;
    Desbloqueado = false;
}

void Documento_Test::Rellenado()
{
    // An empty list leaves Actual as it was, which is why Abrir sets it to 0 first.
    if (cuenta() > 0) Actual = cuenta();
}

bool Documento_Test::Anadir(const QString& archivo)
{
    if (lleno()) return false;
    // The count goes up before the slot is filled: with 4 questions, the new one is number 5 in
    // slot 4. The current question does not move.
    const int n = cuenta() + 1;
    Cabecera.Num_Preguntas = quint8(n);
    Partes[size_t(n - 1)] = archivo;
    Resumenes[size_t(n - 1)] = Resumen_Pregunta::De_Archivo(archivo);
    Guardado = false;
    return true;
}

int Documento_Test::Anadir_Varios(const QStringList& archivos)
{
    // Files after the limit are still tried and counted: with 98 questions and 5 files, 2 go in
    // and 3 is returned.
    int fuera = 0;
    for (const QString& a : archivos)
        if (!Anadir(a)) ++fuera;
    return fuera;
}

bool Documento_Test::Eliminar()
{
    const int n = cuenta();
    if (n < 2 || Actual < 1 || Actual > n) return false;
    const int antes = Actual;
    // Closes the gap from the deleted question on: deleting 2 of 5 moves slots 2..4 into 1..3, and
    // slot 4, now a duplicate, is cleared below.
    for (int i = Actual; i < n; ++i) {
        Partes[size_t(i - 1)] = Partes[size_t(i)];
        Resumenes[size_t(i - 1)] = Resumenes[size_t(i)];
    }
    Partes[size_t(n - 1)].clear();
    Resumenes[size_t(n - 1)] = {};
    Cabecera.Num_Preguntas = quint8(n - 1);
    Guardado = false;
    // Deleting 2 of 5 leaves 2 current, the question that followed; deleting 5 of 5 makes 4
    // current.
    Actual = std::min(antes, cuenta());
    return true;
}

bool Documento_Test::Subir()
{
    if (!puedeSubir()) return false;
    // The current question is in slot Actual - 1 and its upper neighbour in Actual - 2;
    // puedeSubir() asks for Actual >= 2, so the lower index cannot go negative.
    std::swap(Partes[size_t(Actual - 1)], Partes[size_t(Actual - 2)]);
    std::swap(Resumenes[size_t(Actual - 1)], Resumenes[size_t(Actual - 2)]);
    --Actual;
    Guardado = false;
    return true;
}

bool Documento_Test::Bajar()
{
    if (!puedeBajar()) return false;
    std::swap(Partes[size_t(Actual - 1)], Partes[size_t(Actual)]);
    std::swap(Resumenes[size_t(Actual - 1)], Resumenes[size_t(Actual)]);
    ++Actual;
    Guardado = false;
    return true;
}

Resultado Documento_Test::Abrir(const QString& ruta, const QString& tmp, bool vaciar,
                                const Iniciales_Cabecera& iniciales, const QString& sistema,
                                const std::function<void(int)>& progreso)
{
    Paquete_Abierto p;
    const Resultado r = Abrir_Paquete(ruta, tmp, p, vaciar, progreso);
    if (!r) {
        // Whatever the reader had taken is dropped: an empty work stays usable.
        Nuevo(iniciales, sistema);
        return r;
    }
    Cabecera = std::move(p.cabecera);
    Partes = std::move(p.archivos);
    // A damaged header may claim more questions than a work holds.
    Cabecera.Num_Preguntas = quint8(std::min<int>(Cabecera.Num_Preguntas, kMaxPreguntas));
    Resumenes = {};
    // The reader gives one summary per question slot that holds a part, in slot order.
    size_t siguiente = 0;
    // An empty slot uses up no summary. With slots 0 and 2 filled and a count of 3, the first
    // summary goes to slot 0, slot 1 gets the error summary and the second goes to slot 2;
    // counting slots instead would shift the later ones.
    for (int s = 0; s < kMaxPreguntas; ++s) {
        if (Partes[size_t(s)].isEmpty()) {
            if (s < cuenta()) Resumenes[size_t(s)] = Resumen_Pregunta::De_Error();
            continue;
        }
        // Should the reader give fewer summaries than filled slots, the remaining ones keep the
        // blank summary set above.
        if (siguiente < p.resumenes.size()) Resumenes[size_t(s)] = p.resumenes[siguiente++];
    }
    Ruta = ruta;
    Actual = 0;
    Rellenado();
    Guardado = true;
    Desbloqueado = false;
    return r;
}

Resultado Documento_Test::Guardar(const QString& ruta, const std::function<void(int)>& progreso)
{
    const Resultado r = Guardar_Paquete(ruta, Cabecera, Partes, progreso);
    Guardado = r.ok();
    return r;
}

QString Titulo_Documento(const QString& ruta)
{
    const QString t = QStringLiteral("Quizarion. ") + (ruta.isEmpty() ? QStringLiteral("Sin título...") : ruta);
    if (t.size() <= 100) return t;
    // At most 50 + 8 + 40 = 98 characters, so the shortened caption also keeps within the limit.
    return t.left(50).trimmed() + QStringLiteral(" ...... ") + t.right(40).trimmed();
}

QString Titulo_Progreso(const QString& titulo, int porcentaje)
{
    const QString base = titulo.size() > 60 ? titulo.left(60) + QStringLiteral("... ") : titulo;
    // arg() works on the literal alone, so a "%1" inside a path is not taken for a placeholder.
    return base + QStringLiteral("[ %1 % Realizado ]").arg(porcentaje);
}

QString Texto_Etiqueta(int actual, int cuenta) { return QStringLiteral("Nº %1 [%2]").arg(actual).arg(cuenta); }

std::array<QString, kColumnasLista> Celdas_Fila(int n, const Resumen_Pregunta& r)
{
    const QLocale local;
    static const QString kTipos[] = {QStringLiteral("Test"), QStringLiteral("T/C"), QStringLiteral("Curso")};
    static const QString kMarcas[] = {QStringLiteral("ABC"), QStringLiteral("123"), QStringLiteral("...")};
    // Pads or cuts to exactly three characters: "ab" gains a blank and "jpeg" becomes "jpe", which
    // keeps the two halves of the cell equally wide.
    const auto clase = [](const QString& k) { return k.leftJustified(3, u' ', true); };
    return {
        QString::number(n),
        r.Titulo.trimmed(),
        QString::number(r.Dificultad),
        r.Oro != 0 ? QStringLiteral("Si") : QStringLiteral("No"),
        Texto_Duracion(r.Tiempo_Respuesta),
        QString::number(r.Num_Respuestas),
        QString::number(r.Num_Correctas),
        r.Modo_Test <= 2 ? kTipos[r.Modo_Test] : QString(),
        clase(r.Parte_Tipo_12) + u'/' + clase(r.Parte_Tipo_13),
        kMarcas[std::min<int>(r.Numerica, 2)],
        local.toString(r.Punt_Acierto),
        local.toString(r.Punt_Fallo),
        local.toString(r.Punt_NC),
        QString::number(r.Edad),
        r.Autor.trimmed(),
        local.toString(fecha::deFecha(r.Fecha), QLocale::ShortFormat),
    };
}
