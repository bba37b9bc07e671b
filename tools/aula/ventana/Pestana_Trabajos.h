#pragma once
// The works: a package scheduled for the chosen students (one, a group or all), every
// entry of every student's list (pending and done), a pending one cancelled and a
// done one offered again.

#include "tools/aula/Carpeta_Aula.h"

#include <QWidget>

class Avisos;
class Dialogos_Comunes;
class QListWidget;
class QTableWidget;

class Pestana_Trabajos : public QWidget
{
    Q_OBJECT
public:
    Pestana_Trabajos(QString carpeta, Avisos& avisos, Dialogos_Comunes& dialogos, QWidget* padre = nullptr);

    void recargar();
    QListWidget* alumnos() const { return alumnos_; }
    QTableWidget* tabla() const { return tabla_; }

    // What the buttons call.
    void programar();
    void cancelar();
    void repetir();

private:
    // The entry of the chosen row; nothing (and the teacher told) when none is.
    std::optional<Fila_Resultado> elegida(const QString& titulo);

    QString carpeta_;
    Avisos& avisos_;
    Dialogos_Comunes& dialogos_;
    QListWidget* alumnos_;
    QTableWidget* tabla_;
    QList<Fila_Resultado> filas_; // as the grid shows them
};
