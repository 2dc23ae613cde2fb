// The best (shortest) of several timed runs, in milliseconds: what the
// benchmarks report, the runs' noise from a busy machine left out.
#pragma once

#include <QElapsedTimer>

#include <algorithm>

template <typename F>
double bestMs(int runs, F&& f) {
    double best = 1e18;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}
