// Real Access files (Jet 3, Jet 4): every user table is copied, through
// mdbtools' libmdb, into an in-memory SQLite database whose image is handed
// to the connection. libmdb may crash or loop on a damaged file, so the
// reading runs in a forked child process, stopped after a time limit; the
// child sends the image back through a pipe. (fork is POSIX: a Windows build
// would run a helper process instead.)
//
// libmdb takes a page it cannot read (a file cut short, say by an interrupted
// copy) for the end of a table or of a long value, and goes on. So the copy
// is checked against what the file itself declares: every table, the catalog
// included, must give the row count its definition holds, and every long
// value (memo, OLE) the length its header holds, from pages inside the file.
#include "refdb/detail.h"

#include <QDate>
#include <QFile>

#include <glib.h>
#include <mdbtools.h>
#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace refdb::detail {

int accessLoadTimeoutMs = 20000;

namespace {

QString quoted(const QString& s) { return QStringLiteral("« ") + s + QStringLiteral(" »"); }

struct MdbCloser {
    void operator()(MdbHandle* h) const { mdb_close(h); }
};
struct TableFree {
    void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};
struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

ColumnType typeOf(int mdbType) {
    switch (mdbType) {
        case MDB_BOOL: return ColumnType::Boolean;
        case MDB_BYTE:
        case MDB_INT:
        case MDB_LONGINT: return ColumnType::Integer;
        case MDB_MONEY: return ColumnType::Currency;
        case MDB_FLOAT:
        case MDB_DOUBLE:
        case MDB_NUMERIC: return ColumnType::Real;
        case MDB_DATETIME: return ColumnType::Date;
        case MDB_BINARY:
        case MDB_OLE: return ColumnType::Blob;
        default: return ColumnType::Text;
    }
}

// A Jet date: days since 30 December 1899; the fraction is the time of day,
// counted forward from the date even for dates before 1899.
QByteArray jetDateText(double value, bool& ok) {
    ok = std::isfinite(value) && value > -657435.0 && value < 2958466.0; // years 100 to 9999
    if (!ok) return {};
    double whole = std::trunc(value);
    qint64 seconds = std::llround(std::fabs(value - whole) * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        whole += 1;
    }
    const QDate date = QDate(1899, 12, 30).addDays(qint64(whole));
    char text[32];
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    if (seconds)
        n += std::snprintf(text + n, sizeof text - size_t(n), " %02d:%02d:%02d", int(seconds / 3600),
                           int(seconds / 60 % 60), int(seconds % 60));
    return QByteArray(text, n);
}

template <typename T>
T readLE(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void check(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw Error(QStringLiteral("Copie des tables Access impossible (%1 : %2)")
                        .arg(QString::fromUtf8(what), QString::fromUtf8(sqlite3_errmsg(db))));
}

// A faithful copy is about the size of the file; far more means libmdb is
// reading garbage from a damaged file.
sqlite3_int64 copyLimit = 0;

// What the copy is checked against: the file's name and its number of pages.
struct Source {
    QString path;
    quint32 pages = 0;
};

[[noreturn]] void damagedTable(const Source& source, const QString& table, const QString& what) {
    throw Error(QStringLiteral("Fichier Access tronqué ou endommagé : ") + quoted(source.path) +
                QStringLiteral(", table ") + quoted(table) + QStringLiteral(" : ") + what);
}

// The rows of a table as libmdb reads them must be the rows its definition
// counts: a data page libmdb cannot read ends the table early.
void checkRowCount(const Source& source, const MdbTableDef& table, const QString& name, unsigned read) {
    if (read != table.num_rows)
        damagedTable(source, name,
                     QStringLiteral("%1 lignes lues au lieu des %2 qu'elle annonce").arg(read).arg(table.num_rows));
}

// A long value (memo or OLE field) kept outside its row: its chain of pages,
// each inside the file, must give the length its header announces.
bool longValueComplete(MdbHandle* mdb, const MdbField& f, quint32 pages) {
    if (!f.value || f.siz < MDB_MEMO_OVERHEAD) return f.siz == 0;
    const auto* header = static_cast<const unsigned char*>(f.value);
    const quint32 flags = readLE<quint32>(header);
    if (flags & 0x80000000u) return true; // kept in the row itself
    const quint32 declared = flags & 0x3fffffffu;
    const bool singlePage = flags & 0x40000000u;
    qint32 pageRow = readLE<qint32>(header + 4);
    quint64 total = 0;
    for (quint32 hops = 0; pageRow != 0; ++hops) {
        const quint32 page = quint32(pageRow) >> 8;
        if (hops > pages || page == 0 || page >= pages) return false;
        void* buffer = nullptr;
        int start = 0;
        size_t length = 0;
        if (mdb_find_pg_row(mdb, pageRow, &buffer, &start, &length) != 0 || start < 0 ||
            size_t(start) + length > size_t(mdb->fmt->pg_size))
            return false;
        if (singlePage) return length == declared;
        if (length < 4) return false;
        total += length - 4;
        pageRow = readLE<qint32>(static_cast<const char*>(buffer) + start);
    }
    return total == declared;
}

// The catalog is a table too: a catalog read short lists fewer tables.
void checkCatalog(MdbHandle* mdb, const Source& source) {
    MdbCatalogEntry entry{};
    entry.mdb = mdb;
    entry.object_type = MDB_TABLE;
    entry.table_pg = 2;
    std::strcpy(entry.object_name, "MSysObjects");
    std::unique_ptr<MdbTableDef, TableFree> table(mdb_read_table(&entry));
    if (!table || !mdb_read_columns(table.get()))
        throw Error(QStringLiteral("Catalogue illisible dans le fichier Access ") + quoted(source.path));
    mdb_rewind_table(table.get());
    unsigned rows = 0;
    while (mdb_fetch_row(table.get())) ++rows;
    checkRowCount(source, *table, QStringLiteral("MSysObjects"), rows);
}

void checkGrowth(const QString& table) {
    if (sqlite3_memory_used() > copyLimit)
        throw Error(QStringLiteral("Fichier Access endommagé : la table %1 ne se lit pas correctement").arg(table));
}

void copyTable(MdbHandle* mdb, MdbCatalogEntry* entry, sqlite3* out, const Source& source) {
    std::unique_ptr<MdbTableDef, TableFree> table(mdb_read_table(entry));
    if (!table) damagedTable(source, QString::fromUtf8(entry->object_name), QStringLiteral("définition illisible"));
    if (!mdb_read_columns(table.get()))
        damagedTable(source, QString::fromUtf8(entry->object_name), QStringLiteral("champs illisibles"));
    mdb_rewind_table(table.get());
    const QString name = QString::fromUtf8(table->name);
    const int ncols = int(table->num_cols);
    if (ncols <= 0 || ncols > MDB_MAX_COLS || !table->columns || int(table->columns->len) < ncols)
        damagedTable(source, name, QStringLiteral("définition illisible"));

    QStringList names;
    std::vector<ColumnType> types;
    std::vector<MdbColumn*> cols;
    for (int i = 0; i < ncols; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        cols.push_back(col);
        names << QString::fromUtf8(col->name);
        types.push_back(typeOf(col->col_type));
    }
    check(out, sqlite3_exec(out, createTableSql(name, names, types).toUtf8().constData(), nullptr, nullptr, nullptr),
          "création de table");

    QString insert = QStringLiteral("INSERT INTO ") + quoteIdentifier(name) + QStringLiteral(" VALUES (");
    for (int i = 0; i < ncols; ++i) insert += i ? QStringLiteral(", ?") : QStringLiteral("?");
    insert += u')';
    sqlite3_stmt* raw = nullptr;
    check(out, sqlite3_prepare_v2(out, insert.toUtf8().constData(), -1, &raw, nullptr), "insertion");
    std::unique_ptr<sqlite3_stmt, StmtFinalizer> stmt(raw);

    const size_t bindSize = mdb->bind_size;
    std::vector<std::vector<char>> buffers(static_cast<size_t>(ncols));
    std::vector<int> lengths(size_t(ncols), 0);
    for (int i = 0; i < ncols; ++i) {
        buffers[size_t(i)].assign(bindSize + 1, 0);
        mdb_bind_column(table.get(), i + 1, buffers[size_t(i)].data(), &lengths[size_t(i)]);
    }

    std::vector<MdbField> fields(MDB_MAX_COLS);
    unsigned copied = 0;
    while (mdb_fetch_row(table.get())) {
        // The null flags (and the fixed-size values) of the row just read.
        int start = 0;
        size_t size = 0;
        if (table->cur_row < 1 || mdb_find_row(mdb, int(table->cur_row) - 1, &start, &size) != 0)
            damagedTable(source, name, QStringLiteral("ligne %1 illisible").arg(copied + 1));
        if (mdb_crack_row(table.get(), start, size, fields.data()) < ncols)
            damagedTable(source, name, QStringLiteral("ligne %1 illisible").arg(copied + 1));
        for (int i = 0; i < ncols; ++i) {
            MdbColumn* col = cols[size_t(i)];
            const MdbField& f = fields[size_t(i)];
            sqlite3_stmt* s = stmt.get();
            const int p = i + 1;
            const char* bound = buffers[size_t(i)].empty() ? nullptr : buffers[size_t(i)].data();
            const int len = lengths[size_t(i)];
            if (col->col_type == MDB_BOOL) {                               // never Null: the flag is the value
                sqlite3_bind_int(s, p, bound && bound[0] == '1' ? -1 : 0); // Jet's True is -1
                continue;
            }
            if (f.is_null) {
                sqlite3_bind_null(s, p);
                continue;
            }
            if ((col->col_type == MDB_MEMO || col->col_type == MDB_OLE) && !longValueComplete(mdb, f, source.pages))
                damagedTable(source, name,
                             QStringLiteral("la valeur du champ %1 de la ligne %2 est incomplète")
                                 .arg(quoted(QString::fromUtf8(col->name)))
                                 .arg(copied + 1));
            const bool fixedOk = f.value && f.siz > 0;
            switch (col->col_type) {
                case MDB_BYTE:
                case MDB_INT:
                case MDB_LONGINT: {
                    qint64 v = 0;
                    const auto r = std::from_chars(bound, bound + len, v);
                    if (r.ec == std::errc())
                        sqlite3_bind_int64(s, p, v);
                    else
                        sqlite3_bind_null(s, p);
                    break;
                }
                case MDB_MONEY:
                    if (fixedOk && f.siz == 8)
                        sqlite3_bind_double(s, p, double(readLE<qint64>(f.value)) / 10000.0);
                    else
                        sqlite3_bind_null(s, p);
                    break;
                case MDB_FLOAT:
                    if (fixedOk && f.siz == 4) {
                        // The shortest text that reads back as the same single, so that
                        // 0.15 stays 0.15 and not 0.150000005960464.
                        char text[32];
                        const auto r = std::to_chars(text, text + sizeof text, readLE<float>(f.value));
                        sqlite3_bind_double(s, p, std::strtod(std::string(text, r.ptr).c_str(), nullptr));
                    } else {
                        sqlite3_bind_null(s, p);
                    }
                    break;
                case MDB_DOUBLE:
                    if (fixedOk && f.siz == 8)
                        sqlite3_bind_double(s, p, readLE<double>(f.value));
                    else
                        sqlite3_bind_null(s, p);
                    break;
                case MDB_NUMERIC:
                    sqlite3_bind_double(s, p, std::strtod(std::string(bound, size_t(len)).c_str(), nullptr));
                    break;
                case MDB_DATETIME: {
                    bool ok = false;
                    const QByteArray d =
                        fixedOk && f.siz == 8 ? jetDateText(readLE<double>(f.value), ok) : QByteArray();
                    if (ok)
                        sqlite3_bind_text(s, p, d.constData(), int(d.size()), SQLITE_TRANSIENT);
                    else
                        sqlite3_bind_null(s, p);
                    break;
                }
                case MDB_BINARY:
                    if (fixedOk || f.value)
                        sqlite3_bind_blob(s, p, f.value, f.siz, SQLITE_TRANSIENT);
                    else
                        sqlite3_bind_null(s, p);
                    break;
                case MDB_OLE: {
                    size_t n = 0;
                    void* blob = mdb_ole_read_full(mdb, col, &n);
                    if (blob) {
                        sqlite3_bind_blob64(s, p, blob, n, SQLITE_TRANSIENT);
                        free(blob);
                    } else {
                        sqlite3_bind_null(s, p);
                    }
                    break;
                }
                default: // text, memo, replication id
                    sqlite3_bind_text(s, p, bound ? bound : "", bound ? len : 0, SQLITE_TRANSIENT);
                    break;
            }
        }
        check(out, sqlite3_step(stmt.get()), "insertion");
        sqlite3_reset(stmt.get());
        checkGrowth(name);
        ++copied;
    }
    checkRowCount(source, *table, name, copied);
}

bool writeAll(int fd, const void* data, size_t n) {
    const auto* p = static_cast<const char*>(data);
    while (n) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}

qint64 nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A child may use this much more memory than its parent before it fails.
void limitMemory() {
    qint64 dataKb = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmData:")) dataKb = line.mid(7).trimmed().split(' ').value(0).toLongLong();
    }
    const rlim_t limit = rlim_t(dataKb + 1024 * 1024) * 1024;
    rlimit r{limit, limit};
    setrlimit(RLIMIT_DATA, &r);
}

} // namespace

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("Fichier Access illisible : ") + quoted(path));
    return file.readAll();
}

