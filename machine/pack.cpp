/*
 * Writes and reads the pictures file. encode checks each entry, compresses each picture's pixels
 * as one LZ4 HC block on one to four threads, then lays out the header, the index and the blocks
 * with their CRC-32s. File's constructor checks the magic and the index's size and CRC, and parse
 * turns every index field into m_index. read later seeks to one block, checks its CRC and
 * decompresses it into a new QImage. The free functions share one File, opened on first use
 * through current(), which useFile drops and counts.
 */
#include "machine/pack.h"

#include "machine/regularfile.h"

#include <lz4.h>
#include <lz4hc.h>
#include <zlib.h>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace machine::pack {

namespace {

// Eight bytes with no terminator: compared with memcmp on 8 bytes and copied as QByteArray(kMagic,
// 8).
const char kMagic[8] = {'O', 'S', 'T', 'P', 'I', 'C', 'S', '3'};
// Magic 8 + index size 4 + index CRC 4 = 16.
constexpr qint64 kHeaderSize = 16;
constexpr quint32 kMaxNameLength = 1024;
// Caps what the constructor allocates for the index, whatever the header claims.
constexpr qint64 kMaxIndexSize = 16 * 1024 * 1024;

// The formats the file holds: those the drawings make, 32 bits a pixel.
bool held(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}
// An offset the file holds (compared, not negated: any 32 bits may come in).
bool placed(qint32 v) { return v >= -kMaxSide && v <= kMaxSide; }
// The length of a QImage's line of that format and width.
qint64 lineLength(int width) { return qint64(width) * 4; }

// Seeded with zlib's initial value, so writer and reader compute the same checksum for index and
// blocks alike.
quint32 crc(const char* data, qint64 size) {
    return quint32(crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(data), size_t(size)));
}


QString quoted(const QString& s) { return QStringLiteral("« ") + s + QStringLiteral(" »"); }

void put32(QByteArray& out, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}
void put64(QByteArray& out, quint64 v) {
    const quint64 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 8);
}

// Reads the index's fields in turn; false once a field would lie past its end.
class Fields {
public:
    explicit Fields(const QByteArray& bytes) : m_bytes(bytes) {}
    bool u32(quint32& v) {
        // Subtracting, rather than adding 4 to m_at, cannot overflow because m_at never passes the
        // size.
        if (m_bytes.size() - m_at < 4) return false;
        v = qFromLittleEndian<quint32>(QByteArrayView(m_bytes).sliced(m_at, 4).data());
        m_at += 4;
        return true;
    }
    bool i32(qint32& v) {
        quint32 u = 0;
        if (!u32(u)) return false;
        v = qint32(u);
        return true;
    }
    bool u64(quint64& v) {
        if (m_bytes.size() - m_at < 8) return false;
        v = qFromLittleEndian<quint64>(QByteArrayView(m_bytes).sliced(m_at, 8).data());
        m_at += 8;
        return true;
    }
    bool bytes(qsizetype n, QByteArray& v) {
        if (m_bytes.size() - m_at < n) return false;
        v = m_bytes.mid(m_at, n);
        m_at += n;
        return true;
    }
    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    // A reference: the array read must outlive this Fields.
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

QByteArray compressed(const QImage& image) {
    // The int cast holds because encode bounds sides to kMaxSide: 4096 × 4096 × 4 = 67108864
    // bytes.
    const int size = int(image.sizeInBytes());
    // Sized to LZ4's worst case so compression cannot run out of room; truncated to the real
    // length below.
    QByteArray out(LZ4_compressBound(size), Qt::Uninitialized);
    const int n = LZ4_compress_HC(reinterpret_cast<const char*>(image.constBits()), out.data(), size, int(out.size()),
                                  LZ4HC_CLEVEL_DEFAULT);
    if (n <= 0) throw std::invalid_argument("LZ4 compression failed");
    out.truncate(n);
    return out;
}

} // namespace

