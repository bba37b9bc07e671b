#include "editor/Entrada_Numerica.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

Entrada_Numerica::Entrada_Numerica(Logica_Entrada::Clase clase, QWidget* padre)
    : QWidget(padre), logica_(clase)
{
    caja_ = new QLineEdit(this);
    caja_->setObjectName(QStringLiteral("Caja"));
    caja_->setMaxLength(logica_.longitudMaxima());
    caja_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrita = caja_->font();
    negrita.setBold(true);
    caja_->setFont(negrita);
    caja_->setFixedHeight(kAltoCaja);
    caja_->setText(logica_.texto());
    caja_->installEventFilter(this);
    setFocusProxy(caja_);

    const auto flecha = [this](const char* nombre, const QString& accesible, Qt::ArrowType tipo) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAccessibleName(accesible);
        b->setArrowType(tipo);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(kAnchoBoton, kAltoCaja / 2);
        b->setAutoRepeat(true);
        return b;
    };
    aumentar_ = flecha("Aumentar", QStringLiteral("Aumentar"), Qt::UpArrow);
    disminuir_ = flecha("Disminuir", QStringLiteral("Disminuir"), Qt::DownArrow);
    connect(aumentar_, &QToolButton::clicked, this, [this] { paso(true); });
    connect(disminuir_, &QToolButton::clicked, this, [this] { paso(false); });

    auto* flechas = new QVBoxLayout;
    flechas->setContentsMargins(0, 0, 0, 0);
    flechas->setSpacing(0);
    flechas->addWidget(aumentar_);
    flechas->addWidget(disminuir_);
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(0);
    fila->addWidget(caja_, 1);
    fila->addLayout(flechas);
    setFixedHeight(kAltoCaja);

    reloj_.setInterval(kPasoMs);
    connect(&reloj_, &QTimer::timeout, this, &Entrada_Numerica::tic);
    // textEdited comes from the user's typing only; the text set below never comes back
    // as an edit.
    connect(caja_, &QLineEdit::textEdited, this, [this](const QString& t) {
        logica_.editar(t);
        sincronizar();
    });
    // A text set from outside the box, as assistive technology sets it (after textEdited
    // when the user typed, so that one is known by then): typed into the box the user
    // is in, or typed and left when the focus is elsewhere, so it is committed and told.
    // A change the box no longer shows (an edit whose handler set another text) is old;
    // an emptied box is a number about to be written, committed by what comes next.
    connect(caja_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (mostrando_ || t != caja_->text() || t == logica_.texto()) return;
        if (logica_.escribiendo() || t.trimmed().isEmpty()) {
            logica_.editar(t);
        } else {
            logica_.entrar();
            logica_.editar(t);
            logica_.salir();
        }
        sincronizar();
    });
    logica_.alMostrar = [this](const QString& t) {
        mostrando_ = true;
        caja_->setText(t);
        mostrando_ = false;
    };
    logica_.alCambiando = [this] { Q_EMIT Cambiando(); };
    logica_.alCambio = [this] { Q_EMIT Cambio(); };
}

void Entrada_Numerica::ponerTime(int segundos)
{
    logica_.ponerTime(segundos);
    sincronizar();
}

void Entrada_Numerica::ponerAyuda(const QString& texto)
{
    ayuda_ = texto;
    for (QWidget* w : {static_cast<QWidget*>(caja_), static_cast<QWidget*>(aumentar_), static_cast<QWidget*>(disminuir_)})
        w->setToolTip(texto);
    caja_->setAccessibleDescription(texto);
}

void Entrada_Numerica::ponerNombre(const QString& nombre)
{
    caja_->setAccessibleName(nombre);
}

double Entrada_Numerica::leerValor()
{
    const double v = logica_.Value();
    sincronizar();
    return v;
}

void Entrada_Numerica::escribirValor(double v)
{
    logica_.ponerValue(v);
}

void Entrada_Numerica::paso(bool arriba)
{
    arriba ? logica_.subir() : logica_.bajar();
    sincronizar();
}

void Entrada_Numerica::tic()
{
    logica_.avanzar(kPasoMs);
    sincronizar();
}

void Entrada_Numerica::sincronizar()
{
    if (!logica_.pausaEnMarcha()) reloj_.stop();
    else if (!reloj_.isActive()) reloj_.start();
}

bool Entrada_Numerica::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == caja_) {
        switch (evento->type()) {
        case QEvent::FocusIn:
            logica_.entrar();
            break;
        case QEvent::FocusOut:
            // A context menu of the box is still typing in it.
            if (static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason) {
                logica_.salir();
                sincronizar();
            }
            break;
        case QEvent::KeyPress: {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
                paso(tecla == Qt::Key_Up);
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
