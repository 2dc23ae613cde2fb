/*
 * Writes and reads the suite's picture file. encode lays out a magic tag, a count, one index
 * record per picture, then raw pixels, each block padded to 64 bytes. Reader parses that index
 * once and, for each request, seeks to a picture's recorded offset and reads only its bytes. find
 * and has share the single Reader that reader() builds on first use, from the file path() picks. A
 * missing or malformed file surfaces as std::runtime_error from the call that first builds the
 * Reader, and a short pixel read throws from read.
 */
#include "pack.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>
#include <stdexcept>

namespace pics::pack {

namespace {

const char kMagic[8] = {'O', 'S', 'T', 'P', 'I', 'C', 'S', '2'};
// The pixel block and each picture's pixels start on a multiple of this many bytes.
constexpr int kAlign = 64;

// Values are converted to little-endian before appending, so the file's bytes do not depend on the
// host.
void put32(QByteArray& out, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}
void put64(QByteArray& out, quint64 v) {
    const quint64 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 8);
}

// One parsed index record; bytesPerLine is the stride the pixels were written with.
struct Located {
    int width = 0, height = 0, bytesPerLine = 0;
    QPoint offset;
    QImage::Format format = QImage::Format_Invalid;
    qint64 pixels = 0;  // where the pixels start in the file
};

// The file's index, read once; a picture's pixels are read when it is
// asked for. (Read rather than mapped: a mapping would count, in the
// program's memory, the neighbouring pictures the system brings in with
// the ones asked for.)
class Reader {
public:
    // If this throws, the function-local static in reader() is not initialised, so the next find
    // or has tries again.
    Reader() {
        m_file.setFileName(pack::path());
        if (!m_file.open(QIODevice::ReadOnly))
            throw std::runtime_error("pictures file not found: " + m_file.fileName().toStdString());
        if (!parse()) throw std::runtime_error("pictures file damaged: " + m_file.fileName().toStdString());
    }

    bool has(const QString& name) const { return m_index.contains(name); }

    QImage read(const QString& name) {
        const auto it = m_index.constFind(name);
        if (it == m_index.constEnd()) return {};
        const Located& l = *it;
        QImage image(l.width, l.height, l.format);
        // A QImage that cannot be allocated for the recorded size and format counts as damage,
        // just like a failed seek.
        bool ok = !image.isNull() && m_file.seek(l.pixels);
        for (int y = 0; ok && y < l.height; ++y) {
            // Whole lines at once where both lay them out alike.
            const int lines = image.bytesPerLine() == l.bytesPerLine ? l.height : 1;
            const qint64 bytes = qint64(l.bytesPerLine) * lines;
            ok = m_file.read(reinterpret_cast<char*>(image.scanLine(y)), bytes) == bytes;
            y += lines - 1;
        }
        if (!ok) throw std::runtime_error("pictures file damaged: " + m_file.fileName().toStdString());
        // Restores the offset encode stored, saying where this part goes in a larger picture.
        image.setOffset(l.offset);
        return image;
    }

private:
    // Stops at the first short or out-of-range field. A duplicate name replaces the earlier
    // record, since QHash::insert overwrites.
    bool parse() {
        const qint64 size = m_file.size();
        auto u32 = [&](quint32& v) {
            uchar b[4];
            if (m_file.read(reinterpret_cast<char*>(b), 4) != 4) return false;
            v = qFromLittleEndian<quint32>(b);
            return true;
        };
        char magic[8];
        if (m_file.read(magic, 8) != 8 || memcmp(magic, kMagic, 8) != 0) return false;
        quint32 count = 0;
        if (!u32(count)) return false;
        for (quint32 i = 0; i < count; ++i) {
            quint32 nameLen = 0, w = 0, h = 0, fmt = 0, bpl = 0, ox = 0, oy = 0, lo = 0, hi = 0;
            // Caps the name length, so a corrupt length cannot request a huge read.
            if (!u32(nameLen) || nameLen > 4096) return false;
            const QString name = QString::fromUtf8(m_file.read(nameLen));
            if (!u32(w) || !u32(h) || !u32(fmt) || !u32(bpl) || !u32(ox) || !u32(oy) || !u32(lo) || !u32(hi))
                return false;
            const quint64 offset = (quint64(hi) << 32) | lo;
            // Rejects format 0 (Format_Invalid), unknown formats, and pixels running past the end.
            // For example, offset 64 with 128 bytes per line and 30 lines needs a file of at least
            // 3904 bytes.
            if (fmt == 0 || fmt >= QImage::NImageFormats || offset + quint64(bpl) * h > quint64(size)) return false;
            // The offsets were written as quint32; casting back through qint32 restores negative
            // values.
            m_index.insert(name, {int(w), int(h), int(bpl), QPoint(qint32(ox), qint32(oy)), QImage::Format(fmt),
                                  qint64(offset)});
        }
        return true;
    }

