#pragma once
// A new question whose screen shows an animation in a 320 x 240 box beside a narrowed
// answer panel, clear of every text and button, so a press on the box lands on it.

#include "editor/logica/Edicion_Pregunta.h"
#include "ui/Valores_Pantalla.h"

#include <QTextDocument>
#include <QWidget>

inline const QRect kCajaFlash(460, 190, 320, 240);
inline const QPoint kSobreFlash(660, 340);

inline void Poner_Elemento(Registro_Pregunta& r, int e, QRect g)
{
    r.Diseno_X[size_t(e)] = qint16(g.x());
    r.Diseno_Y[size_t(e)] = qint16(g.y());
    r.Diseno_Ancho[size_t(e)] = qint16(g.width());
    r.Diseno_Alto[size_t(e)] = qint16(g.height());
}

inline void Con_Flash(Edicion_Pregunta& e, const QString& swf)
{
    e.registro = Registro_Pregunta::Nueva(Iniciales_Pregunta{});
    e.multimedia[0] = swf;
    e.registro.Parte_Tipo[12] = QStringLiteral("swf");
    Poner_Elemento(e.registro, elemento::kMultimedia, kCajaFlash);
    Poner_Elemento(e.registro, elemento::kPanelRespuestas, QRect(55, 225, 380, 213));
    e.texto(0).setPlainText(QStringLiteral("¿De qué color es la animación?"));
    const char* respuestas[] = {"Roja", "Azul", "Roja y azul"};
    for (int i = 1; i <= e.respuestas() && i <= 3; ++i) e.texto(i).setPlainText(QString::fromUtf8(respuestas[i - 1]));
}

inline QRect Caja_Pregunta(const Registro_Pregunta& r) { return Rect_Elemento(r, elemento::kMultimedia); }

// Where `w` is drawn in the designer `d`.
inline QRect En_Disenador(const QWidget* w, const QWidget* d) { return QRect(w->mapTo(d, QPoint(0, 0)), w->size()); }
