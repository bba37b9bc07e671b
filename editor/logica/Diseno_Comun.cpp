/*
 * Gives the designers stateless helpers for captions, drag limits, picture checks and header
 * rectangles. Comprobar_Graficos finds each picture's path through its theme slot and passes it to
 * Falta_Grafico, whose error then supplies the message's text and title.
 */
#include "editor/logica/Diseno_Comun.h"

#include "core/ajustes/Comandos.h"
#include "editor/logica/Graficos_Editor.h"

#include <QFileInfo>

QString Titulo_Diseno(const QRect& caja)
{
    return QStringLiteral(" Diseño. X=%1 Y=%2 Ancho=%3 Alto=%4").arg(caja.x()).arg(caja.y()).arg(caja.width()).arg(caja.height());
}

QString Titulo_Diseno(const QPoint& punto) { return QStringLiteral(" Diseño. X=%1 Y=%2").arg(punto.x()).arg(punto.y()); }

QPoint Limitar_Arrastre(const QPoint& deseado, const QSize& objeto, const QSize& superficie)
{
    // The outer qMax decides for oversized objects. On a surface 800 wide, an object of 100
    // dragged to 750 stops at 700; one of 900 has a limit of -100 and stays at 0.
    return QPoint(qMax(0, qMin(deseado.x(), superficie.width() - objeto.width())),
                  qMax(0, qMin(deseado.y(), superficie.height() - objeto.height())));
}

QString Mensaje_Falta_Grafico(const Resultado& error)
{
    return error.descripcion + QStringLiteral("\n\nPosiblemente se trate de la falta de un gráfico\n"
                                              "reinicie la aplicación para su corrección automatica.");
}

QString Titulo_Falta_Grafico(const Resultado& error) { return QStringLiteral("Error detectado nº:%1").arg(error.numero); }

std::optional<Resultado> Falta_Grafico(const QString& ruta)
{
    // isFile also rejects a folder of that name.
    if (ruta.isEmpty() || QFileInfo(ruta).isFile()) return std::nullopt;
    return Resultado::error(errores::kNoEncontrado, QStringLiteral("No se encontró el archivo '%1'").arg(ruta));
}

bool Comprobar_Graficos(const Tabla_Partes& partes, std::initializer_list<Imagen_Tema> imagenes, Avisos& avisos)
{
    for (Imagen_Tema i : imagenes) {
        if (const auto falta = Falta_Grafico(partes[size_t(Ranura_Tema(i))])) {
            avisos.mensaje(Mensaje_Falta_Grafico(*falta), Titulo_Falta_Grafico(*falta), Avisos::Icono::Informacion);
            Olvidar_Graficos();
            return false;
        }
    }
    return true;
}

QRect Elemento_Cabecera(const Cabecera_Test& c, int e)
{
    // e is not checked, so it must be a valid layout index.
    return QRect(c.Diseno_X[size_t(e)], c.Diseno_Y[size_t(e)], c.Diseno_Ancho[size_t(e)], c.Diseno_Alto[size_t(e)]);
}

void Poner_Elemento_Cabecera(Cabecera_Test& c, int e, const QRect& r)
{
    // These casts do not clamp; the rectangle must already fit in 16 bits.
    c.Diseno_X[size_t(e)] = qint16(r.x());
    c.Diseno_Y[size_t(e)] = qint16(r.y());
    c.Diseno_Ancho[size_t(e)] = qint16(r.width());
    c.Diseno_Alto[size_t(e)] = qint16(r.height());
}
