// Whether the bytes of a picture file are whole. Qt's readers show a JPEG,
// BMP or GIF cut short with its missing part filled in, and a JPEG whose
// coded data is damaged as it could be decoded, without a word: these
// checks tell such files from sound ones before they are shown.
#pragma once

#include <QByteArray>

namespace machine {

// False when the bytes are of a format checked here and are cut short or
// damaged: a JPEG whose decoding reports a fault (libjpeg's warnings
// included: corrupt coded data, a premature end), a PNG with a chunk cut
// or failing its CRC or without its IEND chunk, a GIF whose blocks run past
// the file or that lacks its trailer, a BMP shorter than its header says.
// True for sound files of these formats and for any other bytes, which
// are left to the image reader (a text file, an empty file).
bool pictureBytesWhole(const QByteArray& bytes);

} // namespace machine
