/*
 * Paints the town-map game's three pictures, the 800 x 600 map window, the second-half heading and
 * the score panel, and lists them in a catalogue under their "townservices/..." names. The map
 * converts the twip rectangles of layout.h with pics::tw, so its frames, signs and counter sit
 * under the window's own controls. Sign k pairs kPlaces[k] with placeZone(k), so the order of
 * kPlaces must follow the zones. headingWords serves both the map's first heading and heading2, so
 * the two are painted alike and one can cover the other.
 */
#include "assets/townservices/pictures.h"

#include "assets/common/paint.h"
#include "assets/townservices/layout.h"

#include <QPainter>
#include <QPainterPath>

namespace townservices {

namespace {

const QColor kPaper(0xF6, 0xEF, 0xDC);
// Fills both the item panel and the heading's background, so the flat fill of headingWords blends
// into the panel around it.
const QColor kPanel(0xFF, 0xF8, 0xE4);
const QColor kInk(0x1A, 0x2A, 0x78);
const QColor kGrass(0xB8, 0xDC, 0x98);
const QColor kRoad(0x9A, 0x9A, 0x9A);

// Where the map lies in the window (pixels).
const QRect kMap(232, 114, 556, 350);

struct Place {
    const char* name;   // as written on the map, one line per part
    const char* emoji;  // the sign's picture; none: the hospital's "H"
};
// Names are UTF-8 with "\n" between lines; nameTag splits on it. The null emoji of the last place
// makes houseSign draw a blue square with an "H".
const Place kPlaces[kPlaceCount] = {
    {"Chantier de\nconstruction", "1f477"}, {"Commissariat", "1f46e"}, {"Super marché", "1f6d2"},
    {"Gare", "1f682"}, {"Lycée\nprofessionnel", "1f393"}, {"Ecole", "1f4d6"},
    {"Boulangerie", "1f956"}, {"Garage", "1f697"}, {"Cinéma", "1f3ac"}, {"Hopital", nullptr},
};

// The words above the item frame, and the heading laid over them from the
// eleventh item on: two lines on one flat panel colour, so that the heading
// covers the words exactly.
void headingWords(QPainter& p, const QRect& r, const QString& first, const QString& second) {
    // The flat fill, rather than the paper grain, makes heading2 cover the first words fully when
    // laid over them.
    p.fillRect(r, kPanel);
    QFont f = pics::pxFont(QStringLiteral("Comic Sans MS"), 21, true);
    const QFontMetrics fm(f);
    while ((fm.horizontalAdvance(first) > r.width() - 8 || fm.horizontalAdvance(second) > r.width() - 8) &&
           f.pixelSize() > 12)
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.setPen(kInk);
    // The first line is bottom-aligned in the upper half and the second top-aligned in the lower
    // half, so the two lines meet at the rectangle's middle.
    const int h = r.height() / 2;
    p.drawText(QRect(r.left(), r.top() + 6, r.width(), h - 6), Qt::AlignHCenter | Qt::AlignBottom, first);
    p.drawText(QRect(r.left(), r.top() + h, r.width(), h - 6), Qt::AlignHCenter | Qt::AlignTop, second);
}

// A house sign filling a click zone: roof, wall, and the place's picture
// on the wall.
void houseSign(QPainter& p, const QRect& zone, const Place& place, int k) {
    static const QColor roofs[] = {QColor(0xC8, 0x50, 0x2A), QColor(0x2A, 0x4C, 0xA8), QColor(0xD0, 0x8A, 0x10),
                                   QColor(0x6A, 0x3A, 0x90), QColor(0x1E, 0x80, 0x60)};
    // Worked sizes for a 57 x 49 pixel zone: z is 51 x 44, the roof about 15 high, the wall 43 x
    // 29, and the picture 25 pixels square.
    const QRectF z = QRectF(zone).adjusted(3, 2, -3, -3);
    const qreal roofH = z.height() * 0.34;
    const QRectF wall(z.left() + 4, z.top() + roofH, z.width() - 8, z.height() - roofH);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Shadow.
    QPainterPath house;
    // The outline follows the roof's eaves and then the narrower wall, so the offset shadow has
    // the shape of the whole house.
    house.moveTo(z.left(), z.top() + roofH + 1);
    house.lineTo(z.center().x(), z.top());
    house.lineTo(z.right(), z.top() + roofH + 1);
    house.lineTo(wall.right(), z.top() + roofH + 1);
    house.lineTo(wall.right(), wall.bottom());
    house.lineTo(wall.left(), wall.bottom());
    house.lineTo(wall.left(), z.top() + roofH + 1);
    house.closeSubpath();
    p.fillPath(house.translated(3, 3), QColor(0, 0, 0, 70));
    // Wall and roof.
    p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1.5));
    p.setBrush(QColor(0xFF, 0xFB, 0xF0));
    p.drawRect(wall);
    QPolygonF roof;
    roof << QPointF(z.left(), z.top() + roofH + 1) << QPointF(z.center().x(), z.top())
         << QPointF(z.right(), z.top() + roofH + 1);
    // Five roof colours cycle, so places k and k + 5 share a colour.
    p.setBrush(roofs[k % 5]);
    p.drawPolygon(roof);
    // The place's picture.
    const int size = int(qMin(wall.width(), wall.height()) - 4);
    const QRect pic(int(wall.center().x() - size / 2.0), int(wall.center().y() - size / 2.0 + 0.5), size, size);
    if (place.emoji) {
        // The emoji is fetched at twice the size and scaled down into pic.
        p.drawPixmap(pic, pics::emoji(QString::fromLatin1(place.emoji), size * 2));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1C, 0x5C, 0xC8));
        p.drawRoundedRect(pic, 3, 3);
        p.setPen(Qt::white);
        p.setFont(pics::pxFont(QStringLiteral("Arial"), size - 6, true));
        p.drawText(pic, Qt::AlignCenter, QStringLiteral("H"));
    }
    p.restore();
}

