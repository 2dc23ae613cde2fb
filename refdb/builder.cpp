/*
 * Builds an SQLite database file from tab-separated table sources. readTable parses each file into
 * a Table in four stages: a "#table" header, a line of field names, a line of types, then the
 * rows. parseField turns each cell into a typed Field. buildDatabase rejects duplicate table names
 * and checks that the tables listed as ordered are already sorted by Intitule. It then writes
 * every table in one transaction to a temporary file and renames that file over the output. Any
 * failure throws an Error naming the file and line, and removes the temporary file.
 */
#include "refdb/builder.h"

#include "refdb/detail.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <variant>

namespace refdb {

namespace {

using detail::ColumnType;

// One parsed cell, whose kind says which member holds the value. text holds Text, which also
// covers blobs and dates; i holds Integer, which also covers booleans; d holds Real, which also
// covers currency. Null uses no member.
struct Field {
    enum class Kind { Null, Text, Integer, Real } kind = Kind::Null;
    QByteArray text;
    qint64 i = 0;
    double d = 0;
};

// One parsed source. types matches columns by index, each row holds one Field per column, and
// lines[i] is the source line of rows[i], used only in error messages.
struct Table {
    QString file;
    QString name;
    QStringList columns;
    std::vector<ColumnType> types;
    std::vector<std::vector<Field>> rows;
    std::vector<int> lines; // the source line of each row
};

[[noreturn]] void fail(const QString& file, int line, const QString& why) {
    throw Error(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(why));
}

// Names match exactly and with case. Blob has no name here, so a source cannot declare it, though
// parseField accepts it.
std::optional<ColumnType> parseType(const QString& t) {
    if (t == u"TEXT") return ColumnType::Text;
    if (t == u"INTEGER") return ColumnType::Integer;
    if (t == u"REAL") return ColumnType::Real;
    if (t == u"CURRENCY") return ColumnType::Currency;
    if (t == u"DATE") return ColumnType::Date;
    if (t == u"BOOLEAN") return ColumnType::Boolean;
    return std::nullopt;
}

// Undoes the escapes of a field; false on an unknown escape.
bool unescape(const QString& in, QString& out) {
    out.clear();
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] != u'\\') {
            out.append(in[i]);
            continue;
        }
        // A backslash that ends the field is rejected, like an unknown escape.
        if (++i >= in.size()) return false;
        switch (in[i].unicode()) {
            // An escaped n gives CR LF, not a bare LF: "a\nb" becomes a, CR, LF, b.
            case 'n': out.append(QStringLiteral("\r\n")); break;
            case 't': out.append(u'\t'); break;
            case '\\': out.append(u'\\'); break;
            default: return false;
        }
    }
    return true;
}

