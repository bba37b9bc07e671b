#pragma once
// A rich-text box of the question editor that tells when it is clicked, gets the
// focus, or is double-clicked, so the window can choose its part or open its editor.

#include <QTextEdit>
#include <functional>

class Caja_Texto : public QTextEdit
{
public:
    std::function<void()> alPulsar, alDoblePulsar;
    using QTextEdit::QTextEdit;

protected:
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseDoubleClickEvent(QMouseEvent* ev) override;
    void focusInEvent(QFocusEvent* ev) override;
};
