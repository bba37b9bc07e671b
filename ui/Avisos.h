#pragma once
// Every message box, input box, file dialog and beep of a program goes through one
// service, so texts, titles, icons and buttons are exactly as the program shows them
// and tests can check them and answer without a real dialog ever blocking.
// The interface needs no widgets, so logic without windows (the run driver) can take it.

#include <QString>
#include <optional>

class Avisos
{
public:
    enum class Icono { Ninguno, Informacion, Exclamacion, Critico, Pregunta };
    enum class Botones { Aceptar, SiNo, SiNoCancelar, AceptarCancelar };
    enum class Respuesta { Aceptar, Si, No, Cancelar };

    virtual ~Avisos() = default;

    // A message box; `defecto` is the preselected button.
    virtual Respuesta mensaje(const QString& texto, const QString& titulo, Icono icono,
                              Botones botones = Botones::Aceptar, Respuesta defecto = Respuesta::Aceptar) = 0;
    // A one-line input box; nothing when cancelled.
    virtual std::optional<QString> entrada(const QString& aviso, const QString& titulo) = 0;
    // The open-file dialog: title, filter in "Description|pattern" pairs; empty when cancelled.
    virtual QString abrirArchivo(const QString& titulo, const QString& filtro) = 0;
    virtual void pitido() = 0;
};
