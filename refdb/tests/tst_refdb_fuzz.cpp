// Bounded, seeded fuzzing: damaged copies of the Access fixtures and of a
// suite database must give a refdb::Error or good rows, never a crash, a
// hang or another kind of failure; and every copy of an Access fixture cut
// at a page boundary is either refused, naming the file, or read whole.
#include "refdb/detail.h"
#include "refdb/refdb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <vector>

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

using refdb::Connection;
using refdb::Cursor;
using refdb::Recordset;

namespace {

QByteArray load(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One damaged copy: bytes flipped, a range overwritten, a page zeroed or the
// file cut, mostly within the first pages where the catalog and the table
// definitions lie.
QByteArray mutate(QByteArray bytes, QRandomGenerator& random, int page) {
    const qsizetype size = bytes.size();
    auto offset = [&] {
        const qsizetype span = random.bounded(3) == 0 ? size : std::min<qsizetype>(size, 32 * page);
        return qsizetype(random.bounded(quint64(span)));
    };
    switch (random.bounded(5)) {
        case 0:
            for (int n = int(random.bounded(1, 24)); n > 0; --n) bytes[offset()] = char(random.bounded(256));
            break;
        case 1: {
            const qsizetype at = offset();
            for (qsizetype i = at; i < std::min(size, at + qsizetype(random.bounded(1, 200))); ++i)
                bytes[i] = char(random.bounded(256));
            break;
        }
        case 2: {
            const qsizetype at = offset() / page * page;
            for (qsizetype i = at; i < std::min(size, at + page); ++i) bytes[i] = 0;
            break;
        }
        case 3: bytes.truncate(random.bounded(2) ? offset() / page * page : offset()); break;
        default:
            for (int n = int(random.bounded(1, 6)); n > 0; --n) {
                const qsizetype at = offset();
                bytes[at] = char(bytes[at] ^ (1 << random.bounded(8)));
            }
            break;
    }
    return bytes;
}

// Reads everything a program could read; true when the file was usable.
bool readEverything(const QString& path) {
    Connection cn(path);
    for (const QString& table : cn.tables()) {
        Recordset rs;
        rs.open(u'[' + table + u']', cn, Cursor::Static);
        for (; !rs.eof(); rs.moveNext())
            for (int i = 0; i < rs.fieldNames().size(); ++i) {
                const refdb::Value v = rs.field(i);
                v.textOrEmpty();
                v.isTrue();
            }
        const QString first = rs.fieldNames().value(0, QStringLiteral("x"));
        rs.close();
        rs.open(QStringLiteral("SELECT * FROM [") + table + QStringLiteral("] WHERE LEFT([") + first +
                    QStringLiteral("]") + QStringLiteral(",1) = 'A'"),
                cn, Cursor::ForwardOnly);
        while (!rs.eof()) rs.moveNext();
    }
    return true;
}

// Every table (name, field names, then each row's values as text) read
// through the layer.
QList<QStringList> dump(const QString& path) {
    QList<QStringList> out;
    Connection cn(path);
    for (const QString& table : cn.tables()) {
        Recordset rs;
        rs.open(u'[' + table + u']', cn, Cursor::Static);
        out << (QStringList{table} + rs.fieldNames());
        for (; !rs.eof(); rs.moveNext()) {
            QStringList row;
            for (int i = 0; i < rs.fieldNames().size(); ++i) row << rs.field(i).raw().toString();
            out << row;
        }
    }
    return out;
}

// SQLite's own verdict on the file's structure.
bool structureSound(const QString& path) {
    sqlite3* db = nullptr;
    const QByteArray uri = "file:" + QFile::encodeName(path) + "?immutable=1";
    bool sound = false;
    if (sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            sound = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    return sound;
}

// How one cut copy was read.
enum Outcome : char {
    Refused = 'E',        // an Error naming the file
    RefusedUnnamed = 'N', // an Error that does not name the file
    Whole = 'S',          // the same tables as the original
    Different = 'D',      // read without error, but not the original's tables
    Crashed = 'X',        // any other failure
};

// Reads the copies cut after 1, 2, ... pages whose number is `first` modulo
// `step`, and returns one outcome per copy.
QByteArray readCuts(const QByteArray& original, int page, const QByteArray& whole, const QString& path, int first,
                    int step) {
    QByteArray outcomes;
    for (qsizetype pages = first; pages * page < original.size(); pages += step) {
        {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return outcomes + char(Crashed);
            f.write(original.constData(), pages * page);
        }
        char outcome = Crashed;
        try {
            outcome =
                refdb::detail::loadAccessImage(path, refdb::detail::accessLoadTimeoutMs) == whole ? Whole : Different;
        } catch (const refdb::Error& e) {
            outcome = e.message().contains(path) ? Refused : RefusedUnnamed;
        } catch (...) {}
        outcomes += outcome;
    }
    return outcomes;
}

} // namespace

class TestFuzz : public QObject {
    Q_OBJECT
private slots:
    void damagedFiles_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("mutations");
        QTest::newRow("suite database") << QStringLiteral(REFDB_TEST_DB) << 4096 << 300;
        QTest::newRow("Jet 4") << QStringLiteral(REFDB_ACCESS_DIR "/DateTestDatabase.mdb") << 4096 << 300;
        QTest::newRow("Jet 3") << QStringLiteral(REFDB_ACCESS_DIR "/nwind.mdb") << 2048 << 150;
    }

    void damagedFiles() {
        QFETCH(QString, source);
        QFETCH(int, page);
        QFETCH(int, mutations);
        const QByteArray original = load(source);
        QVERIFY2(!original.isEmpty(), qPrintable(source));
        refdb::detail::accessLoadTimeoutMs = 4000;
        QRandomGenerator random(0x05742A1u + quint32(original.size()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("BASEOSTRAL5.MDB"));
        int usable = 0, refused = 0;
        QMap<QString, int> reasons;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < mutations; ++i) {
            {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(mutate(original, random, page));
            }
            try {
                readEverything(path);
                ++usable;
            } catch (const refdb::Error& e) {
                ++refused;
                QVERIFY(!e.message().isEmpty());
                reasons[e.message().section(u':', 0, 0).left(60)]++;
            } catch (const std::exception& e) {
                QFAIL(qPrintable(
                    QStringLiteral("mutation %1: unexpected failure %2").arg(i).arg(QString::fromUtf8(e.what()))));
            }
        }
        qInfo("%d mutations: %d usable, %d refused, %lld ms", mutations, usable, refused,
              static_cast<long long>(clock.elapsed()));
        for (auto it = reasons.cbegin(); it != reasons.cend(); ++it)
            qInfo("  %4d  %s", it.value(), qPrintable(it.key()));
    }

    // Copies of the suite's database with 1 to 8 bits flipped anywhere. A
    // copy whose structure SQLite finds damaged is refused when it opens;
    // every refusal names the file, in French. The other copies read whole:
    // the same as the original, or with a stored value changed (a flipped
    // bit inside a text or a number, which no structure shows).
    void bitFlipsInTheSuiteDatabase() {
        const QByteArray original = load(QStringLiteral(REFDB_SUITE_DB));
        QVERIFY2(!original.isEmpty(), REFDB_SUITE_DB);
        const QList<QStringList> reference = dump(QStringLiteral(REFDB_SUITE_DB));
        QStringList english;
        for (int code = 1; code < 30; ++code) english << QString::fromUtf8(sqlite3_errstr(code));
        english << QStringLiteral("malformed");
        QRandomGenerator random(0x0B17F11Bu);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("BASEOSTRAL5.MDB"));
        int refused = 0, identical = 0, changed = 0, damagedStructure = 0;
        for (int copy = 0; copy < 200; ++copy) {
            QByteArray bytes = original;
            for (int n = int(random.bounded(1, 9)); n > 0; --n) {
                const qsizetype at = qsizetype(random.bounded(quint64(bytes.size())));
                bytes[at] = char(bytes[at] ^ (1 << random.bounded(8)));
            }
            {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(bytes);
            }
            const bool sound = structureSound(path);
            damagedStructure += sound ? 0 : 1;
            bool opened = false;
            try {
                Connection cn(path);
                opened = true;
                const QList<QStringList> read = dump(path);
                ++(read == reference ? identical : changed);
            } catch (const refdb::Error& e) {
                ++refused;
                QVERIFY2(e.message().contains(path), e.what());
                for (const QString& word : english)
                    QVERIFY2(!e.message().contains(word, Qt::CaseInsensitive), e.what());
            } catch (const std::exception& e) {
                QFAIL(qPrintable(
                    QStringLiteral("copy %1: unexpected failure %2").arg(copy).arg(QString::fromUtf8(e.what()))));
            }
            QVERIFY2(sound || !opened,
                     qPrintable(QStringLiteral("copy %1 opened with its structure damaged").arg(copy)));
        }
        qInfo(
            "200 copies: %d refused (%d with their structure damaged), %d read back identical, %d with a value changed",
            refused, damagedStructure, identical, changed);
        QVERIFY(damagedStructure > 0);
        QVERIFY(identical > 0);
    }

