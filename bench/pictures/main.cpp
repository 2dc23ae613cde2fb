// Measures what reading a picture file of Images/ costs the programs: the
// job pictures of the questionnaire and the aptitude test's item pictures,
// each read through machine::pictureFile (the whole file read, checked, then
// decoded) against a bare decode by QImageReader from the file, and the
// check alone on bytes already read. Every file must be accepted.
#include "bench/bestof.h"
#include "forms/program.h"
#include "forms/services.h"
#include "machine/picturecheck.h"
#include "machine/picturefile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <cstdio>


int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString suite = app.arguments().value(1, QStringLiteral(BENCH_SUITE_DIR));
    const QDir images(QDir(suite).filePath(QStringLiteral("Images")));
    const QStringList all = images.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    QStringList jobs, items;
    for (const QString& f : all) (f.startsWith(QLatin1String("Intrus")) ? items : jobs) << f;
    if (all.isEmpty()) {
        std::fprintf(stderr, "bench_pictures: no picture in %s\n", qPrintable(images.path()));
        return 1;
    }

    int refused = 0;
    for (const QString& f : all) try {
            machine::pictureFile(suite, f);
        } catch (const forms::Failure& e) {
            std::printf("refused: %s\n", e.what());
            ++refused;
        }

    const int runs = 15;
    std::printf("Picture files of %s, best of %d runs:\n", qPrintable(images.path()), runs);
    std::printf("%-28s %10s %10s %10s %8s %10s\n", "", "files", "bare", "checked", "ratio", "check");
    for (const auto& [name, files] : {std::pair{"job pictures", jobs}, std::pair{"item pictures", items}}) {
        if (files.isEmpty()) continue;
        qint64 bytes = 0;
        std::vector<QByteArray> contents;
        for (const QString& f : files) {
            QFile file(images.filePath(f));
            file.open(QIODevice::ReadOnly);
            contents.push_back(file.readAll());
            bytes += contents.back().size();
        }
        const double bare = bestMs(runs, [&] {
            for (const QString& f : files) QPixmap::fromImage(QImageReader(images.filePath(f)).read());
        });
        const double checked = bestMs(runs, [&] {
            for (const QString& f : files) machine::pictureFile(suite, f);
        });
        const double check = bestMs(runs, [&] {
            for (const QByteArray& b : contents) machine::pictureBytesWhole(b);
        });
        std::printf("%-28s %10lld %8.2f ms %7.2f ms %7.2f x %7.2f ms\n",
                    qPrintable(QStringLiteral("%1 (%2 KB)").arg(QLatin1String(name)).arg(bytes / 1024)),
                    (long long)files.size(), bare, checked, checked / bare, check);
    }
    std::printf("%d of %lld files refused\n", refused, (long long)all.size());
    return refused == 0 ? 0 : 1;
}
