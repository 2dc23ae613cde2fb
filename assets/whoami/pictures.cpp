/*
 * Draws the clue game's pictures with QPainter into QImages: two 800 x 600 stage windows placed
 * from a StageLayout, a 67 x 36 pointing hand and two 32 x 32 faces. catalogue pairs each picture
 * name with a lambda that calls the drawing function, so a picture is drawn only when its lambda
 * is called. stagePicture lays down the textured surface, logo and title, then the bubble, the
 * list's frame, the letter box's socket and the figure, in that order so that later shapes cover
 * earlier ones. Its shaded flag switches the jobs look to the diplomas look.
 */
#include "assets/whoami/pictures.h"

#include "assets/common/paint.h"
#include "assets/common/pictures.h"
#include "assets/whoami/layout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace whoami {

namespace {

// Background of both stage windows, handed to pics::texture.
const QColor kSurface(0xFB, 0xF3, 0xDC);
const QColor kBubbleFill(0xDD, 0xEE, 0xFF);
const QColor kBubbleLine(0x1F, 0x4F, 0xC0);
const QColor kOrange(0xF0, 0x80, 0x10);

// The large speech bubble around the clue and the clue number, its tail
// ending at a small head marked with a question mark.
void bubble(QPainter& p, const QRect& texte) {
    // kItemRect is the clue number's place; the body is widened to its left edge so that one
    // bubble holds both the number and the clue text.
    const QRect item = pics::tw(kItemRect);
    // Narrower on the right, where the instructions begin.
    const int left = qMin(texte.left(), item.left()) - 30;
    // Top 16 above the number, right edge 15 past the clue text, bottom 30 below it.
    const QRect body(left, item.top() - 16, texte.right() + 15 - left, texte.bottom() - item.top() + 16 + 30);
    const QPointF head(body.left() + 26, body.bottom() + 62);
    QPainterPath path;
    path.addRoundedRect(body, 46, 46);
    QPainterPath tail;
    tail.moveTo(body.left() + 48, body.bottom() - 6);
    tail.lineTo(head.x() + 8, head.y() - 22);
    tail.lineTo(body.left() + 92, body.bottom() - 6);
    tail.closeSubpath();
    // Uniting the tail with the rounded body gives one outline, so the pen draws no seam where the
    // tail joins.
    path = path.united(tail);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow is filled first, offset 5 right and 6 down, so the bubble drawn over it leaves
    // only its lower right edge showing.
    p.drawPath(path.translated(5, 6));
    p.setPen(QPen(kBubbleLine, 3));
    p.setBrush(kBubbleFill);
    p.drawPath(path);
    // The small head.
    p.setBrush(QColor(0xFF, 0xE0, 0xB8));
    p.setPen(QPen(QColor(0x50, 0x30, 0x20), 2));
    p.drawEllipse(head, 21, 21);
    p.setPen(QPen(kBubbleLine, 1));
    p.setFont(pics::pxFont(QStringLiteral("Arial"), 26, true));
    p.setPen(QColor(0xC0, 0x00, 0x00));
    p.drawText(QRectF(head.x() - 21, head.y() - 21, 42, 42), Qt::AlignCenter, QStringLiteral("?"));
    // Gives the caller back its pen, brush and font.
    p.restore();
}

// A black cartoon figure scratching its head, question marks above it.
void puzzledFigure(QPainter& p, const QPointF& feet, qreal scale) {
    p.save();
    // Every coordinate below is relative to the feet, with negative y going up; the scale also
    // scales pen widths and fonts.
    p.translate(feet);
    p.scale(scale, scale);
    const QColor ink(0x10, 0x10, 0x10);
    p.setPen(QPen(ink, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Legs and body.
    p.drawLine(QPointF(-14, 0), QPointF(-4, -52));
    p.drawLine(QPointF(14, 0), QPointF(4, -52));
    p.drawLine(QPointF(-20, 0), QPointF(-8, 0));
    p.drawLine(QPointF(8, 0), QPointF(20, 0));
    QPainterPath body;
    body.moveTo(-16, -50);
    body.quadTo(-20, -90, -6, -112);
    body.lineTo(6, -112);
    body.quadTo(20, -90, 16, -50);
    body.closeSubpath();
    p.setBrush(ink);
    p.drawPath(body);
    // One arm hanging, the other raised to scratch the head.
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(-12, -104), QPointF(-30, -70));
    p.drawLine(QPointF(-30, -70), QPointF(-24, -50));
    QPainterPath arm;
    arm.moveTo(12, -104);
    arm.quadTo(44, -120, 30, -150);
    p.drawPath(arm);
    // Head.
    p.setBrush(Qt::white);
    p.setPen(QPen(ink, 5));
    p.drawEllipse(QPointF(0, -140), 24, 26);
    // Fingers on the head.
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(28, -152), QPointF(18, -160));
    p.drawLine(QPointF(31, -147), QPointF(21, -153));
    // Face: eyes looking up, a wavy mouth.
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(-9, -146), 3.5, 4.5);
    p.drawEllipse(QPointF(7, -146), 3.5, 4.5);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    mouth.moveTo(-10, -128);
    mouth.cubicTo(-5, -133, 0, -123, 5, -128);
    mouth.cubicTo(8, -131, 10, -129, 11, -128);
    p.drawPath(mouth);
    // Question marks.
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 30, true));
    p.setPen(QColor(0xC0, 0x00, 0x00));
    p.drawText(QPointF(-42, -172), QStringLiteral("?"));
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 22, true));
    p.drawText(QPointF(-18, -182), QStringLiteral("?"));
    p.restore();
}

