#pragma once
// The classroom state the classroom window, the login keypad and the student menu
// share: one per process, passed to each of them. Codigo_Actividad itself stays in
// the run state, which every screen already sets.

#include "core/aula/Registro_Alumno.h"

struct Estado_Aula
{
    // Results of the student menu.
    static constexpr qint16 kCambioUsuario = 0;
    static constexpr qint16 kEjecutarTrabajo = 1;

    qint16 Numero_Alumno = 0;               // 1..9999; 0 = nobody logged in
    ::Registro_Alumno Registro_Alumno;      // the record the keypad read last
    double Hora_Entrada = 0;                // login time; 0 = never set
    qint16 Eleccion = kCambioUsuario;       // the student menu's choice
    qint32 Ultima_Actividad = 0;            // the activity code last reported
};
