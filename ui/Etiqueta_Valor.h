#pragma once
// A label that shows a bare value (a sum, an average, a font's name, a step) where the
// controls around it tell a sighted reader what it is. Assistive technology reads it as
// both, "what: value" (only "what" while it shows nothing), kept as the value changes,
// so a screen reader hears what the author sees. A label whose own text says what it
// is ("Puntuación máxima: 4.00") needs none of this: its text is its name.

#include <QLabel>

class Etiqueta_Valor : public QLabel
{
    Q_OBJECT
public:
    explicit Etiqueta_Valor(const QString& que, QWidget* padre = nullptr);

    QString que() const { return que_; }
    // The name the accessibility tree gives it now.
    QString nombreAccesible() const;

private:
    QString que_;
};
