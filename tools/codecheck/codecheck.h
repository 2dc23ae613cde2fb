// The build's check of the codes the data carry: every family, sector and
// category code of the diplomas, the jobs and the questionnaire is one of
// the code tables the programs hold.
#pragma once

#include "refdb/refdb.h"

#include <QStringList>

namespace codecheck {

// One line per code that is not in its code table, naming the table, the
// row (its number in the table and its title) and the field; empty when
// every code is known. A second code (Famille2, Secteur2 of the jobs) may
// be empty. A missing table or field is a problem too.
QStringList codeProblems(refdb::Connection& cn);

} // namespace codecheck
