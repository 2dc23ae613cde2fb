/*
 * Build-time drawing helpers shared by every program's pictures: reproducible grain textures,
 * bevelled and shadowed panels, outlined title text, text along an arc, the green tick, and
 * conversions from twips to pixels. texture() and texturedPixmap() both go through grainTile(),
 * whose grain comes from the lcg() generator. The same seed, amplitude and tile size therefore
 * always give the same pixels. Each painter-based helper saves and restores the painter's state
 * around its own pen and render-hint changes.
 */
#include "assets/common/paint.h"

#include "forms/twips.h"

#include <QPainterPath>
#include <QtMath>

namespace pics {

namespace {
// A linear congruential step on the caller's state. It returns the upper 24 bits, dropping the low
// bits, whose cycles are short.
quint32 lcg(quint32& s) {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}
} // namespace

namespace {
// One square of grain, repeated over larger surfaces: the eye does not see
// the repeat, and drawing stays quick.
QImage grainTile(const QColor& base, quint32 seed, int amplitude, int size) {
    QImage tile(size, size, QImage::Format_RGB32);
    // A seed of 0 draws the same grain as a seed of 1.
    quint32 s = seed ? seed : 1u;
    // Coarse mottling plus fine grain, as a scanned paper or cloth; the
    // coarse cells wrap so the tile repeats seamlessly.
    const int cell = 8;
    // texture() only passes multiples of 8, so cw cells of 8 pixels cover the tile exactly, and
    // the modulo wraps at the edges.
    const int cw = size / cell;
    QVector<int> coarse(cw * cw);
    // Each coarse value lies in -amplitude..amplitude; with amplitude 18, that is -18..18.
    for (int& v : coarse) v = int(lcg(s) % (2 * amplitude + 1)) - amplitude;
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        const int cy = (y / cell) % cw;
        for (int x = 0; x < size; ++x) {
            const int cx = (x / cell) % cw;
            // Half the coarse value, plus fine noise centred on zero. With amplitude 18: -9..9
            // plus -9..9, so d is in -18..18. One lcg value is drawn per pixel in row order, so
            // the grain also depends on the tile size.
            const int d = coarse[cy * cw + cx] / 2 + int(lcg(s) % (amplitude + 1)) - amplitude / 2;
            line[x] = qRgb(qBound(0, base.red() + d, 255), qBound(0, base.green() + d, 255),
                           qBound(0, base.blue() + d, 255));
        }
    }
    return tile;
}
} // namespace

void texture(QImage& img, const QRect& r, const QColor& base, quint32 seed, int amplitude) {
    // Tile side: the area's longer side, capped at 256, rounded up to a multiple of 8, at least 8.
    // A 50 x 20 area gives 56; a 300 x 40 area gives 256; an empty area gives 8.
    const QRect area = r.intersected(img.rect());
    const int size = qMin(256, qMax(area.width(), area.height()));
    const QImage tile = grainTile(base, seed, amplitude, qMax(8, (size + 7) / 8 * 8));
    QPainter p(&img);
    p.drawTiledPixmap(area, QPixmap::fromImage(tile));
}

QPixmap texturedPixmap(const QSize& size, const QColor& base, quint32 seed, int amplitude) {
    // The texture covers the whole image, overwriting the uninitialised buffer.
    QImage img(size, QImage::Format_RGB32);
    texture(img, img.rect(), base, seed, amplitude);
    return QPixmap::fromImage(img);
}

void bevelPanel(QPainter& p, const QRect& r, const QColor& face, int bevel) {
    p.save();
    p.fillRect(r, face);
    // Ring i is inset by i pixels. For bevel 4, the top and left rings are lightened by 150, 142,
    // 134, 126 and the bottom and right darkened by 160, 150, 140, 130. The darker lines are drawn
    // last, so they win at the shared corners.
    for (int i = 0; i < bevel; ++i) {
        p.setPen(face.lighter(150 - i * 8));
        p.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
        p.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
        p.setPen(face.darker(160 - i * 10));
        p.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
        p.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
    }
    p.restore();
}

