// The twenty odd-one-out items of the figure test: six framed cells under
// the six click zones, one figure in each. In every item five figures share
// one property and vary among themselves in colour, size and direction; the
// odd figure lacks that property. An item lists its five figures apart from
// its odd one, and the picture puts the odd one where the answer key
// CleIntrus says, so that the picture and the key cannot disagree.
#include "assets/aptitude/pictures.h"

#include "assets/aptitude/items.h"
#include "assets/aptitude/layout.h"
#include "assets/common/paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace aptitude::drawings {

namespace {

using Figure = std::function<void(QPainter&, QPointF)>;

const QColor kRed(0xE0, 0x34, 0x2B), kGreen(0x2E, 0x9E, 0x44), kBlue(0x2F, 0x6F, 0xD6), kOrange(0xF2, 0x8C, 0x1A),
    kPurple(0x8E, 0x44, 0xAD), kTeal(0x16, 0x9C, 0x9C), kYellow(0xF2, 0xC5, 0x11), kNavy(0x1F, 0x2F, 0x6B),
    kPink(0xE8, 0x5A, 0x9B), kBlack(0x22, 0x22, 0x22);

// Points of a regular polygon (radius r, first corner at `startDeg`, 90 =
// straight up).
QPolygonF polygon(QPointF c, qreal r, int sides, qreal startDeg = 90) {
    QPolygonF p;
    for (int i = 0; i < sides; ++i) {
        const qreal a = qDegreesToRadians(startDeg + 360.0 * i / sides);
        p << QPointF(c.x() + r * qCos(a), c.y() - r * qSin(a));
    }
    return p;
}

QPolygonF star(QPointF c, qreal outer, qreal inner, int points = 5) {
    QPolygonF p;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal a = qDegreesToRadians(90 + 180.0 * i / points);
        const qreal r = i % 2 ? inner : outer;
        p << QPointF(c.x() + r * qCos(a), c.y() - r * qSin(a));
    }
    return p;
}

QPolygonF rectAround(QPointF c, qreal w, qreal h) {
    return QPolygonF(QRectF(c.x() - w / 2, c.y() - h / 2, w, h));
}

Figure arrowFigure(qreal deg, qreal length, qreal shaft, QColor colour) {
    return [=](QPainter& p, QPointF c) { blockArrow(p, c, deg, length, shaft, colour); };
}

// A thin arrow: a line with an open head.
Figure lineArrowFigure(qreal deg, qreal length, QColor colour) {
    return [=](QPainter& p, QPointF c) {
        p.save();
        p.translate(c);
        p.rotate(-deg);
        p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(-length / 2, 0), QPointF(length / 2, 0));
        p.drawLine(QPointF(length / 2, 0), QPointF(length / 2 - 16, -13));
        p.drawLine(QPointF(length / 2, 0), QPointF(length / 2 - 16, 13));
        p.restore();
    };
}

Figure filled(QPolygonF shape, QColor colour) {
    return [=](QPainter& p, QPointF c) {
        p.setPen(QPen(colour.darker(150), 2));
        p.setBrush(colour);
        p.drawPolygon(shape.translated(c));
    };
}

Figure filledEllipse(qreal w, qreal h, QColor colour) {
    return [=](QPainter& p, QPointF c) {
        p.setPen(QPen(colour.darker(150), 2));
        p.setBrush(colour);
        p.drawEllipse(c, w / 2, h / 2);
    };
}

// An outline; `gapSide` >= 0 leaves that side of a polygon out (an open
// figure); `dotted` draws it in dots.
Figure outline(QPolygonF shape, QColor colour, int gapSide = -1, bool dotted = false) {
    return [=](QPainter& p, QPointF c) {
        QPen pen(colour, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (dotted) pen.setDashPattern({0.1, 2.2});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QPolygonF s = shape.translated(c);
        if (gapSide < 0) {
            p.drawPolygon(s);
            return;
        }
        QPainterPath path;
        const int n = s.size();
        path.moveTo(s[(gapSide + 1) % n]);
        for (int i = 2; i <= n; ++i) path.lineTo(s[(gapSide + i) % n]);
        p.drawPath(path);
    };
}

Figure outlineCircle(qreal r, QColor colour, bool dotted = false) {
    return [=](QPainter& p, QPointF c) {
        QPen pen(colour, 5, Qt::SolidLine, Qt::RoundCap);
        if (dotted) pen.setDashPattern({0.1, 2.2});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r);
    };
}