// libmdb reads a file by its name: it is given the bytes read at open as an
// anonymous file in memory, never the file itself, which may be replaced
// meanwhile.
struct MemoryFile {
    int fd = -1;
    ~MemoryFile() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

QByteArray loadAccessImageInProcess(const QString& path) { return loadAccessImageInProcess(path, fileBytes(path)); }

QByteArray loadAccessImageInProcess(const QString& path, const QByteArray& file) {
    copyLimit = 8 * file.size() + (64 << 20);
    MemoryFile memory;
    memory.fd = memfd_create("access", MFD_CLOEXEC);
    if (memory.fd < 0 || !writeAll(memory.fd, file.constData(), size_t(file.size())))
        throw Error(QStringLiteral("Mémoire insuffisante pour lire ") + quoted(path));
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(memory.fd);
    std::unique_ptr<MdbHandle, MdbCloser> mdb(mdb_open(name.constData(), MDB_NOFLAGS));
    if (!mdb) throw Error(QStringLiteral("Fichier Access illisible : ") + quoted(path));
    mdb_set_bind_size(mdb.get(), 1 << 18);
    mdb_set_boolean_fmt_numbers(mdb.get());
    Source source{path, quint32(file.size() / mdb->fmt->pg_size)};
    checkCatalog(mdb.get(), source);
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        throw Error(QStringLiteral("Catalogue illisible dans le fichier Access ") + quoted(path));

    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(raw);
        throw Error(QStringLiteral("Mémoire insuffisante pour lire ") + quoted(path));
    }
    std::unique_ptr<sqlite3, SqliteCloser> out(raw);
    registerExtensions(out.get());
    sqlite3_exec(out.get(), "BEGIN", nullptr, nullptr, nullptr);
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry)) continue;
        copyTable(mdb.get(), entry, out.get(), source);
    }
    check(out.get(), sqlite3_exec(out.get(), "COMMIT", nullptr, nullptr, nullptr), "validation");

    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(out.get(), "main", &size, 0);
    if (!bytes && size == 0) return QByteArray(); // no table at all
    if (!bytes) throw Error(QStringLiteral("Mémoire insuffisante pour lire ") + quoted(path));
    QByteArray image(reinterpret_cast<const char*>(bytes), qsizetype(size));
    sqlite3_free(bytes);
    return image;
}

