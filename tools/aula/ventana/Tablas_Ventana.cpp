/*
 * Turns plain text tables into what the teacher sees: rows in a grid, entries in a combo box, or a
 * CSV file. Nothing is kept here between calls, so a grid from Nueva_Tabla can be filled again and
 * again, each filling replacing the one before.
 */
#include "tools/aula/ventana/Tablas_Ventana.h"

#include "tools/aula/logica/Notas_Trabajo.h"
#include "ui/Avisos.h"
#include "ui/Dialogos_Comunes.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QTableWidget>

QTableWidget* Nueva_Tabla(const QString& nombre, QWidget* padre)
{
    auto* t = new QTableWidget(padre);
    t->setAccessibleName(nombre);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

void Llenar_Tabla(QTableWidget* vista, const Tabla_Aula& tabla)
{
    vista->clearContents();
    vista->setColumnCount(int(tabla.columnas.size()));
    QStringList titulos;
    for (const Columna_Tabla& c : tabla.columnas) titulos << c.titulo;
    vista->setHorizontalHeaderLabels(titulos);
    // Both counts are set before the cells, because the grid takes no item outside its size.
    vista->setRowCount(int(tabla.filas.size()));
    // A row may differ in length from the header: with 3 columns, a row of 5 texts shows its first
    // 3, and a row of 2 leaves the last cell empty.
    for (int f = 0; f < tabla.filas.size(); ++f)
        for (int c = 0; c < tabla.filas[f].size() && c < tabla.columnas.size(); ++c) {
            auto* i = new QTableWidgetItem(tabla.filas[f][c]);
            if (!tabla.columnas[c].texto) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            vista->setItem(f, c, i);
        }
    vista->resizeColumnsToContents();
}

bool Exportar_Csv(const QList<Tabla_Aula>& tablas, const QString& nombre, Dialogos_Comunes& dialogos, Avisos& avisos)
{
    const QString ruta = dialogos.guardar(QStringLiteral("Exportar CSV"), QStringLiteral("Hoja de cálculo CSV|*.csv"),
                                          QDir::home().filePath(nombre));
    if (ruta.isEmpty()) return false;
    const QString error = Tabla::Guardar_Csv(tablas, ruta);
    if (!error.isEmpty()) {
        avisos.mensaje(QStringLiteral("No se pudo guardar %1: %2").arg(ruta, error), QStringLiteral("Exportar CSV"),
                       Avisos::Icono::Critico);
        return false;
    }
    return true;
}

void Llenar_Trabajos(QComboBox* combo, const QList<Fila_Resultado>& filas)
{
    const QString antes = combo->currentData().toString();
    // Clearing and refilling would announce index changes; silenced, the caller must refresh
    // whatever depends on the choice.
    combo->blockSignals(true);
    combo->clear();
    for (const Trabajo_Aula& t : Notas_Trabajo::Trabajos(filas))
        combo->addItem(QStringLiteral("%1 (%2: %3 de %4 hechos)").arg(t.titulo, t.archivo).arg(t.hechos).arg(t.alumnos),
                       t.archivo);
    const int i = combo->findData(antes);
    // findData gives -1 when the earlier work is gone, which falls back to the first entry.
    combo->setCurrentIndex(i >= 0 ? i : 0);
    combo->blockSignals(false);
}
