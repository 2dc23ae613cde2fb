/*
 * Paints the organisation charts' pictures with QPainter and registers them by name in
 * catalogue(). The 800 x 600 background is a textured surface with two framed panels placed at the
 * rectangles from layout.h. Each panel is built in a fixed order: drop shadow, then texture, then
 * bevel lines, then frame. The two 32 x 32 signs share canvas32, a transparent antialiased canvas.
 * catalogue() wraps the functions that return QPixmap so that every entry yields a QImage, as
 * icon() already does.
 */
#include "assets/orgcharts/pictures.h"

#include "assets/common/paint.h"
#include "assets/orgcharts/layout.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace organigramme::drawings {

namespace {

const QColor kSurface(0x7E, 0x8F, 0xA6);      // blue-grey
const QColor kPool(0xF7, 0xDF, 0x6A);         // yellow
const QColor kPoolFrame(0xC4, 0x1E, 0x1E);    // red
const QColor kChart(0x3E, 0xA8, 0xA2);        // teal
const QColor kChartFrame(0x1C, 0x3C, 0xA8);   // blue

// A textured panel with its frame and a soft drop shadow.
void panel(QImage& img, const QRect& r, const QColor& fill, const QColor& frame, quint32 seed) {
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Seven translucent copies, offset 7 down to 1 pixels, overlap so the shadow darkens
        // towards the panel. The painter's scope ends before pics::texture works on the same
        // image.
        for (int i = 7; i >= 1; --i)
            p.fillRect(r.translated(i, i), QColor(0x10, 0x18, 0x28, 18));
    }
    // The texture covers r itself, so of the shadow only the band of up to 7 pixels to the right
    // and below stays visible.
    pics::texture(img, r, fill, seed, 14);
    QPainter p(&img);
    // A light inner edge gives the panel a little thickness.
    p.setPen(QPen(fill.lighter(125), 1));
    // A lighter rectangle inset by 4 pixels, with darker lines along its bottom and right, gives
    // the panel a bevelled look.
    p.drawRect(r.adjusted(4, 4, -5, -5));
    p.setPen(QPen(fill.darker(125), 1));
    p.drawLine(r.left() + 5, r.bottom() - 4, r.right() - 4, r.bottom() - 4);
    p.drawLine(r.right() - 4, r.top() + 5, r.right() - 4, r.bottom() - 4);
    p.setPen(QPen(frame, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // A 3-pixel pen centred on a rectangle inset by 1.5 keeps the whole frame inside r. For the
    // pool panel its outer edge stays on x 20 and x 551.
    p.drawRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5));
}

// Renders into a transparent premultiplied 32 x 32 image. The painter is ended before the image is
// converted to a pixmap.
QPixmap canvas32(const std::function<void(QPainter&)>& draw) {
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
    p.end();
    return QPixmap::fromImage(img);
}

// Vertices at 22.5 + 45i degrees put flat edges on the top, bottom and sides. The radius is
// measured to a vertex.
QPolygonF octagon(const QPointF& c, qreal radius) {
    QPolygonF poly;
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(22.5 + 45.0 * i);
        poly << c + QPointF(radius * qCos(a), radius * qSin(a));
    }
    return poly;
}

} // namespace

QPixmap background() {
    // RGB32 with no alpha is enough here, because the texture covers the whole image before
    // anything else is drawn.
    QImage img(kBackgroundWidth, kBackgroundHeight, QImage::Format_RGB32);
    pics::texture(img, img.rect(), kSurface, 7101, 12);
    panel(img, poolPanel(), kPool, kPoolFrame, 7102);
    panel(img, chartPanel(), kChart, kChartFrame, 7103);
    return QPixmap::fromImage(img);
}

