/*
 * Keeps an INI file as a list of raw lines, each with its own line ending, so that unchanged lines
 * are written back byte for byte. Lines are parsed anew whenever they are needed; no index of
 * sections or keys has to be kept in step with edits. Lookups and changes of keys share one walk,
 * which compares section names without case and also visits a section that appears in several
 * blocks. Text is UTF-8 and values are decoded only when read.
 */
#include "core/ajustes/Archivo_Ini.h"

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

bool blanco(char c) { return c == ' ' || c == '\t'; }

// Only b is trimmed, so a must be a name that analizar has already trimmed.
bool mismoNombre(const QString& a, const QString& b) { return a.compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

bool conSaltos(const QString& s) { return s.contains(u'\n') || s.contains(u'\r'); }

// The size test keeps a lone quote from counting as both ends of a pair.
bool entreComillas(const QByteArray& v) { return v.size() >= 2 && v.front() == '"' && v.back() == '"'; }

} // namespace

// Splits at each \n and remembers whether a \r came before it, so mixed endings survive. A last
// line without a line break gets an empty fin, and A_Bytes then adds none.
Archivo_Ini Archivo_Ini::Desde_Bytes(const QByteArray& bytes)
{
    Archivo_Ini a;
    qsizetype desde = 0;
    if (bytes.startsWith(kBom)) {
        a.bom_ = kBom;
        desde = kBom.size();
    }
    while (desde < bytes.size()) {
        const qsizetype salto = bytes.indexOf('\n', desde);
        if (salto < 0) {
            a.lineas_.append({bytes.mid(desde), {}});
            break;
        }
        const bool cr = salto > desde && bytes[salto - 1] == '\r';
        a.lineas_.append({bytes.mid(desde, salto - desde - (cr ? 1 : 0)), cr ? QByteArray("\r\n") : QByteArray("\n")});
        desde = salto + 1;
    }
    return a;
}

QByteArray Archivo_Ini::A_Bytes() const
{
    QByteArray b = bom_;
    for (const Linea& l : lineas_) b += l.texto + l.fin;
    return b;
}

bool Archivo_Ini::Seccion_Valida(const QString& seccion)
{
    // analizar ends a section name at the first "]", so a name containing one could not be read
    // back.
    return !seccion.trimmed().isEmpty() && !conSaltos(seccion) && !seccion.contains(u']');
}

// Refuses names that analizar would read differently: "=" would cut the key short, and a leading
// ";", "#" or "[" would make the line a comment or a header.
bool Archivo_Ini::Clave_Valida(const QString& clave)
{
    const QString c = clave.trimmed();
    return !c.isEmpty() && !conSaltos(c) && !c.contains(u'=') && !c.startsWith(u';') && !c.startsWith(u'#')
           && !c.startsWith(u'[');
}

bool Archivo_Ini::Valor_Valido(const QString& valor) { return !conSaltos(valor); }

// Finds what a line is and where its value lies, as byte offsets with finValor exclusive. For "
// color = rojo " the name is "color", inicioValor is 10 and finValor is 14.
Archivo_Ini::Partes Archivo_Ini::analizar(const QByteArray& t)
{
    Partes p;
    qsizetype s = 0;
    while (s < t.size() && blanco(t[s])) ++s;
    if (s == t.size() || t[s] == ';' || t[s] == '#') return p;
    if (t[s] == '[') {
        const qsizetype cierre = t.indexOf(']', s);
        // An unclosed "[" is no header, so the section before it goes on.
        if (cierre < 0) return p;
        p.tipo = Tipo::Seccion;
        p.nombre = QString::fromUtf8(t.mid(s + 1, cierre - s - 1)).trimmed();
        return p;
    }
    const qsizetype igual = t.indexOf('=', s);
    if (igual < 0) return p;
    p.nombre = QString::fromUtf8(t.mid(s, igual - s)).trimmed();
    if (p.nombre.isEmpty()) return p;
    p.tipo = Tipo::Clave;
    p.inicioValor = igual + 1;
    while (p.inicioValor < t.size() && blanco(t[p.inicioValor])) ++p.inicioValor;
    p.finValor = t.size();
    while (p.finValor > p.inicioValor && blanco(t[p.finValor - 1])) --p.finValor;
    return p;
}

QString Archivo_Ini::textoValor(const QByteArray& linea, const Partes& p)
{
    QByteArray v = linea.mid(p.inicioValor, p.finValor - p.inicioValor);
    if (entreComillas(v)) v = v.mid(1, v.size() - 2);
    return QString::fromUtf8(v);
}

QByteArray Archivo_Ini::codificarValor(const QString& valor)
{
    const QByteArray v = valor.toUtf8();
    // Quoted exactly when reading would otherwise change it: spaces at an end would be
    // trimmed, a pair of quotes around it taken off.
    const bool comillas = !v.isEmpty() && (blanco(v.front()) || blanco(v.back()) || entreComillas(v));
    return comillas ? '"' + v + '"' : v;
}

