// pellorcheck BASEOSTRAL5.MDB: refuses clue tables that cannot be played
// to their end (run by the build on the suite's data).
#include "shell/datacheck.h"
#include "whoami/checks.h"

int main(int argc, char** argv) { return shell::runDataCheck(argc, argv, "pellorcheck", pellor::clueTableProblems); }