QImage stagePicture(const StageLayout& l, const QString& title, bool shaded) {
    QImage img(800, 600, QImage::Format_RGB32);
    // shaded passes a different value to pics::texture for each of the two windows.
    pics::texture(img, img.rect(), kSurface, shaded ? 1702 : 1701, 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    pics::framedLogo(p, QRect(10, 8, 70, 70));
    pics::titleText(p, QRect(100, 6, 680, 76), title, pics::pxFont(QStringLiteral("Comic Sans MS"), 46, true),
                    shaded ? QColor(0xC0, 0x30, 0x00) : QColor(0x10, 0x40, 0xB0));

    bubble(p, pics::tw(l.texte));

    // The frame around the list.
    const QRect list = pics::tw(l.list);
    // The frame reaches 12 px past the list on each side; the hole cut from it is only 2 px larger
    // than the list, leaving a 10 px coloured band.
    const QRect frame = list.adjusted(-12, -12, 12, 12);
    QPainterPath ring;
    ring.addRoundedRect(frame, 10, 10);
    QPainterPath hole;
    hole.addRect(list.adjusted(-2, -2, 2, 2));
    ring = ring.subtracted(hole);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    // Shadow before the ring, offset (4, 5), so the ring covers it as the bubble covers its own.
    p.drawPath(ring.translated(4, 5));
    // Diplomas window: a yellow-to-orange gradient along the frame's diagonal; jobs window: flat
    // orange.
    if (shaded) {
        QLinearGradient g(frame.topLeft(), frame.bottomRight());
        g.setColorAt(0, QColor(0xFF, 0xE8, 0x30));
        g.setColorAt(1, QColor(0xF0, 0x70, 0x00));
        p.setBrush(g);
    } else {
        p.setBrush(kOrange);
    }
    p.setPen(QPen(QColor(0x90, 0x40, 0x00), 1.5));
    p.drawPath(ring);

    // A dark socket around the letter box.
    const QPoint t = pics::tw(l.text1);
    // The letter box's side, taken through the same pics::tw as its position; the socket adds 5 on
    // every side.
    const int s = pics::tw(0, 0, kText1Size, 0).width();
    p.setPen(QPen(QColor(0x90, 0x40, 0x00), 2));
    p.setBrush(kOrange);
    p.drawRoundedRect(QRect(t.x() - 5, t.y() - 5, s + 10, s + 10), 5, 5);

    // The figure, under the place of the faces, left of the list.
    const QPoint faces = pics::tw(l.faces);
    const qreal left = pics::tw(l.consi1).left();
    // Midway between consi1's left edge and the frame's left edge (list.left() - 12): for example,
    // 360 and 468 give (360 + 456) / 2 = 408 as the x of the figure's feet, whose y is fixed at
    // 505.
    const qreal centre = (left + list.left() - 12) / 2.0;
    Q_UNUSED(faces);
    puzzledFigure(p, QPointF(centre, 505), 0.95);
    p.end();
    return img;
}

QImage hand() {
    QImage img(67, 36, QImage::Format_RGB32);
    img.fill(QColor(0xFF, 0xF4, 0xB0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xC0, 0x80, 0x00), 1));
    p.setBrush(Qt::NoBrush);
    // Half-pixel offsets put the 1 px antialiased border on pixel centres, so it stays one row
    // wide instead of spreading over two.
    p.drawRoundedRect(QRectF(0.5, 0.5, 66, 35), 6, 6);
    const QColor skin(0xFF, 0xCF, 0x9A), line(0x7A, 0x45, 0x18);
    // Cuff.
    p.setPen(QPen(line, 1.3));
    p.setBrush(QColor(0x2F, 0x6F, 0xD0));
    p.drawRoundedRect(QRectF(3, 8, 10, 22), 2, 2);
    // Closed fingers and palm.
    p.setBrush(skin);
    QPainterPath palm;
    palm.addRoundedRect(QRectF(12, 9, 24, 21), 8, 8);
    // The index finger pointing right.
    QPainterPath finger;
    finger.addRoundedRect(QRectF(26, 10, 37, 8), 4, 4);
    // Palm and finger united are stroked as one outline, with no line across the finger's root.
    p.drawPath(palm.united(finger));
    // Folded fingers and the thumb.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) p.drawArc(QRectF(26 + i * 0.0, 17 + i * 4.2, 12, 5.5), -90 * 16, 180 * 16);
    p.drawLine(QPointF(18, 12), QPointF(27, 14));
    p.drawArc(QRectF(56, 11, 4, 6), -60 * 16, 120 * 16);
    p.end();
    return img;
}

