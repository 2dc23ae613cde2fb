// The main of a build-time data check: `<tool> BASEOSTRAL5.MDB` opens the
// database, prints every problem `problems` finds, one a line, and fails
// (status 1) when there is one or the database cannot be read; status 2 on a
// wrong command line. The fonts are the programs' own, so a check of what
// fits on screen measures what the pupil sees.
#pragma once

#include "refdb/refdb.h"

#include <QStringList>
#include <functional>

namespace shell {

int runDataCheck(int argc, char** argv, const char* tool,
                 const std::function<QStringList(refdb::Connection&)>& problems);

} // namespace shell
