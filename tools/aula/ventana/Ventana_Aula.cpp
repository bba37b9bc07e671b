/*
 * Builds the teacher's window and runs it over a listening classroom server. Abrir_Ventana_Aula
 * reads the folder's settings, opens the port, and only then makes the window and enters the event
 * loop; a failure before that is written to `err` and returns 1. Inside the window the tabs share
 * the folder path rather than data, so they catch up with one another by reading the folder again.
 */
#include "tools/aula/ventana/Ventana_Aula.h"

#include "tools/aula/Carpeta_Aula.h"
#include "tools/aula/Servidor_Aula.h"
#include "tools/aula/ventana/Pestana_Alumnos.h"
#include "tools/aula/ventana/Pestana_Asistencia.h"
#include "tools/aula/ventana/Pestana_Estadisticas.h"
#include "tools/aula/ventana/Pestana_Notas.h"
#include "tools/aula/ventana/Pestana_Sala.h"
#include "tools/aula/ventana/Pestana_Trabajos.h"
#include "ui/Avisos_Qt.h"
#include "ui/Dialogos_Comunes_Qt.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTextStream>

Ventana_Aula::Ventana_Aula(Servidor_Aula& servidor, const QString& carpeta, Avisos& avisos, Dialogos_Comunes& dialogos,
                           std::function<QDateTime()> hora, QWidget* padre)
    : QMainWindow(padre), carpeta_(carpeta)
{
    setWindowTitle(QStringLiteral("Quizarion Aula — %1").arg(carpeta));
    setAccessibleName(QStringLiteral("Quizarion Aula"));
    pestanas_ = new QTabWidget(this);
    pestanas_->setAccessibleName(QStringLiteral("Secciones"));
    sala_ = new Pestana_Sala(servidor, carpeta, avisos, hora, pestanas_);
    alumnos_ = new Pestana_Alumnos(carpeta, avisos, dialogos, pestanas_);
    trabajos_ = new Pestana_Trabajos(carpeta, avisos, dialogos, pestanas_);
    notas_ = new Pestana_Notas(carpeta, avisos, dialogos, pestanas_);
    estadisticas_ = new Pestana_Estadisticas(carpeta, avisos, dialogos, pestanas_);
    asistencia_ = new Pestana_Asistencia(carpeta, avisos, dialogos, pestanas_);
    pestanas_->addTab(sala_, QStringLiteral("&Aula"));
    pestanas_->addTab(alumnos_, QStringLiteral("A&lumnos"));
    pestanas_->addTab(trabajos_, QStringLiteral("T&rabajos"));
    pestanas_->addTab(notas_, QStringLiteral("&Notas"));
    pestanas_->addTab(estadisticas_, QStringLiteral("&Estadísticas"));
    pestanas_->addTab(asistencia_, QStringLiteral("A&sistencia"));
    // A change made in the class list tab reaches the room and the works at once, without waiting
    // for a change of tab.
    connect(alumnos_, &Pestana_Alumnos::cambiada, this, &Ventana_Aula::leerAlumnos);
    // Connected after the tabs are added, so adding the first one triggers no reload. The branches
    // compare widgets, not the index, so the tabs can be reordered freely; the room has no branch,
    // as leerAlumnos feeds it.
    connect(pestanas_, &QTabWidget::currentChanged, this, [this](int) {
        QWidget* w = pestanas_->currentWidget();
        if (w == alumnos_) alumnos_->recargar();
        else if (w == trabajos_) trabajos_->recargar();
        else if (w == notas_) notas_->recargar();
        else if (w == estadisticas_) estadisticas_->recargar();
        else if (w == asistencia_) asistencia_->recargar();
    });
    setCentralWidget(pestanas_);
    resize(1100, 720);
    // The room is the tab shown first and no tab change announces it, so its list is loaded here.
    leerAlumnos();
}

void Ventana_Aula::leerAlumnos()
{
    sala_->ponerAlumnos(Carpeta_Aula::Listar_Alumnos(carpeta_));
    trabajos_->recargar();
}

int Abrir_Ventana_Aula(const QString& carpetaDada, QTextStream& err)
{
    // The shared-folder rule works from whole paths; the log names the folder too.
    const QString carpeta = QDir(carpetaDada).absolutePath();
    QString error;
    const auto cfg = Carpeta_Aula::Leer_Servidor(carpeta, &error);
    if (!cfg) {
        err << "quizarion-aula: " << error << Qt::endl;
        return 1;
    }
    // The server and both dialog services are declared before the window, which is therefore
    // destroyed first and never outlives what its tabs were given.
    Servidor_Aula servidor;
    // The range is checked before the cast: 65537 would otherwise wrap to port 1 in a quint16.
    if (cfg->Puerto < 1 || cfg->Puerto > 65535 || !servidor.escuchar(QHostAddress::Any, quint16(cfg->Puerto), &error)) {
        err << "quizarion-aula: no se puede escuchar en el puerto " << cfg->Puerto << ": " << error << Qt::endl;
        return 1;
    }
    Avisos_Qt avisos;
    Dialogos_Comunes_Qt dialogos;
    Ventana_Aula ventana(servidor, carpeta, avisos, dialogos);
    ventana.sala()->anotar(QStringLiteral("Servidor del aula en el puerto %1 (los equipos van a %2)")
                               .arg(cfg->Puerto)
                               .arg(cfg->Nombre.trimmed()));
    avisos.ponerVentana(&ventana);
    dialogos.ponerVentana(&ventana);
    ventana.show();
    return QApplication::exec();
}
