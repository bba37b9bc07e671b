#pragma once
// The timers of a control: each timer of its logic object (Estado::Reloj) gets a QTimer
// owned by the widget and named "reloj_<name>", started and stopped when the logic says
// so, and its timeout only calls the logic's tick for that timer.

#include <QMetaEnum>
#include <QTimer>

#include <array>

template <class Estado, size_t N>
void conectarRelojes(QObject* dueno, Estado& estado, std::array<QTimer*, N>& relojes)
{
    using Reloj = typename Estado::Reloj;
    const QMetaEnum nombres = QMetaEnum::fromType<Reloj>();
    for (size_t i = 0; i < N; ++i) {
        auto* t = new QTimer(dueno);
        t->setTimerType(Qt::PreciseTimer);
        t->setObjectName(QStringLiteral("reloj_") + QLatin1String(nombres.valueToKey(int(i))));
        const Reloj r = Reloj(i);
        QObject::connect(t, &QTimer::timeout, dueno, [&estado, r] { estado.tick(r); });
        relojes[i] = t;
    }
    QObject::connect(&estado, &Estado::relojArrancado, dueno,
                     [&relojes](Reloj r, int ms) { relojes[size_t(r)]->start(ms); });
    QObject::connect(&estado, &Estado::relojParado, dueno, [&relojes](Reloj r) { relojes[size_t(r)]->stop(); });
}
