#include "machine/picturecheck.h"

#include <QImageReader>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

namespace machine {

namespace {

using Bytes = const unsigned char*;

quint32 bigEndian32(Bytes p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }
quint32 littleEndian32(Bytes p) { return quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0]; }
quint16 littleEndian16(Bytes p) { return quint16(p[1] << 8 | p[0]); }

// ---------------------------------------------------------------- JPEG

// libjpeg's error manager: a fatal error jumps back, a warning about the
// data marks the file damaged.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    bool damaged;
};

[[noreturn]] void jpegFatal(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1); }

void jpegMessage(j_common_ptr info, int level) {
    if (level >= 0) return; // traces
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    switch (errors->manager.msg_code) {
        // About the file's labels, not its picture.
        case JWRN_JFIF_MAJOR:
        case JWRN_ADOBE_XFORM: return;
        // Corrupt coded data, a premature end, a broken scan sequence.
        default: errors->damaged = true;
    }
}

// Decodes the whole file: every coefficient of every scan, to the end of
// image marker, where every fault of the data shows. The picture itself is
// only put together at an eighth of its size, in one row of memory (the
// reader that shows it does the rest).
bool jpegWhole(const QByteArray& bytes) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFatal;
    errors.manager.emit_message = jpegMessage;
    errors.damaged = false;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<Bytes>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // A picture larger than the reader takes is refused by it before it
    // decodes anything: not decoded here either.
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    if (limit > 0 && qint64(info.image_width) * info.image_height * 4 > limit) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    info.do_block_smoothing = FALSE;
    jpeg_start_decompress(&info);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * JDIMENSION(info.output_components), 1);
    while (!errors.damaged && info.output_scanline < info.output_height) jpeg_read_scanlines(&info, row, 1);
    if (!errors.damaged) jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return !errors.damaged;
}

// ----------------------------------------------------------------- PNG

quint32 crc32(Bytes p, quint32 n) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (quint32 i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Chunks from IHDR to IEND, each inside the file with its CRC right, image
// data among them.
bool pngWhole(Bytes p, qsizetype size) {
    qsizetype at = 8;
    bool data = false;
    for (bool first = true; at + 12 <= size; first = false) {
        const quint32 length = bigEndian32(p + at);
        if (length > 0x7FFFFFFFu || qsizetype(length) > size - at - 12) return false;
        Bytes type = p + at + 4;
        if (crc32(type, 4 + length) != bigEndian32(type + 4 + length)) return false;
        if (first && std::memcmp(type, "IHDR", 4) != 0) return false;
        if (std::memcmp(type, "IDAT", 4) == 0) data = true;
        if (std::memcmp(type, "IEND", 4) == 0) return data;
        at += 12 + qsizetype(length);
    }
    return false;
}

// ----------------------------------------------------------------- GIF

// The blocks from the screen descriptor to the trailer, each inside the
// file, with at least one image.
bool gifWhole(Bytes p, qsizetype size) {
    if (size < 13) return false;
    qsizetype at = 13;
    if (p[10] & 0x80) at += 3 << ((p[10] & 7) + 1);
    auto subBlocks = [&] {
        while (at < size) {
            const int n = p[at++];
            if (n == 0) return true;
            at += n;
        }
        return false;
    };
    bool image = false;
    while (at < size) {
        switch (p[at++]) {
            case 0x21: // extension: its label, then its data
                ++at;
                if (!subBlocks()) return false;
                break;
            case 0x2C: { // image: its descriptor, colour table, code size, data
                if (at + 9 > size) return false;
                const unsigned char flags = p[at + 8];
                at += 9;
                if (flags & 0x80) at += 3 << ((flags & 7) + 1);
                ++at;
                if (!subBlocks()) return false;
                image = true;
                break;
            }
            case 0x3B: return image;
            default: return false;
        }
    }
    return false;
}

// ----------------------------------------------------------------- BMP

// The file as long as its header says, and, for rows stored uncompressed,
// as long as its rows.
bool bmpWhole(Bytes p, qsizetype size) {
    if (size < 26) return false;
    const quint32 fileSize = littleEndian32(p + 2);
    const quint32 offset = littleEndian32(p + 10);
    const quint32 header = littleEndian32(p + 14);
    if (qint64(fileSize) > size || qint64(offset) > size) return false;
    qint64 width = 0, height = 0, bits = 0;
    quint32 compression = 0;
    if (header == 12) {
        width = littleEndian16(p + 18);
        height = littleEndian16(p + 20);
        bits = littleEndian16(p + 24);
    } else if (header >= 40 && size >= 34) {
        width = qint32(littleEndian32(p + 18));
        height = qint32(littleEndian32(p + 22));
        bits = littleEndian16(p + 28);
        compression = littleEndian32(p + 30);
    } else {
        return true; // left to the reader
    }
    const bool rows = compression == 0 || compression == 3; // uncompressed, or bit fields
    if (!rows || width <= 0 || bits <= 0) return true;
    const qint64 line = (width * bits + 31) / 32 * 4;
    return qint64(offset) + line * (height < 0 ? -height : height) <= size;
}

} // namespace

bool pictureBytesWhole(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<Bytes>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) return jpegWhole(bytes);
    if (bytes.startsWith("\x89PNG\r\n\x1A\n")) return pngWhole(p, size);
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return gifWhole(p, size);
    if (bytes.startsWith("BM")) return bmpWhole(p, size);
    return true;
}

} // namespace machine