Field parseField(const QString& raw, ColumnType type, const QString& column, const QString& file, int line) {
    Field f;
    // Only the raw cell \N, compared before unescaping, is Null. Writing \\N unescapes to the
    // two-character text \N instead.
    if (raw == u"\\N") return f;
    QString value;
    if (!unescape(raw, value))
        fail(file, line,
             QStringLiteral("séquence d'échappement inconnue dans le champ « %1 » : « %2 »").arg(column, raw));
    auto bad = [&](const char* expected) {
        fail(file, line,
             QStringLiteral("valeur « %1 » invalide pour le champ « %2 » (%3 attendu)")
                 .arg(value, column, QString::fromUtf8(expected)));
    };
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    static const QRegularExpression money(QStringLiteral("^[+-]?[0-9]{1,14}(\\.[0-9]{1,4})?$"));
    static const QRegularExpression isoDate(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    switch (type) {
        case ColumnType::Text:
        case ColumnType::Blob:
            f.kind = Field::Kind::Text;
            f.text = value.toUtf8();
            break;
        case ColumnType::Integer: {
            bool ok = false;
            // The pattern rejects blanks and other signs, and ok catches overflow:
            // 9223372036854775808 matches the pattern but fails ok, so it is refused.
            f.i = value.toLongLong(&ok);
            if (!integer.match(value).hasMatch() || !ok) bad("un nombre entier");
            f.kind = Field::Kind::Integer;
            break;
        }
        case ColumnType::Real:
        case ColumnType::Currency: {
            const bool currency = type == ColumnType::Currency;
            // A point is the only separator allowed, with no exponent, so "1e3" and ",5" are
            // refused. Currency allows at most 14 digits before the point and 4 after, so 12.34567
            // is refused. Both are stored as a double.
            if (!(currency ? money : decimal).match(value).hasMatch())
                bad(currency ? "un montant avec au plus 4 décimales et un point" : "un nombre avec un point");
            f.d = value.toDouble();
            f.kind = Field::Kind::Real;
            break;
        }
        case ColumnType::Date:
            // The pattern fixes the shape, and QDate rejects impossible days such as 2023-02-30.
            // The date is kept as the text written.
            if (!isoDate.match(value).hasMatch() || !QDate::fromString(value, Qt::ISODate).isValid())
                bad("une date AAAA-MM-JJ");
            f.kind = Field::Kind::Text;
            f.text = value.toUtf8();
            break;
        case ColumnType::Boolean:
            if (value == u"True")
                f.i = -1; // Jet's True
            else if (value == u"False")
                f.i = 0;
            else
                bad("True ou False");
            f.kind = Field::Kind::Integer;
            break;
    }
    return f;
}

Table readTable(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("%1: lecture impossible : %2").arg(file, in.errorString()));
    QByteArray bytes = in.readAll();
    // The UTF-8 byte order mark is dropped so that the first line can start with "#table".
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);

    Table t;
    t.file = file;
    const QList<QByteArray> lines = bytes.split('\n');
    int stage = 0; // 0 header, 1 names, 2 types, 3 rows
    for (int n = 0; n < lines.size(); ++n) {
        const int lineNo = n + 1;
        QByteArray raw = lines[n];
        if (raw.endsWith('\r')) raw.chop(1);
        // A fresh stateless decoder for each line keeps an invalid sequence tied to its own line
        // number.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = utf8.decode(raw);
        if (utf8.hasError()) fail(file, lineNo, QStringLiteral("texte qui n'est pas en UTF-8"));
        if (stage == 0) {
            // The size test requires a non-empty name after "#table" and its tab.
            if (!line.startsWith(QLatin1String("#table\t")) || line.size() <= 7)
                fail(file, lineNo,
                     QStringLiteral("la première ligne doit être « #table », une tabulation "
                                    "et le nom de la table"));
            t.name = line.mid(7);
            if (t.name.trimmed() != t.name || t.name.contains(u'\t'))
                fail(file, lineNo, QStringLiteral("nom de table invalide : « %1 »").arg(t.name));
            stage = 1;
            continue;
        }
        // From the names stage onward, blank lines and lines starting with # are skipped. This
        // also skips a row whose first field starts with #.
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList cells = line.split(u'\t');
        if (stage == 1) {
            for (const QString& c : cells) {
                if (c.isEmpty() || c.trimmed() != c)
                    fail(file, lineNo, QStringLiteral("nom de champ vide ou entouré de blancs : « %1 »").arg(c));
                // Names are compared without case, so "Titre" and "TITRE" clash.
                for (const QString& other : t.columns)
                    if (other.compare(c, Qt::CaseInsensitive) == 0)
                        fail(file, lineNo, QStringLiteral("champ « %1 » en double").arg(c));
                t.columns << c;
            }
            stage = 2;
        } else if (stage == 2) {
            if (cells.size() != t.columns.size())
                fail(file, lineNo, QStringLiteral("%1 types pour %2 champs").arg(cells.size()).arg(t.columns.size()));
            for (const QString& c : cells) {
                const auto type = parseType(c);
                if (!type)
                    fail(file, lineNo,
                         QStringLiteral("type inconnu « %1 » (TEXT, INTEGER, REAL, CURRENCY, "
                                        "DATE ou BOOLEAN)")
                             .arg(c));
                t.types.push_back(*type);
            }
            stage = 3;
        } else {
            if (cells.size() != t.columns.size())
                fail(file, lineNo, QStringLiteral("%1 champs au lieu de %2").arg(cells.size()).arg(t.columns.size()));
            std::vector<Field> row;
            row.reserve(size_t(cells.size()));
            for (qsizetype i = 0; i < cells.size(); ++i)
                row.push_back(parseField(cells[i], t.types[size_t(i)], t.columns[i], file, lineNo));
            t.rows.push_back(std::move(row));
            t.lines.push_back(lineNo);
        }
    }
    // A file that stops before its types line fails here, reported at its last line.
    if (stage < 3) fail(file, int(lines.size()), QStringLiteral("il manque la ligne des champs ou celle des types"));
    return t;
}

// Closes the connection on every path out of buildDatabase, including exceptions.
struct Db {
    sqlite3* db = nullptr;
    ~Db() { sqlite3_close_v2(db); }
};

// The message sqlite3_exec allocates is freed with sqlite3_free before the Error is thrown.
void exec(sqlite3* db, const QString& sql, const QString& context) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString why = QString::fromUtf8(message ? message : "erreur");
        sqlite3_free(message);
        throw Error(context + QStringLiteral(": ") + why);
    }
}

