// The build's check of the sorting cards.
#pragma once

#include "sibrat.h"

#include <QStringList>

namespace sibrat {

// Every reason why the cards of the database on `cn` would not give fair,
// playable passes: 30 to 40 cards, each a CAP title of DPL_CAP that fits its
// card on two lines, with the drawer code of its CAP's own sector (DPL_CAP's
// Secteur) and a second code that is empty (never Null) or the drawer of a
// sector of the CAP or of a job it leads to (a METIERS row whose Etudes name
// "CAP <title>"); three distinct orders whose first twenty cards differ and
// spread over ten drawers or more. Empty when all is well.
QStringList cardTableProblems(refdb::Connection& cn);

} // namespace sibrat
