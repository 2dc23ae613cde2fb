// makepics: draws every picture of the suite's catalogue into files.
//
//   makepics <suite folder> [<viewing folder>]
//     window pictures -> <suite folder>/pictures.pack (what the programs load)
//     "Images/<file>" -> <suite folder>/Images/<file>, in the format its
//                        extension names (JPEG at quality 92)
//     with a viewing folder, each window picture also as <group>/<name>.png
//     there, to look at.
//   makepics --list
//     prints each picture's name, width and height, one a line.
//
// The pictures are drawn as the programs draw text: offscreen, with the
// suite's fonts and its default font, so the same sources always give the
// same bytes. A file is written only when its bytes change, so what depends
// on it is rebuilt only then.
#include "assets/catalogue.h"
#include "forms/twips.h"
#include "machine/pack.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QSet>
#include <cstdio>
#include <stdexcept>

namespace {

int g_written = 0;

void fail(const QString& message) {
    std::fprintf(stderr, "makepics: %s\n", qPrintable(message));
    std::exit(1);
}

// Writes `bytes` to `path` unless the file already holds exactly them.
void update(const QString& path, const QByteArray& bytes) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() && existing.readAll() == bytes) return;
    existing.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        fail(QStringLiteral("cannot write %1").arg(path));
    ++g_written;
}

QByteArray encoded(const QImage& image, const QString& file) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = QFileInfo(file).suffix().toLower().toLatin1();
    QImageWriter writer(&buffer, format);
    if (format == "jpg" || format == "jpeg") writer.setQuality(92);
    if (!writer.write(image)) fail(QStringLiteral("%1: %2").arg(file, writer.errorString()));
    return bytes;
}

// "<group>/<name>" or "Images/<file>", with no empty part and nothing more.
bool wellFormed(const QString& name) {
    const QStringList parts = name.split(QLatin1Char('/'));
    return parts.size() == 2 && !parts[0].isEmpty() && !parts[1].isEmpty() && !name.contains(QLatin1Char('\\'));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::installFonts();
    QApplication::setFont(forms::defaultFont());

    const QStringList args = app.arguments().mid(1);
    const bool list = args.value(0) == QStringLiteral("--list");
    if (args.isEmpty() || args.size() > 2 || (list && args.size() != 1)) {
        std::fprintf(stderr, "usage: makepics <suite folder> [<viewing folder>]\n       makepics --list\n");
        return 2;
    }

    QList<machine::pack::Entry> windowPictures;
    QSet<QString> seen;
    for (const pics::Picture& p : pics::everything()) {
        if (!wellFormed(p.name)) fail(QStringLiteral("badly formed picture name \"%1\"").arg(p.name));
        if (seen.contains(p.name.toLower())) fail(QStringLiteral("picture \"%1\" listed twice").arg(p.name));
        seen.insert(p.name.toLower());
        const QImage image = p.draw();
        if (image.isNull()) fail(QStringLiteral("picture \"%1\" draws nothing").arg(p.name));
        if (list) {
            std::printf("%s\t%d\t%d\n", qPrintable(p.name), image.width(), image.height());
            continue;
        }
        if (p.name.startsWith(QStringLiteral("Images/"))) {
            const QString file = p.name.mid(7);
            update(args[0] + QStringLiteral("/Images/") + file, encoded(image, file));
        } else {
            windowPictures.append({p.name, image});
            if (args.size() == 2)
                update(args[1] + QLatin1Char('/') + p.name + QStringLiteral(".png"),
                       encoded(image, p.name + QStringLiteral(".png")));
        }
    }
    if (list) return 0;
    QDir().mkpath(args[0] + QStringLiteral("/Images"));
    try {
        update(args[0] + QLatin1Char('/') + machine::pack::kFileName, machine::pack::encode(windowPictures));
    } catch (const std::invalid_argument& e) {
        fail(QString::fromUtf8(e.what()));
    }
    std::printf("makepics: %d pictures, %d file(s) written\n", int(pics::everything().size()), g_written);
    return 0;
}
