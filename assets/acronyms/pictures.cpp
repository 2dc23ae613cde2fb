#include "assets/acronyms/pictures.h"

#include "assets/acronyms/layout.h"
#include "assets/common/paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace acronyms {

namespace {

const QColor kSurface(0xDD, 0xEC, 0xF8);
const QColor kPanelGreen(0xBF, 0xE6, 0xB0);
const QColor kPanelFrame(0x1E, 0x6B, 0x2A);
const QColor kAcronymInk(0x0E, 0x4B, 0x1A);
const QColor kLogoBlue(0x12, 0x3F, 0x9C);
const QColor kLogoOrange(0xFF, 0xA5, 0x1E);

QImage transparentImage(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The suite's acronym as its logo shows it: the blue disc with its road and
// star, then the letters in the logo's blue, ringed in white, on the orange
// road.
void suiteAcronym(QPainter& p, const QRect& box, const QString& text) {
    p.save();
    const int disc = box.height();
    p.drawPixmap(box.left(), box.top(), pics::logo(disc));
    const QRect letters(box.left() + disc + 4, box.top(), box.width() - disc - 4, box.height());
    QFont f = pics::pxFont(QStringLiteral("Arial"), 30, true, true);
    while (QFontMetrics(f).horizontalAdvance(text) > letters.width() - 4 && f.pixelSize() > 12)
        f.setPixelSize(f.pixelSize() - 1);
    const QFontMetrics fm(f);
    const int textWidth = fm.horizontalAdvance(text);
    const int baseline = letters.center().y() + fm.capHeight() / 2;
    // The orange road under the letters, rising to the right.
    QPainterPath road;
    road.moveTo(letters.left() - 2, baseline + 6);
    road.cubicTo(letters.left() + textWidth * 0.4, baseline + 9, letters.left() + textWidth * 0.7, baseline + 2,
                 letters.left() + textWidth + 6, baseline - 2);
    p.setPen(QPen(kLogoOrange, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(road);
    QPainterPath path;
    path.addText(letters.left(), baseline, f, text);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    QLinearGradient g(0, letters.top(), 0, letters.bottom());
    g.setColorAt(0, QColor(0x4F, 0x9D, 0xF0));
    g.setColorAt(1, kLogoBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

QImage board(const RowLine (&rows)[4], const int (&infoTops)[4], const char* const (&acronyms)[4], bool suiteRow) {
    QImage img(800, 600, QImage::Format_RGB32);
    pics::texture(img, img.rect(), kSurface, suiteRow ? 1202 : 1201, 10);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    pics::framedLogo(p, QRect(10, 8, 70, 70));
    pics::titleText(p, QRect(90, 8, 640, 76), QStringLiteral("Le jeu des sigles"),
                    pics::pxFont(QStringLiteral("Comic Sans MS"), 52, true), QColor(0xC0, 0x00, 0x00));
    const QRect panel = pics::tw(panelRect());
    pics::shadowPanel(p, panel, kPanelGreen, kPanelFrame, 3, 6);
    // Behind each row's information sign, a lighter disc marks where it
    // comes once the row is complete.
    for (int r = 0; r < 4; ++r) {
        const QRect sign = pics::tw(kInfoLeft, infoTops[r], kInfoSize, kInfoSize);
        p.setPen(QPen(kPanelFrame.lighter(150), 1, Qt::DashLine));
        p.setBrush(kPanelGreen.lighter(112));
        p.drawEllipse(sign.adjusted(-3, -3, 3, 3));
    }
    // One column for the equals signs, just left of the leftmost drop zone;
    // the acronyms end a little before it.
    int firstLeft = rows[0].firstLeft;
    for (const RowLine& row : rows) firstLeft = qMin(firstLeft, row.firstLeft);
    const int equalsRight = pics::tw(firstLeft, 0, 0, 0).x() - 4;
    const QFont acronymFont = pics::pxFont(QStringLiteral("Arial"), 34, true);
    for (int r = 0; r < 4; ++r) {
        const QRect line = pics::tw(0, rows[r].top, 0, kWordHeight);
        const QRect equals(equalsRight - 26, line.top() - 4, 26, line.height() + 8);
        const QRect name(panel.left() + 12, line.top() - 6, equals.left() - panel.left() - 18, line.height() + 12);
        if (suiteRow && r == 3) {
            suiteAcronym(p, name, QString::fromUtf8(acronyms[r]));
        } else {
            p.setFont(acronymFont);
            p.setPen(kAcronymInk);
            p.drawText(name, Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(acronyms[r]));
        }
        p.setFont(acronymFont);
        p.setPen(kAcronymInk);
        p.drawText(equals, Qt::AlignCenter, QStringLiteral("="));
    }
    // The pool's place under the panel.
    const QRect pool = pics::tw(poolFrame());
    p.fillRect(pool.adjusted(2, 2, -2, -2), QColor(0xFF, 0xF8, 0xE4));
    p.end();
    return img;
}

// The small question mark of an empty slot: yellow on the logo's blue, so
// that it does not pass for one of the yellow faces.
QImage point() {
    QImage img = transparentImage(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x08, 0x24, 0x60), 1));
    p.setBrush(kLogoBlue);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setPen(QColor(0xFF, 0xE0, 0x3A));
    p.setFont(pics::pxFont(QStringLiteral("Arial"), 13, true));
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    p.end();
    return img;
}

QImage face(bool smiling, int size) {
    return pics::emoji(smiling ? QStringLiteral("1f642") : QStringLiteral("1f641"), size).toImage();
}

// The information sign: a question mark over the word INFO.
QImage info() {
    QImage img = transparentImage(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, QColor(0x4F, 0x9D, 0xF0));
    g.setColorAt(1, kLogoBlue);
    p.setPen(QPen(QColor(0x08, 0x24, 0x60), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
    p.setPen(QColor(0xFF, 0xE0, 0x3A));
    p.setFont(pics::pxFont(QStringLiteral("Arial"), 19, true));
    p.drawText(QRect(0, -1, 32, 21), Qt::AlignCenter, QStringLiteral("?"));
    p.setPen(Qt::white);
    p.setFont(pics::pxFont(QStringLiteral("Arial"), 9, true));
    p.drawText(QRect(0, 19, 32, 12), Qt::AlignCenter, QStringLiteral("INFO"));
    p.end();
    return img;
}

// A plain parchment: warm yellow with soft mottling and darker edges.
QImage page() {
    QImage img(507, 293, QImage::Format_RGB32);
    pics::texture(img, img.rect(), QColor(0xF6, 0xE7, 0xA8), 1203, 14);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient edge(QPointF(img.width() / 2.0, img.height() / 2.0), img.width() * 0.62);
    edge.setColorAt(0.55, QColor(0xC8, 0x9A, 0x40, 0));
    edge.setColorAt(1.0, QColor(0xB0, 0x80, 0x30, 110));
    p.fillRect(img.rect(), edge);
    p.end();
    return img;
}

} // namespace

pics::Catalogue catalogue() {
    return {
        {QStringLiteral("acronyms/board1"), [] { return board(kRows1, kInfoTops1, kAcronyms1, false); }},
        {QStringLiteral("acronyms/board2"), [] { return board(kRows2, kInfoTops2, kAcronyms2, true); }},
        {QStringLiteral("acronyms/page"), [] { return page(); }},
        {QStringLiteral("acronyms/point"), [] { return point(); }},
        {QStringLiteral("acronyms/good"), [] { return face(true, 15); }},
        {QStringLiteral("acronyms/bad"), [] { return face(false, 15); }},
        {QStringLiteral("acronyms/smile"), [] { return face(true, 32); }},
        {QStringLiteral("acronyms/info"), [] { return info(); }},
    };
}

} // namespace acronyms
