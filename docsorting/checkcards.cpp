// sibratcheck BASEOSTRAL5.MDB: refuses sorting cards that would not give
// fair, playable passes (run by the build on the suite's data).
#include "docsorting/checks.h"
#include "shell/datacheck.h"

int main(int argc, char** argv) { return shell::runDataCheck(argc, argv, "sibratcheck", sibrat::cardTableProblems); }
