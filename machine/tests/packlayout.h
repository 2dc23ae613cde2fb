// The tests' own reading of a pictures file's layout (see pack.h): where
// each field lies, to damage it on purpose, and the checksums made again
// after a change, to damage the fields behind them.
#pragma once

#include <zlib.h>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QtEndian>

namespace packlayout {

struct Field {
    QString picture; // empty for the header
    QString name;
    qsizetype at = 0;
    int size = 0;
};

struct Stored {
    qsizetype at = 0, size = 0;
    qsizetype checksumAt = 0; // where its CRC-32 is in the index
};

struct Layout {
    QList<Field> fields; // in the file's order
    QHash<QString, Stored> stored;
    QStringList order; // the pictures, in the file's order
};

inline quint32 u32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(QByteArrayView(b).sliced(at, 4).data());
}
inline void put32(QByteArray& b, qsizetype at, quint32 v) { qToLittleEndian(v, b.data() + at); }

inline quint32 crc(const char* data, qsizetype size) {
    return quint32(crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(data), size_t(size)));
}

inline Layout layoutOf(const QByteArray& file) {
    Layout l;
    l.fields << Field{{}, QStringLiteral("magic"), 0, 8} << Field{{}, QStringLiteral("index size"), 8, 4}
             << Field{{}, QStringLiteral("index checksum"), 12, 4} << Field{{}, QStringLiteral("count"), 16, 4};
    qsizetype at = 20;
    const quint32 count = u32(file, 16);
    for (quint32 i = 0; i < count; ++i) {
        const int length = int(u32(file, at));
        const QString name = QString::fromUtf8(file.mid(at + 4, length));
        l.order << name;
        l.fields << Field{name, QStringLiteral("name length"), at, 4}
                 << Field{name, QStringLiteral("name"), at + 4, length};
        at += 4 + length;
        for (const char* f : {"width", "height", "format", "bytes per line", "offset x", "offset y"}) {
            l.fields << Field{name, QString::fromLatin1(f), at, 4};
            at += 4;
        }
        const qsizetype start = qsizetype(qFromLittleEndian<quint64>(QByteArrayView(file).sliced(at, 8).data()));
        l.fields << Field{name, QStringLiteral("start"), at, 8} << Field{name, QStringLiteral("stored size"), at + 8, 4}
                 << Field{name, QStringLiteral("checksum"), at + 12, 4};
        l.stored.insert(name, {start, qsizetype(u32(file, at + 8)), at + 12});
        at += 16;
    }
    return l;
}

// The index's checksum made again, as if the index had been written so.
inline void fixIndexChecksum(QByteArray& file) {
    const qsizetype size = u32(file, 8);
    if (16 + size <= file.size()) put32(file, 12, crc(file.constData() + 16, size));
}

// A picture's checksum made again over its stored bytes as they are now.
inline void fixPictureChecksum(QByteArray& file, const Stored& s) {
    put32(file, s.checksumAt, crc(file.constData() + s.at, s.size));
    fixIndexChecksum(file);
}

} // namespace packlayout