QImage face(bool happy) {
    // ARGB filled transparent, so only the round face covers what it is drawn on, unlike the
    // opaque RGB32 hand.
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x30, 0x18, 0x00);
    p.setPen(QPen(happy ? QColor(0xB0, 0x80, 0x00) : QColor(0x80, 0x00, 0x00), 1.5));
    QRadialGradient g(QPointF(12, 11), 18);
    g.setColorAt(0, happy ? QColor(0xFF, 0xF5, 0x80) : QColor(0xFF, 0x80, 0x70));
    g.setColorAt(1, happy ? QColor(0xFF, 0xC8, 0x00) : QColor(0xD8, 0x10, 0x10));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QRectF(10, 10, 3.5, 5));
    p.drawEllipse(QRectF(18.5, 10, 3.5, 5));
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the smile starts 20° below the right and runs 140°
    // clockwise over the ellipse's lower half; the frown runs 130° counter-clockwise over the
    // upper half of an ellipse set lower in the face.
    if (happy) p.drawArc(QRectF(8.5, 11, 15, 12), -20 * 16, -140 * 16);
    else p.drawArc(QRectF(9, 20, 14, 9), 25 * 16, 130 * 16);
    p.end();
    return img;
}

} // namespace

// The diplomas window is the one drawn with shaded true; the names match those the pictures::
// helpers look up.
pics::Catalogue catalogue() {
    return {
        {QStringLiteral("whoami/jobs"),
         [] { return stagePicture(kJobsLayout, QString::fromUtf8("Quel est mon métier ?"), false); }},
        {QStringLiteral("whoami/diplomas"),
         [] { return stagePicture(kDiplomasLayout, QString::fromUtf8("Quel CAP préparer ?"), true); }},
        {QStringLiteral("whoami/hand"), [] { return hand(); }},
        {QStringLiteral("whoami/smiling"), [] { return face(true); }},
        {QStringLiteral("whoami/sad"), [] { return face(false); }},
    };
}

} // namespace whoami
