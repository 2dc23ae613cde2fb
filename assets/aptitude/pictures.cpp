/*
 * Draws the aptitude tests' pictures and lists them by name in a catalogue: the test menu, the
 * three test windows, the review bubble, the return arrow, the red sad face, the three guided
 * examples, and one picture for each numerical and verbal item. Positions come from the twip
 * rectangles in layout.h, converted to pixels with pics::tw and forms::px, so that drawn cells lie
 * under the windows' click zones. Item contents come from the tables in items.h, so a picture and
 * its answer share one source. Text is sized by fitText, and wordsRow gives six words one common
 * size. Each catalogue entry holds a lambda that draws its picture only when called.
 */
#include "assets/aptitude/pictures.h"

#include "assets/aptitude/items.h"
#include "assets/aptitude/layout.h"
#include "assets/common/paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace aptitude {

namespace {

const QColor kNavy(0x1F, 0x2F, 0x6B);
const QColor kPurple(0x80, 0x00, 0x80);
// The test surface is also painted into the lower half of the bubble, so the bubble's corners
// blend into the test window.
const QColor kTestSurface(0xD6, 0xE6, 0xF4);
const QColor kExampleSurface(0xE6, 0xDE, 0xF2);
const QColor kMenuSurface(0xF4, 0xEE, 0xD8);

// Text made as large as `maxPixels` allows within `box`, on one line or, if
// it has a blank and that fits better, on two: the font and the text with
// its line break.
struct Fitted {
    QFont font;
    QString shown;
};
// Starts at maxPixels. At each size it tries the text on one line, then with its first blank
// turned into a line break, and stops at the first that fits; otherwise it drops one pixel. It
// stops at 9 px even if nothing fits, and then returns the one-line text at 9 px. If maxPixels is
// 9 or less, the loop never runs and the font stays at maxPixels.
Fitted fitText(const QRectF& box, const QString& text, int maxPixels, bool bold = true) {
    Fitted out{pics::pxFont(QStringLiteral("Arial"), maxPixels, bold), text};
    // Text fits when its widest line is no wider than the box and its line height times its line
    // count is no taller than the box.
    auto fits = [&](const QString& t) {
        const QFontMetricsF fm(out.font);
        qreal w = 0;
        const QStringList lines = t.split(QLatin1Char('\n'));
        for (const QString& l : lines) w = qMax(w, fm.horizontalAdvance(l));
        return w <= box.width() && fm.height() * lines.size() <= box.height();
    };
    // Only the first blank is tried, so "Intrus figuré" can become "Intrus" over "figuré", and a
    // three-word text always breaks after its first word. A blank at index 0 is never used as a
    // break.
    const int blank = text.indexOf(QLatin1Char(' '));
    while (out.font.pixelSize() > 9) {
        if (fits(out.shown)) break;
        if (blank > 0) {
            QString two = text;
            two[blank] = QLatin1Char('\n');
            if (fits(two)) {
                out.shown = two;
                break;
            }
        }
        out.font.setPixelSize(out.font.pixelSize() - 1);
    }
    return out;
}

void drawFitted(QPainter& p, const QRectF& box, const Fitted& f, const QColor& colour) {
    p.setFont(f.font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, f.shown);
}

void fittedText(QPainter& p, const QRectF& box, const QString& text, int maxPixels, const QColor& colour,
                bool bold = true) {
    drawFitted(p, box, fitText(box, text, maxPixels, bold), colour);
}

// Six words in their six cells, all in one size: the largest, up to
// `maxPixels`, at which each fits its cell. A word drawn smaller than the
// others would stand out from them and give itself away.
void wordsRow(QPainter& p, const std::array<QRectF, 6>& cells, const std::array<const char*, 6>& words,
              int maxPixels) {
    int pixels = maxPixels;
    // First pass: the smallest fitted size over the six cells. A long word in one cell therefore
    // shrinks all six.
    for (int k = 0; k < 6; ++k)
        pixels = qMin(pixels, fitText(cells[k], QString::fromUtf8(words[k]), maxPixels).font.pixelSize());
    // Second pass refits each word with the common size as its cap. A short word keeps that size,
    // but it may still be broken onto two lines if that fits better.
    for (int k = 0; k < 6; ++k) drawFitted(p, cells[k], fitText(cells[k], QString::fromUtf8(words[k]), pixels), kNavy);
}

void titleAndLogo(QPainter& p, const QRect& titleBox, const QString& title, const QColor& colour, int pixels) {
    // The logo always sits in the top-left 70 px square, so each title box starts at x = 90 to
    // clear it.
    pics::framedLogo(p, QRect(10, 8, 70, 70));
    pics::titleText(p, titleBox, title, pics::pxFont(QStringLiteral("Comic Sans MS"), pixels, true), colour);
}

// --- Item pictures of the numerical and verbal tests ---

QImage seriesPicture(const SeriesItem& item) {
    // The six choices in the cells of every item picture, under the six
    // click zones, so that the frame a zone takes lies on its cell.
    QImage img = drawings::itemFrame();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The series along the top, above the cells, its missing term as a
    // question mark.
    const QRectF band(cellCentre(0).x() - 45, 1, cellCentre(5).x() - cellCentre(0).x() + 90, cellCentre(0).y() - 51);
    p.setPen(QPen(QColor(0xC8, 0x9A, 0x2A), 1.5));
    p.setBrush(QColor(0xFF, 0xF4, 0xCC));
    p.drawRoundedRect(band, 10, 10);
    // Six equal slots: five for the terms and the last for the question mark, which is drawn in
    // red.
    const qreal step = band.width() / 6;
    for (int i = 0; i < 6; ++i) {
        const QRectF slot(band.left() + step * i, band.top(), step, band.height());
        const QString t = i < 5 ? QString::number(item.terms[i]) : QStringLiteral("?");
        fittedText(p, slot.adjusted(4, 0, -4, 0), t, 26, i < 5 ? kNavy : QColor(0xC0, 0x20, 0x20));
    }
    for (int k = 0; k < 6; ++k) {
        const QPointF c = cellCentre(k);
        // Each choice is fitted into an 80 × 80 box centred on its cell, at up to 34 px.
        fittedText(p, QRectF(c.x() - 40, c.y() - 40, 80, 80), QString::number(item.choices[k]), 34, kNavy);
    }
    p.end();
    return img;
}

QImage wordsPicture(const WordsItem& item) {
    // Uses the same frame and word layout as drawings::verbalWords, so the test's word cells match
    // the zones.
    QImage img = drawings::itemFrame();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawings::verbalWords(p, item);
    p.end();
    return img;
}

// --- Window pictures ---

void wordButton(QPainter& p, const QRectF& r, const QString& word, int pixels) {
    // A vertical gradient from white to pale blue-grey. The word is inset 3 px at the sides and 2
    // px top and bottom.
    p.setPen(QPen(QColor(0x50, 0x60, 0x80), 1.2));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1, QColor(0xD8, 0xE0, 0xEC));
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
    fittedText(p, r.adjusted(3, 2, -3, -2), word, pixels, kNavy);
}

