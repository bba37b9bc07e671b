/*
 * Builds the printable copy of a work in memory, either from one package or from separate question
 * files. Both readers empty the output, take the header and read questions 1 to n in order through
 * the same helper, so they differ only in where a question's bytes come from. The first failure
 * ends the reading and leaves the output partly filled, so it is usable only when the result is
 * good.
 */
#include "impresion/Trabajo_Impresion.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "core/rutinas/Archivos_Seguros.h"
#include "core/formatos/Lectura_Imagen.h"
#include "core/formatos/Modos_Test.h"
#include "core/formatos/Multimedia.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

// A picture from its bytes, by content, refused before decoding when its header
// claims more than any page could use (the same limit as every reader of pictures).
QImage imagenDe(const QByteArray& bytes)
{
    // The reader pulls its bytes from this buffer, so the buffer is declared first and outlives
    // it. Every failure ends as a null image.
    QBuffer b;
    b.setData(bytes);
    if (!b.open(QIODevice::ReadOnly)) return {};
    QImageReader lector(&b);
    lector.setDecideFormatFromContent(true);
    const QSize s = lector.size();
    if (s.isValid() && !Medidas_Aceptables(s)) return {};
    return lector.read();
}

Resultado leerPregunta(QIODevice& f, const Pregunta_Leida& l, Pregunta_Impresion& p)
{
    p.registro = l.registro;
    // The count comes from the file and sizes the vector and the loop below, so it is clamped
    // first: -1 becomes 0, which leaves no answers and makes sinRespuestas() true.
    const int n = qBound(0, int(l.registro.Num_Respuestas), Registro_Pregunta::kMaxRespuestas);
    if (Resultado r = Leer_Parte_Pregunta(f, l, parte_pregunta::kTexto, p.texto); !r) return r;
    p.respuestas.assign(size_t(n), {});
    // Answer i sits i - 1 parts after the first answer and goes to slot i - 1: answer 3 is part
    // kPrimeraRespuesta + 2, stored in respuestas[2].
    for (int i = 1; i <= n; ++i)
        if (Resultado r = Leer_Parte_Pregunta(f, l, parte_pregunta::kPrimeraRespuesta + i - 1, p.respuestas[size_t(i - 1)]); !r)
            return r;
    if (Resultado r = Leer_Parte_Pregunta(f, l, parte_pregunta::kExplicacion, p.explicacion); !r) return r;
    p.multimedia = Clase_Multimedia(l.registro.Parte_Tipo[parte_pregunta::kMultimediaPregunta], Variante_Multimedia::Player);
    if (p.multimedia == clase_multimedia::kImagen) {
        QByteArray bytes;
        // A picture that cannot be read prints as no picture, as the player shows none.
        if (Leer_Parte_Pregunta(f, l, parte_pregunta::kMultimediaPregunta, bytes)) p.imagen = imagenDe(bytes);
    }
    return Resultado::bien();
}

Resultado conPregunta(const Resultado& r, int n)
{
    // The description goes in last, so a "%1" inside it, from a file name for instance, is not
    // taken as a place to fill.
    return Resultado::error(r.numero, QStringLiteral("Pregunta %1: %2").arg(n).arg(r.descripcion));
}

// The cap keeps q inside the part tables. A count of zero or less runs neither loop and gives a
// work without questions.
int cuentaPreguntas(const Cabecera_Test& c) { return qMin(int(c.Num_Preguntas), parte_paquete::kPreguntas); }

} // namespace

bool Pregunta_Impresion::sinRespuestas(const Cabecera_Test& c) const
{
    // Question mode 2 is "Curso": an explanation to read, nothing to answer.
    return c.Modo_Test == modo_test::kCurso || registro.Modo_Test == 2 || respuestas.empty();
}

// A work with no questions, or whose questions all lack answers, also counts as a course, whatever
// its header's mode.
bool Trabajo_Impresion::esCurso() const { return cabecera.Modo_Test == modo_test::kCurso || !tieneRespuestas(); }

bool Trabajo_Impresion::tieneRespuestas() const
{
    for (const Pregunta_Impresion& p : preguntas)
        if (!p.sinRespuestas(cabecera)) return true;
    return false;
}

Resultado Leer_Trabajo_Impresion(const QString& ruta, Trabajo_Impresion& t)
{
    t = {};
    QFile f(ruta);
    if (Resultado r = Abrir_Archivo_Lectura(f); !r) return r;
    if (Resultado r = Leer_Cabecera(f, t.cabecera); !r) return r;
    QString error;
    // Checked before the loop, which takes each question's position and length straight from this
    // table.
    if (!Partes_Dentro(t.cabecera, f.size(), &error)) return Resultado::error(errores::kArchivoIncorrecto, error);
    const int n = cuentaPreguntas(t.cabecera);
    for (int q = 1; q <= n; ++q) {
        const qint64 lon = t.cabecera.Parte_Longitud[size_t(q)];
        // A gap is an error, not a question to skip: question q must land at preguntas[q - 1],
        // where the versions look it up by number.
        if (lon < 1)
            return Resultado::error(errores::kArchivoIncorrecto, QStringLiteral("Falta la pregunta %1 en el paquete.").arg(q));
        Pregunta_Leida l;
        if (Resultado r = Leer_Pregunta(f, t.cabecera.Parte_Posicion[size_t(q)], lon, l); !r) return conPregunta(r, q);
        Pregunta_Impresion p;
        if (Resultado r = leerPregunta(f, l, p); !r) return conPregunta(r, q);
        t.preguntas.push_back(std::move(p));
    }
    return Resultado::bien();
}

Resultado Leer_Trabajo_Impresion(const Cabecera_Test& c, const Tabla_Partes& archivos, Trabajo_Impresion& t)
{
    t = {};
    t.cabecera = c;
    const int n = cuentaPreguntas(c);
    for (int q = 1; q <= n; ++q) {
        // Here question q is in slot q - 1, while the package's own table above has it in slot q.
        const QString& ruta = archivos[size_t(q - 1)];
        if (ruta.trimmed().isEmpty())
            return Resultado::error(errores::kNoEncontrado, QStringLiteral("Falta el archivo de la pregunta %1.").arg(q));
        QFile f(ruta);
        if (Resultado r = Abrir_Archivo_Lectura(f); !r) return conPregunta(r, q);
        Pregunta_Leida l;
        if (Resultado r = Leer_Pregunta(f, l); !r) return conPregunta(r, q);
        Pregunta_Impresion p;
        if (Resultado r = leerPregunta(f, l, p); !r) return conPregunta(r, q);
        t.preguntas.push_back(std::move(p));
    }
    return Resultado::bien();
}
