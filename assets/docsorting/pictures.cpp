/*
 * Draws the three document-sorting pictures into images and lists them by name in a catalogue. The
 * sorting window places its drawn sheet and its fifteen drawer fronts from the twip rectangles of
 * layout.h, so each front lands under its drop zone and each drop-mark spot stays bare; the clerk
 * and the sheet helper only decorate. The result window frames the note zone and labels it, and
 * the drag pointer is drawn on a transparent 32 x 32 image. Nothing is drawn until a catalogue
 * entry's function is called.
 */
#include "assets/docsorting/pictures.h"

#include "assets/common/paint.h"
#include "assets/common/pictures.h"
#include "assets/docsorting/layout.h"
#include "refdb/codes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace docsorting {

namespace {

// Ink of the drawer labels.
const QColor kInk(0x20, 0x20, 0x40);

// A white sheet with the heading CAP and lines of text.
void sheet(QPainter& p, const QRectF& r, qreal angle, bool big) {
    // The save and restore wrap the translation and rotation, so the caller's painter comes back
    // unchanged. The sheet is drawn centred on the origin after moving to r's centre, so `angle`
    // turns it about its own centre.
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    const QRectF s(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // The shadow is drawn first, 4 px right and 5 px down, so the white sheet covers all of it but
    // a rim along the right and bottom.
    p.drawRect(s.translated(4, 5));
    p.setPen(QPen(QColor(0x60, 0x60, 0x70), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(s);
    if (big) {
        p.setPen(QColor(0x80, 0x00, 0x80));
        p.setFont(pics::pxFont(QStringLiteral("Arial"), 30, true));
        p.drawText(QRectF(s.left(), s.top() + 44, s.width(), 36), Qt::AlignCenter, QStringLiteral("CAP"));
        p.setPen(QPen(QColor(0x90, 0x90, 0xA8), 2));
        for (int i = 0; i < 4; ++i) {
            const qreal y = s.top() + 86 + i * 8;
            // Stops once a line would come within 6 px of the bottom edge, so a short sheet gets
            // fewer than four lines.
            if (y > s.bottom() - 6) break;
            p.drawLine(QPointF(s.left() + 16, y), QPointF(s.right() - 16 - (i % 2) * 22, y));
        }
    } else {
        p.setPen(QPen(QColor(0x90, 0x90, 0xA8), 1.2));
        for (int i = 0; i < 4; ++i) {
            const qreal y = s.top() + 4 + i * 4;
            p.drawLine(QPointF(s.left() + 3, y), QPointF(s.right() - 3, y));
        }
    }
    p.restore();
}

// A person filing papers into a set of pigeonholes.
void filingClerk(QPainter& p, const QRect& area) {
    p.save();
    // Pigeonholes: three rows of four, papers sticking out.
    const QRect rack(area.right() - 122, area.top() + 8, 118, 132);
    p.setPen(QPen(QColor(0x5A, 0x38, 0x18), 3));
    p.setBrush(QColor(0xC8, 0x94, 0x58));
    p.drawRect(rack);
    // Integer division: 118 / 4 = 29 and 132 / 3 = 44, so with the 3 px inset on every side each
    // cell is 23 x 38.
    const int cw = rack.width() / 4, ch = rack.height() / 3;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            const QRect cell(rack.left() + c * cw + 3, rack.top() + r * ch + 3, cw - 6, ch - 6);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x6B, 0x44, 0x20));
            p.drawRect(cell);
            // Cells with running index 1, 4, 7 or 10 stay empty: (0,1), (1,0), (1,3) and (2,2).
            // Each paper is 14 px tall at its cell's bottom; odd columns sit 3 px lower and odd
            // rows are tinted cream.
            if ((r * 4 + c) % 3 != 1) {
                p.setBrush(r % 2 ? QColor(0xFF, 0xFF, 0xE8) : Qt::white);
                p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.8));
                p.drawRect(QRectF(cell.left() + 3, cell.bottom() - 14 + (c % 2) * 3, cell.width() - 6, 14));
            }
        }
    // The person, facing the rack, one arm raised with a sheet.
    const QPointF feet(rack.left() - 44, area.bottom() - 4);
    // Every part of the person is placed relative to `feet`, 44 px left of the rack, so moving the
    // rack moves the person too; legs come first so the body covers their tops.
    p.setPen(QPen(QColor(0x20, 0x20, 0x30), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(feet + QPointF(-10, 0), feet + QPointF(-4, -48));
    p.drawLine(feet + QPointF(10, 0), feet + QPointF(4, -48));
    QPainterPath body;
    body.moveTo(feet + QPointF(-18, -44));
    body.quadTo(feet + QPointF(-22, -90), feet + QPointF(-8, -104));
    body.lineTo(feet + QPointF(8, -104));
    body.quadTo(feet + QPointF(22, -90), feet + QPointF(18, -44));
    body.closeSubpath();
    p.setPen(QPen(QColor(0x10, 0x30, 0x70), 1.5));
    p.setBrush(QColor(0x30, 0x70, 0xC8));
    p.drawPath(body);
    p.setPen(QPen(QColor(0x30, 0x70, 0xC8), 7, Qt::SolidLine, Qt::RoundCap));
    // The raised arm ends at feet + (34, -118), where the hand is drawn below and the held sheet
    // goes after the restore.
    p.drawLine(feet + QPointF(10, -96), feet + QPointF(34, -118));
    p.drawLine(feet + QPointF(-10, -94), feet + QPointF(-22, -64));
    p.setPen(QPen(QColor(0x7A, 0x45, 0x18), 1.2));
    p.setBrush(QColor(0xFF, 0xCF, 0x9A));
    p.drawEllipse(feet + QPointF(36, -120), 5, 5);
    p.drawEllipse(feet + QPointF(0, -122), 15, 16);
    p.setBrush(QColor(0x50, 0x30, 0x10));
    p.setPen(Qt::NoPen);
    QPainterPath hair;
    hair.moveTo(feet + QPointF(-15, -124));
    hair.quadTo(feet + QPointF(-10, -146), feet + QPointF(12, -134));
    hair.quadTo(feet + QPointF(16, -128), feet + QPointF(15, -122));
    hair.quadTo(feet + QPointF(0, -132), feet + QPointF(-15, -124));
    p.drawPath(hair);
    p.setBrush(Qt::black);
    p.drawEllipse(feet + QPointF(7, -122), 2, 2.4);
    // The painter is restored before the held sheet because sheet() does its own save. The sheet's
    // centre is feet + (43, -136), just above the hand at (36, -120), turned 20 degrees
    // anticlockwise.
    p.restore();
    sheet(p, QRectF(feet.x() + 30, feet.y() - 146, 26, 20), -20, false);
}

// One drawer front, exactly the zone: a label plate with the drawer's name
// on the left, a bare space where the mark of a drop comes beside it, and
// a handle on the right.
void drawerFront(QPainter& p, int zone) {
    // `zone` must lie in 0 to 14: drawerRect, markRect and the label table all index by it without
    // a check.
    const QRect r = pics::tw(drawerRect(zone)), mark = pics::tw(markRect(zone));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xB8, 0xC8, 0xDC));
    g.setColorAt(1, QColor(0x88, 0x9C, 0xB8));
    // A light edge, so that the black frame of the drawer dragged over shows.
    p.setPen(QPen(QColor(0xD8, 0xE0, 0xEC), 1));
    p.setBrush(g);
    // The half-pixel inset keeps the 1 px antialiased border on whole pixels inside the zone.
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    // The plate runs from 3 px inside the drawer's left edge to 2 px before the mark spot, so the
    // spot stays uncovered.
    const QRectF plate(r.left() + 3, r.top() + 2, mark.left() - 2 - (r.left() + 3), r.height() - 4);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(QColor(0xFF, 0xFD, 0xF2));
    p.drawRect(plate);
    p.setPen(kInk);
    p.setFont(pics::pxFont(QStringLiteral("Arial"), 11, true));
    p.drawText(plate, Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(refdb::codes::drawers[zone].label));
    // The handle starts 14 px right of the mark spot and stops 10 px before the drawer's right
    // edge, 8 px tall and centred vertically.
    const QRectF handle(mark.right() + 14, r.center().y() - 4, r.right() - 10 - (mark.right() + 14), 8);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(QColor(0xE0, 0xE0, 0xE8));
    p.drawRoundedRect(handle, 3, 3);
}

