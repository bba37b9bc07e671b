/*
 * Shows the class list and edits it through a form of three fields. Selecting a row only copies it
 * into the form; the number in the form, not the selection, decides which student an action works
 * on. Actions that write hand their error text to hecho(), which either shows it or reloads the
 * table and emits cambiada. The list is read from the folder again for each use, so the table is
 * only a view of it.
 */
#include "tools/aula/ventana/Pestana_Alumnos.h"

#include "tools/aula/Carpeta_Aula.h"
#include "tools/aula/logica/Lista_Clase.h"
#include "tools/aula/ventana/Tablas_Ventana.h"
#include "ui/Avisos.h"
#include "ui/Dialogos_Comunes.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

Pestana_Alumnos::Pestana_Alumnos(QString carpeta, Avisos& avisos, Dialogos_Comunes& dialogos, QWidget* padre)
    : QWidget(padre), carpeta_(std::move(carpeta)), avisos_(avisos), dialogos_(dialogos)
{
    tabla_ = Nueva_Tabla(QStringLiteral("Lista de alumnos"), this);
    tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(tabla_, &QTableWidget::itemSelectionChanged, this, &Pestana_Alumnos::alElegir);

    numero_ = new QSpinBox(this);
    // The box cannot hold a number outside this range, so the actions use its value without
    // checking it.
    numero_->setRange(1, carpeta_aula::kMayorAlumno);
    numero_->setAccessibleName(QStringLiteral("Número"));
    nombre_ = new QLineEdit(this);
    nombre_->setAccessibleName(QStringLiteral("Nombre"));
    nombre_->setMaxLength(lista_clase::kLargoNombre);
    clave_ = new QLineEdit(this);
    clave_->setAccessibleName(QStringLiteral("Clave"));
    clave_->setMaxLength(carpeta_aula::kLargoClave);
    clave_->setPlaceholderText(QStringLiteral("vacía: se elige una al azar"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Número:"), numero_);
    form->addRow(QStringLiteral("N&ombre:"), nombre_);
    form->addRow(QStringLiteral("C&lave:"), clave_);

    auto* botones = new QHBoxLayout;
    const auto boton = [&](const QString& texto, void (Pestana_Alumnos::*accion)()) {
        auto* b = new QPushButton(texto, this);
        connect(b, &QPushButton::clicked, this, accion);
        botones->addWidget(b);
    };
    boton(QStringLiteral("Añadir"), &Pestana_Alumnos::anadir);
    boton(QStringLiteral("Guardar cambios"), &Pestana_Alumnos::guardar);
    boton(QStringLiteral("Nueva clave"), &Pestana_Alumnos::nuevaClave);
    boton(QStringLiteral("Quitar"), &Pestana_Alumnos::quitar);
    botones->addStretch();
    boton(QStringLiteral("Importar CSV…"), &Pestana_Alumnos::importar);
    boton(QStringLiteral("Exportar CSV…"), &Pestana_Alumnos::exportar);

    auto* l = new QVBoxLayout(this);
    l->addWidget(tabla_, 1);
    l->addLayout(form);
    l->addLayout(botones);
    // This comes last because it fills tabla_, which must already exist.
    recargar();
}

void Pestana_Alumnos::recargar()
{
    Llenar_Tabla(tabla_, Lista_Clase::Tabla_Alumnos(Carpeta_Aula::Listar_Alumnos(carpeta_)));
}

void Pestana_Alumnos::alElegir()
{
    const QList<QTableWidgetItem*> elegidos = tabla_->selectedItems();
    // When the selection is emptied the form keeps what it had, including text not yet saved.
    if (elegidos.isEmpty()) return;
    const int f = elegidos.first()->row();
    // Columns 0, 1 and 2 must be number, name and code, in the order Lista_Clase::Tabla_Alumnos()
    // gives them; a change there has to be followed here.
    numero_->setValue(tabla_->item(f, 0)->text().toInt());
    nombre_->setText(tabla_->item(f, 1)->text());
    clave_->setText(tabla_->item(f, 2)->text());
}

// An empty error means success. The table is reloaded before the signal goes out, so whoever
// listens finds this tab already up to date. The result tells callers whether they may go on to
// fill the form.
bool Pestana_Alumnos::hecho(const QString& error, const QString& titulo)
{
    if (!error.isEmpty()) {
        avisos_.mensaje(error, titulo, Avisos::Icono::Exclamacion);
        return false;
    }
    recargar();
    Q_EMIT cambiada();
    return true;
}

void Pestana_Alumnos::anadir()
{
    const QString clave = clave_->text().trimmed();
    Alumno_Aula a;
    // A number shown for a student already there is not taken over: the first free one is.
    const bool libre = !Carpeta_Aula::Leer_Alumno(carpeta_, numero_->value());
    // If number 5 is taken, nullopt is passed in its place, and likewise for a blank code. The
    // number and code really given come back in a and go into the form below, so the teacher sees
    // them.
    const Hecho_Aula h = Carpeta_Aula::Anadir_Alumno(carpeta_, nombre_->text(),
                                                     libre ? std::optional<int>(numero_->value()) : std::nullopt,
                                                     clave.isEmpty() ? std::nullopt : std::optional<QString>(clave),
                                                     false, &a);
    if (hecho(h.error, QStringLiteral("Añadir alumno"))) {
        numero_->setValue(a.numero);
        clave_->setText(a.clave);
    }
}

// Unlike anadir(), this passes the number as it stands even when a student already has it, with
// true as the last argument so that the entry can be changed.
void Pestana_Alumnos::guardar()
{
    const QString clave = clave_->text().trimmed();
    const Hecho_Aula h = Carpeta_Aula::Anadir_Alumno(carpeta_, nombre_->text(), numero_->value(),
                                                     clave.isEmpty() ? std::nullopt : std::optional<QString>(clave),
                                                     true);
    hecho(h.error, QStringLiteral("Guardar alumno"));
}

void Pestana_Alumnos::nuevaClave()
{
    const std::optional<Alumno_Aula> a = Carpeta_Aula::Leer_Alumno(carpeta_, numero_->value());
    if (!a) {
        avisos_.mensaje(QStringLiteral("No hay ningún alumno con el número %1.").arg(numero_->value()),
                        QStringLiteral("Nueva clave"), Avisos::Icono::Informacion);
        return;
    }
    Alumno_Aula nuevo;
    // Name and number come from the stored record, so a name edited in the form but not saved is
    // not written along with the new code.
    const Hecho_Aula h = Carpeta_Aula::Anadir_Alumno(carpeta_, a->nombre, a->numero, std::nullopt, true, &nuevo);
    if (hecho(h.error, QStringLiteral("Nueva clave"))) clave_->setText(nuevo.clave);
}

void Pestana_Alumnos::quitar()
{
    const std::optional<Alumno_Aula> a = Carpeta_Aula::Leer_Alumno(carpeta_, numero_->value());
    if (!a) return;
    // The question names the student as stored, which may differ from the text in the form. Any
    // answer but Si leaves the list alone.
    if (avisos_.mensaje(QStringLiteral("¿Quitar de la lista a %1 %2? Sus trabajos y su asistencia se conservan.")
                            .arg(a->numero)
                            .arg(a->nombre),
                        QStringLiteral("Quitar alumno"), Avisos::Icono::Pregunta, Avisos::Botones::SiNo,
                        Avisos::Respuesta::No) != Avisos::Respuesta::Si)
        return;
    hecho(Carpeta_Aula::Quitar_Alumno(carpeta_, a->numero).error, QStringLiteral("Quitar alumno"));
}

void Pestana_Alumnos::importar()
{
    const QStringList archivos = dialogos_.abrir(QStringLiteral("Importar lista de alumnos"),
                                                 QStringLiteral("Hoja de cálculo CSV|*.csv;*.txt"), QDir::homePath(), false);
    if (archivos.isEmpty()) return;
    const QString titulo = QStringLiteral("Importar lista de alumnos");
    // Checked whole first: the teacher hears what would change before anything does.
    Importacion_Lista prueba = Lista_Clase::Importar(carpeta_, archivos.first(), false, true);
    // The first trial runs without replacing. If it fails, a second one with replacing tells the
    // two kinds of error apart: when that fails too, replacing would not help and nothing is
    // imported; when it passes, the conflicts are the only obstacle and the teacher decides.
    bool reemplazar = false;
    if (!prueba.ok()) {
        const Importacion_Lista conReemplazo = Lista_Clase::Importar(carpeta_, archivos.first(), true, true);
        if (!conReemplazo.ok()) {
            // At most 20 errors are shown, so a long file does not make an endless message.
            avisos_.mensaje(QStringLiteral("No se ha importado nada:\n") + prueba.errores.mid(0, 20).join(u'\n'), titulo,
                            Avisos::Icono::Exclamacion);
            return;
        }
        if (avisos_.mensaje(QStringLiteral("El archivo da a otros alumnos números que ya están en la lista:\n%1\n\n"
                                           "¿Reemplazarlos?")
                                .arg(prueba.errores.mid(0, 20).join(u'\n')),
                            titulo, Avisos::Icono::Pregunta, Avisos::Botones::SiNo, Avisos::Respuesta::No) !=
            Avisos::Respuesta::Si)
            return;
        reemplazar = true;
    }
    // The file is read again for the real import, which can still fail if something changed since
    // the trial, so its errors are checked too. With no errors the joined text is empty, which
    // hecho() takes as success.
    const Importacion_Lista hecha = Lista_Clase::Importar(carpeta_, archivos.first(), reemplazar);
    if (!hecho(hecha.errores.join(u'\n'), titulo)) return;
    avisos_.mensaje(QStringLiteral("Alumnos nuevos: %1; cambiados: %2; sin cambios: %3.")
                        .arg(hecha.nuevos.size())
                        .arg(hecha.cambiados.size())
                        .arg(hecha.iguales.size()),
                    titulo, Avisos::Icono::Informacion);
}

void Pestana_Alumnos::exportar()
{
    // The rows come from the folder and not from the table widget, so the form's unsaved text
    // never reaches the file.
    Exportar_Csv({Lista_Clase::Tabla_Alumnos(Carpeta_Aula::Listar_Alumnos(carpeta_))}, QStringLiteral("alumnos.csv"),
                 dialogos_, avisos_);
}