void areaPanel(QPainter& p, const QRect& r, const QString& heading, const QColor& colour) {
    pics::shadowPanel(p, r, QColor(0xFF, 0xFF, 0xF6), colour, 3, 5);
    // The heading band is inset 12 px at each side and 8 px from the top, and is 28 px tall.
    const QRect h(r.left() + 12, r.top() + 8, r.width() - 24, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(h, 8, 8);
    p.setPen(Qt::white);
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 19, true));
    p.drawText(h, Qt::AlignCenter, heading);
}

QImage menu() {
    QImage img(773, 542, QImage::Format_RGB32);
    pics::texture(img, img.rect(), kMenuSurface, 0x7E575u, 10);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    titleAndLogo(p, QRect(90, 8, 640, 74), QStringLiteral("Quelques exemples de tests"), kPurple, 44);

    // Each area ends just below its pair of buttons.
    const QRectF num0 = pics::tw(menuNumButton(0)), num1 = pics::tw(menuNumButton(1));
    const QRectF fig0 = pics::tw(menuIntrusButton(0)), fig1 = pics::tw(menuIntrusButton(1));
    const QRectF verb0 = pics::tw(menuVerbalButton(0));
    // The numerical area reaches 18 px beyond its buttons on both sides. It runs from y = 92,
    // under the title, to 12 px below the buttons.
    const QRect numArea = QRectF(num0.left() - 18, 92, num1.right() - num0.left() + 36, num0.bottom() + 12 - 92).toRect();
    // The figure area extends 20 px to the left of its first button and only 12 px to the right of
    // its second.
    const QRect figArea = QRectF(fig0.left() - 20, 92, fig1.right() - fig0.left() + 32, fig0.bottom() + 12 - 92).toRect();
    // The verbal area takes the figure area's width and sits 16 px below it. It ends 12 px below
    // the first verbal button.
    const QRect verbArea(figArea.left(), figArea.bottom() + 16, figArea.width(),
                         int(verb0.bottom() + 12) - (figArea.bottom() + 16));
    areaPanel(p, numArea, QString::fromUtf8("Numérique"), QColor(0xC0, 0x60, 0x10));
    areaPanel(p, figArea, QString::fromUtf8("Intrus figuré"), QColor(0x20, 0x70, 0xB0));
    areaPanel(p, verbArea, QStringLiteral("Verbal"), QColor(0x2E, 0x8B, 0x3A));

    // Numérique: boxes 1 to 5, then two empty boxes.
    {
        // Seven 32 px boxes with 6 px gaps: 7·32 + 6·6 = 260 px, centred in the numerical area.
        const qreal size = 32, gap = 6, total = 7 * size + 6 * gap;
        const qreal left = numArea.center().x() - total / 2, top = numArea.top() + 62;
        for (int i = 0; i < 7; ++i) {
            const QRectF b(left + i * (size + gap), top, size, size);
            p.setPen(QPen(QColor(0x80, 0x40, 0x00), 2));
            p.setBrush(i < 5 ? QColor(0xFF, 0xE0, 0xA0) : QColor(Qt::white));
            p.drawRect(b);
            if (i < 5) fittedText(p, b, QString::number(i + 1), 20, kNavy);
        }
    }
    // Intrus figuré: square, diamond, hexagon, white square, triangle, disc.
    {
        // Six 30 px slots with 10 px gaps: 6·30 + 5·10 = 230 px, centred in the figure area.
        const qreal size = 30, gap = 10, total = 6 * size + 5 * gap;
        const qreal left = figArea.center().x() - total / 2, cy = figArea.top() + 78;
        auto centre = [&](int i) { return QPointF(left + i * (size + gap) + size / 2, cy); };
        auto poly = [&](int i, int sides, qreal startDeg, qreal r) {
            QPolygonF pg;
            for (int s = 0; s < sides; ++s) {
                // The y offset is negated because image y grows downward. A start angle of 90°
                // puts the first vertex straight up, giving the diamond and the upward triangle
                // below.
                const qreal a = qDegreesToRadians(startDeg + 360.0 * s / sides);
                pg << centre(i) + QPointF(r * qCos(a), -r * qSin(a));
            }
            return pg;
        };
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
        p.setBrush(QColor(0xE0, 0x34, 0x2B));
        p.drawRect(QRectF(centre(0) - QPointF(14, 14), QSizeF(28, 28)));
        p.setBrush(QColor(0x2F, 0x6F, 0xD6));
        p.drawPolygon(poly(1, 4, 90, 17));
        p.setBrush(QColor(0x2E, 0x9E, 0x44));
        p.drawPolygon(poly(2, 6, 0, 16));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(centre(3) - QPointF(14, 14), QSizeF(28, 28)));
        p.setBrush(QColor(0xF2, 0x8C, 0x1A));
        p.drawPolygon(poly(4, 3, 90, 18));
        p.setBrush(QColor(0x8E, 0x44, 0xAD));
        p.drawEllipse(centre(5), 15, 15);
    }
    // Verbal: five word buttons.
    {
        const QStringList words{QStringLiteral("Pomme"), QStringLiteral("Banane"), QStringLiteral("Poireau"),
                                QStringLiteral("Cerise"), QStringLiteral("Orange")};
        // Five 50 px buttons with 5 px gaps: 5·50 + 4·5 = 270 px.
        const qreal w = 50, gap = 5, total = 5 * w + 4 * gap;
        const qreal left = verbArea.center().x() - total / 2, top = verbArea.top() + 56;
        for (int i = 0; i < 5; ++i) wordButton(p, QRectF(left + i * (w + gap), top, w, 26), words[i], 12);
    }
    // A light panel behind the hint and the mouse.
    const QRectF hint = pics::tw(menuHint());
    // The panel reaches 34 px left of the hint but only 8 px on the other sides, so it also covers
    // the mouse, which lies to the left of the hint.
    pics::shadowPanel(p, hint.adjusted(-34, -8, 8, 8).toRect(), QColor(0xFF, 0xFA, 0xE8), QColor(0xC0, 0x00, 0x00), 2, 4);
    p.end();
    return img;
}

