/*
 * Serves the built-in pictures, sounds and icon from Qt resources. Picture calls look up their row
 * through Grafico_K, while sound calls chain from number to file name to resource path to bytes,
 * with an empty value passing down the chain when the number is out of range.
 */
#include "core/formatos/Tema_Predeterminado.h"

#include <QFile>
#include <QImageReader>

namespace Tema_Predeterminado {
namespace {

// A resource that cannot be opened gives the same empty array as an unknown item.
QByteArray leerRecurso(QStringView ruta)
{
    QFile f(ruta.toString());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace

QByteArray Bytes(Imagen_Tema i)
{
    // An enum variable can hold a value outside its named ones, hence the null check.
    const Grafico_Tema* g = Grafico_K(int(i));
    return g ? leerRecurso(g->recurso) : QByteArray();
}

QByteArray Formato(Imagen_Tema i)
{
    const Grafico_Tema* g = Grafico_K(int(i));
    if (!g) return {};
    return g->formato == Formato_Grafico::Gif ? QByteArrayLiteral("gif") : QByteArrayLiteral("jpeg");
}

QSize Tamano(Imagen_Tema i)
{
    const Grafico_Tema* g = Grafico_K(int(i));
    if (!g) return {};
    // The header reads the size only, so the picture is not decoded.
    QImageReader r(g->recurso.toString(), Formato(i));
    return r.canRead() ? r.size() : QSize();
}

QString Archivo_Sonido(int n)
{
    if (n < 1 || n > kSonidos) return {};
    return QString::number(n) + QStringLiteral(".wav");
}

QString Recurso_Sonido(int n)
{
    const QString a = Archivo_Sonido(n);
    // Sound 2 becomes ":/sonidos/2.wav".
    return a.isEmpty() ? a : QStringLiteral(":/sonidos/") + a;
}

QByteArray Sonido(int n)
{
    const QString r = Recurso_Sonido(n);
    return r.isEmpty() ? QByteArray() : leerRecurso(r);
}

QByteArray Icono() { return leerRecurso(kRecursoIcono); }

} // namespace Tema_Predeterminado
