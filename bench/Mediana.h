#pragma once
// What every benchmark here shares: the median wall time of repeated runs, so one
// slow run (another process, a cold cache) does not move the result.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

inline constexpr int kVueltas = 7;

// The middle value of a non-empty set of times.
inline double mediana_de(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// One thing to time: `medir` on the clock, `preparar` (when given) before it, off the clock.
struct Medida
{
    std::function<void()> medir;
    std::function<void()> preparar = {};
};

// The median in milliseconds of each of `medidas` over kVueltas rounds; each round
// runs them all in turn, so that whatever else the machine does then falls on all alike.
inline std::vector<double> medianas_alternadas(const std::vector<Medida>& medidas)
{
    std::vector<std::vector<double>> t(medidas.size());
    for (int i = 0; i < kVueltas; ++i) {
        for (size_t m = 0; m < medidas.size(); ++m) {
            if (medidas[m].preparar) medidas[m].preparar();
            QElapsedTimer reloj;
            reloj.start();
            medidas[m].medir();
            t[m].push_back(reloj.nsecsElapsed() / 1e6);
        }
    }
    std::vector<double> medianas;
    for (const auto& v : t) medianas.push_back(mediana_de(v));
    return medianas;
}

// Median in milliseconds of kVueltas runs of `medir`; `preparar`, when given, runs
// before each one, outside the clock.
inline double mediana(const std::function<void()>& medir, const std::function<void()>& preparar = {})
{
    return medianas_alternadas({{medir, preparar}})[0];
}

// A benchmark that cannot measure says why, under its program's name, and ends with code 2.
inline int fallo(const char* que)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), que);
    return 2;
}
