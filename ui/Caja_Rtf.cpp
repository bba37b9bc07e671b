/*
 * Displays an RTF file as a passive box that takes neither focus nor text selection. It starts
 * hidden, so whoever creates it loads a file and shows it when ready.
 */
#include "ui/Caja_Rtf.h"

#include "core/rtf/Rtf.h"

#include <QFile>
#include <QHelpEvent>
#include <QToolTip>

Caja_Rtf::Caja_Rtf(QWidget* padre, const QString& nombre) : QTextEdit(padre)
{
    setObjectName(nombre);
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hide();
}

void Caja_Rtf::cargar(const QString& ruta)
{
    QFile f(ruta);
    // Cleared before opening, so a file that fails to open does not leave the previous text on
    // screen.
    document()->clear();
    if (!f.open(QIODevice::ReadOnly)) return;
    (void)rtf::leer(f.readAll(), *document(), nullptr, rtf::Lectura::Para_Mostrar);
}

void Caja_Rtf::ponerFondo(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    setPalette(p);
    viewport()->setAutoFillBackground(true);
}

QString Caja_Rtf::textoLegible() const
{
    QString t = toPlainText();
    t.remove(QChar::ObjectReplacementCharacter);
    t.remove(QChar(0x200B)); // the breaks the display reading puts into endless words
    return t.simplified();
}

bool Caja_Rtf::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        const auto* ayuda = static_cast<QHelpEvent*>(e);
        // The event's position is already in viewport coordinates, which is what anchorAt expects.
        // Off a link, the tooltip still showing is taken away.
        const QString enlace = anchorAt(ayuda->pos());
        if (enlace.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(ayuda->globalPos(), enlace, viewport());
        return true;
    }
    return QTextEdit::viewportEvent(e);
}
