#include "tools/aula/ventana/Ventana_Aula.h"

#include "tools/aula/Carpeta_Aula.h"
#include "tools/aula/Servidor_Aula.h"
#include "tools/aula/ventana/Pestana_Sala.h"
#include "ui/Avisos_Qt.h"
#include "ui/Dialogos_Comunes_Qt.h"

#include <QApplication>
#include <QTabWidget>
#include <QTextStream>

Ventana_Aula::Ventana_Aula(Servidor_Aula& servidor, const QString& carpeta, Avisos& avisos, Dialogos_Comunes& dialogos,
                           std::function<QDateTime()> hora, QWidget* padre)
    : QMainWindow(padre), carpeta_(carpeta)
{
    (void)dialogos;
    setWindowTitle(QStringLiteral("Quizarion Aula — %1").arg(carpeta));
    setAccessibleName(QStringLiteral("Quizarion Aula"));
    pestanas_ = new QTabWidget(this);
    pestanas_->setAccessibleName(QStringLiteral("Secciones"));
    sala_ = new Pestana_Sala(servidor, carpeta, avisos, hora, pestanas_);
    pestanas_->addTab(sala_, QStringLiteral("&Aula"));
    setCentralWidget(pestanas_);
    resize(1100, 720);
    leerAlumnos();
}

void Ventana_Aula::leerAlumnos()
{
    sala_->ponerAlumnos(Carpeta_Aula::Listar_Alumnos(carpeta_));
}

int Abrir_Ventana_Aula(const QString& carpeta, QTextStream& err)
{
    QString error;
    const auto cfg = Carpeta_Aula::Leer_Servidor(carpeta, &error);
    if (!cfg) {
        err << "quizarion-aula: " << error << Qt::endl;
        return 1;
    }
    Servidor_Aula servidor;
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