QByteArray encode(const QList<Entry>& pictures) {
    QSet<QString> names;
    for (const Entry& e : pictures) {
        const QImage& i = e.image;
        const auto refuse = [&](const char* why) {
            throw std::invalid_argument(
                QStringLiteral("picture \"%1\": %2").arg(e.name, QLatin1String(why)).toStdString());
        };
        // The limit is on UTF-8 bytes, the length the index stores, not on characters.
        if (e.name.isEmpty() || e.name.toUtf8().size() > qsizetype(kMaxNameLength)) refuse("name empty or too long");
        if (names.contains(e.name)) refuse("listed twice");
        names.insert(e.name);
        if (!held(i.format())) refuse("format not held by the file (RGB32, ARGB32 or ARGB32_Premultiplied)");
        if (i.width() < 1 || i.height() < 1 || i.width() > kMaxSide || i.height() > kMaxSide)
            refuse("size out of bounds");
        if (!placed(i.offset().x()) || !placed(i.offset().y())) refuse("offset out of bounds");
        // A QImage may pad its lines, but the file stores exactly 4 × width bytes a line (width 3
        // → 12); padded images are refused.
        if (i.bytesPerLine() != lineLength(i.width())) refuse("lines not laid out as the file's");
    }

    // The slow part, each picture on its own: spread over the processors.
    std::vector<QByteArray> stored(size_t(pictures.size()));
    // Each thread claims the next unclaimed picture atomically, so every picture is compressed
    // once and each slot of stored is written by one thread only.
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        for (qsizetype i; (i = next++) < pictures.size();) stored[size_t(i)] = compressed(pictures[i].image);
    };
    // hardware_concurrency may return 0; the clamp gives 1 to 4 threads counting this one, e.g. 8
    // processors → 3 workers plus the calling thread.
    std::vector<std::thread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1);
    for (std::thread& t : workers) t = std::thread(work);
    work();
    for (std::thread& t : workers) t.join();

    qint64 indexSize = 4;
    // Per picture: name length 4, the name, six u32 fields, start 8, size and CRC 2 × 4; a name
    // "ok" gives 46 bytes. This must match the loop below exactly, or every start would point at
    // the wrong bytes.
    for (const Entry& e : pictures) indexSize += 4 + e.name.toUtf8().size() + 6 * 4 + 8 + 2 * 4;
    // The first block begins right after the index.
    quint64 start = quint64(kHeaderSize + indexSize);
    QByteArray index;
    put32(index, quint32(pictures.size()));
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const Entry& e = pictures[i];
        const QByteArray& bytes = stored[size_t(i)];
        const QByteArray name = e.name.toUtf8();
        put32(index, quint32(name.size()));
        index.append(name);
        put32(index, quint32(e.image.width()));
        put32(index, quint32(e.image.height()));
        put32(index, quint32(e.image.format()));
        put32(index, quint32(e.image.bytesPerLine()));
        // Negative offsets go out as two's complement; Fields::i32 turns them back.
        put32(index, quint32(e.image.offset().x()));
        put32(index, quint32(e.image.offset().y()));
        put64(index, start);
        put32(index, quint32(bytes.size()));
        put32(index, crc(bytes.constData(), bytes.size()));
        start += quint64(bytes.size());
    }
    QByteArray out(kMagic, 8);
    put32(out, quint32(index.size()));
    put32(out, crc(index.constData(), index.size()));
    out.append(index);
    for (const QByteArray& bytes : stored) out.append(bytes);
    return out;
}

