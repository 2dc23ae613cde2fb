// Starts each probe many times and compares the program with a bare Qt
// window: median time from process start to the first window shown, and
// peak memory.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <vector>

struct Result {
    double ms;
    long kib;
};

static Result runOnce(const QString& exe) {
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(exe, {});
    p.waitForFinished(30000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    const QByteArray out = p.readAllStandardOutput();
    long kib = -1;
    if (out.startsWith("shown ")) kib = out.mid(6).trimmed().toLong();
    return {ms, kib};
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? atoi(argv[1]) : 15;
    const QString dir = QStringLiteral(PROBE_DIR);
    auto measure = [&](const QString& name) {
        std::vector<double> times;
        long kib = 0;
        runOnce(dir + QLatin1Char('/') + name); // warm the caches
        for (int i = 0; i < runs; ++i) {
            const Result r = runOnce(dir + QLatin1Char('/') + name);
            times.push_back(r.ms);
            kib = std::max(kib, r.kib);
        }
        std::sort(times.begin(), times.end());
        return Result{times[times.size() / 2], kib};
    };
    const Result bare = measure(QStringLiteral("probe_bare"));
    const Result mirtal = measure(QStringLiteral("probe_mirtal"));
    std::printf("platform: %s\n", qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"))));
    std::printf("bare Qt window : %7.1f ms, peak %6.1f MB\n", bare.ms, bare.kib / 1024.0);
    std::printf("Mirtal         : %7.1f ms, peak %6.1f MB\n", mirtal.ms, mirtal.kib / 1024.0);
    std::printf("ratio time %.2f x (goal <= 1.25), extra memory %+.1f MB (goal <= +20)\n", mirtal.ms / bare.ms,
                (mirtal.kib - bare.kib) / 1024.0);
    return 0;
}
