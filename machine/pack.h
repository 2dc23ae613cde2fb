// The file of built window pictures. makepics draws every window picture of
// the catalogue and writes them into one file of the suite folder; the
// programs read from it the pictures they show.
//
// Layout (little-endian):
//   "OSTPICS3"
//   u32 size of the index, in bytes
//   u32 CRC-32 of the index
//   the index: u32 number of pictures, then for each picture
//     u32 name length, the name in UTF-8,
//     u32 width, u32 height (1 to kMaxSide),
//     u32 QImage format (RGB32, ARGB32 or ARGB32_Premultiplied),
//     u32 bytes per line (4 x width: the lines of a QImage of that format),
//     i32 offset x, i32 offset y (where a part of a larger picture goes),
//     u64 where its stored bytes start in the file, u32 how many there are,
//     u32 CRC-32 of them
//   the stored bytes of each picture: its lines, top to bottom, compressed
//   as one LZ4 block.
// Everything is checked before it is used: the index when the file is
// opened, a picture's bytes when that picture is read (so the cost follows
// what a program shows). Damage anywhere is refused, naming the file and
// the picture.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace machine::pack {

// The file's name in the suite folder.
inline const QString kFileName = QStringLiteral("pictures.pack");
// The largest width and height, and offset either way, the file holds.
constexpr int kMaxSide = 4096;

struct Entry {
    QString name;
    QImage image;
};

// The file's bytes for these pictures, in the order given. A picture the
// file cannot hold (another format, a size out of bounds, an empty or
// repeated name) throws std::invalid_argument naming it.
QByteArray encode(const QList<Entry>& pictures);

// One pictures file, opened. Every failure throws std::runtime_error with
// the message the pupil sees (in French, naming the file and the picture).
class File {
public:
    // Opens the file and checks its whole index. A path to nothing is
    // "introuvable"; to something that is not a file the user may read (a
    // named pipe, a device, a folder: never waited on nor read) "illisible".
    explicit File(const QString& path);

    QString path() const { return m_path; }
    QStringList names() const { return m_index.keys(); }
    bool has(const QString& name) const { return m_index.contains(name); }
    // The picture of that name, with its offset; a null image when the file
    // has no such picture.
    QImage read(const QString& name);

private:
    struct Located {
        int width = 0, height = 0, bytesPerLine = 0;
        QImage::Format format = QImage::Format_Invalid;
        QPoint offset;
        qint64 start = 0; // where the stored bytes are
        qint64 size = 0;
        quint32 checksum = 0;
    };
    bool parse(const QByteArray& index, qint64 pixelsFrom, qint64 fileSize);
    [[noreturn]] void damaged(const QString& picture = QString()) const;

    QString m_path;
    QFile m_file;
    QHash<QString, Located> m_index;
};

// The programs' file: pictures.pack in the current folder (the suite
// folder the program runs from, where its database and Images/ are),
// opened the first time a picture is asked for.
QString path();
// The picture of that name in the programs' file, with its offset; a null
// image when there is none.
QImage find(const QString& name);
// The same, for a picture the program cannot do without: an unknown name
// throws std::logic_error naming the picture and the file.
QImage load(const QString& name);
// Whether the programs' file has a picture of that name.
bool has(const QString& name);

// For tests, which run from folders of their own: the file read from now
// on in place of the current folder's; an empty path goes back to the
// current folder's.
void useFile(const QString& path);
// How many times useFile() was called: pictures kept from the programs'
// file are good while this stays the same.
int fileChanges();

} // namespace machine::pack
