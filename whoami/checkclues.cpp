// pellorcheck BASEOSTRAL5.MDB: refuses clue tables that cannot be played
// to their end or whose clues stand on the wrong rows (run by the build on
// the suite's data), and points out, for a reader to judge, the titles of
// the pupil's list that share a clue's words.
#include "shell/datacheck.h"
#include "whoami/checks.h"

#include <cstdio>

int main(int argc, char** argv) {
    return shell::runDataCheck(argc, argv, "pellorcheck", [](refdb::Connection& cn) {
        for (const QString& w : pellor::clueNeighbourWarnings(cn)) std::fprintf(stderr, "attention : %s\n", qPrintable(w));
        return pellor::clueTableProblems(cn) + pellor::cluePairProblems(cn);
    });
}
