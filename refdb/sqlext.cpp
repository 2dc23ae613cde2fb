// The SQLite side of the Jet dialect: the French collation, the LEFT
// function, the column types of the suite's files.
#include "refdb/detail.h"

#include <QCollator>
#include <QLocale>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <sqlite3.h>

#include <cstring>

namespace refdb::detail {

namespace {

// French dictionary order through ICU (QCollator): letters first by their
// base form, then accents, case ignored.
class FrenchCollator {
 public:
  FrenchCollator() : collator_(QLocale(QLocale::French, QLocale::France)) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setNumericMode(false);
    collator_.setIgnorePunctuation(false);
  }

  int compare(QStringView a, QStringView b) const { return collator_.compare(a, b); }

  int compareUtf8(const char* a, int na, const char* b, int nb) {
    if (na == nb && std::memcmp(a, b, static_cast<size_t>(na)) == 0) return 0;
    if (int r = 0; asciiAlnumCompare(a, na, b, nb, r)) return r;
    QVarLengthArray<QChar, 256> ua(na + 1), ub(nb + 1);  // UTF-16 never longer than UTF-8
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QChar* ea = decoder.appendToBuffer(ua.data(), QByteArrayView(a, na));
    decoder.resetState();
    QChar* eb = decoder.appendToBuffer(ub.data(), QByteArrayView(b, nb));
    return collator_.compare(QStringView(ua.data(), ea - ua.data()),
                             QStringView(ub.data(), eb - ub.data()));
  }

 private:
  // Texts made only of ASCII letters and digits (codes such as 'AGR' or
  // 'BA1') compare in the collation's order without ICU: digits before
  // letters, letters by their case-folded form, a prefix first.
  static bool asciiAlnumCompare(const char* a, int na, const char* b, int nb, int& result) {
    auto weight = [](unsigned char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'z') return 10 + (c - 'a');
      if (c >= 'A' && c <= 'Z') return 10 + (c - 'A');
      return -1;
    };
    const int n = na < nb ? na : nb;
    int diff = 0;
    for (int i = 0; i < n; ++i) {
      const int wa = weight(static_cast<unsigned char>(a[i]));
      const int wb = weight(static_cast<unsigned char>(b[i]));
      if (wa < 0 || wb < 0) return false;
      if (diff == 0 && wa != wb) diff = wa < wb ? -1 : 1;
    }
    for (int i = n; i < na; ++i)
      if (weight(static_cast<unsigned char>(a[i])) < 0) return false;
    for (int i = n; i < nb; ++i)
      if (weight(static_cast<unsigned char>(b[i])) < 0) return false;
    result = diff != 0 ? diff : (na == nb ? 0 : (na < nb ? -1 : 1));
    return true;
  }

  QCollator collator_;
};

int collate(void* arg, int na, const void* a, int nb, const void* b) {
  return static_cast<FrenchCollator*>(arg)->compareUtf8(static_cast<const char*>(a), na,
                                                         static_cast<const char*>(b), nb);
}

void destroyCollator(void* arg) { delete static_cast<FrenchCollator*>(arg); }

// jet_left(text, n): the first n characters of the text, as Jet's LEFT.
void jetLeft(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const sqlite3_int64 n = sqlite3_value_int64(argv[1]);
  if (n < 0) {
    sqlite3_result_error(ctx, "LEFT : longueur négative", -1);
    return;
  }
  const auto* s = sqlite3_value_text(argv[0]);
  const int bytes = sqlite3_value_bytes(argv[0]);
  int i = 0;
  for (sqlite3_int64 chars = 0; i < bytes && chars < n; ++chars) {
    ++i;
    while (i < bytes && (s[i] & 0xC0) == 0x80) ++i;  // continuation bytes
  }
  sqlite3_result_text(ctx, reinterpret_cast<const char*>(s), i, SQLITE_TRANSIENT);
}

}  // namespace

