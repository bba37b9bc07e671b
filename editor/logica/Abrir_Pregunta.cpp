/*
 * Reads a question file in stages so that a failure leaves the caller's question alone. The record
 * and texts are gathered into local objects, and each medium is extracted under a random name in
 * the scratch folder. Once every part has been read, the media take their final names, and only
 * then are the record and contents handed over.
 */
#include "editor/logica/Abrir_Pregunta.h"

#include "core/formatos/Multimedia.h"
#include "core/rutinas/Nombres_Seguros.h"
#include "core/rutinas/Rutinas.h"

#include <QFile>

using namespace parte_pregunta;

namespace {

// Where entry 12 or 13 goes: "1.<kind>" or "2.<kind>".
QString nombreMedio(int i, const QString& tipo) { return (i == kMultimediaPregunta ? QStringLiteral("1.") : QStringLiteral("2.")) + tipo; }

} // namespace

Resultado Abrir_Pregunta(const QString& ruta, const QString& carpetaTmp, Registro_Pregunta& registro,
                         Contenido_Pregunta& contenido)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return Resultado::deArchivo(f, false);
    Pregunta_Leida leida;
    if (auto r = Leer_Pregunta(f, leida); !r) return r;
    const Registro_Pregunta& leido = leida.registro;

    Contenido_Pregunta nuevo;
    for (int i = kTexto; i <= kExplicacion; ++i) {
        if (!Parte_Leida(leido, i)) continue;
        if (auto r = Leer_Parte_Pregunta(f, leida, i, nuevo.rtf[size_t(i)]); !r) return r;
    }

    // Each medium goes first under a fresh name, and takes its own name only when every
    // part has been read.
    struct Medio { int i; QString temporal, final; };
    std::vector<Medio> medios;
    // Removes the temporaries noted so far; one already renamed is no longer at that path, so
    // removing it does nothing.
    auto deshacer = [&] { for (const Medio& m : medios) QFile::remove(m.temporal); };
    for (int i : {kMultimediaPregunta, kMultimediaExplicacion}) {
        QString& nombre = i == kMultimediaPregunta ? nuevo.multimedia_pregunta : nuevo.multimedia_explicacion;
        const QString tipo = leido.Parte_Tipo[size_t(i)].trimmed();
        // A logo or an empty kind has no bytes to extract, so only the name is recorded.
        if (Es_Logo_O_Nada(tipo)) {
            nombre = tipo.isEmpty() ? QString() : kTipoLogotipo;
            continue;
        }
        // Checked before the kind becomes part of a path; an entry without data is refused too.
        if (!Es_Nombre_Plano(tipo) || leido.Parte_Longitud[size_t(i)] <= 0) {
            deshacer();
            return Resultado::error(errores::kArchivoIncorrecto,
                                    QStringLiteral("Tipo de multimedia incorrecto: '%1'").arg(tipo));
        }
        // Both names lie in the same folder, so the later rename is no copy between disks. Kind
        // "jpg" for the question gives "1.jpg".
        Medio m{i, carpetaTmp + Nombre_Aleatorio() + u'.' + tipo, carpetaTmp + nombreMedio(i, tipo)};
        if (auto r = Extraer_Parte_Pregunta(f, leida, i, m.temporal); !r) {
            deshacer();
            return r;
        }
        medios.push_back(m);
        nombre = m.final;
    }
    for (const Medio& m : medios) {
        // QFile::rename does not overwrite, so an older medium of that name has to go first.
        QFile::remove(m.final);
        if (!QFile::rename(m.temporal, m.final)) {
            deshacer();
            return Resultado::error(errores::kAccesoRuta, QStringLiteral("No se puede escribir '%1'").arg(m.final));
        }
    }
    registro = leido;
    contenido = std::move(nuevo);
    return Resultado::bien();
}
