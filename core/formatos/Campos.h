#pragma once
// Field-by-field access to the fixed records. Each record lists its fields once, in
// a `visitar(record, visitor)` template, with their names, offsets and types; the
// visitors below decode a record from its bytes, encode it back, and turn it into
// JSON or take values from JSON. So a field's name, offset and type live in one
// place only, and the tool's JSON always names every field as the record does.

#include "core/formatos/Codec.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <array>
#include <cmath>
#include <limits>

namespace campos {

// Decodes fields from a buffer already sized to the record.
struct Decodificador
{
    const QByteArray& b;
    void byte(const char*, int off, quint8& v) { v = codec::leerByte(b, off); }
    void integer(const char*, int off, qint16& v) { v = codec::leerInteger(b, off); }
    void entero(const char*, int off, qint32& v) { v = codec::leerLong(b, off); }
    void doble(const char*, int off, double& v) { v = codec::leerDouble(b, off); }
    void texto(const char*, int off, int n, QString& v) { v = codec::leerTexto(b, off, n); }
    template <size_t N> void bytes(const char*, int off, int, std::array<quint8, N>& v)
    {
        for (size_t i = 0; i < N; ++i) v[i] = codec::leerByte(b, off + int(i));
    }
    template <size_t N> void integers(const char*, int off, int, std::array<qint16, N>& v)
    {
        for (size_t i = 0; i < N; ++i) v[i] = codec::leerInteger(b, off + 2 * int(i));
    }
    template <size_t N> void enteros(const char*, int off, int, std::array<qint32, N>& v)
    {
        for (size_t i = 0; i < N; ++i) v[i] = codec::leerLong(b, off + 4 * int(i));
    }
    template <size_t N> void textos(const char*, int off, int n, int, std::array<QString, N>& v)
    {
        for (size_t i = 0; i < N; ++i) v[i] = codec::leerTexto(b, off + n * int(i), n);
    }
};

// Encodes fields into a buffer already sized to the record.
struct Codificador
{
    QByteArray& b;
    void byte(const char*, int off, quint8 v) { codec::ponerByte(b, off, v); }
    void integer(const char*, int off, qint16 v) { codec::ponerInteger(b, off, v); }
    void entero(const char*, int off, qint32 v) { codec::ponerLong(b, off, v); }
    void doble(const char*, int off, double v) { codec::ponerDouble(b, off, v); }
    void texto(const char*, int off, int n, const QString& v) { codec::ponerTexto(b, off, n, v); }
    template <size_t N> void bytes(const char*, int off, int, const std::array<quint8, N>& v)
    {
        for (size_t i = 0; i < N; ++i) codec::ponerByte(b, off + int(i), v[i]);
    }
    template <size_t N> void integers(const char*, int off, int, const std::array<qint16, N>& v)
    {
        for (size_t i = 0; i < N; ++i) codec::ponerInteger(b, off + 2 * int(i), v[i]);
    }
    template <size_t N> void enteros(const char*, int off, int, const std::array<qint32, N>& v)
    {
        for (size_t i = 0; i < N; ++i) codec::ponerLong(b, off + 4 * int(i), v[i]);
    }
    template <size_t N> void textos(const char*, int off, int n, int, const std::array<QString, N>& v)
    {
        for (size_t i = 0; i < N; ++i) codec::ponerTexto(b, off + n * int(i), n, v[i]);
    }
};

// Every field under its own name; arrays in index order from their first index.
struct AJson
{
    QJsonObject o;
    void byte(const char* n, int, quint8 v) { o.insert(QLatin1String(n), int(v)); }
    void integer(const char* n, int, qint16 v) { o.insert(QLatin1String(n), int(v)); }
    void entero(const char* n, int, qint32 v) { o.insert(QLatin1String(n), qint64(v)); }
    void doble(const char* n, int, double v) { o.insert(QLatin1String(n), v); }
    void texto(const char* n, int, int, const QString& v) { o.insert(QLatin1String(n), v); }
    template <class A> void lista(const char* n, const A& v)
    {
        QJsonArray a;
        for (const auto& x : v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, QString>) a.append(x);
            else a.append(qint64(x));
        }
        o.insert(QLatin1String(n), a);
    }
    template <size_t N> void bytes(const char* n, int, int, const std::array<quint8, N>& v) { lista(n, v); }
    template <size_t N> void integers(const char* n, int, int, const std::array<qint16, N>& v) { lista(n, v); }
    template <size_t N> void enteros(const char* n, int, int, const std::array<qint32, N>& v) { lista(n, v); }
    template <size_t N> void textos(const char* n, int, int, int, const std::array<QString, N>& v) { lista(n, v); }
};

