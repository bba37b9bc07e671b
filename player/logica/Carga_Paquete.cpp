#include "player/logica/Carga_Paquete.h"

#include "core/formatos/Archivo_Pregunta.h"
#include "core/rutinas/Archivos_Seguros.h"
#include "ui/Avisos.h"
#include "core/rutinas/Nombres_Seguros.h"
#include "core/rutinas/Rutinas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace parte_paquete;
using namespace parte_pregunta;

namespace {

// The package's parts the player's screens read as files: the theme pictures (slot
// 125, the start button, under the stem alone) and the introduction. The questions
// are read from the package; the unused slots have no name and nothing reads them.
bool Parte_Del_Player(int slot)
{
    return (slot >= kPrimerTema && slot < kPrimerTema + kPicturasTema) || slot == kIntroduccion;
}

// A question's file name in its folder for entry i (empty: nothing to write).
QString nombreDeParte(const Registro_Pregunta& r, int i)
{
    if (!Parte_Leida(r, i)) return {};
    // The texts: 00.rtf question, 01.rtf .. 10.rtf answers, 11.rtf explanation.
    if (i < kMultimediaPregunta)
        return r.Parte_Longitud[size_t(i)] > 0 ? QStringLiteral("%1.rtf").arg(i, 2, 10, QLatin1Char('0')) : QString();
    return (i == kMultimediaPregunta ? QStringLiteral("1.") : QStringLiteral("2.")) + r.Parte_Tipo[size_t(i)].trimmed();
}

// A fresh stem that no file of the scratch folder starts with: the files of an
// earlier load in the same second stay apart (they are never written over).
QString raizLibre(const QString& carpeta)
{
    QString raiz;
    for (int intento = 0; intento < 1000; ++intento) {
        raiz = Nombre_Aleatorio();
        if (QDir(carpeta).entryList({raiz + u'*'}, QDir::Files | QDir::Hidden | QDir::System).isEmpty()) break;
    }
    return raiz;
}

} // namespace

Carga_Paquete::Carga_Paquete(Estado_Run& estado, Ordenes_Run& ordenes) : e_(estado), ordenes_(ordenes) {}

Resultado Carga_Paquete::Limpiar_Temporal(const Estado_Run& e)
{
    // Only the scratch folder itself is removed: nothing outside it is ever touched.
    if (e.Raiz_Temporal.trimmed().isEmpty()) return Resultado::bien();
    return Crear_Carpeta_Vacia(e.carpetaTemporal());
}

void Carga_Paquete::Quitar_Temporal(const Estado_Run& e)
{
    if (!e.Raiz_Temporal.trimmed().isEmpty()) (void)Quitar_Sin_Seguir(e.carpetaTemporal());
}

void Carga_Paquete::Soltar_Paquete(Estado_Run& e)
{
    e.Archivo_Paquete.reset();
    e.Preguntas.fill({});
    for (QString& p : e.Partes) p.clear();
    (void)Limpiar_Temporal(e);
}

Texto_Rechazo Carga_Paquete::Rechazo_Temporal(const Resultado& r, const QString& carpeta)
{
    QString causa;
    switch (r.numero) {
    case errores::kDiscoLleno:
        causa = QStringLiteral("Disco lleno, no queda espacio en el disco para preparar el trabajo.");
        break;
    case errores::kPermiso:
        causa = QStringLiteral("Permiso denegado, no se puede escribir en esa carpeta.");
        break;
    default:
        causa = QStringLiteral("No se puede escribir en esa carpeta (%1).").arg(r.descripcion);
        break;
    }
    return {QStringLiteral("Error en la carpeta temporal ...\n") + QDir::toNativeSeparators(carpeta) + u'\n' + causa,
            QStringLiteral("Error de escritura")};
}

