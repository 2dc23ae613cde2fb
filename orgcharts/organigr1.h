// The program's code module: its name and its own pause routine.
#pragma once

#include "orgcharts/program.h"
#include <QString>

namespace organigramme {

// The program's name: its process, its introduction and its windows' icon.

// Holds what is on screen for `seconde` seconds: the program's only thread
// waits and handles no input meanwhile. The wait ends at the first clock
// reading strictly past the start reading plus `seconde`, the first test
// being made on the start reading itself; the elapsed time keeps growing
// when a time-of-day clock passes midnight.
void Pause(double seconde);

} // namespace organigramme
