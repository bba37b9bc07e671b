#pragma once
// The CD/DVD project window "  CD-Rom / DVD": the group of works in a grid with its
// buttons (new, open, save, add, remove, up, down, build), the title, the identifier,
// the three options, the target folder and the progress panel of a build. The group's
// rules live in Grupo_CDROM, the build in Construir_CDROM (shared with the tool).

#include "editor/Contexto_Editor.h"
#include "core/rutinas/Fecha.h"
#include "distribucion/Grupo_CDROM.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QToolButton;

class CDROM : public QDialog
{
    Q_OBJECT

public:
    explicit CDROM(Contexto_Editor& c, QWidget* padre = nullptr);

    // Where the launcher, the icon and the installer come from (Carpeta_Instalar()
    // unless a test says otherwise) and the clock that stamps the list.
    void ponerInstalar(const QString& carpeta);
    void ponerReloj(Reloj_Fecha reloj) { reloj_ = std::move(reloj); }

    // The buttons' commands.
    void Nuevo();
    void Abrir();
    void Guardar();
    void Anadir();
    void Quitar();
    void Subir();
    void Bajar();
    void Elegir_Carpeta();
    // Names the installer package (.deb) to put on discs, kept in the settings.
    void Elegir_Paquete();
    void Construir();

    const Grupo_CDROM& grupo() const { return g_; }
    QToolButton* boton(const char* nombre) const;
    // The log of the last build, one step a line.
    QStringList registro() const;

    // Esc and the close box ask first when the group has unsaved changes.
    void reject() override;

private:
    QToolButton* nuevoBoton(const char* nombre, const QString& consejo, int icono, void (CDROM::*orden)());
    QCheckBox* casilla(const char* nombre, const QString& texto, bool Grupo_CDROM::*opcion);
    void cabecera();
    void rellenar();
    void seleccionar();
    void filaCambiada(int fila);
    void ponerControles();
    bool seguirSinGuardar();
    void paso(const QString& texto);
    // The installer is offered only when its package is found; otherwise the box is off
    // and a line says why.
    void revisarInstalador();
    // The target follows the identifier (a folder named after the disc in the documents
    // folder) until the author chooses or types one.
    void destinoPredeterminado();
    // The target, or the nearest folder above it that exists, for starting dialogs.
    QString carpetaExistente() const;
    bool vaciarCarpetaAjena(const QString& carpeta, const QStringList& aBorrar);

    Contexto_Editor& c_;
    Grupo_CDROM g_;
    QString instalar_;
    Instalador_CDROM instalador_;
    bool carpetaElegida_ = false;
    Reloj_Fecha reloj_ = Reloj_Sistema();
    bool rellenando_ = false;

    QTableWidget* MSF_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QLineEdit* Text2_ = nullptr;
    QCheckBox* Check1_ = nullptr;
    QCheckBox* Check2_ = nullptr;
    QCheckBox* Check3_ = nullptr;
    QLineEdit* Dir1_ = nullptr;
    QLabel* Label_Instalador_ = nullptr;
    QWidget* Picture1_ = nullptr;
    QLabel* Label3_ = nullptr;
    QListWidget* List1_ = nullptr;
    QWidget* contenido_ = nullptr;
};
