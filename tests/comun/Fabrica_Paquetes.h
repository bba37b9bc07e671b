#pragma once
// Builds small packages for tests through the core's own writers.

#include "core/formatos/Archivo_Pregunta.h"
#include "core/formatos/Diseno_Pregunta.h"
#include "core/ajustes/Iniciales_Ajustes.h"
#include "core/formatos/Paquete.h"
#include "core/rtf/Rtf.h"
#include "core/formatos/Tema_Predeterminado.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <vector>

namespace fabrica {

inline bool escribir(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

inline QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A small script at `ruta` (its folder made), executable by its owner unless
// `ejecutable` is false: a program as another program finds it installed.
inline bool programa(const QString& ruta, bool ejecutable = true)
{
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\n") <= 0) return false;
    f.close();
    return !ejecutable || f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// A package of `preguntas` questions (answers "R<q>.<i>", answer 1 right) with the
// default theme; `cabecera` and `pregunta` may change the header and each question.
// The question files stay beside the package in `ruta`.partes/<q>.prk. `reloj` stamps
// the saves (a fixed one, with a fixed Identidad set by `cabecera`, makes the bytes
// repeatable).
inline bool paquete(const QString& ruta, int preguntas, int respuestas = 3,
                    const std::function<void(Cabecera_Test&)>& cabecera = {},
                    const std::function<void(int, Registro_Pregunta&, Contenido_Pregunta&)>& pregunta = {},
                    const QString& intro = {}, const Reloj_Fecha& reloj = Reloj_Sistema())
{
    const QString tmp = ruta + QStringLiteral(".partes");
    QDir().mkpath(tmp);
    Cabecera_Test c = Cabecera_Test::Nueva(Iniciales_Cabecera_De_Ajustes());
    c.Titulo = QStringLiteral("Prueba");
    c.Num_Preguntas = quint8(preguntas);
    Tabla_Partes t;
    for (int q = 1; q <= preguntas; ++q) {
        Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta_De_Ajustes());
        r.Num_Respuestas = quint8(respuestas);
        r.Tiempo_Respuesta = qint16(10 * q);
        Contenido_Pregunta cont;
        cont.rtf[parte_pregunta::kTexto] = rtf::desdeTextoPlano(QStringLiteral("Pregunta %1").arg(q));
        for (int i = 1; i <= respuestas; ++i)
            cont.rtf[size_t(parte_pregunta::kPrimeraRespuesta + i - 1)] = rtf::desdeTextoPlano(QStringLiteral("R%1.%2").arg(q).arg(i));
        cont.rtf[parte_pregunta::kExplicacion] = rtf::desdeTextoPlano(QStringLiteral("Explicación %1").arg(q));
        // Laid out as the editor's designer leaves every question it saves.
        Disponer_Panel_Respuestas(r, Tema_Predeterminado::Tamano(Imagen_Tema::On));
        std::array<QSize, boton::kTotal> botones;
        for (int b = 0; b < boton::kTotal; ++b) botones[size_t(b)] = Tema_Predeterminado::Tamano(Imagen_Boton_Activo(b));
        Ajustar_Botones(r, botones);
        if (pregunta) pregunta(q, r, cont);
        t[size_t(q - 1)] = QStringLiteral("%1/%2.prk").arg(tmp).arg(q);
        if (!Guardar_Pregunta(t[size_t(q - 1)], r, cont, {}, reloj)) return false;
    }
    for (const Grafico_Tema& g : Graficos_Tema()) {
        const QString f = QStringLiteral("%1/tema%2").arg(tmp).arg(g.k());
        if (!escribir(f, Tema_Predeterminado::Bytes(g.imagen))) return false;
        t[size_t(Ranura_Tema(g.imagen))] = f;
    }
    if (!intro.isEmpty()) {
        t[parte_paquete::kIntroduccion] = tmp + QStringLiteral("/intro.rtf");
        escribir(t[parte_paquete::kIntroduccion], rtf::desdeTextoPlano(intro));
        c.Con_Introduccion = 1;
    }
    if (cabecera) cabecera(c);
    return Guardar_Paquete(ruta, c, t, {}, reloj).ok();
}

// Rewrites the header of an existing package in place.
inline bool tocarCabecera(const QString& ruta, const std::function<void(Cabecera_Test&)>& cambio)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadWrite)) return false;
    Cabecera_Test c = Cabecera_Test::Desde_Bytes(f.read(Cabecera_Test::kTamano));
    cambio(c);
    return f.seek(0) && f.write(c.A_Bytes()) == Cabecera_Test::kTamano;
}