QImage sortingWindow() {
    QImage img(800, 600, QImage::Format_RGB32);
    pics::texture(img, img.rect(), QColor(0xE8, 0xF0, 0xE0), 1401, 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    pics::framedLogo(p, QRect(8, 8, 60, 60));
    pics::titleText(p, QRect(76, 6, 480, 64), QStringLiteral("LE CLASSEMENT DES DOCUMENTS"),
                    pics::pxFont(QStringLiteral("Arial"), 27, true), QColor(0x80, 0x00, 0x80));
    // The drawn sheet, under its zone (the card label lies on its top).
    const QRect s = pics::tw(kSheetPicture);
    // The drawn sheet reaches 8 px above and 2 px below its zone; angle 0 keeps it upright.
    sheet(p, QRectF(s.adjusted(0, -8, 0, 2)), 0, true);
    filingClerk(p, QRect(528, 20, 230, 188));
    // The cabinet and its fifteen drawers.
    QRect cabinet = pics::tw(drawerRect(0)).united(pics::tw(drawerRect(14))).adjusted(-14, -12, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // Shadow first, then the cabinet, then the drawers, so each layer lies on the one before.
    p.drawRoundedRect(cabinet.translated(5, 6), 6, 6);
    p.setPen(QPen(QColor(0x20, 0x28, 0x38), 2));
    p.setBrush(QColor(0x50, 0x60, 0x78));
    p.drawRoundedRect(cabinet, 6, 6);
    for (int i = 0; i < 15; ++i) drawerFront(p, i);
    p.end();
    return img;
}

QImage resultWindow() {
    // 320 x 187, the size given for "docsorting/result" in the header.
    QImage img(320, 187, QImage::Format_RGB32);
    pics::texture(img, img.rect(), QColor(0xFF, 0xF4, 0xD8), 1402, 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    pics::titleText(p, QRect(0, 2, 320, 44), QStringLiteral("RESULTATS"), pics::pxFont(QStringLiteral("Arial"), 30, true),
                    QColor(0xC0, 0x00, 0x00));
    const QRect note = pics::tw(kNote);
    p.setPen(QColor(0x00, 0x00, 0x80));
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 20, true));
    // The label box runs from x 20 to 14 px left of the note zone, 6 px taller above and below it,
    // with the text set against its right edge.
    p.drawText(QRect(20, note.top() - 6, note.left() - 34, note.height() + 12), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Ta note"));
    p.setPen(QPen(QColor(0xF0, 0x80, 0x10), 4));
    p.setBrush(Qt::white);
    // The white box is 6 px larger than the note zone on every side, so the whole zone lies inside
    // the orange frame.
    p.drawRoundedRect(QRectF(note).adjusted(-6, -6, 6, 6), 6, 6);
    p.end();
    return img;
}

// The pointer while a sheet is dragged: a hand holding a sheet.
QImage handWithSheet() {
    // Transparent premultiplied ARGB, so only the drawn pixels show around the pointer.
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x50), 1));
    p.setBrush(Qt::white);
    // Half-pixel coordinates keep the 1 px outline on whole pixels.
    p.drawRect(QRectF(7.5, 1.5, 18, 22));
    p.setPen(QColor(0x80, 0x00, 0x80));
    p.setFont(pics::pxFont(QStringLiteral("Arial"), 7, true));
    p.drawText(QRectF(8, 3, 17, 8), Qt::AlignCenter, QStringLiteral("CAP"));
    p.setPen(QPen(QColor(0x90, 0x90, 0xA8), 1));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(10, 13 + i * 3), QPointF(23, 13 + i * 3));
    // The hand gripping the lower edge: thumb in front, fingers behind.
    const QColor skin(0xFF, 0xCF, 0x9A), line(0x7A, 0x45, 0x18);
    p.setPen(QPen(line, 1));
    p.setBrush(skin);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(9, 20, 15, 11), 4, 4);
    // The hand's body reaches the image's bottom row (y 31); the thumb drawn after it lies in
    // front.
    p.drawPath(hand);
    p.drawRoundedRect(QRectF(12, 17, 9, 6), 3, 3);
    // A crease that splits the gripping fingers.
    p.drawLine(QPointF(13, 26), QPointF(21, 26));
    p.end();
    return img;
}

} // namespace

// Each entry pairs a name that pictures.h looks up with a lambda; a picture is drawn only when its
// lambda is called.
pics::Catalogue catalogue() {
    return {
        {QStringLiteral("docsorting/range"), [] { return sortingWindow(); }},
        {QStringLiteral("docsorting/result"), [] { return resultWindow(); }},
        {QStringLiteral("docsorting/handsheet"), [] { return handWithSheet(); }},
    };
}

} // namespace docsorting
