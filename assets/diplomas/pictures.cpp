/*
 * Draws the diploma browser's window backgrounds from the same twip rectangles the windows use for
 * their click zones: the mode, family and sector choosers, the list window and the diploma sheet,
 * plus a mirrored mascot. Each picture starts from a textured surface with its own fixed seed,
 * puts the framed logo and a fitted title at the top, then draws its bars, tabs and panels through
 * the helpers roundedBar, arrowBar, columnBar and hintPanel. The bar texts come from public
 * functions, so the words drawn here are given in one place. catalogue() registers each picture
 * under a "diplomas/" name and draws it only when asked.
 */
#include "assets/diplomas/pictures.h"

#include "assets/common/paint.h"
#include "assets/diplomas/layout.h"
#include "forms/twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace diplomas::drawings {

namespace {

using namespace calvex::layout;

// The heading shared by the three choosers and the list window.
const QString kTitle = QStringLiteral("LA BOITE A DIPLOMES");

// Logo in a white framed square, top left, and the title beside it.
void header(QPainter& p, int width, const QString& title, const QColor& colour, int height = 70) {
    pics::framedLogo(p, QRect(10, 8, 62, 62));
    const QRect box(82, 4, width - 92, height);
    const QFont f = forms::fittedFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 46, true), title,
                                      QSize(box.width() - 10, QWIDGETSIZE_MAX), 0, 20);
    pics::titleText(p, box, title, f, colour, Qt::white, Qt::AlignCenter);
}

// Largest font (pixels, at most `maxPx`) with which `text` fits `width` on
// one line.
QFont fitted(const QString& family, const QString& text, int width, int maxPx, bool bold = true) {
    return forms::fittedFont(pics::pxFont(family, maxPx, bold), text, QSize(width, QWIDGETSIZE_MAX), 0, 9);
}

// A rounded bar with a glossy gradient, an optional emoji at its left and
// its text, white with a dark outline.
void roundedBar(QPainter& p, const QRectF& r, const QColor& base, const QString& text, const QString& emoji,
                int maxPx) {
    // A radius of half the height gives round ends. The shadow, offset 3 px down and right, is
    // drawn first so the bar covers it. The gradient runs from a lighter top through the base
    // colour at 45% to a darker bottom.
    p.save();
    const qreal radius = r.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(r.translated(3, 3), radius, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(145));
    g.setColorAt(0.45, base);
    g.setColorAt(1, base.darker(135));
    p.setBrush(g);
    p.setPen(QPen(base.darker(170), 2));
    p.drawRoundedRect(r, radius, radius);
    // A soft highlight along the top.
    QRectF gloss(r.left() + radius * 0.6, r.top() + 3, r.width() - radius * 1.2, r.height() * 0.35);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(gloss, gloss.height() / 2, gloss.height() / 2);
    // Text and icon are kept 0.6 radius in from the ends. With a 50-pixel bar the radius is 25,
    // the icon is 36 px at left + 12.5, and the text starts at left + 52.5.
    QRectF textBox = r.adjusted(radius * 0.6, 0, -radius * 0.6, 0);
    if (!emoji.isEmpty()) {
        const int s = int(r.height() * 0.72);
        const QRectF icon(r.left() + radius * 0.5, r.center().y() - s / 2.0, s, s);
        p.drawPixmap(icon.toRect(), pics::emoji(emoji, s));
        textBox.setLeft(icon.right() + 4);
    }
    const QFont f = fitted(QStringLiteral("Arial"), text, int(textBox.width()) - 6, maxPx);
    pics::titleText(p, textBox.toRect(), text, f, Qt::white, base.darker(220), Qt::AlignCenter);
    p.restore();
}

