/*
 * Draws the suite's shared pictures with QPainter: emoji rasterised from SVG resources and cached,
 * a scalable logo, a fixed 32-pixel mascot, the backdrop's grain tile and its turned words, each
 * activity's introduction picture and the small icons and pointers. The pics functions are
 * building blocks that the anonymous helpers in common combine. catalogue() draws nothing itself;
 * it pairs each picture's name with a lambda that renders it when called. Program icons and
 * introduction pictures come from the records returned by programs(). A record whose icon names a
 * missing drawing throws std::logic_error when its entry is rendered.
 */
#include "assets/common/pictures.h"

#include "assets/common/paint.h"
#include "forms/twips.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtMath>

namespace pics {

// Rendered pictures are cached under a key joining the code and the size, such as "code@32". When
// the resource is missing or invalid, the fully transparent image is cached and returned as well,
// so this function never reports a bad code; programIcon checks the files for that reason.
QPixmap emoji(const QString& code, int size) {
    // Lives for the whole run and gains one entry per distinct code and size pair; entries are
    // never removed.
    static QHash<QString, QPixmap> cache;
    const QString key = code + QLatin1Char('@') + QString::number(size);
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    QSvgRenderer r(QStringLiteral(":/twemoji/%1.svg").arg(code));
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // An invalid renderer leaves the image transparent rather than failing.
    if (r.isValid()) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        r.render(&p, QRectF(0, 0, size, size));
    }
    QPixmap pm = QPixmap::fromImage(img);
    cache.insert(key, pm);
    return pm;
}

// Every coordinate is a fraction of size, so the logo scales to any square. For size 50 the disc
// starts at (2, 2) with a diameter of 46, and its outline pen is max(1, 50/24 ≈ 2.08).
QPixmap logo(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // A blue disc crossed by an orange path that climbs to a star: the way
    // ahead after school.
    QRadialGradient g(QPointF(s * 0.4, s * 0.35), s * 0.7);
    g.setColorAt(0, QColor(0x4F, 0x9D, 0xF0));
    g.setColorAt(1, QColor(0x12, 0x3F, 0x9C));
    // The qMax floors keep thin strokes visible on small logos: at size 16, s/24 is about 0.67, so
    // a width of 1 is used instead.
    p.setPen(QPen(Qt::white, qMax(1.0, s / 24)));
    p.setBrush(g);
    p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    QPainterPath road;
    road.moveTo(s * 0.18, s * 0.86);
    road.cubicTo(s * 0.45, s * 0.70, s * 0.30, s * 0.50, s * 0.60, s * 0.36);
    p.setPen(QPen(QColor(0xFF, 0xA5, 0x1E), qMax(1.5, s / 9), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(road);
    // Five-pointed star.
    QPolygonF star;
    const QPointF c(s * 0.70, s * 0.27);
    // Ten vertices 36° apart alternate between the outer radius 0.19·s (even i) and the inner
    // radius 0.08·s (odd i). Starting at -90° puts the first point straight above the centre
    // because y grows downward. For size 50 the centre is (35, 13.5) and the first point is (35,
    // 4).
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 ? 0.08 : 0.19) * s;
        const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
        star << QPointF(c.x() + r * qCos(a), c.y() + r * qSin(a));
    }
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x00), qMax(0.8, s / 40)));
    p.setBrush(QColor(0xFF, 0xE0, 0x3A));
    p.drawPolygon(star);
    // The digit is drawn only at 48 px and above, at 0.2·s; size 50 gives a 10-pixel bold font.
    if (size >= 48) {
        const QFont f = pxFont(QStringLiteral("Arial"), int(s * 0.2), true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, s * 0.62, s, s * 0.3), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("5"));
    }
    // Ends painting before the image is converted, so the painter no longer holds it.
    p.end();
    return QPixmap::fromImage(img);
}

