/*
 * Turns the steps the run driver asks for into calls to the screen functions, handing them one
 * shared context.
 */
#include "player/Pantallas_Player.h"

#include "player/pantallas/Ventanas_Run.h"

// contexto_ is built from ordenes_, so ordenes_ must stay declared before it in the class: members
// are built in declaration order.
Pantallas_Player::Pantallas_Player(Estado_Run& estado, Avisos& avisos)
    : ordenes_(estado), contexto_{estado, ordenes_, avisos}
{
}

void Pantallas_Player::Introduccion() { Mostrar_Intro(contexto_); }
void Pantallas_Player::TEST_0() { Mostrar_Test(contexto_, Variante_Test::TEST_0); }
void Pantallas_Player::Respuesta1() { Mostrar_Respuesta1(contexto_); }
void Pantallas_Player::TEST_2() { Mostrar_Test(contexto_, Variante_Test::TEST_2); }
void Pantallas_Player::TEST_4() { Mostrar_TEST_4(contexto_); }

void Pantallas_Player::Evaluar(bool mostrar)
{
    if (mostrar) Mostrar_Puntuador(contexto_);
    else Puntuar_Trabajo(contexto_);
}
