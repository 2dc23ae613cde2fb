#include "pack.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>
#include <stdexcept>

namespace pics::pack {

namespace {

const char kMagic[8] = {'O', 'S', 'T', 'P', 'I', 'C', 'S', '1'};
constexpr int kAlign = 64;

void put32(QByteArray& out, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}
void put64(QByteArray& out, quint64 v) {
    const quint64 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 8);
}

struct Located {
    int width = 0, height = 0, bytesPerLine = 0;
    QImage::Format format = QImage::Format_Invalid;
    const uchar* pixels = nullptr;
};

// The mapped file and its index, read once.
class Reader {
public:
    Reader() {
        m_file.setFileName(pack::path());
        if (!m_file.open(QIODevice::ReadOnly))
            throw std::runtime_error("pictures file not found: " + m_file.fileName().toStdString());
        const qint64 size = m_file.size();
        m_data = m_file.map(0, size);
        if (!m_data || !parse(size))
            throw std::runtime_error("pictures file damaged: " + m_file.fileName().toStdString());
    }
    const Located* find(const QString& name) const {
        const auto it = m_index.constFind(name);
        return it == m_index.constEnd() ? nullptr : &*it;
    }

private:
    bool parse(qint64 size) {
        qint64 at = 0;
        auto u32 = [&](quint32& v) {
            if (at + 4 > size) return false;
            v = qFromLittleEndian<quint32>(m_data + at);
            at += 4;
            return true;
        };
        if (size < 12 || memcmp(m_data, kMagic, 8) != 0) return false;
        at = 8;
        quint32 count = 0;
        if (!u32(count)) return false;
        for (quint32 i = 0; i < count; ++i) {
            quint32 nameLen = 0, w = 0, h = 0, fmt = 0, bpl = 0;
            if (!u32(nameLen) || at + nameLen > size) return false;
            const QString name = QString::fromUtf8(reinterpret_cast<const char*>(m_data + at), nameLen);
            at += nameLen;
            if (!u32(w) || !u32(h) || !u32(fmt) || !u32(bpl) || at + 8 > size) return false;
            const quint64 offset = qFromLittleEndian<quint64>(m_data + at);
            at += 8;
            if (fmt == 0 || fmt >= QImage::NImageFormats || offset + quint64(bpl) * h > quint64(size)) return false;
            m_index.insert(name, {int(w), int(h), int(bpl), QImage::Format(fmt), m_data + offset});
        }
        return true;
    }

    QFile m_file;
    const uchar* m_data = nullptr;
    QHash<QString, Located> m_index;
};

} // namespace

QByteArray encode(const QList<Entry>& pictures) {
    QByteArray index;
    put32(index, quint32(pictures.size()));
    // Index size first, to know where the pixels start.
    qint64 indexSize = 8 + 4;
    for (const Entry& e : pictures) indexSize += 4 + e.name.toUtf8().size() + 4 * 4 + 8;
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
        put64(index, offset);
        const qsizetype bytes = e.image.sizeInBytes();
        const qsizetype padded = (bytes + kAlign - 1) / kAlign * kAlign;
        pixels.append(reinterpret_cast<const char*>(e.image.constBits()), bytes);
        pixels.append(QByteArray(padded - bytes, '\0'));
        offset += padded;
    }
    QByteArray out(kMagic, 8);
    out.append(index);
    out.append(QByteArray((indexSize + kAlign - 1) / kAlign * kAlign - indexSize, '\0'));
    out.append(pixels);
    return out;
}

QString path() {
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + kFileName;
        if (QFileInfo::exists(beside)) return beside;
    }
    const QString suite = qEnvironmentVariable("OSTRAL_SUITE_DIR");
    if (!suite.isEmpty() && QFileInfo::exists(suite + QLatin1Char('/') + kFileName))
        return suite + QLatin1Char('/') + kFileName;
    return QStringLiteral(OSTRAL_BUILT_SUITE_DIR "/") + kFileName;
}

QImage find(const QString& name) {
    static const Reader reader;
    const Located* l = reader.find(name);
    if (!l) return {};
    return QImage(l->pixels, l->width, l->height, l->bytesPerLine, l->format);
}

} // namespace pics::pack
