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

    // The run.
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

    // The question shown at the current position.
    int preguntaActual() const { return Orden_Preguntas[size_t(qBound(1, int(Posicion), kPreguntas))]; }
    // Step to the next / previous position, wrapping around Num_Preguntas.
    void siguiente();
    void anterior();
    // Clears answers, marks and the two summary slots of Tiempos before a run.
    void limpiarRun();
};