int frenchCompare(const QString& a, const QString& b) {
  static FrenchCollator collator;
  const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
  return collator.compareUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()));
}

void registerExtensions(sqlite3* db) {
  sqlite3_create_collation_v2(db, kCollation, SQLITE_UTF8, new FrenchCollator, collate,
                              destroyCollator);
  sqlite3_create_function_v2(db, "jet_left", 2,
                             SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                             jetLeft, nullptr, nullptr, nullptr);
  // A misspelt "quoted" name must fail as an unknown field, not turn into a text.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

const char* columnTypeName(ColumnType t) {
  switch (t) {
    case ColumnType::Text: return "TEXT";
    case ColumnType::Integer: return "INTEGER";
    case ColumnType::Real: return "REAL";
    case ColumnType::Currency: return "CURRENCY";
    case ColumnType::Date: return "DATE";
    case ColumnType::Boolean: return "BOOLEAN";
    case ColumnType::Blob: return "BLOB";
  }
  return "TEXT";
}

Value::Kind kindOfDeclType(const char* decl) {
  if (!decl) return Value::Kind::Null;  // an expression: judged by its storage class
  // The suite's own types first, without allocating.
  static constexpr std::pair<const char*, Value::Kind> exact[] = {
      {"TEXT", Value::Kind::Text},       {"INTEGER", Value::Kind::Integer},
      {"REAL", Value::Kind::Real},       {"CURRENCY", Value::Kind::Currency},
      {"DATE", Value::Kind::Date},       {"BOOLEAN", Value::Kind::Boolean},
      {"BLOB", Value::Kind::Binary}};
  for (const auto& [name, kind] : exact)
    if (sqlite3_stricmp(decl, name) == 0) return kind;
  const QByteArray t = QByteArray(decl).trimmed().toUpper();
  if (t == "BOOL" || t == "YESNO" || t == "BIT") return Value::Kind::Boolean;
  if (t == "MONEY") return Value::Kind::Currency;
  if (t == "DATETIME" || t == "TIMESTAMP") return Value::Kind::Date;
  if (t.contains("INT")) return Value::Kind::Integer;
  if (t.contains("CHAR") || t.contains("CLOB") || t.contains("TEXT") || t == "MEMO")
    return Value::Kind::Text;
  if (t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB") || t == "NUMERIC" ||
      t.startsWith("DECIMAL"))
    return Value::Kind::Real;
  return Value::Kind::Null;
}

QString quoteIdentifier(const QString& name) {
  QString q = name;
  q.replace(u'"', QStringLiteral("\"\""));
  return u'"' + q + u'"';
}

QString createTableSql(const QString& table, const QStringList& names,
                       const std::vector<ColumnType>& types) {
  QString sql = QStringLiteral("CREATE TABLE ") + quoteIdentifier(table) + QStringLiteral(" (");
  for (qsizetype i = 0; i < names.size(); ++i) {
    if (i) sql += QStringLiteral(", ");
    sql += quoteIdentifier(names[i]) + u' ' + QLatin1String(columnTypeName(types[size_t(i)]));
    if (types[size_t(i)] == ColumnType::Text)
      sql += QStringLiteral(" COLLATE ") + QLatin1String(kCollation);
  }
  return sql + u')';
}

FileKind sniff(const QByteArray& h) {
  if (h.startsWith(QByteArray("SQLite format 3\0", 16))) return FileKind::SQLite;
  if (h.size() >= 0x15 && h.mid(4, 16) == QByteArray("Standard Jet DB\0", 16)) {
    switch (static_cast<unsigned char>(h[0x14])) {
      case 0: return FileKind::Jet3;
      case 1: return FileKind::Jet4;
      default: return FileKind::OtherAccess;
    }
  }
  if (h.size() >= 0x14 && h.mid(4, 16) == QByteArray("Standard ACE DB\0", 16))
    return FileKind::OtherAccess;
  return FileKind::Unknown;
}

}  // namespace refdb::detail
