// Measures the reference-database layer:
//  1. every statement the programs run (with every code, letter, title and
//     locker number they can insert), through the layer and through the raw
//     SQLite C API on the same file, each side on a new connection for each
//     run as a window reads; goal: layer <= 1.2 x raw;
//  2. opening an Access file through the layer (all its tables copied)
//     against mdb-export of all its tables; goal: layer <= 1.0 x mdb-export.
#include "bench/bestof.h"
#include "refdb/detail.h"
#include "refdb/refdb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <utility>

using refdb::Connection;
using refdb::Cursor;
using refdb::Recordset;

namespace {

struct Query {
    QString jet;
    Cursor cursor;
};

QStringList column(Connection& cn, const QString& source, const QString& field) {
    QStringList out;
    Recordset rs;
    rs.open(source, cn, Cursor::ForwardOnly);
    for (; !rs.eof(); rs.moveNext()) out << rs.field(field).textOrEmpty();
    return out;
}

std::vector<Query> suiteStatements(Connection& cn) {
    const QStringList tables = cn.tables();
    auto has = [&](const char* t) { return tables.contains(QString::fromUtf8(t)); };
    std::vector<Query> q;
    auto add = [&](const QString& s, Cursor c) { q.push_back({s, c}); };
    if (has("Version")) add(QStringLiteral("Version"), Cursor::Static);
    if (has("SMIC")) add(QStringLiteral("SMIC"), Cursor::ForwardOnly);
    if (has("Impression")) add(QStringLiteral("Impression"), Cursor::ForwardOnly);
    if (has("Questionnaire")) add(QStringLiteral("SELECT * FROM Questionnaire"), Cursor::Static);
    for (const char* t : {"MetiersF", "MetiersG", "Metiers2F", "Metiers2G"})
        if (has(t)) add(QStringLiteral("SELECT * FROM %1 ORDER BY Numero").arg(QString::fromUtf8(t)), Cursor::Static);
    if (has("Familles professionnelles")) {
        add(QStringLiteral("SELECT * FROM [Familles professionnelles]"), Cursor::Static);
        add(QStringLiteral("[Familles professionnelles]"), Cursor::Static);
    }
    for (const char* t : {"DPL_CAP", "DPL_BPRO"}) {
        if (!has(t)) continue;
        const QString base = QStringLiteral("SELECT * FROM ") + QString::fromUtf8(t);
        add(base, Cursor::Static);
        for (const auto& f : refdb::codes::families)
            add(base + QStringLiteral(" WHERE Famille = '") + QString::fromUtf8(f.code) + QStringLiteral("' "),
                Cursor::Static);
        for (const auto& s : refdb::codes::sectors)
            add(base + QStringLiteral(" WHERE Secteur = '") + QString::fromUtf8(s.code) + u'\'', Cursor::Static);
    }
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (has("DPL_CAP")) {
        add(QStringLiteral("SELECT * FROM DPL_CAP WHERE Courant=TRUE"), Cursor::Static);
        add(QStringLiteral("SELECT * FROM DPL_CAP WHERE Courant=FALSE"), Cursor::Static);
        for (QChar l : letters)
            add(QStringLiteral("SELECT * FROM DPL_CAP WHERE LEFT(Intitule,1) = '") + l +
                    QStringLiteral("' AND Courant ORDER BY Intitule"),
                Cursor::Static);
    }
    if (has("METIERS")) {
        const QString base = QStringLiteral("SELECT * FROM METIERS ");
        for (const auto& f : refdb::codes::families) {
            const QString c = QString::fromUtf8(f.code);
            add(base + QStringLiteral("WHERE Famille1 = '") + c + QStringLiteral("' OR Famille2 = '") + c + u'\'',
                Cursor::ForwardOnly);
        }
        for (const auto& s : refdb::codes::sectors) {
            const QString c = QString::fromUtf8(s.code);
            add(base + QStringLiteral("WHERE Secteur1 = '") + c + QStringLiteral("' OR Secteur2 = '") + c + u'\'',
                Cursor::ForwardOnly);
        }
        for (QChar l : QStringLiteral("ABCDEFGHILMNOPRSTV"))
            add(base + QStringLiteral("WHERE LEFT(Intitule,1) = '") + l +
                    QStringLiteral("' AND (Niveau1='BEP' OR Niveau1='BAC'OR Niveau2='BEP' OR Niveau2='BAC')"),
                Cursor::ForwardOnly);
        for (QChar l : letters)
            add(base + QStringLiteral("WHERE LEFT(Intitule,1) = '") + l +
                    QStringLiteral("' AND (Niveau1 = 'BR' OR Niveau1 = 'BEP' OR Niveau1 = 'BAC') ORDER BY Intitule"),
                Cursor::Static);
        for (QString title : column(cn, QStringLiteral("METIERS"), QStringLiteral("Intitule")))
            add(base + QStringLiteral("WHERE Intitule = '") + title.replace(u'\'', QStringLiteral("''")) + u'\'',
                Cursor::ForwardOnly);
    }
    if (has("Code Onisep"))
        for (int n = 1; n <= 18; ++n)
            add(QStringLiteral("SELECT * FROM [Code Onisep] WHERE [Numéro kiosque] ='%1'").arg(n), Cursor::Static);
    for (const char* t : {"Metiers_Pellor", "Dpl_Pellor"})
        if (has(t))
            for (int k = 1; k <= 4; ++k)
                add(QStringLiteral("SELECT * FROM %1 ORDER BY Tri%2").arg(QString::fromUtf8(t)).arg(k), Cursor::Static);
    if (has("Metiers_Sibrat"))
        for (int k = 1; k <= 3; ++k)
            add(QStringLiteral("SELECT * FROM Metiers_Sibrat ORDER BY Rang%1").arg(k), Cursor::Static);
    return q;
}

// Every field of every row, read as text, through the layer.
qint64 runLayer(Connection& cn, const std::vector<Query>& queries) {
    qint64 chars = 0;
    for (const Query& q : queries) {
        Recordset rs;
        rs.open(q.jet, cn, q.cursor);
        const int n = int(rs.fieldNames().size());
        for (; !rs.eof(); rs.moveNext())
            for (int i = 0; i < n; ++i) chars += rs.field(i).textOrEmpty().isEmpty() ? 0 : 1;
    }
    return chars;
}

// The same through the raw C API, on SQL already in SQLite's dialect.
qint64 runRaw(sqlite3* db, const std::vector<QByteArray>& sql) {
    qint64 chars = 0;
    for (const QByteArray& s : sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, s.constData(), int(s.size()), &st, nullptr);
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < n; ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                chars += QString::fromUtf8(text, sqlite3_column_bytes(st, i)).isEmpty() ? 0 : 1;
            }
        sqlite3_finalize(st);
    }
    return chars;
}

