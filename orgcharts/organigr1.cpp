/*
 * Implements the program's pause: it tells the observer how long the pause is, then sleeps in
 * steps until the clock passes the end.
 */
#include "organigr1.h"

#include "forms/program.h"
#include "forms/services.h"

namespace organigramme {

void Pause(double seconde) {
    forms::Services& s = forms::services();
    // An ending program returns at once, before the observer call or any wait.
    if (forms::Program::ending()) return;
    if (s.pauseObserver) s.pauseObserver(float(seconde));
    constexpr double day = 86400.0;
    const double t0 = s.now();
    double t = t0;
    while (t <= t0 + seconde) {
        s.sleepStep();
        t = s.now();
        // A time-of-day reading falls back to 0 at midnight.
        if (t < t0) t += day;
    }
}

} // namespace organigramme
