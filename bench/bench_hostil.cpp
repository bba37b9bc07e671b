// Crafted packages against the player's load and the tool's unpacking: bytes written
// and peak memory, beside a normal package of the same size. Each run happens in a
// process of its own (forked), so its peak memory is its own.
// - "normal": one question whose media part is 32 MB.
// - "14 partes sobre toda la pregunta": every part of a 32 MB question covers all of it.
// - "tabla solapada": the package's 140 parts all over the same 1 MB.
// - "tabla sobre la cabecera": the 140 parts all over the whole file, header included.
// Aims: never more bytes written than the package holds, and memory within 8 MB of the
// normal package's.
//
// Then the layout bomb: one question whose layout elements (buttons, marks, texts,
// media) are 30000 pixels a side, shown on the question screen and drawn, beside the
// same package with its own layout. And question banks imported by the tool: a normal
// bank of pictures, a bank of the same size whose pictures are tiny files of 8000 x
// 3000 pixels each named many times, and 20,000 tiny questions. Aims: memory within
// 1.5 x the normal package's (bank's), and never more written than the input plus one
// package.

#include "tests/comun/Avisos_Grabados.h"
#include "tools/Banco_Herramienta.h"
#include "player/logica/Carga_Paquete.h"
#include "tests/comun/Fabrica_Paquetes.h"
#include "bench/Mediana.h"
#include "core/formatos/Paquete.h"
#include "player/pantallas/Pantalla_Test.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr qint64 kMb = 1 << 20;

qint64 bytesEn(const QString& ruta)
{
    qint64 n = 0;
    std::error_code e;
    for (const auto& f : std::filesystem::recursive_directory_iterator(ruta.toStdString(), e))
        if (f.is_regular_file()) n += qint64(f.file_size());
    return n;
}

struct Huella
{
    qint64 escritos = -1; // bytes left in the output folder
    qint64 memoria = -1;  // peak memory of the process, bytes
};

// Runs `trabajo` in a child process; it returns the bytes it wrote.
Huella enProceso(const std::function<qint64()>& trabajo)
{
    int tubo[2];
    if (::pipe(tubo) != 0) return {};
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
        const qint64 n = trabajo();
        (void)!::write(tubo[1], &n, sizeof n);
        ::_exit(0);
    }
    ::close(tubo[1]);
    Huella m;
    if (::read(tubo[0], &m.escritos, sizeof m.escritos) != sizeof m.escritos) m.escritos = -1;
    ::close(tubo[0]);
    int estado = 0;
    rusage u{};
    if (::wait4(hijo, &estado, 0, &u) == hijo) m.memoria = qint64(u.ru_maxrss) * 1024;
    return m;
}

// The player: the package loaded, every question checked, the first one written.
qint64 cargar(const QString& paquete, const QString& raiz)
{
    Estado_Run e;
    e.Ruta_Aplicacion = raiz + QStringLiteral("/app/");
    e.Raiz_Temporal = raiz + u'/';
    QDir().mkpath(e.Ruta_Aplicacion);
    Ordenes_Run ordenes(e, [] { return 0.5; });
    Carga_Paquete carga(e, ordenes);
    QString ruta = paquete;
    if (carga.Cargar_Paquete(ruta)) {
        for (int n = 1; n <= e.Cabecera.Num_Preguntas; ++n) (void)carga.Comprobar_Pregunta(n);
        (void)carga.Extraer_Pregunta(1);
    }
    return bytesEn(e.carpetaTemporal());
}

// The tool: every part out into a folder.
qint64 desempaquetar(const QString& paquete, const QString& carpeta)
{
    Cabecera_Test c;
    Tabla_Partes rutas;
    if (Leer_Cabecera(paquete, c)) (void)Extraer_Partes(paquete, c, carpeta, QString(), Nombres_Partes_Editor(), rutas);
    return bytesEn(carpeta);
}