void shadowPanel(QPainter& p, const QRect& r, const QColor& fill, const QColor& frame, int frameWidth, int shadow) {
    p.save();
    // Drawn first and offset down-right, so only an L-shaped strip of shadow shows beside the
    // panel.
    p.fillRect(r.translated(shadow, shadow), QColor(0, 0, 0, 90));
    p.fillRect(r, fill);
    p.setPen(QPen(frame, frameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // Insets the frame about half the pen width so it lies within r: width 3 gives
    // adjusted(1,1,-1,-1), width 4 gives adjusted(2,2,-3,-3).
    const int h = frameWidth / 2;
    p.drawRect(r.adjusted(h, h, -h - (frameWidth % 2 ? 0 : 1), -h - (frameWidth % 2 ? 0 : 1)));
    p.restore();
}

void titleText(QPainter& p, const QRect& r, const QString& text, const QFont& f, const QColor& fill,
               const QColor& outline, int flags) {
    // Drawn as text, not as outlines: the glyphs are rasterised once and the
    // shadow, the outline (a ring of copies) and the fill reuse them.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(f);
    // The caller's horizontal alignment is kept; vertical alignment is always centred.
    const int lineFlags = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignVCenter;
    // For a 36 px font, the ring is 2 and 8 copies are drawn; for 54 px, it is 3 and 16 copies. A
    // font with no pixel size reports -1, giving the 1.5 minimum.
    const qreal ring = qMax(1.5, f.pixelSize() / 18.0);
    auto draw = [&](qreal dx, qreal dy) { p.drawText(QRectF(r).translated(dx, dy), lineFlags, text); };
    p.setPen(QColor(0, 0, 0, 80));
    // The shadow goes down first, so the outline copies and the fill cover it.
    draw(3, 3);
    p.setPen(outline);
    const int steps = ring > 2 ? 16 : 8;
    for (int i = 0; i < steps; ++i) {
        const qreal a = 2 * M_PI * i / steps;
        draw(ring * qCos(a), ring * qSin(a));
    }
    p.setPen(fill);
    draw(0, 0);
    p.restore();
}

void arcText(QPainter& p, const QPointF& centre, qreal radius, qreal startDeg, qreal endDeg, const QString& text,
             const QFont& f, const QColor& fill, const QColor& outline) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFontMetricsF fm(f);
    const qreal total = fm.horizontalAdvance(text);
    const qreal span = qDegreesToRadians(startDeg - endDeg);
    const qreal arcLen = qAbs(span) * radius;
    // Centres the text on the arc; a text longer than the arc starts before startDeg.
    qreal pos = (arcLen - total) / 2;
    for (const QChar c : text) {
        const qreal w = fm.horizontalAdvance(c);
        // The angle of the letter's middle. Letters advance towards lower angles, that is,
        // clockwise on screen.
        const qreal a = qDegreesToRadians(startDeg) - (pos + w / 2) / radius;
        // y is subtracted because screen y grows downward while 90 degrees is the top.
        const QPointF at(centre.x() + radius * qCos(a), centre.y() - radius * qSin(a));
        p.save();
        p.translate(at);
        // Makes the baseline tangent to the arc: at 90 degrees the rotation is 0 and the letter
        // stands upright.
        p.rotate(90 - qRadiansToDegrees(a));
        QPainterPath path;
        path.addText(QPointF(-w / 2, 0), f, QString(c));
        // The stroke is drawn before the fill, so the fill covers its inner half.
        p.setPen(QPen(outline, qMax(2.0, f.pixelSize() / 10.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.fillPath(path, fill);
        p.restore();
        pos += w;
    }
    p.restore();
}

QStringList sectorBarWords() {
    // Fifteen entries, in the zones' order.
    return {QStringLiteral("Agriculture Horticulture"), QString::fromUtf8("Arts appliqués"),
            QString::fromUtf8("Bâtiment Travaux publics"), QString::fromUtf8("Bois Matériaux"),
            QString::fromUtf8("Chimie Matériaux"),         QStringLiteral("Habillement Couture"),
            QStringLiteral("Industries Arts graphiques"),  QString::fromUtf8("Mécanique Automobile"),
            QString::fromUtf8("Métallurgie"),              QString::fromUtf8("Electricité Electronique"),
            QString::fromUtf8("Hôtellerie Alimentation"),  QStringLiteral("Sanitaire et social"),
            QStringLiteral("Soins personnels"),            QStringLiteral("Bureautique Commerce"),
            QStringLiteral("Transport Manutention")};
}

void tick(QPainter& p, int size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The path is laid out in a 32-unit square. Size 16 scales by 0.5, so the pens become 3.5 and
    // 2.25 pixels.
    p.scale(size / 32.0, size / 32.0);
    QPainterPath path;
    path.moveTo(4, 17);
    path.lineTo(12, 26);
    path.lineTo(28, 6);
    p.setPen(QPen(QColor(0x0B, 0x5D, 0x1E), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    // The narrower light stroke over the dark one leaves a dark rim of 1.25 units on each side.
    p.setPen(QPen(QColor(0x2E, 0xB8, 0x3C), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

QRect tw(int left, int top, int width, int height) { return forms::pxRect(left, top, width, height); }
QRect tw(const QRect& twips) { return tw(twips.x(), twips.y(), twips.width(), twips.height()); }
QPoint tw(const QPoint& twips) { return QPoint(forms::px(twips.x()), forms::px(twips.y())); }

QFont pxFont(const QString& family, int pixels, bool bold, bool italic) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QImage transparentPicture(int w, int h, const std::function<void(QPainter&)>& draw) {
    // A new QImage's pixels are undefined, hence the transparent fill.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // Ends the painting before the image is returned.
    p.end();
    return img;
}

} // namespace pics