// A bar ending in an arrow head pointing right.
void arrowBar(QPainter& p, const QRectF& r, const QColor& base, const QString& text) {
    // The arrow head is 0.65 of the height long. The left corners are rounded with a 4-pixel
    // radius through quadTo, and the right end comes to a point at mid-height. The text box leaves
    // out the head.
    p.save();
    const qreal head = r.height() * 0.65;
    QPainterPath path;
    path.moveTo(r.left() + 4, r.top());
    path.lineTo(r.right() - head, r.top());
    path.lineTo(r.right(), r.center().y());
    path.lineTo(r.right() - head, r.bottom());
    path.lineTo(r.left() + 4, r.bottom());
    path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - 4);
    path.lineTo(r.left(), r.top() + 4);
    path.quadTo(r.left(), r.top(), r.left() + 4, r.top());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(path.translated(3, 3));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(130));
    p.setBrush(g);
    p.setPen(QPen(base.darker(180), 1.5));
    p.drawPath(path);
    const QRectF textBox = r.adjusted(6, 0, -head, 0);
    const QFont f = fitted(QStringLiteral("Arial"), text, int(textBox.width()) - 2, 17);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(textBox.translated(1, 1), Qt::AlignCenter, text);
    // The dark copy, one pixel down and right, shows as a shadow under the white text drawn next.
    p.setPen(base.darker(300));
    p.drawText(textBox.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(Qt::white);
    p.drawText(textBox, Qt::AlignCenter, text);
    p.restore();
}

// A light panel behind the hint and the mascot at the bottom of a window.
void hintPanel(QPainter& p, const QRect& hint, const QPoint& mascot) {
    // The mascot is taken as 480 × 480 twips. The panel covers the hint and the mascot grown by 8
    // px sideways and 6 vertically. Only the background is drawn here; the window supplies the
    // hint and the mascot.
    const QRect m = pics::tw(mascot.x(), mascot.y(), 480, 480);
    const QRect h = pics::tw(hint);
    QRect r = h.united(m).adjusted(-8, -6, 8, 6);
    p.save();
    p.setPen(QPen(QColor(0x80, 0x00, 0x00), 2));
    p.setBrush(QColor(0xFF, 0xF8, 0xDC));
    p.drawRoundedRect(r, 10, 10);
    p.restore();
}

// Bar i of a chooser whose zones stand in columns of `perColumn`: every bar
// of a column gets the same left, right and height (those all the column's
// zones share), centred on its own zone, so the bars line up and each one
// lies wholly inside the zone that answers for it.
template <std::size_t N>
QRectF columnBar(const std::array<QRect, N>& zones, std::size_t i, std::size_t perColumn) {
    // `first` is i rounded down to a multiple of perColumn. For kFamilyZone, column 0 has a common
    // left of 840 twips and a width of 4455, and its 495-twip zone sets every bar's height. Column
    // 1 has lefts up to 6120 and a least right edge of 10455, so its bars are 4335 twips wide.
    const std::size_t first = i / perColumn * perColumn;
    // The right edges are left + width, the exclusive edge, so they do not take QRect::right()'s
    // one-short value.
    int left = zones[first].left(), right = zones[first].left() + zones[first].width(),
        height = zones[first].height();
    // `k < N` stops a last column that holds fewer than perColumn zones.
    for (std::size_t k = first; k < first + perColumn && k < N; ++k) {
        left = qMax(left, zones[k].left());
        right = qMin(right, zones[k].left() + zones[k].width());
        height = qMin(height, zones[k].height());
    }
    const QRectF zone = pics::tw(zones[i]);
    const QRectF span = pics::tw(QRect(left, zones[i].top(), right - left, height));
    // The bar is centred vertically on its own zone. Zone 6, for example, has its top at 3000 and
    // a height of 615, so its 495-twip bar spans 3060 to 3555 before conversion to pixels.
    return QRectF(span.left(), zone.center().y() - span.height() / 2, span.width(), span.height());
}

// An opaque textured background; the seed fixes its grain for each window.
QImage surface(int w, int h, const QColor& base, quint32 seed) {
    QImage img(w, h, QImage::Format_RGB32);
    pics::texture(img, img.rect(), base, seed, 10);
    return img;
}

} // namespace

// The order matches modeOption's indices and the colours and emoji in modeChooser.
QStringList modeBarTexts() {
    return {QString::fromUtf8("Par Type de diplôme"), QStringLiteral("Par famille professionnelle"),
            QStringLiteral("Par secteur professionnel")};
}

