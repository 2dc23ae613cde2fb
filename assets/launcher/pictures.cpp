/*
 * Paints the launcher's window pictures in code and registers each under a name in a catalogue,
 * which launcher::pictures reads back through pics::picture by the same names. The menu pictures
 * take their boxes from launcher/layout.h, so titles, frames and drawings land over the hot zones
 * and buttons that the windows place from the same tables, and the jobs menu draws one frame per
 * row of jobsOptions. Helpers in the anonymous namespace draw the logo box, a pointing hand,
 * arrows, button frames and a ship's wheel. The five drawing helpers each save and restore the
 * painter, so their pens, brushes and transforms never leak into the caller. Each menu picture is
 * painted once and kept in a function-local static, while finger() paints anew on every call.
 */
#include "assets/launcher/pictures.h"

#include "assets/common/paint.h"
#include "assets/launcher/layout.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace launcher::drawings {

namespace {

const QString kComic = QStringLiteral("Comic Sans MS");

// The largest bold font (up to maxPx) whose text fits the box.
QFont fitted(const QString& text, const QRect& box, int maxPx) {
    QFont f = pics::pxFont(kComic, maxPx, true);
    // Steps down one pixel at a time from maxPx and stops at the first size whose advance fits the
    // width and whose ascent plus half the descent fits the height, so descenders may hang a
    // little below the box. If nothing from maxPx down to 11 fits, the loop ends at 11 and a long
    // text overflows.
    for (int px = maxPx; px > 10; --px) {
        f.setPixelSize(px);
        const QFontMetrics fm(f);
        if (fm.horizontalAdvance(text) <= box.width() && fm.ascent() + fm.descent() / 2 <= box.height()) break;
    }
    return f;
}

// The suite's logo on a white square with a thin blue frame.
void framedLogo(QPainter& p, const QRect& box) {
    p.save();
    // The shadow goes first, 3 px down and right, and the white square then covers it, so only an
    // L-shaped strip of shadow shows.
    p.fillRect(box.translated(3, 3), QColor(0, 0, 0, 60));
    p.fillRect(box, Qt::white);
    p.setPen(QPen(QColor(0x12, 0x3F, 0x9C), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(0xFF, 0xA5, 0x1E), 1));
    p.drawRect(box.adjusted(4, 4, -4, -4));
    // The logo's size comes from the width alone and sits 6 px in, inside the orange line at 4 px;
    // a square box keeps the bottom margin at 6 px too. An 84 px box gives a 72 px logo.
    const int s = box.width() - 12;
    p.drawPixmap(box.left() + 6, box.top() + 6, pics::logo(s));
    p.restore();
}

// A cartoon hand pointing left, filling `box`: the index finger out, the
// other fingers curled, the thumb across them and a shirt cuff at the wrist.
void handLeft(QPainter& p, const QRectF& box) {
    const qreal w = box.width(), h = box.height();
    p.save();
    // After the translate, every length below is a fraction of w and h in the box's own frame; the
    // outline thickens with the height but is never thinner than 1.1 px.
    p.translate(box.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QColor(0x6B, 0x3E, 0x1E), qMax(1.1, h / 30.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QLinearGradient skin(0, 0, 0, h);
    skin.setColorAt(0, QColor(0xFF, 0xE2, 0xB8));
    skin.setColorAt(1, QColor(0xF2, 0xB0, 0x70));
    p.setPen(outline);
    p.setBrush(skin);

    const qreal cuffW = qMax(6.0, w * 0.15);
    // The fist ends 2 px under the cuff, which is drawn last, so no gap shows at the wrist; the
    // cuff is 15% of the width but at least 6 px.
    const qreal fistL = w * 0.47, fistR = w - cuffW + 2;
    // Fist.
    p.drawRoundedRect(QRectF(fistL, h * 0.16, fistR - fistL, h * 0.80), h * 0.2, h * 0.2);
    // Curled fingers, stacked under the index finger.
    const qreal rowTop = h * 0.42, rowH = (h * 0.95 - rowTop) / 3;
    // The curled block starts slightly left of the fist and runs down to 95% of the height, split
    // into three equal rows by the two crease lines drawn for k = 1 and 2.
    const QRectF curled(fistL - w * 0.05, rowTop, w * 0.26, h * 0.95 - rowTop);
    p.drawRoundedRect(curled, rowH * 0.55, rowH * 0.55);
    p.save();
    p.setPen(QPen(QColor(0xB0, 0x70, 0x40), qMax(0.9, h / 40.0), Qt::SolidLine, Qt::RoundCap));
    for (int k = 1; k < 3; ++k)
        p.drawLine(QPointF(curled.left() + 1, rowTop + k * rowH), QPointF(curled.left() + curled.width() * 0.55, rowTop + k * rowH));
    p.restore();
    // Index finger with its nail.
    const qreal t = h * 0.27;
    // Drawn after the fist and curled fingers so it lies over them, from x 1 to 12% of the width
    // past the fist's left edge, with corner radius half its thickness so both ends are round.
    p.drawRoundedRect(QRectF(1, h * 0.16, fistL + w * 0.12, t), t * 0.5, t * 0.5);
    p.setBrush(QColor(0xFF, 0xD8, 0xD0));
    p.setPen(QPen(QColor(0xB0, 0x70, 0x50), qMax(0.8, h / 45.0)));
    p.drawRoundedRect(QRectF(2.5, h * 0.16 + t * 0.18, t * 0.55, t * 0.55), t * 0.2, t * 0.2);
    // Knuckle crease of the index finger.
    p.setPen(QPen(QColor(0xB0, 0x70, 0x40), qMax(0.8, h / 45.0)));
    p.drawLine(QPointF(fistL * 0.55, h * 0.16 + t * 0.3), QPointF(fistL * 0.55, h * 0.16 + t * 0.75));
    // Thumb, across the curled fingers.
    p.setPen(outline);
    p.setBrush(skin);
    // Drawn after the index finger, so the thumb covers the top of the curled block.
    p.drawRoundedRect(QRectF(fistL + w * 0.03, h * 0.40, w * 0.26, h * 0.20), h * 0.1, h * 0.1);
    // Shirt cuff.
    QLinearGradient cuff(0, 0, cuffW, 0);
    cuff.setColorAt(0, Qt::white);
    cuff.setColorAt(1, QColor(0xC8, 0xD4, 0xE8));
    p.setBrush(cuff);
    p.setPen(QPen(QColor(0x3A, 0x4A, 0x7A), qMax(1.0, h / 32.0)));
    p.drawRoundedRect(QRectF(w - cuffW, h * 0.06, cuffW - 1, h * 0.92), 2, 2);
    p.setPen(QPen(QColor(0x2F, 0x6F, 0xD0), qMax(1.0, h / 22.0)));
    p.drawLine(QPointF(w - cuffW * 0.45, h * 0.12), QPointF(w - cuffW * 0.45, h * 0.92));
    p.restore();
}

// A thick arrow from `from` to `to`, filled with `c`, outlined in dark.
void fatArrow(QPainter& p, const QPointF& from, const QPointF& to, const QColor& c, qreal width) {
    const QLineF l(from, to);
    const qreal len = l.length();
    const qreal head = width * 1.7;
    p.save();
    p.translate(from);
    // QLineF::angle counts degrees anticlockwise while QPainter::rotate turns clockwise on a
    // y-down image, hence the minus; afterwards the arrow runs along +x from 0 to len.
    p.rotate(-l.angle());
    QPolygonF a;
    // The shaft is one width thick; the head is 1.7 widths long and spreads 1.1 widths to each
    // side. With width 13 the head is 22.1 long and 28.6 wide, and a 52 px arrow keeps a 29.9 px
    // shaft.
    a << QPointF(0, -width / 2) << QPointF(len - head, -width / 2) << QPointF(len - head, -width * 1.1)
      << QPointF(len, 0) << QPointF(len - head, width * 1.1) << QPointF(len - head, width / 2) << QPointF(0, width / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The 3,3 offset is applied in the rotated frame, so the shadow turns with the arrow.
    p.drawPolygon(a.translated(3, 3));
    QLinearGradient g(0, -width, 0, width);
    g.setColorAt(0, c.lighter(140));
    g.setColorAt(1, c.darker(115));
    p.setBrush(g);
    p.setPen(QPen(c.darker(190), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(a);
    p.restore();
}

// An empty coloured frame around a button, with a white inner line.
void colourFrame(QPainter& p, const QRect& button, const QColor& c) {
    // The frame line sits 11 px outside the button; its 7 px pen reaches 3.5 px inward, so the
    // white line inset 4.5 px lies just within the coloured band.
    const QRect r = button.adjusted(-11, -11, 11, 11);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 60), 7));
    p.drawRoundedRect(r.translated(3, 3), 12, 12);
    p.setPen(QPen(c, 7));
    p.drawRoundedRect(r, 12, 12);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.drawRoundedRect(QRectF(r).adjusted(4.5, 4.5, -4.5, -4.5), 9, 9);
    p.restore();
}

// A ship's wheel: rim, eight spokes ending in turned handles, brass hub.
void shipWheel(QPainter& p, const QPointF& c, qreal rim) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor wood(0x9C, 0x5A, 0x24), dark(0x5A, 0x2E, 0x0E), light(0xD0, 0x8E, 0x4E);
    // With rim 90, spokes end at 106.2, and handles centred at 112.5 run from 94.5 to 130.5, so
    // they stand just outside the rim.
    const qreal reach = rim * 1.38;
    // Shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawEllipse(c + QPointF(6, 7), rim + 6, rim + 6);
    for (int k = 0; k < 8; ++k) {
        const qreal a = qDegreesToRadians(k * 45.0 + 22.5);
        // Angles are 22.5 plus multiples of 45, so no spoke is horizontal or vertical; sin is
        // negated because image y grows downward.
        const QPointF dir(qCos(a), -qSin(a));
        // Spoke.
        p.setPen(QPen(dark, rim * 0.13, Qt::SolidLine, Qt::RoundCap));
        // Spokes go down before the rim so the ring covers where they cross it; a wide dark stroke
        // under a narrower wood stroke outlines each one.
        p.drawLine(c, c + dir * (reach - rim * 0.2));
        p.setPen(QPen(wood, rim * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + dir * (reach - rim * 0.2));
        // Turned handle.
        p.save();
        p.translate(c + dir * (reach - rim * 0.13));
        p.rotate(-qRadiansToDegrees(a));
        QLinearGradient g(0, -rim * 0.1, 0, rim * 0.1);
        g.setColorAt(0, light);
        g.setColorAt(1, wood.darker(130));
        p.setBrush(g);
        p.setPen(QPen(dark, 1.5));
        p.drawRoundedRect(QRectF(-rim * 0.2, -rim * 0.09, rim * 0.4, rim * 0.18), rim * 0.09, rim * 0.09);
        p.drawEllipse(QPointF(rim * 0.2, 0), rim * 0.07, rim * 0.07);
        p.restore();
    }
    // Rim: a thick wooden ring with brass studs.
    QPainterPath ring;
    ring.addEllipse(c, rim, rim);
    // Under the default odd-even fill the inner circle is a hole, leaving the band from 0.8 to 1
    // rim; the gradient stops begin at 0.78 to span that band.
    ring.addEllipse(c, rim * 0.80, rim * 0.80);
    QRadialGradient rg(c, rim);
    rg.setColorAt(0.78, wood.darker(120));
    rg.setColorAt(0.9, light);
    rg.setColorAt(1.0, wood.darker(140));
    p.setPen(QPen(dark, 2));
    p.setBrush(rg);
    p.drawPath(ring);
    p.setPen(QPen(QColor(0x80, 0x60, 0x10), 1));
    p.setBrush(QColor(0xF0, 0xC8, 0x40));
    for (int k = 0; k < 8; ++k) {
        const qreal a = qDegreesToRadians(k * 45.0 + 22.5);
        // The studs sit mid-band at 0.9 rim, on the same angles as the spokes.
        p.drawEllipse(c + QPointF(qCos(a), -qSin(a)) * rim * 0.9, rim * 0.045, rim * 0.045);
    }
    // Hub.
    QRadialGradient hg(c - QPointF(rim * 0.05, rim * 0.05), rim * 0.25);
    hg.setColorAt(0, QColor(0xFF, 0xE8, 0x90));
    hg.setColorAt(1, QColor(0xB0, 0x80, 0x10));
    p.setPen(QPen(QColor(0x6A, 0x48, 0x08), 2));
    p.setBrush(hg);
    p.drawEllipse(c, rim * 0.24, rim * 0.24);
    p.setBrush(wood.darker(150));
    p.drawEllipse(c, rim * 0.08, rim * 0.08);
    p.restore();
}

} // namespace

QPixmap mainMenu() {
    // Painted on the first call only; later calls return the kept pixmap without repainting.
    static QPixmap cached;
    if (!cached.isNull()) return cached;
    QImage img(800, 600, QImage::Format_RGB32);
    pics::texture(img, img.rect(), QColor(0xBC, 0xDD, 0xF4), 0x05A1u, 12);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    framedLogo(p, QRect(12, 10, 84, 84));

    // The three areas: their words, and a small drawing beside each.
    const QColor moi(0xE0, 0x4A, 0x12), ecole(0x1E, 0x8A, 0x3A), metier(0x6A, 0x2C, 0xA8);
    // The words are fitted into the layout's zone boxes, narrowed a few pixels on each side, so
    // they sit where the window puts its hot zones.
    const QRect zMoi = pics::tw(zoneRect(0)), zEcole = pics::tw(zoneRect(1)), zMetier = pics::tw(zoneRect(2)), zFutur = pics::tw(zoneRect(3));
    pics::titleText(p, zMoi, QStringLiteral("MOI"), fitted(QStringLiteral("MOI"), zMoi.adjusted(6, 0, -6, 0), 60), moi);
    pics::titleText(p, zEcole, QStringLiteral("L'ECOLE"),
                    fitted(QStringLiteral("L'ECOLE"), zEcole.adjusted(8, 0, -8, 0), 56), ecole);
    // ET MON METIER on the first line, FUTUR under it.
    const QRect line1(zMetier.left(), zMetier.top(), zMetier.width(), zFutur.top() - zMetier.top() + 4);
    pics::titleText(p, line1, QStringLiteral("ET MON METIER"),
                    fitted(QStringLiteral("ET MON METIER"), line1.adjusted(4, 0, -4, 0), 46), metier);
    pics::titleText(p, zFutur, QStringLiteral("FUTUR"), fitted(QStringLiteral("FUTUR"), zFutur.adjusted(6, 0, -6, 0), 44),
                    metier);
    const QRect f1 = pics::tw(frameRect(1)), f2 = pics::tw(frameRect(2)), f3 = pics::tw(frameRect(3));
    // (f1.height() - 48) / 2 centres the 48 px picture on the frame's height, 54 px left of it;
    // the third picture hangs right of frame 3 instead.
    p.drawPixmap(f1.left() - 54, f1.top() + (f1.height() - 48) / 2, pics::emoji(QStringLiteral("1f9d2"), 48));
    p.drawPixmap(f2.left() - 58, f2.top() + (f2.height() - 50) / 2, pics::emoji(QStringLiteral("1f3eb"), 50));
    p.drawPixmap(f3.right() + 8, f3.top() + 10, pics::emoji(QStringLiteral("1f477"), 54));

    // The large empty blue oval behind the hint.
    const QRect hint = pics::tw(hintRect());
    // A 320 x 212 oval centred on the hint box, with its shadow 5 px right and 6 px down.
    const QRectF oval(hint.center().x() - 160, hint.center().y() - 106, 320, 212);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(oval.translated(5, 6));
    QRadialGradient og(oval.center() - QPointF(40, 30), oval.width() * 0.6);
    og.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    og.setColorAt(1, QColor(0xD4, 0xE8, 0xFF));
    p.setBrush(og);
    p.setPen(QPen(QColor(0x1C, 0x5C, 0xC8), 9));
    p.drawEllipse(oval);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x7F, 0xB4, 0xF0), 2));
    p.drawEllipse(oval.adjusted(7, 7, -7, -7));
    p.end();
    cached = QPixmap::fromImage(img);
    return cached;
}

