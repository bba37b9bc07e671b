// Crafted packages against the player's load and the tool's unpacking: bytes written
// and peak memory, beside a normal package of the same size. Each run happens in a
// process of its own (forked), so its peak memory is its own.
// - "normal": one question whose media part is 32 MB.
// - "14 partes sobre toda la pregunta": every part of a 32 MB question covers all of it.
// - "tabla solapada": the package's 140 parts all over the same 1 MB.
// - "tabla sobre la cabecera": the 140 parts all over the whole file, header included.
// Aims: never more bytes written than the package holds, and memory within 8 MB of the
// normal package's.

#include "Carga_Paquete.h"
#include "Fabrica_Paquetes.h"
#include "Mediana.h"
#include "Paquete.h"

#include <QCoreApplication>
#include <QDir>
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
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
    return 0;
}