QStringList familyBarTexts() {
    return {QStringLiteral("Agriculture Horticulture"), QString::fromUtf8("Bâtiment Gros oeuvre"),
            QString::fromUtf8("Bâtiment Second oeuvre"),  QString::fromUtf8("Matériaux - Industrie"),
            QString::fromUtf8("Matériaux - Artisanat"),   QString::fromUtf8("Réparation Maintenance"),
            QStringLiteral("Alimentation"),               QString::fromUtf8("Hygiène Entretien"),
            QStringLiteral("Soins Services aux personnes"), QStringLiteral("Commerce Transport")};
}

// sectorChooser reads 15 entries from this list, five per column.
QStringList sectorBarTexts() { return pics::sectorBarWords(); }

QPixmap mascotFacingLeft() {
    // Flipped left to right only.
    return QPixmap::fromImage(pics::mascot().mirrored(true, false));
}

QPixmap modeChooser() {
    QImage img = surface(656, 465, QColor(0xDC, 0xEC, 0xFA), 5101);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The window's width in twips converted to pixels; the 656-pixel image may be wider than the
    // part the window shows.
    const int visible = pics::tw(0, 0, kModeWidth, 0).width();
    header(p, visible, kTitle, QColor(0xC0, 0x00, 0x00));
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 24, true));
    p.setPen(QColor(0x12, 0x3F, 0x9C));
    const QRect first = pics::tw(modeOption(0));
    // The prompt fills the space from y 78 to 4 px above the first option.
    p.drawText(QRect(first.left(), 78, first.width(), first.top() - 82), Qt::AlignCenter,
               QStringLiteral("Je veux explorer les fiches"));
    const struct { QColor colour; const char* emoji; } bars[3] = {
        {QColor(0x2E, 0x9A, 0x3C), "1f4dc"},
        {QColor(0xF0, 0x8A, 0x18), "1f477"},
        {QColor(0x24, 0x6B, 0xD0), "1f3ed"},
    };
    const QStringList texts = modeBarTexts();
    for (int i = 0; i < 3; ++i)
        roundedBar(p, QRectF(pics::tw(modeOption(i))).adjusted(2, 4, -2, -4), bars[i].colour, texts[i],
                   QString::fromLatin1(bars[i].emoji), 30);
    hintPanel(p, kModeHint, kModeMascot);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap familyChooser() {
    QImage img = surface(800, 600, QColor(0xFD, 0xF0, 0xD5), 5102);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int visible = pics::tw(0, 0, kFamilyWidth, 0).width();
    header(p, visible, kTitle, QColor(0xC0, 0x00, 0x00));
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 26, true));
    p.setPen(QColor(0xB0, 0x50, 0x00));
    p.drawText(QRect(0, 82, visible, 42), Qt::AlignCenter, QStringLiteral("Les familles professionnelles"));
    const struct { const char* emoji; QColor colour; } bars[10] = {
        {"1f33e", QColor(0x3C, 0x9A, 0x2E)},
        {"1f9f1", QColor(0xB0, 0x4A, 0x2A)},
        {"1f58c", QColor(0xC8, 0x6A, 0x1C)},
        {"1f3ed", QColor(0x5A, 0x6A, 0x80)},
        {"1f3fa", QColor(0x8A, 0x5A, 0x2C)},
        {"1f527", QColor(0x2A, 0x6C, 0xB8)},
        {"1f956", QColor(0xD8, 0x8A, 0x10)},
        {"1f9f9", QColor(0x1E, 0x98, 0x98)},
        {"1fa7a", QColor(0xC0, 0x3A, 0x6A)},
        {"1f69a", QColor(0x6A, 0x3A, 0xB0)},
    };
    const QStringList texts = familyBarTexts();
    // Zones come in two columns of five. The 1-pixel trim above and below keeps bars in
    // neighbouring zones apart.
    for (int i = 0; i < 10; ++i)
        roundedBar(p, columnBar(kFamilyZone, i, 5).adjusted(0, 1, 0, -1), bars[i].colour, texts[i],
                   QString::fromLatin1(bars[i].emoji), 21);
    hintPanel(p, kFamilyHint, kFamilyMascot);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap sectorChooser() {
    QImage img = surface(800, 600, QColor(0xE2, 0xF2, 0xE0), 5103);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int visible = pics::tw(0, 0, kSectorWidth, 0).width();
    header(p, visible, kTitle, QColor(0xC0, 0x00, 0x00));
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 26, true));
    p.setPen(QColor(0x10, 0x60, 0x20));
    p.drawText(QRect(0, 84, visible, 44), Qt::AlignCenter, QStringLiteral("Choisis un secteur professionnel"));
    const QStringList texts = sectorBarTexts();
    // i / 5 picks the colour: bars 0–4 take the first, 5–9 the second, 10–14 the third.
    const QColor columns[3] = {QColor(0x2E, 0x8A, 0x3A), QColor(0x2A, 0x62, 0xC0), QColor(0xC0, 0x52, 0x1A)};
    for (int i = 0; i < 15; ++i)
        arrowBar(p, columnBar(kSectorZone, i, 5).adjusted(0, 1, 0, -1), columns[i / 5], texts[i]);
    hintPanel(p, kSectorHint, kSectorMascot);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap listWindow() {
    QImage img = surface(800, 600, QColor(0xEE, 0xE6, 0xF6), 5104);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int visible = pics::tw(0, 0, kListWidth, 0).width();
    // A lower header (62) leaves room for the rails drawn at y 80.
    header(p, visible, kTitle, QColor(0xC0, 0x00, 0x00), 62);

    // The framed area the list lies in, with a light band for the labels.
    const QRect area = pics::tw(kListArea);
    const QRect list = pics::tw(kList);
    pics::shadowPanel(p, area, QColor(0xFF, 0xFB, 0xEA), QColor(0x1A, 0x3C, 0x8C), 4, 6);
    p.setPen(QPen(QColor(0x1A, 0x3C, 0x8C), 2));
    p.setBrush(Qt::black);
    // A black backing slightly larger than the list: 3 px more at left and top, 2 px at right and
    // bottom.
    p.drawRect(list.adjusted(-3, -3, 2, 2));

    // The rails and the two blue tabs hanging from them.
    const int railY = 80;
    for (int i = 0; i < 2; ++i) {
        const QRect tab = pics::tw(kLevelTab[i]);
        // Each rail overhangs its tab by 22 px on both sides. An 8-pixel post rises above it at
        // each end.
        const QRect rail(tab.left() - 22, railY - 4, tab.width() + 44, 8);
        QLinearGradient metal(rail.topLeft(), rail.bottomLeft());
        metal.setColorAt(0, QColor(0xE8, 0xE8, 0xF0));
        metal.setColorAt(0.5, QColor(0x90, 0x94, 0xA0));
        metal.setColorAt(1, QColor(0x50, 0x54, 0x60));
        p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1));
        p.setBrush(metal);
        p.drawRoundedRect(rail, 4, 4);
        for (int end : {rail.left() + 4, rail.right() - 4}) {
            p.setBrush(QColor(0x50, 0x54, 0x60));
            p.drawRect(QRect(end - 2, rail.top() - 8, 4, 8));
        }
        // Rings from the rail to the tab.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x60, 0x60, 0x6A), 2.5));
        // Rings at a quarter and three quarters of the tab's width, centred 7 px below the rail
        // and 18 px tall.
        for (qreal f : {0.25, 0.75}) {
            const qreal x = tab.left() + tab.width() * f;
            p.drawEllipse(QPointF(x, railY + 7), 5, 9);
        }
        QLinearGradient g(tab.topLeft(), tab.bottomLeft());
        g.setColorAt(0, QColor(0x4A, 0x8C, 0xF0));
        g.setColorAt(1, QColor(0x12, 0x3F, 0xA8));
        p.setPen(QPen(QColor(0x0A, 0x22, 0x66), 2));
        p.setBrush(g);
        // The top corners are square and the bottom corners are rounded with a 10-pixel radius.
        QPainterPath shape;
        shape.moveTo(tab.left(), tab.top());
        shape.lineTo(tab.right(), tab.top());
        shape.lineTo(tab.right(), tab.bottom() - 10);
        shape.quadTo(tab.right(), tab.bottom(), tab.right() - 10, tab.bottom());
        shape.lineTo(tab.left() + 10, tab.bottom());
        shape.quadTo(tab.left(), tab.bottom(), tab.left(), tab.bottom() - 10);
        shape.closeSubpath();
        p.drawPath(shape);
        // Tab 0 is labelled CAP and tab 1 BacPro, in kLevelTab's order.
        const QString word = i == 0 ? QStringLiteral("CAP") : QStringLiteral("BacPro");
        pics::titleText(p, tab.adjusted(2, 2, -2, -2), word,
                        fitted(QStringLiteral("Arial"), word, tab.width() - 14, 30), QColor(0xFF, 0xF0, 0x60),
                        QColor(0x0A, 0x22, 0x66), Qt::AlignCenter);
    }
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap sheet() {
    QImage img = surface(800, 600, QColor(0x8C, 0xC8, 0x78), 5105);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int visible = pics::tw(0, 0, kSheetWidth, 0).width();
    header(p, visible, QStringLiteral("FICHE DIPLOME"), QColor(0x0E, 0x4B, 0x1A), 72);

    // The type box and the title box.
    // The labels write from their top: the boxes sit a little higher.
    pics::shadowPanel(p, pics::tw(kSheetType).adjusted(-8, -7, 8, 3), QColor(0x8A, 0x14, 0x14), QColor(0xFF, 0xE0, 0x60), 3,
                      4);
    pics::shadowPanel(p, pics::tw(kSheetTitle).adjusted(-10, -7, 10, 3), QColor(0x1A, 0x3C, 0x8C),
                      QColor(0xFF, 0xFF, 0xFF), 3, 4);

    // The four tabs: rounded cream bars.
    for (int i = 0; i < 4; ++i) {
        // Each tab is grown 6 px at the sides and top and 1 px at the bottom, then drawn with a
        // shadow and round ends.
        const QRectF r = QRectF(pics::tw(sheetTab(i))).adjusted(-6, -6, 6, 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(r.translated(3, 3), r.height() / 2, r.height() / 2);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(0xFF, 0xFC, 0xE8));
        g.setColorAt(1, QColor(0xF2, 0xD8, 0x78));
        p.setBrush(g);
        p.setPen(QPen(QColor(0x7A, 0x5A, 0x10), 2));
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }

    // The blue text panel.
    const QRect panel = pics::tw(kTextPanel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(panel.translated(6, 6), 14, 14);
    // A diagonal gradient from top-left to bottom-right, over a shadow offset by 6 px.
    QLinearGradient g(panel.topLeft(), panel.bottomRight());
    g.setColorAt(0, QColor(0xE4, 0xF2, 0xFF));
    g.setColorAt(1, QColor(0xB8, 0xDA, 0xFA));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x1A, 0x3C, 0x8C), 4));
    p.drawRoundedRect(panel, 14, 14);

    hintPanel(p, kSheetHint, kSheetMascot);
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace diplomas::drawings

namespace diplomas {

// `of` adapts each pixmap-returning drawing into an image-returning recipe. Nothing is drawn until
// an entry is called.
pics::Catalogue catalogue() {
    using namespace diplomas::drawings;
    auto of = [](QPixmap (*draw)()) { return [draw] { return draw().toImage(); }; };
    return {
        {QStringLiteral("diplomas/mode-chooser"), of(modeChooser)},
        {QStringLiteral("diplomas/family-chooser"), of(familyChooser)},
        {QStringLiteral("diplomas/sector-chooser"), of(sectorChooser)},
        {QStringLiteral("diplomas/list-window"), of(listWindow)},
        {QStringLiteral("diplomas/sheet"), of(sheet)},
        {QStringLiteral("diplomas/mascot-facing-left"), of(mascotFacingLeft)},
    };
}

} // namespace diplomas
