/*
 * Shows the splash and passes time and input on to the launcher's logic, which takes every
 * decision. The logic must have loaded its folder before this window is built, because the
 * constructor asks it for the picture's path. Nothing counts down until Empezar() starts the
 * clock; from then on each tick reports the time elapsed, and a key or a double click skips the
 * wait.
 */
#include "launcher/Autorun.h"

#include "launcher/logica/Logica_Iniciar.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

Autorun::Autorun(Logica_Iniciar& logica, QWidget* padre)
    : QWidget(padre, Qt::SplashScreen | Qt::FramelessWindowHint), logica_(logica)
{
    setObjectName(QStringLiteral("Autorun"));
    setWindowTitle(QStringLiteral("Quizarion"));
    setAccessibleName(QStringLiteral("Inicio del disco de Quizarion"));
    setAccessibleDescription(QStringLiteral("Pulse una tecla o haga doble clic para iniciar el reproductor"));
    setFixedSize(kAncho, kAlto);
    setFocusPolicy(Qt::StrongFocus);

    QPixmap p;
    if (p.load(logica_.Fondo())) fondo_ = p;  // any failure keeps the drawn picture

    Label1_ = new QLabel(logica_.Etiqueta(), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setAccessibleName(QStringLiteral("Versión del lanzador"));
    Label1_->setAttribute(Qt::WA_TranslucentBackground);
    Label1_->setStyleSheet(QStringLiteral("color: #0000ff; background: transparent;"));
    Label1_->adjustSize();
    // Placed after adjustSize(), since the position depends on the label's final height: a label
    // 20 pixels high goes to y = 439 - 20 - 6 = 413.
    Label1_->move(8, kAlto - Label1_->height() - 6);

    reloj_.setInterval(100);
    connect(&reloj_, &QTimer::timeout, this, &Autorun::Marcar);
}

void Autorun::Empezar()
{
    // Started before the ticks, so the first one already has a valid starting point to measure
    // from.
    medido_.start();
    reloj_.start();
}

void Autorun::Marcar()
{
    // The time really gone by, so a busy machine does not stretch the waits.
    const qint64 ms = medido_.restart();
    // The cap keeps the value within an int after a long pause, and loses nothing: 60000 ms
    // already exceeds both waits.
    logica_.Avanzar(int(qMin<qint64>(ms, 60000)));
}

void Autorun::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!fondo_.isNull()) {
        // Stretched to fill the fixed window, whatever the picture's own proportions.
        p.drawPixmap(rect(), fondo_);
        return;
    }
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    g.setColorAt(1, QColor(0xe8, 0xf0, 0xfa));
    p.fillRect(rect(), g);
    const QPixmap icono(QStringLiteral(":/iconos/quizpilot.png"));
    if (!icono.isNull()) p.drawPixmap(24, 24, icono.scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QFont f = font();
    f.setPointSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(140, 30, width() - 160, 90), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quizarion"));
    f.setPointSize(14);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(0x10, 0x20, 0x40));
    p.drawText(QRect(24, 160, width() - 48, 120), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Trabajos en CD-ROM / DVD\nPulse una tecla para empezar"));
}

void Autorun::keyPressEvent(QKeyEvent* ev)
{
    // Any key counts, modifiers included; accepting the event keeps it from going on to a parent
    // widget.
    ev->accept();
    logica_.Tecla();
}

void Autorun::mouseDoubleClickEvent(QMouseEvent* ev)
{
    ev->accept();
    logica_.Tecla();
}
