#pragma once
// Every message box, input box, file dialog and beep of the player goes through one
// service, so texts, titles, icons and buttons are exactly as the program shows them
// and tests can check them and answer without a real dialog ever blocking.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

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

    // The service in use by the program (Qt's dialogs unless a test installed another).
    static Avisos& actual();
    // Installs `a` (not owned); nullptr goes back to Qt's dialogs.
    static void instalar(Avisos* a);
    // The window the dialogs are shown over.
    static void ponerVentana(QWidget* ventana);
};

// Qt's dialogs, Spanish once the translation is loaded.
class Avisos_Qt : public Avisos
{
public:
    Respuesta mensaje(const QString& texto, const QString& titulo, Icono icono, Botones botones,
                      Respuesta defecto) override;
    std::optional<QString> entrada(const QString& aviso, const QString& titulo) override;
    QString abrirArchivo(const QString& titulo, const QString& filtro) override;
    void pitido() override;
};

// For tests: records what would have been shown and answers from a queue
// (Aceptar / the default when the queue is empty).
class Avisos_Grabados : public Avisos
{
public:
    struct Mostrado
    {
        QString texto, titulo;
        Icono icono;
        Botones botones;
    };
    QList<Mostrado> mostrados;
    QList<Respuesta> respuestas;
    QStringList entradas;     // answers of input boxes; empty queue = cancelled
    QStringList archivos;     // answers of file dialogs; empty queue = cancelled
    QStringList titulosArchivo;
    int pitidos = 0;

    Respuesta mensaje(const QString& texto, const QString& titulo, Icono icono, Botones botones,
                      Respuesta defecto) override;
    std::optional<QString> entrada(const QString& aviso, const QString& titulo) override;
    QString abrirArchivo(const QString& titulo, const QString& filtro) override;
    void pitido() override { ++pitidos; }
};
