#include "core/rutinas/Numeros.h"

#include <cmath>
#include <limits>

namespace numeros {

double redondearPar(double v)
{
    if (!std::isfinite(v)) return v;
    return std::nearbyint(v); // the default rounding mode rounds halves to even
}

std::optional<qint32> aLong(double v)
{
    const double r = redondearPar(v);
    if (!std::isfinite(r) || r < double(std::numeric_limits<qint32>::min())
        || r > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(r);
}

double Val(const QString& text)
{
    // Blanks (spaces, tabs, line feeds) are skipped anywhere, as the old runtime did.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') s.append(c);

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar base = s[1].toUpper();
        const int radix = base == u'H' ? 16 : base == u'O' ? 8 : 0;
        if (radix) {
            // Sixteen hexadecimal digits fill 64 bits: accumulate without a sign and
            // read the bits as a signed number, so no text can overflow.
            quint64 v = 0;
            int i = 2;
            for (; i < s.size() && i < 2 + 16; ++i) {
                bool ok = false;
                const int d = QString(s[i]).toInt(&ok, radix);
                if (!ok) break;
                v = v * radix + quint64(d);
            }
            return double(qint64(v));
        }
    }

    int i = 0;
    QByteArray num;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) num.append(char(s[i++].unicode()));
    bool digitos = false, punto = false;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c.isDigit() && c.unicode() < 128) { num.append(char(c.unicode())); digitos = true; }
        else if (c == u'.' && !punto) { num.append('.'); punto = true; }
        else break;
        ++i;
    }
    if (!digitos) return 0.0;
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        QByteArray exp = "e";
        int j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exp.append(char(s[j++].unicode()));
        bool hay = false;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) { exp.append(char(s[j++].unicode())); hay = true; }
        if (hay) num.append(exp);
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace numeros
