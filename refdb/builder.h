// Building the suite's reference database from its text sources.
#pragma once

#include <QString>
#include <QStringList>

namespace refdb {

// Reads every TSV source (one table each) and writes the SQLite reference
// database `output`, replacing it only once complete. Format of a source:
//   line 1   "#table" TAB the table's exact name
//   line 2   the column names, TAB-separated
//   line 3   their types: TEXT INTEGER REAL CURRENCY DATE BOOLEAN
//   then     one row per line, in table order; in a field "\n" is a line
//            break (stored CR LF), "\t" a tab, "\\" a backslash; a field that
//            is exactly "\N" is Null; BOOLEAN is True or False; DATE is
//            YYYY-MM-DD; REAL and CURRENCY use a dot.
//   Lines starting with '#' after line 1 are comments; empty lines are skipped.
// The tables named in `orderedTables` (lists the programs read without
// sorting) must hold their rows in French dictionary order of `Intitule`.
// Throws refdb::Error "file:line: reason" on the first malformed line or row
// out of order. Returns the number of rows written per table, in file order.
struct BuiltTable {
    QString name;
    int rows = 0;
};
QList<BuiltTable> buildDatabase(const QStringList& tsvFiles, const QString& output,
                                const QStringList& orderedTables = {});

} // namespace refdb
