#include "refdb/detail.h"

#include "machine/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include <sys/stat.h>
#include <unistd.h>

namespace refdb {

namespace detail {

// What a statement gives: its fields, their kinds and where each is read
// from. They depend only on the statement and the schema of the file.
struct Columns {
    int count = 0;
    QStringList names;
    std::vector<Value::Kind> kinds;
    std::vector<QString> origins;
    QHash<QString, int> index; // case-folded field name -> column
};

// A map shared by every connection of the process (guarded, for threads);
// beyond `limit` entries it starts again empty. A key not found gives T().
template <typename Key, typename T>
class SharedMap {
public:
    explicit SharedMap(size_t limit) : limit_(limit) {}

    T find(const Key& key) const {
        const std::lock_guard lock(mutex_);
        const auto it = map_.find(key);
        return it == map_.end() ? T() : it->second;
    }
    void insert(const Key& key, const T& value) {
        const std::lock_guard lock(mutex_);
        if (map_.size() >= limit_) map_.clear();
        map_.insert_or_assign(key, value);
    }

private:
    mutable std::mutex mutex_;
    std::unordered_map<Key, T> map_;
    size_t limit_;
};

// The files of one schema (the same catalogue, sqlite_master, to the byte):
// their tables, and the fields of each statement prepared on one of them, by
// its SQLite text. Every connection of the process to a file of that schema
// shares them, so that a window opening its own connection finds the fields
// of its statements already worked out; a file of another schema, even at
// the same path, has its own.
struct Schema {
    QStringList tables;
    SharedMap<QByteArray, std::shared_ptr<const Columns>> columns{1000};
};

// A statement prepared for a source text and kept by the connection, from
// the text's second opening on: opening the same source again skips its
// translation and its preparing. One record set at a time uses it; another
// opened meanwhile prepares its own.
struct Prepared {
    sqlite3_stmt* stmt = nullptr;
    std::shared_ptr<const Columns> columns;
    bool inUse = false;
};

struct Database {
    sqlite3* db = nullptr;
    QString path;
    FileKind kind = FileKind::Unknown;
    std::shared_ptr<Schema> schema; // read when first needed: the file never changes while open
    std::unordered_map<QString, std::unique_ptr<Prepared>> prepared; // by source text
    std::unordered_set<QString> openedOnce;                          // texts opened, kept or not
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() {
        for (auto& [source, p] : prepared) sqlite3_finalize(p->stmt);
        sqlite3_close_v2(db);
    }

    QString message() const { return QString::fromUtf8(sqlite3_errmsg(db)); }
};

// Statements kept per connection at most (about 5 KB each on the suite's
// tables); beyond, those not in use are let go.
constexpr size_t kPreparedKept = 500;

} // namespace detail

namespace {

using detail::Database;
using detail::FileKind;

const QString kFileName = QStringLiteral("BASEOSTRAL5.MDB");

QString quoted(const QString& s) { return QStringLiteral("« ") + s + QStringLiteral(" »"); }

[[noreturn]] void damaged(const QString& path) {
    throw Error(QStringLiteral("Base de données endommagée : ") + quoted(path));
}

// The SQLite text of a SELECT in the Jet dialect, translated once for the
// process: it depends on the text alone. A text that is not one the layer
// reads throws each time.
QByteArray translated(const QString& statement) {
    static detail::SharedMap<QString, QByteArray> known(2000);
    QByteArray sql = known.find(statement);
    if (sql.isNull()) {
        sql = translateJetSql(statement).toUtf8();
        known.insert(statement, sql);
    }
    return sql;
}

// The schema of the connection's file, read from its catalogue the first
// time it is needed, and shared with every other file of the same catalogue.
detail::Schema& schemaOf(Database& d) {
    if (d.schema) return *d.schema;
    QByteArray catalogue;
    QStringList tables;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(d.db, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid", -1, &st,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < 4; ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                const int bytes = sqlite3_column_bytes(st, i);
                if (text) catalogue.append(QByteArray::number(bytes)).append(':').append(text, bytes);
                catalogue.append(';');
            }
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            if (type && std::strcmp(type, "table") == 0 && !name.startsWith(QLatin1String("sqlite_"))) tables << name;
        }
    }
    if (sqlite3_finalize(st) != SQLITE_OK) damaged(d.path);

