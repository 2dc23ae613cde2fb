// The common pictures' helpers on the programs' side (common/pictures.h).
#include "assets/common/pictures.h"
#include "machine/pack.h"

namespace common::pictures {

QPixmap backdrop() {
    QImage img(common::layout::kBackdropSize, QImage::Format_RGB32);
    QPainter p(&img);
    paintBackdrop(p);
    p.end();
    return QPixmap::fromImage(std::move(img));
}

namespace {
// The embossed names, each with its place.
const QList<QImage>& backdropWords() {
    static QList<QImage> words;
    static int readFrom = -1;
    if (readFrom != machine::pack::fileChanges()) {
        QList<QImage> l;
        for (int i = 0; i < common::layout::kBackdropWords; ++i)
            l << machine::pack::load(QStringLiteral("common/backdrop-word-%1").arg(i));
        words = l;
        readFrom = machine::pack::fileChanges();
    }
    return words;
}
} // namespace

void readBackdrop() {
    pics::picture(QStringLiteral("common/backdrop-grain"));
    backdropWords();
}

// The grain repeated, then the embossed names, each at its place.
void paintBackdrop(QPainter& p) {
    p.save();
    const QRect area(QPoint(0, 0), common::layout::kBackdropSize);
    p.setClipRect(area, Qt::IntersectClip);
    p.drawTiledPixmap(area, pics::picture(QStringLiteral("common/backdrop-grain")));
    for (const QImage& word : backdropWords()) p.drawImage(word.offset(), word);
    p.restore();
}

QCursor handPointer() { return QCursor(handPointerPixmap(), 13, 1); }
QCursor dragCard() { return QCursor(dragCardPixmap(), 16, 10); }

} // namespace common::pictures
