// makedb [--ordered TABLE]... OUTPUT SOURCE.tsv...: builds the reference
// database from its text sources; on a malformed line, or a row of an
// --ordered table out of French dictionary order of its titles, names the
// file and the line and fails.
#include "refdb/builder.h"
#include "refdb/refdb.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QStringList ordered;
    while (args.size() >= 2 && args.first() == QLatin1String("--ordered")) {
        ordered << args.at(1);
        args = args.mid(2);
    }
    if (args.size() < 1 || args.first().startsWith(QLatin1String("--"))) {
        std::fprintf(stderr, "usage : makedb [--ordered TABLE]... SORTIE.MDB SOURCE.tsv...\n");
        return 2;
    }
    try {
        const auto tables = refdb::buildDatabase(args.mid(1), args.first(), ordered);
        int rows = 0;
        for (const auto& t : tables) rows += t.rows;
        std::printf("makedb : %lld tables, %d lignes -> %s\n", static_cast<long long>(tables.size()), rows,
                    qPrintable(args.first()));
        return 0;
    } catch (const refdb::Error& e) {
        std::fprintf(stderr, "makedb : erreur : %s\n", e.what());
        return 1;
    }
}
