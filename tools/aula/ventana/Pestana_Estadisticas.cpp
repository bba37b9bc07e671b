/*
 * Analyses the results of one chosen work and shows them as two tables and two bar charts. A new
 * choice in the combo box, or recargar(), leads to mostrar(), which gets its figures from
 * analizar(), fills the tables and passes the statistics to dibujar(). No analysis is kept between
 * calls, so exportar() runs analizar() again. The work is identified by the combo box's item data,
 * not by the text it shows.
 */
#include "tools/aula/ventana/Pestana_Estadisticas.h"

#include "tools/aula/Informes_Aula.h"
#include "tools/aula/logica/Estadisticas_Trabajo.h"
#include "tools/aula/ventana/Tablas_Ventana.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// What one reading of the folder yields. alumnos counts all the marks of the work, while e is
// computed from what Resultados_Hechos() picks out of them, so the two need not rest on the same
// number of students.
struct Analisis
{
    Trabajo_Aula trabajo;
    int alumnos = 0;
    Estadisticas_Trabajo e;
};

// Reads the results again at each call; a work that is not among them gives nullopt, which callers
// must check before using the figures.
std::optional<Analisis> analizar(const QString& carpeta, const QString& archivo)
{
    const QList<Fila_Resultado> filas = Carpeta_Aula::Resultados(carpeta);
    const auto trabajo = Notas_Trabajo::Buscar(filas, archivo);
    if (!trabajo) return std::nullopt;
    const QList<Nota_Alumno> notas = Notas_Trabajo::Notas(filas, trabajo->archivo);
    return Analisis{*trabajo, int(notas.size()),
                    Calcular_Estadisticas(Notas_Trabajo::Resultados_Hechos(notas),
                                          Notas_Trabajo::Preguntas_Habituales(notas))};
}

QChartView* grafico(const QString& nombre, QWidget* padre)
{
    auto* v = new QChartView(padre);
    v->setAccessibleName(nombre);
    v->setRenderHint(QPainter::Antialiasing);
    v->setMinimumHeight(220);
    return v;
}

// A new chart of one bar series with its axes; the view takes it.
void ponerBarras(QChartView* vista, const QString& titulo, QAbstractBarSeries* serie, const QStringList& categorias,
                 const QString& tituloY, double maximo)
{
    auto* chart = new QChart;
    chart->setTitle(titulo);
    // The series and each axis must be in the chart before attachAxis() joins them.
    chart->addSeries(serie);
    auto* x = new QBarCategoryAxis;
    x->append(categorias);
    chart->addAxis(x, Qt::AlignBottom);
    serie->attachAxis(x);
    auto* y = new QValueAxis;
    // The range goes first because both branches below work on it: a maximum of 4 gets 5 ticks, 0
    // to 4 in steps of 1, while 25 is left to applyNiceNumbers(), which may widen the range.
    y->setRange(0, maximo);
    // Counts of students are whole: one tick per student while they fit.
    if (maximo <= 10) y->setTickCount(int(maximo) + 1);
    else y->applyNiceNumbers();
    y->setTitleText(tituloY);
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(y);
    chart->legend()->setVisible(serie->count() > 1);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // setChart() gives the view the new chart but hands the old one back to the caller, so it is
    // deleted here, after the swap; without this each redraw would leak a chart.
    QChart* antes = vista->chart();
    vista->setChart(chart);
    delete antes;
}

} // namespace

Pestana_Estadisticas::Pestana_Estadisticas(QString carpeta, Avisos& avisos, Dialogos_Comunes& dialogos, QWidget* padre)
    : QWidget(padre), carpeta_(std::move(carpeta)), avisos_(avisos), dialogos_(dialogos)
{
    trabajo_ = new QComboBox(this);
    trabajo_->setAccessibleName(QStringLiteral("Trabajo"));
    connect(trabajo_, &QComboBox::currentIndexChanged, this, &Pestana_Estadisticas::mostrar);
    resumen_ = Nueva_Tabla(QStringLiteral("Resumen del trabajo"), this);
    preguntas_ = Nueva_Tabla(QStringLiteral("Estadísticas por pregunta"), this);
    histograma_ = grafico(QStringLiteral("Histograma de puntuaciones"), this);
    facilidad_ = grafico(QStringLiteral("Facilidad por pregunta"), this);
    auto* exportar = new QPushButton(QStringLiteral("Exportar CSV…"), this);
    connect(exportar, &QPushButton::clicked, this, &Pestana_Estadisticas::exportar);

    auto* arriba = new QHBoxLayout;
    auto* etiqueta = new QLabel(QStringLiteral("&Trabajo:"), this);
    etiqueta->setBuddy(trabajo_);
    arriba->addWidget(etiqueta);
    arriba->addWidget(trabajo_, 1);
    arriba->addWidget(exportar);
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(resumen_, 0, 0);
    rejilla->addWidget(preguntas_, 0, 1);
    rejilla->addWidget(histograma_, 1, 0);
    rejilla->addWidget(facilidad_, 1, 1);
    rejilla->setColumnStretch(0, 2);
    rejilla->setColumnStretch(1, 3);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addLayout(rejilla, 1);
    // Stays last: mostrar() writes to both tables and both charts, so they must exist by now.
    recargar();
}

