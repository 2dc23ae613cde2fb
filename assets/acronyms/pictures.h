// Pictures of the acronym boards and of the explanation page.
#pragma once

#include "catalogue.h"

namespace acronyms {

// "acronyms/board1", "acronyms/board2" (800 x 600, the four acronyms of each
// board on its green panel), "acronyms/page" (507 x 293 parchment),
// "acronyms/point" (16 x 16 question mark), "acronyms/good" and
// "acronyms/bad" (15 x 15 faces), "acronyms/smile" (32 x 32 face) and
// "acronyms/info" (32 x 32 information sign).
pics::Catalogue catalogue();

} // namespace acronyms