    // Schemas are kept for the process; beyond a few, those no connection
    // uses are let go.
    constexpr size_t kSchemasKept = 8;
    static std::mutex mutex;
    static std::unordered_map<QByteArray, std::shared_ptr<detail::Schema>> known;
    const std::lock_guard lock(mutex);
    if (const auto it = known.find(catalogue); it != known.end()) {
        d.schema = it->second;
    } else {
        if (known.size() >= kSchemasKept) std::erase_if(known, [](const auto& e) { return e.second.use_count() == 1; });
        d.schema = std::make_shared<detail::Schema>();
        d.schema->tables = tables;
        known.emplace(catalogue, d.schema);
    }
    return *d.schema;
}

// The file as the system would find it: its name is not case-sensitive there.
QString resolvePath(const QString& path) {
    const QFileInfo info(QDir::current(), path);
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    if (info.exists()) return absolute;
    const QDir dir = info.absoluteDir();
    const QStringList matches = dir.entryList({info.fileName()}, QDir::Files | QDir::CaseSensitive | QDir::Hidden);
    const QStringList any = dir.entryList({info.fileName()}, QDir::Files | QDir::Hidden);
    if (matches.isEmpty() && any.size() == 1) return dir.filePath(any.first());
    throw Error(QStringLiteral("Fichier introuvable : ") + quoted(absolute));
}

// A file's bytes, in SQLite's memory (the SQLite store is handed them).
struct SqliteFree {
    void operator()(unsigned char* p) const { sqlite3_free(p); }
};
struct FileImage {
    std::unique_ptr<unsigned char, SqliteFree> bytes;
    qint64 size = 0;
    FileKind kind = FileKind::Unknown;  // SQLite, Jet3 or Jet4, from its header
};

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

[[noreturn]] void unreadable(const QString& path, bool refused) {
    throw Error(QStringLiteral("Impossible d'ouvrir le fichier ") + quoted(path) +
                (refused ? QStringLiteral(" : lecture non autorisée") : QStringLiteral(" : lecture impossible")));
}

[[noreturn]] void folder(const QString& path) {
    throw Error(QStringLiteral("Impossible d'ouvrir la base ") + quoted(path) +
                QStringLiteral(" : c'est un dossier, pas un fichier"));
}

