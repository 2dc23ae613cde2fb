// Starts each program's probe many times, in turn with a bare Qt window:
// median time from process start to the first paint of its first window
// (and of the window the pupil works in, the second painted), the median
// ratio to the bare window run by run, and the peak memory beyond it.
//   bench_startup [runs] [--before <build folder>]
//     run it with the pupils' display, e.g. under Xvfb with openbox; with
//     --before, each program of that other build (its probes, from its own
//     suite folder) is measured just before this build's, in the same run.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Result {
    double ms = 0;
    long kib = 0;
};

// Where a build's probes are and the suite folder they run from.
struct Build {
    QString label;
    QDir probes;
    QString suite;
};

Result runOnce(const QString& exe, int windows, const QString& suite) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PROBE_WINDOWS"), QString::number(windows));
    p.setProcessEnvironment(env);
    // From the suite folder, as the programs run.
    p.setWorkingDirectory(suite);
    QElapsedTimer t;
    t.start();
    p.start(exe, {});
    p.waitForFinished(30000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    const QByteArray out = p.readAllStandardOutput();
    const int at = out.indexOf("shown ");
    return {ms, at < 0 ? -1 : out.mid(at + 6).trimmed().toLong()};
}

double med(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The program and the bare window in turn, so that both see the machine
// alike: medians of each, and of the ratio run by run.
struct Pair {
    double ms = 0, bareMs = 0, ratio = 0, extraMB = 0;
};

Pair paired(const QString& exe, const QString& bare, int windows, int runs, const QString& suite) {
    runOnce(exe, windows, suite); // warm the caches
    runOnce(bare, 1, suite);
    std::vector<double> ms, bareMs, ratio, extra;
    for (int i = 0; i < runs; ++i) {
        const Result b = runOnce(bare, 1, suite);
        const Result p = runOnce(exe, windows, suite);
        ms.push_back(p.ms);
        bareMs.push_back(b.ms);
        ratio.push_back(p.ms / b.ms);
        extra.push_back((p.kib - b.kib) / 1024.0);
    }
    return {med(ms), med(bareMs), med(ratio), med(extra)};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QList<Build> builds;
    if (const qsizetype at = args.indexOf(QStringLiteral("--before")); at >= 0 && at + 1 < args.size()) {
        const QDir other(args[at + 1]);
        builds.append({QStringLiteral("before"), QDir(other.filePath(QStringLiteral("bench/startup"))),
                       other.filePath(QStringLiteral("suite"))});
        args.remove(at, 2);
    }
    builds.append({builds.isEmpty() ? QString() : QStringLiteral("after"), QDir(QStringLiteral(PROBE_DIR)),
                   QStringLiteral(SUITE_DIR)});
    const int runs = args.isEmpty() ? 15 : qMax(1, args[0].toInt());
    std::printf("platform: %s, median of %d runs\n",
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"))), runs);
    const QString bare = builds.last().probes.filePath(QStringLiteral("probe_bare"));
    std::printf("%-20s | %-40s | %-40s\n", "", "first window painted", "window the pupil uses painted");
    std::printf("%-20s | %8s %8s %6s %8s | %8s %8s %6s %8s\n", "program", "program", "bare", "ratio", "memory",
                "program", "bare", "ratio", "memory");
    for (const QString& probe : builds.last().probes.entryList({QStringLiteral("probe_*")},
                                                               QDir::Files | QDir::Executable, QDir::Name)) {
        if (probe == QStringLiteral("probe_bare")) continue;
        for (const Build& b : builds) {
            if (!b.probes.exists(probe)) continue;
            const QString exe = b.probes.filePath(probe);
            const Pair first = paired(exe, bare, 1, runs, b.suite);
            const Pair pupil = paired(exe, bare, 2, runs, b.suite);
            const QString name = b.label.isEmpty() ? probe.mid(6) : probe.mid(6) + QLatin1Char(' ') + b.label;
            std::printf("%-20s | %5.1f ms %5.1f ms %5.2f x %+5.1f MB | %5.1f ms %5.1f ms %5.2f x %+5.1f MB\n",
                        qPrintable(name), first.ms, first.bareMs, first.ratio, first.extraMB, pupil.ms, pupil.bareMs,
                        pupil.ratio, pupil.extraMB);
            std::fflush(stdout);
        }
    }
    return 0;
}