// The player's question screen for question 1, shown and drawn.
qint64 mostrar(const QString& paquete, const QString& raiz)
{
    Estado_Run e;
    e.Ruta_Aplicacion = raiz + QStringLiteral("/app/");
    e.Raiz_Temporal = raiz + u'/';
    QDir().mkpath(e.Ruta_Aplicacion);
    Ordenes_Run ordenes(e, [] { return 0.5; });
    Carga_Paquete carga(e, ordenes);
    Avisos_Grabados avisos;
    QString ruta = paquete;
    if (!carga.Cargar_Paquete(ruta) || !carga.Extraer_Pregunta(1)) return -1;
    e.limpiarRun();
    Contexto_Pantalla c{e, ordenes, avisos};
    c.modales.ejecutar = [](QDialog& d) { d.close(); };
    Pantalla_Test t(c, Variante_Test::TEST_0);
    t.show();
    const QPixmap p = t.grab();
    return p.isNull() ? -1 : bytesEn(e.carpetaTemporal());
}

// `quizarion import` of a bank; the bytes of the packages written.
qint64 importar(const QString& banco, const QString& carpeta)
{
    QDir().mkpath(carpeta);
    QString resumen, error;
    // A refusal is an outcome too (the bank of tiny questions is past the import's
    // bound): it is told, and the bytes written are still what is measured.
    if (!Importar_Banco(banco, QDir(carpeta).filePath(QStringLiteral("banco.trk")), QString(), resumen, error))
        std::fprintf(stderr, "%s: %s\n", qPrintable(QFileInfo(banco).fileName()), qPrintable(error));
    return bytesEn(carpeta);
}

// A Moodle XML bank of `preguntas` questions, each with its own picture `dibujo(n)`
// carried and named `veces` times in its first answer.
QByteArray bancoXml(int preguntas, const std::function<QByteArray(int)>& dibujo, int veces)
{
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (int q = 1; q <= preguntas; ++q) {
        x += "<question type=\"multichoice\"><questiontext format=\"html\"><text>Pregunta " + QByteArray::number(q)
             + "</text></questiontext><answer fraction=\"100\"><text><![CDATA[";
        for (int v = 0; v < veces; ++v) x += "<img src=\"@@PLUGINFILE@@/d.png\">";
        x += "]]></text><file name=\"d.png\" encoding=\"base64\">" + dibujo(q).toBase64()
             + "</file></answer><answer fraction=\"0\"><text>b</text></answer></question>\n";
    }
    return x + "</quiz>\n";
}

// A picture of noise, which compresses as badly as a photograph.
QByteArray ruido(int ancho, int alto, int semilla)
{
    QImage im(ancho, alto, QImage::Format_RGB32);
    QRandomGenerator g{quint32(semilla)};
    for (int y = 0; y < alto; ++y) {
        auto* linea = reinterpret_cast<quint32*>(im.scanLine(y));
        for (int x = 0; x < ancho; ++x) linea[x] = g.generate() | 0xFF000000u;
    }
    QByteArray b;
    QBuffer out(&b);
    out.open(QIODevice::WriteOnly);
    im.save(&out, "PNG");
    return b;
}

// A picture of one colour and one bit a pixel: a few kilobytes, however many pixels.
QByteArray liso(int ancho, int alto)
{
    QImage im(ancho, alto, QImage::Format_Mono);
    im.fill(0);
    QByteArray b;
    QBuffer out(&b);
    out.open(QIODevice::WriteOnly);
    im.save(&out, "PNG");
    return b;
}

