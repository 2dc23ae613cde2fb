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

// A job row of the clue game and the CAP row of its pair (the same Tri1:
// the CAP that leads to the job).
struct CluePair {
    QString job, jobClue;
    QString diploma, diplomaClue;
};

// Every clue of `pairs` that shares no more of its trade words with its
// pair's clue than with the clue of another pair, in the other table: a
// clue put on the wrong row, in either table, is one of them. A trade word
// is any word but the clues' grammar and the CAP clues' opening, taken with
// its plural and its verb's forms ("tuiles" and "tuile", "pose" and
// "poser"). One line per clue, naming its row, the other row and the words.
QStringList pairProblems(const QList<CluePair>& pairs);

// The pairs of the clue tables on `cn` (the rows of the same Tri1) as
// pairProblems() judges them, and every row without a pair.
QStringList cluePairProblems(refdb::Connection& cn);

} // namespace pellor
