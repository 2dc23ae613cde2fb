/*
 * Draws each picture of the apprenticeship program into a QImage when its catalogue entry, named
 * "apprenticeship/<name>", is called. Window pictures start from one shared textured light-blue
 * surface and place their parts by converting the layout's twip positions to pixels, so a picture
 * lines up with the controls its window puts over it. quiz(k) takes 0, 1 or 2 and picks the title,
 * question, scale labels and marks of that slider quiz. The small marks and icons are drawn on
 * transparent canvases at the layout's pixel sizes. Every drawer that opens a QPainter ends it
 * before returning its image.
 */
#include "assets/apprenticeship/pictures.h"

#include "assets/apprenticeship/layout.h"
#include "assets/common/paint.h"
#include "assets/common/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace apprenticeship {

namespace L = apprenti::layout;

namespace {

// Shared by surface() and, made 4% lighter, by track(), so the track blends with its window's
// background.
const QColor kSurface(0xB4, 0xD8, 0xF2);
const QColor kNavy(0x12, 0x2F, 0x8C);
const QColor kRedBrown(0xA0, 0x30, 0x18);
const QColor kOrangeBrown(0xC0, 0x60, 0x10);
const QColor kTeal(0x00, 0x80, 0x80);
const QString kComic = QStringLiteral("Comic Sans MS");
const QString kArial = QStringLiteral("Arial");

// Converts a twip position by passing it through pics::tw as the x of a rectangle and reading the
// pixel x back; pxY does the same with y.
int pxX(int twips) { return pics::tw(twips, 0, 0, 0).x(); }
int pxY(int twips) { return pics::tw(0, twips, 0, 0).y(); }

// The light-blue textured surface every window of the program shares.
QImage surface(int w, int h) {
    // Opaque RGB32 is enough here because the texture covers every pixel of the window picture.
    QImage img(w, h, QImage::Format_RGB32);
    pics::texture(img, img.rect(), kSurface, 8101, 12);
    return img;
}

QImage transparentCanvas(int w, int h) {
    // Marks and icons start fully transparent, so only the shapes drawn on them cover whatever
    // lies beneath when they are shown.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The largest pixel size (down to `minPx`) at which `text` fits `r`.
QFont fitted(const QString& family, int maxPx, int minPx, bool bold, const QRect& r, const QString& text,
             bool italic = false) {
    // Tries sizes from maxPx downward and stops at the first size whose centred bounding box fits
    // r in both width and height. Newlines in the text count toward the height. Sizes are only
    // tried while they are above minPx, so when nothing fits, the font keeps minPx + 1, the last
    // size tried.
    QFont f = pics::pxFont(family, maxPx, bold, italic);
    for (int s = maxPx; s > minPx; --s) {
        f.setPixelSize(s);
        const QRect b = QFontMetrics(f).boundingRect(r, Qt::AlignCenter, text);
        if (b.width() <= r.width() && b.height() <= r.height()) break;
    }
    return f;
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, qreal width) {
    p.save();
    const QLineF l(from, to);
    // The line stops 2.4 widths short of the tip, and the flat cap keeps it from reaching past the
    // head's base. For example, a width of 2.5 leaves 6 px for the head. from and to must differ,
    // since the length is a divisor.
    const QLineF body(from, l.pointAt(1.0 - (width * 2.4) / l.length()));
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(body);
    // The head's base corners lie 1.7 widths to each side of the body's end, measured
    // perpendicular to the line.
    QLineF n = l.normalVector();
    n.setLength(width * 1.7);
    const QPointF off(n.dx(), n.dy());
    QPolygonF head;
    head << to << body.p2() + off << body.p2() - off;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
    p.restore();
}

// The suite's logo in its white frame at the top left.
void logo(QPainter& p) { pics::framedLogo(p, QRect(10, 8, 66, 66)); }

// ---- Menu ----

QImage menu() {
    QImage img = surface(L::kMenuPictureW, L::kMenuPictureH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    logo(p);
    // The left half, under the two arched lines: an apprentice at work.
    pics::arcText(p, QPointF(185, 300), 190, 150, 30, QString::fromUtf8("Bien connaître"),
                  pics::pxFont(kComic, 42, true), kRedBrown, Qt::white);
    pics::arcText(p, QPointF(185, 300), 132, 160, 20, QString::fromUtf8("l'apprentissage"),
                  pics::pxFont(kComic, 38, true), kNavy, Qt::white);
    // The 96 px emoji is shifted left by half its size, so it is centred on x 185, the centre
    // shared by the two arcs.
    p.drawPixmap(185 - 48, 232, pics::emoji(QStringLiteral("1f9d1-200d-1f527"), 96));
    p.end();
    return img;
}

// ---- Information page ----

QImage info() {
    QImage img = surface(L::kInfoPictureW, L::kInfoPictureH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    logo(p);
    pics::titleText(p, QRect(100, 12, 560, 56), QString::fromUtf8("Qu'est-ce que"),
                    pics::pxFont(kComic, 44, true, true), kOrangeBrown, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    pics::titleText(p, QRect(210, 70, 480, 64), QString::fromUtf8("L'apprentissage"),
                    pics::pxFont(kComic, 54, true), kNavy, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    // A question mark beside the questions' column.
    p.drawPixmap(160, 100, pics::emoji(QStringLiteral("2753"), 44));
    // The raised yellow frame and the yellow-green panel behind the answer.
    const QRect panel = pics::tw(L::infoPanel());
    // The dark translucent copy is drawn first and offset by 6 px, so the bevelled panel hides it
    // except for a shadow strip along the right and bottom.
    p.fillRect(panel.translated(6, 6), QColor(0, 0, 0, 70));
    pics::bevelPanel(p, panel, QColor(0xF2, 0xD8, 0x40), 9);
    // The textured green is drawn 10 px inside the panel on every side, so the yellow bevel stays
    // visible around it.
    const QRect inner = panel.adjusted(10, 10, -10, -10);
    QImage green(inner.size(), QImage::Format_RGB32);
    pics::texture(green, green.rect(), QColor(0xD4, 0xE8, 0x9A), 8111, 8);
    p.drawImage(inner.topLeft(), green);
    p.setPen(QPen(QColor(0xB0, 0x98, 0x20), 1));
    p.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the 1 px outline on the green's last row and column rather than
    // outside them.
    p.drawRect(inner.adjusted(0, 0, -1, -1));
    p.end();
    return img;
}

// ---- Slider quizzes ----

// A green-grey wooden board.
void wood(QPainter& p, const QRect& r) {
    QImage w(r.size(), QImage::Format_RGB32);
    pics::texture(w, w.rect(), QColor(0x98, 0xA6, 0x86), 8121, 10);
    QPainter q(&w);
    q.setRenderHint(QPainter::Antialiasing);
    // A fixed seed for this linear congruential generator gives the same 26 grain lines every time
    // the picture is drawn. Different bit ranges of each value choose the line's height, its phase
    // (0 to 6.6), its alpha (110 to 189) and its pen width (1 or 2).
    quint32 s = 77;
    for (int i = 0; i < 26; ++i) {
        s = s * 1664525u + 1013904223u;
        // qMax keeps the modulo from dividing by zero when the board has no height.
        const qreal y = (s >> 8) % qMax(1, w.height());
        const qreal phase = ((s >> 4) % 100) / 15.0;
        QPainterPath grain;
        grain.moveTo(0, y);
        // Each grain line is a sine wave sampled every 12 px, with an amplitude of 2.2 px and a
        // period of about 345 px.
        for (int x = 0; x <= w.width(); x += 12) grain.lineTo(x, y + 2.2 * qSin(x / 55.0 + phase));
        q.setPen(QPen(QColor(0x6E, 0x7C, 0x5E, 110 + int((s >> 12) % 80)), 1 + (s >> 20) % 2));
        q.drawPath(grain);
    }
    q.end();
    p.drawImage(r.topLeft(), w);
    // A 3 px dark frame is drawn first, then a 1 px light line inside it.
    p.setPen(QPen(QColor(0x4A, 0x3A, 0x20), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(1, 1, -2, -2));
    p.setPen(QPen(QColor(0xE8, 0xE0, 0xC0), 1));
    p.drawRect(r.adjusted(4, 4, -5, -5));
}

void diamond(QPainter& p, const QPointF& c, qreal r) {
    QPolygonF d;
    d << QPointF(c.x(), c.y() - r) << QPointF(c.x() + r, c.y()) << QPointF(c.x(), c.y() + r) << QPointF(c.x() - r, c.y());
    p.setPen(QPen(QColor(0x70, 0x00, 0x00), 1));
    p.setBrush(QColor(0xE0, 0x10, 0x10));
    p.drawPolygon(d);
}

// A scale label centred over a window position (twips).
void scaleLabel(QPainter& p, int centreTwips, const QString& text, int widthPx = 80, int align = Qt::AlignHCenter) {
    const int top = pxY(L::kScaleLabelsTop), bottom = pxY(L::kScaleLabelsBottom);
    const int x = pxX(centreTwips);
    QRect r(x - widthPx / 2, top, widthPx, bottom - top);
    // Only an exact Qt::AlignLeft moves the box so that it starts at the given position rather
    // than centring on it.
    if (align == Qt::AlignLeft) r.moveLeft(x);
    pics::titleText(p, r, text, pics::pxFont(kComic, 20, true), QColor(0x80, 0x00, 0x80), Qt::white,
                    align | Qt::AlignVCenter);
}

QImage quiz(int k) {
    QImage img = surface(L::kQuizPictureW, L::kQuizPictureH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    logo(p);
    // The title and the question are sized to this quiz's own client width. Quiz 1's window, at
    // 10170 twips, is the narrowest of the three.
    const int visible = pxX(L::kQuizClientW[k]);
    pics::titleText(p, QRect(90, 10, visible - 100, 58),
                    k == 1 ? QStringLiteral("L'APPRENTISSAGE") : QStringLiteral("L'apprentissage"),
                    pics::pxFont(kComic, 46, true), kNavy, Qt::white);
    // The question.
    const QRect q(60, 76, visible - 80, pxY(L::kScaleLabelsTop) - 80);
    QString question;
    if (k == 0)
        question = QString::fromUtf8("Quelle est la durée de préparation du CAP ?");
    else if (k == 1)
        question = QString::fromUtf8("Positionne le curseur\nentre le temps de l'école et le temps de l'entreprise\n"
                                     "sur UN MOIS de formation en apprentissage");
    else
        question = QString::fromUtf8("Combien gagne un apprenti âgé de 16 ans\nla 1ère année du contrat ?");
    const QFont qf = fitted(kComic, 28, 14, true, q, question);
    pics::titleText(p, q, question, qf, QColor(0x90, 0x10, 0x10), Qt::white);
    // The bar area, its marks and their diamonds.
    const QRect board = pics::tw(L::quizWood());
    wood(p, board);
    // Halfway between the bottom of the bar (4020 twips) and the bottom of the wooden board (4260
    // twips), so the diamonds sit in the strip of wood below the bar.
    const int diamondY = pxY(L::kBarTop + L::kBarHeight) + (board.bottom() - pxY(L::kBarTop + L::kBarHeight)) / 2;
    // Quiz 1's picture is the only one that draws the mark lines itself. Its four "Semaine" labels
    // are centred on quarters of the span from 840 to 9160 twips, a quarter being 2080 twips. That
    // puts the labels at 1880, 3960, 6040 and 8120 twips.
    if (k == 1) {
        for (int x : L::kWeekMarks) {
            p.setPen(QPen(kTeal, 2));
            p.drawLine(QPointF(pxX(x) + 0.5, pxY(L::kMarkTop)), QPointF(pxX(x) + 0.5, pxY(L::kMarkBottom)));
            diamond(p, QPointF(pxX(x) + 0.5, diamondY), 4.5);
        }
        const int quarter = (L::kBarsEnd - L::kTrackLeft) / 4;
        for (int i = 0; i < 4; ++i) scaleLabel(p, L::kTrackLeft + quarter * i + quarter / 2, QStringLiteral("Semaine"), 110);
    } else {
        // For quizzes 0 and 2, only the diamonds and labels at the four marks are drawn. Quiz 0
        // shows durations and quiz 2 shows percentages, and quiz 2 also starts "du SMIC" 600 twips
        // to the right of the last mark.
        static const char* years[4] = {"1 an", "2 ans", "3 ans", "4 ans"};
        static const char* shares[4] = {"25%", "50%", "75%", "100%"};
        for (int i = 0; i < 4; ++i) {
            diamond(p, QPointF(pxX(L::kMarks[i]) + 0.5, diamondY), 4.5);
            scaleLabel(p, L::kMarks[i], QString::fromUtf8(k == 0 ? years[i] : shares[i]));
        }
        if (k == 2) scaleLabel(p, L::kMarks[3] + 600, QStringLiteral("du SMIC"), 90, Qt::AlignLeft);
    }
    p.end();
    return img;
}

QImage track() {
    // Uses the first quiz's track width (8895 twips) for the single track image that all three
    // quizzes share.
    QImage img(pxX(L::kTrackWidth[0]), pxY(L::kTrackHeight), QImage::Format_RGB32);
    pics::texture(img, img.rect(), kSurface.lighter(104), 8131, 10);
    return img;
}

// An upright pencil, point down.
QImage pencil() {
    QImage img = transparentCanvas(L::kPencilW, L::kPencilH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = L::kPencilW, h = L::kPencilH;
    // Eraser and ferrule at the top.
    p.setPen(QPen(QColor(0x60, 0x20, 0x30), 1));
    p.setBrush(QColor(0xF0, 0x8C, 0xA0));
    // Coordinates end in .5 so that the 1 px outlines fall on whole pixels. With h = 80, the
    // eraser covers 0.5 to 9.5, the ferrule overlaps it from 8.5 to 14.5, and the body ends at
    // 56.5, where the cone begins.
    p.drawRoundedRect(QRectF(3.5, 0.5, w - 7, 9), 3, 3);
    p.setBrush(QColor(0xB8, 0xB8, 0xC0));
    p.drawRect(QRectF(3.5, 8.5, w - 7, 6));
    // The yellow body with its facets.
    QLinearGradient g(3, 0, w - 3, 0);
    g.setColorAt(0, QColor(0xE8, 0xA8, 0x10));
    g.setColorAt(0.45, QColor(0xFF, 0xD8, 0x40));
    g.setColorAt(1, QColor(0xC8, 0x88, 0x08));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x80, 0x58, 0x00), 1));
    p.drawRect(QRectF(3.5, 14.5, w - 7, h - 38));
    p.setPen(QPen(QColor(0xB0, 0x78, 0x00), 1));
    p.drawLine(QPointF(w / 2 - 2.5, 15), QPointF(w / 2 - 2.5, h - 24));
    p.drawLine(QPointF(w / 2 + 2.5, 15), QPointF(w / 2 + 2.5, h - 24));
    // The sharpened wood and the lead.
    QPolygonF cone;
    cone << QPointF(3.5, h - 23.5) << QPointF(w - 3.5, h - 23.5) << QPointF(w / 2, h - 1);
    p.setPen(QPen(QColor(0x80, 0x58, 0x30), 1));
    p.setBrush(QColor(0xF0, 0xD0, 0xA0));
    p.drawPolygon(cone);
    QPolygonF lead;
    // The lead spans y 72 to 79.5, so it covers the cone's tip at y 79.
    lead << QPointF(w / 2 - 3, h - 8) << QPointF(w / 2 + 3, h - 8) << QPointF(w / 2, h - 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawPolygon(lead);
    p.end();
    return img;
}

// ---- Step-ordering board ----

QString monthName(int i) {
    // Only indices 0 to 9 are valid, one per month of the time line.
    static const char* names[10] = {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin",
                                    "Juillet", "Août", "Septembre", "Octobre"};
    return QString::fromUtf8(names[i]);
}

QImage steps() {
    QImage img = surface(L::kStepsPictureW, L::kStepsPictureH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    logo(p);
    pics::titleText(p, QRect(90, 6, pxX(L::kStepsClientW) - 100, 56), QStringLiteral("L'apprentissage"),
                    pics::pxFont(kComic, 44, true), kNavy, Qt::white);
    // The time line: a wide yellow-green arrow pointing right.
    const qreal top = pxY(L::kTimeLineTop), bottom = pxY(L::kTimeLineBottom);
    const qreal mid = (top + bottom) / 2;
    // The head starts 4 px before the pixel position where the tenth month ends (11430 twips). It
    // flares 12 px above and below the shaft, and its point lies 4 px inside the client width.
    const qreal headStart = pxX(L::kMonthsLeft + 10 * L::kMonthWidth) - 4;
    const qreal right = pxX(L::kStepsClientW) - 4;
    QPolygonF body;
    body << QPointF(4, top) << QPointF(headStart, top) << QPointF(headStart, top - 12) << QPointF(right, mid)
         << QPointF(headStart, bottom + 12) << QPointF(headStart, bottom) << QPointF(4, bottom);
    QLinearGradient g(0, top - 12, 0, bottom + 12);
    g.setColorAt(0, QColor(0xDC, 0xF0, 0x70));
    g.setColorAt(1, QColor(0x9C, 0xC8, 0x30));
    p.setPen(QPen(QColor(0x5A, 0x78, 0x10), 2));
    p.setBrush(g);
    p.drawPolygon(body);
    // Month boundaries and names, slanting above the arrow.
    const QFont mf = pics::pxFont(kArial, 15, true);
    for (int i = 0; i < 10; ++i) {
        const qreal x0 = pxX(L::kMonthsLeft + i * L::kMonthWidth);
        // The first month has no boundary tick because the arrow's own left edge marks where it
        // starts.
        if (i > 0) {
            p.setPen(QPen(QColor(0x5A, 0x78, 0x10), 1.5));
            p.drawLine(QPointF(x0, top), QPointF(x0, top + 7));
            p.drawLine(QPointF(x0, bottom - 7), QPointF(x0, bottom));
        }
        p.save();
        // Each name is anchored 10 px right of its month's start and 6 px above the arrow, then
        // rotated 28° upward.
        p.translate(x0 + 10, top - 6);
        p.rotate(-28);
        pics::titleText(p, QRect(0, -22, 110, 24), monthName(i), mf, kNavy, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
        p.restore();
    }
    // The instruction, written on the arrow.
    const QRect instr(14, int(top) + 2, int(headStart) - 20, int(bottom - top) - 4);
    const QString text = QString::fromUtf8("Remets les démarches nécessaires à l'entrée en apprentissage dans l'ordre");
    p.setFont(fitted(kArial, 19, 10, true, instr, text));
    p.setPen(QColor(0xD0, 0x00, 0x00));
    p.drawText(instr, Qt::AlignCenter, text);
    // The nine boxes, each joined to its point of the time line.
    for (int i = 0; i < 9; ++i) {
        const int out = L::kSlotBoxOutside;
        // The box is drawn kSlotBoxOutside pixels outside the slot and then inset by 1 for the 2
        // px pen.
        const QRect box = pics::tw(L::stepSlot(i)).adjusted(-out, -out, out, out);
        p.setPen(QPen(QColor(0x1E, 0x8B, 0x2A), 2));
        p.setBrush(QColor(0xF4, 0xFB, 0xEE));
        p.drawRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 5, 5);
        // The twip offset is truncated to an integer. For slot 5, for example, 6.2 × 1122 = 6956.4
        // becomes 6956, and adding 210 gives 7166 twips.
        const QPointF point(pxX(L::kMonthsLeft + int(L::kSlotMonth[i] * L::kMonthWidth)), bottom + 1);
        // The arrow runs from just above the box to 2 px below the point. Because the red dot is
        // drawn afterwards, it covers the arrow's tip.
        arrow(p, QPointF(box.center().x(), box.top() - 2), point + QPointF(0, 2), QColor(0x1E, 0x6B, 0x2A), 2.5);
        p.setPen(QPen(QColor(0x1E, 0x6B, 0x2A), 1));
        p.setBrush(QColor(0xE0, 0x20, 0x20));
        p.drawEllipse(point, 3.5, 3.5);
    }
    p.end();
    return img;
}

// ---- Marks and icons ----

QImage tick() {
    QImage img = transparentCanvas(L::kTickSize, L::kTickSize);
    QPainter p(&img);
    pics::tick(p, L::kTickSize);
    p.end();
    return img;
}

QImage cross() {
    QImage img = transparentCanvas(L::kTickSize, L::kTickSize);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The dark red is drawn first with a 3.8 px pen and the bright red over it with a 2.2 px pen,
    // which leaves a dark edge. The two colours' red components, 0x70 and 0xF0, are what select
    // each pen width.
    for (const QColor& c : {QColor(0x70, 0x00, 0x00), QColor(0xF0, 0x20, 0x20)}) {
        p.setPen(QPen(c, c.red() < 0x80 ? 3.8 : 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 3), QPointF(12, 12));
        p.drawLine(QPointF(12, 3), QPointF(3, 12));
    }
    p.end();
    return img;
}

QImage point() {
    QImage img = transparentCanvas(L::kPointSize, L::kPointSize);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x12, 0x2F, 0x8C), 1));
    p.setBrush(QColor(0x40, 0x70, 0xD0));
    // Centred in the 16 px canvas.
    p.drawEllipse(QPointF(8, 8), 3.5, 3.5);
    p.end();
    return img;
}

// A cartoon figure holding a pencil.
QImage figure() {
    QImage img = transparentCanvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 5, pics::emoji(QStringLiteral("1f9d2"), 25));
    // The pencil is drawn in a frame moved to (25, 17) and turned 28° clockwise. Its body spans
    // -12 to 5, its eraser -14.5 to -12, and its tip 5 to 10.
    p.translate(25, 17);
    p.rotate(28);
    p.setPen(QPen(QColor(0x80, 0x58, 0x00), 0.8));
    p.setBrush(QColor(0xFF, 0xC8, 0x20));
    p.drawRect(QRectF(-2, -12, 4, 17));
    p.setBrush(QColor(0xF0, 0x8C, 0xA0));
    p.drawRect(QRectF(-2, -14.5, 4, 2.5));
    QPolygonF tip;
    tip << QPointF(-2, 5) << QPointF(2, 5) << QPointF(0, 10);
    p.setBrush(QColor(0xF0, 0xD0, 0xA0));
    p.drawPolygon(tip);
    p.end();
    return img;
}

// An open door with an arrow going in.
QImage door() {
    QImage img = transparentCanvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(8, 2, pics::emoji(QStringLiteral("1f6aa"), 24));
    // Drawn after the door emoji, so the arrow lies over it.
    arrow(p, QPointF(1, 24), QPointF(17, 24), QColor(0x20, 0x90, 0x30), 3);
    p.end();
    return img;
}

}  // namespace

// The three quiz entries wrap quiz(k) in lambdas so that each entry, like all the others, is
// called with no arguments.
pics::Catalogue catalogue() {
    const QString g = QStringLiteral("apprenticeship/");
    return {
        {g + QStringLiteral("menu"), menu},
        {g + QStringLiteral("info"), info},
        {g + QStringLiteral("quiz0"), [] { return quiz(0); }},
        {g + QStringLiteral("quiz1"), [] { return quiz(1); }},
        {g + QStringLiteral("quiz2"), [] { return quiz(2); }},
        {g + QStringLiteral("track"), track},
        {g + QStringLiteral("pencil"), pencil},
        {g + QStringLiteral("steps"), steps},
        {g + QStringLiteral("tick"), tick},
        {g + QStringLiteral("cross"), cross},
        {g + QStringLiteral("point"), point},
        {g + QStringLiteral("figure"), figure},
        {g + QStringLiteral("door"), door},
    };
}

}  // namespace apprenticeship
