// The SQLite side of the Jet dialect: the French collation and the functions
// the translated statements call (LEFT, Jet's LIKE), and the column types of
// the suite's files. The files themselves declare only SQLite's own types and
// collations, so that any SQLite tool reads them; the French order is asked
// for by the translated statements.
#include "refdb/detail.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

namespace refdb::detail {

namespace {

// French dictionary order through ICU (QCollator): letters first by their
// base form, then accents, then case (small letters first); two texts that
// the dictionary cannot tell apart are ordered by their bytes, so that only
// identical texts are equal and the order agrees with exact `=`.
class FrenchCollator {
public:
    // Case-sensitive so that case stays a last level of difference instead of making texts equal.
    // Numeric mode is off so digits compare one by one ("10" before "9"), and punctuation is kept
    // so "a-b" and "ab" differ.
    FrenchCollator() : collator_(QLocale(QLocale::French, QLocale::France)) {
        collator_.setCaseSensitivity(Qt::CaseSensitive);
        collator_.setNumericMode(false);
        collator_.setIgnorePunctuation(false);
    }

    // Returns a negative, zero or positive number, and zero only for byte-identical texts. This
    // lets DISTINCT, GROUP BY and ORDER BY under this collation keep apart texts that ICU finds
    // alike.
    int compareUtf8(const char* a, int na, const char* b, int nb) {
        // Identical bytes end the comparison at once, without decoding.
        if (na == nb && std::memcmp(a, b, static_cast<size_t>(na)) == 0) return 0;
        // Pure ASCII codes take the fast path; r holds a result only when the call returns true.
        if (int r = 0; asciiAlnumCompare(a, na, b, nb, r)) return r;
        // Each buffer holds one QChar per input byte plus one, enough since a UTF-8 sequence never
        // decodes to more UTF-16 units than it has bytes; up to 256 units stay on the stack.
        QVarLengthArray<QChar, 256> ua(na + 1), ub(nb + 1); // UTF-16 never longer than UTF-8
        // Stateless, and reset between the two texts, so an incomplete sequence at the end of the
        // first text cannot carry into the second.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QChar* ea = decoder.appendToBuffer(ua.data(), QByteArrayView(a, na));
        decoder.resetState();
        QChar* eb = decoder.appendToBuffer(ub.data(), QByteArrayView(b, nb));
        // ICU's verdict decides whenever it tells the texts apart.
        if (const int r =
                collator_.compare(QStringView(ua.data(), ea - ua.data()), QStringView(ub.data(), eb - ub.data())))
            return r;
        // Tie-break on the bytes of the common prefix, then on length, the shorter first;
        // identical texts already returned at the start, so this never yields 0.
        const int r = std::memcmp(a, b, static_cast<size_t>(na < nb ? na : nb));
        return r != 0 ? (r < 0 ? -1 : 1) : (na < nb ? -1 : 1);
    }

private:
    // Texts made only of ASCII letters and digits (codes such as 'AGR' or
    // 'BA1') compare in the collation's order without ICU: digits before
    // letters, letters by their case-folded form, a prefix first; then, for
    // texts equal but for case, the first small letter first.
    static bool asciiAlnumCompare(const char* a, int na, const char* b, int nb, int& result) {
        // Digits weigh 0 to 9 and letters 10 to 35 whatever their case; -1 marks any other byte,
        // which sends the whole pair to ICU.
        auto weight = [](unsigned char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'z') return 10 + (c - 'a');
            if (c >= 'A' && c <= 'Z') return 10 + (c - 'A');
            return -1;
        };
        const int n = na < nb ? na : nb;
        int diff = 0, caseDiff = 0;
        // One pass records the first difference of weight and, separately, the first difference of
        // case alone.
        for (int i = 0; i < n; ++i) {
            const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
            const int wa = weight(ca);
            const int wb = weight(cb);
            if (wa < 0 || wb < 0) return false;
            if (diff == 0 && wa != wb) diff = wa < wb ? -1 : 1;
            // In ASCII 'a' (97) is above 'A' (65), so a small letter on the left gives -1: "ba1"
            // before "BA1".
            if (caseDiff == 0 && wa == wb && ca != cb) caseDiff = ca > cb ? -1 : 1; // 'a' > 'A'
        }
        // The tails past the common length must be alphanumeric too, or the pair goes to ICU.
        for (int i = n; i < na; ++i)
            if (weight(static_cast<unsigned char>(a[i])) < 0) return false;
        for (int i = n; i < nb; ++i)
            if (weight(static_cast<unsigned char>(b[i])) < 0) return false;
        // Examples: "A1" against "AB" gives -1 by weight (1 < 11); "AGR" against "AGRI" gives -1
        // as the prefix; "ba1" against "BA1" gives -1 by case.
        if (diff != 0)
            result = diff;
        else if (na != nb)
            result = na < nb ? -1 : 1;
        else
            result = caseDiff;
        return true;
    }