bool Carga_Paquete::Cargar_Paquete(QString& ruta)
{
    tablaFuera_ = false;
    falloTemporal_.reset();
    e_.Archivo_Paquete.reset();
    e_.Preguntas.fill({});
    for (QString& p : e_.Partes) p.clear();
    ruta = ruta.trimmed();
    if (ruta.isEmpty()) return false;
    // Only a regular file is a package: a pipe or a device would keep the player waiting.
    if (!QFileInfo(ruta).isFile()) return false;
    auto paquete = std::make_shared<QFile>(ruta);
    if (!paquete->open(QIODevice::ReadOnly) || !Leer_Cabecera(*paquete, e_.Cabecera)) return false;
    if (!Partes_Dentro(e_.Cabecera, paquete->size())) {
        tablaFuera_ = true;
        return false;
    }
    // Made here when the start did not make it (a second load, a run from a test).
    const QString carpeta = e_.carpetaTemporal();
    if (!Es_Carpeta_Propia(carpeta)) {
        if (const Resultado r = Limpiar_Temporal(e_); !r) {
            falloTemporal_ = Rechazo_Temporal(r, carpeta);
            return false;
        }
    }
    const QString raiz = raizLibre(carpeta);
    const Tabla_Partes nombres = Nombres_Partes_Player();
    for (int slot = kPrimerTema; slot < kSlots; ++slot) {
        const qint64 lon = e_.Cabecera.Parte_Longitud[size_t(slot + 1)];
        if (!Parte_Del_Player(slot) || lon < 1) continue;
        const QString destino = carpeta + raiz + nombres[size_t(slot)];
        bool enDestino = false;
        const Resultado r =
            Copiar_A_Archivo_Nuevo(*paquete, e_.Cabecera.Parte_Posicion[size_t(slot + 1)], lon, destino, &enDestino);
        if (!r) {
            if (enDestino) falloTemporal_ = Rechazo_Temporal(r, carpeta);
            return false;
        }
        e_.Partes[size_t(slot)] = destino;
    }
    e_.Archivo_Paquete = paquete;
    ordenes_.Preparar_Orden_Preguntas();
    return true;
}

bool Carga_Paquete::Comprobar_Pregunta(int n)
{
    if (n < 1 || n > Estado_Run::kPreguntas || !e_.Archivo_Paquete) return false;
    Pregunta_Paquete& p = e_.Preguntas[size_t(n)];
    p = {};
    const qint64 longitud = e_.Cabecera.Parte_Longitud[size_t(n)];
    if (longitud < 1 || !Leer_Pregunta(*e_.Archivo_Paquete, e_.Cabecera.Parte_Posicion[size_t(n)], longitud, p.leida))
        return false;
    const Registro_Pregunta& r = p.leida.registro;
    e_.Pregunta = r;
    e_.ponerTiempo(n, r.Tiempo_Respuesta);
    // The media kinds come from the file and name files: only plain extensions.
    for (int i : {kMultimediaPregunta, kMultimediaExplicacion})
        if (Parte_Leida(r, i) && !Es_Nombre_Plano(r.Parte_Tipo[size_t(i)].trimmed())) return false;
    p.comprobada = true;
    return true;
}

bool Carga_Paquete::Extraer_Pregunta(int n)
{
    falloTemporal_.reset();
    if (!Comprobar_Pregunta(n)) return false;
    bool enDestino = false;
    const Resultado r = escribirPregunta(e_, n, enDestino);
    if (!r && enDestino) falloTemporal_ = Rechazo_Temporal(r, e_.carpetaPregunta(n));
    return r.ok();
}

Resultado Carga_Paquete::escribirPregunta(Estado_Run& e, int n, bool& enDestino)
{
    Pregunta_Paquete& p = e.Preguntas[size_t(n)];
    p.extraida = false;
    enDestino = true;
    const QString carpeta = e.carpetaPregunta(n);
    if (Resultado r = Crear_Carpeta_Vacia(carpeta); !r) return r;
    for (int i = 0; i < kUsadas; ++i) {
        const QString nombre = nombreDeParte(p.leida.registro, i);
        if (nombre.isEmpty()) continue;
        if (Resultado r = Extraer_Parte_Pregunta(*e.Archivo_Paquete, p.leida, i, carpeta + nombre, &enDestino); !r)
            return r;
    }
    p.extraida = true;
    return Resultado::bien();
}

bool Carga_Paquete::Preparar_Pregunta(Estado_Run& e, int n, Registro_Pregunta& registro, Avisos* avisos)
{
    if (n < 1 || n > Estado_Run::kPreguntas || !e.Preguntas[size_t(n)].comprobada || !e.Archivo_Paquete) return false;
    registro = e.Preguntas[size_t(n)].leida.registro;
    if (e.Preguntas[size_t(n)].extraida) return true;
    bool enDestino = false;
    if (const Resultado r = escribirPregunta(e, n, enDestino); !r && avisos) {
        const Texto_Rechazo t = enDestino ? Rechazo_Temporal(r, e.carpetaPregunta(n)) : Rechazo_Partes();
        avisos->mensaje(t.mensaje, t.titulo, Avisos::Icono::Critico);
    }
    return true;
}
