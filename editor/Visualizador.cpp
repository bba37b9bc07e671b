#include "Visualizador.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
bool Portapapeles_Con_Imagen()
{
    const QMimeData* datos = QGuiApplication::clipboard()->mimeData();
    return datos && datos->hasImage();
}
} // namespace

Visualizador::Visualizador(Contexto_Editor& c, Edicion_Pregunta& e, int pantalla, QWidget* padre)
    : QDialog(padre), importador_(e, c.carpetas, c.avisos, pantalla)
{
    setObjectName(QStringLiteral("Visualizador"));
    setWindowTitle(QStringLiteral("Visualizador"));
    setAccessibleName(QStringLiteral("Visualizador"));
    resize(680, 600);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Imagen"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(160, 120);
    Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Image1->setFrameShape(QFrame::StyledPanel);

    Tipo = new QLabel(QStringLiteral("Tipo: Gráfico."), this);
    Tipo->setObjectName(QStringLiteral("Tipo"));
    Medidas = new QLabel(QStringLiteral("Medidas:"), this);
    Medidas->setObjectName(QStringLiteral("Medidas"));
    // Both labels say what they show: their texts, values and all, are their names.

    Pegar_Boton = new QPushButton(QStringLiteral("&Pegar"), this);
    Pegar_Boton->setObjectName(QStringLiteral("Pegar"));
    Pegar_Boton->setAccessibleName(QStringLiteral("Pega una imagen desde el portapapeles"));
    Pegar_Boton->setToolTip(QStringLiteral("Pega una imagen desde el portapapeles"));
    Pegar_Boton->setAutoDefault(false);
    Pegar_Boton->setEnabled(false);
    connect(Pegar_Boton, &QPushButton::clicked, this, &Visualizador::Pegar);

    auto* pie = new QHBoxLayout;
    pie->addWidget(Tipo);
    pie->addSpacing(16);
    pie->addWidget(Medidas, 1);
    pie->addWidget(Pegar_Boton);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Image1, 1);
    capa->addLayout(pie);

    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &Visualizador::Refrescar_Pegar);

    // The picture is shown or imported once the window is up, so a message about it
    // appears over the window rather than before it.
    Timer1 = new QTimer(this);
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &Visualizador::Tic);
    Timer1->start();
}

void Visualizador::Tic()
{
    if (iniciado_ || !isVisible()) return;
    iniciado_ = true;
    Timer1->stop();
    repaint();
    aplicar(importador_.Iniciar());
    Refrescar_Pegar();
}

void Visualizador::Refrescar_Pegar() { Pegar_Boton->setEnabled(Portapapeles_Con_Imagen()); }

void Visualizador::Pegar()
{
    if (!Portapapeles_Con_Imagen()) {
        Pegar_Boton->setEnabled(false);
        aplicar(importador_.Pegar(QImage()));
        return;
    }
    aplicar(importador_.Pegar(QGuiApplication::clipboard()->image()));
}

void Visualizador::aplicar(const Importador_Imagen::Vista& v)
{
    if (!v.imagen.isNull()) {
        imagen_ = v.imagen;
        ajustar();
    }
    if (!v.medidas.isEmpty()) Medidas->setText(v.medidas);
    if (v.cerrar) reject();
}

// The picture fitted into the view, never enlarged beyond its own size.
void Visualizador::ajustar()
{
    if (imagen_.isNull()) return;
    const QSize marco = Image1->contentsRect().size();
    QSize s = imagen_.size();
    if (s.width() > marco.width() || s.height() > marco.height()) s = s.scaled(marco, Qt::KeepAspectRatio);
    if (s.isEmpty()) return;
    Image1->setPixmap(QPixmap::fromImage(imagen_.scaled(s, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void Visualizador::changeEvent(QEvent* ev)
{
    QDialog::changeEvent(ev);
    if (ev->type() == QEvent::ActivationChange && isActiveWindow()) Refrescar_Pegar();
}

void Visualizador::focusInEvent(QFocusEvent* ev)
{
    QDialog::focusInEvent(ev);
    Refrescar_Pegar();
}

void Visualizador::resizeEvent(QResizeEvent* ev)
{
    QDialog::resizeEvent(ev);
    ajustar();
}
