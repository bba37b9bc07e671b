/*
 * Lists the students beside the works they have, and schedules, cancels or repeats works in the
 * classroom folder. recargar() reads both lists from the folder and keeps the results in filas_.
 * elegida() turns the selected table row back into an entry of filas_, which is how cancelar() and
 * repetir() learn the student and the work. After changing the folder, the orders call recargar()
 * so that the screen follows it.
 */
#include "tools/aula/ventana/Pestana_Trabajos.h"

#include "tools/aula/Informes_Aula.h"
#include "tools/aula/ventana/Tablas_Ventana.h"
#include "ui/Avisos.h"
#include "ui/Dialogos_Comunes.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

Pestana_Trabajos::Pestana_Trabajos(QString carpeta, Avisos& avisos, Dialogos_Comunes& dialogos, QWidget* padre)
    : QWidget(padre), carpeta_(std::move(carpeta)), avisos_(avisos), dialogos_(dialogos)
{
    alumnos_ = new QListWidget(this);
    alumnos_->setAccessibleName(QStringLiteral("Alumnos"));
    alumnos_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabla_ = Nueva_Tabla(QStringLiteral("Trabajos de los alumnos"), this);
    // cancelar() and repetir() act on one work, the one elegida() finds, so only one row can be
    // selected.
    tabla_->setSelectionMode(QAbstractItemView::SingleSelection);

    const auto boton = [this](const QString& texto, const std::function<void()>& accion) {
        auto* b = new QPushButton(texto, this);
        connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    auto* izquierda = new QWidget(this);
    auto* li = new QVBoxLayout(izquierda);
    li->setContentsMargins(0, 0, 0, 0);
    auto* titulo = new QLabel(QStringLiteral("&Alumnos:"), izquierda);
    titulo->setBuddy(alumnos_);
    li->addWidget(titulo);
    li->addWidget(alumnos_, 1);
    li->addWidget(boton(QStringLiteral("Todos los alumnos"), [this] { alumnos_->selectAll(); }));
    li->addWidget(boton(QStringLiteral("Programar trabajo…"), [this] { programar(); }));

    auto* derecha = new QWidget(this);
    auto* ld = new QVBoxLayout(derecha);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->addWidget(tabla_, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(boton(QStringLiteral("Cancelar trabajo"), [this] { cancelar(); }));
    botones->addWidget(boton(QStringLiteral("Volver a hacer"), [this] { repetir(); }));
    botones->addStretch();
    ld->addLayout(botones);

    auto* division = new QSplitter(this);
    division->addWidget(izquierda);
    division->addWidget(derecha);
    division->setStretchFactor(1, 3);
    auto* l = new QVBoxLayout(this);
    l->addWidget(division);
    recargar();
}

void Pestana_Trabajos::recargar()
{
    // Remembers the selection by student number, since clear() deletes the items. Students still
    // in the list are selected again below; the others drop out.
    const QList<int> antes = [this] {
        QList<int> n;
        for (const QListWidgetItem* i : alumnos_->selectedItems()) n << i->data(Qt::UserRole).toInt();
        return n;
    }();
    alumnos_->clear();
    for (const Alumno_Aula& a : Carpeta_Aula::Listar_Alumnos(carpeta_)) {
        // Built with the list as its parent, so it is already in it when setSelected() is called;
        // an item outside a list cannot be selected.
        auto* i = new QListWidgetItem(QStringLiteral("%1 %2").arg(a.numero).arg(a.nombre), alumnos_);
        i->setData(Qt::UserRole, a.numero);
        i->setSelected(antes.contains(a.numero));
    }
    // filas_ and the table must be renewed together and in the same order, because elegida() uses
    // the table's row as an index into filas_.
    filas_ = Carpeta_Aula::Resultados(carpeta_);
    Llenar_Tabla(tabla_, Informes_Aula::Tabla_Resultados(filas_));
}

// Schedules one package for the selected students. The first attempt never replaces a package; a
// second one, which does, is made only after the teacher agrees.
void Pestana_Trabajos::programar()
{
    const QString titulo = QStringLiteral("Programar trabajo");
    QList<int> alumnos;
    for (const QListWidgetItem* i : alumnos_->selectedItems()) alumnos << i->data(Qt::UserRole).toInt();
    if (alumnos.isEmpty()) {
        avisos_.mensaje(QStringLiteral("Elija antes los alumnos (o pulse Todos los alumnos)."), titulo,
                        Avisos::Icono::Informacion);
        return;
    }
    const QStringList paquete = dialogos_.abrir(titulo, QStringLiteral("Trabajo|*.trk"), QDir::homePath(), false);
    if (paquete.isEmpty()) return;
    Hecho_Aula h = Carpeta_Aula::Programar(carpeta_, paquete.first(), alumnos, false);
    // Tells a clash of names from other failures: for fracciones.trk it looks for
    // tes/fracciones.trk in the classroom folder. If there is no such file, replacing would not
    // help and the error is shown below.
    if (!h.ok() && QFileInfo::exists(QDir(carpeta_).filePath(QStringLiteral("tes/") + QFileInfo(paquete.first()).fileName()))) {
        // Another package of the same name is in tes/: replaced only when the teacher says so.
        if (avisos_.mensaje(h.error + QStringLiteral("\n\n¿Reemplazar el paquete que hay en la carpeta del aula?"), titulo,
                            Avisos::Icono::Pregunta, Avisos::Botones::SiNo, Avisos::Respuesta::No) != Avisos::Respuesta::Si)
            return;
        h = Carpeta_Aula::Programar(carpeta_, paquete.first(), alumnos, true);
    }
    // Reached after either attempt, since h holds the result of the last one.
    if (!h.ok()) {
        avisos_.mensaje(h.error, titulo, Avisos::Icono::Exclamacion);
        return;
    }
    recargar();
    // Scheduling can succeed and still have remarks; they are shown once the table is up to date.
    if (!h.notas.isEmpty()) avisos_.mensaje(h.notas.join(u'\n'), titulo, Avisos::Icono::Informacion);
}

std::optional<Fila_Resultado> Pestana_Trabajos::elegida(const QString& titulo)
{
    const QList<QTableWidgetItem*> items = tabla_->selectedItems();
    // The second test keeps the index inside filas_ should the table have more rows than the list.
    if (items.isEmpty() || items.first()->row() >= filas_.size()) {
        avisos_.mensaje(QStringLiteral("Elija antes un trabajo de la lista."), titulo, Avisos::Icono::Informacion);
        return std::nullopt;
    }
    return filas_[items.first()->row()];
}

void Pestana_Trabajos::cancelar()
{
    const QString titulo = QStringLiteral("Cancelar trabajo");
    const auto f = elegida(titulo);
    if (!f) return;
    // The work is named by student and Id_Trabajo, not by row, so the order does not depend on the
    // table's position.
    const Hecho_Aula h = Carpeta_Aula::Cancelar_Trabajo(carpeta_, f->alumno, f->trabajo.Id_Trabajo);
    if (!h.ok()) avisos_.mensaje(h.error, titulo, Avisos::Icono::Exclamacion);
    // Done after a failure too, so that the table shows what the folder holds now.
    recargar();
}

void Pestana_Trabajos::repetir()
{
    const QString titulo = QStringLiteral("Volver a hacer");
    const auto f = elegida(titulo);
    if (!f) return;
    // Asked first because the earlier result is deleted; No is the default answer, and anything
    // but Yes leaves the folder untouched.
    if (avisos_.mensaje(QStringLiteral("%1 podrá hacer otra vez «%2». Su resultado anterior se borra. ¿Seguir?")
                            .arg(f->nombre, f->trabajo.Titulo.trimmed()),
                        titulo, Avisos::Icono::Pregunta, Avisos::Botones::SiNo, Avisos::Respuesta::No) !=
        Avisos::Respuesta::Si)
        return;
    const Hecho_Aula h = Carpeta_Aula::Repetir_Trabajo(carpeta_, f->alumno, f->trabajo.Id_Trabajo);
    if (!h.ok()) avisos_.mensaje(h.error, titulo, Avisos::Icono::Exclamacion);
    recargar();
}
