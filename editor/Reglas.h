#pragma once
// The test rules dialog "  Reglas": the test-wide data of the open document in three
// tabs (Configuración, Puntuación, Navegación) with the statistics of its questions.
// Opening fills it without counting as a change; the mode, the step, the evaluation
// switch and the "<" copies go to the header at once, everything else when it closes.
// Any edit by the author marks the document unsaved; closing refuses an empty title.

#include "editor/Contexto_Editor.h"
#include "core/rutinas/Fecha.h"
#include "editor/logica/Reglas_Test.h"

#include <QDialog>
#include <array>

class Bloque_Datos;
class Entrada_DEC;
class Entrada_INT;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;

class Reglas : public QDialog
{
    Q_OBJECT

public:
    explicit Reglas(Contexto_Editor& c, QWidget* padre = nullptr);

    // The moment closing stamps into Fecha (tests fix it).
    void ponerReloj(Reloj_Fecha reloj) { reloj_ = std::move(reloj); }

    const Estadisticas_Test& estadisticas() const { return estadisticas_; }
    // Chooses a mode as a click on its option does.
    void Elegir_Modo(int modo);
    // Closes, storing every field into the header; false (and still open on the first
    // tab with a generated title) when the title is blank.
    bool Cerrar();
    // Esc and the window's close box close through the same rule.
    void reject() override;

private:
    void rellenar();
    void modoElegido(int modo);
    void editado();
    Datos_Reglas leer();

    Entrada_INT* entero(const char* nombre, const QString& accesible, const QString& ayuda);
    Entrada_DEC* decimal(const char* nombre, const QString& accesible, const QString& ayuda);
    QCheckBox* casilla(const char* nombre, const QString& texto);
    // A label that shows a value; `que` names a bare value for assistive technology.
    QLabel* dato(const char* nombre, const QString& que = {});

    Contexto_Editor& c_;
    Documento_Test& d_;
    Estadisticas_Test estadisticas_;
    Reloj_Fecha reloj_ = Reloj_Sistema();
    bool rellenando_ = false;

    QTabWidget* pestanas_ = nullptr;
    QLabel* Label16_ = nullptr;
    Bloque_Datos* bloque_ = nullptr; // author, title, documentation, time, age, difficulty
    QLabel* Label18_ = nullptr;
    QLabel* Label19_ = nullptr;
    QLabel* Label22_ = nullptr;

    QGroupBox* Preguntas_ = nullptr;
    Entrada_INT* Entrada_INT1_ = nullptr;
    QCheckBox* Check3_ = nullptr;
    Entrada_DEC* Entrada_DEC3_ = nullptr;
    Entrada_INT* Entrada_INT3_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label17_ = nullptr;
    QLabel* Label24_ = nullptr;
    QLabel* Label30_ = nullptr;
    Entrada_DEC* Entrada_DEC1_ = nullptr;
    Entrada_DEC* Entrada_DEC4_ = nullptr;
    QCheckBox* Check6_ = nullptr;
    QCheckBox* Check11_ = nullptr;

    QCheckBox* Check2_ = nullptr;
    QCheckBox* Check1_ = nullptr;
    QCheckBox* Check4_ = nullptr;
    QCheckBox* Check7_ = nullptr;
    QCheckBox* Check8_ = nullptr;
    std::array<QRadioButton*, reglas_test::kModos> MMODO_{};
    QCheckBox* Check5_ = nullptr;
    QLabel* Label5_ = nullptr;
    QLabel* Aviso_Medios_ = nullptr; // question-screen media a course never shows
};
