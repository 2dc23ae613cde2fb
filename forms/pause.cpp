#include "forms/pause.h"

#include "forms/program.h"
#include "forms/services.h"

namespace forms {

void Pause(float seconde) {
    Services& s = services();
    const double start = s.now();
    if (seconde <= 0 || Program::ending()) return;
    if (s.pauseObserver) s.pauseObserver(seconde);
    constexpr double day = 86400.0;
    for (;;) {
        double now = s.now();
        // A time-of-day reading falls back to 0 at midnight.
        if (now < start) now += day;
        if (!(start + double(seconde) > now)) return;
        s.sleepStep();
    }
}

} // namespace forms
