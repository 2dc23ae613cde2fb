// Numbers shared by the suite's common pictures and the windows that show
// them.
#pragma once

#include <QColor>
#include <QSize>

namespace common::layout {

// The backdrop's picture; beyond it, on a larger screen, the same green.
constexpr QSize kBackdropSize(1457, 875);
inline QColor backdropGreen() { return QColor(0x5E, 0x9C, 0x4A); }
// The backdrop is built as parts: a square of grain repeated over it, and the
// suite's name embossed at this many places, each part with its place.
constexpr int kBackdropWords = 11;
// The light blue of the introduction picture's surface (the dialog shows it
// where its client area goes beyond the picture).
inline QColor introSurface() { return QColor(0xB4, 0xD8, 0xF2); }

} // namespace common::layout