void Pestana_Estadisticas::recargar()
{
    Llenar_Trabajos(trabajo_, Carpeta_Aula::Resultados(carpeta_));
    // Called outright because the combo box signals only a change of index, and the results may
    // have changed under the same choice.
    mostrar();
}

void Pestana_Estadisticas::mostrar()
{
    const auto a = analizar(carpeta_, trabajo_->currentData().toString());
    // With no work found, default statistics take the same path, so the figures of the previous
    // work do not stay on screen.
    const Estadisticas_Trabajo e = a ? a->e : Estadisticas_Trabajo{};
    Llenar_Tabla(resumen_, a ? Informes_Aula::Tabla_Resumen(a->trabajo, e, a->alumnos) : Tabla_Aula{});
    Llenar_Tabla(preguntas_, Informes_Aula::Tabla_Preguntas(e));
    dibujar(e);
}

void Pestana_Estadisticas::dibujar(const Estadisticas_Trabajo& e)
{
    auto* alumnos = new QBarSet(QStringLiteral("Alumnos"));
    QStringList clases;
    // Starts at 1 so that the axis never gets the empty range 0 to 0 when no student is counted.
    int mayor = 1;
    for (int c = 0; c < estadisticas::kClasesHistograma; ++c) {
        // Ten classes give a width of 10 and the labels 0, 10, up to 90. The division is whole and
        // the chart's title speaks of tramos of 10, so another number of classes needs both looked
        // at.
        const int ancho = 100 / estadisticas::kClasesHistograma;
        clases << QString::number(c * ancho); // the class's lower bound, in %
        *alumnos << e.histograma[size_t(c)];
        mayor = qMax(mayor, e.histograma[size_t(c)]);
    }
    auto* serie = new QBarSeries;
    serie->append(alumnos);
    ponerBarras(histograma_, QStringLiteral("Alumnos por % de aciertos (en tramos de 10)"), serie, clases,
                QStringLiteral("Alumnos"), mayor);

    // Two stacked sets, one of them empty at each question, so a flagged question
    // stands out in its own colour and the legend says why.
    auto* normales = new QBarSet(QStringLiteral("Facilidad"));
    auto* senaladas = new QBarSet(QStringLiteral("Señalada: discrimina poco o es extrema"));
    senaladas->setColor(QColor(0xd0, 0x40, 0x30));
    QStringList numeros;
    // Both sets get a value for each question, which keeps them in step with the labels: a
    // facility of 0.65 adds 65 to one set and 0 to the other.
    for (const Estadistica_Pregunta& p : e.porPregunta) {
        numeros << QString::number(p.pregunta);
        *normales << (p.senalada() ? 0.0 : 100 * p.facilidad);
        *senaladas << (p.senalada() ? 100 * p.facilidad : 0.0);
    }
    auto* apiladas = new QStackedBarSeries;
    apiladas->append(normales);
    apiladas->append(senaladas);
    ponerBarras(facilidad_, QStringLiteral("Facilidad por pregunta (% de aciertos)"), apiladas, numeros,
                QStringLiteral("%"), 100);
    // Replaces the ticks chosen in ponerBarras() with 0, 25, 50, 75 and 100. The cast holds
    // because the only vertical axis added there is a QValueAxis.
    static_cast<QValueAxis*>(facilidad_->chart()->axes(Qt::Vertical).first())->setTickCount(5);
}

void Pestana_Estadisticas::exportar()
{
    const auto a = analizar(carpeta_, trabajo_->currentData().toString());
    if (!a) return;
    // Only the last extension is dropped from the work's file name: tema.1.trk suggests
    // estadisticas-tema.1.csv.
    Exportar_Csv({Informes_Aula::Tabla_Resumen(a->trabajo, a->e, a->alumnos), Informes_Aula::Tabla_Preguntas(a->e)},
                 QStringLiteral("estadisticas-%1.csv").arg(QFileInfo(a->trabajo.archivo).completeBaseName()), dialogos_,
                 avisos_);
}
