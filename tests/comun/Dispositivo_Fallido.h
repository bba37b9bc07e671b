#pragma once
// A random-access device in memory that fails once `limite` bytes have gone through
// it, read and written counted together: the call that reaches the limit moves the
// bytes up to it, every later one fails (-1) with an error text. For the paths that
// must report a disk that fills up or a medium that stops answering half-way.

#include <QIODevice>

class Dispositivo_Fallido : public QIODevice
{
public:
    explicit Dispositivo_Fallido(qint64 limite, QByteArray contenido = {})
        : datos_(std::move(contenido)), limite_(limite) {}

    // Unbuffered, so that every read and write reaches the limit check when it is made.
    bool open(OpenMode modo) override { return QIODevice::open(modo | QIODevice::Unbuffered); }
    qint64 size() const override { return datos_.size(); }
    bool seek(qint64 posicion) override
    {
        if (posicion < 0 || (posicion > datos_.size() && !isWritable())) return false;
        return QIODevice::seek(posicion);
    }

    const QByteArray& datos() const { return datos_; }
    qint64 transferidos() const { return transferidos_; }

protected:
    qint64 readData(char* destino, qint64 n) override
    {
        const qint64 hay = qBound<qint64>(0, datos_.size() - pos(), n);
        const qint64 m = permitidos(hay);
        if (m < 0) return -1;
        memcpy(destino, datos_.constData() + pos(), size_t(m));
        return m;
    }

    qint64 writeData(const char* origen, qint64 n) override
    {
        const qint64 m = permitidos(n);
        if (m < 0) return -1;
        const qint64 p = pos();
        // Writing past the end fills the gap with zeros, as a file does.
        if (p + m > datos_.size()) datos_.append(QByteArray(p + m - datos_.size(), '\0'));
        memcpy(datos_.data() + p, origen, size_t(m));
        return m;
    }

private:
    // How many of `n` bytes may still move; -1 once the limit is reached.
    qint64 permitidos(qint64 n)
    {
        if (n > 0 && transferidos_ >= limite_) {
            setErrorString(QStringLiteral("Fallo simulado tras %1 bytes").arg(limite_));
            return -1;
        }
        const qint64 m = qMin(n, limite_ - transferidos_);
        transferidos_ += m;
        return m;
    }

    QByteArray datos_;
    qint64 limite_;
    qint64 transferidos_ = 0;
};
