#pragma once
// The marks of one work, one row per student who has it, and their CSV.

#include <QWidget>

class Avisos;
class Dialogos_Comunes;
class QComboBox;
class QTableWidget;

class Pestana_Notas : public QWidget
{
    Q_OBJECT
public:
    Pestana_Notas(QString carpeta, Avisos& avisos, Dialogos_Comunes& dialogos, QWidget* padre = nullptr);

    void recargar();
    QComboBox* trabajo() const { return trabajo_; }
    QTableWidget* tabla() const { return tabla_; }
    void exportar();

private:
    void mostrar();

    QString carpeta_;
    Avisos& avisos_;
    Dialogos_Comunes& dialogos_;
    QComboBox* trabajo_;
    QTableWidget* tabla_;
};