QByteArray loadAccessImage(const QString& path, int timeoutMs) {
    return loadAccessImage(path, fileBytes(path), timeoutMs);
}

QByteArray loadAccessImage(const QString& path, const QByteArray& bytes, int timeoutMs) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw Error(QStringLiteral("Lecture du fichier Access impossible (tube) : ") + quoted(path));
    const pid_t pid = fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        throw Error(QStringLiteral("Lecture du fichier Access impossible (processus) : ") + quoted(path));
    }
    if (pid == 0) {
        // Child: libmdb's warnings go nowhere; the result goes to the pipe.
        ::close(fds[0]);
        const int devnull = ::open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        limitMemory();
        char status = 'O';
        QByteArray payload;
        try {
            payload = loadAccessImageInProcess(path, bytes);
        } catch (const Error& e) {
            status = 'E';
            payload = e.what();
        } catch (...) {
            status = 'E';
            payload = "Fichier Access illisible";
        }
        const quint64 n = quint64(payload.size());
        const bool ok = writeAll(fds[1], &status, 1) && writeAll(fds[1], &n, sizeof n) &&
                        writeAll(fds[1], payload.constData(), payload.size());
        _exit(ok ? 0 : 1);
    }

    ::close(fds[1]);
    QByteArray received;
    const qint64 deadline = nowMs() + timeoutMs;
    bool timedOut = false;
    char buffer[65536];
    for (;;) {
        const qint64 left = deadline - nowMs();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int r = poll(&p, 1, int(left));
        if (r < 0 && errno == EINTR) continue;
        if (r == 0) {
            timedOut = true;
            break;
        }
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        received.append(buffer, n);
    }
    ::close(fds[0]);
    if (timedOut) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (timedOut)
        throw Error(QStringLiteral("Fichier Access endommagé : sa lecture ne se termine pas : ") + quoted(path));
    const bool exitedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    quint64 n = 0;
    if (!exitedWell || received.size() < qsizetype(1 + sizeof n))
        throw Error(QStringLiteral("Fichier Access endommagé ou illisible : ") + quoted(path));
    std::memcpy(&n, received.constData() + 1, sizeof n);
    if (quint64(received.size()) != 1 + sizeof n + n)
        throw Error(QStringLiteral("Fichier Access endommagé ou illisible : ") + quoted(path));
    QByteArray payload = received.mid(1 + sizeof n);
    if (received[0] != 'O') {
        const QString message = QString::fromUtf8(payload);
        throw Error(message.contains(path) ? message : message + QStringLiteral(" (") + path + u')');
    }
    return payload;
}

} // namespace refdb::detail