quint32 bigEndian32(const unsigned char* p) {
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// An SQLite file holds whole pages, as many as its header declares (when
// the header's count is valid, as SQLite writes it): a file cut short or
// lengthened is damaged, even where SQLite would read the missing bytes as
// zeros, and whether it was lengthened by a byte or by whole pages.
bool wholePages(const QByteArray& header, qint64 size) {
    if (header.size() < 100) return false;
    const auto* h = reinterpret_cast<const unsigned char*>(header.constData());
    const quint32 pageSize = h[16] == 0 && h[17] == 1 ? 65536u : quint32(h[16]) << 8 | h[17];
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return false;
    if (size % pageSize != 0) return false;
    const quint32 pages = bigEndian32(h + 28);
    const bool countValid = pages != 0 && bigEndian32(h + 24) == bigEndian32(h + 92);
    return !countValid || quint64(size) == quint64(pages) * pageSize;
}

// The largest file read: well above any database of these tables (the
// suite's is under 1 MB), and far below what a school's computer can hold.
constexpr qint64 kLargestFile = qint64(256) << 20;

// What the file's first bytes and its size say of it, before it is read
// whole: its kind, or the failure a file of that kind and size is.
FileKind plausibleKind(const QString& path, const QByteArray& header, qint64 size) {
    const FileKind kind = detail::sniff(header);
    switch (kind) {
    case FileKind::SQLite:
        if (!wholePages(header, size)) damaged(path);
        break;
    case FileKind::Jet3:
    case FileKind::Jet4: {
        // libmdb is only given files whose layout is plausible.
        const qint64 page = kind == FileKind::Jet3 ? 2048 : 4096;
        if (size < 2 * page || size % page != 0)
            throw Error(QStringLiteral("Fichier Access tronqué ou endommagé : ") + quoted(path));
        break;
    }
    case FileKind::OtherAccess:
        throw Error(QStringLiteral("Format Access non pris en charge (seuls Jet 3 et Jet 4 "
                                   "sont lus) : ") +
                    quoted(path));
    case FileKind::Unknown:
        throw Error(QStringLiteral("Ce fichier n'est ni une base SQLite ni une base Access : ") + quoted(path));
    }
    if (size > kLargestFile)
        throw Error(QStringLiteral("Impossible d'ouvrir la base ") + quoted(path) +
                    QStringLiteral(" : fichier trop volumineux (%1 Mo)").arg(size >> 20));
    return kind;
}

// The whole file, read once when the connection opens: the connection then
// reads these bytes and never the file again, so a file replaced or
// rewritten while it is open is never read half old, half new. Only a
// regular file is read (machine/regularfile.h), and only once its first
// bytes and its size agree: a file that is no database, or is cut short or
// lengthened, is refused before its bytes are read in. A file that changes
// while it is read is read again.
FileImage readWhole(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < 3; ++attempt) {
        Descriptor file;
        machine::NotOpened why = machine::NotOpened::Failed;
        file.fd = machine::openRegular(name, &why);
        if (file.fd < 0) {
            if (why == machine::NotOpened::Folder) folder(path);
            unreadable(path, why == machine::NotOpened::Refused);
        }
        struct stat before {};
        if (::fstat(file.fd, &before) != 0) unreadable(path, false);
        const auto readAt = [&](unsigned char* into, qint64 from, qint64 count) {
            qint64 got = 0;
            while (got < count) {
                const ssize_t n = ::pread(file.fd, into + got, size_t(count - got), off_t(from + got));
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) unreadable(path, false);
                if (n == 0) break;
                got += n;
            }
            return got;
        };
        QByteArray header(int(std::min<qint64>(before.st_size, 128)), Qt::Uninitialized);
        header.truncate(int(readAt(reinterpret_cast<unsigned char*>(header.data()), 0, header.size())));
        FileImage image;
        image.kind = plausibleKind(path, header, before.st_size);
        image.bytes.reset(static_cast<unsigned char*>(sqlite3_malloc64(quint64(before.st_size) + 1)));
        if (!image.bytes) throw Error(QStringLiteral("Mémoire insuffisante pour lire ") + quoted(path));
        image.size = readAt(image.bytes.get(), 0, before.st_size);
        struct stat after {};
        if (::fstat(file.fd, &after) == 0 && image.size == before.st_size && sameFile(before, after) &&
            std::memcmp(image.bytes.get(), header.constData(), size_t(header.size())) == 0)
            return image;
    }
    throw Error(QStringLiteral("Impossible d'ouvrir le fichier ") + quoted(path) +
                QStringLiteral(" : il change pendant sa lecture"));
}

