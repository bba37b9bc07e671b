#pragma once
// The disc's launcher without its window: tells the player where the disc is, checks
// that the player and its media components are installed, and starts the player in
// CD mode or offers the installer from the disc. Its two waits are counted down by
// whoever drives it (the window's clock, or a test's ticks), so nothing here sleeps.

#include "ui/Avisos.h"
#include "ui/Lanzador.h"

#include <QString>

#include <functional>

// Whether the player's media components are installed (the real check loads them).
using Sonda_Componentes = std::function<bool()>;

class Logica_Iniciar
{
public:
    static constexpr int kEsperaPlayer = 5000;    // ms before the player starts by itself
    static constexpr int kEsperaInstalar = 1000;  // ms before the install question

    Logica_Iniciar(Avisos& avisos, Arrancador arrancar, Sonda_Componentes sonda);

    // The splash's load: `carpetaPrograma` is the folder of the launcher's executable.
    // Writes the disc's folder to the settings before anything else can fail.
    void Cargar(const QString& carpetaPrograma);

    // Time passes on the splash (milliseconds since the last call).
    void Avanzar(int ms);
    // A key pressed on the splash, or a double click on it.
    void Tecla();

    QString Etiqueta() const;          // "Corvanta Autorun V.:1.0.19"
    QString Carpeta() const { return carpeta_; }   // own folder, ending in '/'
    QString Fondo() const;             // the disc's background picture
    QString Instalador() const;        // the installer on the disc
    bool Componentes_Ausentes() const { return ausentes_; }
    bool Terminado() const { return terminado_; }

    // Called once when the splash must close (the launcher ends).
    std::function<void()> alTerminar;

private:
    void Iniciar_Player();     // first timer, a key or a double click
    void Ofrecer_Instalar();   // second timer
    void Terminar();

    Avisos& avisos_;
    Arrancador arrancar_;
    Sonda_Componentes sonda_;
    QString carpeta_;
    bool ausentes_ = false;
    bool terminado_ = false;
    bool ocupado_ = false;      // a message is open: the clock waits for it
    int timer1_ = -1;           // ms left; -1 = stopped
    int timer2_ = -1;
};

struct Resultado;
// Why `programa` could not be started (the number shown in "Error nº:" and a Spanish
// description); `error` is the system's reason.
Resultado Error_Arranque(const QString& programa, const QString& error);