// Fills the box white and draws a 2-pixel border inset by one pixel. The logo is inset 4 pixels
// and sized from the box's width alone, so a 64-pixel box holds a 56-pixel logo. save/restore
// returns the caller's pen and brush.
void framedLogo(QPainter& p, const QRect& box) {
    p.save();
    p.fillRect(box, Qt::white);
    p.setPen(QPen(QColor(0x12, 0x3F, 0x9C), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(1, 1, -1, -1));
    p.drawPixmap(box.left() + 4, box.top() + 4, logo(box.width() - 8));
    p.restore();
}

// Shapes are drawn back to front on a fixed 32 × 32 grid: ears, then the head over their lower
// halves, eyes, nose, body, then the stick and its red tip last so they lie on top.
QImage mascot() {
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    {
        // A little round creature with big ears holding a pointer stick.
        p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1));
        p.setBrush(QColor(0xB0, 0xB0, 0xB8));
        p.drawEllipse(QRectF(3, 3, 9, 9));
        p.drawEllipse(QRectF(15, 3, 9, 9));
        p.setBrush(QColor(0xC8, 0xC8, 0xD0));
        p.drawEllipse(QRectF(5, 7, 17, 16));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(10, 12, 2.5, 3));
        p.drawEllipse(QRectF(15, 12, 2.5, 3));
        p.setBrush(QColor(0xF0, 0x80, 0x90));
        p.drawEllipse(QRectF(12.5, 16, 3, 2.5));
        p.setBrush(QColor(0xC8, 0xC8, 0xD0));
        p.drawEllipse(QRectF(8, 21, 12, 9));
        p.setPen(QPen(QColor(0x8B, 0x4A, 0x12), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 24), QPointF(30, 10));
        p.setPen(QPen(QColor(0xE0, 0x30, 0x30), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(29, 11), QPointF(30.5, 9));
    }
    p.end();
    return img;
}

} // namespace pics

