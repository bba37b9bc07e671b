/*
 * Converts the test header between bytes and fields, and builds the header of a new test. Both
 * directions walk the same visitar, so each field has one offset for reading and writing. Encoding
 * starts from the raw bytes kept in the record, and a new header gets a blank set when its base
 * has none.
 */
#include "core/formatos/Cabecera_Test.h"

#include "core/rutinas/Fecha.h"
#include "core/formatos/Modos_Test.h"
#include "core/rutinas/Numeros.h"
#include "core/rutinas/Rutinas.h"
#include "core/formatos/Tema.h"

Cabecera_Test Cabecera_Test::Desde_Bytes(const QByteArray& bytes)
{
    Cabecera_Test c;
    c.crudo = codec::registroDeTamano(bytes, kTamano);
    campos::Decodificador d{c.crudo};
    visitar(c, d);
    return c;
}

QByteArray Cabecera_Test::A_Bytes() const
{
    QByteArray b = codec::registroDeTamano(crudo, kTamano);
    campos::Codificador e{b};
    visitar(*this, e);
    return b;
}

// `c` is a copy of the base. The part table, Control and the positions of elements not placed
// below are not assigned, so they carry over from it.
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
    c.Modo_Test = modo_test::kTest;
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
    using namespace elemento_cabecera;
    // Width and height are left as the base has them; only the introduction text gets its own.
    const auto poner = [&c](int e, int x, int y, quint8 opcion) {
        c.Diseno_X[e] = qint16(x); c.Diseno_Y[e] = qint16(y); c.Diseno_Opcion[e] = opcion;
    };
    // From y 100 with height 385 the text ends at 485, 15 above the continue button at 500.
    poner(kTextoIntroduccion, 100, 100, elemento::kDispuesto);
    c.Diseno_Ancho[kTextoIntroduccion] = 600; c.Diseno_Alto[kTextoIntroduccion] = 385;
    // Side by side in the band the carried confirmation picture leaves under its text.
    poner(kBotonSalir, 13, 189, elemento::kDispuesto);
    poner(kBotonRegresar, 167, 189, elemento::kDispuesto);
    // Centred under the introduction text, clear of the countdown bar along the top.
    poner(kBotonContinuar, 330, 500, opcion_boton::kActivo);
    for (Imagen_Tema i : {Imagen_Tema::On, Imagen_Tema::Off, Imagen_Tema::Error})
        c.Diseno_Opcion[Elemento_Tema(i)] = elemento::kDispuesto;
    c.Reservado_3.clear();
    c.Reservado_4.clear();
    c.Reservado_5 = 0;
    c.Reservado_6 = 0;
    c.Reservado_7 = 0;
    c.Reservado_8 = 0;
    c.Intro_Color = 0x00FFFFFF;
    c.Reservado_9.clear();
    // A base that was read from a file keeps its bytes, and A_Bytes later encodes the new values
    // over them.
    if (c.crudo.isEmpty()) {
        // Blank texts are stored as spaces, also in a record that was never written.
        c.crudo = QByteArray(kTamano, '\0');
        campos::Blanqueador b{c.crudo};
        visitar(c, b);
    }
    return c;
}

Cabecera_Test Cabecera_Test::Nueva(const Iniciales_Cabecera& v) { return Nueva(v, Cabecera_Test{}); }
