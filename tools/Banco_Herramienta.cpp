/*
 * Turns question banks into packages and packages back into banks. Importing reads the whole bank,
 * then gathers its questions into a shared buffer that is written out as a package each time it
 * fills, and once more for the remainder; the finished files are renamed into place at the end.
 * Exporting goes the other way: it checks the header and the package before reading any question,
 * converts the questions one by one in memory and writes the output in a single step. Both report
 * failure by returning false with a message in error, and use ilegible to mark input that could
 * not be read.
 */
#include "tools/Banco_Herramienta.h"

#include "core/rutinas/Archivos_Seguros.h"
#include "core/formatos/Multimedia.h"
#include "core/formatos/Paquete.h"
#include "core/intercambio/Conversion_Pregunta.h"
#include "core/intercambio/Escritores_Banco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <filesystem>

using namespace intercambio;

// Works out the names from the count alone. With 100 questions to a package, 250 questions and
// "curso.trk" give curso.trk, curso_2.trk and curso_3.trk, as 200 < 250 but 300 is not. Exactly
// 100 gives one name, and so does 0, since salida is always in the list.
QStringList Paquetes_Importacion(const QString& salida, int preguntas)
{
    const QFileInfo f(salida);
    QStringList r{salida};
    for (int k = 2; (k - 1) * parte_paquete::kPreguntas < preguntas; ++k)
        r << f.dir().filePath(QStringLiteral("%1_%2.%3").arg(f.completeBaseName()).arg(k).arg(f.suffix()));
    return r;
}

bool Importar_Banco(const QString& ruta, const QString& salida, const QString& titulo, QString& resumen, QString& error,
                    bool* ilegible, const Entorno_Empaquetado& entorno)
{
    if (ilegible) *ilegible = false;
    Banco banco;
    // This is the one failure that sets ilegible; a bank that reads well but holds no questions is
    // an ordinary error.
    if (const Resultado r = Leer_Banco(ruta, banco); !r) {
        if (ilegible) *ilegible = true;
        error = QStringLiteral("%1: %2").arg(QFileInfo(ruta).fileName(), r.descripcion);
        return false;
    }
    const int n = int(banco.preguntas.size());
    if (n == 0) {
        error = QStringLiteral("ninguna pregunta que importar (%1)").arg(Resumen_Importacion(banco, 0));
        return false;
    }
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        error = QStringLiteral("no se puede crear una carpeta temporal");
        return false;
    }
    // One package is made at a time, under a hidden name beside its place; all of them
    // take their names only when every one is written, so a failure leaves whatever
    // stood there before untouched.
    const QStringList paquetes = Paquetes_Importacion(salida, qMin(n, kMaximoPreguntasImportadas));
    // The title given, else the bank's category, else the bank's file name.
    QString base = titulo.trimmed();
    // front() needs a question to exist, which the n == 0 check above ensures.
    if (base.isEmpty()) base = Titulo_De_Categoria(banco.preguntas.front().categoria);
    if (base.isEmpty()) base = QFileInfo(ruta).completeBaseName();
    // Besides listing what to delete on failure, its size is the index of the next package to
    // write, so it must grow by one for each package made.
    QStringList temporales;
    const auto quitarTemporales = [&] {
        for (const QString& t : temporales) QFile::remove(t);
    };
    std::vector<Pregunta_Hecha> parte;
    // Packs the questions gathered in parte and empties it for the next package. The second
    // package of "curso.trk" is written as ".curso_2.trk.importando" in the same folder, so the
    // later rename stays within one file system. The title gets a number, as in "Curso (2)", only
    // when there are several packages.
    const auto escribirParte = [&]() -> Resultado {
        const qsizetype k = temporales.size();
        const QFileInfo destino(paquetes.value(k));
        const QString temporal = destino.dir().filePath(QStringLiteral(".%1.importando").arg(destino.fileName()));
        const QString t = paquetes.size() == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(k + 1);
        QString e;
        const bool ok = Empaquetar_Preguntas(t, parte, temporal, e, nullptr, entorno);
        // A failed attempt that left a file behind is listed too, so that quitarTemporales removes
        // it.
        if (ok || QFileInfo::exists(temporal)) temporales << temporal;
        // The media files are needed only until their package is made; deleting them here keeps
        // them from piling up over a long import.
        for (const Pregunta_Hecha& h : parte)
            if (!h.contenido.multimedia_pregunta.isEmpty()) QFile::remove(h.contenido.multimedia_pregunta);
        parte.clear();
        // The message may name the hidden file, which means nothing to the user, so the final path
        // is put in its place.
        if (!ok) return Resultado::error(errores::kAccesoRuta, e.replace(temporal, destino.filePath()));
        return Resultado::bien();
    };
    QStringList avisos;
    Resultado r = Importar_Preguntas(banco, entorno.pregunta, tmp.path(), avisos,
                                     [&](const Pregunta&, Registro_Pregunta& reg, Contenido_Pregunta& c) {
        parte.push_back({reg, c});
        if (qsizetype(parte.size()) < parte_paquete::kPreguntas) return Resultado::bien();
        return escribirParte();
    });
    // Writes the last package when it is not full. Of 250 questions, 200 went out from the
    // callback and 50 are left for here; with exactly 200 the buffer is already empty.
    if (r && !parte.empty()) r = escribirParte();
    if (!r) {
        quitarTemporales();
        error = r.descripcion;
        return false;
    }
    for (qsizetype k = 0; k < temporales.size(); ++k) {
        std::error_code fallo;
        // This rename replaces an existing file, which QFile::rename refuses to do, and with the
        // error code it reports failure instead of throwing.
        std::filesystem::rename(QFile::encodeName(temporales[k]).toStdString(), QFile::encodeName(paquetes[k]).toStdString(),
                                fallo);
        if (fallo) {
            quitarTemporales();
            error = QStringLiteral("no se puede escribir '%1': %2").arg(paquetes[k], QString::fromStdString(fallo.message()));
            return false;
        }
    }
    resumen = Resumen_Importacion(banco, n, avisos) + QStringLiteral(" → ") + paquetes.join(QStringLiteral(", "));
    return true;
}

