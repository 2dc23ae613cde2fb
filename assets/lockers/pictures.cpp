#include "assets/lockers/pictures.h"

#include "assets/common/paint.h"

#include <QPainter>
#include <QPainterPath>

namespace lockers {

namespace {

// Each locker: the figure that tells its field and the colour of its square.
struct Look {
    const char* emoji;
    QRgb colour;
};

// Locker n is entry n - 1.
constexpr Look kLooks[18] = {
    {"1f69c", 0x3C9A2E},  //  1 agriculture, animals, forest, gardens
    {"1f35e", 0xC8861E},  //  2 food trades: bakery, butchery
    {"1f37d", 0xD0502A},  //  3 hotels, catering, cooking and service
    {"1f9f1", 0xA0462A},  //  4 building and public works: structural work
    {"1f58c", 0xE0A020},  //  5 building: finishing and fittings
    {"1fa9a", 0x8A5A2C},  //  6 wood, joinery, furniture
    {"26a1", 0x2A62C0},   //  7 electricity, electronics, computing
    {"1f697", 0xC0302A},  //  8 mechanics, motor vehicles, maintenance
    {"2699", 0x5A6878},   //  9 metalworking, machining, welding
    {"1f9ea", 0x2E8C8C},  // 10 chemistry, plastics, glass, production
    {"1f457", 0xC0306A},  // 11 fashion, sewing, textile, leather
    {"1f3a8", 0x8A3CB0},  // 12 arts and crafts, creation
    {"1f4f7", 0x3A4A98},  // 13 graphic industries, printing, photography
    {"1f487", 0xE0609A},  // 14 hairdressing, beauty care
    {"1fa7a", 0x2A9A6A},  // 15 health, social care, early childhood
    {"1f9f9", 0x6A8A20},  // 16 cleaning, environment, safety
    {"1f6d2", 0x1E8AB8},  // 17 commerce, sales, reception, administration
    {"1f69a", 0x2A5A8A},  // 18 transport, logistics, driving
};

QImage drawPictogram(int n, int size) {
    const Look& look = kLooks[n - 1];
    const QColor base = QColor::fromRgb(look.colour);
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const qreal line = qMax(1.0, s / 30.0);
    const QRectF outer(line / 2, line / 2, s - line, s - line);
    const qreal radius = s / 6.0;
    // The coloured frame of the square.
    QLinearGradient band(0, 0, 0, s);
    band.setColorAt(0, base.lighter(125));
    band.setColorAt(1, base.darker(120));
    p.setPen(QPen(base.darker(200), line));
    p.setBrush(band);
    p.drawRoundedRect(outer, radius, radius);
    // A light face inside it, where the figure stands out.
    const qreal inset = qMax(2.5, s / 11.0);
    const QRectF face = outer.adjusted(inset, inset, -inset, -inset);
    QRadialGradient g(face.center() - QPointF(s * 0.08, s * 0.1), s * 0.6);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, base.lighter(165));
    p.setPen(QPen(base.darker(150), qMax(0.8, s / 60.0)));
    p.setBrush(g);
    p.drawRoundedRect(face, radius * 0.6, radius * 0.6);
    // The figure.
    const bool badge = size >= 40;
    const int fig = int(face.width() * (badge ? 0.80 : 0.88));
    QPointF at = face.center() - QPointF(fig / 2.0, fig / 2.0);
    if (badge) at -= QPointF(s * 0.04, s * 0.04);
    p.drawPixmap(at, pics::emoji(QString::fromLatin1(look.emoji), fig));
    // The locker number in a small badge, where there is room for it.
    if (badge) {
        const QString num = QString::number(n);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(int(s * 0.22));
        f.setBold(true);
        const QFontMetricsF fm(f);
        const qreal h = s * 0.28;
        const qreal w = qMax(fm.horizontalAdvance(num) + s * 0.1, h);
        const QRectF box(s - w - line, s - h - line, w, h);
        p.setPen(QPen(Qt::white, qMax(1.0, s / 50.0)));
        p.setBrush(base.darker(160));
        p.drawRoundedRect(box, h / 2, h / 2);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, num);
    }
    p.end();
    return img;
}

} // namespace

pics::Catalogue catalogue() {
    pics::Catalogue c;
    for (int size : kSizes)
        for (int n = 1; n <= 18; ++n)
            c.append({QStringLiteral("lockers/%1-%2").arg(n).arg(size), [n, size] { return drawPictogram(n, size); }});
    return c;
}

} // namespace lockers
