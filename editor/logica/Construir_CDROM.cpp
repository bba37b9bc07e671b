#include "Construir_CDROM.h"

#include "Archivos_Registro.h"
#include "Archivos_Seguros.h"
#include "Archivos_Texto.h"
#include "Nombres_Seguros.h"
#include "Paquete.h"
#include "Registro_Trabajo.h"
#include "Texto1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString dentro(const QString& carpeta, QStringView nombre) { return QDir(carpeta).filePath(nombre.toString()); }

// The folder made when missing and emptied of its files; a link or a file standing
// at its name is removed first, so nothing is written through it into another folder.
// Failures are left to the next step, which names them.
void Preparar_Subcarpeta(const QString& carpeta)
{
    // Without the trailing separator, so that a link at the name is seen as one.
    const QString ruta = QDir::cleanPath(carpeta);
    const QFileInfo fi(ruta);
    if (fi.isSymLink() || (fi.exists() && !fi.isDir())) Quitar_Sin_Seguir(ruta);
    QDir().mkpath(ruta);
    const QDir d(ruta);
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(f.absoluteFilePath());
}

// Copies a file whole. What stands at the destination (an older copy, a link) is
// removed, never written through. A missing source is named with its full path, so
// the author knows which file the editor lacks.
Resultado Copiar(const QString& origen, const QString& destino, bool ejecutable = false)
{
    if (!QFileInfo::exists(origen))
        return Resultado::error(errores::kNoEncontrado, QStringLiteral("No se encontró el archivo '%1'").arg(origen));
    QFile o(origen);
    if (auto r = Abrir_Archivo_Lectura(o); !r) return r;
    QFile::remove(destino);
    if (auto r = Copiar_A_Archivo_Nuevo(o, 1, o.size(), destino); !r) return r;
    if (ejecutable) {
        using P = QFileDevice::Permission;
        QFile::setPermissions(destino, P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::ExeGroup
                                           | P::ReadOther | P::ExeOther);
    }
    return Resultado::bien();
}

Registro_Trabajo Entrada(const QString& paquete, int posicion, double ahora)
{
    // A missing package is reported by its copy later on.
    const Cabecera_Test c = Cabecera_Paquete_CDROM(paquete);
    Registro_Trabajo t;
    t.Marca = kMarca;
    t.Fecha_Alta = ahora;
    t.Archivo = QStringLiteral("%1.trk").arg(posicion, 3, 10, QChar(u'0'));
    t.Titulo = c.Titulo;
    t.Estado = Registro_Trabajo::kPendiente;
    t.Num_Preguntas = c.Num_Preguntas;
    t.Dificultad = c.Dificultad;
    t.Modo_Test = c.Modo_Test;
    t.Tiempo = c.Tiempo_Total;
    t.Id_Trabajo = posicion;
    return t;
}

} // namespace

Cabecera_Test Cabecera_Paquete_CDROM(const QString& paquete)
{
    const Cabecera_Test vacia = Cabecera_Test::Desde_Bytes({});
    if (QFileInfo(paquete).size() < Cabecera_Test::kTamano) return vacia;
    Cabecera_Test c;
    return Leer_Cabecera(paquete, c) ? c : vacia;
}

bool Identificador_CDROM_Valido(const QString& identificador)
{
    const QString id = identificador.trimmed();
    return id.size() <= disco_cd::kLargoIdentificador && Es_Nombre_Plano(id);
}

QString Nombre_Lista_CDROM(const QString& identificador) { return identificador.trimmed().toUpper() + QStringLiteral(".wrk"); }

QByteArray Contenido_Autorun(const Proyecto_CDROM& p)
{
    QString texto = QStringLiteral("[autorun]\r\nlabel=") + p.identificador.trimmed() + QStringLiteral("\r\n");
    if (p.poner_icono) texto += QStringLiteral("icon=icono/icono.ico\r\n");
    if (p.autoejecucion) texto += QStringLiteral("open=iniciar\r\n");
    // The code page of every text file of the suite.
    return texto1252::codificar(texto);
}