// A shape filled with stripes at `deg` (0 = horizontal), or with dots when
// `deg` is below 0.
Figure patterned(QPainterPath shape, QColor colour, qreal deg) {
    return [=](QPainter& p, QPointF c) {
        const QPainterPath s = shape.translated(c);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(s);
        p.setClipPath(s);
        if (deg >= 0) {
            p.translate(c);
            p.rotate(-deg);
            p.setPen(QPen(colour, 4.5));
            for (int y = -60; y <= 60; y += 10) p.drawLine(QPointF(-60, y), QPointF(60, y));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            for (int y = -60; y <= 60; y += 11)
                for (int x = -60; x <= 60; x += 11) p.drawEllipse(c + QPointF(x + (y / 11 % 2 ? 5.5 : 0), y), 2.8, 2.8);
        }
        p.restore();
        p.setPen(QPen(colour.darker(140), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(s);
    };
}

QPolygonF ellipseAround(QPointF c, qreal w, qreal h) {
    QPainterPath p;
    p.addEllipse(c, w / 2, h / 2);
    return p.toFillPolygon();
}

QPainterPath pathOf(const QPolygonF& poly) {
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    return p;
}

QPainterPath circlePath(qreal r) {
    QPainterPath p;
    p.addEllipse(QPointF(0, 0), r, r);
    return p;
}

QPainterPath heartPath(qreal s) {
    QPainterPath p;
    p.moveTo(0, s * 0.9);
    p.cubicTo(-s * 1.3, s * 0.05, -s * 0.85, -s * 1.05, 0, -s * 0.42);
    p.cubicTo(s * 0.85, -s * 1.05, s * 1.3, s * 0.05, 0, s * 0.9);
    return p;
}

// A flag on a pole: the colours in order, stripes vertical or horizontal.
Figure flag(std::vector<QColor> colours, bool vertical) {
    return [=](QPainter& p, QPointF c) {
        const QRectF cloth(c.x() - 26, c.y() - 30, 60, 40);
        p.setPen(QPen(QColor(0x6B, 0x4A, 0x2B), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cloth.left() - 3, cloth.top() - 4), QPointF(cloth.left() - 3, c.y() + 36));
        const int n = int(colours.size());
        for (int i = 0; i < n; ++i) {
            QRectF band = vertical ? QRectF(cloth.left() + cloth.width() * i / n, cloth.top(), cloth.width() / n, cloth.height())
                                   : QRectF(cloth.left(), cloth.top() + cloth.height() * i / n, cloth.width(), cloth.height() / n);
            p.fillRect(band, colours[i]);
        }
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(cloth);
    };
}

// A sewing button: round (or square) with two or four holes.
Figure sewingButton(qreal r, QColor colour, int holes, bool square = false) {
    return [=](QPainter& p, QPointF c) {
        p.setPen(QPen(colour.darker(150), 2));
        p.setBrush(colour);
        if (square) p.drawRoundedRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), r * 0.12, r * 0.12);
        else p.drawEllipse(c, r, r);
        p.setPen(QPen(colour.darker(125), 2));
        p.setBrush(Qt::NoBrush);
        const qreal inner = r * 0.72;
        if (square) p.drawRoundedRect(QRectF(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner), 3, 3);
        else p.drawEllipse(c, inner, inner);
        p.setPen(Qt::NoPen);
        p.setBrush(colour.darker(210));
        const qreal d = r * 0.24, h = r * 0.11 + 1.5;
        if (holes == 2) {
            p.drawEllipse(c + QPointF(-d, 0), h, h);
            p.drawEllipse(c + QPointF(d, 0), h, h);
        } else {
            for (QPointF o : {QPointF(-d, -d), QPointF(d, -d), QPointF(-d, d), QPointF(d, d)}) p.drawEllipse(c + o, h, h);
        }
    };
}

Figure emojiFigure(const char* code, int size = 72) {
    return [=](QPainter& p, QPointF c) {
        p.drawPixmap(QPointF(c.x() - size / 2.0, c.y() - size / 2.0), pics::emoji(QString::fromLatin1(code), size));
    };
}

