// Holds what is on screen while the program waits: the input given during
// the wait is handled after it, in order.
#pragma once

#include <functional>

namespace forms {

// Holds what is on screen for a number of seconds: the program's only
// thread waits and handles nothing meanwhile, not even a repaint. Returns at
// once for 0 or less. The elapsed time keeps growing across midnight when
// the clock is a time-of-day clock.
void Pause(float seconde);

// Waits until `done` says so, for work done elsewhere (another thread, a
// server): the windows go on repainting and the timers on ticking
// meanwhile, but no input is handled (clicks, keys, a window's close box);
// it is handled after the wait, in the order it was given, as after a
// pause. `done` is asked every few milliseconds.
void waitRepainting(const std::function<bool()>& done);

} // namespace forms