// A package written byte by byte, past the writer's rules: `partes` holds the bytes of
// entries 1.. (an empty one is absent), laid back to back from position 20000; then
// `tocar` may rewrite the header (the table too) and the check value is computed over
// what it left, so the package passes the check and reaches the readers' other rules.
inline bool crudo(const QString& ruta, int preguntas, const std::vector<QByteArray>& partes,
                  const std::function<void(Cabecera_Test&)>& tocar = {})
{
    Cabecera_Test c = Cabecera_Test::Nueva(Iniciales_Cabecera{});
    c.Num_Preguntas = quint8(preguntas);
    c.Parte_Longitud[0] = 20000;
    QByteArray cuerpo;
    for (int i = 1; i < Cabecera_Test::kPartes; ++i) {
        const QByteArray& b = size_t(i - 1) < partes.size() ? partes[size_t(i - 1)] : QByteArray();
        c.Parte_Posicion[i] = qint32(20000 + cuerpo.size());
        c.Parte_Longitud[i] = qint32(b.size());
        cuerpo += b;
    }
    if (tocar) tocar(c);
    c.Control = qint32(Valor_Control(c));
    QByteArray todo = c.A_Bytes();
    todo.append(QByteArray(19999 - todo.size(), '\0'));
    return escribir(ruta, todo + cuerpo);
}

// A question file of `tamano` bytes made by hand: `registro` as given (its part table
// claims what a test needs), and after it nothing but a hole, so that a file whose
// parts claim many megabytes costs a few kilobytes of disk.
inline bool preguntaHueca(const QString& ruta, const Registro_Pregunta& registro, qint64 tamano)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(registro.A_Bytes()) == Registro_Pregunta::kTamano
        && f.resize(tamano);
}

// A package of that one question, made the same way: the header with its check value
// right, and the question at position 20000.
inline bool paqueteHueco(const QString& ruta, const Registro_Pregunta& registro, qint64 tamano)
{
    Cabecera_Test c = Cabecera_Test::Nueva(Iniciales_Cabecera{});
    c.Num_Preguntas = 1;
    c.Version = kVersionEscritor;
    c.Parte_Posicion[0] = 0;
    c.Parte_Longitud[0] = kPosicionPrimeraParte;
    c.Parte_Posicion[1] = kPosicionPrimeraParte;
    c.Parte_Longitud[1] = qint32(tamano);
    for (int i = 2; i < Cabecera_Test::kPartes; ++i) c.Parte_Posicion[i] = qint32(kPosicionPrimeraParte + tamano);
    c.Control = qint32(Valor_Control(c));
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(c.A_Bytes()) == Cabecera_Test::kTamano
        && f.seek(kPosicionPrimeraParte - 1) && f.write(registro.A_Bytes()) == Registro_Pregunta::kTamano
        && f.resize(kPosicionPrimeraParte - 1 + tamano);
}

// A record whose parts all lie in a question of `tamano` bytes as a test asks:
// `partes` gives each used entry's (position, length); the media kinds are "avi" and
// "wav", and Num_Respuestas 10 so that every answer entry is read.
inline Registro_Pregunta registroConPartes(const std::array<std::pair<qint64, qint64>, parte_pregunta::kUsadas>& partes)
{
    Registro_Pregunta r = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
    r.Num_Respuestas = Registro_Pregunta::kMaxRespuestas;
    for (int i = 0; i < parte_pregunta::kUsadas; ++i) {
        r.Parte_Posicion[size_t(i)] = qint32(partes[size_t(i)].first);
        r.Parte_Longitud[size_t(i)] = qint32(partes[size_t(i)].second);
    }
    r.Parte_Tipo[parte_pregunta::kMultimediaPregunta] = QStringLiteral("avi");
    r.Parte_Tipo[parte_pregunta::kMultimediaExplicacion] = QStringLiteral("wav");
    return r;
}

} // namespace fabrica
