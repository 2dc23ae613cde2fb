// codecheck BASEOSTRAL5.MDB: refuses data whose family, sector or category
// codes are not in the programs' code tables (run by the build on the
// suite's data), naming each faulty row.
#include "codecheck.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: codecheck BASEOSTRAL5.MDB\n");
        return 2;
    }
    try {
        refdb::Connection cn(QString::fromLocal8Bit(argv[1]));
        const QStringList problems = codecheck::codeProblems(cn);
        for (const QString& p : problems) std::fprintf(stderr, "%s\n", qPrintable(p));
        return problems.isEmpty() ? 0 : 1;
    } catch (const refdb::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
}
