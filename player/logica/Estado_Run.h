#pragma once
// The run state: one per process, shared by the run driver and every run screen
// (and by the classroom window and the CD menu, which drive the same runs).

#include "core/formatos/Archivo_Pregunta.h"
#include "core/formatos/Cabecera_Test.h"
#include "core/formatos/Paquete.h"
#include "core/formatos/Registro_Pregunta.h"
#include "core/formatos/Registro_Trabajo.h"

#include <QFile>

#include <array>
#include <functional>
#include <memory>

// What the student is doing now; the classroom connection reports each change.
namespace actividad {
inline constexpr qint32 kArranque = -1;
inline constexpr qint32 kTeclado = 1;
inline constexpr qint32 kMenuAlumno = 2;
inline constexpr qint32 kMenuCD = 3;
inline constexpr qint32 kIntroduccion = 4;
inline constexpr qint32 kAvisoMarcada = 6;
inline constexpr qint32 kAvisoFallo = 7;
inline constexpr qint32 kAvisoAcierto = 8;
inline constexpr qint32 kDialogoSiNo = 9;
inline constexpr qint32 kTest0 = 10;
inline constexpr qint32 kTest1 = 11;
inline constexpr qint32 kTest2 = 12;
inline constexpr qint32 kTest4 = 14;
inline constexpr qint32 kBaseAlumno = 20;
inline constexpr qint32 kBaseRed = 22;
} // namespace actividad

// What the last notice or dialog of a run says, in Resultado_Dialogo.
namespace dialogo {
inline constexpr qint16 kAcierto = 0;  // the notice shows "right"
inline constexpr qint16 kFallo = 1;    // the notice shows "wrong"
inline constexpr qint16 kMarcada = 2;  // the notice shows "marked"
inline constexpr qint16 kRegresar = 0; // the yes/no dialog: go back
inline constexpr qint16 kSalir = 1;    // the yes/no dialog: leave
} // namespace dialogo

// A question of the open package: checked when the package was opened (its record
// read and its part table found inside its part), and whether its files are in its
// folder yet.
struct Pregunta_Paquete
{
    bool comprobada = false;
    bool extraida = false;
    Pregunta_Leida leida; // the record, and where the question lies in the package
};

struct Estado_Run
{
    static constexpr int kPreguntas = parte_paquete::kPreguntas;
    static constexpr int kRespuestas = 10;

    // Process-wide start-up state.
    QString Ruta_Aplicacion; // the player's own folder, ending in a separator
    QString Ruta_Trabajo;    // package to run; "#" = CD-ROM mode; empty = nothing chosen
    QString Ruta_Servidor;   // shared classroom folder
    QString Raiz_Temporal;   // root of the scratch folder TmpPlay/
    bool Modo_Arranque = false;

    // The open package. Its theme pictures and introduction are extracted when it is
    // loaded; its questions are read from the package itself (Preguntas), and each
    // one's texts and media are written to its folder when it is first shown.
    Cabecera_Test Cabecera;
    Tabla_Partes Partes;           // full path of each extracted picture and the introduction, empty where none
    Registro_Pregunta Pregunta;    // the last question checked
    std::shared_ptr<QFile> Archivo_Paquete; // the package, open for the whole run
    std::array<Pregunta_Paquete, kPreguntas + 1> Preguntas{}; // [1..100]
    std::array<quint8, kPreguntas + 1> Orden_Preguntas{};                          // [1..100]
    std::array<std::array<quint8, kRespuestas + 1>, kPreguntas + 1> Orden_Respuestas{}; // [q 1..100][place 1..10]

    // The run. The orders above and the position, answers, marks and times below are
    // read and changed through the operations further down; only the orders' shuffle
    // (Ordenes_Run) and tests that set up a run by hand write them directly.
    qint16 Posicion = 1;
    std::array<std::array<quint8, kRespuestas + 1>, kPreguntas + 1> Respuestas_Alumno{}; // [q 0..100][answer 0..10]
    std::array<quint8, kPreguntas + 1> Marcadas{};
    std::array<qint32, kPreguntas + 2> Tiempos{}; // 0..101
    qint16 Resultado_Dialogo = 0;
    qint32 Codigo_Actividad = actividad::kArranque;
    Registro_Trabajo Trabajo; // result record of the current work
    QString Lista_CD;         // file name of the CD's work list chosen in the CD menu

    // Called whenever Codigo_Actividad changes (the classroom window reports it).
    std::function<void(qint32)> alCambiarActividad;
    void ponerActividad(qint32 codigo)
    {
        const bool cambia = codigo != Codigo_Actividad;
        Codigo_Actividad = codigo;
        if (cambia && alCambiarActividad) alCambiarActividad(codigo);
    }

    // The scratch folder of this user: Raiz_Temporal + "TmpPlay/".
    QString carpetaTemporal() const;
    // The folder of question n: TmpPlay/ + n as two digits at least.
    QString carpetaPregunta(int n) const;

    // What the screens and the run's rules do with the run, so that none of them
    // indexes the arrays above. Questions are numbered 1..kPreguntas and answers
    // 1..kRespuestas as the question record numbers them; a number out of range reads
    // as nothing and changes nothing.

    // The position: 1..Num_Preguntas, the order in which the student meets the questions.
    int posicion() const { return Posicion; }
    // Goes to position p (kept within 1..kPreguntas).
    void irA(int p);
    // Whether the current position is the work's last one (or beyond it).
    bool enUltima() const { return Posicion >= Cabecera.Num_Preguntas; }
    // Step to the next / previous position, wrapping around Num_Preguntas.
    void siguiente();
    void anterior();
    // The question shown at position p (kept within 1..kPreguntas), and at the current one.
    int preguntaEn(int p) const { return Orden_Preguntas[size_t(qBound(1, p, kPreguntas))]; }
    int preguntaActual() const { return preguntaEn(Posicion); }
    // The answer the student sees at place `lugar` (1..kRespuestas, top to bottom) of
    // question q, by the question's answer order: always an answer number 1..kRespuestas
    // (answer 1 where the order holds none yet).
    int respuestaEnLugar(int q, int lugar) const;

    // The student's answers: 0 not chosen, 1 chosen, kFallada scored wrong whatever
    // the record says is correct.
    static constexpr quint8 kFallada = 10;
    quint8 respuesta(int q, int a) const;
    bool elegida(int q, int a) const { return respuesta(q, a) != 0; }
    void ponerElegida(int q, int a, bool elegida);
    // Clears the answers of question q / of every question.
    void quitarRespuestas(int q);
    void olvidarRespuestas();
    // Question q is scored wrong: its first answer becomes kFallada.
    void forzarFallo(int q);

    // The questions the student marked to come back to.
    bool marcada(int q) const;
    void marcar(int q);
    void desmarcar(int q);

    // The countdown bar's seconds left: slot 0 the whole work's, slot q question q's,
    // kTiempoExtra the seconds run beyond the work's time.
    static constexpr int kTiempoExtra = kPreguntas + 1;
    qint32 tiempo(int slot) const;
    void ponerTiempo(int slot, qint32 segundos);

    // Clears answers, marks and the two summary slots of Tiempos before a run.
    void limpiarRun();
};
