#pragma once
// The question record: the first 2291 bytes of every question file. Holds a
// question's data, answer flags, scoring, its screens' layout and its part table.

#include "core/formatos/Cabecera_Test.h"

// What a new question takes from outside its record: the moment it is made and the
// values the editor's settings give (the defaults here are the settings' own).
// Iniciales_Pregunta_De_Ajustes() fills them from the settings store.
struct Iniciales_Pregunta
{
    double Fecha = 0;
    QString Autor = QStringLiteral("Desconocido");
    qint16 Tiempo_Respuesta = 30;
    quint8 Modo_Test = 1;
    QString Doc_Relacionada, Doc_ISBN, Doc_Autor, Doc_Pagina, Doc_Capitulo;
    quint8 Edad = 20, Numerica = 0, Dificultad = 0, Num_Respuestas = 3, Multiple = 0;
    double Punt_Acierto = 1, Punt_Fallo = -0.25, Punt_NC = -0.25;

    friend bool operator==(const Iniciales_Pregunta&, const Iniciales_Pregunta&) = default;
};

struct Registro_Pregunta
{
    static constexpr int kTamano = 2291;
    static constexpr int kPartes = 51; // part table entries 0..50; only 0..13 are used
    static constexpr int kMaxRespuestas = 10;

    qint16 Version = 0;
    QString Titulo;
    double Fecha = 0;
    QString Autor;
    qint16 Tiempo_Respuesta = 0;
    quint8 Modo_Test = 0;
    QString Doc_Relacionada, Doc_ISBN, Doc_Autor, Doc_Pagina, Doc_Capitulo;
    quint8 Edad = 0, Numerica = 0, Dificultad = 0, Num_Respuestas = 0, Oro = 0;
    std::array<quint8, kMaxRespuestas> Correcta{}; // answers 1..10 at [0..9]
    quint8 Multiple = 0;
    double Punt_Acierto = 0, Punt_Fallo = 0, Punt_NC = 0;
    std::array<qint32, kPartes> Parte_Posicion{}, Parte_Longitud{};
    std::array<QString, kPartes> Parte_Tipo{};
    std::array<qint16, kElementosDiseno> Diseno_X{}, Diseno_Y{}, Diseno_Ancho{}, Diseno_Alto{};
    std::array<quint8, kElementosDiseno> Diseno_Opcion{};
    qint32 Color_Pregunta = 0, Color_Respuestas = 0, Color_Explicacion = 0;

    QByteArray crudo; // bytes read, so unchanged texts are written back as they were

    static Registro_Pregunta Desde_Bytes(const QByteArray& bytes);
    QByteArray A_Bytes() const;

    // A new question: all zeros, then the fixed initial values and `iniciales`.
    // Reads nothing: no clock, no settings.
    static Registro_Pregunta Nueva(const Iniciales_Pregunta& iniciales);

    // The answer marks as the screens use them: a stored value above 2 means none.
    int marcas() const { return Numerica > 2 ? 2 : Numerica; }

    template <class R, class V> static void visitar(R& r, V& v);
};

template <class R, class V> void Registro_Pregunta::visitar(R& r, V& v)
{
    v.integer("Version", 0, r.Version);
    v.texto("Titulo", 2, 128, r.Titulo);
    v.doble("Fecha", 130, r.Fecha);
    v.texto("Autor", 138, 60, r.Autor);
    v.integer("Tiempo_Respuesta", 198, r.Tiempo_Respuesta);
    v.byte("Modo_Test", 200, r.Modo_Test);
    v.texto("Doc_Relacionada", 201, 128, r.Doc_Relacionada);
    v.texto("Doc_ISBN", 329, 30, r.Doc_ISBN);
    v.texto("Doc_Autor", 359, 30, r.Doc_Autor);
    v.texto("Doc_Pagina", 389, 10, r.Doc_Pagina);
    v.texto("Doc_Capitulo", 399, 10, r.Doc_Capitulo);
    v.byte("Edad", 409, r.Edad);
    v.byte("Numerica", 410, r.Numerica);
    v.byte("Dificultad", 411, r.Dificultad);
    v.byte("Num_Respuestas", 412, r.Num_Respuestas);
    v.byte("Oro", 413, r.Oro);
    v.bytes("Correcta", 414, 1, r.Correcta);
    v.byte("Multiple", 424, r.Multiple);
    v.doble("Punt_Acierto", 425, r.Punt_Acierto);
    v.doble("Punt_Fallo", 433, r.Punt_Fallo);
    v.doble("Punt_NC", 441, r.Punt_NC);
    v.enteros("Parte_Posicion", 449, 0, r.Parte_Posicion);
    v.enteros("Parte_Longitud", 653, 0, r.Parte_Longitud);
    v.textos("Parte_Tipo", 857, 3, 0, r.Parte_Tipo);
    v.integers("Diseno_X", 1010, 0, r.Diseno_X);
    v.integers("Diseno_Y", 1292, 0, r.Diseno_Y);
    v.integers("Diseno_Ancho", 1574, 0, r.Diseno_Ancho);
    v.integers("Diseno_Alto", 1856, 0, r.Diseno_Alto);
    v.bytes("Diseno_Opcion", 2138, 0, r.Diseno_Opcion);
    v.entero("Color_Pregunta", 2279, r.Color_Pregunta);
    v.entero("Color_Respuestas", 2283, r.Color_Respuestas);
    v.entero("Color_Explicacion", 2287, r.Color_Explicacion);
}