// A tear-off calendar page, in French: the month above, the day below.
Figure calendarPage() {
    return [](QPainter& p, QPointF c) {
        const QRectF page(c.x() - 28, c.y() - 30, 56, 60);
        const QRectF band(page.left(), page.top(), page.width(), 20);
        QPainterPath sheet;
        sheet.addRoundedRect(page, 5, 5);
        p.fillPath(sheet, QColor(0xFA, 0xFA, 0xFA));
        p.save();
        p.setClipPath(sheet);
        p.fillRect(band, kRed);
        p.restore();
        p.setPen(QPen(QColor(0x8A, 0x8A, 0x8A), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(sheet);
        p.setPen(Qt::white);
        p.setFont(pics::pxFont(QStringLiteral("Arial"), 14, true));
        p.drawText(band, Qt::AlignCenter, QStringLiteral("JUIL."));
        p.setPen(kBlack);
        p.setFont(pics::pxFont(QStringLiteral("Arial"), 30, true));
        p.drawText(QRectF(page.left(), band.bottom(), page.width(), page.bottom() - band.bottom()), Qt::AlignCenter,
                   QStringLiteral("14"));
    };
}

// One item: the five figures that share the item's property, left to right,
// and the odd figure, which the picture places where the answer key says.
struct Item {
    std::array<Figure, 5> alike;
    Figure odd;
};

Item emojis(std::array<const char*, 5> alike, const char* odd) {
    Item it;
    for (int k = 0; k < 5; ++k) it.alike[k] = emojiFigure(alike[k]);
    it.odd = emojiFigure(odd);
    return it;
}

Item item(int n) {
    const QPointF o(0, 0);
    switch (n) {
    case 1:  // arrows, block and thin, and a heart
        return {.alike = {arrowFigure(0, 66, 14, kRed), lineArrowFigure(135, 66, kGreen), arrowFigure(200, 60, 16, kBlue),
                          arrowFigure(-90, 62, 16, kPurple), lineArrowFigure(40, 62, kOrange)},
                .odd = [](QPainter& p, QPointF c) {
                    p.setPen(QPen(kRed.darker(140), 1.5));
                    p.setBrush(kRed);
                    p.drawPath(heartPath(30).translated(c + QPointF(0, 2)));
                }};
    // In items 2 to 4 two figures are curved, so that "the only round one"
    // is no second answer.
    case 2:  // closed outlines, and a hexagon with one side left open
        return {.alike = {outline(polygon(o, 34, 3), kBlue), outlineCircle(30, kRed), outline(rectAround(o, 56, 56), kGreen),
                          outline(star(o, 36, 15), kOrange), outline(heartPath(30).toFillPolygon().translated(0, 3), kTeal)},
                .odd = outline(polygon(o, 32, 6, 0), kPurple, 0)};
    case 3:  // solid outlines, and a dotted one
        return {.alike = {outlineCircle(30, kRed), outline(rectAround(o, 54, 54), kBlue), outline(star(o, 36, 15), kPurple),
                          outline(ellipseAround(o, 66, 40), kOrange), outline(polygon(o, 32, 6, 0), kNavy)},
                .odd = outline(polygon(o, 36, 3), kGreen, -1, true)};
    case 4:  // stripes in every direction, and dots
        return {.alike = {patterned(circlePath(32), kBlue, 0), patterned(pathOf(polygon(o, 38, 3)), kGreen, 90),
                          patterned(pathOf(polygon(o, 33, 6, 0)), kPurple, 45),
                          patterned(heartPath(33).translated(0, 3), kOrange, 135),
                          patterned(pathOf(polygon(o, 35, 4)), kTeal, 0)},
                .odd = patterned(pathOf(rectAround(o, 56, 56)), kRed, -1)};
    case 5:  // arrows going right, block and thin, and one going left
        return {.alike = {arrowFigure(0, 68, 14, kRed), lineArrowFigure(30, 64, kGreen), arrowFigure(-35, 60, 16, kBlue),
                          lineArrowFigure(0, 64, kPurple), arrowFigure(15, 54, 12, kOrange)},
                .odd = arrowFigure(180, 66, 14, kOrange)};
    case 6: {  // straight sides, and a disc
        // Two triangles and three squares, regular, upright and of one size,
        // each colour on two figures: the curve is the one difference.
        const QPolygonF triangle = polygon(o, 42, 3).translated(0, 10.5);
        return {.alike = {filled(triangle, kOrange), filled(rectAround(o, 52, 52), kBlue),
                          filled(rectAround(o, 52, 52), kOrange), filled(triangle, kGreen),
                          filled(rectAround(o, 52, 52), kGreen)},
                .odd = filledEllipse(60, 60, kBlue)};
    }
    case 7:  // four sides, and a pentagon (on its point, like the diamond,
             // so that standing on a side is not what sets one apart)
        return {.alike = {filled(rectAround(o, 52, 52), kRed), filled(rectAround(o, 36, 64), kGreen),
                          filled(polygon(o, 36, 4), kBlue),
                          filled(QPolygonF({QPointF(-34, 22), QPointF(34, 22), QPointF(18, -22), QPointF(-18, -22)}), kPurple),
                          filled(QPolygonF({QPointF(-36, 20), QPointF(16, 20), QPointF(36, -20), QPointF(-16, -20)}), kTeal)},
                .odd = filled(polygon(o, 34, 5, -90), kOrange)};
    case 8: {  // flags of three vertical stripes, and one of three horizontal stripes
        // Every flag has red, and every other colour is on two to four
        // flags, so that the stripes' direction is the one difference.
        const QColor white(0xFA, 0xFA, 0xFA);
        return {.alike = {flag({kBlue, white, kRed}, true), flag({kGreen, white, kRed}, true),
                          flag({kGreen, kYellow, kRed}, true), flag({kBlue, kYellow, kRed}, true),
                          flag({kRed, kYellow, kBlue}, true)},
                .odd = flag({kRed, white, kGreen}, false)};
    }
    case 9:  // flowers, each on its stem, and a mushroom
        return emojis({"1f337", "1f33b", "1f339", "1f33c", "1f490"}, "1f344");
    case 10:  // living beings, and a robot
        return emojis({"1f41f", "1f333", "1f426", "1f335", "1f40c"}, "1f916");
    case 11:  // DIY tools, and a fork and knife
        return emojis({"1f528", "1fa9b", "1f527", "1fa9a", "1f5dc"}, "1f374");
    case 12:  // time (with a dial or without), and a compass
        return {.alike = {emojiFigure("23f0"), emojiFigure("231b"), calendarPage(), emojiFigure("23f1"),
                          emojiFigure("1f570")},
                .odd = emojiFigure("1f9ed")};
    case 13:  // summer heat, and a scarf
        return emojis({"2600", "1f3d6", "1f366", "1f576", "1fa73"}, "1f9e3");
    case 14:  // school, and a beach parasol
        return emojis({"1f392", "270f", "1f4da", "1f4d0", "1f3eb"}, "26f1");
    case 15:  // hearing, and the eyes
        return emojis({"1f442", "1f3a7", "1f514", "1f4e2", "1f3b5"}, "1f440");
    case 16:  // round buttons, and a square one
        return {.alike = {sewingButton(30, kRed, 4), sewingButton(24, kYellow, 2), sewingButton(33, kGreen, 2),
                          sewingButton(27, kBlue, 4), sewingButton(31, kPurple, 2)},
                .odd = sewingButton(28, kBlue, 4, true)};
    case 17:  // writing on paper, and a laptop
        return emojis({"1f4f0", "2709", "1f4d6", "1f4dd", "1f4dc"}, "1f4bb");
    case 18:  // new communication technologies, and a letter box
        return emojis({"1f4f1", "1f6f0", "1f4bb", "1f4e1", "1f4f6"}, "1f4ee");
    case 19:  // starting signs, and stop
        return emojis({"25b6", "1f680", "1f7e2", "1f3c3", "1f44d"}, "1f6d1");
    case 20:  // joy, and tears
        return emojis({"1f389", "1f388", "1f382", "1f604", "1f381"}, "1f622");
    }
    throw std::out_of_range("odd-one-out item " + std::to_string(n));
}

// Draws item n in the six cells of `img`: the odd figure in cell
// `oddCell`, the five others in their order in the other cells; with
// `onlyOdd`, the odd figure alone.
void drawItem(QImage& img, int n, int oddCell, bool onlyOdd) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const Item it = item(n);
    for (int k = 0, alike = 0; k < 6; ++k) {
        if (onlyOdd && k != oddCell) continue;
        p.save();
        (k == oddCell ? it.odd : it.alike[alike++])(p, cellCentre(k));
        p.restore();
    }
}

} // namespace

