#pragma once
// Question banks of other programs (GIFT, Aiken, Moodle XML) as one neutral model:
// what the readers give and the writers take. Texts keep the format the bank gave
// them in; the mapping onto the suite's question files is Conversion_Pregunta's.

#include "core/rutinas/Resultado.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace intercambio {

// Largest bank file read at all: a bigger one is refused by its size before a byte
// of it is read.
inline constexpr qint64 kTamanoMaximoArchivo = 32 * 1024 * 1024;
// Largest embedded picture, as base64 text before decoding and as a decoded size.
inline constexpr qint64 kBase64MaximoImagen = 12 * 1024 * 1024;
inline constexpr int kLadoMaximoImagen = 8000;
inline constexpr qint64 kPixelesMaximosImagen = 24'000'000;
// What a wrong try costs in the platforms' interactive scoring when a bank says nothing.
inline constexpr double kPenalizacionPorDefecto = 0.3333333;

enum class Formato_Texto { Html, Markdown, Plano };

struct Texto
{
    QString fuente;
    Formato_Texto formato = Formato_Texto::Plano;
    bool vacio() const { return fuente.trimmed().isEmpty() && !fuente.contains(QLatin1String("<img"), Qt::CaseInsensitive); }
    friend bool operator==(const Texto&, const Texto&) = default;
};

// A picture carried inside the bank. `nombre` is the bank's own name for it: it is
// only ever used to find the picture from a text (@@PLUGINFILE@@/nombre), never as a
// file name.
struct Imagen
{
    QString nombre;
    QByteArray datos;
    bool del_enunciado = true; // carried by the question text (else by an answer or a feedback)
};

struct Respuesta
{
    Texto texto;
    double fraccion = 0; // the bank's weight: 1 = 100 %, negative takes off
    Texto retro;         // feedback shown for this answer
};

struct Pregunta
{
    int origen = 0; // line where the question begins (GIFT, Aiken) or of its <question> (XML)
    QString titulo;
    QString categoria;
    Texto texto;
    std::vector<Respuesta> respuestas;
    Texto retro_general;
    // The feedback for a right, a partly right and a wrong answer (XML's combined feedback).
    Texto retro_correcta, retro_parcial, retro_incorrecta;
    bool unica = true;   // one answer is chosen (GIFT '=' answers, Aiken, T/F, XML <single>)
    bool verdadero_falso = false; // a true/false question: answers "Verdadero" and "Falso"
    double nota = 1;     // defaultgrade
    double penalizacion = kPenalizacionPorDefecto;
    bool barajar = true; // shuffleanswers
    std::vector<Imagen> imagenes; // every picture of the question, in the bank's order

    // The right answers: of a single-choice question those at the highest positive
    // weight, of a multiple-choice one every answer with a positive weight.
    std::vector<bool> correctas() const;
};

// A question the suite cannot hold, left out and told to the author.
struct Omitida
{
    int origen = 0;
    QString motivo;
};

struct Banco
{
    std::vector<Pregunta> preguntas;
    std::vector<Omitida> omitidas;
    std::vector<Omitida> avisos; // what was left out of questions that came in (a file that is no picture)
    QString unidad = QStringLiteral("línea"); // what `origen` counts, for the messages
};

enum class Formato_Banco { Desconocido, Gift, Aiken, Moodle_Xml };

// The format of a bank by its name and first bytes: .gift is GIFT, .xml Moodle XML,
// .txt Aiken when it has an "ANSWER:" line and no answer braces, else GIFT.
Formato_Banco Formato_De(const QString& ruta, QByteArrayView inicio);

// Reads the bank at `ruta`: a file larger than kTamanoMaximoArchivo is refused by its
// size. A malformed bank is an error naming the line or element; questions the suite
// cannot hold are skipped into `banco.omitidas`.
[[nodiscard]] Resultado Leer_Banco(const QString& ruta, Banco& banco);
[[nodiscard]] Resultado Leer_Banco(QByteArrayView datos, Formato_Banco formato, Banco& banco);

// Text of a plain-text bank: UTF-8 when it has its BOM or is valid UTF-8, else
// Windows-1252 (a UTF-16 BOM is honoured too).
QString Decodificar_Texto(QByteArrayView bytes);

// Empty when `datos` is a picture that can be shown: a known format whose dimensions,
// read from its header before decoding, stay within the limits above, and which then
// decodes. Else the fault, in Spanish.
QString Fallo_Imagen(const QByteArray& datos);

// The summary the tool and the editor show: "importadas N, omitidas M: línea 4:
// pregunta de tipo ensayo; ...", then what was left out of the imported questions
// ("; avisos: línea 7: dibujo «/tmp/x.png» no incluido ...").
QString Resumen_Importacion(const Banco& banco, int importadas, const QStringList& avisos = {});

// Labels the explanation gives a bank's feedback for a right, a partly right and a
// wrong answer (an answer's own feedback is labelled "A) ", "B) ", ...).
inline const QString kEtiquetaAcierto = QStringLiteral("Si acierta: ");
inline const QString kEtiquetaParcial = QStringLiteral("Si acierta en parte: ");
inline const QString kEtiquetaFallo = QStringLiteral("Si falla: ");

// The text without its formatting.
QString Texto_Plano(const Texto& t);

// Whether an answer says "true" ("Verdadero", "Cierto", "True"; any case), and whether two
// answers are the pair of a true/false question (that and "Falso" / "False").
bool Es_Verdadero(const QString& respuesta);
bool Es_Par_Verdadero_Falso(const QString& a, const QString& b);

// The package's title a bank gives through its category: the last step of the
// category's path ("$course$/top/Geografía" gives "Geografía"); empty when none.
QString Titulo_De_Categoria(const QString& categoria);

} // namespace intercambio
