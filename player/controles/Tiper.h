#pragma once
// The typewriter: hands its Estado_Tiper's text out character by character through
// Tipe and ends with Fin, driven by two QTimers. It carries nothing for the user, so it
// starts hidden; shown, it is the small pale-yellow "Tiper" box of the designer.

#include "player/logica/Estado_Tiper.h"

#include <QWidget>

class QTimer;

#include <array>

class Tiper : public QWidget
{
    Q_OBJECT
public:
    static constexpr QRgb kColorFondo = 0xFFFFFFC0; // pale yellow
    static constexpr int kAnchoTwips = 600;
    static constexpr int kAltoTwips = 300;

    explicit Tiper(QWidget* parent = nullptr);

    Estado_Tiper& estado() { return estado_; }
    const Estado_Tiper& estado() const { return estado_; }

    void Demora(int MSeg) { estado_.Demora(MSeg); }
    void Velocidad(int MSeg) { estado_.Velocidad(MSeg); }
    void Inicia() { estado_.Inicia(); }
    void Texto(const QString& TXT) { estado_.Texto(TXT); }

Q_SIGNALS:
    void Tipe(const QString& texto);
    void Fin();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Estado_Tiper estado_;
    std::array<QTimer*, 2> relojes_{};
};
