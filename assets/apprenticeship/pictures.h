// Pictures of the apprenticeship program: menu, information page, the three
// slider quizzes with their track and pencil, the step-ordering board and
// the small marks and icons. Loaded as "apprenticeship/<name>".
#pragma once

#include "assets/catalogue.h"

namespace apprenticeship {

// menu, info, quiz0, quiz1, quiz2, track, pencil, steps, tick, cross,
// point, figure, door.
pics::Catalogue catalogue();

}  // namespace apprenticeship
