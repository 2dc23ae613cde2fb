// The pause's accuracy and the processor time it uses while waiting.
#include "forms/pause.h"

#include <QElapsedTimer>
#include <cstdio>
#include <ctime>

// Processor time of every thread of this process, in seconds.
static double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

int main() {
    double worstMs = 0, cpu = 0, wall = 0;
    // Share printed is total processor time over total wall time, e.g. 0.12 s over the four
    // pauses' 6 s gives 2 %.
    for (float s : {1.0f, 2.0f, 1.0f, 2.0f}) {
        QElapsedTimer t;
        t.start();
        const double c0 = cpuSeconds();
        forms::Pause(s);
        const double elapsed = double(t.nsecsElapsed()) / 1e9;
        cpu += cpuSeconds() - c0;
        wall += elapsed;
        // An early end gives a negative overrun; with worstMs starting at 0, only late ends are
        // reported.
        worstMs = std::max(worstMs, (elapsed - s) * 1000.0);
        std::printf("Pause(%.0f): %.4f s\n", s, elapsed);
    }
    std::printf("worst overrun %.1f ms (goal within 30 ms), processor %.2f %% of a core (goal < 5 %%)\n", worstMs,
                100.0 * cpu / wall);
    return 0;
}
