#pragma once
// What every benchmark here shares: the median wall time of repeated runs, so one
// slow run (another process, a cold cache) does not move the result.

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

inline constexpr int kVueltas = 7;

// Median in milliseconds of kVueltas runs of `medir`; `preparar`, when given, runs
// before each one, outside the clock.
inline double mediana(const std::function<void()>& medir, const std::function<void()>& preparar = {})
{
    std::vector<double> t;
    for (int i = 0; i < kVueltas; ++i) {
        if (preparar) preparar();
        QElapsedTimer reloj;
        reloj.start();
        medir();
        t.push_back(reloj.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}
