#pragma once
// For scripts without a screen (the demo run under a virtual display): when the
// environment names a file in QUIZPILOT_CAPTURA, the first question or course screen
// shown is saved there as a PNG, half a second after it appears.
// With QUIZPILOT_CAPTURA_SALIR=1 as well (the start-up benchmark), the first screen
// of the run, the introduction included, is saved as soon as it has been shown and
// the player then quits with exit code 0.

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
    Captura_Pantalla(const QString& archivo, bool salir);
    QString archivo_;
    bool salir_;
    bool hecha_ = false;
};
