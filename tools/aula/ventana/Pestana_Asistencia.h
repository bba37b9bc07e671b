#pragma once
// Attendance: one row per day and student, the totals per student, and both as CSV.

#include <QWidget>

class Avisos;
class Dialogos_Comunes;
class QTableWidget;

class Pestana_Asistencia : public QWidget
{
    Q_OBJECT
public:
    Pestana_Asistencia(QString carpeta, Avisos& avisos, Dialogos_Comunes& dialogos, QWidget* padre = nullptr);

    void recargar();
    QTableWidget* porDia() const { return porDia_; }
    void exportar();

private:
    QString carpeta_;
    Avisos& avisos_;
    Dialogos_Comunes& dialogos_;
    QTableWidget* porDia_;
    QTableWidget* porAlumno_;
};
