#pragma once
// The question data dialog "  Datos.": author, title, related documentation,
// response time, age, difficulty, gold flag, scores and mode of the current question.
// It fills its controls from the record when made (no change signalled), stores the
// mode the moment one is chosen and everything else when it closes, and refuses to
// close with an empty title. Each "Guarda el valor como predefinido" button writes
// its settings at once, closing or not.

#include "ui/Avisos.h"
#include "editor/logica/Datos_Pregunta.h"

#include <QDialog>
#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

class Bloque_Datos;
class Entrada_DEC;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QToolButton;
struct ClaveAjuste;

class Datos_Form : public QDialog
{
    Q_OBJECT

public:
    // `textoPregunta` gives the plain text of the question box (for the title).
    Datos_Form(Registro_Pregunta& registro, Avisos& avisos, std::function<QString()> textoPregunta,
               QWidget* padre = nullptr);

    // Fills every control from the record again (the constructor does it); signals nothing.
    void Rellenar();
    // Command1: the title box takes the title made from the question text.
    void Titulo_Desde_Pregunta();
    // Closes, storing every field into the record; false (and still open, "Sin título."
    // selected in the title box) when there is no title to close with.
    bool Cerrar();
    // Esc and the window's close box close through the same rule.
    void reject() override;

Q_SIGNALS:
    // Any edit by the user: the question is no longer saved.
    void cambiado();

private:
    Datos_Pregunta leer();
    void elegirModo(int k);
    void editado();
    // Writes the settings; says so when one could not be written.
    void predefinir(std::initializer_list<std::pair<const ClaveAjuste*, QString>> valores);

    Entrada_DEC* decimal(const char* nombre, const QString& accesible, const QString& ayuda);
    QToolButton* predefinido(const char* nombre, const QString& deQue);

    Registro_Pregunta& registro_;
    Avisos& avisos_;
    std::function<QString()> textoPregunta_;
    bool rellenando_ = false;

    QGroupBox* marco_ = nullptr;
    Bloque_Datos* bloque_ = nullptr; // author, title, documentation, time, age, difficulty
    QCheckBox* ORO_ = nullptr;
    Entrada_DEC* EntraOK_ = nullptr;
    Entrada_DEC* EntraERR_ = nullptr;
    Entrada_DEC* EntraNC_ = nullptr;
    std::array<QRadioButton*, datos_pregunta::kModos> Modo_{};
};