QPixmap finger(int index) {
    // qBound clamps the size lookup, so an index above 2 uses the size of finger 2.
    static const QSize sizes[3] = {{33, 58}, {61, 42}, {67, 36}};
    const QSize s = sizes[qBound(0, index, 2)];
    // A transparent ARGB image, so only the hand covers what lies beneath it.
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (index == 0) {
        // The same hand turned a quarter: it points up.
        p.translate(s.width(), 0);
        p.rotate(90);
        handLeft(p, QRectF(0.5, 0.5, s.height() - 1, s.width() - 1));
    } else {
        // The half-pixel inset keeps the hand half a pixel inside the image on every side.
        handLeft(p, QRectF(0.5, 0.5, s.width() - 1, s.height() - 1));
    }
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap jobsMenu() {
    static QPixmap cached;
    if (!cached.isNull()) return cached;
    QImage img(800, 600, QImage::Format_RGB32);
    pics::texture(img, img.rect(), QColor(0xC6, 0xE6, 0xEE), 0x0B1Eu, 12);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    framedLogo(p, QRect(10, 10, 76, 76));

    const int visibleW = pics::tw(0, 0, kJobsWidth, 0).width();
    // The wheel's x is half the width pics::tw gives for the jobs window's full twip width, plus
    // 5.
    const QPointF wheel(visibleW / 2.0 + 5, 330);
    // The title along a wide arc over the wheel.
    const QString title = QString::fromUtf8("J'explore les métiers");
    // The arc's centre lies 210 px below the wheel's centre on the same vertical, with radius 430,
    // so the title bends around above the wheel.
    const QPointF arcCentre(wheel.x(), 540);
    const qreal radius = 430;
    pics::arcText(p, arcCentre, radius, 124, 56, title, pics::pxFont(kComic, 46, true), QColor(0x12, 0x3A, 0x8C));
    shipWheel(p, wheel, 90);

    // A coloured frame around each option's button.
    for (const MenuOption& o : jobsOptions()) colourFrame(p, pics::tw(o.button), QColor(o.frame));
    p.end();
    cached = QPixmap::fromImage(img);
    return cached;
}

QPixmap schoolMenu() {
    static QPixmap cached;
    if (!cached.isNull()) return cached;
    QImage img(800, 600, QImage::Format_RGB32);
    pics::texture(img, img.rect(), QColor(0xF4, 0xEC, 0xC8), 0x0EC0u, 12);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    framedLogo(p, QRect(10, 10, 62, 62));

    const int visibleW = pics::tw(0, 0, kSchoolWidth, 0).width();
    const QPointF centre(visibleW / 2.0, 410);
    // Four arrows pointing out from the title towards the buttons.
    const struct { qreal angle; QColor colour; } arrows[4] = {
        {140, QColor(0xD6, 0x2A, 0x2A)}, {110, QColor(0x2C, 0x9A, 0x3C)},
        {70, QColor(0xF0, 0x8A, 0x10)}, {40, QColor(0x1E, 0x64, 0xD0)}};
    for (const auto& a : arrows) {
        const qreal r = qDegreesToRadians(a.angle);
        const QPointF dir(qCos(r), -qSin(r));
        // Each arrow runs from 200 to 252 px out from the centre; at 110 degrees it starts about
        // 68 px left of and 188 px above the centre.
        fatArrow(p, centre + dir * 200, centre + dir * 252, a.colour, 13);
    }
    pics::arcText(p, centre, 160, 166, 14, QStringLiteral("LE MONDE DE L'ECOLE"), pics::pxFont(kComic, 38, true),
                  QColor(0xB0, 0x1E, 0x5A));
    // The 80 px picture is centred horizontally on the arc's centre, its top 70 px above it.
    p.drawPixmap(QPointF(centre.x() - 40, centre.y() - 70), pics::emoji(QStringLiteral("1f3eb"), 80));
    p.end();
    cached = QPixmap::fromImage(img);
    return cached;
}

// The program's icon, 32 x 32 (its record names it).
// The launcher: a signpost with three arms, one per area of its menu, on
// the suite's blue disc.
QImage icon() {
    return pics::transparentPicture(32, 32, [](QPainter& p) {
        // A disc of radius 15 centred at (16, 16) with a white edge, lit from (12, 11); the post
        // stands at x 15 from y 6 to 29.
        QRadialGradient g(QPointF(12, 11), 22);
        g.setColorAt(0, QColor(0x4F, 0x9D, 0xF0));
        g.setColorAt(1, QColor(0x12, 0x3F, 0x9C));
        p.setPen(QPen(Qt::white, 1.3));
        p.setBrush(g);
        p.drawEllipse(QRectF(1, 1, 30, 30));
        p.setPen(QPen(QColor(0x5A, 0x34, 0x10), 2.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(15, 6), QPointF(15, 29));
        auto arm = [&](qreal y, bool right, const QColor& c) {
            QPolygonF a;
            // Each arm is 6 px tall, running from the post to a point at its middle height: right
            // arms end at 28.5, left arms at 3.
            if (right) a << QPointF(15, y) << QPointF(25, y) << QPointF(28.5, y + 3) << QPointF(25, y + 6) << QPointF(15, y + 6);
            else a << QPointF(15, y) << QPointF(6.5, y) << QPointF(3, y + 3) << QPointF(6.5, y + 6) << QPointF(15, y + 6);
            p.setPen(QPen(c.darker(170), 0.9));
            p.setBrush(c);
            p.drawPolygon(a);
        };
        // Three arms at y 5, 12 and 19 alternate right, left, right, each in its own colour.
        arm(5, true, QColor(0x9A, 0x5C, 0xE0));
        arm(12, false, QColor(0x3C, 0xC0, 0x5A));
        arm(19, true, QColor(0xFF, 0x8A, 0x2A));
    });
}

} // namespace launcher::drawings

namespace launcher {

pics::Catalogue catalogue() {
    using namespace drawings;
    // Each name must match the one launcher::pictures asks pics::picture for; the menu entries
    // turn the kept pixmap into an image, while icon already returns one and is passed as it is.
    pics::Catalogue c = {
        {QStringLiteral("launcher/main-menu"), [] { return mainMenu().toImage(); }},
        {QStringLiteral("launcher/icon"), icon},
        {QStringLiteral("launcher/jobs-menu"), [] { return jobsMenu().toImage(); }},
        {QStringLiteral("launcher/school-menu"), [] { return schoolMenu().toImage(); }},
    };
    for (int i = 0; i < 3; ++i)
        c.append({QStringLiteral("launcher/finger-%1").arg(i), [i] { return finger(i).toImage(); }});
    return c;
}

} // namespace launcher