    // Each connection registered gets its own instance, and frenchCompare keeps one more.
    QCollator collator_;
};

// Collation callback: arg is the FrenchCollator passed at registration, and the texts come as
// UTF-8 with byte lengths, not NUL-terminated.
int collate(void* arg, int na, const void* a, int nb, const void* b) {
    return static_cast<FrenchCollator*>(arg)->compareUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b),
                                                          nb);
}

// Called by SQLite when the collation is replaced or the connection closes, freeing the instance
// registerExtensions allocated.
void destroyCollator(void* arg) { delete static_cast<FrenchCollator*>(arg); }

// The reasons the layer's own functions give, in French.
constexpr const char* kNegativeLength = "LEFT : longueur négative";
// Returned through sqlite3_result_error, these become the statement's error message;
// statementFault recognizes them by prefix and keeps them whole.
constexpr const char* kNoEscape = "ESCAPE n'existe pas dans le LIKE de Jet (écrivez [*], [?], [#])";
// Ends with an opening guillemet: jetLike appends the pattern text and the closing one.
constexpr const char* kBadPattern = "motif LIKE invalide (crochet non fermé ou intervalle à l'envers) : « ";

// jet_left(text, n): the first n characters of the text, as Jet's LEFT.
void jetLeft(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Null in either argument gives Null.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // The count is read as a 64-bit integer; a text or real count is converted by SQLite's usual
    // rules.
    const sqlite3_int64 n = sqlite3_value_int64(argv[1]);
    if (n < 0) {
        sqlite3_result_error(ctx, kNegativeLength, -1);
        return;
    }
    const auto* s = sqlite3_value_text(argv[0]);
    const int bytes = sqlite3_value_bytes(argv[0]);
    // i counts bytes; each step takes one lead byte and then its continuation bytes, so n counts
    // characters. Example: "été" with n = 1 stops at i = 2, keeping "é" (two bytes); n = 0 gives
    // an empty text, and n past the end gives the whole text.
    int i = 0;
    for (sqlite3_int64 chars = 0; i < bytes && chars < n; ++chars) {
        ++i;
        while (i < bytes && (s[i] & 0xC0) == 0x80) ++i; // continuation bytes
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since s belongs to the argument value.
    sqlite3_result_text(ctx, reinterpret_cast<const char*>(s), i, SQLITE_TRANSIENT);
}

// Jet's LIKE, which the layer puts in place of SQLite's: `*` (or `%`) any
// run of characters, `?` (or `_`) one character, `#` one digit, `[abc]` or
// `[a-z]` one character of a list, `[!abc]` one character outside it; a
// wildcard between brackets stands for itself (`[*]`). Case is ignored,
// accents count.
struct PatternItem {
    // c is used only by Char items, negate and ranges only by List items.
    enum Kind { Any, One, Digit, List, Char } kind;
    char32_t c = 0;
    bool negate = false;
    std::u32string ranges; // pairs: first, last
};

// Unicode case folding maps capitals to small letters but keeps accents, so 'É' matches 'é' but
// not 'e'.
char32_t fold(char32_t c) { return QChar::toCaseFolded(c); }

// Turns the pattern into items, returning false for an unclosed bracket or a reversed range, which
// jetLike reports as an invalid pattern.
bool parsePattern(const std::u32string& p, std::vector<PatternItem>& items) {
    for (size_t i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        if (c == U'*' || c == U'%') {
            // A run of stars collapses into one Any item, so "a**b" gives the same items as "a*b".
            if (items.empty() || items.back().kind != PatternItem::Any) items.push_back({PatternItem::Any});
        } else if (c == U'?' || c == U'_') {
            items.push_back({PatternItem::One});
        } else if (c == U'#') {
            items.push_back({PatternItem::Digit});
        } else if (c == U'[') {
            // Inside brackets every character but ']' is literal, so "[*]" matches only '*'. An
            // empty "[]" matches nothing and "[!]" matches any one character.
            PatternItem item{PatternItem::List};
            size_t j = i + 1;
            if (j < p.size() && p[j] == U'!') {
                item.negate = true;
                ++j;
            }
            bool closed = false;
            for (; j < p.size(); ++j) {
                if (p[j] == U']') {
                    closed = true;
                    break;
                }
                const char32_t first = fold(p[j]);
                char32_t last = first;
                // A '-' forms a range only between two characters: in "[a-]" both 'a' and '-' are
                // single members. Range ends are folded too, so "[A-Z]" matches like "[a-z]".
                if (j + 2 < p.size() && p[j + 1] == U'-' && p[j + 2] != U']') {
                    last = fold(p[j + 2]);
                    if (last < first) return false;
                    j += 2;
                }
                item.ranges += first;
                item.ranges += last;
            }
            if (!closed) return false;
            items.push_back(std::move(item));
            // Resumes at the ']'; the loop's ++i steps past it.
            i = j;
        } else {
            // Any other character must equal the text's folded character.
            items.push_back({PatternItem::Char, fold(c)});
        }
    }
    return true;
}

// The text character arrives already folded by foldedText.
bool matchesOne(const PatternItem& item, char32_t c) {
    switch (item.kind) {
        case PatternItem::One: return true;
        // Only ASCII digits count for '#'.
        case PatternItem::Digit: return c >= U'0' && c <= U'9';
        case PatternItem::Char: return item.c == c;
        case PatternItem::List: {
            bool in = false;
            // A character is in the list when some pair has first ≤ c ≤ last; negate then flips
            // the result.
            for (size_t k = 0; k + 1 < item.ranges.size() && !in; k += 2)
                in = c >= item.ranges[k] && c <= item.ranges[k + 1];
            return in != item.negate;
        }
        // Any never matches a single character here; matches handles it itself.
        case PatternItem::Any: break;
    }
    return false;
}

// Wildcard matching with one backtracking point per `*`.
bool matches(const std::vector<PatternItem>& items, const std::u32string& text) {
    // starP and starT remember the last Any and the text position it was last tried from; npos
    // means no star seen yet.
    size_t t = 0, p = 0, starP = std::u32string::npos, starT = 0;
    while (t < text.size()) {
        if (p < items.size() && items[p].kind != PatternItem::Any && matchesOne(items[p], text[t])) {
            ++p;
            ++t;
        } else if (p < items.size() && items[p].kind == PatternItem::Any) {
            // A star first tries to match nothing.
            starP = p++;
            starT = t;
        } else if (starP != std::u32string::npos) {
            // On a mismatch after a star, the star takes one more character and matching restarts
            // just after it. Example: "c*t" on "chat": 'c' matches, then the star absorbs 'h' and
            // 'a', one retry each, until 't' meets the last item.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < items.size() && items[p].kind == PatternItem::Any) ++p;
    // Trailing stars match the empty rest; any other leftover item means failure.
    return p == items.size();
}

// The text folded the same way as the pattern items, as UTF-32 so that one item meets one
// character.
std::u32string foldedText(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    std::u32string out;
    for (const char32_t c : QString::fromUtf8(p, sqlite3_value_bytes(v)).toUcs4()) out += fold(c);
    return out;
}

// like(pattern, text): what SQLite calls for `text LIKE pattern`.
void jetLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // SQLite passes a third argument only for an ESCAPE clause.
    if (argc == 3) {
        sqlite3_result_error(ctx, kNoEscape, -1);
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    std::vector<PatternItem> items;
    // argv[0] is the pattern: SQLite calls like(pattern, text) for `text LIKE pattern`.
    const auto* raw = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    if (!parsePattern(QString::fromUtf8(raw, sqlite3_value_bytes(argv[0])).toStdU32String(), items)) {
        const std::string message = kBadPattern + std::string(raw) + " »";
        sqlite3_result_error(ctx, message.c_str(), -1);
        return;
    }
    // The pattern is parsed anew on each call, once per row tested.
    sqlite3_result_int(ctx, matches(items, foldedText(argv[1])) ? 1 : 0);
}

} // namespace

// The collation's order for comparisons made in C++; one function-local instance serves every
// call.
int frenchCompare(const QString& a, const QString& b) {
    static FrenchCollator collator;
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return collator.compareUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()));
}

