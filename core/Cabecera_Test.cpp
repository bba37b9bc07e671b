/*
 * Converts a test header between its fixed-size record and its fields, and sets the starting
 * values of a new one. Decoding, encoding and blanking all go through visitar, each with its own
 * visitor, so they follow one field layout. The raw record stays in crudo beside the fields.
 */
#include "Cabecera_Test.h"

Cabecera_Test Cabecera_Test::desdeBytes(const QByteArray& bytes)
{
    Cabecera_Test c;
    c.crudo = codec::registroDeTamano(bytes, kTamano);
    campos::Decodificador d{c.crudo};
    visitar(c, d);
    return c;
}

QByteArray Cabecera_Test::aBytes() const
{
    // Encoding starts from the raw record, so bytes that no field writes keep the values they were
    // read with.
    QByteArray b = codec::registroDeTamano(crudo, kTamano);
    campos::Codificador e{b};
    visitar(*this, e);
    return b;
}

// Works on a copy of the given header: whatever is not assigned here, such as Diseno_Ancho[1],
// keeps the value it had in it.
Cabecera_Test Cabecera_Test::Nueva(const Iniciales_Cabecera& v, Cabecera_Test c)
{
    c.Version = kVersionEscritor;
    c.Titulo.clear();
    c.Fecha = v.Fecha;
    c.Autor.clear();
    c.Identidad = v.Identidad;
    c.Tiempo_Total = -1;
    c.Bloqueo = 0;
    c.TDoc_Relacionada = v.TDoc_Relacionada;
    c.TDoc_ISBN = v.TDoc_ISBN;
    c.TDoc_Autor = v.TDoc_Autor;
    c.TDoc_Pagina = v.TDoc_Pagina;
    c.TDoc_Capitulo = v.TDoc_Capitulo;
    c.Edad = 18;
    c.Dificultad = 50;
    c.Num_Preguntas = 0;
    c.Reservado_1 = 0;
    c.Modo_Test = 0;
    c.Reservado_2 = 31;
    c.Paso_Por_Tiempo = 0;
    c.Mostrar_Evaluacion = 0;
    c.Barras_Tiempo = 1;
    c.Azar = 0;
    c.Letras_Color = v.Letras_Color;
    c.Max_Fallos = 4;
    c.Punt_Fallido = 0;
    c.Usar_Punt_Fallido = 0;
    c.Punt_En_Tiempo = 0;
    c.Punt_Fuera_Tiempo = 0;
    c.Max_Fallos_Oro = 1.0;
    c.Fuera_Tiempo_Fallido = 0;
    c.Fin_Por_Tiempo = 0;
    c.Con_Introduccion = 0;
    c.Intro_Segundos = 15;
    c.Diseno_X[0] = 100; c.Diseno_Y[0] = 100; c.Diseno_Ancho[0] = 600; c.Diseno_Alto[0] = 385; c.Diseno_Opcion[0] = 1;
    c.Diseno_X[1] = 0; c.Diseno_Y[1] = 0; c.Diseno_Opcion[1] = 1;
    c.Diseno_X[2] = 50; c.Diseno_Y[2] = 50; c.Diseno_Opcion[2] = 1;
    for (int e : {3, 101, 102, 116}) c.Diseno_Opcion[e] = 1;
    c.Reservado_3.clear();
    c.Reservado_4.clear();
    c.Reservado_5 = 0;
    c.Reservado_6 = 0;
    c.Reservado_7 = 0;
    c.Reservado_8 = 0;
    c.Intro_Color = 0x00FFFFFF;
    c.Reservado_9.clear();
    // A header that already has a raw record keeps it. Otherwise the zeros must come first,
    // because the visitor works in place on a record of full size.
    if (c.crudo.isEmpty()) {
        // Blank texts are stored as spaces, also in a record that was never written.
        c.crudo = QByteArray(kTamano, '\0');
        campos::Blanqueador b{c.crudo};
        visitar(c, b);
    }
    return c;
}

Cabecera_Test Cabecera_Test::Nueva(const Iniciales_Cabecera& v) { return Nueva(v, Cabecera_Test{}); }
