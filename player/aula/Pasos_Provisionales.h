#pragma once
// Stand-ins for the login keypad and the student menu windows while their drawn
// versions are not built: plain dialogs over the same rules, so a classroom can already
// log students in and change user. Runs of scheduled works need the real menu.

#include <functional>

class Avisos;
class Logica_Base_Red;
class QWidget;
struct Estado_Aula;
struct Estado_Run;

// Modal: the keypad's rules behind a text display; sets Numero_Alumno on a login.
void Teclado_Provisional(QWidget* padre, Estado_Run& estado, Estado_Aula& aula, Logica_Base_Red& red,
                         Avisos& avisos, std::function<void()> terminar);
// Modal: the student's name and a change of user (attendance written); Eleccion 0.
void Menu_Provisional(QWidget* padre, Estado_Run& estado, Estado_Aula& aula);
