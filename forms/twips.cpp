#include "forms/twips.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFile>
#include <QtMath>

namespace forms {

QColor sysColor(SysColor c) {
    switch (c) {
    case SysColor::ButtonFace: return QColor(0xD4, 0xD0, 0xC8);
    case SysColor::WindowBackground: return Qt::white;
    case SysColor::WindowText: return Qt::black;
    case SysColor::ButtonText: return Qt::black;
    case SysColor::Desktop: return QColor(0x3A, 0x6E, 0xA5);
    case SysColor::AppWorkspace: return QColor(0x80, 0x80, 0x80);
    case SysColor::ButtonShadow: return QColor(0x80, 0x80, 0x80);
    case SysColor::ButtonHighlight: return Qt::white;
    case SysColor::ButtonDarkShadow: return QColor(0x40, 0x40, 0x40);
    case SysColor::Highlight: return QColor(0x0A, 0x24, 0x6A);
    case SysColor::HighlightText: return Qt::white;
    }
    return Qt::black;
}

QFont font(const QString& family, double points, bool bold, bool italic, bool underline) {
    QFont f(family);
    // Points at 96 dpi, whatever the screen's own resolution.
    f.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    // Liberation Sans stands in for MS Sans Serif, whose letters are a
    // little narrower: narrowed by 5 %, captions take the room they were
    // laid out for.
    if (family.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0) f.setStretch(95);
    return f;
}

bool textFits(const QFont& font, const QString& text, const QSize& room, int flags) {
    const QRect need = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), room), flags, text);
    return need.width() <= room.width() && need.height() <= room.height();
}

int pixelSize(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96.0 / 72.0);
}

QFont fittedFont(const QFont& font, const QString& text, const QSize& room, int flags, int leastPixels) {
    QFont f = font;
    const int own = pixelSize(font);
    for (int size = own; size > leastPixels; --size) {
        f.setPixelSize(size);
        if (textFits(f, text, room, flags)) return f;
    }
    f.setPixelSize(qMin(own, leastPixels));
    return f;
}

QFont defaultFont() { return font(QStringLiteral("MS Sans Serif"), 8.25); }

void installFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    // The design's MS Sans Serif becomes Liberation Sans: a plain sans with
    // a true bold face (the Wine fonts' MS Sans Serif and Tahoma have none
    // that Qt draws bold).
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

} // namespace forms
