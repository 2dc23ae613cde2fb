// Pictures of the document sorting: the sorting window with its sheet and
// fifteen drawers, the result window, and the hand holding a sheet.
#pragma once

#include "assets/catalogue.h"

namespace docsorting {

// "docsorting/range" (800 x 600), "docsorting/result" (320 x 187),
// "docsorting/handsheet" (32 x 32).
pics::Catalogue catalogue();

} // namespace docsorting