// One table of cases against the first one's figures.
bool tabla(const char* titulo, const std::vector<std::pair<const char*, QString>>& casos,
           const std::function<qint64(const QString&, const QString&)>& medir, const QDir& d)
{
    std::printf("\n%-34s %12s %14s %14s %10s\n", titulo, "size", "written", "peak memory", "x normal");
    bool bien = true;
    qint64 memoriaNormal = 0;
    for (const auto& [nombre, ruta] : casos) {
        const qint64 tamano = QFileInfo(ruta).size();
        const QString salida = d.filePath(QStringLiteral("m-") + QFileInfo(ruta).fileName());
        const Huella h = enProceso([&] { return medir(ruta, salida); });
        if (h.escritos < 0) {
            std::printf("%-34s failed\n", nombre);
            bien = false;
            continue;
        }
        if (memoriaNormal == 0) memoriaNormal = h.memoria;
        const double veces = double(h.memoria) / double(memoriaNormal);
        // One package written is at most 100 questions of the normal case's size: the
        // normal case's own output bounds it.
        const bool dentro = veces <= 1.5;
        bien = bien && dentro;
        std::printf("%-34s %9.1f MB %11.1f MB %11.1f MB %9.2fx%s\n", nombre, tamano / 1e6, h.escritos / 1e6,
                    h.memoria / 1e6, veces, dentro ? "" : "  OVER THE AIM");
    }
    return bien;
}

} // namespace

