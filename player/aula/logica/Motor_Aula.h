#pragma once
// Paces the classroom logic in a running program: one QTimer, and every tick hands
// the logic the milliseconds really gone since the last one (a late tick is caught up,
// never lost). The logic itself never reads a clock, so its tests drive it directly.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

class Motor_Aula : public QObject
{
    Q_OBJECT
public:
    explicit Motor_Aula(int periodo_ms = 25, QObject* padre = nullptr);

    // Each of these receives the elapsed milliseconds, in the order added.
    void anadir(std::function<void(qint64)> avanzar) { destinos_.push_back(std::move(avanzar)); }
    void arrancar();
    void parar() { timer_.stop(); }
    bool activo() const { return timer_.isActive(); }

private:
    void alVencer();

    QTimer timer_;
    QElapsedTimer reloj_;
    std::vector<std::function<void(qint64)>> destinos_;
};
