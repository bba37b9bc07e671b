#include "ui/Contador_Pantalla.h"

#include <QLabel>

using namespace contador_pantalla;

QLabel* Crear_Contador(QWidget* padre, Pantalla_Contador p, const char* nombre, bool sombra)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QLatin1String(nombre));
    if (p == Pantalla_Contador::Pregunta) {
        l->setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
        l->setStyleSheet(sombra ? QStringLiteral("color: #9a9a9a; background: transparent;")
                                : QStringLiteral("color: #0b2a6b; background: transparent;"));
        l->resize(160, 26);
    } else {
        // Bold and large enough to read over any background picture.
        QFont f(QStringLiteral("Arial"), 15);
        f.setBold(true);
        l->setFont(f);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, sombra ? QColor(128, 128, 128) : QColor(0, 0, 128));
        l->setPalette(pal);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    l->move(sombra ? kSombra : kPosicion);
    return l;
}

void Poner_Contador(QLabel* l, Pantalla_Contador p, const QString& texto)
{
    if (!l) return;
    l->setText(texto);
    if (p == Pantalla_Contador::Explicacion) l->adjustSize();
}

bool Barra_Sobre_Pregunta(int modo, int barras)
{
    // The question screens of modes 0, 2 and 3 carry the bar; mode 1's has none.
    return barras != 0 && (modo == modo_test::kTest || modo == modo_test::kCorreccion || modo == modo_test::kCursoCompleto);
}

bool Barra_Sobre_Explicacion(int modo, int barras)
{
    // Only the course screen (modes 3 and 4) carries it.
    return barras != 0 && (modo == modo_test::kCursoCompleto || modo == modo_test::kCurso);
}
