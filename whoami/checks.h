// The build's check of the clue tables.
#pragma once

#include "pellor.h"

#include <QStringList>

namespace pellor {

// Every reason why the clue tables of the database on `cn` would not give two
// whole, readable stages: twenty rows each, four distinct orders, an answer
// that the game's own list shows for its first letter, a clue that fits its
// bubble and gives away neither the answer's words nor their root, and names
// no job (nor, for the diplomas, a CAP). Empty when all is well.
QStringList clueTableProblems(refdb::Connection& cn);

} // namespace pellor
