/*
 * Draws the job dictionary's six pictures and lists them in a catalogue under "jobs/" names. Each
 * picture starts from a textured surface with its own seed, then the logo box and title, then
 * bars, bands, frames and books placed from the twip rectangles of torlin::layout, so each drawn
 * bar lies under the hot zone it stands for. The bar texts come from lists kept in zone order; the
 * family and sector choosers first measure every bar to pick one shared font size, then draw. Most
 * helpers save and restore the painter, so callers can chain them on one painter.
 */
#include "assets/jobs/pictures.h"

#include "assets/common/paint.h"
#include "assets/jobs/layout.h"
#include "forms/twips.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace jobs::drawings {

namespace L = torlin::layout;

namespace {

const QColor kSkyBlue(0xCF, 0xE4, 0xF6);
const QColor kNavy(0x12, 0x3F, 0x9C);
const QColor kTitleRed(0xC0, 0x10, 0x10);
const QString kTitle = QStringLiteral("LE TORLIN DES METIERS");

// A fresh textured background; each picture passes its own seed.
QImage surface(int w, int h, const QColor& base, quint32 seed) {
    QImage img(w, h, QImage::Format_RGB32);
    pics::texture(img, img.rect(), base, seed, 12);
    return img;
}

// The frame is size + 8 wide starting 1 px in, and the logo sits 5 px in, leaving 4 px of white on
// every side. With the defaults the frame is 72 x 72 at (11, 9).
void logoBox(QPainter& p, int x = 10, int y = 8, int size = 64) {
    p.save();
    p.setPen(QPen(kNavy, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(x + 1, y + 1, size + 8, size + 8), 8, 8);
    p.drawPixmap(x + 5, y + 5, pics::logo(size));
    p.restore();
}

// The largest pixel size (down to `minPx`) at which `text` fits `r`.
QFont fitted(const QString& family, int maxPx, int minPx, bool bold, const QRect& r, const QString& text,
             bool wrap = false) {
    // Starts at `maxPx` and lets forms::fittedFont shrink it for r's size, never under `minPx`;
    // with `wrap` the text may break into lines.
    return forms::fittedFont(pics::pxFont(family, maxPx, bold), text, r.size(),
                             Qt::AlignCenter | (wrap ? Qt::TextWordWrap : 0), minPx);
}

// Text with a thin dark outline, for light letters on coloured bars.
void outlinedText(QPainter& p, const QRect& r, int flags, const QString& text, const QFont& f, const QColor& fill,
                  const QColor& outline) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Only AlignHCenter of `flags` is honoured, otherwise the text starts at r's left; vertically
    // it is always centred, the baseline set at top + (height - font height) / 2 + ascent.
    QFontMetricsF fm(f);
    const qreal w = fm.horizontalAdvance(text);
    qreal x = r.left();
    if (flags & Qt::AlignHCenter) x = r.left() + (r.width() - w) / 2;
    const qreal y = r.top() + (r.height() - fm.height()) / 2 + fm.ascent();
    QPainterPath path;
    path.addText(QPointF(x, y), f, text);
    // The outline is stroked first and the fill painted over it, so the fill hides the stroke's
    // inner half. Width is pixel size / 8 but at least 1.5: 24 px gives 3, 12 px gives 1.5.
    p.setPen(QPen(outline, qMax(1.5, f.pixelSize() / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.fillPath(path, fill);
    p.restore();
}

// A glossy bar of colour `c`.
void glossyBar(QPainter& p, const QRectF& r, const QColor& c, qreal radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // Shadow 3 px right and down, drawn before the bar covers it.
    p.drawRoundedRect(r.translated(3, 3), radius, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // Light at the top, the given colour at 45 %, darker at the bottom.
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(0.45, c);
    g.setColorAt(1, c.darker(135));
    p.setBrush(g);
    p.setPen(QPen(c.darker(170), 1.5));
    p.drawRoundedRect(r, radius, radius);
    // Shine along the top.
    QLinearGradient s(r.topLeft(), QPointF(r.left(), r.top() + r.height() / 2));
    s.setColorAt(0, QColor(255, 255, 255, 120));
    s.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(s);
    // The shine covers the top half less 2 px, inset 3 px at the sides, with half the corner
    // radius.
    p.drawRoundedRect(r.adjusted(3, 2, -3, -r.height() / 2), radius / 2, radius / 2);
    p.restore();
}

void ball(QPainter& p, const QPointF& c, qreal radius, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre is a third of the radius up and left and it reaches 1.3 radii, so the
    // highlight sits top-left.
    QRadialGradient g(c - QPointF(radius / 3, radius / 3), radius * 1.3);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.35, colour.lighter(130));
    g.setColorAt(1, colour.darker(160));
    p.setPen(QPen(colour.darker(200), 1));
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
    p.restore();
}

void smallArrow(QPainter& p, const QPointF& tip, qreal size, const QColor& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF a;
    // Four points: the tip, the upper back corner, a notch 0.7 size behind the tip, the lower back
    // corner; size 12 puts the corners at 12 px back and 8.4 px off the axis.
    a << tip << QPointF(tip.x() - size, tip.y() - size * 0.7) << QPointF(tip.x() - size * 0.7, tip.y())
      << QPointF(tip.x() - size, tip.y() + size * 0.7);
    p.setPen(QPen(c.darker(180), 1));
    p.setBrush(c);
    p.drawPolygon(a);
    p.restore();
}

// The program's title across the top, right of the logo.
void topTitle(QPainter& p, const QRect& r, int pixels) {
    pics::titleText(p, r, kTitle, pics::pxFont(QStringLiteral("Arial"), pixels, true), kTitleRed, Qt::white);
}

// A row of old books standing on a shelf, filling `r`.
void books(QPainter& p, const QRect& r, quint32 seed) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    static const QColor colours[] = {QColor(0x7A, 0x1F, 0x1F), QColor(0x2F, 0x4F, 0x2F), QColor(0x5A, 0x3A, 0x1A),
                                     QColor(0x1F, 0x2F, 0x5F), QColor(0x6B, 0x4A, 0x2A), QColor(0x4A, 0x1A, 0x3A),
                                     QColor(0x8A, 0x5A, 0x1A)};
    // The shelf.
    const QRect shelf(r.left() - 6, r.bottom() - 8, r.width() + 12, 12);
    QLinearGradient wood(shelf.topLeft(), shelf.bottomLeft());
    wood.setColorAt(0, QColor(0xB0, 0x7A, 0x40));
    wood.setColorAt(1, QColor(0x6A, 0x40, 0x1A));
    p.setPen(QPen(QColor(0x4A, 0x2A, 0x10), 1));
    p.setBrush(wood);
    p.drawRect(shelf);
    quint32 s = seed;
    // A linear congruential generator; next(n) takes bits from 16 up modulo n, so one seed always
    // gives the same row of books.
    auto next = [&s](int n) {
        s = s * 1103515245u + 12345u;
        return int((s >> 16) % quint32(n));
    };
    auto spine = [&p](const QRect& b, const QColor& c) {
        // The gradient runs across the spine's width, dark at both edges, so it looks rounded.
        QLinearGradient g(b.topLeft(), b.topRight());
        g.setColorAt(0, c.darker(140));
        g.setColorAt(0.35, c.lighter(125));
        g.setColorAt(1, c.darker(160));
        p.setPen(QPen(c.darker(220), 1));
        p.setBrush(g);
        p.drawRoundedRect(b, 2, 2);
        // Gilded bands and a title plate.
        p.setPen(QPen(QColor(0xE0, 0xB8, 0x40), 1.5));
        p.drawLine(b.left() + 2, b.top() + 10, b.right() - 2, b.top() + 10);
        p.drawLine(b.left() + 2, b.top() + 14, b.right() - 2, b.top() + 14);
        p.drawLine(b.left() + 2, b.bottom() - 12, b.right() - 2, b.bottom() - 12);
        p.drawLine(b.left() + 2, b.bottom() - 8, b.right() - 2, b.bottom() - 8);
        p.fillRect(QRect(b.left() + 3, b.top() + b.height() / 3, b.width() - 6, b.height() / 6),
                   QColor(0xD8, 0xC0, 0x80));
    };
    // The last book leans on its neighbours: the others stand left of it.
    const int leanW = 18, leanH = r.height() * 4 / 5;
    const int standRight = r.right() - leanW - int(leanH * 0.21) - 2;
    int x = r.left();
    int k = 0;
    // Stops once fewer than 15 px are left; each book is 16 to 27 px wide, capped at what remains,
    // drawn 2 px narrower to leave a gap.
    while (x < standRight - 14) {
        const int w = qMin(16 + next(12), standRight - x);
        // Height is the shelf height less 10 px and less up to a quarter of it.
        const int h = r.height() - 10 - next(r.height() / 4);
        spine(QRect(x, shelf.top() - h, w - 2, h), colours[(k + next(3)) % 7]);
        x += w;
        ++k;
    }
    p.save();
    p.translate(r.right(), shelf.top());
    p.rotate(-12);
    // Pivoted on the shelf's top-right corner with its bottom-right there, the anticlockwise turn
    // leans its top toward the standing books.
    spine(QRect(-leanW, -leanH, leanW, leanH), colours[next(7)]);
    p.restore();
    p.restore();
}

// A framed band across the window (behind headings or the letters).
void band(QPainter& p, const QRect& r, const QColor& fill, const QColor& frame) {
    pics::shadowPanel(p, r, fill, frame, 3, 4);
    p.save();
    p.setPen(QPen(frame.lighter(160), 1));
    p.drawRect(r.adjusted(5, 5, -6, -6));
    p.restore();
}

// The large square frame with a thick blue border around the list.
void listFrame(QPainter& p) {
    const QRect list = pics::tw(L::kListBox);
    // The frame lies 14 px outside the list box; its shadow is drawn 5 px right and down before
    // it.
    const QRect frame = list.adjusted(-14, -14, 14, 14);
    p.save();
    p.fillRect(frame.translated(5, 5), QColor(0, 0, 0, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1A, 0x4C, 0xC8));
    p.drawRect(frame);
    p.setBrush(QColor(0x0C, 0x2A, 0x80));
    p.drawRect(frame.adjusted(10, 10, -10, -10));
    p.setPen(QPen(QColor(0x8C, 0xB8, 0xFF), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame.adjusted(2, 2, -3, -3));
    p.restore();
}

void hintPlate(QPainter& p, const QRect& mascotTw, const QRect& hintTw) {
    const QRect m = pics::tw(mascotTw), h = pics::tw(hintTw);
    // One translucent plate covers the mascot and hint zones together, with 8 px more on the left,
    // 10 on the right and 6 above and below.
    const QRect plate = m.united(h).adjusted(-8, -6, 10, 6);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x60, 0x90, 0xC0), 1.5));
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRoundedRect(plate, 10, 10);
    p.restore();
}

} // namespace

