/*
 * Gathers the print choices for the open work and sends it to a PDF file or a printer.
 * Abrir_Imprimir() turns away a work without questions and shows the dialog; Aceptar() then turns
 * the controls into options, asks for the destination, reads the work from the document in memory
 * and prints it. Every way out of Aceptar() other than success returns false, which keeps the
 * dialog open so that the user can change something and try again.
 */
#include "editor/Imprimir.h"

#include "ui/Cursor_Ocupado.h"
#include "impresion/Imprimir_Trabajo.h"
#include "core/formatos/Modos_Test.h"
#include "impresion/Versiones_Impresion.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QString kError = QStringLiteral("ERROR");
} // namespace

Imprimir::Imprimir(Contexto_Editor& contexto, QWidget* padre) : QDialog(padre), c_(contexto)
{
    setObjectName(QStringLiteral("Imprimir"));
    setWindowTitle(QStringLiteral("Imprimir / PDF"));
    setAccessibleName(QStringLiteral("Imprimir / PDF"));
    // Aceptar() calls this once page size and document name are set, so the system dialog starts
    // from them.
    elegirImpresora = [](QPrinter& impresora, QWidget* padre) {
        QPrintDialog d(&impresora, padre);
        d.setWindowTitle(QStringLiteral("Imprimir"));
        return d.exec() == QDialog::Accepted;
    };

    auto* caja = new QVBoxLayout(this);
    auto* contenido = new QGroupBox(QStringLiteral("Contenido"), this);
    contenido->setObjectName(QStringLiteral("Contenido"));
    auto* formulario = new QFormLayout(contenido);
    versiones_ = new QSpinBox(contenido);
    versiones_->setObjectName(QStringLiteral("Versiones"));
    versiones_->setRange(1, versiones_impresion::kMaximo);
    versiones_->setAccessibleName(QStringLiteral("Número de versiones"));
    versiones_->setAccessibleDescription(
        QStringLiteral("Cada versión baraja las preguntas o las respuestas cuando el trabajo lo pide"));
    formulario->addRow(QStringLiteral("Número de &versiones:"), versiones_);
    clave_ = new QCheckBox(QStringLiteral("Incluir la &clave de respuestas de cada versión"), contenido);
    clave_->setObjectName(QStringLiteral("Clave"));
    clave_->setChecked(true);
    explicaciones_ = new QCheckBox(QStringLiteral("Incluir las &explicaciones en la clave"), contenido);
    explicaciones_->setObjectName(QStringLiteral("Explicaciones"));
    hoja_ = new QCheckBox(QStringLiteral("Añadir una &hoja de respuestas para el alumno"), contenido);
    hoja_->setObjectName(QStringLiteral("Hoja_Respuestas"));
    formulario->addRow(clave_);
    formulario->addRow(explicaciones_);
    formulario->addRow(hoja_);
    // toggled fires only on a change, which is enough because both boxes start out in step: key
    // ticked, explanations enabled. Unticking the key greys the other box but keeps its tick.
    connect(clave_, &QCheckBox::toggled, explicaciones_, &QWidget::setEnabled);
    caja->addWidget(contenido);

    // A course has no answers: it prints once, as a handout.
    if (c_.documento.Cabecera.Modo_Test == modo_test::kCurso) {
        // The casts give the list one common type. Disabling keeps the values, so Aceptar() still
        // reads one version; a locked key box also cannot switch the explanations back on.
        for (QWidget* w : {static_cast<QWidget*>(versiones_), static_cast<QWidget*>(clave_),
                           static_cast<QWidget*>(explicaciones_), static_cast<QWidget*>(hoja_)})
            w->setEnabled(false);
        auto* aviso = new QLabel(QStringLiteral("Un curso se imprime una sola vez, como apuntes."), this);
        aviso->setObjectName(QStringLiteral("Aviso_Curso"));
        caja->addWidget(aviso);
    }

    auto* destino = new QGroupBox(QStringLiteral("Destino"), this);
    destino->setObjectName(QStringLiteral("Destino"));
    auto* cajaDestino = new QVBoxLayout(destino);
    pdf_ = new QRadioButton(QStringLiteral("Archivo &PDF"), destino);
    pdf_->setObjectName(QStringLiteral("Destino_PDF"));
    pdf_->setChecked(true);
    impresora_ = new QRadioButton(QStringLiteral("&Impresora del sistema"), destino);
    impresora_->setObjectName(QStringLiteral("Destino_Impresora"));
    cajaDestino->addWidget(pdf_);
    cajaDestino->addWidget(impresora_);
    caja->addWidget(destino);

    auto* botones = new QDialogButtonBox(this);
    auto* aceptar = botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    aceptar->setObjectName(QStringLiteral("Aceptar"));
    aceptar->setDefault(true);
    auto* cancelar = botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    // The click is handled here instead of through the button box's accepted signal, so the dialog
    // closes only after a successful print.
    connect(aceptar, &QPushButton::clicked, this, [this] {
        if (Aceptar()) accept();
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    caja->addWidget(botones);
}

bool Imprimir::Aceptar()
{
    Opciones_Impresion o;
    o.versiones = versiones_->value();
    o.clave = clave_->isChecked();
    // A greyed box can still be ticked, so the key is tested too: with the key off and the
    // explanations ticked this gives false.
    o.explicaciones = o.clave && explicaciones_->isChecked();
    o.hoja_respuestas = hoja_->isChecked();

    QString ruta;
    if (pdf_->isChecked()) {
        const Documento_Test& d = c_.documento;
        // A work without a path has no folder of its own, so the dialog starts in the tests
        // folder.
        const QString carpeta = d.Ruta.isEmpty() ? c_.carpetas.test() : QFileInfo(d.Ruta).absolutePath();
        ruta = c_.dialogos.guardar(QStringLiteral("Guardar PDF."), QStringLiteral("PDF|*.pdf"), carpeta);
        if (ruta.isEmpty()) return false;
        // "examen" becomes "examen.pdf", while "examen.v2" already has a suffix and stays as it
        // is.
        if (QFileInfo(ruta).suffix().isEmpty()) ruta += QStringLiteral(".pdf");
    }

    Trabajo_Impresion t;
    Resultado r;
    {
        // The inner block destroys ocupado before an error message or the printer dialog can
        // appear.
        Cursor_Ocupado ocupado;
        r = Leer_Trabajo_Impresion(c_.documento.Cabecera, c_.documento.Partes, t);
    }
    if (!r) {
        c_.avisos.mensaje(QStringLiteral("No se puede leer el trabajo para imprimirlo.\n") + r.descripcion, kError,
                          Avisos::Icono::Critico);
        return false;
    }
    if (pdf_->isChecked()) {
        Cursor_Ocupado ocupado;
        r = Imprimir_PDF(t, o, ruta, Papel_Local());
    } else {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setPageSize(Papel_Local());
        impresora.setDocName(t.cabecera.Titulo.trimmed());
        // An empty function would throw when called, so it counts as a cancel. Neither case shows
        // a message here.
        if (!elegirImpresora || !elegirImpresora(impresora, this)) return false;
        // Done after the dialog, because the user may have changed the printer or the paper there.
        Preparar_Pagina(impresora);
        Cursor_Ocupado ocupado;
        r = Imprimir_Trabajo(t, o, impresora);
    }
    if (!r) {
        c_.avisos.mensaje(QStringLiteral("No se pudo imprimir el trabajo.\n") + r.descripcion, kError, Avisos::Icono::Critico);
        return false;
    }
    return true;
}

void Abrir_Imprimir(Contexto_Editor& contexto, QWidget* padre)
{
    // Tested before the dialog is built, so no options are offered for a work that has nothing to
    // print.
    if (contexto.documento.cuenta() == 0) {
        contexto.avisos.mensaje(QStringLiteral("El trabajo no tiene preguntas que imprimir."), QStringLiteral("Atención"),
                                Avisos::Icono::Informacion);
        return;
    }
    Imprimir ventana(contexto, padre);
    contexto.modales.mostrar(ventana);
}
