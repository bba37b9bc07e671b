#pragma once
// A student's event file (folder/evn/NNNN.ele): the teacher's messages, each shown
// from its first to its last day until the student reads it. File errors are never
// reported here: a file that cannot be read has no messages, a lost write leaves the
// message unread.

#include "core/aula/Registro_Evento.h"

namespace Modulo_Eventos {

// folder/evn/ + four-digit number + .ele
QString Ruta_Eventos(const QString& carpeta, qint64 numero);

// Due on the day whose midnight is `hoy`: Fecha_Desde <= hoy <= Fecha_Hasta, compared
// as Dates, so a Fecha_Desde later than midnight counts from the next day.
bool Es_Del_Dia(const Registro_Evento& e, double hoy);

// Entries due today (the clock's day) and unread, in the student's file or in an
// open, random-access device. The student's file opens through
// Abrir_En_Carpeta_Compartida (a missing one is made empty); 0 when it cannot.
int Contar_No_Leidos(const QString& carpeta, qint64 numero, const Reloj_Fecha& reloj = Reloj_Sistema());
int Contar_No_Leidos(QIODevice& eventos, const Reloj_Fecha& reloj = Reloj_Sistema());

// The trimmed text of the first entry due today and unread, which is marked read
// (Fecha_Leido = now, Estado 2) in its slot; empty when there is none, or when the
// file is behind a link in the shared folder (it opens through
// Abrir_En_Carpeta_Compartida).
QString Tomar_Siguiente(const QString& carpeta, qint64 numero, const Reloj_Fecha& reloj = Reloj_Sistema());

} // namespace Modulo_Eventos
