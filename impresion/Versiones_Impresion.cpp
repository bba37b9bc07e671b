#include "impresion/Versiones_Impresion.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

#include <numeric>
#include <utility>

namespace {

// Fisher-Yates over [primero, ultimo) with the version's own generator: every order
// is as likely as any other, and a given seed always gives the same one (Qt fixes
// both the generator and bounded() on every platform).
void barajar(std::vector<int>& v, size_t primero, size_t ultimo, QRandomGenerator& azar)
{
    if (ultimo <= primero + 1) return;
    for (size_t i = ultimo - 1; i > primero; --i) {
        const size_t j = primero + size_t(azar.bounded(quint32(i - primero + 1)));
        std::swap(v[i], v[j]);
    }
}

} // namespace

quint32 Semilla_De_Trabajo(const Cabecera_Test& c)
{
    // The identity's first 20 characters name the work (a later save keeps them); a
    // stable digest, since qHash changes from one run to the next.
    const QByteArray id = c.Identidad.left(20).trimmed().toUtf8() + '\0' + c.Titulo.trimmed().toUtf8();
    const QByteArray h = QCryptographicHash::hash(id, QCryptographicHash::Sha256);
    return quint32(quint8(h[0])) | quint32(quint8(h[1])) << 8 | quint32(quint8(h[2])) << 16 | quint32(quint8(h[3])) << 24;
}

std::vector<Version_Impresion> Preparar_Versiones(const Trabajo_Impresion& t, int numero, quint32 semilla)
{
    numero = qBound(1, numero, versiones_impresion::kMaximo);
    const int n = int(t.preguntas.size());
    const bool azarPreguntas = !t.esCurso() && orden_azar::Preguntas(t.cabecera.Azar);
    const bool azarRespuestas = orden_azar::Respuestas(t.cabecera.Azar);
    std::vector<Version_Impresion> versiones;
    for (int k = 0; k < numero; ++k) {
        const quint32 semillas[] = {semilla, quint32(k)};
        QRandomGenerator azar(semillas, semillas + 2);
        Version_Impresion v;
        v.letra = QChar(u'A' + k);
        v.preguntas.resize(size_t(n));
        std::iota(v.preguntas.begin(), v.preguntas.end(), 1);
        // The player never moves the first and the last question, and neither does paper.
        if (azarPreguntas && n >= 4) barajar(v.preguntas, 1, size_t(n - 1), azar);
        for (int q : v.preguntas) {
            const Pregunta_Impresion& p = t.preguntas[size_t(q - 1)];
            // A question printed without answers has no order of them.
            std::vector<int> orden(p.sinRespuestas(t.cabecera) ? 0 : size_t(p.numRespuestas()));
            std::iota(orden.begin(), orden.end(), 1);
            if (azarRespuestas) barajar(orden, 0, orden.size(), azar);
            v.respuestas.push_back(std::move(orden));
        }
        versiones.push_back(std::move(v));
    }
    return versiones;
}

QString Marca_Lugar(int marcas, int lugar)
{
    if (marcas == 0) return QString(QChar(u'A' + lugar - 1));
    if (marcas == 1) return QString::number(lugar);
    return QString::number(lugar) + u'ª';
}

QString Marcas_Correctas(const Trabajo_Impresion& t, const Version_Impresion& v, int i)
{
    const Pregunta_Impresion& p = t.preguntas[size_t(v.preguntas[size_t(i)] - 1)];
    if (p.sinRespuestas(t.cabecera)) return {};
    QStringList marcas;
    const std::vector<int>& orden = v.respuestas[size_t(i)];
    for (size_t lugar = 0; lugar < orden.size(); ++lugar)
        if (p.registro.Correcta[size_t(orden[lugar] - 1)]) marcas << Marca_Lugar(p.registro.marcas(), int(lugar) + 1);
    return marcas.join(QStringLiteral(", "));
}