std::optional<Fallo_CDROM> Construir_CDROM(const QString& destino, const Proyecto_CDROM& p, const Entorno_CDROM& e)
{
    const QString T = QDir::cleanPath(QDir(destino).absolutePath()) + u'/';
    const auto paso = [&](const QString& s) {
        if (e.paso) e.paso(s);
    };
    const auto fallo = [&](const Resultado& r) {
        return Fallo_CDROM{QStringLiteral("ERROR al crear carpeta para CD-ROM\n\n") + r.descripcion
                               + QStringLiteral("\n\nRuta: [") + T + u']',
                           QStringLiteral("Error nº: ") + QString::number(r.numero), r};
    };
    const QString id = p.identificador.trimmed();
    // The identifier names a file: one that is no plain name could write elsewhere.
    if (!Identificador_CDROM_Valido(id))
        return fallo(Resultado::error(errores::kAccesoRuta,
                                      QStringLiteral("El identificador '%1' no sirve como nombre de archivo "
                                                     "(un nombre sin barras de %2 caracteres como mucho)")
                                          .arg(id)
                                          .arg(disco_cd::kLargoIdentificador)));
    if (p.trabajos.size() > disco_cd::kMaxTrabajos)
        return fallo(Resultado::error(errores::kDesbordamiento, QStringLiteral("Sin espacio para trabajos...")));

    // The build list: blank, then one entry per work with the save rule.
    const QString lista = Modulo_Trabajos::Ruta_Lista(e.programa, 0);
    QDir().mkpath(QFileInfo(lista).absolutePath());
    if (auto aviso = Modulo_Trabajos::Crear_Lista(lista, disco_cd::kMaxTrabajos); aviso && e.avisoLista) e.avisoLista(*aviso);
    bool listaEntera = true;
    for (int n = 1; n <= p.trabajos.size(); ++n)
        listaEntera = Modulo_Trabajos::Guardar_Trabajo(lista, Entrada(p.trabajos[n - 1].trimmed(), n, e.reloj()), e.reloj)
            && listaEntera;

    paso(QStringLiteral("Creando carpeta de trabajo..."));
    QDir().mkpath(T);
    const QString trabajos = dentro(T, disco_cd::kTrabajos) + u'/';
    const QString icono = dentro(T, disco_cd::kIcono) + u'/';
    const QString instalar = dentro(T, disco_cd::kInstalar) + u'/';
    for (const QString& c : {trabajos, icono, instalar}) Preparar_Subcarpeta(c);

    if (p.autoejecucion) {
        paso(QStringLiteral("Creando iniciador..."));
        paso(QStringLiteral("copiando iniciar"));
        if (auto r = Copiar(dentro(e.instalar, disco_cd::kIniciar), dentro(T, disco_cd::kIniciar), true); !r)
            return fallo(r);
    }
    if (p.poner_icono) {
        paso(QStringLiteral("Creando icono..."));
        paso(QStringLiteral("copiando ICONO"));
        if (auto r = Copiar(dentro(e.instalar, disco_cd::kArchivoIcono), dentro(icono, disco_cd::kArchivoIcono)); !r)
            return fallo(r);
    }
    if (p.incluir_instalador) {
        paso(QStringLiteral("Creando carpeta de instalar..."));
        paso(QStringLiteral("copiando Instalador 1/2"));
        if (auto r = Copiar(dentro(e.instalar, disco_cd::kInstalador), dentro(instalar, disco_cd::kInstalador), true); !r)
            return fallo(r);
        paso(QStringLiteral("copiando Instalador 2/2"));
        if (auto r = Copiar(dentro(e.instalar, disco_cd::kPaqueteInstalador), dentro(instalar, disco_cd::kPaqueteInstalador));
            !r)
            return fallo(r);
    }
    for (int n = 1; n <= p.trabajos.size(); ++n) {
        paso(QStringLiteral("copiando trabajo ... %1").arg(n));
        if (auto r = Copiar(p.trabajos[n - 1].trimmed(), trabajos + QStringLiteral("%1.trk").arg(n, 3, 10, QChar(u'0'))); !r)
            return fallo(r);
    }
    // A list missing an entry would make a disc whose menu lacks works: not a success.
    if (!listaEntera)
        return fallo(Resultado::error(errores::kAccesoRuta,
                                      QStringLiteral("No se pudo escribir la relación de trabajos '%1'").arg(lista)));
    if (auto r = Copiar(lista, trabajos + Nombre_Lista_CDROM(id)); !r) return fallo(r);
    if (auto r = Archivos_Texto::Escribir_Descripcion_CD(dentro(trabajos, disco_cd::kTextos), p.titulo.trimmed(), id); !r)
        return fallo(r);

    if (p.poner_icono || p.incluir_instalador) {
        // Written whole; a failure here does not spoil the disc, which starts by hand.
        const QString autorun = dentro(T, disco_cd::kAutorun);
        QFile::remove(autorun);
        QFile f;
        if (Crear_Archivo_Nuevo(autorun, f)) f.write(Contenido_Autorun(p));
    }
    return std::nullopt;
}