void registerExtensions(sqlite3* db) {
    // Each connection gets its own FrenchCollator, owned by SQLite from here on and freed through
    // destroyCollator.
    sqlite3_create_collation_v2(db, kCollation, SQLITE_UTF8, new FrenchCollator, collate, destroyCollator);
    // Deterministic and innocuous, so it may be used in index expressions and in views or triggers
    // even with the schema untrusted.
    sqlite3_create_function_v2(db, "jet_left", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               jetLeft, nullptr, nullptr, nullptr);
    // Registering "like" for two and three arguments replaces SQLite's own LIKE operator on this
    // connection, with and without ESCAPE.
    for (const int args : {2, 3})
        sqlite3_create_function_v2(db, "like", args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, jetLike, nullptr,
                                   nullptr, nullptr);
    // A misspelt "quoted" name must fail as an unknown field, not turn into a text.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // Defensive mode refuses statements that could corrupt the file, such as writing to the schema
    // directly.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // With the schema untrusted, functions without SQLITE_INNOCUOUS, this like among them, cannot
    // be called from views, triggers or indexes stored in the file.
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

// Rewrites SQLite's English message in French. Missing tables, columns and functions and ambiguous
// columns give their own sentence; the rest is wrapped in "Instruction invalide". Example: "no
// such column: Nom" becomes "Champ introuvable : « Nom »", and near "FROM": syntax error becomes
// "Instruction invalide (erreur de syntaxe près de « FROM »)".
QString statementFault(const QString& m) {
    const auto after = [&](const char* prefix) {
        return QStringLiteral("« ") + m.mid(qsizetype(std::strlen(prefix))) + QStringLiteral(" »");
    };
    if (m.startsWith(QLatin1String("no such table: ")))
        return QStringLiteral("Table introuvable : ") + after("no such table: ");
    if (m.startsWith(QLatin1String("no such column: ")))
        return QStringLiteral("Champ introuvable : ") + after("no such column: ");
    if (m.startsWith(QLatin1String("ambiguous column name: ")))
        return QStringLiteral("Champ ambigu : ") + after("ambiguous column name: ");
    if (m.startsWith(QLatin1String("no such function: ")))
        return QStringLiteral("Fonction inconnue : ") + after("no such function: ");
    static const QRegularExpression nearSyntax(QStringLiteral("^near \"(.*)\": syntax error$"));
    static const QRegularExpression arguments(QStringLiteral("^wrong number of arguments to function (.*)\\(\\)$"));
    QString reason;
    if (const auto match = nearSyntax.match(m); match.hasMatch())
        reason = QStringLiteral("erreur de syntaxe près de « ") + match.captured(1) + QStringLiteral(" »");
    else if (const auto match = arguments.match(m); match.hasMatch())
        reason = QStringLiteral("nombre d'arguments incorrect pour « ") +
                 (match.captured(1) == QLatin1String("jet_left") ? QStringLiteral("LEFT") : match.captured(1)) +
                 QStringLiteral(" »");
    else if (m == QLatin1String("incomplete input"))
        reason = QStringLiteral("instruction incomplète");
    else
        for (const char* own : {kNegativeLength, kNoEscape, kBadPattern})
            if (m.startsWith(QString::fromUtf8(own))) reason = m;
    // Messages matching no case keep only "Instruction invalide".
    return reason.isEmpty() ? QStringLiteral("Instruction invalide")
                            : QStringLiteral("Instruction invalide (") + reason + u')';
}

// SQLite gives DECIMAL(19,4), DATE and BOOLEAN numeric affinity; kindOfDeclType reads these names
// back to recover the kind.
const char* columnTypeName(ColumnType t) {
    switch (t) {
        case ColumnType::Text: return "TEXT";
        case ColumnType::Integer: return "INTEGER";
        case ColumnType::Real: return "REAL";
        case ColumnType::Currency: return "DECIMAL(19,4)";
        case ColumnType::Date: return "DATE";
        case ColumnType::Boolean: return "BOOLEAN";
        case ColumnType::Blob: return "BLOB";
    }
    // Reached only for a value outside the enumeration.
    return "TEXT";
}

// Maps a column's declared type to a value kind; Null means no type to go by, for an expression or
// an unrecognized name.
Value::Kind kindOfDeclType(const char* decl) {
    if (!decl) return Value::Kind::Null; // an expression: judged by its storage class
    // The suite's own types first, without allocating.
    static constexpr std::pair<const char*, Value::Kind> exact[] = {
        {"TEXT", Value::Kind::Text},         {"INTEGER", Value::Kind::Integer},
        {"REAL", Value::Kind::Real},         {"DECIMAL(19,4)", Value::Kind::Currency},
        {"CURRENCY", Value::Kind::Currency}, {"DATE", Value::Kind::Date},
        {"BOOLEAN", Value::Kind::Boolean},   {"BLOB", Value::Kind::Binary}};
    // Case-insensitive match of the exact names first.
    for (const auto& [name, kind] : exact)
        if (sqlite3_stricmp(decl, name) == 0) return kind;
    const QByteArray t = QByteArray(decl).trimmed().toUpper();
    if (t == "BOOL" || t == "YESNO" || t == "BIT") return Value::Kind::Boolean;
    if (t == "MONEY") return Value::Kind::Currency;
    if (t == "DATETIME" || t == "TIMESTAMP") return Value::Kind::Date;
    // Order matters. INT is tested before the text names, so "BIGINT" and "INTEGER PRIMARY KEY"
    // are integers. Any DECIMAL other than DECIMAL(19,4) is a real, so "DECIMAL(10,2)" gives Real.
    if (t.contains("INT")) return Value::Kind::Integer;
    if (t.contains("CHAR") || t.contains("CLOB") || t.contains("TEXT") || t == "MEMO") return Value::Kind::Text;
    if (t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB") || t == "NUMERIC" || t.startsWith("DECIMAL"))
        return Value::Kind::Real;
    return Value::Kind::Null;
}

// Doubles each inner double quote and wraps the name in double quotes: a"b becomes "a""b"; with
// DQS off this always reads as an identifier.
QString quoteIdentifier(const QString& name) {
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// types needs one entry per name. Example: table T, names A and B, types Text and Currency give
// CREATE TABLE "T" ("A" TEXT, "B" DECIMAL(19,4)).
QString createTableSql(const QString& table, const QStringList& names, const std::vector<ColumnType>& types) {
    QString sql = QStringLiteral("CREATE TABLE ") + quoteIdentifier(table) + QStringLiteral(" (");
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i) sql += QStringLiteral(", ");
        sql += quoteIdentifier(names[i]) + u' ' + QLatin1String(columnTypeName(types[size_t(i)]));
    }
    return sql + u')';
}

// Decides the kind from the file's first bytes: SQLite's 16-byte header string, or a Jet or ACE
// signature at offset 4.
FileKind sniff(const QByteArray& h) {
    if (h.startsWith(QByteArray("SQLite format 3\0", 16))) return FileKind::SQLite;
    // 0x15 bytes are needed to read the version byte at 0x14: 0 gives Jet3, 1 gives Jet4, anything
    // else OtherAccess.
    if (h.size() >= 0x15 && h.mid(4, 16) == QByteArray("Standard Jet DB\0", 16)) {
        switch (static_cast<unsigned char>(h[0x14])) {
            case 0: return FileKind::Jet3;
            case 1: return FileKind::Jet4;
            default: return FileKind::OtherAccess;
        }
    }
    // ACE files are recognized but reported as OtherAccess.
    if (h.size() >= 0x14 && h.mid(4, 16) == QByteArray("Standard ACE DB\0", 16)) return FileKind::OtherAccess;
    return FileKind::Unknown;
}

} // namespace refdb::detail
