#pragma once
// The item analysis of one work: the work's figures, one row per question, the score
// histogram and the facility of each question with the flagged ones marked, and the
// figures as CSV.

#include <QWidget>

class Avisos;
class Dialogos_Comunes;
class QComboBox;
class QTableWidget;
struct Estadisticas_Trabajo;
class QChartView;

class Pestana_Estadisticas : public QWidget
{
    Q_OBJECT
public:
    Pestana_Estadisticas(QString carpeta, Avisos& avisos, Dialogos_Comunes& dialogos, QWidget* padre = nullptr);

    void recargar();
    QComboBox* trabajo() const { return trabajo_; }
    QTableWidget* resumen() const { return resumen_; }
    QTableWidget* preguntas() const { return preguntas_; }
    void exportar();

private:
    void mostrar();
    void dibujar(const Estadisticas_Trabajo& e);

    QString carpeta_;
    Avisos& avisos_;
    Dialogos_Comunes& dialogos_;
    QComboBox* trabajo_;
    QTableWidget* resumen_;
    QTableWidget* preguntas_;
    QChartView* histograma_;
    QChartView* facilidad_;
};
