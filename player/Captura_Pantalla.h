#pragma once
// For scripts without a screen (the demo run under a virtual display): when the
// environment names a file in QUIZPILOT_CAPTURA, the first question or course screen
// shown is saved there as a PNG, half a second after it appears.

#include <QObject>
#include <QString>

class Captura_Pantalla : public QObject
{
public:
    // Installs itself on the application when QUIZPILOT_CAPTURA is set.
    static void Instalar();

protected:
    bool eventFilter(QObject* o, QEvent* ev) override;

private:
    explicit Captura_Pantalla(const QString& archivo);
    QString archivo_;
    bool hecha_ = false;
};
