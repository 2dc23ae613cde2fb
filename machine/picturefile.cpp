#include "machine/picturefile.h"

#include "forms/program.h"
#include "machine/picturecheck.h"
#include "machine/regularfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace machine {

using forms::Failure;

QPixmap pictureFile(const QString& chemin, const QString& file) {
    const QDir images(QDir(chemin).filePath(QStringLiteral("Images")));
    QString path = images.filePath(file);
    if (!QFileInfo::exists(path)) {
        // A folder copied from a system whose file names ignore case. Any
        // entry of that name is taken: one that is not a file is refused
        // below as unreadable, not passed over as missing.
        for (const QString& entry : images.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            if (entry.compare(file, Qt::CaseInsensitive) == 0) {
                path = images.filePath(entry);
                break;
            }
        }
    }
    if (!QFileInfo::exists(path))
        throw Failure(QStringLiteral("Fichier image introuvable : « %1 »").arg(QDir::toNativeSeparators(images.filePath(file))).toStdString());
    // Read whole, checked, then decoded: a picture cut short or damaged is
    // refused, not shown with a part filled in by the reader. Only a file
    // is read, as long as it was when opened, and no longer than the reader
    // would decode.
    QFile f;
    QByteArray bytes;
    bool read = openRegularFile(f, path);
    if (read) {
        const qint64 size = f.size();
        const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
        read = (limit <= 0 || size <= limit) && (bytes = f.read(size)).size() == size;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image;
    if (!read || !pictureBytesWhole(bytes) || (image = reader.read()).isNull())
        throw Failure(QStringLiteral("Fichier image illisible : « %1 »").arg(QDir::toNativeSeparators(path)).toStdString());
    return QPixmap::fromImage(std::move(image));
}

} // namespace machine
