// Internals shared by the layer's sources, the builder and the tests.
#pragma once

#include "refdb/refdb.h"

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace refdb::detail {

// Name of the collation the translated statements order text with: French
// dictionary order (letters, then accents, then case), identical texts only
// being equal. It is registered on each connection and never declared in a
// file, so that the files stay readable by any SQLite tool; columns keep
// SQLite's exact BINARY comparison for `=`.
inline constexpr const char* kCollation = "FRENCH";

// Declared column types of the suite's SQLite files (names that SQLite's own
// affinity rules know). Storage:
//   TEXT           UTF-8 text
//   INTEGER        64-bit integer
//   REAL           double
//   DECIMAL(19,4)  a currency amount in euros as a number; read back rounded
//                  to 4 decimals (exact for every amount below 2^53 / 10000)
//   DATE           ISO text "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"
//   BOOLEAN        -1 (True, as in Jet) or 0 (False); TRUE and FALSE in
//                  statements become -1 and 0
//   BLOB           bytes (Access binary and OLE fields)
enum class ColumnType { Text, Integer, Real, Currency, Date, Boolean, Blob };
const char* columnTypeName(ColumnType t);
// The declared type of a column (sqlite3_column_decltype) to a value kind.
Value::Kind kindOfDeclType(const char* decltype_);

// Registers the collation and the functions the translated statements use.
void registerExtensions(sqlite3* db);

// What SQLite's (English) message about a statement that cannot run says,
// in French: "Table introuvable : « X »", "Champ introuvable : « X »",
// "Instruction invalide (erreur de syntaxe près de « X »)", ... The
// messages of the layer's own functions (LEFT, LIKE) are French already and
// kept; a reason that is not known here is left out.
QString statementFault(const QString& sqliteMessage);

// "CREATE TABLE" text for a table with these columns.
QString createTableSql(const QString& table, const QStringList& names, const std::vector<ColumnType>& types);
QString quoteIdentifier(const QString& name);

// Compares two texts as the FRENCH collation does (exposed for the builder's
// order check and for tests).
int frenchCompare(const QString& a, const QString& b);

// Access files: the tables of a Jet 3 or Jet 4 file copied into an SQLite
// image (sqlite3_serialize format). The reading runs in a child process so
// that a damaged file can neither crash nor hang the program; it is stopped
// after `timeoutMs`. Throws Error naming the file. libmdb reads `bytes`, the
// file as read when the connection opened; without them, the file is read
// first.
QByteArray loadAccessImage(const QString& path, const QByteArray& bytes, int timeoutMs);
QByteArray loadAccessImage(const QString& path, int timeoutMs);
// The same work done in this process (used by the child).
QByteArray loadAccessImageInProcess(const QString& path, const QByteArray& bytes);
QByteArray loadAccessImageInProcess(const QString& path);
// Default time allowed to read an Access file; tests may lower it.
extern int accessLoadTimeoutMs;

// Kind of file, from its first bytes.
enum class FileKind { SQLite, Jet3, Jet4, OtherAccess, Unknown };
FileKind sniff(const QByteArray& header);

} // namespace refdb::detail
