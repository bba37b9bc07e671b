#pragma once
// The test header: the first 2985 bytes of every test package. Describes a whole
// test or course, its rules, the introduction layout and the part table behind it.

#include "core/formatos/Campos.h"

#include <QString>
#include <array>

inline constexpr qint16 kVersionEscritor = 3003; // writer version, first field of both records
inline constexpr int kElementosDiseno = 141;     // layout elements 0..140

// What a new test takes from outside its record: the moment it is made, its work
// identity, and the values the editor's settings give (the defaults here are the
// settings' own). Iniciales_Cabecera_De_Ajustes() fills them from the settings store.
struct Iniciales_Cabecera
{
    double Fecha = 0;
    QString Identidad;
    QString TDoc_Relacionada, TDoc_ISBN, TDoc_Autor, TDoc_Pagina, TDoc_Capitulo;
    qint32 Letras_Color = 0;

    friend bool operator==(const Iniciales_Cabecera&, const Iniciales_Cabecera&) = default;
};

// The header's Azar: bit 0 random question order, bit 1 random answer order, read
// value by value as the player always has (a damaged value above 3 included).
namespace orden_azar {
constexpr bool Preguntas(quint8 a) { return a != 0 && a != 2; } // 0 or 2: questions in order
constexpr bool Respuestas(quint8 a) { return a >= 2; }          // below 2: answers in order
constexpr bool Sin_Letras(quint8 a) { return a == 2 || a == 3; } // shuffled answers show no letters
} // namespace orden_azar

struct Cabecera_Test
{
    static constexpr int kTamano = 2985;
    static constexpr int kPartes = 141; // part table entries 0..140

    qint16 Version = 0;
    QString Titulo;
    double Fecha = 0;
    QString Autor;
    QString Identidad;
    qint32 Tiempo_Total = 0;
    qint32 Bloqueo = 0;
    QString TDoc_Relacionada, TDoc_ISBN, TDoc_Autor, TDoc_Pagina, TDoc_Capitulo;
    quint8 Edad = 0, Dificultad = 0, Num_Preguntas = 0, Reservado_1 = 0, Modo_Test = 0, Reservado_2 = 0;
    quint8 Paso_Por_Tiempo = 0, Mostrar_Evaluacion = 0, Barras_Tiempo = 0, Azar = 0;
    qint32 Letras_Color = 0;
    qint16 Max_Fallos = 0;
    double Punt_Fallido = 0;
    quint8 Usar_Punt_Fallido = 0;
    double Punt_En_Tiempo = 0, Punt_Fuera_Tiempo = 0, Max_Fallos_Oro = 0;
    quint8 Fuera_Tiempo_Fallido = 0, Fin_Por_Tiempo = 0, Con_Introduccion = 0;
    qint16 Intro_Segundos = 0;
    std::array<qint16, kElementosDiseno> Diseno_X{}, Diseno_Y{}, Diseno_Ancho{}, Diseno_Alto{};
    std::array<quint8, kElementosDiseno> Diseno_Opcion{};
    QString Reservado_3, Reservado_4;
    qint32 Reservado_5 = 0, Reservado_6 = 0;
    std::array<qint32, kPartes> Parte_Posicion{}, Parte_Longitud{};
    qint32 Reservado_7 = 0, Reservado_8 = 0, Control = 0, Intro_Color = 0;
    QString Reservado_9;

    // The bytes the record was read from; writing starts from them so that text
    // fields left unchanged keep their exact bytes.
    QByteArray crudo;

    // Missing bytes of a short buffer read as zero; nothing is validated here.
    static Cabecera_Test Desde_Bytes(const QByteArray& bytes);
    QByteArray A_Bytes() const;

    // A new test: the fixed initial values and `iniciales`. Fields the new-test rules
    // leave alone keep the values of `base`. Reads nothing: no clock, no settings.
    static Cabecera_Test Nueva(const Iniciales_Cabecera& iniciales, Cabecera_Test base);
    static Cabecera_Test Nueva(const Iniciales_Cabecera& iniciales);

