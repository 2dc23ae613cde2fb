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

// The titles of the pupil's list, other than the answer, whose key words
// stand in a clue: a word of the title ("chef" for Chef cuisinier) or the stem
// of its trade word ("tôles" for Tôlier). One line per clue, for a reader to
// judge whether a careful pupil could defend that title; the build prints them
// without refusing the data. Empty when no clue shares a title's words.
QStringList clueNeighbourWarnings(refdb::Connection& cn);

} // namespace pellor
