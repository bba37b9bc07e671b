#pragma once
// For scripts without a screen (the demo run under a virtual display): when the
// environment names a file in QUIZPILOT_CAPTURA, the first question or course screen
// shown is saved there as a PNG, half a second after it appears.
// With QUIZPILOT_CAPTURA_SALIR=1 as well (the start-up benchmark), the first screen
// of the run, the introduction included, is saved as soon as it has been shown and
// the player then quits with exit code 0.
// QUIZPILOT_CAPTURA_AVISO names another file: each time the classroom's message panel
// has risen over a question or course screen, that screen is saved there as the
// student sees it, panel included (the classroom lesson test looks at it).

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
    enum class Modo { Pantalla, Salir, Aviso };
    Captura_Pantalla(const QString& archivo, Modo modo);
    void guardar(QWidget* w) const;
    QString archivo_;
    Modo modo_;
    bool hecha_ = false;
};
