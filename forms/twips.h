// Geometry, colours and fonts of the forms layer: the one place where the
// window model's units (twips, 24-bit BGR colours, point sizes at 96 dpi)
// become Qt's (pixels, QColor, pixel-sized fonts).
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

namespace forms {

// 15 twips to a pixel.
constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) noexcept {
    // Rounded to the nearest pixel, halves away from zero.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int twips(int pixels) noexcept { return pixels * kTwipsPerPixel; }
inline QRect pxRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

// A 24-bit colour with red in the low byte: 0x0000FF is red, 0xFF0000 blue.
inline QColor bgr(quint32 v) {
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}
inline quint32 toBgr(const QColor& c) {
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

// The system's named colours the windows use.
enum class SysColor { ButtonFace, WindowBackground, WindowText, ButtonText, Desktop, AppWorkspace,
                      ButtonShadow, ButtonHighlight, ButtonDarkShadow, Highlight, HighlightText };
QColor sysColor(SysColor c);

// A font by family and point size, as the windows were designed at 96 dpi.
// Families are the design names ("Comic Sans MS", "Arial", "MS Sans Serif");
// installFonts() maps them to the free fonts installed here.
QFont font(const QString& family, double points, bool bold = false, bool italic = false,
           bool underline = false);
// Whether `text`, laid out with `flags` (Qt::TextWordWrap for several lines)
// in `font`, fits `room` (pixels).
bool textFits(const QFont& font, const QString& text, const QSize& room, int flags);
// The largest size, from `font`'s own down to `leastPixels`, at which `text`
// fits `room` laid out with `flags`; the least size when none does. A room
// of unlimited height (QWIDGETSIZE_MAX) fits the text to its width only.
QFont fittedFont(const QFont& font, const QString& text, const QSize& room, int flags, int leastPixels);
// The size of a font in pixels (96 dpi).
int pixelSize(const QFont& font);
// The default font of windows and controls: MS Sans Serif 8.25 pt.
QFont defaultFont();
// Registers the substitutions; called once by the program start.
void installFonts();

} // namespace forms
