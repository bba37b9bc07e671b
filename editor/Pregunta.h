#pragma once
// The question editor: the window in which the author writes one question — its
// text across the top, the answer rows in the panel, the explanation across the
// bottom, and the picture column on the right with the commands. It shows the
// documents of an Edicion_Pregunta, which holds every rule; the window only wires
// controls to them and asks and tells through the program's seams.

#include "editor/Contexto_Editor.h"
#include "editor/logica/Edicion_Pregunta.h"
#include "media/Reproductor_Multimedia.h"

#include <QDialog>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QTextEdit;
class QToolButton;

class Pregunta : public QDialog
{
    Q_OBJECT
public:
    explicit Pregunta(Contexto_Editor& contexto, QWidget* padre = nullptr);
    ~Pregunta() override;

    // Reads the document's current question file into the window; the window does it
    // itself once it is shown. False (the window then closes) when the file cannot be
    // read: it says so and opens nothing, so nothing can be saved over it.
    bool Cargar();

    // The window's commands.
    void Guardar();
    void Exportar();
    void Abrir_Otra();
    void Datos();
    void Predefinidos();
    void Anadir_Respuesta();
    void Eliminar_Respuesta();
    void Subir_Respuesta();
    void Bajar_Respuesta();
    void Estilo_Marcas(int estilo);
    void Pulsar_Correcta(int i);
    void Pulsar_Multiple();
    void Seleccionar(int parte);
    void Editar_Texto(int parte);
    void Abrir_Diseno(int pantalla);

    // Opens the picture importer for screen 0 (question) or 1 (explanation) from a
    // designer; empty: the importer window "Visualizador".
    std::function<void(int pantalla)> importarImagen;
    // The designers' movie player backends; empty: the real ones.
    Reproductor_Multimedia::Fabrica_Motores fabricaMedia;

    Edicion_Pregunta& edicion() { return e_; }
    // Whether the author saved the question while the window was open.
    bool guardo() const { return guardo_; }

    QToolButton* boton(const char* nombre) const;
    QTextEdit* caja(int parte) const { return cajas_[size_t(parte)]; }
    QToolButton* correcta(int i) const { return correctas_[size_t(i - 1)]; }
    QLabel* marca(int i) const { return marcas_[size_t(i - 1)]; }
    QToolButton* indicador(int pantalla) const { return indicadores_[size_t(pantalla)]; }

protected:
    void showEvent(QShowEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;
    void reject() override;

private:
    QToolButton* nuevoBoton(const char* nombre, const QString& consejo, QWidget* padre);
    void disponerFilas();
    void trasCambiarRespuestas();
    void refrescar();
    void refrescarIndicadores();
    void aplicarColores();
    void aplicarMarcas();
    void ponerTitulo(bool espacios = true);
    void ponerDocumentos();
    // Saves as "Guarda la pregunta" does; false when it failed (and said so).
    bool guardarEn(const QString& ruta, bool exportando);
    // The record's background colour of a part's kind of box.
    qint32& colorDe(int parte);
    // Runs the closing rule; true when the window may close.
    bool puedeCerrar();

    Contexto_Editor& c_;
    Edicion_Pregunta e_;
    bool cargada_ = false;
    bool guardo_ = false;
    bool cerrando_ = false;
    std::array<QTextEdit*, Edicion_Pregunta::kPartes> cajas_{};
    std::array<QLabel*, 10> marcas_{};
    std::array<QToolButton*, 10> correctas_{};
    std::array<QToolButton*, 2> indicadores_{};
    std::array<int, 2> iconos_{};
    QFrame* contenedor_ = nullptr;
    QLabel* numero_ = nullptr;
};