namespace common {

namespace {

using namespace pics;
using common::layout::kBackdropSize;

// The suite's name embossed in a darker green, drawn once.
const QImage& embossedWord() {
    // Built once on first use by the static initialiser. The text starts at x 6 with its baseline
    // 4 px below the ascent. The image reaches 4 px past the path's bounds on the right and bottom
    // and starts at the origin. Three fills make the emboss: a light copy shifted up-left by one
    // pixel, a dark copy down-right by one, then the main colour in place. The translations add up
    // to zero.
    static QImage word = [] {
        const QFont f = pxFont(QStringLiteral("Arial"), 46, true, true);
        QPainterPath path;
        path.addText(6, QFontMetrics(f).ascent() + 4, f, QStringLiteral("Ostral5"));
        const QRect box = path.boundingRect().toAlignedRect().adjusted(-4, -4, 4, 4);
        QImage img(box.right() + 4, box.bottom() + 4, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter w(&img);
        w.setRenderHint(QPainter::Antialiasing);
        w.translate(-1, -1);
        w.fillPath(path, QColor(0x86, 0xC0, 0x70, 150));
        w.translate(2, 2);
        w.fillPath(path, QColor(0x2C, 0x5A, 0x22, 170));
        w.translate(-1, -1);
        w.fillPath(path, QColor(0x4A, 0x82, 0x3A));
        return img;
    }();
    return word;
}

// A 256 × 256 tile of the backdrop green. The fixed seed gives the same grain on every build.
QImage backdropGrain() { return texturedPixmap(QSize(256, 256), common::layout::backdropGreen(), 0x05715u, 14).toImage(); }

// The embossed name at its i-th place, turned, on a transparent part whose
// offset is where it goes on the backdrop.
QImage backdropWord(int i) {
    // One place per backdrop word, with x, y and the turn in degrees. The array is sized by
    // kBackdropWords, and i must lie in [0, kBackdropWords).
    const struct { int x, y, angle; } spots[common::layout::kBackdropWords] = {
        {70, 110, -8}, {560, 70, 4}, {1080, 130, -5}, {260, 330, 6}, {820, 300, -10},
        {1250, 380, 8}, {120, 600, -4}, {560, 560, 9}, {990, 640, -6}, {380, 820, 3}, {1180, 820, -3}};
    const QImage& word = embossedWord();
    QTransform at;
    // Moves to the listed point lifted by 44 pixels and turns about it, so the word rotates around
    // its own top-left corner.
    at.translate(spots[i].x, spots[i].y - 44);
    at.rotate(spots[i].angle);
    // The turned word's bounds in backdrop coordinates, grown by a pixel on each side for smoothed
    // edges. The painter is moved by -topLeft so the word lands inside the part. The offset set at
    // the end records where the part goes on the backdrop.
    const QRect box = at.mapRect(QRectF(word.rect())).toAlignedRect().adjusted(-1, -1, 1, 1);
    QImage part(box.size(), QImage::Format_ARGB32_Premultiplied);
    part.fill(Qt::transparent);
    QPainter p(&part);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(-box.topLeft());
    p.setTransform(at, true);
    p.drawImage(0, 0, word);
    p.end();
    part.setOffset(box.topLeft());
    return part;
}

// The introduction dialog's picture: light-blue surface, logo, title across
// the top of the visible part, light-green bevelled panel around `panel`
// (pixels); `officeWorker` adds, on the right, an office worker behind piles
// of papers.
QImage introPicture(const QString& title, const QSize& size, const QSize& visible, const QRect& panel,
                    const QColor& titleColor, bool officeWorker) {
    // The image is opaque. Seeding the texture from qHash(title) gives each activity its own
    // grain, repeatable for the same title.
    QImage img(size, QImage::Format_RGB32);
    texture(img, img.rect(), common::layout::introSurface(), qHash(title), 12);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    framedLogo(p, QRect(12, 10, 64, 64));
    // The title across the top.
    int titlePx = 44;
    QFont f = pxFont(QStringLiteral("Comic Sans MS"), titlePx, true);
    // The title's right edge is the narrower of the picture and its visible part, less 150 pixels
    // reserved for the worker or a 10-pixel margin. For a 640-wide picture with 600 visible and a
    // worker, right is 450 and the box runs from x 86 (past the 64-pixel logo at 12) to 450. Its
    // height is at least 60, or reaches 18 px above the panel.
    const int right = qMin(size.width(), visible.width()) - (officeWorker ? 150 : 10);
    const QRect titleBox(86, 8, right - 86, qMax(60, panel.top() - 18));
    if (officeWorker) {
        // Piles of papers on a desk, and the worker peeping over them.
        const int x = right + 8, w = qMin(size.width(), visible.width()) - x - 6;
        p.fillRect(QRect(x, 150, w, 10), QColor(0x8B, 0x5A, 0x2B));
        p.drawPixmap(x + (w - 96) / 2, 40, emoji(QStringLiteral("1f9d1-200d-1f4bc"), 96));
        // Four stacks spaced (w − 40)/3 apart; odd stacks sit higher, by 10 px for the sheets and
        // 6 px for the folders.
        for (int i = 0; i < 4; ++i) {
            p.drawPixmap(x + 2 + i * (w - 40) / 3, 104 - (i % 2) * 10, emoji(QStringLiteral("1f4c4"), 40));
            p.drawPixmap(x + 2 + i * (w - 40) / 3, 118 - (i % 2) * 6, emoji(QStringLiteral("1f5c2"), 36));
        }
    }
    QString shown = title;
    // A long title goes on two lines rather than shrinking too far.
    if (QFontMetrics(f).horizontalAdvance(title) > titleBox.width() * 1.4 && title.count(QLatin1Char(' ')) >= 2) {
        const int mid = title.size() / 2;
        int cut = title.lastIndexOf(QLatin1Char(' '), mid);
        const int after = title.indexOf(QLatin1Char(' '), mid);
        if (cut < 0 || (after >= 0 && after - mid < mid - cut)) cut = after;
        shown = title.left(cut) + QLatin1Char('\n') + title.mid(cut + 1);
    }
    // Measures every line because titleText receives the split text.
    auto widest = [&](const QFont& font) {
        int w = 0;
        for (const QString& line : shown.split(QLatin1Char('\n'))) w = qMax(w, QFontMetrics(font).horizontalAdvance(line));
        return w;
    };
    // Shrinks in 2-pixel steps from 44 until the widest line fits and the lines' spacing fits the
    // height. It stops at 16 px whether or not the title fits.
    while (titlePx > 16 && (widest(f) > titleBox.width() ||
                            QFontMetrics(f).lineSpacing() * (shown.count(QLatin1Char('\n')) + 1) > titleBox.height())) {
        titlePx -= 2;
        f.setPixelSize(titlePx);
    }
    titleText(p, titleBox, shown, f, titleColor, Qt::white, Qt::AlignCenter);
    // Light-green bevelled panel behind the text.
    bevelPanel(p, panel, QColor(0xCC, 0xF0, 0xC0), 5);
    p.end();
    return img;
}

// The introduction picture of one activity, from its dialog's layout: the
// panel frames LabInfo with a margin.
QImage introPicture(const pics::IntroLayout& l) {
    // tw turns the label's rectangle and the client size into the pixel values that introPicture
    // expects. The panel then frames the label with 18 pixels at each side and 14 above and below.
    const QRect lab = tw(l.labInfo.x(), l.labInfo.y(), l.labInfo.width(), l.labInfo.height());
    return introPicture(l.title, l.picture, tw(0, 0, l.client.width(), l.client.height()).size(),
                        lab.adjusted(-18, -14, 18, 14), forms::bgr(l.color), l.officeWorker);
}

// Turns the transparent picture that the callback paints into a pixmap.
QPixmap canvas(int w, int h, const std::function<void(QPainter&)>& draw) {
    return QPixmap::fromImage(transparentPicture(w, h, draw));
}

QPixmap tick32() {
    return canvas(32, 32, [](QPainter& p) { pics::tick(p, 32); });
}

QPixmap arrowLeft32() {
    return canvas(32, 32, [](QPainter& p) {
        QPolygonF a;
        a << QPointF(2, 16) << QPointF(15, 4) << QPointF(15, 11) << QPointF(30, 11) << QPointF(30, 21)
          << QPointF(15, 21) << QPointF(15, 28);
        p.setPen(QPen(QColor(0x7A, 0x00, 0x00), 1.5));
        QLinearGradient g(0, 4, 0, 28);
        g.setColorAt(0, QColor(0xFF, 0x50, 0x40));
        g.setColorAt(1, QColor(0xC0, 0x10, 0x10));
        p.setBrush(g);
        p.drawPolygon(a);
    });
}

QPixmap door32() { return emoji(QStringLiteral("1f6aa"), 32); }
QPixmap question32() { return emoji(QStringLiteral("2753"), 32); }
QPixmap smiling(int size) { return emoji(QStringLiteral("1f642"), size); }
QPixmap sad(int size) { return emoji(QStringLiteral("1f641"), size); }

QPixmap handPointerPixmap() { return emoji(QStringLiteral("1f446"), 32); }

QPixmap dragCardPixmap() {
    return canvas(32, 32, [](QPainter& p) {
        // A white card with lines, held by a hand.
        p.save();
        p.translate(16, 11);
        p.rotate(-12);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-11, -8, 22, 15));
        p.setPen(QPen(QColor(0x20, 0x80, 0x20), 1.5));
        p.drawLine(QPointF(-8, -4), QPointF(8, -4));
        p.drawLine(QPointF(-8, 0), QPointF(6, 0));
        p.drawLine(QPointF(-8, 4), QPointF(4, 4));
        p.restore();
        p.drawPixmap(QRect(4, 12, 22, 20), emoji(QStringLiteral("1f446"), 22));
    });
}

// An emoji with a smaller one on a white disc at its lower right: the
// activity's object and what is done with it.
QPixmap withBadge(const QString& base, const QString& badge, int baseSize = 30, int badgeSize = 17) {
    // The base emoji sits at the origin, 30 px by default. With badgeSize 17 the white disc spans
    // 13 to 32 on both axes, touching the lower right corner. The badge is drawn one pixel inside
    // the disc.
    return canvas(32, 32, [&](QPainter& p) {
        p.drawPixmap(0, 0, emoji(base, baseSize));
        const QRectF disc(32 - badgeSize - 2, 32 - badgeSize - 2, badgeSize + 2, badgeSize + 2);
        p.setPen(QPen(QColor(0x60, 0x60, 0x60, 160), 0.8));
        p.setBrush(Qt::white);
        p.drawEllipse(disc);
        p.drawPixmap(QPointF(disc.left() + 1, disc.top() + 1), emoji(badge, badgeSize));
    });
}

// A program's icon as its record describes it.
QImage programIcon(const pics::ProgramRecord& r) {
    // A record without an emoji borrows the picture named "<group>/icon" from programGroups(),
    // taking the first match. If none matches, it throws, naming the program.
    if (r.icon.emoji.isEmpty()) {
        const QString name = r.group + QStringLiteral("/icon");
        for (const Picture& p : programGroups())
            if (p.name == name) return p.draw();
        throw std::logic_error(("The icon of " + r.name + " is not drawn: no picture " + name).toStdString());
    }
    // Checks that both codes exist as resources, skipping an empty badge, because emoji() would
    // silently return a transparent image for a missing one.
    for (const QString& code : {r.icon.emoji, r.icon.badge})
        if (!code.isEmpty() && !QFile::exists(QStringLiteral(":/twemoji/%1.svg").arg(code)))
            throw std::logic_error(("The icon of " + r.name + " names no emoji drawing " + code).toStdString());
    if (r.icon.badge.isEmpty()) return emoji(r.icon.emoji, 32).toImage();
    return withBadge(r.icon.emoji, r.icon.badge).toImage();
}

} // namespace

