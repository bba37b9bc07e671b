#include "core/aula/Protocolo_Aula.h"

#include "core/rutinas/Numeros.h"
#include "core/formatos/Texto1252.h"

#include <cmath>

namespace protocolo_aula {

namespace {

struct Etiqueta
{
    const char* texto;
    Orden orden;
    bool del_servidor;
    bool del_alumno;
};

constexpr Etiqueta kEtiquetas[] = {
    {kMensaJ, Orden::MensaJ, true, true},   {kaCEPTa, Orden::aCEPTa, true, true},
    {kTeclad, Orden::Teclad, true, false},  {kStatus, Orden::Status, true, true},
    {kENDAPP, Orden::ENDAPP, true, false},  {kComput, Orden::Comput, true, true},
    {kAlumnO, Orden::AlumnO, true, true},
};

constexpr qint16 kMayorNumero = 9999;

} // namespace

Bloque Leer_Bloque(QByteArrayView datos, Lado lado)
{
    Bloque b;
    if (datos.size() < kLargoEtiqueta) return b;
    b.leido = true;
    b.texto = texto1252::decodificar(datos.first(qMin(datos.size(), kMaximoBloque)));
    b.etiqueta = b.texto.left(kLargoEtiqueta);
    for (const Etiqueta& e : kEtiquetas) {
        if (b.etiqueta != QLatin1String(e.texto)) continue;
        if (lado == Lado::Del_Servidor ? e.del_servidor : e.del_alumno) b.orden = e.orden;
        break;
    }
    return b;
}

namespace {

// The student-side tag that starts `datos` at `desde`, if any.
const Etiqueta* etiquetaAlumnoEn(QByteArrayView datos, qsizetype desde)
{
    if (datos.size() - desde < kLargoEtiqueta) return nullptr;
    const QByteArrayView t = datos.sliced(desde, kLargoEtiqueta);
    for (const Etiqueta& e : kEtiquetas)
        if (e.del_alumno && t == QByteArrayView(e.texto)) return &e;
    return nullptr;
}

// Where the next student-side tag starts from `desde` on, or the end.
qsizetype siguienteEtiqueta(QByteArrayView datos, qsizetype desde)
{
    for (qsizetype i = desde; i + kLargoEtiqueta <= datos.size(); ++i)
        if (datos[i] == '[' && etiquetaAlumnoEn(datos, i)) return i;
    return datos.size();
}

} // namespace

QList<QByteArray> Separar_Mensajes_Alumno(QByteArrayView datos)
{
    datos = datos.first(qMin(datos.size(), kMaximoBloque));
    QList<QByteArray> mensajes;
    qsizetype inicio = 0;
    while (inicio < datos.size()) {
        const Etiqueta* e = etiquetaAlumnoEn(datos, inicio);
        qsizetype fin = datos.size();
        if (e && (e->orden == Orden::Status || e->orden == Orden::aCEPTa)) {
            const qsizetype cierre = datos.indexOf(QByteArrayView(e->texto), inicio + kLargoEtiqueta);
            if (cierre >= 0) fin = cierre + kLargoEtiqueta;
        } else if (e && e->orden != Orden::MensaJ) {
            fin = siguienteEtiqueta(datos, inicio + kLargoEtiqueta);
        } else if (e) {
            // A notice runs to the end of the block, or up to a second notice the
            // network joined to it: the player takes every "[MensaJ]" out of what it
            // shows, so no notice of its own carries the tag in its text.
            const qsizetype otro = datos.indexOf(QByteArrayView(kMensaJ), inicio + kLargoEtiqueta);
            if (otro >= 0) fin = otro;
        }
        // What follows must itself start with a tag to be a message of its own.
        if (fin < datos.size() && !etiquetaAlumnoEn(datos, fin)) fin = datos.size();
        mensajes.append(datos.sliced(inicio, fin - inicio).toByteArray());
        inicio = fin;
    }
    return mensajes;
}

QString Quitar_Etiqueta(QString texto, const char* etiqueta)
{
    return texto.remove(QLatin1String(etiqueta));
}

qint16 Numero_Aceptado(const QString& texto)
{
    const double v = std::fabs(numeros::Val(Quitar_Etiqueta(texto, kaCEPTa)));
    // Also refuses a value that is not a number at all.
    if (!(v <= kMayorNumero)) return 0;
    return qint16(std::trunc(v));
}

QString Contenido(const Bloque& bloque)
{
    QString resto = bloque.texto.mid(kLargoEtiqueta);
    if (bloque.orden == Orden::Status || bloque.orden == Orden::aCEPTa) {
        const QLatin1String cierre(bloque.orden == Orden::Status ? kStatus : kaCEPTa);
        const qsizetype fin = resto.indexOf(cierre);
        if (fin >= 0) resto.truncate(fin);
    }
    return resto;
}

QByteArray Mensaje(const char* etiqueta, const QString& contenido)
{
    return QByteArray(etiqueta) + texto1252::codificar(contenido);
}

QByteArray Mensaje_Status(const QString& codigo)
{
    return Mensaje(kStatus, codigo.trimmed() + QLatin1String(kStatus));
}

QByteArray Mensaje_aCEPTa(qint16 numero)
{
    // In 32 bits, so that the absolute value of -32768 is written whole.
    return Mensaje(kaCEPTa, QString::number(std::abs(int(numero))) + QLatin1String(kaCEPTa));
}

QByteArray Mensaje_MensaJ(QString& texto)
{
    texto.truncate(kMaximoMensaje);
    return Mensaje(kMensaJ, texto.trimmed());
}

QByteArray Mensaje_Comput(const QString& ordenador)
{
    return Mensaje(kComput, ordenador);
}

QByteArray Mensaje_AlumnO(qint16 numero)
{
    return Mensaje(kAlumnO, QString::number(numero));
}

} // namespace protocolo_aula