// The stopwatch whose dark field lies under the chrono label.
void stopwatch(QPainter& p, const QRectF& field) {
    // The dial is centred 10 px above the chrono field's centre, with a 42 px radius. The crown,
    // its cap and the tilted button are drawn above it first, so the bezel drawn next covers their
    // lower ends.
    const QPointF c(field.center().x(), field.center().y() - 10);
    const qreal r = 42;
    p.setPen(QPen(QColor(0x40, 0x40, 0x48), 3));
    p.setBrush(QColor(0xB8, 0xBC, 0xC4));
    p.drawRect(QRectF(c.x() - 7, c.y() - r - 14, 14, 12));
    p.drawRoundedRect(QRectF(c.x() - 14, c.y() - r - 20, 28, 8), 3, 3);
    p.save();
    p.translate(c);
    p.rotate(40);
    p.drawRect(QRectF(-5, -r - 10, 10, 10));
    p.restore();
    QRadialGradient g(c - QPointF(12, 12), r * 1.4);
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1, QColor(0xD8, 0xDC, 0xE4));
    p.setBrush(QColor(0xE0, 0x34, 0x2B));
    p.setPen(QPen(QColor(0x80, 0x10, 0x10), 2));
    p.drawEllipse(c, r + 6, r + 6);
    p.setBrush(g);
    p.setPen(QPen(QColor(0x60, 0x60, 0x68), 1.5));
    p.drawEllipse(c, r, r);
    // Twelve ticks 30° apart, measured clockwise from the top using (sin, −cos). Every third tick
    // is longer and thicker.
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(30.0 * i);
        const qreal in = i % 3 == 0 ? r - 9 : r - 5;
        p.setPen(QPen(QColor(0x30, 0x30, 0x40), i % 3 == 0 ? 2.5 : 1.5));
        p.drawLine(c + QPointF(in * qSin(a), -in * qCos(a)), c + QPointF((r - 2) * qSin(a), -(r - 2) * qCos(a)));
    }
    p.setPen(QPen(QColor(0xC0, 0x10, 0x10), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(18, -26));
    p.setBrush(QColor(0xC0, 0x10, 0x10));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 3.5, 3.5);
    // The oval field of the chrono.
    p.setPen(QPen(QColor(0x10, 0x10, 0x20), 2));
    p.setBrush(QColor(0x1A, 0x24, 0x4A));
    p.drawEllipse(field.adjusted(-4, -2, 4, 2));
}

