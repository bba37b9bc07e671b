#pragma once
// The countdown bar: a 7-pixel strip docked to the top of its window that draws the
// two lines of its Estado_Cronometro and drives its tickers with one QTimer each.
// The methods and events are those of the state, forwarded, so a screen calls
// cRONo->Timer_Start(q) and connects to Ring / RingTOTAL.

#include "player/logica/Estado_Cronometro.h"

#include <QWidget>

class QTimer;

#include <array>

class cRONOMETRO : public QWidget
{
    Q_OBJECT
public:
    explicit cRONOMETRO(QWidget* parent = nullptr);

    Estado_Cronometro& estado() { return estado_; }
    const Estado_Cronometro& estado() const { return estado_; }

    void Timer_Max(int Numero) { estado_.Timer_Max(Numero); }
    void PuT_Timer(int Numero, qint32 Segundos) { estado_.PuT_Timer(Numero, Segundos); }
    qint32 Get_Timer(int Numero) const { return estado_.Get_Timer(Numero); }
    void Timer_Start(int Numero) { estado_.Timer_Start(Numero); }
    void Timer_STOP(int Numero) { estado_.Timer_STOP(Numero); }
    qint32 Pasados() const { return estado_.Pasados(); }
    void Visible_Total(bool Visible) { estado_.Visible_Total(Visible); }
    void Visible_Parcial(bool Visible) { estado_.Visible_Parcial(Visible); }
    void Refresca() { estado_.Refresca(); }

    QSize sizeHint() const override;

Q_SIGNALS:
    void Ring(int Numero);
    void RingTOTAL();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* event) override;

private:
    void acoplar();
    void seguirAncho();

    Estado_Cronometro estado_;
    std::array<QTimer*, 3> relojes_{};
};