    template <class R, class V> static void visitar(R& r, V& v);
};

template <class R, class V> void Cabecera_Test::visitar(R& r, V& v)
{
    v.integer("Version", 0, r.Version);
    v.texto("Titulo", 2, 128, r.Titulo);
    v.doble("Fecha", 130, r.Fecha);
    v.texto("Autor", 138, 60, r.Autor);
    v.texto("Identidad", 198, 60, r.Identidad);
    v.entero("Tiempo_Total", 258, r.Tiempo_Total);
    v.entero("Bloqueo", 262, r.Bloqueo);
    v.texto("TDoc_Relacionada", 266, 128, r.TDoc_Relacionada);
    v.texto("TDoc_ISBN", 394, 30, r.TDoc_ISBN);
    v.texto("TDoc_Autor", 424, 30, r.TDoc_Autor);
    v.texto("TDoc_Pagina", 454, 10, r.TDoc_Pagina);
    v.texto("TDoc_Capitulo", 464, 10, r.TDoc_Capitulo);
    v.byte("Edad", 474, r.Edad);
    v.byte("Dificultad", 475, r.Dificultad);
    v.byte("Num_Preguntas", 476, r.Num_Preguntas);
    v.byte("Reservado_1", 477, r.Reservado_1);
    v.byte("Modo_Test", 478, r.Modo_Test);
    v.byte("Reservado_2", 479, r.Reservado_2);
    v.byte("Paso_Por_Tiempo", 480, r.Paso_Por_Tiempo);
    v.byte("Mostrar_Evaluacion", 481, r.Mostrar_Evaluacion);
    v.byte("Barras_Tiempo", 482, r.Barras_Tiempo);
    v.byte("Azar", 483, r.Azar);
    v.entero("Letras_Color", 484, r.Letras_Color);
    v.integer("Max_Fallos", 488, r.Max_Fallos);
    v.doble("Punt_Fallido", 490, r.Punt_Fallido);
    v.byte("Usar_Punt_Fallido", 498, r.Usar_Punt_Fallido);
    v.doble("Punt_En_Tiempo", 499, r.Punt_En_Tiempo);
    v.doble("Punt_Fuera_Tiempo", 507, r.Punt_Fuera_Tiempo);
    v.doble("Max_Fallos_Oro", 515, r.Max_Fallos_Oro);
    v.byte("Fuera_Tiempo_Fallido", 523, r.Fuera_Tiempo_Fallido);
    v.byte("Fin_Por_Tiempo", 524, r.Fin_Por_Tiempo);
    v.byte("Con_Introduccion", 525, r.Con_Introduccion);
    v.integer("Intro_Segundos", 526, r.Intro_Segundos);
    v.integers("Diseno_X", 528, 0, r.Diseno_X);
    v.integers("Diseno_Y", 810, 0, r.Diseno_Y);
    v.integers("Diseno_Ancho", 1092, 0, r.Diseno_Ancho);
    v.integers("Diseno_Alto", 1374, 0, r.Diseno_Alto);
    v.bytes("Diseno_Opcion", 1656, 0, r.Diseno_Opcion);
    v.texto("Reservado_3", 1797, 16, r.Reservado_3);
    v.texto("Reservado_4", 1813, 16, r.Reservado_4);
    v.entero("Reservado_5", 1829, r.Reservado_5);
    v.entero("Reservado_6", 1833, r.Reservado_6);
    v.enteros("Parte_Posicion", 1837, 0, r.Parte_Posicion);
    v.enteros("Parte_Longitud", 2401, 0, r.Parte_Longitud);
    v.entero("Reservado_7", 2965, r.Reservado_7);
    v.entero("Reservado_8", 2969, r.Reservado_8);
    v.entero("Control", 2973, r.Control);
    v.entero("Intro_Color", 2977, r.Intro_Color);
    v.texto("Reservado_9", 2981, 4, r.Reservado_9);
}