// Takes the fields an object names; the others keep their values. A value of the
// wrong type or out of range is an error naming the field; unknown names are errors
// too, so a misspelt field in a manifest never passes unnoticed.
struct DeJson
{
    const QJsonObject& o;
    QString error;
    QStringList vistos;

    bool numero(const char* n, double min, double max, double& out)
    {
        const auto it = o.find(QLatin1String(n));
        if (it == o.end()) return false;
        vistos << QLatin1String(n);
        const QJsonValue v = *it;
        if (!v.isDouble() || !std::isfinite(v.toDouble()) || v.toDouble() < min || v.toDouble() > max) {
            if (error.isEmpty()) error = QStringLiteral("el campo %1 necesita un número entre %2 y %3").arg(QLatin1String(n)).arg(min).arg(max);
            return false;
        }
        out = v.toDouble();
        return true;
    }
    template <class T> void entero_(const char* n, T& v)
    {
        double d;
        if (numero(n, double(std::numeric_limits<T>::min()), double(std::numeric_limits<T>::max()), d)) v = T(std::llround(d));
    }
    void byte(const char* n, int, quint8& v) { entero_(n, v); }
    void integer(const char* n, int, qint16& v) { entero_(n, v); }
    void entero(const char* n, int, qint32& v) { entero_(n, v); }
    void doble(const char* n, int, double& v)
    {
        double d;
        if (numero(n, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), d)) v = d;
    }
    void texto(const char* n, int, int, QString& v)
    {
        const auto it = o.find(QLatin1String(n));
        if (it == o.end()) return;
        vistos << QLatin1String(n);
        if (!it->isString()) {
            if (error.isEmpty()) error = QStringLiteral("el campo %1 necesita un texto").arg(QLatin1String(n));
            return;
        }
        v = it->toString();
    }
    template <class T, size_t N> void lista(const char* n, std::array<T, N>& v)
    {
        const auto it = o.find(QLatin1String(n));
        if (it == o.end()) return;
        vistos << QLatin1String(n);
        const QJsonArray a = it->toArray();
        if (!it->isArray() || size_t(a.size()) > N) {
            if (error.isEmpty()) error = QStringLiteral("el campo %1 necesita una lista de %2 elementos como mucho").arg(QLatin1String(n)).arg(N);
            return;
        }
        for (qsizetype i = 0; i < a.size(); ++i) {
            if constexpr (std::is_same_v<T, QString>) {
                if (!a[i].isString()) { if (error.isEmpty()) error = QStringLiteral("el campo %1 necesita textos").arg(QLatin1String(n)); return; }
                v[size_t(i)] = a[i].toString();
            } else {
                const double d = a[i].toDouble(std::numeric_limits<double>::quiet_NaN());
                if (!a[i].isDouble() || d < double(std::numeric_limits<T>::min()) || d > double(std::numeric_limits<T>::max())) {
                    if (error.isEmpty()) error = QStringLiteral("el campo %1 tiene un valor fuera de rango").arg(QLatin1String(n));
                    return;
                }
                v[size_t(i)] = T(std::llround(d));
            }
        }
    }
    template <size_t N> void bytes(const char* n, int, int, std::array<quint8, N>& v) { lista(n, v); }
    template <size_t N> void integers(const char* n, int, int, std::array<qint16, N>& v) { lista(n, v); }
    template <size_t N> void enteros(const char* n, int, int, std::array<qint32, N>& v) { lista(n, v); }
    template <size_t N> void textos(const char* n, int, int, int, std::array<QString, N>& v) { lista(n, v); }

    // Names the object carries that the record has not.
    QStringList desconocidos() const
    {
        QStringList r;
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!vistos.contains(it.key())) r << it.key();
        return r;
    }
};

// Fills every text field with spaces: how a blank text is stored, also over the
// zero bytes of a record that was never written.
struct Blanqueador
{
    QByteArray& b;
    template <class T> void byte(const char*, int, const T&) {}
    template <class T> void integer(const char*, int, const T&) {}
    template <class T> void entero(const char*, int, const T&) {}
    template <class T> void doble(const char*, int, const T&) {}
    void texto(const char*, int off, int n, const QString&) { b.replace(off, n, QByteArray(n, ' ')); }
    template <class A> void bytes(const char*, int, int, const A&) {}
    template <class A> void integers(const char*, int, int, const A&) {}
    template <class A> void enteros(const char*, int, int, const A&) {}
    template <class A> void textos(const char*, int off, int n, int, const A& v)
    {
        b.replace(off, n * int(v.size()), QByteArray(n * int(v.size()), ' '));
    }
};

} // namespace campos