// Calls f with the line index and parts of each key in the section until f returns true. Keys
// above the first header belong to no section and are not visited.
template <class F> void Archivo_Ini::recorrerClaves(const QString& seccion, F&& f) const
{
    bool dentro = false;
    for (qsizetype i = 0; i < lineas_.size(); ++i) {
        const Partes p = analizar(lineas_[i].texto);
        if (p.tipo == Tipo::Seccion) dentro = mismoNombre(p.nombre, seccion);
        else if (dentro && p.tipo == Tipo::Clave && f(i, p)) return;
    }
}

QByteArray Archivo_Ini::finDeLinea() const
{
    for (const Linea& l : lineas_)
        if (!l.fin.isEmpty()) return l.fin;
    return QByteArrayLiteral("\n");
}

// With duplicate keys the first one in the file wins.
std::optional<QString> Archivo_Ini::valor(const QString& seccion, const QString& clave) const
{
    std::optional<QString> v;
    recorrerClaves(seccion, [&](qsizetype i, const Partes& p) {
        if (!mismoNombre(p.nombre, clave)) return false;
        v = textoValor(lineas_[i].texto, p);
        return true;
    });
    return v;
}

// Changes the first matching key or adds a new one, and returns whether the lines changed, so a
// caller can skip writing the file.
bool Archivo_Ini::ponerValor(const QString& seccion, const QString& clave, const QString& valor)
{
    bool hecho = false, cambiado = false;
    recorrerClaves(seccion, [&](qsizetype i, const Partes& p) {
        if (!mismoNombre(p.nombre, clave)) return false;
        hecho = true;
        QByteArray& t = lineas_[i].texto;
        // Compares decoded text, so a value quoted by hand without need is left as it is when
        // equal.
        if (textoValor(t, p) == valor) return true;
        // Replaces only the value's bytes; the key's spelling and the spaces around the value
        // stay.
        t = t.left(p.inicioValor) + codificarValor(valor) + t.mid(p.finValor);
        cambiado = true;
        return true;
    });
    if (hecho) return cambiado;

    const QByteArray fin = finDeLinea();
    const Linea nueva{clave.trimmed().toUtf8() + '=' + codificarValor(valor), fin};
    // After the last key of the section's first block, or after its header.
    qsizetype tras = -1;
    bool dentro = false;
    for (qsizetype i = 0; i < lineas_.size(); ++i) {
        const Partes p = analizar(lineas_[i].texto);
        if (p.tipo == Tipo::Seccion) {
            if (dentro) break;
            dentro = mismoNombre(p.nombre, seccion);
            if (dentro) tras = i;
        } else if (dentro && p.tipo == Tipo::Clave) {
            tras = i;
        }
    }
    if (tras >= 0) {
        // A last line without an ending needs one first, or the new key would be joined to it.
        if (lineas_[tras].fin.isEmpty()) lineas_[tras].fin = fin;
        lineas_.insert(tras + 1, nueva);
        return true;
    }
    if (!lineas_.isEmpty()) {
        if (lineas_.back().fin.isEmpty()) lineas_.back().fin = fin;
        // Sets the new section apart with a blank line, unless the last line is blank already.
        if (!lineas_.back().texto.trimmed().isEmpty()) lineas_.append({{}, fin});
    }
    lineas_.append({'[' + seccion.trimmed().toUtf8() + ']', fin});
    lineas_.append(nueva);
    return true;
}

bool Archivo_Ini::quitarClave(const QString& seccion, const QString& clave)
{
    // Collects every duplicate, since a later one left behind would become the value. Indexes are
    // prepended so removal runs from the end: with 3 and 7, removing 3 first would shift 7 to 6.
    QList<qsizetype> fuera;
    recorrerClaves(seccion, [&](qsizetype i, const Partes& p) {
        if (mismoNombre(p.nombre, clave)) fuera.prepend(i);
        return false;
    });
    for (qsizetype i : fuera) lineas_.removeAt(i);
    return !fuera.isEmpty();
}

// Removes every block with this name, including its header, comments and blank lines, up to the
// next header of another name.
bool Archivo_Ini::quitarSeccion(const QString& seccion)
{
    const qsizetype antes = lineas_.size();
    bool dentro = false;
    for (qsizetype i = 0; i < lineas_.size();) {
        const Partes p = analizar(lineas_[i].texto);
        if (p.tipo == Tipo::Seccion) dentro = mismoNombre(p.nombre, seccion);
        if (dentro) lineas_.removeAt(i);
        else ++i;
    }
    return lineas_.size() != antes;
}

QStringList Archivo_Ini::claves(const QString& seccion) const
{
    QStringList c;
    recorrerClaves(seccion, [&](qsizetype, const Partes& p) {
        // Duplicate keys are listed once, with the spelling met first.
        if (!c.contains(p.nombre, Qt::CaseInsensitive)) c << p.nombre;
        return false;
    });
    return c;
}
