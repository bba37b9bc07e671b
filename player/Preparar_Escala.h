#pragma once
// Chooses, before the application exists, the factor every window of the player is
// drawn by (Escala_Pantalla: the setting Escala and the screen's size) and hands it to
// Qt as QT_SCALE_FACTOR, which scales texts, shapes and pictures alike while every
// layout keeps its 800 x 600 coordinates. A QT_SCALE_FACTOR the user set is kept.
// Returns true when it set one (main takes it away again once the application has
// read it, so programs the player starts are not scaled by it).

bool Preparar_Escala(int argc, char** argv);
