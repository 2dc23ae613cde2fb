// The file of built window pictures. makepics draws every window picture of
// the catalogue and writes them, pixel for pixel, into one file of the suite
// folder; the programs read from it the pictures they show, without
// decoding them.
//
// Layout (little-endian): "OSTPICS1", the number of pictures, then one index
// record per picture (name length, UTF-8 name, width, height, QImage format,
// bytes per line, the image's offset (where a part of a larger picture goes),
// offset of the pixels) and the pixels, each picture's on a 64-byte boundary.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace pics::pack {

// The file's name in the suite folder.
inline const QString kFileName = QStringLiteral("pictures.pack");

struct Entry {
    QString name;
    QImage image;
};

// The file's bytes for these pictures, in the order given.
QByteArray encode(const QList<Entry>& pictures);

// The picture of that name in the suite's file, with its offset; a null
// image when the file has no such picture. A missing or damaged file throws
// std::runtime_error naming it.
QImage find(const QString& name);
// Whether the suite's file has a picture of that name.
bool has(const QString& name);

// The file used: the one beside the program, else the build's suite folder.
QString path();

} // namespace pics::pack