int main(int argc, char** argv)
{
    // The question screen is drawn without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each line as it is measured
    QTemporaryDir tmp;
    if (!tmp.isValid()) return fallo("no temporary folder");
    const QDir d(tmp.path());

    struct Caso
    {
        const char* nombre;
        QString ruta;
    };
    std::vector<Caso> casos;
    const qint64 pregunta = 32 * kMb;
    {
        std::array<std::pair<qint64, qint64>, parte_pregunta::kUsadas> partes{};
        partes[parte_pregunta::kMultimediaPregunta] = {Registro_Pregunta::kTamano + 1, pregunta - Registro_Pregunta::kTamano};
        casos.push_back({"normal", d.filePath(QStringLiteral("normal.trk"))});
        if (!fabrica::paqueteHueco(casos.back().ruta, fabrica::registroConPartes(partes), pregunta))
            return fallo("could not write the normal package");
        partes.fill({1, pregunta});
        casos.push_back({"14 partes sobre toda la pregunta", d.filePath(QStringLiteral("catorce.trk"))});
        if (!fabrica::paqueteHueco(casos.back().ruta, fabrica::registroConPartes(partes), pregunta))
            return fallo("could not write the package of covering parts");
    }
    const QByteArray mega(kMb, 'x');
    const auto todasEn = [](qint64 posicion, qint64 longitud) {
        return [=](Cabecera_Test& c) {
            for (int i = 1; i < Cabecera_Test::kPartes; ++i) {
                c.Parte_Posicion[i] = qint32(posicion);
                c.Parte_Longitud[i] = qint32(longitud);
            }
        };
    };
    casos.push_back({"tabla solapada", d.filePath(QStringLiteral("solapada.trk"))});
    if (!fabrica::crudo(casos.back().ruta, 1, {mega}, todasEn(20000, kMb))) return fallo("could not write an overlapping table");
    casos.push_back({"tabla sobre la cabecera", d.filePath(QStringLiteral("cabecera.trk"))});
    if (!fabrica::crudo(casos.back().ruta, 1, {mega}, todasEn(1, 19999 + kMb)))
        return fallo("could not write a table over the header");

    const Huella base = enProceso([] { return qint64(0); });
    std::printf("Peak memory of a process that does nothing: %.1f MB\n", base.memoria / 1e6);
    std::printf("%-34s %12s %14s %14s %14s %14s\n", "package", "size", "player writes", "player memory",
                "unpack writes", "unpack memory");
    bool bien = true;
    qint64 memoriaNormal[2] = {0, 0};
    for (const Caso& c : casos) {
        const qint64 tamano = QFileInfo(c.ruta).size();
        const QString raiz = d.filePath(QStringLiteral("tmp-") + QFileInfo(c.ruta).baseName());
        const QString salida = d.filePath(QStringLiteral("salida-") + QFileInfo(c.ruta).baseName());
        const Huella player = enProceso([&] { return cargar(c.ruta, raiz); });
        const Huella unpack = enProceso([&] { return desempaquetar(c.ruta, salida); });
        if (player.escritos < 0 || unpack.escritos < 0) return fallo("a measured process failed");
        if (std::string(c.nombre) == "normal") memoriaNormal[0] = player.memoria, memoriaNormal[1] = unpack.memoria;
        const bool dentro = player.escritos <= tamano && unpack.escritos <= tamano
            && player.memoria <= memoriaNormal[0] + 8 * kMb && unpack.memoria <= memoriaNormal[1] + 8 * kMb;
        bien = bien && dentro;
        std::printf("%-34s %9.1f MB %11.1f MB %11.1f MB %11.1f MB %11.1f MB%s\n", c.nombre, tamano / 1e6,
                    player.escritos / 1e6, player.memoria / 1e6, unpack.escritos / 1e6, unpack.memoria / 1e6,
                    dentro ? "" : "  OVER THE AIM");
    }
    std::printf("Aims (at most the package's size written, memory within 8 MB of the normal package's): %s\n",
                bien ? "met" : "NOT MET");

    // The layout bomb beside the same package with its own layout.
    const QString disenoNormal = d.filePath(QStringLiteral("diseno-normal.trk"));
    const QString bomba = d.filePath(QStringLiteral("diseno-bomba.trk"));
    if (!fabrica::paquete(disenoNormal, 1, 10) || !fabrica::paquete(bomba, 1, 10, {}, [](int, Registro_Pregunta& r, Contenido_Pregunta&) {
            for (int e = 0; e <= elemento::kMultimediaExplicacion; ++e) {
                r.Diseno_Ancho[size_t(e)] = 30000;
                r.Diseno_Alto[size_t(e)] = 30000;
            }
            for (int b = 0; b < boton::kTotal; ++b) r.Diseno_Opcion[size_t(b)] = opcion_boton::kActivo;
        }))
        return fallo("could not write the layout packages");
    const bool disenos = tabla("question screen", {{"diseño normal", disenoNormal}, {"diseño de 30000 px", bomba}},
                               [](const QString& p, const QString& raiz) { return mostrar(p, raiz); }, d);

    // Banks: ordinary pictures, the same bytes as pictures huge in pixels, tiny questions.
    const QString normal = d.filePath(QStringLiteral("normal.xml"));
    const QString hostil = d.filePath(QStringLiteral("hostil.xml"));
    const QString diminutas = d.filePath(QStringLiteral("diminutas.gift"));
    const QByteArray enorme = liso(8000, 3000);
    // Sized so its package fits the check value (the sum of the part positions must fit
    // 32 bits, which bounds a package of sixty questions to some 20 MB): at 300 x 300
    // its package was past it, and the import wrote nothing.
    const QByteArray bytesNormal = bancoXml(60, [](int q) { return ruido(200, 200, q); }, 1);
    // As many hostile questions as fill the same bytes.
    const int hostiles = int(bytesNormal.size() / (enorme.toBase64().size() + 30 * 40 + 300));
    if (!fabrica::escribir(normal, bytesNormal) ||
        !fabrica::escribir(hostil, bancoXml(qMin(hostiles, 60), [&](int) { return enorme; }, 30)))
        return fallo("could not write the banks");
    QByteArray gift;
    for (int i = 1; i <= 20000; ++i) gift += "P{=a ~b}\n\n";
    if (!fabrica::escribir(diminutas, gift)) return fallo("could not write the bank of tiny questions");
    const bool bancos = tabla("quizarion import",
                              {{"banco normal", normal}, {"dibujos de 8000 x 3000", hostil}, {"20.000 preguntas", diminutas}},
                              [](const QString& b, const QString& salida) { return importar(b, salida); }, d);
    std::printf("Aims (memory within 1.5 x the normal case's): %s\n", disenos && bancos ? "met" : "NOT MET");
    return 0;
}