// m_path, absolute and with native separators, serves only the messages; the file is opened with
// path as given.
File::File(const QString& path) : m_path(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())) {
    // Missing (or a link to nothing): "introuvable". There but not a file
    // that can be read (no right to it, a folder, a pipe, a device): "illisible".
    if (!QFileInfo::exists(path))
        throw std::runtime_error((QStringLiteral("Fichier d'images introuvable : ") + quoted(m_path)).toStdString());
    if (!machine::openRegularFile(m_file, path, QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw std::runtime_error((QStringLiteral("Fichier d'images illisible : ") + quoted(m_path)).toStdString());
    const qint64 size = m_file.size();
    uchar header[kHeaderSize];
    if (m_file.read(reinterpret_cast<char*>(header), kHeaderSize) != kHeaderSize || memcmp(header, kMagic, 8) != 0)
        damaged();
    const qint64 indexSize = qFromLittleEndian<quint32>(header + 8);
    // Read into qint64 from a u32, so neither comparison can overflow; both hold before anything
    // is allocated.
    if (indexSize > kMaxIndexSize || indexSize > size - kHeaderSize) damaged();
    QByteArray index(indexSize, Qt::Uninitialized);
    // Read, then CRC, then parse; parse gets the end of the index so no block may start inside the
    // header or index.
    if (m_file.read(index.data(), indexSize) != indexSize ||
        crc(index.constData(), indexSize) != qFromLittleEndian<quint32>(header + 12) ||
        !parse(index, kHeaderSize + indexSize, size))
        damaged();
}

// Every field against what read() does with it; false on the first that
// does not fit.
bool File::parse(const QByteArray& index, qint64 pixelsFrom, qint64 fileSize) {
    Fields f(index);
    quint32 count = 0;
    if (!f.u32(count)) return false;
    for (quint32 i = 0; i < count; ++i) {
        quint32 nameLength = 0, w = 0, h = 0, format = 0, bpl = 0, size = 0, checksum = 0;
        qint32 ox = 0, oy = 0;
        quint64 start = 0;
        QByteArray utf8;
        // The length is bounded before f.bytes, which itself fails when the name would run past
        // the index.
        if (!f.u32(nameLength) || nameLength == 0 || nameLength > kMaxNameLength || !f.bytes(nameLength, utf8))
            return false;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = decoder(utf8);
        // Invalid UTF-8 is refused, and so is a repeated name, which the hash would otherwise keep
        // only once.
        if (decoder.hasError() || m_index.contains(name)) return false;
        if (!f.u32(w) || !f.u32(h) || !f.u32(format) || !f.u32(bpl) || !f.i32(ox) || !f.i32(oy) || !f.u64(start) ||
            !f.u32(size) || !f.u32(checksum))
            return false;
        if (w < 1 || h < 1 || w > quint32(kMaxSide) || h > quint32(kMaxSide)) return false;
        // The range is checked before the value is cast to the enum.
        if (format >= quint32(QImage::NImageFormats) || !held(QImage::Format(format))) return false;
        if (bpl != lineLength(int(w))) return false;
        if (!placed(ox) || !placed(oy)) return false;
        const qint64 raw = qint64(bpl) * h;
        // raw is at most 67108864, so the int cast holds; a block longer than LZ4's bound for its
        // pixels cannot be their compression.
        if (size < 1 || qint64(size) > LZ4_compressBound(int(raw))) return false;
        // size is compared with fileSize − start, not start + size with fileSize, so a start near
        // 2^64 cannot wrap; start ≤ fileSize comes first.
        if (start < quint64(pixelsFrom) || start > quint64(fileSize) || size > quint64(fileSize) - start) return false;
        m_index.insert(name, {int(w), int(h), int(bpl), QImage::Format(format), QPoint(ox, oy), qint64(start),
                              qint64(size), checksum});
    }
    // Bytes left after the last entry make the index damaged.
    return f.atEnd();
}

void File::damaged(const QString& picture) const {
    QString message = QStringLiteral("Fichier d'images endommagé : ") + quoted(m_path);
    // With no picture named, the message names only the file.
    if (!picture.isEmpty()) message += QStringLiteral(" (image ") + quoted(picture) + QLatin1Char(')');
    throw std::runtime_error(message.toStdString());
}

QImage File::read(const QString& name) {
    const auto it = m_index.constFind(name);
    // An unknown name is no damage: a null image, which load turns into std::logic_error.
    if (it == m_index.constEnd()) return {};
    const Located& l = *it;
    QByteArray stored(l.size, Qt::Uninitialized);
    // The CRC is checked before decompression, so LZ4 only sees bytes exactly as they were
    // written.
    if (!m_file.seek(l.start) || m_file.read(stored.data(), l.size) != l.size ||
        crc(stored.constData(), l.size) != l.checksum)
        damaged(name);
    // A null QImage here means its memory could not be allocated.
    QImage image(l.width, l.height, l.format);
    if (image.isNull())
        throw std::runtime_error((QStringLiteral("Mémoire insuffisante pour lire ") + quoted(m_path) +
                                  QStringLiteral(" (image ") + quoted(name) + QLatin1Char(')'))
                                     .toStdString());
    // The whole picture at once, never past the image's own lines.
    const qint64 bytes = qint64(l.bytesPerLine) * l.height;
    // The decompression writes into bits() up to sizeInBytes, so the new image's layout must match
    // the stored one.
    if (image.bytesPerLine() != l.bytesPerLine || image.sizeInBytes() != bytes) damaged(name);
    // LZ4_decompress_safe never writes past the given capacity and returns a negative count on
    // malformed input.
    const int got = LZ4_decompress_safe(stored.constData(), reinterpret_cast<char*>(image.bits()), int(l.size),
                                        int(image.sizeInBytes()));
    // Anything short of the whole picture is refused, so no part is left uninitialised.
    if (got != bytes) damaged(name);
    image.setOffset(l.offset);
    return image;
}

namespace {

// The programs' file, opened once; or the file tests put in its place.
struct Current {
    QString chosen;
    std::unique_ptr<File> file;
    // Raised by each useFile call; fileChanges reports it.
    int changes = 0;
};
Current& current() {
    // A function-local static, created on first call.
    static Current c;
    return c;
}
File& file() {
    Current& c = current();
    // Opened once and kept; if the constructor throws, file stays empty and the next call tries
    // again.
    if (!c.file) c.file = std::make_unique<File>(c.chosen.isEmpty() ? path() : c.chosen);
    return *c.file;
}

} // namespace

// Resolved against the current folder at each call.
QString path() { return QDir::current().absoluteFilePath(kFileName); }

QImage find(const QString& name) { return file().read(name); }

QImage load(const QString& name) {
    QImage image = find(name);
    if (image.isNull())
        throw std::logic_error((QStringLiteral("Image introuvable dans le fichier d'images : ") +
                                quoted(file().path()) + QStringLiteral(" (image ") + quoted(name) + QLatin1Char(')'))
                                   .toStdString());
    return image;
}

bool has(const QString& name) { return file().has(name); }

void useFile(const QString& path) {
    current().chosen = path;
    // Closes the old file; the next file() call opens the chosen one.
    current().file.reset();
    ++current().changes;
}

int fileChanges() { return current().changes; }

} // namespace machine::pack
