#pragma once
// Metafiles made in a test: the placeable header, the standard header, the records a
// test gives (after the window's origin and extent) and the end record.

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <initializer_list>

namespace wmf_prueba {

class Metarchivo
{
public:
    Metarchivo(quint16 ancho = 200, quint16 alto = 100) : ancho_(ancho), alto_(alto)
    {
        registro(0x020B, {0, 0});           // window origin
        registro(0x020C, {alto_, ancho_}); // window extent (y, x)
    }

    void registro(quint16 funcion, std::initializer_list<quint16> parametros)
    {
        QByteArray p;
        for (quint16 w : parametros) p.append(char(w & 0xFF)).append(char(w >> 8));
        registroCrudo(funcion, p);
    }

    // META_TEXTOUT: the bytes as they are (padded to a whole word), at (x, y).
    void texto(const QByteArray& t, quint16 x, quint16 y)
    {
        QByteArray p;
        p.append(char(t.size() & 0xFF)).append(char(t.size() >> 8));
        p.append(t);
        if (t.size() % 2) p.append(' ');
        p.append(char(y & 0xFF)).append(char(y >> 8)).append(char(x & 0xFF)).append(char(x >> 8));
        registroCrudo(0x0521, p);
    }

    // `n` small outlined rectangles across the frame.
    void rectangulos(int n)
    {
        for (int i = 0; i < n; ++i) {
            const quint16 x = quint16(i % (ancho_ - 10)), y = quint16((i / 7) % (alto_ - 10));
            registro(0x041B, {quint16(y + 5), quint16(x + 5), y, x}); // bottom, right, top, left
        }
    }

    QByteArray bytes() const
    {
        QByteArray b;
        QDataStream s(&b, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::LittleEndian);
        const quint16 placeable[10] = {0xCDD7, 0x9AC6, 0, 0, 0, ancho_, alto_, 96, 0, 0};
        quint16 suma = 0;
        for (quint16 p : placeable) {
            s << p;
            suma ^= p;
        }
        s << suma;
        const QByteArray fin = QByteArray::fromHex("030000000000");
        const quint32 palabras = quint32((18 + registros_.size() + fin.size()) / 2);
        s << quint16(1) << quint16(9) << quint16(0x0300) << palabras << quint16(0) << maximo_ << quint16(0);
        s.writeRawData(registros_.constData(), int(registros_.size()));
        s.writeRawData(fin.constData(), int(fin.size()));
        return b;
    }

private:
    void registroCrudo(quint16 funcion, const QByteArray& parametros)
    {
        const quint32 palabras = quint32(3 + parametros.size() / 2);
        maximo_ = qMax(maximo_, palabras);
        QDataStream s(&registros_, QIODevice::Append);
        s.setByteOrder(QDataStream::LittleEndian);
        s << palabras << funcion;
        s.writeRawData(parametros.constData(), int(parametros.size()));
    }

    quint16 ancho_, alto_;
    QByteArray registros_;
    quint32 maximo_ = 3;
};

// A converter that starts its drawing (given by -o) and then takes its time: a long
// conversion, to be cancelled or timed out. Written into `carpeta`; its path.
inline QString Conversor_Lento(const QString& carpeta)
{
    const QString ruta = QDir(carpeta).filePath(QStringLiteral("conversor-lento.sh"));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)
        || f.write("#!/bin/sh\n"
                   "while [ $# -gt 1 ]; do [ \"$1\" = -o ] && out=\"$2\"; shift; done\n"
                   "printf '<svg' > \"$out\"\n"
                   "exec sleep 60\n")
               < 0)
        return {};
    f.close();
    QFile::setPermissions(ruta, QFile::permissions(ruta) | QFileDevice::ExeOwner);
    return ruta;
}

} // namespace wmf_prueba