    QFile m_file;
    QHash<QString, Located> m_index;
};

} // namespace

QByteArray encode(const QList<Entry>& pictures) {
    QByteArray index;
    put32(index, quint32(pictures.size()));
    // Index size first, to know where the pixels start.
    qint64 indexSize = 8 + 4;
    // Each record takes 4 bytes of name length, the UTF-8 name, six 4-byte fields and an 8-byte
    // offset. One picture named "a" gives 12 + 4 + 1 + 24 + 8 = 49.
    for (const Entry& e : pictures) indexSize += 4 + e.name.toUtf8().size() + 6 * 4 + 8;
    // The first picture's pixels start at the index size rounded up to 64, so 49 becomes 64.
    quint64 offset = (indexSize + kAlign - 1) / kAlign * kAlign;
    QByteArray pixels;
    for (const Entry& e : pictures) {
        const QByteArray name = e.name.toUtf8();
        put32(index, quint32(name.size()));
        index.append(name);
        put32(index, quint32(e.image.width()));
        put32(index, quint32(e.image.height()));
        put32(index, quint32(e.image.format()));
        put32(index, quint32(e.image.bytesPerLine()));
        put32(index, quint32(e.image.offset().x()));
        put32(index, quint32(e.image.offset().y()));
        put64(index, offset);
        // sizeInBytes is bytes per line times height. Zero padding after it keeps the next picture
        // on a 64-byte boundary.
        const qsizetype bytes = e.image.sizeInBytes();
        const qsizetype padded = (bytes + kAlign - 1) / kAlign * kAlign;
        pixels.append(reinterpret_cast<const char*>(e.image.constBits()), bytes);
        pixels.append(QByteArray(padded - bytes, '\0'));
        offset += padded;
    }
    QByteArray out(kMagic, 8);
    out.append(index);
    // Zero bytes from the end of the index up to the first aligned offset, so the written offsets
    // match the file.
    out.append(QByteArray((indexSize + kAlign - 1) / kAlign * kAlign - indexSize, '\0'));
    out.append(pixels);
    return out;
}

// Tries the folder beside the program (only when an application object exists), then the folder
// named by the environment variable, then the build's folder.
QString path() {
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + kFileName;
        if (QFileInfo::exists(beside)) return beside;
    }
    const QString suite = qEnvironmentVariable("OSTRAL_SUITE_DIR");
    if (!suite.isEmpty() && QFileInfo::exists(suite + QLatin1Char('/') + kFileName))
        return suite + QLatin1Char('/') + kFileName;
    // This last path is returned without checking that it exists; Reader's open reports a missing
    // file.
    return QStringLiteral(OSTRAL_BUILT_SUITE_DIR "/") + kFileName;
}

namespace {
// Built on first use and shared by find and has, so the index is parsed once per process.
Reader& reader() {
    static Reader r;
    return r;
}
} // namespace

QImage find(const QString& name) { return reader().read(name); }

bool has(const QString& name) { return reader().has(name); }

} // namespace pics::pack
