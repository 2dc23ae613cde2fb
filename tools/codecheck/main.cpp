// codecheck BASEOSTRAL5.MDB: refuses data whose family, sector or category
// codes are not in the programs' code tables (run by the build on the
// suite's data), naming each faulty row.
#include "shell/datacheck.h"
#include "tools/codecheck/codecheck.h"

int main(int argc, char** argv) { return shell::runDataCheck(argc, argv, "codecheck", codecheck::codeProblems); }
