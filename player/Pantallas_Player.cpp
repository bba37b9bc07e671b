#include "Pantallas_Player.h"

// The screens themselves come next; until then each one closes at once.
void Pantallas_Player::Introduccion() {}
void Pantallas_Player::TEST_0() {}
void Pantallas_Player::Respuesta1() {}
void Pantallas_Player::TEST_2() {}
void Pantallas_Player::TEST_4() {}
void Pantallas_Player::Evaluar(bool) {}