// Set in the child processes that measure the first run of a process only.
constexpr const char* kFirstRunOnly = "BENCH_REFDB_FIRST_RUN";

// The best time of each of two runs, taken in turn so that both meet the
// same load of the machine.
template <typename F, typename G>
std::pair<double, double> bestOfEach(int runs, F&& f, G&& g) {
    double bestF = 1e18, bestG = 1e18;
    for (int i = 0; i < runs; ++i) {
        bestF = std::min(bestF, bestMs(1, f));
        bestG = std::min(bestG, bestMs(1, g));
    }
    return {bestF, bestG};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString suite = args.value(0);
    if (suite.isEmpty())
        suite = QFile::exists(QStringLiteral(BENCH_SUITE_DB)) ? QStringLiteral(BENCH_SUITE_DB)
                                                              : QStringLiteral(BENCH_TEST_DB);
    const QString nwind = args.value(1, QStringLiteral(BENCH_NWIND));

    try {
        // 1. Statements.
        Connection cn(suite);
        const std::vector<Query> queries = suiteStatements(cn);
        std::vector<QByteArray> sql;
        for (const Query& q : queries) {
            const bool statement = q.jet.startsWith(QLatin1String("SELECT"));
            QString name = q.jet;
            name.remove(u'[').remove(u']');
            sql.push_back((statement ? refdb::translateJetSql(q.jet)
                                     : QStringLiteral("SELECT * FROM ") + refdb::detail::quoteIdentifier(name))
                              .toUtf8());
        }
        const QByteArray uri = "file:" + QFile::encodeName(suite) + "?immutable=1";
        auto openRaw = [&] {
            sqlite3* db = nullptr;
            sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            refdb::detail::registerExtensions(db);
            return db;
        };
        // As a window reads: its own connection, opened (the layer checks the
        // file's structure then), then each statement opened and read.
        auto layerRun = [&] {
            Connection fresh(suite);
            return runLayer(fresh, queries);
        };
        auto rawRun = [&] {
            sqlite3* fresh = openRaw();
            const qint64 n = runRaw(fresh, sql);
            sqlite3_close_v2(fresh);
            return n;
        };
        // A raw run first: both sides then find the collator's data loaded and
        // the process's memory grown.
        rawRun();

        // The first run of a process: the layer has translated none of the
        // statements and worked out none of their fields yet. Measured in
        // child processes of this program, best of 10.
        QElapsedTimer clock;
        clock.start();
        const qint64 a = layerRun();
        const double firstLayerMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        const qint64 b = rawRun();
        const double firstRawMs = clock.nsecsElapsed() / 1e6;
        if (qEnvironmentVariableIsSet(kFirstRunOnly)) {
            std::printf("%f %f\n", firstLayerMs, firstRawMs);
            return 0;
        }
        if (a != b)
            std::printf("warning: the layer read %lld non-empty fields, raw SQLite %lld\n", (long long)a, (long long)b);
        double coldLayerMs = firstLayerMs, coldRawMs = firstRawMs;
        for (int i = 0; i < 10; ++i) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kFirstRunOnly), QStringLiteral("1"));
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {suite});
            child.waitForFinished(-1);
            const QList<QByteArray> times = child.readAllStandardOutput().trimmed().split(' ');
            if (times.size() != 2) continue;
            coldLayerMs = std::min(coldLayerMs, times[0].toDouble());
            coldRawMs = std::min(coldRawMs, times[1].toDouble());
        }

        const int runs = 30;
        const auto [layerMs, rawMs] = bestOfEach(runs, layerRun, rawRun);
        // The same statements again and again on one connection: the layer
        // keeps them from their second opening and then only steps them; the
        // raw side prepares each one every time.
        sqlite3* raw = openRaw();
        const auto [keptMs, keptRawMs] = bestOfEach(
            runs, [&] { return runLayer(cn, queries); }, [&] { return runRaw(raw, sql); });
        sqlite3_close_v2(raw);

        // Opening alone: the file read and its whole structure checked.
        const double openMs = bestMs(300, [&] { Connection c(suite); });
        // SQLite's memory held by one connection just opened (its file read,
        // its structure checked).
        const sqlite3_int64 memoryBefore = sqlite3_memory_used();
        sqlite3_int64 openBytes = 0;
        {
            Connection c(suite);
            openBytes = sqlite3_memory_used() - memoryBefore;
        }

        std::printf("Statements: %zu statements on %s (%lld non-empty fields read)\n", queries.size(),
                    qPrintable(suite), (long long)a);
        std::printf("  on a new connection each run (as a window reads), best of %d:\n", runs);
        std::printf("    layer     %8.2f ms\n    raw C API %8.2f ms\n    ratio     %8.2f x (goal <= 1.2)\n", layerMs,
                    rawMs, layerMs / rawMs);
        std::printf(
            "  the first run of a process (best of 10 processes): layer %8.2f ms, raw C API %8.2f ms, ratio %.2f x\n",
            coldLayerMs, coldRawMs, coldLayerMs / coldRawMs);
        std::printf("  kept on one connection: layer %8.2f ms, raw C API preparing each time %8.2f ms, ratio %.2f x\n",
                    keptMs, keptRawMs, keptMs / keptRawMs);
        std::printf("  opening the file (its structure checked), best of 300: layer %8.3f ms, %lld KB of SQLite's memory\n",
                    openMs, (long long)(openBytes / 1024));

        // 2. Access file.
        if (QFile::exists(nwind)) {
            Connection probe(nwind);
            const QStringList tables = probe.tables();
            probe.close();
            const double openMs = bestMs(10, [&] { Connection c(nwind); });
            const double exportMs = bestMs(10, [&] {
                for (const QString& t : tables) {
                    QProcess p;
                    p.setStandardOutputFile(QProcess::nullDevice());
                    p.start(QStringLiteral("mdb-export"), {nwind, t});
                    p.waitForFinished(-1);
                }
            });
            std::printf("Access file: %s, %lld tables\n", qPrintable(nwind), (long long)tables.size());
            std::printf(
                "  layer open (all tables) %8.2f ms\n  mdb-export of all tables %8.2f ms\n"
                "  ratio                   %8.2f x (goal <= 1.0)\n",
                openMs, exportMs, openMs / exportMs);
        }
    } catch (const refdb::Error& e) {
        std::fprintf(stderr, "bench_refdb: %s\n", e.what());
        return 1;
    }
    return 0;
}
