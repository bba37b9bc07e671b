#pragma once
// One settings file as people write it by hand: "[Section]" headers, "key = value"
// lines, comments (";" or "#" first on the line), blank lines and anything else.
// Every value is text, taken byte for byte from the rest of its line: commas,
// semicolons, backslashes and "=" are part of it. Spaces and tabs around the "=" and at
// the end of the line are not, and one pair of double quotes around the whole value
// is taken off, so a value with spaces at its ends can be written ("  Ana  " in quotes).
// Section and key names are compared without case; the first line that names a key
// is the one read and changed.
//
// A change touches only its own line: comments, blank lines, keys nobody knows and
// the spelling, spacing and line ends of every other line come back byte for byte.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Archivo_Ini
{
public:
    static Archivo_Ini Desde_Bytes(const QByteArray& bytes);
    QByteArray A_Bytes() const;

    // What a file can hold: names without line breaks, a section name without "]",
    // a key without "=" that does not start like a comment or a header; a value without
    // line breaks. Names are never empty or only spaces.
    static bool Seccion_Valida(const QString& seccion);
    static bool Clave_Valida(const QString& clave);
    static bool Valor_Valido(const QString& valor);

    // The value of the key, or nothing when the key is absent.
    std::optional<QString> valor(const QString& seccion, const QString& clave) const;
    // Sets the value: the key's line changes in place; a new key goes after the last
    // key of its section, a new section at the end. False when nothing changed (the
    // value was already that). The names and the value must be valid.
    bool ponerValor(const QString& seccion, const QString& clave, const QString& valor);
    // Removes every line of the key; false when it was absent.
    bool quitarClave(const QString& seccion, const QString& clave);
    // Removes the section's headers and every line under them; false when absent.
    bool quitarSeccion(const QString& seccion);
    // The keys of the section as first spelled, in file order.
    QStringList claves(const QString& seccion) const;

private:
    struct Linea
    {
        QByteArray texto; // without its line end
        QByteArray fin;   // "\n", "\r\n" or nothing (the last line)
    };
    enum class Tipo { Otra, Seccion, Clave };
    struct Partes
    {
        Tipo tipo = Tipo::Otra;
        QString nombre;        // section or key name, trimmed
        qsizetype inicioValor = 0, finValor = 0; // the value's bytes within the line
    };
    static Partes analizar(const QByteArray& linea);
    static QString textoValor(const QByteArray& linea, const Partes& p);
    static QByteArray codificarValor(const QString& valor);
    // Calls f(index, partes) for every key line of the section, in order, until it returns true.
    template <class F> void recorrerClaves(const QString& seccion, F&& f) const;
    QByteArray finDeLinea() const;

    QByteArray bom_;
    QList<Linea> lineas_;
};