// Builds the list of named picture recipes without drawing any of them. `of` adapts a function
// returning a pixmap into one returning an image. The index, size and record are captured by
// value, so each lambda stays valid after the loops end. The "common/icon-" and "common/intro-"
// prefixes must match the lookups in pictures.h.
pics::Catalogue catalogue() {
    using namespace pics;
    auto of = [](QPixmap (*draw)()) { return [draw] { return draw().toImage(); }; };
    Catalogue c = {
        {QStringLiteral("common/backdrop-grain"), backdropGrain},
        {QStringLiteral("common/tick"), of(tick32)},
        {QStringLiteral("common/arrow-left"), of(arrowLeft32)},
        {QStringLiteral("common/door"), of(door32)},
        {QStringLiteral("common/question"), of(question32)},
        {QStringLiteral("common/mascot"), mascot},
        {QStringLiteral("common/logo-50"), [] { return logo(50).toImage(); }},
        {QStringLiteral("common/hand-pointer"), of(handPointerPixmap)},
        {QStringLiteral("common/drag-card"), of(dragCardPixmap)},
    };
    for (int i = 0; i < common::layout::kBackdropWords; ++i)
        c.append({QStringLiteral("common/backdrop-word-%1").arg(i), [i] { return backdropWord(i); }});
    for (int size : pictures::kFaceSizes) {
        c.append({QStringLiteral("common/smiling-%1").arg(size), [size] { return smiling(size).toImage(); }});
        c.append({QStringLiteral("common/sad-%1").arg(size), [size] { return sad(size).toImage(); }});
    }
    for (const pics::ProgramRecord& r : programs())
        c.append({QStringLiteral("common/icon-") + r.name, [r] { return programIcon(r); }});
    for (const pics::ProgramRecord& r : programs())
        if (r.intro) c.append({QStringLiteral("common/intro-") + r.name, [l = *r.intro] { return introPicture(l); }});
    return c;
}

} // namespace common