QImage testWindow(const QString& title) {
    QImage img(800, 600, QImage::Format_RGB32);
    pics::texture(img, img.rect(), kTestSurface, 0x7E57u, 10);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    titleAndLogo(p, QRect(90, 10, 470, 74), title, QColor(0x00, 0x40, 0xA0), 46);
    // The white panel around the item and its counter.
    const QRectF item(forms::px(kItemLeft), forms::px(kItemTop), kItemWidthPx + 2, kItemHeightPx + 2);
    const QRectF counter = QRectF(pics::tw(counterRect())).united(QRectF(pics::tw(itemCountRect())));
    // The panel spans from 10 px left of and 8 px above the counter labels to 14 px right of and
    // 12 px below the item picture.
    const QRect panel = QRectF(counter.left() - 10, counter.top() - 8, item.right() + 14 - (counter.left() - 10),
                               item.bottom() + 12 - (counter.top() - 8)).toRect();
    pics::shadowPanel(p, panel, Qt::white, kNavy, 2, 5);
    p.setPen(QPen(QColor(0xB0, 0xB8, 0xC8), 1));
    // A thin divider runs 5 px below the counter labels, inset 6 px from the panel's sides.
    p.drawLine(QPointF(panel.left() + 6, counter.bottom() + 5), QPointF(panel.right() - 6, counter.bottom() + 5));
    stopwatch(p, pics::tw(chronoRect()));
    p.end();
    return img;
}

