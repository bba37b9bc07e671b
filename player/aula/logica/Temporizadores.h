#pragma once
// Timers of the classroom logic, run by the caller's clock: avanzar(ms) fires every
// timer that falls due within those milliseconds, in time order, as the window's
// timers would have. A handler may start or stop any timer, itself included. The
// window calls avanzar() from one QTimer; tests call it directly and never wait.

#include <QtGlobal>
#include <functional>
#include <vector>

class Temporizadores
{
public:
    // A new timer, stopped; returns its number.
    int crear(std::function<void()> al_vencer)
    {
        lista_.push_back({std::move(al_vencer)});
        return int(lista_.size()) - 1;
    }
    // (Re)starts a timer: first due `intervalo` ms from now, then every `intervalo`.
    void arrancar(int t, qint64 intervalo)
    {
        auto& x = lista_[size_t(t)];
        x.activo = intervalo > 0;
        x.intervalo = intervalo;
        x.proximo = ahora_ + intervalo;
    }
    void parar(int t) { lista_[size_t(t)].activo = false; }
    bool activo(int t) const { return lista_[size_t(t)].activo; }
    qint64 intervalo(int t) const { return lista_[size_t(t)].intervalo; }

    void avanzar(qint64 ms)
    {
        const qint64 hasta = ahora_ + qMax<qint64>(ms, 0);
        for (;;) {
            int siguiente = -1;
            for (size_t i = 0; i < lista_.size(); ++i) {
                const auto& x = lista_[i];
                if (x.activo && x.proximo <= hasta && (siguiente < 0 || x.proximo < lista_[size_t(siguiente)].proximo))
                    siguiente = int(i);
            }
            if (siguiente < 0) break;
            auto& x = lista_[size_t(siguiente)];
            ahora_ = x.proximo;
            x.proximo += x.intervalo;
            if (x.al_vencer) x.al_vencer();
        }
        ahora_ = hasta;
    }

private:
    struct Temporizador
    {
        std::function<void()> al_vencer;
        bool activo = false;
        qint64 intervalo = 0;
        qint64 proximo = 0;
    };
    std::vector<Temporizador> lista_;
    qint64 ahora_ = 0;
};
