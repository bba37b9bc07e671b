#pragma once
// The rules of the question data dialog (Datos_Form) without its window: the fields
// it edits as the dialog shows them, filled from the question record and stored back,
// the response time split into hours, minutes and seconds, the title taken from the
// question text, and the caption of its frame.

#include "core/formatos/Registro_Pregunta.h"

#include <QLocale>
#include <QString>

namespace datos_pregunta {
// Characters each text box takes (the record's field widths).
inline constexpr int kLongitudAutor = 60;
inline constexpr int kLongitudTitulo = 128;
inline constexpr int kLongitudDocumentacion = 128;
inline constexpr int kLongitudISBN = 30;
inline constexpr int kLongitudDocAutor = 30;
inline constexpr int kLongitudPagina = 10;
inline constexpr int kLongitudCapitulo = 10;
// Ranges of the numeric boxes.
inline constexpr int kMaxHoras = 5;
inline constexpr int kMaxMinutos = 59;
inline constexpr int kMaxSegundos = 59;
inline constexpr int kMaxEdad = 100;
inline constexpr int kMaxDificultad = 100;
inline constexpr double kMinPuntuacion = -100;
inline constexpr double kMaxPuntuacion = 100;
// The modes the dialog offers: 0 Test, 1 Test / Curso, 2 Curso.
inline constexpr int kModos = 3;
// What an empty title turns into while the dialog asks for one.
inline const QString kSinTitulo = QStringLiteral("Sin título.");
} // namespace datos_pregunta

struct Tiempo_HMS
{
    int horas = 0, minutos = 0, segundos = 0;
    friend bool operator==(const Tiempo_HMS&, const Tiempo_HMS&) = default;
};

// Hours, then minutes of what is left, then the rest in seconds, each kept within its
// box's range before the next is worked out (3725 gives 1, 2, 5).
Tiempo_HMS Partir_Tiempo(int segundos);
int Unir_Tiempo(const Tiempo_HMS& t);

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

// The fields of the dialog. The mode is not here: choosing one stores it at once.
struct Datos_Pregunta
{
    QString Autor, Titulo, Doc_Relacionada, Doc_ISBN, Doc_Autor, Doc_Pagina, Doc_Capitulo;
    Tiempo_HMS Tiempo;
    int Edad = 0, Dificultad = 0;
    bool Oro = false;
    double Punt_Acierto = 0, Punt_Fallo = 0, Punt_NC = 0;

    // Texts trimmed, the response time split.
    static Datos_Pregunta De_Registro(const Registro_Pregunta& r);
    // Texts trimmed and cut to their fields, numbers kept within their ranges, the
    // time joined.
    void Guardar_En(Registro_Pregunta& r) const;
};
