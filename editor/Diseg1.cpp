/*
 * Adds the answers panel to the screen designer of a question. The constructor builds a mark and a
 * text box for each possible answer, colocarPropios() places them from the record's rectangles,
 * and esTexto() and widgetDe() translate between the panel and its element number, leaving
 * everything else to the base class.
 */
#include "editor/Diseg1.h"

#include "ui/Caja_Rtf.h"
#include "ui/Imagen_Pulsable.h"
#include "core/formatos/Imagenes_Tema.h"
#include "core/formatos/Tema.h"
#include "ui/Valores_Pantalla.h"

#include <QFrame>

using namespace disenador;
using namespace elemento;

Diseg1::Diseg1(Contexto_Editor& c, Edicion_Pregunta& e, QWidget* padre, Reproductor_Multimedia::Fabrica_Motores fabrica)
    : Disenador_Pantalla(c, e, Pantalla::Pregunta, padre, std::move(fabrica))
{
    sopPreg_ = nuevoSoporte(this, "Sop_Preg", QStringLiteral("Respuestas"));
    registrar(sopPreg_);
    const QPixmap on = QPixmap::fromImage(Leer_Imagen_Tema(c.documento.Partes[size_t(Ranura_Tema(Imagen_Tema::On))], Imagen_Tema::On));
    const QPixmap off = QPixmap::fromImage(Leer_Imagen_Tema(c.documento.Partes[size_t(Ranura_Tema(Imagen_Tema::Off))], Imagen_Tema::Off));
    const Registro_Pregunta& r = e.registro;
    // Answers count from 1 and the arrays from 0. Widgets are made even for unused answers and
    // kept hidden, so colocarPropios() can place them all without null checks.
    for (int i = 1; i <= Registro_Pregunta::kMaxRespuestas; ++i) {
        auto* m = new Imagen_Pulsable(sopPreg_, QStringLiteral("OPCI_%1").arg(i));
        soloVista(m);
        const bool correcta = r.Correcta[size_t(i - 1)] == 1;
        m->ponerRol(r.Multiple ? Imagen_Pulsable::Rol::Casilla : Imagen_Pulsable::Rol::Opcion);
        m->ponerImagen(correcta ? on : off);
        m->ponerElegido(correcta);
        m->setAccessibleName(QStringLiteral("Respuesta %1").arg(Edicion_Pregunta::Marca(0, i)));
        auto* t = new Caja_Rtf(sopPreg_, QStringLiteral("RTB_%1").arg(i));
        soloVista(t);
        t->setAccessibleName(QStringLiteral("Texto de la respuesta %1").arg(Edicion_Pregunta::Marca(0, i)));
        opci_[size_t(i - 1)] = m;
        rtb_[size_t(i - 1)] = t;
        const bool mostrada = i <= r.Num_Respuestas;
        m->setVisible(mostrada);
        if (mostrada) mostrarTexto(t, e.texto(i), r.Color_Respuestas);
        else t->hide();
    }
    // Comes last, once the panel and both arrays are filled.
    abrir();
}

void Diseg1::colocarPropios()
{
    const Registro_Pregunta& r = e_.registro;
    const QRect p = Rect_Elemento(r, kPanelRespuestas);
    sopPreg_->setGeometry(p);
    for (int i = 1; i <= Registro_Pregunta::kMaxRespuestas; ++i) {
        // The rectangles share the panel's coordinates, but child widgets are placed relative to
        // their parent, so the panel's corner is subtracted. With the panel at (100, 200), a mark
        // at (120, 230) goes to (20, 30).
        opci_[size_t(i - 1)]->setGeometry(Rect_Elemento(r, Marca(i)).translated(-p.topLeft()));
        rtb_[size_t(i - 1)]->setGeometry(Rect_Elemento(r, Texto_Respuesta(i)).translated(-p.topLeft()));
    }
}

bool Diseg1::esTexto(QObject* o, int& elemento) const
{
    if (o == sopPreg_) {
        elemento = kPanelRespuestas;
        return true;
    }
    return Disenador_Pantalla::esTexto(o, elemento);
}

// The reverse of esTexto(); both must agree on the panel's number.
QWidget* Diseg1::widgetDe(int elemento) const
{
    if (elemento == kPanelRespuestas) return sopPreg_;
    return Disenador_Pantalla::widgetDe(elemento);
}
