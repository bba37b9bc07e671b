/*
 * Shows attendance in two tables, by day and by student, both worked out from the same rows of the
 * shared folder. Nothing is edited here and no rows are kept: recargar() and exportar() each read
 * the folder and build both tables again.
 */
#include "tools/aula/ventana/Pestana_Asistencia.h"

#include "tools/aula/logica/Asistencia_Aula.h"
#include "tools/aula/ventana/Tablas_Ventana.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

Pestana_Asistencia::Pestana_Asistencia(QString carpeta, Avisos& avisos, Dialogos_Comunes& dialogos, QWidget* padre)
    : QWidget(padre), carpeta_(std::move(carpeta)), avisos_(avisos), dialogos_(dialogos)
{
    porDia_ = Nueva_Tabla(QStringLiteral("Asistencia por día"), this);
    porAlumno_ = Nueva_Tabla(QStringLiteral("Asistencia por alumno"), this);
    auto* exportar = new QPushButton(QStringLiteral("Exportar CSV…"), this);
    connect(exportar, &QPushButton::clicked, this, &Pestana_Asistencia::exportar);
    auto* l = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(QStringLiteral("Por día y alumno:"), this), 1);
    arriba->addWidget(exportar);
    l->addLayout(arriba);
    l->addWidget(porDia_, 2);
    l->addWidget(new QLabel(QStringLiteral("Por alumno:"), this));
    l->addWidget(porAlumno_, 1);
    // Both tables must exist by now, since this fills them.
    recargar();
}

void Pestana_Asistencia::recargar()
{
    // One reading serves both tables, so they cannot disagree when a record is added in between.
    const QList<Fila_Asistencia> filas = Carpeta_Aula::Asistencias(carpeta_);
    Llenar_Tabla(porDia_, Asistencia_Aula::Tabla_Por_Dia(Asistencia_Aula::Por_Dia(filas)));
    Llenar_Tabla(porAlumno_, Asistencia_Aula::Tabla_Por_Alumno(Asistencia_Aula::Por_Alumno(filas)));
}

void Pestana_Asistencia::exportar()
{
    // The export reads afresh, so it can hold records newer than those on screen until recargar()
    // runs again.
    const QList<Fila_Asistencia> filas = Carpeta_Aula::Asistencias(carpeta_);
    Exportar_Csv({Asistencia_Aula::Tabla_Por_Dia(Asistencia_Aula::Por_Dia(filas)),
                  Asistencia_Aula::Tabla_Por_Alumno(Asistencia_Aula::Por_Alumno(filas))},
                 QStringLiteral("asistencia.csv"), dialogos_, avisos_);
}