bool Exportar_Banco(const QString& ruta, const QString& salida, QString& resumen, QString& error, bool* ilegible)
{
    if (ilegible) *ilegible = false;
    const QString ext = QFileInfo(salida).suffix().toLower();
    if (ext != u"gift" && ext != u"xml") {
        error = QStringLiteral("la salida debe terminar en .gift o .xml");
        return false;
    }
    // Returns false so that a caller can set the message, mark the package as unreadable and leave
    // in one statement.
    auto noSeLee = [&](const QString& m) {
        if (ilegible) *ilegible = true;
        error = m;
        return false;
    };
    QFile f(ruta);
    Cabecera_Test c;
    // The header is read only if the file opened, and r ends up holding whichever of the two
    // results failed.
    if (Resultado r = Abrir_Archivo_Lectura(f); !r || !(r = Leer_Cabecera(f, c))) return noSeLee(r.descripcion);
    if (QString e; !Partes_Dentro(c, f.size(), &e)) return noSeLee(e);
    // What the player would refuse (a wrong check value, no questions) is no package to export.
    if (const Comprobacion k = Comprobar_Paquete(c, Modo_Comprobacion::Individual, QString()); !k.ok())
        return noSeLee(QStringLiteral("'%1' no es un paquete que se pueda exportar: %2").arg(ruta, k.mensaje));
    const bool xml = ext == u"xml";
    std::vector<Pregunta> preguntas;
    // Question s, counted from 0, lies in part s + 1. The declared count is capped at kPreguntas
    // so that a larger number in the header cannot push the index further. Empty parts are
    // skipped, and messages keep the slot's number.
    for (int s = 0; s < c.Num_Preguntas && s < parte_paquete::kPreguntas; ++s) {
        if (c.Parte_Longitud[size_t(s + 1)] <= 0) continue;
        Pregunta_Leida leida;
        if (const Resultado r = Leer_Pregunta(f, c.Parte_Posicion[size_t(s + 1)], c.Parte_Longitud[size_t(s + 1)], leida); !r)
            return noSeLee(QStringLiteral("pregunta %1: %2").arg(s + 1).arg(r.descripcion));
        std::array<QByteArray, 12> rtfs;
        const int n = qBound(0, int(leida.registro.Num_Respuestas), Registro_Pregunta::kMaxRespuestas);
        for (int i = 0; i < 12; ++i) {
            // Reads part 0, the parts up to the number of answers, and the explanation. With 3
            // answers that is 0, 1, 2, 3 and kExplicacion; the other entries stay empty.
            if (i > n && i != parte_pregunta::kExplicacion) continue;
            if (const Resultado r = Leer_Parte_Pregunta(f, leida, i, rtfs[size_t(i)]); !r)
                return noSeLee(QStringLiteral("pregunta %1: %2").arg(s + 1).arg(r.descripcion));
        }
        QByteArray medio;
        const QString tipo = leida.registro.Parte_Tipo[parte_pregunta::kMultimediaPregunta];
        // Only pictures are loaded; for other media medio stays empty.
        if (Clase_Multimedia(tipo, Variante_Multimedia::Player) == clase_multimedia::kImagen) {
            if (const Resultado r = Leer_Parte_Pregunta(f, leida, parte_pregunta::kMultimediaPregunta, medio); !r)
                return noSeLee(QStringLiteral("pregunta %1: %2").arg(s + 1).arg(r.descripcion));
        }
        Pregunta p;
        // A picture that cannot be written fails the export: no file goes out without it.
        if (const Resultado r = Desde_Pregunta_Suite(leida.registro, rtfs, medio, p); !r) {
            error = QStringLiteral("pregunta %1: %2").arg(s + 1).arg(r.descripcion);
            return false;
        }
        preguntas.push_back(std::move(p));
    }
    // The work's title is the category its questions go into.
    const QString categoria = c.Titulo.trimmed().replace(u'/', QStringLiteral("//"));
    // The title's slashes are doubled by now, "A/B" becoming "A//B", because a single one would
    // split it into a category and a subcategory.
    const QByteArray datos = xml ? Escribir_Moodle_Xml(preguntas, categoria) : Escribir_Gift(preguntas, categoria);
    QSaveFile out(salida);
    // QSaveFile puts the new contents in place only on commit, which is reached only after a full
    // write, so a failure leaves an earlier file at that path as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(datos) != datos.size() || !out.commit()) {
        error = QStringLiteral("no se puede escribir '%1': %2").arg(salida, out.errorString());
        return false;
    }
    resumen = QStringLiteral("exportadas %1 preguntas a %2").arg(preguntas.size()).arg(salida);
    return true;
}
