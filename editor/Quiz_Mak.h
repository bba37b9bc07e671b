#pragma once
// The editor's main window: the toolbar of picture buttons docked on the right, the
// question list (MSF) and the label "Nº n [count]". It carries out the commands on
// the shared document (Documento_Test holds their rules) and opens the test-wide
// dialogs modally.

#include "editor/Contexto_Editor.h"

#include <QMainWindow>

class QLabel;
class QTableWidget;
class QToolButton;

class Quiz_Mak : public QMainWindow
{
public:
    explicit Quiz_Mak(Contexto_Editor& contexto, QWidget* padre = nullptr);

    // The first steps after the splash: a new work, then the package the command line
    // names, if any.
    void Iniciar(const QString& lineaComandos);

    // The toolbar's commands.
    void Nuevo_Test();
    void Abrir_Test();
    void Guardar_Test();
    void Guardar_Como();
    void Nueva_Pregunta();
    void Editar_Pregunta();
    void Anadir_Preguntas();
    void Eliminar_Pregunta();
    void Subir_Pregunta();
    void Bajar_Pregunta();
    void Exportar();
    void Visualizar();
    void Acerca_De();
    void Configurar_Test();
    void Disenar_Introduccion();
    void Configurar_Graficos();
    void Crear_CDROM();
    void Dialogo_Bloqueo();

    // Refills the list from the summaries and reselects the current question (the
    // theme dialog calls it after rewriting question files).
    void MYACTYALIZA();
    // Makes row n the current question, as a click on it does.
    void Seleccionar(int n);

    QToolButton* boton(const char* nombre) const;
    QTableWidget* lista() const { return MSF_; }

protected:
    void closeEvent(QCloseEvent* ev) override;
    bool eventFilter(QObject* o, QEvent* ev) override;

private:
    QToolButton* nuevoBoton(const char* nombre, const QString& consejo, int icono, void (Quiz_Mak::*orden)());
    void cabeceraLista();
    void escribirFila(int n);
    void reseleccionar();
    void ponerMovimientos();
    void ponerEtiqueta();
    void ponerTitulo(const QString& t);
    std::function<void(int)> progreso();
    bool guardarEn(const QString& ruta);
    // A work with no questions is saved only when the author says so; true to go on.
    bool guardarSinPreguntas();
    void anadirArchivos(const QStringList& archivos);
    void noDisponible();
    // The unsaved-changes question before the program ends; true to go on.
    bool preguntarSalida();
    void Abrir_Paquete_Ruta(const QString& ruta, bool deLineaComandos);

    Contexto_Editor& c_;
    Documento_Test& d_;
    QTableWidget* MSF_ = nullptr;
    QLabel* Label1_ = nullptr;
    QString tituloBase_;
};