QPixmap stopSign32() {
    return canvas32([](QPainter& p) {
        const QPointF c(16, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        // A dark copy offset by (1, 1) acts as a shadow, a white octagon 2 pixels larger forms the
        // rim, and the red face goes on top.
        p.drawPolygon(octagon(c + QPointF(1, 1), 15.5));
        p.setBrush(Qt::white);
        p.drawPolygon(octagon(c, 15.5));
        p.setBrush(QColor(0xD0, 0x10, 0x10));
        p.drawPolygon(octagon(c, 13.5));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(10);
        f.setBold(true);
        f.setStretch(88);
        QPainterPath text;
        const qreal w = QFontMetricsF(f).horizontalAdvance(QStringLiteral("STOP"));
        // The text is drawn as a path so the brush fills it. It is centred horizontally by its
        // measured width, and 88 percent stretch narrows it to fit the face.
        text.addText(QPointF(16 - w / 2, 19.6), f, QStringLiteral("STOP"));
        p.setBrush(Qt::white);
        p.drawPath(text);
    });
}

QPixmap doorFin32() {
    return canvas32([](QPainter& p) {
        // The door frame and the light of the opening.
        p.setPen(QPen(QColor(0x4A, 0x2C, 0x12), 1.5));
        p.setBrush(QColor(0xFF, 0xF4, 0xC8));
        p.drawRect(QRectF(2.5, 5.5, 13, 24));
        // The leaf, swung open towards the viewer.
        QPolygonF leaf;
        leaf << QPointF(15.5, 5.5) << QPointF(22, 2.5) << QPointF(22, 31) << QPointF(15.5, 29.5);
        p.setBrush(QColor(0x9C, 0x5A, 0x24));
        p.drawPolygon(leaf);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE8, 0xC0, 0x30));
        p.drawEllipse(QPointF(20, 17), 1.3, 1.3);
        // FIN, in yellow letters with a dark outline, stacked beside the door.
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(9);
        f.setBold(true);
        const QString letters = QStringLiteral("FIN");
        for (int i = 0; i < 3; ++i) {
            QPainterPath path;
            const qreal w = QFontMetricsF(f).horizontalAdvance(letters.at(i));
            // Each letter is centred on x 27.5 by its own width, on baselines 10, 19.5 and 29.
            path.addText(QPointF(27.5 - w / 2, 10 + 9.5 * i), f, QString(letters.at(i)));
            p.setPen(QPen(QColor(0x50, 0x20, 0x00), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            // The 2-pixel outline is stroked first. The fill, drawn without a pen, then covers the
            // inner half of that stroke, leaving a thin dark rim.
            p.drawPath(path);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xFF, 0xE0, 0x00));
            p.drawPath(path);
        }
    });
}

// The program's icon, 32 x 32 (its record names it).
// Organisation chart: a head box over two services, each over a post.
QImage icon() {
    return pics::transparentPicture(32, 32, [](QPainter& p) {
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.4));
        // The connector lines are drawn before the boxes, so each box covers the ends of its line.
        p.drawLine(QPointF(16, 10), QPointF(16, 14));
        p.drawLine(QPointF(7, 14), QPointF(25, 14));
        p.drawLine(QPointF(7, 14), QPointF(7, 17));
        p.drawLine(QPointF(25, 14), QPointF(25, 17));
        p.drawLine(QPointF(7, 23), QPointF(7, 25));
        p.drawLine(QPointF(25, 23), QPointF(25, 25));
        auto box = [&](const QRectF& r, const QColor& c) {
            p.setPen(QPen(c.darker(170), 1.2));
            p.setBrush(c);
            p.drawRoundedRect(r, 1.5, 1.5);
            p.setPen(QPen(QColor(255, 255, 255, 220), 1));
            // Every box gets a white bar across its vertical middle.
            p.drawLine(QPointF(r.left() + 2, r.center().y()), QPointF(r.right() - 2, r.center().y()));
        };
        box(QRectF(9, 1, 14, 9), QColor(0xD6, 0x2A, 0x2A));
        box(QRectF(1, 17, 12, 7), QColor(0x1E, 0x64, 0xD0));
        box(QRectF(19, 17, 12, 7), QColor(0x2C, 0x9A, 0x3C));
        box(QRectF(2, 25, 10, 6), QColor(0xF0, 0x8A, 0x10));
        box(QRectF(20, 25, 10, 6), QColor(0xF0, 0x8A, 0x10));
    });
}

} // namespace organigramme::drawings

namespace orgcharts {

pics::Catalogue catalogue() {
    using namespace organigramme::drawings;
    // Adapts a drawing that returns QPixmap into a callable that returns QImage, matching icon's
    // signature.
    auto of = [](QPixmap (*draw)()) { return [draw] { return draw().toImage(); }; };
    return {
        {QStringLiteral("orgcharts/background"), of(background)},
        {QStringLiteral("orgcharts/icon"), icon},
        {QStringLiteral("orgcharts/stop-sign"), of(stopSign32)},
        {QStringLiteral("orgcharts/door-fin"), of(doorFin32)},
    };
}

} // namespace orgcharts
