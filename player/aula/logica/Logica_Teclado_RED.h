#pragma once
// The login keypad's rules without widgets: the two phases (student number, then
// personal code), the eight-cell displays and their cursor blink, the student lookup
// in the shared folder's list, the failures with the report to the teacher at every
// fourth, and the administrator's two commands. The keypad window draws the cells,
// forwards keys and clicks as entries and calls parpadeo() from its 250 ms timer.

#include "player/aula/logica/Estado_Aula.h"
#include "core/rutinas/Fecha.h"
#include "ui/Lanzador.h"

#include <array>
#include <functional>

class Logica_Teclado_RED
{
public:
    enum class Entrada {
        Digito,    // "0".."9", a digit key or on-screen key
        Borrar,    // Backspace, the numeric pad's ".", the on-screen delete key
        Intro,     // Enter, the on-screen enter key
        Asterisco, // "*"
        Reiniciar, // "-": load again
        Escape,    // close without a login
    };

    // Glyphs of the cells: 0..9 the digits, then these (the Digito pictures' indexes).
    static constexpr int kCursor = 10;
    static constexpr int kBlanco = 11;
    static constexpr int kEstrella = 12;
    static constexpr int kCeldas = 8;
    static constexpr int kFallosAviso = 3; // the teacher is told when failures pass this

    // The administrator's numbers, typed with the code PASS2.
    static constexpr const char* kTerminar = "*374*";
    static constexpr const char* kApagar = "*586*";

    struct Servicios
    {
        std::function<QString()> pass2;                  // the setting PASS2
        std::function<QString()> comandoApagado;         // the setting Comando_Apagado
        std::function<void(QString&)> mostrarMensaje;    // the classroom window's LLegadaMensaje
        std::function<void(QString&)> enviarMensaje;     // the classroom window's Send_Mensaje
        std::function<void(qint32)> ponerActividad;      // Codigo_Actividad
        std::function<void()> pitido;
        std::function<void()> soltarTeclas;              // every on-screen key shows released
        std::function<void()> cerrar;                    // the keypad closes
        std::function<void()> terminarPlayer;            // the player ends at once
        Lanzador lanzador;                               // starts the shutdown command
        Reloj_Fecha reloj = Reloj_Sistema();
    };

    // Loads at once (activity 1, nobody logged in). The failure count starts here, so
    // reopening the keypad starts it again.
    Logica_Teclado_RED(Estado_Aula& aula, QString ruta_servidor, Servicios servicios);

    void cargar();
    void entrada(Entrada e, int digito = 0);
    void parpadeo();

    int fase() const { return fase_; }
    QString numero() const { return numero_; }
    QString codigo() const { return codigo_; }
    int fallos() const { return fallos_; }
    // The glyph each cell shows, left to right.
    const std::array<int, kCeldas>& celdasNumero() const { return celdasNumero_; }
    const std::array<int, kCeldas>& celdasCodigo() const { return celdasCodigo_; }

    // The student's number: the leading digits of what was typed (0 when none).
    static qint64 Numero_De(const QString& numero);

private:
    void dibujar(bool es_codigo, bool con_cursor);
    void anadir(QChar c);
    void borrar();
    void probar();

    Estado_Aula& aula_;
    QString ruta_servidor_;
    Servicios s_;
    QString numero_;
    QString codigo_;
    int fase_ = 1;
    QString cursor_;
    int fallos_ = 0;
    std::array<int, kCeldas> celdasNumero_{};
    std::array<int, kCeldas> celdasCodigo_{};
};

// shared folder + alu/Alumnos.alm
QString Ruta_Alumnos(const QString& ruta_servidor);
// Slot n of the student list, read only: a missing list or slot reads as zero bytes
// and nothing is ever created in the shared folder.
Registro_Alumno Leer_Alumno(const QString& ruta_servidor, qint64 n);