// The place's name on a small white tag under its sign.
void nameTag(QPainter& p, const QRect& zone, const QString& name) {
    const QFont f = pics::pxFont(QStringLiteral("Arial"), 12, true);
    const QFontMetrics fm(f);
    const QStringList lines = name.split(QLatin1Char('\n'));
    int w = 0;
    for (const QString& l : lines) w = qMax(w, fm.horizontalAdvance(l));
    // The tag is the widest line plus 9 pixels wide and one font height per line plus 2 high,
    // centred 2 pixels under the zone.
    const QRect tag(zone.center().x() - w / 2 - 4, zone.bottom() + 2, w + 9, int(lines.size()) * fm.height() + 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(QColor(255, 255, 255, 235));
    // The half-pixel inset puts the 1-pixel antialiased border on pixel centres inside the tag.
    p.drawRoundedRect(QRectF(tag).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(tag, Qt::AlignCenter, name);
    p.restore();
}

// A round tree seen from above.
void tree(QPainter& p, QPointF c, qreal r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(c + QPointF(2, 2), r, r);
    p.setBrush(QColor(0x3C, 0x8C, 0x3A));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0x5A, 0xAE, 0x4C));
    p.drawEllipse(c - QPointF(r * 0.3, r * 0.3), r * 0.55, r * 0.55);
    p.restore();
}