void blockArrow(QPainter& p, QPointF centre, qreal deg, qreal length, qreal shaft, const QColor& colour) {
    const qreal head = shaft * 2.2, headLength = length * 0.42;
    QPainterPath a;
    a.moveTo(-length / 2, -shaft / 2);
    a.lineTo(length / 2 - headLength, -shaft / 2);
    a.lineTo(length / 2 - headLength, -head / 2);
    a.lineTo(length / 2, 0);
    a.lineTo(length / 2 - headLength, head / 2);
    a.lineTo(length / 2 - headLength, shaft / 2);
    a.lineTo(-length / 2, shaft / 2);
    a.closeSubpath();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(-deg);
    p.setPen(QPen(colour.darker(140), 1.5));
    p.setBrush(colour);
    p.drawPath(t.map(a));
}

QImage itemFrame() {
    QImage img(kItemWidthPx, kItemHeightPx, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 6; ++k) {
        const QPointF c = cellCentre(k);
        const QRectF cell(c.x() - 45, c.y() - 45, 90, 90);
        p.setPen(QPen(QColor(0x9A, 0xA8, 0xB8), 1.5));
        p.setBrush(QColor(0xF6, 0xF8, 0xFB));
        p.drawRoundedRect(cell, 8, 8);
    }
    p.end();
    return img;
}

QImage intrus(int n) {
    QImage img = itemFrame();
    drawItem(img, n, CleIntrus.at(n - 1) - 1, false);
    return img;
}

QImage intrusOddFigure(int n, int cell) {
    QImage img = itemFrame();
    drawItem(img, n, cell, true);
    return img;
}

} // namespace aptitude::drawings
