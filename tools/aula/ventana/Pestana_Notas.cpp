/*
 * Shows the marks of the work chosen in a combo box and exports them. recargar() refills the list
 * of works and then the table; a new choice only runs mostrar(). Both mostrar() and exportar()
 * read the results from the folder again, so an export may be newer than the table on screen.
 */
#include "tools/aula/ventana/Pestana_Notas.h"

#include "tools/aula/Informes_Aula.h"
#include "tools/aula/ventana/Tablas_Ventana.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

Pestana_Notas::Pestana_Notas(QString carpeta, Avisos& avisos, Dialogos_Comunes& dialogos, QWidget* padre)
    : QWidget(padre), carpeta_(std::move(carpeta)), avisos_(avisos), dialogos_(dialogos)
{
    trabajo_ = new QComboBox(this);
    trabajo_->setAccessibleName(QStringLiteral("Trabajo"));
    connect(trabajo_, &QComboBox::currentIndexChanged, this, &Pestana_Notas::mostrar);
    tabla_ = Nueva_Tabla(QStringLiteral("Notas"), this);
    auto* exportar = new QPushButton(QStringLiteral("Exportar CSV…"), this);
    connect(exportar, &QPushButton::clicked, this, &Pestana_Notas::exportar);

    auto* arriba = new QHBoxLayout;
    auto* etiqueta = new QLabel(QStringLiteral("&Trabajo:"), this);
    etiqueta->setBuddy(trabajo_);
    arriba->addWidget(etiqueta);
    arriba->addWidget(trabajo_, 1);
    arriba->addWidget(exportar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(tabla_, 1);
    // Comes after the table is created, since mostrar() fills it.
    recargar();
}

void Pestana_Notas::recargar()
{
    Llenar_Trabajos(trabajo_, Carpeta_Aula::Resultados(carpeta_));
    // Needed even when the choice stays the same: the combo box then sends no signal, yet the
    // marks may be new.
    mostrar();
}

void Pestana_Notas::mostrar()
{
    Llenar_Tabla(tabla_, Informes_Aula::Tabla_Notas(
                             Notas_Trabajo::Notas(Carpeta_Aula::Resultados(carpeta_), trabajo_->currentData().toString())));
}

void Pestana_Notas::exportar()
{
    const QString archivo = trabajo_->currentData().toString();
    // No work is chosen, so there is nothing to export and no file dialog is opened.
    if (archivo.isEmpty()) return;
    Exportar_Csv({Informes_Aula::Tabla_Notas(Notas_Trabajo::Notas(Carpeta_Aula::Resultados(carpeta_), archivo))},
                 QStringLiteral("notas-%1.csv").arg(QFileInfo(archivo).completeBaseName()), dialogos_, avisos_);
}
