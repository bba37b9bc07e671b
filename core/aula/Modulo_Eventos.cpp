#include "core/aula/Modulo_Eventos.h"

#include "core/aula/Carpeta_Compartida.h"

#include <QDir>
#include <QFile>

namespace Modulo_Eventos {

QString Ruta_Eventos(const QString& carpeta, qint64 numero)
{
    return QDir(carpeta).filePath(QStringLiteral("evn/") + Numero_Archivo(numero, 4) + QStringLiteral(".ele"));
}

bool Es_Del_Dia(const Registro_Evento& e, double hoy) { return e.Fecha_Desde <= hoy && e.Fecha_Hasta >= hoy; }

namespace {

bool pendiente(const Registro_Evento& e, double hoy) { return e.Estado == Registro_Evento::kNoLeido && Es_Del_Dia(e, hoy); }

int contarNoLeidos(Archivo_Slots&& archivo, const Reloj_Fecha& reloj)
{
    if (!archivo.abrir()) return 0;
    const double hoy = Hoy_De(reloj);
    int cuenta = 0;
    (void)Recorrer_Marcados(archivo, kLimiteLista, Recorrido::Hasta_Vacio, [&](qint64, const QByteArray& b) {
        if (pendiente(Registro_Evento::Desde_Bytes(b), hoy)) ++cuenta;
        return true;
    });
    return cuenta;
}

} // namespace

int Contar_No_Leidos(const QString& carpeta, qint64 numero, const Reloj_Fecha& reloj)
{
    // A missing file is made empty: a write, with the shared folder's rule.
    QFile eventos;
    if (!Abrir_En_Carpeta_Compartida(carpeta, Ruta_Eventos(carpeta, numero), eventos)) return 0;
    return contarNoLeidos(Archivo_Slots(eventos, Registro_Evento::kTamano), reloj);
}

int Contar_No_Leidos(QIODevice& eventos, const Reloj_Fecha& reloj)
{
    return contarNoLeidos(Archivo_Slots(eventos, Registro_Evento::kTamano), reloj);
}

QString Tomar_Siguiente(const QString& carpeta, qint64 numero, const Reloj_Fecha& reloj)
{
    // Marking the message read is a write into the shared folder: a link at the file
    // or at evn/ is refused, and nothing is shown.
    QFile dispositivo;
    if (!Abrir_En_Carpeta_Compartida(carpeta, Ruta_Eventos(carpeta, numero), dispositivo)) return {};
    Archivo_Slots archivo(dispositivo, Registro_Evento::kTamano);
    if (!archivo.abrir()) return {};
    const double hoy = Hoy_De(reloj);
    QString texto;
    (void)Recorrer_Marcados(archivo, kLimiteLista, Recorrido::Hasta_Vacio, [&](qint64 n, const QByteArray& b) {
        Registro_Evento e = Registro_Evento::Desde_Bytes(b);
        if (!pendiente(e, hoy)) return true;
        e.Fecha_Leido = reloj();
        e.Estado = Registro_Evento::kLeido;
        (void)archivo.escribir(n, e.A_Bytes()); // a lost write leaves the message unread
        texto = e.Texto.trimmed();
        return false;
    });
    return texto;
}

} // namespace Modulo_Eventos
