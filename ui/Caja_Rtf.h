#pragma once
// The read-only rich-text box of the run screens; the editor's screen designers show
// their texts in it too, so that a text looks the same in both. It loads an RTF
// file; a file that cannot be read leaves it empty. A link shows its address as a
// tooltip and is never followed: nothing leaves the screen during a test.

#include <QTextEdit>

class Caja_Rtf : public QTextEdit
{
public:
    explicit Caja_Rtf(QWidget* padre, const QString& nombre);
    void cargar(const QString& ruta);
    void ponerFondo(const QColor& c);
    // The text as a screen reader should say it: one line, no picture or break marks.
    QString textoLegible() const;

protected:
    bool viewportEvent(QEvent* e) override;
};