std::shared_ptr<Database> openSqlite(const QString& path, FileImage image) {
    auto d = std::make_shared<Database>();
    d->path = path;
    d->kind = FileKind::SQLite;
    // The connection reads the file's bytes as they were when it opened,
    // never the file itself: no lock, no journal, no write, and any number
    // of programs read the file at once.
    const int rc = sqlite3_open_v2(":memory:", &d->db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK)
        throw Error(QStringLiteral("Impossible d'ouvrir la base ") + quoted(path) +
                    (rc == SQLITE_NOMEM ? QStringLiteral(" : mémoire insuffisante")
                                        : QStringLiteral(" : lecture impossible")));
    if (sqlite3_deserialize(d->db, "main", image.bytes.release(), image.size, image.size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        throw Error(QStringLiteral("Mémoire insuffisante pour lire ") + quoted(path));
    detail::registerExtensions(d->db);
    sqlite3_exec(d->db, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
    // The whole structure is checked now (every page of every table, the
    // free pages, the schema), so that a damaged file is refused at once
    // rather than read wrong later; on the suite's file the reading and the
    // check cost about a quarter of a millisecond.
    sqlite3_stmt* st = nullptr;
    bool sound = false;
    if (sqlite3_prepare_v2(d->db, "PRAGMA integrity_check(1)", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sound = first && std::strcmp(first, "ok") == 0 && sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    if (!sound) damaged(path);
    return d;
}

std::shared_ptr<Database> openAccess(const QString& path, FileKind kind, const FileImage& file) {
    // libmdb reads the bytes read at open, not the file.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.bytes.get()), file.size);
    const QByteArray image = detail::loadAccessImage(path, bytes, detail::accessLoadTimeoutMs);

    auto d = std::make_shared<Database>();
    d->path = path;
    d->kind = kind;
    if (sqlite3_open_v2(":memory:", &d->db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw Error(QStringLiteral("Mémoire insuffisante pour lire ") + quoted(path));
    detail::registerExtensions(d->db);
    if (image.isEmpty()) return d; // a file without tables
    auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(quint64(image.size())));
    if (!buffer) throw Error(QStringLiteral("Mémoire insuffisante pour lire ") + quoted(path));
    memcpy(buffer, image.constData(), size_t(image.size()));
    if (sqlite3_deserialize(d->db, "main", buffer, image.size(), image.size(),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        throw Error(QStringLiteral("Fichier Access illisible : ") + quoted(path));
    sqlite3_exec(d->db, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
    return d;
}

} // namespace

// ---------------------------------------------------------------- Connection

QString Connection::formA(const QString& chemin) { return chemin + u'/' + kFileName; }
QString Connection::formB() { return QDir::currentPath() + u'/' + kFileName; }
QString Connection::formC() { return kFileName; }

Connection::Connection(const QString& path) { open(path); }
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
Connection::~Connection() = default;

void Connection::open(const QString& path) {
    if (db_) throw Error(QStringLiteral("La connexion est déjà ouverte sur ") + quoted(db_->path));
    const QString resolved = resolvePath(path);
    FileImage image = readWhole(resolved);
    if (image.kind == FileKind::SQLite) db_ = openSqlite(resolved, std::move(image));
    else db_ = openAccess(resolved, image.kind, image);
}

void Connection::close() { db_.reset(); }

QString Connection::path() const { return db_ ? db_->path : QString(); }

bool Connection::isAccess() const { return db_ && db_->kind != FileKind::SQLite; }

QStringList Connection::tables() const {
    if (!db_) throw Error(QStringLiteral("La connexion est fermée"));
    return schemaOf(*db_).tables;
}

// ----------------------------------------------------------------- Recordset

struct Recordset::Impl {
    std::shared_ptr<Database> db;
    QString source;
    Cursor cursor = Cursor::Static;
    std::shared_ptr<const detail::Columns> fields;
    int columns = 0;

    // Static: every row read when the set opens, each field as its value.
    std::vector<Value> cells;
    int rows = 0;
    int pos = 0; // -1 before the first row, rows after the last

    // The statement (stepped on demand for a forward-only set); `kept` when
    // it is the connection's, given back when done.
    sqlite3_stmt* stmt = nullptr;
    detail::Prepared* kept = nullptr;
    bool hasRow = false;

    ~Impl() { release(); }

    // Translates and prepares the source, and works out its fields.
    void prepare(Connection& connection);

    void release() {
        if (kept) {
            sqlite3_reset(stmt);
            kept->inUse = false;
            kept = nullptr;
        } else {
            sqlite3_finalize(stmt);
        }
        stmt = nullptr;
    }

    [[noreturn]] void sqlFailure() const {
        const int code = sqlite3_errcode(db->db);
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_IOERR)
            throw Error(QStringLiteral("Base de données endommagée : ") + quoted(db->path) +
                        QStringLiteral(" en lisant ") + quoted(source));
        if (code == SQLITE_NOMEM)
            throw Error(QStringLiteral("Mémoire insuffisante en lisant ") + quoted(source) + QStringLiteral(" sur ") +
                        quoted(db->path));
        throw Error(detail::statementFault(db->message()) + QStringLiteral(" dans l'instruction ") + quoted(source) +
                    QStringLiteral(" sur ") + quoted(db->path));
    }

    bool step() {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        sqlFailure();
    }

    Value makeValue(sqlite3_value* v, int col) const {
        const QString& origin = fields->origins[size_t(col)];
        const int type = sqlite3_value_type(v);
        if (type == SQLITE_NULL) return Value::fromNull(origin);
        auto text = [&] {
            const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
            return QString::fromUtf8(p, sqlite3_value_bytes(v));
        };
        switch (fields->kinds[size_t(col)]) {
            case Value::Kind::Text: return Value::fromText(text(), origin);
            case Value::Kind::Boolean:
                if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
                    return Value::fromBoolean(sqlite3_value_double(v) != 0, origin);
                break;
            case Value::Kind::Currency:
                if (type == SQLITE_INTEGER) return Value::fromCurrency(sqlite3_value_int64(v) * 10000, origin);
                if (type == SQLITE_FLOAT) {
                    const double scaled = std::nearbyint(sqlite3_value_double(v) * 10000.0);
                    if (std::isfinite(scaled) && std::fabs(scaled) < 9.2e18)
                        return Value::fromCurrency(qint64(scaled), origin);
                    return Value::fromReal(sqlite3_value_double(v), origin);
                }
                break;
            case Value::Kind::Date:
                if (type == SQLITE_TEXT) {
                    const QString s = text();
                    const QDate date = QDate::fromString(s.left(10), Qt::ISODate);
                    QTime time(0, 0);
                    if (s.size() > 10) time = QTime::fromString(s.mid(11, 8), Qt::ISODate);
                    if (date.isValid() && time.isValid() && (s.size() == 10 || s.size() == 19))
                        return Value::fromDate(QDateTime(date, time), origin);
                    return Value::fromText(s, origin);
                }
                break;
            case Value::Kind::Integer:
            case Value::Kind::Real:
            case Value::Kind::Binary:
            case Value::Kind::Null: break;
        }
        switch (type) {
            case SQLITE_INTEGER:
                if (fields->kinds[size_t(col)] == Value::Kind::Real)
                    return Value::fromReal(double(sqlite3_value_int64(v)), origin);
                return Value::fromInteger(sqlite3_value_int64(v), origin);
            case SQLITE_FLOAT: return Value::fromReal(sqlite3_value_double(v), origin);
            case SQLITE_BLOB:
                return Value::fromBinary(
                    QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)), origin);
            default: return Value::fromText(text(), origin);
        }
    }

    int column(const QString& name) const {
        const auto it = fields->index.constFind(name.toCaseFolded());
        if (it == fields->index.constEnd())
            throw Error(QStringLiteral("Champ introuvable : ") + quoted(name) + QStringLiteral(" dans ") +
                        quoted(source));
        return *it;
    }
};

namespace {

bool startsWithSelect(const QString& source) {
    const QString s = source.trimmed();
    if (!s.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) return false;
    return s.size() == 6 || !(s[6].isLetterOrNumber() || s[6] == u'_');
}

} // namespace

namespace {

// An origin ("TABLE.Field"), kept for the process: every value read from
// the field holds it, and since it never goes away (a few kilobytes for all
// the files a program reads) the values share it without counting
// references.
QString lasting(const QString& origin) {
    if (origin.isEmpty()) return origin;
    static std::mutex mutex;
    static std::unordered_set<QString> kept;
    const std::lock_guard lock(mutex);
    const QString& text = *kept.insert(origin).first;
    return QString::fromRawData(text.constData(), text.size());
}

// The fields a prepared statement gives. Many statements give the same
// fields (each SELECT * of a table, whatever its conditions): those are
// worked out once for the process, from what SQLite says of each column.
std::shared_ptr<const detail::Columns> columnsOf(sqlite3_stmt* stmt) {
    struct Column {
        const char* name;
        const char* declared;
        const char* table;
        const char* origin;
    };
    std::vector<Column> columns(size_t(sqlite3_column_count(stmt)));
    QByteArray said; // each part: 's' and the text up to its '\0', or 'n' for none
    for (size_t i = 0; i < columns.size(); ++i) {
        const int col = int(i);
        columns[i] = {sqlite3_column_name(stmt, col), sqlite3_column_decltype(stmt, col),
                      sqlite3_column_table_name(stmt, col), sqlite3_column_origin_name(stmt, col)};
        for (const char* part : {columns[i].name, columns[i].declared, columns[i].table, columns[i].origin})
            if (part)
                said.append('s').append(part).append('\0');
            else
                said.append('n');
    }
    static detail::SharedMap<QByteArray, std::shared_ptr<const detail::Columns>> known(1000);
    if (auto f = known.find(said)) return f;

    auto f = std::make_shared<detail::Columns>();
    f->count = int(columns.size());
    for (int i = 0; i < f->count; ++i) {
        const Column& c = columns[size_t(i)];
        const QString name = QString::fromUtf8(c.name);
        f->names << name;
        f->kinds.push_back(detail::kindOfDeclType(c.declared));
        f->origins.push_back(
            lasting(c.table && c.origin ? QString::fromUtf8(c.table) + u'.' + QString::fromUtf8(c.origin) : name));
        const QString key = name.toCaseFolded();
        if (!f->index.contains(key)) f->index.insert(key, i); // of two same names, the first is read
    }
    known.insert(said, f);
    return f;
}

} // namespace

void Recordset::Impl::prepare(Connection& connection) {
    QByteArray sql;
    if (startsWithSelect(source)) {
        sql = translated(source);
    } else {
        // A table name, bare or between brackets: the whole table, in stored order.
        QString name = source.trimmed();
        const bool bracketed = name.startsWith(u'[') && name.endsWith(u']') && name.count(u']') == 1;
        if (bracketed) name = name.mid(1, name.size() - 2);
        const QStringList tables = connection.tables();
        QString found;
        for (const QString& t : tables)
            if (t.compare(name, Qt::CaseInsensitive) == 0) {
                found = t;
                break;
            }
        if (found.isEmpty()) {
            static const QRegularExpression word(QStringLiteral("^\\w+$"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
            if (name.isEmpty() || (!bracketed && !word.match(name).hasMatch()))
                throw Error(QStringLiteral("Instruction non prise en charge (seules les requêtes SELECT "
                                           "et les noms de tables sont lus) : ") +
                            quoted(source));
            throw Error(QStringLiteral("Table introuvable : ") + quoted(name) + QStringLiteral(" dans ") +
                        quoted(db->path));
        }
        sql = (QStringLiteral("SELECT * FROM ") + detail::quoteIdentifier(found)).toUtf8();
    }

    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db->db, sql.constData(), int(sql.size()), &stmt, &tail) != SQLITE_OK) sqlFailure();
    if (!stmt || !sqlite3_stmt_readonly(stmt) || (tail && *tail && QByteArray(tail).trimmed().size()))
        throw Error(QStringLiteral("Instruction non prise en charge : ") + quoted(source));

    // Worked out once for the process on files of this schema.
    detail::Schema& schema = schemaOf(*db);
    fields = schema.columns.find(sql);
    if (!fields) {
        fields = columnsOf(stmt);
        schema.columns.insert(sql, fields);
    }
}

Recordset::Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

void Recordset::open(const QString& source, Connection& connection, Cursor cursor) {
    if (d_)
        throw Error(QStringLiteral("Le jeu d'enregistrements est déjà ouvert sur ") + quoted(d_->source) +
                    QStringLiteral(" : fermez-le avant d'ouvrir ") + quoted(source));
    if (!connection.db_) throw Error(QStringLiteral("La connexion est fermée : impossible d'ouvrir ") + quoted(source));
    auto d = std::make_unique<Impl>();
    d->db = connection.db_;
    d->source = source;
    d->cursor = cursor;

    Database& base = *d->db;
    const auto found = base.prepared.find(source);
    if (found != base.prepared.end() && !found->second->inUse) {
        detail::Prepared& p = *found->second;
        p.inUse = true;
        d->kept = &p;
        d->stmt = p.stmt;
        d->fields = p.columns;
    } else {
        d->prepare(connection);
        // Kept from its second opening: a text opened once costs nothing more.
        if (found == base.prepared.end() && !base.openedOnce.insert(source).second) {
            if (base.prepared.size() >= detail::kPreparedKept)
                std::erase_if(base.prepared, [](const auto& entry) {
                    if (entry.second->inUse) return false;
                    sqlite3_finalize(entry.second->stmt);
                    return true;
                });
            auto p = std::make_unique<detail::Prepared>();
            p->stmt = d->stmt;
            p->columns = d->fields;
            p->inUse = true;
            d->kept = p.get();
            base.prepared.emplace(source, std::move(p));
        }
    }
    d->columns = d->fields->count;

    if (cursor == Cursor::Static) {
        while (d->step()) {
            for (int i = 0; i < d->columns; ++i) d->cells.push_back(d->makeValue(sqlite3_column_value(d->stmt, i), i));
            ++d->rows;
        }
        d->release();
    } else {
        d->hasRow = d->step();
    }
    d_ = std::move(d);
}

namespace {
[[noreturn]] void closedSet(const char* operation) {
    throw Error(QStringLiteral("Opération « %1 » impossible : le jeu d'enregistrements est fermé")
                    .arg(QString::fromUtf8(operation)));
}
} // namespace

bool Recordset::eof() const {
    if (!d_) closedSet("fin de fichier");
    return d_->cursor == Cursor::Static ? d_->pos >= d_->rows : !d_->hasRow;
}

Value Recordset::field(const QString& name) const {
    if (!d_) closedSet("lecture d'un champ");
    return field(d_->column(name));
}

Value Recordset::field(int col) const {
    if (!d_) closedSet("lecture d'un champ");
    if (col < 0 || col >= d_->columns)
        throw Error(QStringLiteral("Champ n° %1 introuvable dans ").arg(col) + quoted(d_->source));
    const bool noRow = d_->cursor == Cursor::Static ? (d_->pos < 0 || d_->pos >= d_->rows) : !d_->hasRow;
    if (noRow)
        throw Error(QStringLiteral("Aucun enregistrement courant (%1) : lecture du champ ")
                        .arg(d_->cursor == Cursor::Static && d_->pos < 0
                                 ? QStringLiteral("début du jeu d'enregistrements")
                                 : QStringLiteral("fin du jeu d'enregistrements")) +
                    quoted(d_->fields->origins[size_t(col)]) + QStringLiteral(" dans ") + quoted(d_->source));
    if (d_->cursor == Cursor::Static) return d_->cells[size_t(d_->pos) * size_t(d_->columns) + size_t(col)];
    return d_->makeValue(sqlite3_column_value(d_->stmt, col), col);
}

void Recordset::moveNext() {
    if (!d_) closedSet("enregistrement suivant");
    if (eof())
        throw Error(QStringLiteral("Impossible d'aller à l'enregistrement suivant : la fin du jeu "
                                   "d'enregistrements est atteinte dans ") +
                    quoted(d_->source));
    if (d_->cursor == Cursor::Static)
        ++d_->pos;
    else
        d_->hasRow = d_->step();
}

void Recordset::movePrevious() {
    if (!d_) closedSet("enregistrement précédent");
    if (d_->cursor == Cursor::ForwardOnly)
        throw Error(QStringLiteral("Retour en arrière impossible sur un curseur en avant seulement : ") +
                    quoted(d_->source));
    if (d_->pos < 0)
        throw Error(QStringLiteral("Impossible d'aller à l'enregistrement précédent : le début du jeu "
                                   "d'enregistrements est atteint dans ") +
                    quoted(d_->source));
    --d_->pos;
}

void Recordset::moveFirst() {
    if (!d_) closedSet("premier enregistrement");
    if (d_->cursor == Cursor::ForwardOnly)
        throw Error(QStringLiteral("Retour au début impossible sur un curseur en avant seulement : ") +
                    quoted(d_->source));
    if (d_->rows == 0)
        throw Error(QStringLiteral("Impossible d'aller au premier enregistrement : le jeu "
                                   "d'enregistrements est vide dans ") +
                    quoted(d_->source));
    d_->pos = 0;
}

int Recordset::state() const { return d_ ? 1 : 0; }

// Closing a closed set does nothing.
void Recordset::close() { d_.reset(); }

int Recordset::count() const {
    if (!d_) closedSet("nombre d'enregistrements");
    return d_->cursor == Cursor::Static ? d_->rows : -1;
}

QStringList Recordset::fieldNames() const {
    if (!d_) closedSet("liste des champs");
    return d_->fields->names;
}

const QString& Recordset::source() const {
    static const QString none;
    return d_ ? d_->source : none;
}

// ------------------------------------------------------------ locker lookup

QString LibelleKiosque(const QString& numero) {
    QString number = numero;
    number.replace(u'\'', QStringLiteral("''"));
    Connection connection(Connection::formB());
    Recordset rs;
    rs.open(QStringLiteral("SELECT * FROM [Code Onisep] WHERE [Numéro kiosque] ='") + number + u'\'', connection,
            Cursor::Static);
    QString label;
    if (!rs.eof()) label = rs.field(QStringLiteral("Kiosque libellé")).text();
    rs.close();
    connection.close();
    return label;
}

} // namespace refdb