// A table the programs list without sorting: each title must come after the
// one before it in French dictionary order (the order ORDER BY gives).
void checkDictionaryOrder(const Table& t) {
    const qsizetype column = t.columns.indexOf(QStringLiteral("Intitule"));
    if (column < 0)
        fail(t.file, 2, QStringLiteral("la table « %1 », rangée par titre, n'a pas de champ « Intitule »").arg(t.name));
    QString before;
    for (size_t i = 0; i < t.rows.size(); ++i) {
        const Field& f = t.rows[i][size_t(column)];
        if (f.kind != Field::Kind::Text) fail(t.file, t.lines[i], QStringLiteral("« Intitule » vide (Null)"));
        const QString title = QString::fromUtf8(f.text);
        // Using >= 0 also rejects two equal titles, so the titles must strictly increase.
        if (i > 0 && detail::frenchCompare(before, title) >= 0)
            fail(t.file, t.lines[i],
                 QStringLiteral("« %1 » doit venir avant « %2 » : la table « %3 » est lue sans tri et "
                                "reste rangée dans l'ordre du dictionnaire des titres")
                     .arg(title, before, t.name));
        before = title;
    }
}

} // namespace

QList<BuiltTable> buildDatabase(const QStringList& tsvFiles, const QString& output, const QStringList& orderedTables) {
    std::vector<Table> tables;
    for (const QString& file : tsvFiles) {
        Table t = readTable(file);
        // Table names clash without regard to case across all sources.
        for (const Table& other : tables)
            if (other.name.compare(t.name, Qt::CaseInsensitive) == 0)
                fail(file, 1, QStringLiteral("la table « %1 » est déjà définie dans %2").arg(t.name, other.file));
        tables.push_back(std::move(t));
    }
    for (const QString& name : orderedTables) {
        // This lookup matches names exactly with case, unlike the duplicate check above.
        const auto t =
            std::find_if(tables.begin(), tables.end(), [&](const Table& table) { return table.name == name; });
        if (t == tables.end())
            throw Error(QStringLiteral("la table « %1 », à ranger par titre, n'est dans aucune source").arg(name));
        checkDictionaryOrder(*t);
    }

    // Work goes into output plus ".tmp", and any leftover from an earlier run is removed first.
    const QString temporary = output + QStringLiteral(".tmp");
    QFile::remove(temporary);
    QList<BuiltTable> built;
    try {
        Db out;
        if (sqlite3_open_v2(QFile::encodeName(temporary).constData(), &out.db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            throw Error(QStringLiteral("%1: écriture impossible").arg(temporary));
        detail::registerExtensions(out.db);
        // Turning off the journal and sync costs nothing here: on any failure the temporary file
        // is deleted, and the output is only replaced after COMMIT.
        exec(out.db, QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN"), temporary);
        for (const Table& t : tables) {
            exec(out.db, detail::createTableSql(t.name, t.columns, t.types), t.file);
            QString insert =
                QStringLiteral("INSERT INTO ") + detail::quoteIdentifier(t.name) + QStringLiteral(" VALUES (");
            for (qsizetype i = 0; i < t.columns.size(); ++i) insert += i ? QStringLiteral(", ?") : QStringLiteral("?");
            insert += u')';
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(out.db, insert.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
                throw Error(t.file + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(out.db)));
            for (const auto& row : t.rows) {
                for (size_t i = 0; i < row.size(); ++i) {
                    const Field& f = row[i];
                    const int p = int(i) + 1;
                    switch (f.kind) {
                        case Field::Kind::Null: sqlite3_bind_null(st, p); break;
                        case Field::Kind::Text:
                            // SQLITE_STATIC is enough because f.text outlives the step and reset
                            // of this row.
                            sqlite3_bind_text(st, p, f.text.constData(), int(f.text.size()), SQLITE_STATIC);
                            break;
                        case Field::Kind::Integer: sqlite3_bind_int64(st, p, f.i); break;
                        case Field::Kind::Real: sqlite3_bind_double(st, p, f.d); break;
                    }
                }
                // The statement is finalized before the throw. The Db destructor then closes the
                // connection as the try block unwinds.
                if (sqlite3_step(st) != SQLITE_DONE) {
                    const QString why = QString::fromUtf8(sqlite3_errmsg(out.db));
                    sqlite3_finalize(st);
                    throw Error(t.file + QStringLiteral(": ") + why);
                }
                // Reset keeps the bindings, but every parameter is bound again for each row, since
                // each row has one Field per column.
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
            // One entry per table, in the order of tsvFiles, giving its name and row count.
            built.append({t.name, int(t.rows.size())});
        }
        exec(out.db, QStringLiteral("COMMIT"), temporary);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    // Replaces the old file in one step: a program reading it meanwhile keeps
    // reading the old one.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(output).constData()) != 0) {
        QFile::remove(temporary);
        throw Error(QStringLiteral("%1: impossible de remplacer le fichier").arg(output));
    }
    return built;
}

} // namespace refdb
