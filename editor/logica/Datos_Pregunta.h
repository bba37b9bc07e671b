#pragma once
// The rules of the question data dialog (Datos_Form) without its window: the fields
// it edits as the dialog shows them, filled from the question record and stored back
// (the block it shares with the test rules is Datos_Documentacion), the title taken
// from the question text, and the caption of its frame.

#include "editor/logica/Datos_Documentacion.h"
#include "core/formatos/Registro_Pregunta.h"

#include <QLocale>
#include <QString>

namespace datos_pregunta {
// Ranges of the score boxes.
inline constexpr double kMinPuntuacion = -100;
inline constexpr double kMaxPuntuacion = 100;
// The modes the dialog offers: 0 Test, 1 Test / Curso, 2 Curso.
inline constexpr int kModos = 3;
// What an empty title turns into while the dialog asks for one.
inline const QString kSinTitulo = QStringLiteral("Sin título.");
} // namespace datos_pregunta

// The title the small button beside the title box makes from the question's plain
// text: as a saved question is titled, but an empty text gives an empty title.
QString Titulo_De_Texto(const QString& textoPlano);

// "Datos. [Última modificación: <Fecha as a general date>]".
QString Titulo_Marco(double fecha, const QLocale& local = QLocale());
// A stored Date as a general date: the short date, then the time with seconds;
// the date is left out for day 0 and the time at midnight.
QString Fecha_General(double fecha, const QLocale& local = QLocale());

// A decimal value as the settings store keeps it (a point, never the system's comma,
// so the settings read back the same on any system).
QString Texto_Decimal_Ajuste(double v);

// The fields of the dialog: the shared block, then the gold flag and the scores. The
// mode is not here: choosing one stores it at once.
struct Datos_Pregunta : Datos_Documentacion
{
    bool Oro = false;
    double Punt_Acierto = 0, Punt_Fallo = 0, Punt_NC = 0;

    static Datos_Pregunta De_Registro(const Registro_Pregunta& r);
    // The block as Datos_Documentacion stores it; scores kept within their range, a
    // NaN as 0.
    void Guardar_En(Registro_Pregunta& r) const;
};