QImage bubble() {
    QImage img(kBubbleWidthPx, kBubbleHeightPx, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Below the panel's edge the window's surface shows round the corners.
    p.fillRect(QRectF(0, img.height() / 2, img.width(), img.height()), kTestSurface);
    // The arrow's tip is at the horizontal middle (81.5 px for the 163 px bubble), at y = 1. Its
    // base at y = 20 overlaps the box's top edge at y = 16, so their union has no seam.
    const qreal tip = img.width() / 2.0;
    QPainterPath box;
    box.addRoundedRect(QRectF(1.5, 16, img.width() - 3, img.height() - 17.5), 12, 12);
    QPainterPath arrow;
    arrow.moveTo(tip, 1);
    arrow.lineTo(tip + 14, 20);
    arrow.lineTo(tip - 14, 20);
    arrow.closeSubpath();
    const QPainterPath shape = box.united(arrow);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0, QColor(0xD8, 0xF5, 0xC8));
    g.setColorAt(1, QColor(0xA8, 0xE0, 0x90));
    p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 2));
    p.setBrush(g);
    p.drawPath(shape);
    p.end();
    return img;
}

// A red arrow curving back, the exit picture beside "Retour".
QImage curvedArrow() {
    QImage img(25, 25, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arc;
    arc.moveTo(21, 21);
    arc.cubicTo(22, 6, 12, 4, 7, 9);
    // The arc is stroked twice, first 6 px in dark red and then 3.5 px in bright red, which leaves
    // a dark outline around it.
    p.setPen(QPen(QColor(0xA0, 0x00, 0x00), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    p.setPen(QPen(QColor(0xE8, 0x20, 0x20), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    QPolygonF head;
    head << QPointF(1, 12) << QPointF(12, 2) << QPointF(13, 15);
    p.setPen(QPen(QColor(0xA0, 0x00, 0x00), 1));
    p.setBrush(QColor(0xE8, 0x20, 0x20));
    p.drawPolygon(head);
    p.end();
    return img;
}

// The guided examples: a framed row of six cells under the six zones.
enum class ExampleKind { Figures, Series, Words };

void exampleArrow(QPainter& p, QPointF c, qreal deg, const QColor& colour) {
    drawings::blockArrow(p, c, deg, 64, 14, colour);
}

QImage example(ExampleKind kind) {
    QImage img(kExamplePictureWidth, kExamplePictureHeight, QImage::Format_RGB32);
    pics::texture(img, img.rect(), kExampleSurface, 0xE0u + int(kind), 10);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QString title = kind == ExampleKind::Figures ? QString::fromUtf8("Tests figurés")
                          : kind == ExampleKind::Series ? QString::fromUtf8("Tests numériques")
                                                        : QString::fromUtf8("Tests verbaux");
    titleAndLogo(p, QRect(90, 8, 590, 74), title, kPurple, 46);
    const QRectF first = pics::tw(exampleZone(0)), last = pics::tw(exampleZone(5));
    // The white row reaches 12 px beyond the outer zones at the sides and 10 px above and below
    // them.
    const QRect row = QRectF(first.left() - 12, first.top() - 10, last.right() - first.left() + 24, first.height() + 20).toRect();
    pics::shadowPanel(p, row, Qt::white, kNavy, 2, 5);
    for (int k = 0; k < 6; ++k) {
        const QRectF z = pics::tw(exampleZone(k));
        p.setPen(QPen(QColor(0x9A, 0xA8, 0xB8), 1.5));
        p.setBrush(QColor(0xF6, 0xF8, 0xFB));
        p.drawRoundedRect(z.adjusted(2, 2, -2, -2), 8, 8);
    }
    auto centre = [](int k) { return QRectF(pics::tw(exampleZone(k))).center(); };
    switch (kind) {
    // The disc in the fourth cell is the only figure that is not an arrow. The series example's
    // answer 6 and the words example's "Poireau" also sit in the fourth cell.
    case ExampleKind::Figures:
        exampleArrow(p, centre(0), 90, QColor(0xE0, 0x20, 0x20));
        exampleArrow(p, centre(1), -90, QColor(0xF2, 0x8C, 0x1A));
        exampleArrow(p, centre(2), 135, QColor(0x2E, 0x9E, 0x44));
        p.setPen(QPen(QColor(0x10, 0x30, 0x90), 1.5));
        p.setBrush(QColor(0x2F, 0x5F, 0xD6));
        p.drawEllipse(centre(3), 30, 30);
        exampleArrow(p, centre(4), 0, QColor(0xF2, 0x8C, 0x1A));
        exampleArrow(p, centre(5), 135, QColor(0x7C, 0xC4, 0xF0));
        break;
    case ExampleKind::Series: {
        const SeriesItem& item = seriesExample();
        // The series above the row, the choices in its cells.
        QString series;
        // Each term is followed by three spaces, then the question mark: "1   2   3   4   5   ?".
        // Since it has blanks, fitText may break it after the first term.
        for (int t : item.terms) series += QString::number(t) + QStringLiteral("   ");
        series += QStringLiteral("?");
        const QRectF band = pics::tw(exampleSeriesStrip());
        p.setPen(QPen(QColor(0xC8, 0x9A, 0x2A), 1.5));
        p.setBrush(QColor(0xFF, 0xF4, 0xCC));
        p.drawRoundedRect(band, 10, 10);
        fittedText(p, band, series, 24, kNavy);
        for (int k = 0; k < 6; ++k)
            fittedText(p, pics::tw(exampleZone(k)).adjusted(8, 8, -8, -8), QString::number(item.choices[k]), 34, kNavy);
        break;
    }
    case ExampleKind::Words: {
        std::array<QRectF, 6> cells;
        for (int k = 0; k < 6; ++k) cells[k] = QRectF(pics::tw(exampleZone(k))).adjusted(5, 5, -5, -5);
        // Inset 5 px and capped at 17 px, the same cap the test's word pictures use.
        wordsRow(p, cells, wordsExample().words, 17);
        break;
    }
    }
    p.end();
    return img;
}

// The wrong-answer face: the sad face in red.
QImage redSadFace() {
    // Converted to ARGB32 so that the per-pixel reads and writes below work on one known format.
    QImage img = pics::emoji(QStringLiteral("1f641"), 32).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The yellow of the face becomes red; the dark features stay.
            if (c.alpha() > 0 && c.red() > 150 && c.green() > 100 && c.blue() < 120)
                img.setPixelColor(x, y, QColor(0xE0, qMax(0, c.green() - 150), 0x20, c.alpha()));
        }
    }
    return img;
}

} // namespace

// Each word cell is 84 × 80 px, centred on its cell, and all six share one size through wordsRow.
void drawings::verbalWords(QPainter& p, const WordsItem& item) {
    std::array<QRectF, 6> cells;
    for (int k = 0; k < 6; ++k) {
        const QPointF c = cellCentre(k);
        cells[k] = QRectF(c.x() - 42, c.y() - 40, 84, 80);
    }
    wordsRow(p, cells, item.words, 17);
}

// The figure and verbal test windows are the same picture under two names. Examples take the
// suffix 0, and items 1 to 20 read table index n − 1. Each lambda captures n by value, so every
// entry keeps its own item. The figure items come from drawings::intrus under the names of the
// Images JPEG files.
pics::Catalogue catalogue() {
    pics::Catalogue c;
    c.append({QStringLiteral("aptitude/menu"), [] { return menu(); }});
    c.append({QStringLiteral("aptitude/figure"), [] { return testWindow(QStringLiteral("Trouve l'intrus")); }});
    c.append({QStringLiteral("aptitude/num"), [] { return testWindow(QString::fromUtf8("Complète la suite")); }});
    c.append({QStringLiteral("aptitude/verbal"), [] { return testWindow(QStringLiteral("Trouve l'intrus")); }});
    c.append({QStringLiteral("aptitude/bubble"), [] { return bubble(); }});
    c.append({QStringLiteral("aptitude/retour"), [] { return curvedArrow(); }});
    c.append({QStringLiteral("aptitude/sad"), [] { return redSadFace(); }});
    c.append({QStringLiteral("aptitude/figure0"), [] { return example(ExampleKind::Figures); }});
    c.append({QStringLiteral("aptitude/num0"), [] { return example(ExampleKind::Series); }});
    c.append({QStringLiteral("aptitude/verbal0"), [] { return example(ExampleKind::Words); }});
    for (int n = 1; n <= kItemCount; ++n) {
        c.append({QStringLiteral("aptitude/num%1").arg(n), [n] { return seriesPicture(seriesItems()[n - 1]); }});
        c.append({QStringLiteral("aptitude/verbal%1").arg(n), [n] { return wordsPicture(wordsItems()[n - 1]); }});
    }
    for (int n = 1; n <= kItemCount; ++n)
        c.append({QStringLiteral("Images/Intrus%1.jpg").arg(n), [n] { return drawings::intrus(n); }});
    return c;
}

} // namespace aptitude
