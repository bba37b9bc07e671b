#include "Carga_Paquete.h"

#include "Archivo_Pregunta.h"
#include "Copiar_Bloque.h"
#include "Nombres_Seguros.h"
#include "Rutinas.h"

#include <QDir>
#include <QFile>

Carga_Paquete::Carga_Paquete(Estado_Run& estado, Ordenes_Run& ordenes) : e_(estado), ordenes_(ordenes) {}

void Carga_Paquete::Limpiar_Temporal(const Estado_Run& e)
{
    // Only the scratch folder itself is removed: nothing outside it is ever touched.
    if (e.Raiz_Temporal.trimmed().isEmpty()) return;
    QDir(e.carpetaTemporal()).removeRecursively();
    QDir().mkpath(e.carpetaTemporal());
}

bool Carga_Paquete::Cargar_Paquete(QString& ruta)
{
    tablaFuera_ = false;
    ruta = ruta.trimmed();
    if (ruta.isEmpty()) return false;
    const QString raiz = Nombre_Aleatorio();
    if (!Leer_Cabecera(ruta, e_.Cabecera)) return false;
    QDir().mkpath(e_.carpetaTemporal());
    const Resultado r = Extraer_Partes(ruta, e_.Cabecera, e_.carpetaTemporal(), raiz, Nombres_Partes_Player(), e_.Partes);
    if (!r) {
        tablaFuera_ = r.numero == errores::kFinDeArchivo;
        return false;
    }
    ordenes_.Preparar_Orden_Preguntas();
    return true;
}

bool Carga_Paquete::Extraer_Pregunta(int n)
{
    if (n < 1 || n > Estado_Run::kPreguntas || e_.Partes[size_t(n - 1)].trimmed().isEmpty()) return false;
    const QString carpeta = e_.carpetaPregunta(n);
    QDir(carpeta).removeRecursively();
    QDir().mkpath(carpeta);

    Pregunta_Leida l;
    if (!Leer_Pregunta(e_.Partes[size_t(n - 1)], l)) return false;
    e_.Pregunta = l.registro;
    e_.Tiempos[size_t(n)] = l.registro.Tiempo_Respuesta;

    auto escribir = [&](const QString& nombre, const QByteArray& datos) {
        QFile f(carpeta + nombre);
        return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
    };
    const Registro_Pregunta& r = l.registro;
    for (int i = 0; i < parte_pregunta::kUsadas; ++i) {
        if (!Parte_Leida(r, i)) continue;
        QString nombre;
        if (i < parte_pregunta::kMultimediaPregunta) {
            // The texts: 00.rtf question, 01.rtf .. 10.rtf answers, 11.rtf explanation.
            if (r.Parte_Longitud[i] <= 0) continue;
            nombre = QStringLiteral("%1.rtf").arg(i, 2, 10, QLatin1Char('0'));
        } else {
            // The kind comes from the file: it may only name a plain extension.
            const QString tipo = r.Parte_Tipo[i].trimmed();
            if (!Es_Nombre_Plano(tipo)) return false;
            nombre = (i == parte_pregunta::kMultimediaPregunta ? QStringLiteral("1.") : QStringLiteral("2.")) + tipo;
        }
        if (!escribir(nombre, l.partes[i])) return false;
    }
    return true;
}