// Streets under the signs: a few avenues, with a dashed middle line.
void streets(QPainter& p) {
    QPainterPath roads;
    roads.moveTo(kMap.left(), 222);
    // Each moveTo starts a separate street; the street from x 640 begins at y 340 on the straight
    // avenue, and the one at x 740 ends there.
    roads.cubicTo(400, 230, 520, 212, kMap.right(), 190);
    roads.moveTo(kMap.left(), 340);
    roads.lineTo(kMap.right(), 340);
    roads.moveTo(330, kMap.top());
    roads.cubicTo(322, 250, 346, 330, 360, kMap.bottom());
    roads.moveTo(530, kMap.top());
    roads.lineTo(530, kMap.bottom());
    roads.moveTo(640, 340);
    roads.cubicTo(650, 400, 640, 430, 650, kMap.bottom());
    roads.moveTo(740, kMap.top());
    roads.cubicTo(736, 220, 760, 300, 756, 340);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // Each street is stroked three times: a 17-pixel dark edge, the 14-pixel road over it leaving
    // a 1.5-pixel border on each side, and a thin dashed middle line. Flat caps stop the ends
    // where the path stops instead of running past it.
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 17, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(roads);
    p.setPen(QPen(kRoad, 14, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(roads);
    p.setPen(QPen(QColor(0xF4, 0xF4, 0xF4), 1.5, Qt::DashLine, Qt::FlatCap));
    p.drawPath(roads);
    p.restore();
}

QImage map() {
    QImage img(800, 600, QImage::Format_RGB32);
    pics::texture(img, img.rect(), kPaper, 1301, 10);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    pics::framedLogo(p, QRect(8, 6, 72, 72));
    pics::titleText(p, QRect(92, 6, 560, 66), QStringLiteral("Trouve le service..."),
                    pics::pxFont(QStringLiteral("Comic Sans MS"), 44, true), QColor(0x80, 0x00, 0x80));

    // Left: the item side. Words above the red frame around the item.
    pics::shadowPanel(p, QRect(8, 88, 200, 264), kPanel, QColor(0x80, 0x00, 0x80), 2, 5);
    headingWords(p, pics::tw(headingRect()), QStringLiteral("qui peut répondre"), QStringLiteral("à ce besoin"));
    p.setPen(QPen(QColor(0xD0, 0x10, 0x10), 4));
    p.setBrush(Qt::NoBrush);
    // Drawn after the heading, so the 4-pixel red frame is not painted over by the heading's flat
    // fill.
    p.drawRect(pics::tw(itemRect()).adjusted(-5, -5, 4, 4));

    // The item counter, between the panel and the map.
    const QRect counter = pics::tw(itemNumberRect()).united(pics::tw(itemTotalRect())).adjusted(-8, -4, 6, 4);
    p.setPen(QPen(QColor(0xC0, 0x00, 0x00), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(counter, 8, 8);

    // Right: the street map.
    QImage grass(kMap.size(), QImage::Format_RGB32);
    pics::texture(grass, grass.rect(), kGrass, 1302, 12);
    p.drawImage(kMap.topLeft(), grass);
    p.save();
    // The clip keeps the wide road strokes and the trees near the edges inside the map; the border
    // is drawn after the restore so it lies over them.
    p.setClipRect(kMap);
    // A pond and trees in the parks, away from every sign.
    p.setPen(QPen(QColor(0x3A, 0x78, 0xB8), 1.5));
    p.setBrush(QColor(0x8C, 0xC4, 0xF0));
    p.drawEllipse(QRectF(450, 406, 62, 36));
    streets(p);
    const QPointF trees[] = {{250, 126}, {268, 300}, {300, 318}, {470, 248}, {500, 260}, {580, 228},
                             {600, 250}, {486, 128}, {690, 130}, {770, 400}, {760, 446}, {560, 440},
                             {600, 404}, {316, 440}, {470, 360}, {710, 300}};
    for (const QPointF& t : trees) tree(p, t, 8);
    p.restore();
    p.setPen(QPen(QColor(0x30, 0x50, 0x30), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kMap);

    // Signs and tags are outside the clip, and every sign is drawn before any tag so that no sign
    // covers a neighbour's name.
    for (int k = 0; k < kPlaceCount; ++k) houseSign(p, pics::tw(placeZone(k)), kPlaces[k], k);
    for (int k = 0; k < kPlaceCount; ++k) nameTag(p, pics::tw(placeZone(k)), QString::fromUtf8(kPlaces[k].name));
    p.end();
    return img;
}

QImage heading2() {
    // 186 x 94 pixels is headingRect's 2790 x 1410 twips at 15 twips a pixel.
    QImage img(186, 94, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    headingWords(p, img.rect(), QStringLiteral("où travaille"), QStringLiteral("ce professionnel"));
    p.end();
    return img;
}

QImage score() {
    QImage img(193, 93, QImage::Format_RGB32);
    pics::texture(img, img.rect(), kPaper, 1303, 10);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 22, true));
    p.setPen(kInk);
    p.drawText(QRect(0, 2, 193, 36), Qt::AlignCenter, QStringLiteral("Ton score :"));
    // scoreTextRect is relative to the panel, so converted as is it lands inside this image; the
    // white box is padded around the place where the score is written.
    const QRect text = pics::tw(scoreTextRect());
    p.setPen(QPen(QColor(0x10, 0x30, 0xD0), 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(text.adjusted(-8, -6, 8, 6), 6, 6);
    p.end();
    return img;
}

} // namespace

// The map, heading2 and score are listed here by name; the pictures of pictures.h are looked up
// under these names.
pics::Catalogue catalogue() {
    return {
        {QStringLiteral("townservices/map"), map},
        {QStringLiteral("townservices/heading2"), heading2},
        {QStringLiteral("townservices/score"), score},
    };
}

} // namespace townservices