    void everyPageCut_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("page");
        QTest::newRow("Jet 4") << QStringLiteral(REFDB_ACCESS_DIR "/DateTestDatabase.mdb") << 4096;
        QTest::newRow("Jet 3") << QStringLiteral(REFDB_ACCESS_DIR "/nwind.mdb") << 2048;
    }

    // An interrupted copy usually stops at a page boundary. Every such cut of
    // the file is refused with an Error naming the file, or gives exactly the
    // original's tables; never shorter tables or lost values. The cuts are
    // shared among a few worker processes.
    void everyPageCut() {
        QFETCH(QString, source);
        QFETCH(int, page);
        const QByteArray original = load(source);
        QVERIFY2(!original.isEmpty() && original.size() % page == 0, qPrintable(source));
        refdb::detail::accessLoadTimeoutMs = 10000;
        const QByteArray whole = refdb::detail::loadAccessImage(source, refdb::detail::accessLoadTimeoutMs);
        QVERIFY(!whole.isEmpty());
        const int workers = qBound(1, QThread::idealThreadCount(), 8);
        QTemporaryDir dir;
        QElapsedTimer clock;
        clock.start();
        struct Worker {
            pid_t pid;
            int fd;
        };
        std::vector<Worker> running;
        for (int w = 0; w < workers; ++w) {
            int fds[2];
            QVERIFY(pipe(fds) == 0);
            const pid_t pid = fork();
            QVERIFY(pid >= 0);
            if (pid == 0) {
                ::close(fds[0]);
                const QString folder = dir.filePath(QString::number(w));
                QDir().mkpath(folder);
                const QByteArray outcomes =
                    readCuts(original, page, whole, folder + QStringLiteral("/BASEOSTRAL5.MDB"), 1 + w, workers);
                qsizetype done = 0;
                while (done < outcomes.size()) {
                    const ssize_t n = ::write(fds[1], outcomes.constData() + done, size_t(outcomes.size() - done));
                    if (n <= 0) _exit(1);
                    done += n;
                }
                _exit(0);
            }
            ::close(fds[1]);
            running.push_back({pid, fds[0]});
        }
        std::vector<QByteArray> results(static_cast<size_t>(workers), QByteArray());
        for (int w = 0; w < workers; ++w) {
            char buffer[4096];
            for (ssize_t n; (n = ::read(running[size_t(w)].fd, buffer, sizeof buffer)) != 0;)
                if (n > 0)
                    results[size_t(w)].append(buffer, n);
                else if (errno != EINTR)
                    break;
            ::close(running[size_t(w)].fd);
            int status = 0;
            waitpid(running[size_t(w)].pid, &status, 0);
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "a worker failed");
        }
        QMap<char, int> counts;
        QStringList wrong;
        const int cuts = int(original.size() / page) - 1;
        for (int pages = 1; pages <= cuts; ++pages) {
            const QByteArray& r = results[size_t((pages - 1) % workers)];
            const qsizetype at = (pages - 1) / workers;
            const char outcome = at < r.size() ? r[at] : char(Crashed);
            ++counts[outcome];
            if (outcome != Refused && outcome != Whole)
                wrong << QStringLiteral("%1 pages: %2").arg(pages).arg(QLatin1Char(outcome));
        }
        qInfo("%d cuts by %d workers in %lld ms: %d refused, %d whole", cuts, workers,
              static_cast<long long>(clock.elapsed()), counts.value(Refused), counts.value(Whole));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
        QVERIFY(counts.value(Refused) > 0);
        QVERIFY(counts.value(Whole) > 0); // the cuts of unused pages at the end
    }

    // A reading that does not end in time is stopped and reported.
    void slowReadingStopped() {
        const QString nwind = QStringLiteral(REFDB_ACCESS_DIR "/nwind.mdb");
        QVERIFY2(QFile::exists(nwind), qPrintable(nwind));
        refdb::detail::accessLoadTimeoutMs = 1;
        try {
            Connection cn(nwind);
            QFAIL("read in 1 ms");
        } catch (const refdb::Error& e) {
            QVERIFY2(e.message().contains(QStringLiteral("ne se termine pas")), e.what());
        }
        refdb::detail::accessLoadTimeoutMs = 20000;
        Connection cn(nwind);
        QCOMPARE(cn.tables().size(), 9);
    }
};

QTEST_GUILESS_MAIN(TestFuzz)
#include "tst_refdb_fuzz.moc"
