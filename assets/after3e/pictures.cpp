/*
 * Draws the pictures of the year placement board with QPainter: the 800 x 600 board, the five year
 * labels, the small green cards for the question mark and the two faces, the score panel and the
 * 32 x 32 icon. Positions come from the twip layout and are converted by pics::tw, so the drawn
 * boxes, slots and arrows line up with the window's controls placed from the same numbers. Each
 * drawing seeds pics::texture with its own number. catalogue() registers every drawing under a
 * name, turning the pixmap-returning ones into closures that return images, and adds one year
 * label for each index from 1 to 5.
 */
#include "assets/after3e/pictures.h"

#include "assets/after3e/drawings.h"
#include "assets/after3e/layout.h"
#include "assets/common/paint.h"

#include <QPainter>
#include <QPainterPath>

namespace after3e::drawings {

namespace {

const QColor kSlotGreen(0x2E, 0x8B, 0x3A);
const QColor kSchemaGreen(0xCF, 0xEB, 0xC4);

// The table is indexed 1 to 5 like the layout's labels, so entry 0 is blank; catalogue() calls
// this only with k from 1 to 5.
QString yearText(int k) {
    static const char* texts[] = {"", "1ère année de CAP", "1ère professionnelle", "Seconde professionnelle",
                                  "Terminale de CAP", "Terminale professionnelle"};
    return QString::fromUtf8(texts[k]);
}

// The line stops 2.2 × width short of `to`, and a triangle covers the gap. The triangle is 1.6 ×
// width either side of the line. For width 5 the line ends 11 px early and the head's base is 16
// px wide.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, qreal width) {
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    const QLineF l(from, to);
    QLineF body(from, l.pointAt(1.0 - (width * 2.2) / l.length()));
    p.drawLine(body);
    QLineF n = l.normalVector();
    n.setLength(width * 1.6);
    const QPointF base = body.p2();
    const QPointF off(n.dx(), n.dy());
    QPolygonF head;
    head << to << base + off << base - off;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
    p.restore();
}

// All three small cards share this 150 x 40 green texture with seed 77, so they differ only in
// what `draw` paints on them.
QPixmap smallCard(const std::function<void(QPainter&, const QRect&)>& draw) {
    QImage img(150, 40, QImage::Format_RGB32);
    pics::texture(img, img.rect(), kSlotGreen, 77, 10);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, img.rect());
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace

QPixmap board() {
    QImage img(800, 600, QImage::Format_RGB32);
    pics::texture(img, img.rect(), QColor(0xF4, 0xEE, 0xD8), 1503, 10);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Logo and title.
    pics::framedLogo(p, QRect(10, 8, 70, 70));
    pics::titleText(p, QRect(90, 10, 690, 80), QString::fromUtf8("Après la 3ème"),
                    pics::pxFont(QStringLiteral("Comic Sans MS"), 54, true), QColor(0xC0, 0x00, 0x00));
    // Left column: a heading box and five boxes behind the labels.
    const QRect title = pics::tw(titleRect().x(), titleRect().y(), titleRect().width(), titleRect().height());
    // The column box starts 10 px above the heading and ends 12 px below the fifth label, since
    // height = label-5 bottom − title.top + 22. It also reaches 10 px past the labels on either
    // side.
    const QRect column(pics::tw(kSourceLeft, 0, kSourceWidth, 0).x() - 10, title.top() - 10,
                       pics::tw(0, 0, kSourceWidth, 0).width() + 20,
                       pics::tw(0, kSourceTop[5] + kSourceHeight, 0, 0).y() - title.top() + 22);
    pics::shadowPanel(p, column, QColor(0xFF, 0xF6, 0xC8), QColor(0x80, 0x00, 0x00), 2, 5);
    p.fillRect(title.adjusted(-4, -3, 4, 3), QColor(0xFF, 0xE0, 0x80));
    p.setPen(QColor(0x80, 0x00, 0x00));
    p.drawRect(title.adjusted(-4, -3, 4, 3));
    for (int k = 1; k <= 5; ++k) {
        const QRect r = pics::tw(kSourceLeft, kSourceTop[k], kSourceWidth, kSourceHeight);
        p.fillRect(r.adjusted(-3, -3, 3, 3), QColor(0xE8, 0xD8, 0xA0));
        p.setPen(QColor(0xA0, 0x80, 0x40));
        p.drawRect(r.adjusted(-3, -3, 3, 3));
    }
    // The schema, headed "Au lycée professionnel ou au CFA"; it ends above
    // the "Retour" button.
    const QRect retour = pics::tw(retourRect().x(), retourRect().y(), retourRect().width(), retourRect().height());
    // The schema has a fixed left, top and width, while its height is derived so that it ends 8 px
    // above the Retour button's top.
    const QRect schema(236, 104, 522, retour.top() - 8 - 104);
    pics::shadowPanel(p, schema, kSchemaGreen, QColor(0x1E, 0x6B, 0x2A), 3, 6);
    p.setFont(pics::pxFont(QStringLiteral("Arial"), 22, true));
    p.setPen(QColor(0x0E, 0x4B, 0x1A));
    p.drawText(QRect(schema.left(), schema.top() + 8, schema.width(), 30), Qt::AlignCenter,
               QString::fromUtf8("Au lycée professionnel ou au CFA"));
    const QRect s1 = pics::tw(slotRect(1).x(), slotRect(1).y(), slotRect(1).width(), slotRect(1).height());
    const QRect s4 = pics::tw(slotRect(4).x(), slotRect(4).y(), slotRect(4).width(), slotRect(4).height());
    const QRect s5 = pics::tw(slotRect(5).x(), slotRect(5).y(), slotRect(5).width(), slotRect(5).height());
    const QRect s2 = pics::tw(slotRect(2).x(), slotRect(2).y(), slotRect(2).width(), slotRect(2).height());
    const QRect s3 = pics::tw(slotRect(3).x(), slotRect(3).y(), slotRect(3).width(), slotRect(3).height());
    // Column headings.
    auto heading = [&](const QRect& under, const QString& text) {
        const QRect h(under.left() - 10, s5.top() - 58, under.width() + 20, 36);
        p.setBrush(QColor(0x1E, 0x6B, 0x2A));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(h, 8, 8);
        p.setPen(Qt::white);
        QFont hf = pics::pxFont(QStringLiteral("Arial"), 20, true);
        while (QFontMetrics(hf).horizontalAdvance(text) > h.width() - 8) hf.setPixelSize(hf.pixelSize() - 1);
        p.setFont(hf);
        p.drawText(h, Qt::AlignCenter, text);
    };
    // s4 over s1 forms the CAP column, and s5 over s3 forms the Bac Professionnel column, so each
    // heading spans the width of its column.
    heading(s4.united(s1), QStringLiteral("CAP"));
    heading(s5.united(s3), QStringLiteral("Bac Professionnel"));
    // Frames around each slot, on the slot's own surround colour.
    for (const QRect& r : {s1, s2, s3, s4, s5}) {
        p.setPen(QPen(QColor(0x0E, 0x4B, 0x1A), 2));
        // Each frame is filled with the slot's surround colour and reaches 4 px beyond the slot.
        p.setBrush(after3e::pictures::slotSurround());
        p.drawRect(r.adjusted(-4, -4, 4, 4));
    }
    // Up arrows inside each column.
    const QColor up(0x1E, 0x6B, 0x2A);
    // Each arrow goes from a lower slot's top to the slot above it: 1 to 4, 3 to 2, 2 to 5.
    arrow(p, QPointF(s1.center().x(), s1.top() - 6), QPointF(s4.center().x(), s4.bottom() + 6), up, 5);
    arrow(p, QPointF(s3.center().x(), s3.top() - 6), QPointF(s2.center().x(), s2.bottom() + 6), up, 5);
    arrow(p, QPointF(s2.center().x(), s2.top() - 6), QPointF(s5.center().x(), s5.bottom() + 6), up, 5);
    // Grey passages between the two paths.
    const QColor grey(0x8A, 0x8A, 0x8A);
    // There are two opposite grey arrows between slots 4 and 2, offset by +4 and −8 px so that
    // they do not overlap. A single arrow leads from slot 1 to slot 3.
    arrow(p, QPointF(s4.right() + 8, s4.center().y() + 4), QPointF(s2.left() - 8, s2.center().y() + 4), grey, 4);
    arrow(p, QPointF(s2.left() - 8, s2.center().y() - 8), QPointF(s4.right() + 8, s4.center().y() - 8), grey, 4);
    arrow(p, QPointF(s1.right() + 8, s1.center().y() - 2), QPointF(s3.left() - 8, s3.center().y() - 2), grey, 4);
    // "3ème" at the bottom, with arrows up to the lower slot of each column.
    // Left of where the result panel comes, so that it stays in view.
    const int panelLeft = pics::tw(scoreRect().x(), 0, 0, 0).x();
    // The box is centred halfway between slot 1's centre and the score panel's left edge. If those
    // were at x = 300 and x = 480, it would be centred at 390 with its left at 344.
    const QRect third((s1.center().x() + panelLeft) / 2 - 46, schema.bottom() - 46, 92, 36);
    p.setBrush(QColor(0x12, 0x3F, 0x9C));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(third, 10, 10);
    p.setPen(Qt::white);
    p.setFont(pics::pxFont(QStringLiteral("Arial"), 24, true));
    p.drawText(third, Qt::AlignCenter, QString::fromUtf8("3ème"));
    const QColor blue(0x12, 0x3F, 0x9C);
    // The blue arrows leave the 3ème box 10 px in from each corner and lead to the bottoms of
    // slots 1 and 3.
    arrow(p, QPointF(third.left() + 10, third.top()), QPointF(s1.center().x(), s1.bottom() + 6), blue, 5);
    arrow(p, QPointF(third.right() - 10, third.top()), QPointF(s3.center().x(), s3.bottom() + 6), blue, 5);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap yearLabel(const QString& text, int k) {
    QImage img(150, 40, QImage::Format_RGB32);
    // A seed of 300 + k gives each of the five labels its own mottling.
    pics::texture(img, img.rect(), QColor(0xFF, 0xF3, 0xB0), 300 + k, 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x00, 0x00), 2));
    p.drawRect(QRect(1, 1, 148, 38));
    p.setPen(QColor(0x12, 0x2F, 0x7C));
    // Every label in the same letters; a text too long for one line goes on
    // two.
    QFont f = pics::pxFont(QStringLiteral("Arial"), 14, true);
    QString t = text;
    const QRect box(4, 2, 142, 36);
    // Only the first space becomes a line break. For example, "Seconde professionnelle" goes onto
    // two lines if it is wider than 142 px at 14 px.
    if (QFontMetrics(f).horizontalAdvance(t) > box.width()) t.replace(t.indexOf(QLatin1Char(' ')), 1, QLatin1Char('\n'));
    // The text fits when its widest line is at most 142 px and its lines, stacked, are at most 36
    // px tall.
    auto fits = [&] {
        const QFontMetrics fm(f);
        int w = 0;
        for (const QString& line : t.split(QLatin1Char('\n'))) w = qMax(w, fm.horizontalAdvance(line));
        return w <= box.width() && fm.height() * (t.count(QLatin1Char('\n')) + 1) <= box.height();
    };
    while (!fits() && f.pixelSize() > 9) f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.drawText(box, Qt::AlignCenter, t);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap questionMark() {
    return smallCard([](QPainter& p, const QRect& r) {
        p.setFont(pics::pxFont(QStringLiteral("Arial"), 30, true));
        p.setPen(QColor(0xFF, 0xF0, 0x60));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    });
}

QPixmap smiling() {
    // The 32 px emoji sits at center − 16 and y 4, which centres it on the 150 x 40 card.
    return smallCard([](QPainter& p, const QRect& r) { p.drawPixmap(r.center().x() - 16, 4, pics::emoji(QStringLiteral("1f642"), 32)); });
}

QPixmap sad() {
    return smallCard([](QPainter& p, const QRect& r) { p.drawPixmap(r.center().x() - 16, 4, pics::emoji(QStringLiteral("1f641"), 32)); });
}

QPixmap scorePanel() { return pics::texturedPixmap(QSize(267, 160), QColor(0xC8, 0xE8, 0xB8), 2604, 16); }

// The program's icon, 32 x 32 (its record names it).
// After the third year: the "3e" box and the two ways out of it.
QImage icon() {
    // The icon shows a blue "3e" box at the left, with an orange way curving up and a green way
    // curving down to the right edge.
    return pics::transparentPicture(32, 32, [](QPainter& p) {
        p.setPen(QPen(QColor(0x0B, 0x3A, 0x7A), 1.2));
        p.setBrush(QColor(0x3A, 0x7E, 0xD8));
        p.drawRoundedRect(QRectF(0.5, 10, 13, 12), 2.5, 2.5);
        p.setPen(Qt::white);
        p.setFont(pics::pxFont(QStringLiteral("Arial"), 9, true));
        p.drawText(QRectF(0.5, 10, 13, 12), Qt::AlignCenter, QStringLiteral("3e"));
        auto way = [&](const QPointF& from, const QPointF& to, const QColor& c) {
            p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
            QPainterPath path(from);
            path.cubicTo(from + QPointF(6, 0), to - QPointF(8, 0), to - QPointF(4, 0));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            QPolygonF head;
            head << to << to + QPointF(-6, -4.5) << to + QPointF(-6, 4.5);
            p.drawPolygon(head);
        };
        way(QPointF(13, 14), QPointF(31, 5), QColor(0xE0, 0x5A, 0x10));
        way(QPointF(13, 18), QPointF(31, 27), QColor(0x2C, 0x9A, 0x3C));
    });
}

} // namespace after3e::drawings

namespace after3e {

pics::Catalogue catalogue() {
    using namespace after3e::drawings;
    // `of` wraps a pixmap drawing as a closure that returns an image. icon already returns a
    // QImage, so it goes into the catalogue directly.
    auto of = [](QPixmap (*draw)()) { return [draw] { return draw().toImage(); }; };
    pics::Catalogue c = {
        {QStringLiteral("after3e/board"), of(board)},
        {QStringLiteral("after3e/icon"), icon},
        {QStringLiteral("after3e/question-mark"), of(questionMark)},
        {QStringLiteral("after3e/smiling"), of(smiling)},
        {QStringLiteral("after3e/sad"), of(sad)},
        {QStringLiteral("after3e/score-panel"), of(scorePanel)},
    };
    // k is captured by value, so each of the five entries draws its own text with its own seed.
    for (int k = 1; k <= 5; ++k)
        c.append({QStringLiteral("after3e/year-label-%1").arg(k), [k] { return yearLabel(yearText(k), k).toImage(); }});
    return c;
}

} // namespace after3e
