#pragma once
// What every tab of the classroom window does with a table of texts: shows it in a
// read-only grid and saves it as CSV where the teacher chooses.

#include "tools/aula/logica/Tabla_Aula.h"

class Avisos;
class Dialogos_Comunes;
class QComboBox;
class QTableWidget;
struct Fila_Resultado;
class QWidget;

// A read-only grid of whole rows, named for the accessibility tree.
QTableWidget* Nueva_Tabla(const QString& nombre, QWidget* padre);
void Llenar_Tabla(QTableWidget* vista, const Tabla_Aula& tabla);
// Asks for a file (`nombre` is the name offered) and writes the tables there as CSV;
// a failure is told. False when nothing was written.
bool Exportar_Csv(const QList<Tabla_Aula>& tablas, const QString& nombre, Dialogos_Comunes& dialogos, Avisos& avisos);
// The works of the lists in a combo box (title, the file name as its data), the one
// chosen before kept when it is still there.
void Llenar_Trabajos(QComboBox* combo, const QList<Fila_Resultado>& filas);
