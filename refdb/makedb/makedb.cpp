// makedb OUTPUT SOURCE.tsv...: builds the reference database from its text
// sources; on a malformed line, names the file and the line and fails.
#include "refdb/builder.h"
#include "refdb/refdb.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() < 1) {
    std::fprintf(stderr, "usage : makedb SORTIE.MDB SOURCE.tsv...\n");
    return 2;
  }
  try {
    const auto tables = refdb::buildDatabase(args.mid(1), args.first());
    int rows = 0;
    for (const auto& t : tables) rows += t.rows;
    std::printf("makedb : %lld tables, %d lignes -> %s\n", static_cast<long long>(tables.size()),
                rows, qPrintable(args.first()));
    return 0;
  } catch (const refdb::Error& e) {
    std::fprintf(stderr, "makedb : erreur : %s\n", e.what());
    return 1;
  }
}
