/*
 * Shows the start-up window and hands over to the main one. Preparar() must run first: it readies
 * the folders and the theme pictures and starts the timer; the timer, a key or a click then leads
 * to Continuar(). The flag hecho_ makes that handover happen once, and also blocks it when a
 * maintenance command has ended the program.
 */
#include "editor/Inicio.h"

#include "editor/logica/Arranque_Editor.h"
#include "core/ajustes/Comandos.h"
#include "editor/logica/Graficos_Editor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace {
// The splash picture: the product's name over a calm gradient.
QPixmap Dibujo_Inicio(QSize t)
{
    QPixmap p(t);
    QPainter g(&p);
    QLinearGradient fondo(0, 0, 0, t.height());
    fondo.setColorAt(0, QColor(20, 60, 120));
    fondo.setColorAt(1, QColor(70, 130, 200));
    g.fillRect(p.rect(), fondo);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setPixelSize(44);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 40, t.width(), 70), Qt::AlignCenter, QStringLiteral("Quizarion"));
    f.setPixelSize(22);
    f.setBold(false);
    g.setFont(f);
    g.drawText(QRect(0, 110, t.width(), 40), Qt::AlignCenter, QStringLiteral("Quizmak · editor de tests y cursos"));
    return p;
}
} // namespace

Inicio::Inicio(Contexto_Editor& contexto, QWidget* padre)
    : QWidget(padre, Qt::SplashScreen | Qt::FramelessWindowHint), c_(contexto)
{
    setObjectName(QStringLiteral("Inicio"));
    setAccessibleName(QStringLiteral("Quizarion"));
    // The size is fixed first because the children below are placed from it: at 480 x 280 the
    // version text sits at x 280, y 250 and ends 10 pixels from the right edge.
    setFixedSize(480, 280);
    setFocusPolicy(Qt::StrongFocus);
    auto* fondo = new QLabel(this);
    fondo->setObjectName(QStringLiteral("Imagen_Inicio"));
    fondo->setAccessibleName(QStringLiteral("Quizarion Quizmak"));
    fondo->setPixmap(Dibujo_Inicio(size()));
    fondo->setGeometry(rect());
    version_ = new QLabel(arranque_editor::Texto_Version(), this);
    version_->setObjectName(QStringLiteral("Label_Version"));
    version_->setStyleSheet(QStringLiteral("color: white;"));
    version_->setGeometry(width() - 200, height() - 30, 190, 22);
    version_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    comandos_ = new QToolButton(this);
    comandos_->setObjectName(QStringLiteral("Comandos"));
    comandos_->setToolTip(QStringLiteral("Comandos de mantenimiento"));
    comandos_->setAccessibleName(QStringLiteral("Comandos de mantenimiento"));
    comandos_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    comandos_->setAutoRaise(true);
    comandos_->setGeometry(6, height() - 30, 24, 24);
    connect(comandos_, &QToolButton::clicked, this, &Inicio::Comandos);
    espera_.setSingleShot(true);
    espera_.setInterval(arranque_editor::kEsperaInicio);
    connect(&espera_, &QTimer::timeout, this, &Inicio::Continuar);
}

bool Inicio::Preparar(const QString& programa)
{
    arranque_editor::Guardar_Ruta_Programa(programa);
    // Every copy prepares its own scratch folders; none is another running copy's.
    c_.carpetas.Preparar();
    // Needs the folders prepared above. On failure the timer is not started, so the splash does
    // not move on by itself.
    if (!Instalar_Todos_Graficos(c_.carpetas.sistema(), c_.documento.Partes, c_.avisos)) return false;
    Graficos_Predeterminados(c_.documento.Partes, c_.carpetas.sistema());
    espera_.start();
    return true;
}

void Inicio::Continuar()
{
    if (hecho_) return;
    // Set before alContinuar runs, so a key, click or timeout arriving meanwhile returns at the
    // test above.
    hecho_ = true;
    espera_.stop();
    if (alContinuar) alContinuar();
    close();
}

void Inicio::Comandos()
{
    // The wait stops while the command box is open and is not started again: if no command ends
    // the program, a key or a click is needed to continue.
    espera_.stop();
    const auto r = c_.avisos.entrada(comandos::Aviso_Quizmak(), comandos::Titulo_Quizmak());
    if (arranque_editor::Ejecutar_Comando(r.value_or(QString()), c_.avisos)) {
        hecho_ = true;
        if (c_.terminar) c_.terminar(0);
    }
}

void Inicio::showEvent(QShowEvent* ev)
{
    QWidget::showEvent(ev);
    // A splash window gets no keyboard focus of its own, and any key must reach it.
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

// The key is not examined, so a lone Shift continues as well.
void Inicio::keyPressEvent(QKeyEvent*) { Continuar(); }

void Inicio::mousePressEvent(QMouseEvent*) { Continuar(); }
