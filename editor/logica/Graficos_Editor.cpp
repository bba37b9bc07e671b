/*
 * Puts the default theme pictures on disk and measures pictures for the test header. Installation
 * walks a fixed table of groups: a settings flag and a check of the files decide whether a group
 * is written, and the first failure stops the run. Writing and copying go through QSaveFile, so
 * the old file stands until commit() succeeds. Measuring is separate and fills one layout element
 * of the header.
 */
#include "editor/logica/Graficos_Editor.h"

#include "core/ajustes/ClavesAjustes.h"
#include "core/formatos/Copiar_Bloque.h"
#include "core/formatos/Imagenes_Tema.h"
#include "core/formatos/Tema_Predeterminado.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace {
using I = Imagen_Tema;
// The order here is the installation order. A picture added to a group whose flag already reads
// "True" still gets written, because its missing file fails the presence check, and the group's
// other pictures are rewritten with it.
const std::vector<Grupo_Graficos> kGrupos = {
    {"Botones",
     {I::Boton1, I::Boton1c, I::Boton2, I::Boton2c, I::Boton3, I::Boton3c, I::Boton4, I::Boton4c, I::Boton5,
      I::Boton5c, I::Confirmar_Sal, I::Confirmar_Ret, I::Continuar},
     QStringLiteral("Error al restaurar la/s imagen/es de los boton/es.")},
    {"BienMal", {I::Bien, I::Mal, I::Marca, I::Confirmar},
     QStringLiteral("Error al restaurar las imagen/es de Bien/Mal/Marcar/Confirmar.")},
    {"Opciones", {I::On, I::Off, I::Error}, QStringLiteral("Error al restaurar la/s imagen/es de opcion/es.")},
    {"Fondo", {I::Fondo}, QStringLiteral("Error al restaurar la imagen de fondo página.")},
    {"GranFondo", {I::Granfondo}, QStringLiteral("Error al restaurar la imagen de fondo trasera.")},
    {"LOGOTIPO", {I::Logotipo}, QStringLiteral("Error al restaurar el gráfico 'LOGOTIPO.JPG'")},
    {"SUPERADO", {I::Superado}, QStringLiteral("Error al restaurar el gráfico 'superado.gif'")},
    {"NOSUPERADO", {I::No_Superado}, QStringLiteral("Error al restaurar el gráfico 'nosuperado.gif'")},
    {"EVALFondo", {I::Evalfondo}, QStringLiteral("Error al restaurar la imagen de evaluación fondo.")},
};

ClaveAjuste Bandera(const char* clave) { return {ajustes::kAplicacion, ajustes::kSeccionGraficos, clave, "False"}; }

Resultado Escribir_Entero(const QString& ruta, const QByteArray& datos)
{
    // An early return destroys f uncommitted, which discards the temporary file and leaves what
    // stood at ruta.
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return Resultado::deArchivo(f, true);
    if (f.write(datos) != datos.size()) return Resultado::deArchivo(f, true);
    if (!f.commit()) return Resultado::deArchivo(f, true);
    return Resultado::bien();
}
} // namespace

std::span<const Grupo_Graficos> Grupos_Graficos() { return kGrupos; }

Resultado Restaurar_Grafico(Imagen_Tema i, const QString& ruta)
{
    const QByteArray datos = Tema_Predeterminado::Bytes(i);
    // Checked before the target is opened, so missing data cannot replace a good file with an
    // empty one.
    if (datos.isEmpty()) return Resultado::error(errores::kNoEncontrado, QStringLiteral("Gráfico prediseñado ausente."));
    return Escribir_Entero(ruta, datos);
}

Resultado Copiar_Grafico(const QString& origen, const QString& destino)
{
    QFile o(origen);
    if (!o.open(QIODevice::ReadOnly)) return Resultado::deArchivo(o, false);
    QSaveFile d(destino);
    if (!d.open(QIODevice::WriteOnly)) return Resultado::deArchivo(d, true);
    while (!o.atEnd()) {
        const QByteArray trozo = o.read(kTrozoCopia);
        // read() gives an empty chunk on failure too, so the device's error tells a broken read
        // from the end of the file.
        if (trozo.isEmpty() && o.error() != QFileDevice::NoError) return Resultado::deArchivo(o, false);
        if (d.write(trozo) != trozo.size()) return Resultado::deArchivo(d, true);
    }
    if (!d.commit()) return Resultado::deArchivo(d, true);
    return Resultado::bien();
}

bool Instalar_Graficos(const Grupo_Graficos& grupo, const QString& sistema, Tabla_Partes& partes, Avisos& avisos)
{
    const ClaveAjuste bandera = Bandera(grupo.bandera);
    // A flag that outlived its files (sistema/ removed or emptied) writes them again.
    const auto presentes = [&] {
        for (Imagen_Tema i : grupo.imagenes)
            if (!QFileInfo(sistema + Grafico_K(int(i))->archivo_editor.toString()).isFile()) return false;
        return true;
    };
    // On this way out partes is not touched: the caller keeps the slots it passed in.
    if (bandera.leer() == u"True" && presentes()) return true;
    for (Imagen_Tema i : grupo.imagenes) {
        const QString ruta = sistema + Grafico_K(int(i))->archivo_editor.toString();
        partes[size_t(Ranura_Tema(i))] = ruta;
        // Storing "False" makes the next call write the group again from its first picture,
        // including those that succeeded this time.
        if (!Restaurar_Grafico(i, ruta)) {
            (void)bandera.guardar(QStringLiteral("False"));
            avisos.mensaje(grupo.mensaje, QStringLiteral("ERROR"), Avisos::Icono::Critico);
            return false;
        }
    }
    (void)bandera.guardar(QStringLiteral("True"));
    return true;
}

bool Instalar_Todos_Graficos(const QString& sistema, Tabla_Partes& partes, Avisos& avisos)
{
    // Groups finished before a failure keep their "True" flag, so a later call skips them while
    // their files exist and goes on to the one that failed.
    for (const Grupo_Graficos& g : kGrupos)
        if (!Instalar_Graficos(g, sistema, partes, avisos)) return false;
    return true;
}

std::optional<Medida_Grafico> Medir_Grafico(const QString& ruta, Imagen_Tema i, Cabecera_Test& c)
{
    if (!QFileInfo(ruta).isFile()) return std::nullopt;
    QImageReader lector(ruta);
    // A reader that cannot tell the size gives an invalid one, and the header is then left as it
    // was.
    const QSize t = lector.size();
    if (!t.isValid() || !lector.canRead()) return std::nullopt;
    // The layout gets the size the player shows the picture at, as the tool's pack
    // writes it: a picture larger than the screen never makes an element beyond it.
    const QSize visible = Tamano_Visible_Tema(t, i);
    const int e = Elemento_Tema(i);
    c.Diseno_X[size_t(e)] = 0;
    c.Diseno_Y[size_t(e)] = 0;
    c.Diseno_Ancho[size_t(e)] = qint16(visible.width());
    c.Diseno_Alto[size_t(e)] = qint16(visible.height());
    c.Diseno_Opcion[size_t(e)] = 1;
    return Medida_Grafico{t.width(), t.height(), QFileInfo(ruta).size()};
}

QString Titulo_Medida(const Medida_Grafico& m)
{
    // For 640, 480 and 12345 the text is "Gráficos. Medidas:  640 X  480  Tamaño:  12345".
    return QStringLiteral("Gráficos. Medidas:  %1 X  %2  Tamaño:  %3").arg(m.ancho).arg(m.alto).arg(m.bytes);
}
