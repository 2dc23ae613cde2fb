// Holds what is on screen for a number of seconds: the program's only
// thread waits and handles no input meanwhile; input given during the
// wait is handled after it, in order.
#pragma once

namespace forms {

// Returns at once for 0 or less. The elapsed time keeps growing across
// midnight when the clock is a time-of-day clock.
void Pause(float seconde);

} // namespace forms
