// Starts each program's probe many times, in turn with a bare Qt window:
// median time from process start to the first paint of its first window
// (and of the window the pupil works in, the second painted), the median
// ratio to the bare window run by run, and the peak memory beyond it.
//   bench_startup [runs]    run it with the pupils' display, e.g. under
//                           Xvfb with openbox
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

Result runOnce(const QString& exe, int windows) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PROBE_WINDOWS"), QString::number(windows));
    p.setProcessEnvironment(env);
    // From the suite folder, as the programs run.
    p.setWorkingDirectory(QStringLiteral(SUITE_DIR));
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

Pair paired(const QString& exe, const QString& bare, int windows, int runs) {
    runOnce(exe, windows); // warm the caches
    runOnce(bare, 1);
    std::vector<double> ms, bareMs, ratio, extra;
    for (int i = 0; i < runs; ++i) {
        const Result b = runOnce(bare, 1);
        const Result p = runOnce(exe, windows);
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
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 15;
    const QDir dir(QStringLiteral(PROBE_DIR));
    std::printf("platform: %s, median of %d runs\n",
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"))), runs);
    const QString bare = dir.filePath(QStringLiteral("probe_bare"));
    std::printf("%-13s | %-40s | %-40s\n", "", "first window painted", "window the pupil uses painted");
    std::printf("%-13s | %8s %8s %6s %8s | %8s %8s %6s %8s\n", "program", "program", "bare", "ratio", "memory",
                "program", "bare", "ratio", "memory");
    for (const QString& probe :
         dir.entryList({QStringLiteral("probe_*")}, QDir::Files | QDir::Executable, QDir::Name)) {
        if (probe == QStringLiteral("probe_bare")) continue;
        const Pair first = paired(dir.filePath(probe), bare, 1, runs);
        const Pair pupil = paired(dir.filePath(probe), bare, 2, runs);
        std::printf("%-13s | %5.1f ms %5.1f ms %5.2f x %+5.1f MB | %5.1f ms %5.1f ms %5.2f x %+5.1f MB\n",
                    qPrintable(probe.mid(6)), first.ms, first.bareMs, first.ratio, first.extraMB, pupil.ms,
                    pupil.bareMs, pupil.ratio, pupil.extraMB);
        std::fflush(stdout);
    }
    return 0;
}