// Order matches menuOption(0) to (2).
QStringList menuBarTexts() {
    return {QStringLiteral("Par le Torlin"), QStringLiteral("Par secteur professionnel"),
            QStringLiteral("Par famille professionnelle")};
}

// Order matches familyZone(0) to (9): the first five go to the left column.
QStringList familyBarTexts() {
    return {QStringLiteral("Agriculture Horticulture"),  QString::fromUtf8("Bâtiment Gros oeuvre"),
            QString::fromUtf8("Bâtiment Second oeuvre"),   QString::fromUtf8("Matériaux - Industrie"),
            QString::fromUtf8("Matériaux - Artisanat"),    QString::fromUtf8("Réparation Maintenance"),
            QStringLiteral("Alimentation Restauration"),   QString::fromUtf8("Hygiène Entretien"),
            QStringLiteral("Soins Services aux personnes"), QStringLiteral("Commerce Transport")};
}

// Must hold at least fifteen entries, as sectorChooser reads indices 0 to 14.
QStringList sectorBarTexts() { return pics::sectorBarWords(); }

QPixmap menu() {
    QImage img = surface(L::kMenuPictureW, L::kMenuPictureH, kSkyBlue, 6101);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    logoBox(p);
    // The title along an arc over the bars.
    pics::arcText(p, QPointF(335, 500), 420, 122, 58, QString::fromUtf8("J'explore les métiers"),
                  pics::pxFont(QStringLiteral("Comic Sans MS"), 40, true), kNavy, Qt::white);
    static const QColor colours[3] = {QColor(0xE8, 0x6A, 0x10), QColor(0x2E, 0x9A, 0x3A), QColor(0x8A, 0x3A, 0xB8)};
    const QStringList texts = menuBarTexts();
    for (int i = 0; i < 3; ++i) {
        const QRect z = pics::tw(L::menuOption(i));
        // Bars are inset 2 px at the sides and 3 px above and below; a radius of half the height
        // rounds the ends fully.
        const QRectF bar = QRectF(z).adjusted(2, 3, -2, -3);
        glossyBar(p, bar, colours[i], bar.height() / 2);
        const qreal r = bar.height() / 2 - 6;
        // The ball's centre lies one half-height in from the left, so it sits in the rounded end,
        // 6 px smaller than that end's radius.
        ball(p, QPointF(bar.left() + bar.height() / 2, bar.center().y()), r, QColor(0xF4, 0xD0, 0x20));
        // Text starts one bar height plus 4 px in, clear of the ball, and stops 12 px before the
        // end; each bar fits its own size, 24 down to 14 px.
        const QRect text = bar.toRect().adjusted(int(bar.height()) + 4, 0, -12, 0);
        const QFont f = fitted(QStringLiteral("Arial"), 24, 14, true, text, texts[i]);
        outlinedText(p, text, Qt::AlignHCenter, texts[i], f, Qt::white, colours[i].darker(220));
    }
    hintPlate(p, L::kMenuMascot, L::kMenuHint);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap familyChooser() {
    QImage img = surface(800, 600, kSkyBlue, 6102);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    logoBox(p);
    topTitle(p, QRect(96, 6, 680, 56), 40);
    const QRect frame = pics::tw(L::kFamShape);
    pics::titleText(p, QRect(frame.left(), 66, frame.width(), frame.top() - 70),
                    QStringLiteral("Les familles professionnelles"),
                    pics::pxFont(QStringLiteral("Comic Sans MS"), 30, true), kNavy, Qt::white);
    // A pale panel inside the dark-blue frame (the frame itself is a shape).
    p.fillRect(frame.adjusted(1, 1, -1, -1), QColor(255, 255, 255, 90));
    static const QColor colours[10] = {
        QColor(0x3C, 0x9A, 0x2E), QColor(0x9A, 0x5A, 0x2A), QColor(0xC8, 0x7A, 0x20), QColor(0x50, 0x60, 0x80),
        QColor(0xA0, 0x50, 0x80), QColor(0x2A, 0x6A, 0xC0), QColor(0xD0, 0x40, 0x30), QColor(0x20, 0x9A, 0xA0),
        QColor(0xC0, 0x40, 0x90), QColor(0x6A, 0x48, 0xC0)};
    // One size for every bar: the largest at which all of them fit.
    const QStringList texts = familyBarTexts();
    // Measuring uses the zone inset 11 px sideways and 2 px vertically, exactly the bar inset (1,
    // 2) plus the text inset (10, 0) used in drawing, so the shared size fits every bar as drawn.
    int size = 20;
    for (int i = 0; i < 10; ++i) {
        const QRect text = pics::tw(L::familyZone(i)).adjusted(11, 2, -11, -2);
        size = qMin(size, fitted(QStringLiteral("Arial"), 20, 12, true, text, texts[i]).pixelSize());
    }
    const QFont f = pics::pxFont(QStringLiteral("Arial"), size, true);
    for (int i = 0; i < 10; ++i) {
        const QRect z = pics::tw(L::familyZone(i));
        const QRectF bar = QRectF(z).adjusted(1, 2, -1, -2);
        glossyBar(p, bar, colours[i], 9);
        const QRect text = bar.toRect().adjusted(10, 0, -10, 0);
        outlinedText(p, text, Qt::AlignHCenter, texts[i], f, Qt::white, colours[i].darker(230));
    }
    hintPlate(p, L::kFamMascot, L::kFamHint);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap sectorChooser() {
    QImage img = surface(800, 600, kSkyBlue, 6103);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    logoBox(p);
    topTitle(p, QRect(96, 6, 680, 56), 40);
    pics::titleText(p, QRect(96, 72, 680, 54), QStringLiteral("Choisis un secteur professionnel"),
                    pics::pxFont(QStringLiteral("Comic Sans MS"), 30, true), kNavy, Qt::white);
    static const QColor columns[3] = {QColor(0x2E, 0x8A, 0x3C), QColor(0x2A, 0x62, 0xB8), QColor(0xC0, 0x5A, 0x18)};
    const QStringList texts = sectorBarTexts();
    // As with the families, the measured inset (31, 1, 11, 1) equals the bar inset 1 plus the text
    // inset 30 and 10, so one size between 17 and 11 px fits all fifteen bars.
    int size = 17;
    for (int i = 0; i < 15; ++i) {
        const QRect text = pics::tw(L::sectorZone(i)).adjusted(31, 1, -11, -1);
        size = qMin(size, fitted(QStringLiteral("Arial"), 17, 11, true, text, texts[i]).pixelSize());
    }
    const QFont f = pics::pxFont(QStringLiteral("Arial"), size, true);
    for (int i = 0; i < 15; ++i) {
        const QRect z = pics::tw(L::sectorZone(i));
        const QRectF bar = QRectF(z).adjusted(1, 1, -1, -1);
        // lighter(100) leaves the colour as is, so each column's top bar keeps its colour and each
        // lower row gets 6 % lighter; zone 7 is the blue column's third row, lighter(112).
        const QColor c = columns[i / 5].lighter(100 + (i % 5) * 6);
        glossyBar(p, bar, c, bar.height() / 2);
        // The arrow's tip is 24 px in and it is 12 px long, so it fills 12 to 24 px and ends
        // before the text at 30 px.
        smallArrow(p, QPointF(bar.left() + 24, bar.center().y()), 12, QColor(0xFF, 0xE0, 0x40));
        const QRect text = bar.toRect().adjusted(30, 0, -10, 0);
        outlinedText(p, text, Qt::AlignHCenter, texts[i], f, Qt::white, c.darker(230));
    }
    hintPlate(p, L::kSecMascot, L::kSecHint);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap sectorList() {
    QImage img = surface(800, 600, kSkyBlue, 6104);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    logoBox(p);
    topTitle(p, QRect(96, 8, 680, 56), 40);
    // The empty band behind the two heading labels.
    const QRect titre = pics::tw(L::kListTitre), secteur = pics::tw(L::kListSecteur);
    // The band spans from 10 px above the title label to 10 px below the sector label, 16 px wider
    // than the sector label on each side.
    band(p, QRect(secteur.left() - 16, titre.top() - 10, secteur.width() + 32, secteur.bottom() - titre.top() + 20),
         QColor(0xFF, 0xFB, 0xE8), QColor(0x2A, 0x5A, 0xB0));
    listFrame(p);
    const QRect list = pics::tw(L::kListBox);
    // The left shelf runs from x 24 to 36 px before the frame's list box.
    books(p, QRect(24, list.top() + 60, list.left() - 24 - 36, list.height() - 40), 17);
    // The right shelf starts 40 px after the list box and ends at x 764.
    books(p, QRect(list.right() + 40, list.top() + 60, 780 - list.right() - 40 - 16, list.height() - 40), 29);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap letterList() {
    QImage img = surface(800, 600, kSkyBlue, 6105);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    logoBox(p);
    topTitle(p, QRect(96, 8, 680, 56), 40);
    // The band of letters, each centred in its zone.
    const QRect first = pics::tw(L::letterZone(0)), last = pics::tw(L::letterZone(L::kLetterCount - 1));
    // The band spans every letter zone, from the first's left to the last's right, with 14 px more
    // at each end and 6 px above and below.
    band(p, QRect(first.left() - 14, first.top() - 6, last.right() - first.left() + 28, first.height() + 12),
         QColor(0xFF, 0xFB, 0xE8), QColor(0x2A, 0x5A, 0xB0));
    const QFont lf = pics::pxFont(QStringLiteral("Arial"), 40, true);
    for (int i = 0; i < L::kLetterCount; ++i) {
        const QRect z = pics::tw(L::letterZone(i));
        pics::titleText(p, z, QString::fromLatin1(L::letter(i)), lf, QColor(0x1E, 0x9A, 0x28), Qt::white,
                        Qt::AlignCenter);
    }
    listFrame(p);
    // The blue tab at the frame's top-left corner, behind the chosen letter.
    const QRect lettre = pics::tw(L::kDicoLettre);
    // The tab is drawn after the frame, so it lies over the frame's corner.
    const QRect tab = lettre.adjusted(-8, -8, 8, 8);
    p.save();
    p.setPen(QPen(QColor(0x0C, 0x2A, 0x80), 2));
    QLinearGradient g(tab.topLeft(), tab.bottomLeft());
    g.setColorAt(0, QColor(0x3A, 0x70, 0xE0));
    g.setColorAt(1, QColor(0x1A, 0x40, 0xA8));
    p.setBrush(g);
    p.drawRoundedRect(tab, 6, 6);
    p.restore();
    const QRect list = pics::tw(L::kDicoBox);
    // This shelf ends 16 px before the tab.
    books(p, QRect(24, list.top() + 90, tab.left() - 24 - 16, list.height() - 70), 41);
    books(p, QRect(list.right() + 40, list.top() + 60, 780 - list.right() - 40 - 16, list.height() - 40), 53);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap sheet() {
    // The picture takes the pixel size given in the layout for the sheet.
    QImage img = surface(L::kSheetPictureW, L::kSheetPictureH, QColor(0xD4, 0xEE, 0xC8), 6106);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    logoBox(p);
    topTitle(p, QRect(90, 10, 540, 56), 36);
    // A little bearded character reading a large book.
    p.drawPixmap(642, 4, pics::emoji(QStringLiteral("1f9d4"), 70));
    p.save();
    // The book turns 6 degrees anticlockwise about (677, 84).
    p.translate(677, 84);
    p.rotate(-6);
    p.drawPixmap(-32, -26, pics::emoji(QStringLiteral("1f4d6"), 64));
    p.restore();

    // The long band behind the job's title.
    const QRect title = pics::tw(L::kSheetIntitule);
    // The band is 22 px wider than the title zone on each side and 7 px taller above and below.
    band(p, title.adjusted(-22, -7, 22, 7), QColor(0xE6, 0xF8, 0xD8), QColor(0x3A, 0x8A, 0x3A));

    // The description and diploma panels, each with its heading.
    auto panel = [&](const QRect& text, const QString& heading, const QColor& fill, const QColor& frame,
                     int headTop, int bottom) {
        // Each panel is 18 px wider than its text zone on both sides and runs from headTop down to
        // `bottom`; the heading fills a 24 px strip at its top.
        const QRect r(text.left() - 18, headTop, text.width() + 36, bottom - headTop);
        pics::shadowPanel(p, r, fill, frame, 3, 3);
        const QRect head(r.left() + 12, r.top() + 4, r.width() - 24, 24);
        pics::titleText(p, head, heading, pics::pxFont(QStringLiteral("Comic Sans MS"), 20, true), Qt::white,
                        frame.darker(130), Qt::AlignCenter);
    };
    const QRect comm = pics::tw(L::kSheetComm), dpl = pics::tw(L::kSheetDpl);
    panel(comm, QStringLiteral("Description"), QColor(0xC8, 0xE0, 0xFF), QColor(0x1E, 0x50, 0xC0), 160, comm.bottom() + 4);
    // Both panels run from y 160 to 4 px below the description zone, so the diploma panel ends
    // level with the description panel whatever its own zone's height.
    panel(dpl, QString::fromUtf8("Diplômes"), QColor(0xFF, 0xE0, 0xB8), QColor(0xE0, 0x70, 0x10), 160, comm.bottom() + 4);

    // The kiosk box, the arrow pointing to it and the turquoise sentence.
    const QRect picto = pics::tw(L::kSheetKiosque);
    // The box reaches 15 px above the pictogram to make room for the caption, 14 px at the sides
    // and 6 px below.
    const QRect kiosk = picto.adjusted(-14, -15, 14, 6);
    pics::shadowPanel(p, kiosk, QColor(0xFF, 0xFF, 0xF0), QColor(0x80, 0x40, 0x10), 2, 3);
    p.setPen(QColor(0x80, 0x40, 0x10));
    p.setFont(pics::pxFont(QStringLiteral("Arial"), 11, true));
    p.drawText(QRect(kiosk.left(), kiosk.top() + 1, kiosk.width(), 14), Qt::AlignCenter, QStringLiteral("Kiosque"));
    p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(picto.adjusted(-1, -1, 0, 0));

    // The sentence starts level with the description panel's left edge and stops 46 px before the
    // kiosk box, leaving room for the arrow; top + 3 with height - 3 puts its bottom on the kiosk
    // box's bottom.
    const QRect sentence(comm.left() - 18, kiosk.top() + 3, kiosk.left() - 46 - (comm.left() - 18), kiosk.height() - 3);
    pics::shadowPanel(p, sentence, QColor(0x70, 0xD8, 0xD0), QColor(0x10, 0x80, 0x80), 2, 4);
    p.setPen(QColor(0x08, 0x30, 0x50));
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 14, true));
    p.drawText(sentence.adjusted(6, 2, -6, -2), Qt::AlignCenter | Qt::TextWordWrap,
               QString::fromUtf8("Tu trouveras plus d'informations sur ce métier dans le casier"));
    // The red arrow.
    const qreal y = picto.center().y();
    // The arrow runs at the pictogram's mid-height, from 6 px after the sentence to 4 px before
    // the kiosk box.
    const QPointF from(sentence.right() + 6, y), to(kiosk.left() - 4, y);
    p.save();
    p.setPen(QPen(QColor(0xD0, 0x10, 0x10), 5, Qt::SolidLine, Qt::FlatCap));
    // The flat-capped shaft stops 12 px before the tip and the head is 14 px deep, so the shaft
    // ends inside the head.
    p.drawLine(from, to - QPointF(12, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x10, 0x10));
    QPolygonF head;
    head << to << to + QPointF(-14, -9) << to + QPointF(-14, 9);
    p.drawPolygon(head);
    p.restore();
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace jobs::drawings

namespace jobs {

pics::Catalogue catalogue() {
    using namespace jobs::drawings;
    // `of` turns a drawing that returns a QPixmap into a function returning a QImage, the form the
    // entries take; each picture is drawn only when its entry is called.
    auto of = [](QPixmap (*draw)()) { return [draw] { return draw().toImage(); }; };
    return {
        {QStringLiteral("jobs/menu"), of(menu)},
        {QStringLiteral("jobs/family-chooser"), of(familyChooser)},
        {QStringLiteral("jobs/sector-chooser"), of(sectorChooser)},
        {QStringLiteral("jobs/sector-list"), of(sectorList)},
        {QStringLiteral("jobs/letter-list"), of(letterList)},
        {QStringLiteral("jobs/sheet"), of(sheet)},
    };
}

} // namespace jobs
