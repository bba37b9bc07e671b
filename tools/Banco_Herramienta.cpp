#include "Banco_Herramienta.h"

#include "Archivos_Seguros.h"
#include "Multimedia.h"
#include "Paquete.h"
#include "intercambio/Conversion_Pregunta.h"
#include "intercambio/Escritores_Banco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

using namespace intercambio;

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
    // Every question is made before any package is written.
    std::vector<Pregunta_Hecha> hechas;
    for (int i = 0; i < n; ++i) {
        const Pregunta& p = banco.preguntas[size_t(i)];
        Pregunta_Hecha h{Registro_Pregunta::Nueva(entorno.pregunta), {}};
        const QString medio = tmp.filePath(QStringLiteral("medio_%1.jk2").arg(i + 1));
        if (const Resultado r = A_Pregunta_Suite(p, medio, h.registro, h.contenido); !r) {
            error = QStringLiteral("%1 %2: %3").arg(banco.unidad).arg(p.origen).arg(r.descripcion);
            return false;
        }
        hechas.push_back(std::move(h));
    }
    const QStringList paquetes = Paquetes_Importacion(salida, n);
    const QString base = titulo.trimmed().isEmpty() ? QFileInfo(ruta).completeBaseName() : titulo.trimmed();
    QStringList escritos;
    for (qsizetype k = 0; k < paquetes.size(); ++k) {
        const size_t desde = size_t(k) * parte_paquete::kPreguntas;
        std::vector<Pregunta_Hecha> parte(hechas.begin() + qint64(desde),
                                          hechas.begin() + qint64(std::min(hechas.size(), desde + parte_paquete::kPreguntas)));
        const QString t = paquetes.size() == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(k + 1);
        if (!Empaquetar_Preguntas(t, parte, paquetes[k], error, nullptr, entorno)) {
            for (const QString& e : escritos) QFile::remove(e);
            return false;
        }
        escritos << paquetes[k];
    }
    resumen = Resumen_Importacion(banco, n) + QStringLiteral(" → ") + escritos.join(QStringLiteral(", "));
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
    auto noSeLee = [&](const QString& m) {
        if (ilegible) *ilegible = true;
        error = m;
        return false;
    };
    QFile f(ruta);
    Cabecera_Test c;
    if (Resultado r = Abrir_Archivo_Lectura(f); !r || !(r = Leer_Cabecera(f, c))) return noSeLee(r.descripcion);
    if (QString e; !Partes_Dentro(c, f.size(), &e)) return noSeLee(e);
    // What the player would refuse (a wrong check value, no questions) is no package to export.
    if (const Comprobacion k = Comprobar_Paquete(c, Modo_Comprobacion::Individual, QString()); !k.ok())
        return noSeLee(QStringLiteral("'%1' no es un paquete que se pueda exportar: %2").arg(ruta, k.mensaje));
    const bool html = ext == u"xml";
    std::vector<Pregunta> preguntas;
    int sinDibujo = 0;
    for (int s = 0; s < c.Num_Preguntas && s < parte_paquete::kPreguntas; ++s) {
        if (c.Parte_Longitud[size_t(s + 1)] <= 0) continue;
        Pregunta_Leida leida;
        if (const Resultado r = Leer_Pregunta(f, c.Parte_Posicion[size_t(s + 1)], c.Parte_Longitud[size_t(s + 1)], leida); !r)
            return noSeLee(QStringLiteral("pregunta %1: %2").arg(s + 1).arg(r.descripcion));
        std::array<QByteArray, 12> rtfs;
        const int n = qBound(0, int(leida.registro.Num_Respuestas), Registro_Pregunta::kMaxRespuestas);
        for (int i = 0; i < 12; ++i) {
            if (i > n && i != parte_pregunta::kExplicacion) continue;
            if (const Resultado r = Leer_Parte_Pregunta(f, leida, i, rtfs[size_t(i)]); !r)
                return noSeLee(QStringLiteral("pregunta %1: %2").arg(s + 1).arg(r.descripcion));
        }
        QByteArray medio;
        const QString tipo = leida.registro.Parte_Tipo[parte_pregunta::kMultimediaPregunta];
        if (Clase_Multimedia(tipo, Variante_Multimedia::Player) == clase_multimedia::kImagen) {
            if (const Resultado r = Leer_Parte_Pregunta(f, leida, parte_pregunta::kMultimediaPregunta, medio); !r)
                return noSeLee(QStringLiteral("pregunta %1: %2").arg(s + 1).arg(r.descripcion));
            if (!html && !medio.isEmpty()) ++sinDibujo;
        }
        preguntas.push_back(Desde_Pregunta_Suite(leida.registro, rtfs, html ? medio : QByteArray(), html));
    }
    const QByteArray datos = html ? Escribir_Moodle_Xml(preguntas) : Escribir_Gift(preguntas);
    QSaveFile out(salida);
    if (!out.open(QIODevice::WriteOnly) || out.write(datos) != datos.size() || !out.commit()) {
        error = QStringLiteral("no se puede escribir '%1': %2").arg(salida, out.errorString());
        return false;
    }
    resumen = QStringLiteral("exportadas %1 preguntas a %2").arg(preguntas.size()).arg(salida);
    if (sinDibujo > 0) resumen += QStringLiteral(" (GIFT no lleva dibujos: %1 preguntas salen sin el suyo)").arg(sinDibujo);
    return true;
}
