#include "assets/schooljobs/pictures.h"

#include "assets/common/paint.h"
#include "assets/schooljobs/layout.h"

#include <QPainter>

namespace schooljobs {

namespace {

const QColor kPaper(0xEE, 0xF2, 0xFA);
const QColor kOrange(0xF0, 0x8A, 0x10);
const QColor kBoxLine(0x1A, 0x2A, 0x78);

// Each person: the worker's emoji and, on a white disc at its lower right,
// the object of the job.
struct Portrait {
    const char* person;
    const char* badge;
};
const Portrait kPortraits[kPersonCount] = {
    {"1f9d1", "1f4da"},                   // documentalist: books
    {"1f9d1-200d-2695-fe0f", "1fa7a"},    // school doctor: stethoscope
    {"1f9d1-200d-1f4bc", "1f3eb"},        // head teacher: the school
    {"1f9d1-200d-1f4bc", "1f6e0"},        // head of the vocational section: its workshops
    {"1f9d1", "1f9ed"},                   // careers adviser: a compass
    {"1f9d1", "1f511"},                   // caretaker: the keys
    {"1f9d1", "1f4cb"},                   // education adviser: the attendance list
    {"1f9d1", "1f9f9"},                   // maintenance worker: a broom
    {"1f9d1-200d-1f3eb", "1f4d6"},        // teacher: a book
    {"1f9d1-200d-1f373", "1f37d"},        // cook: a plate
    {"1f9d1", "1f91d"},                   // social worker: a handshake
    {"1f9d1-200d-2695-fe0f", "1f489"},    // nurse: a syringe
};

QImage portrait(int i) {
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, pics::emoji(QString::fromLatin1(kPortraits[i].person), 24));
    const QRectF disc(10.5, 10.5, 21, 21);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 0.8));
    p.setBrush(Qt::white);
    p.drawEllipse(disc);
    p.drawPixmap(QPointF(12, 12), pics::emoji(QString::fromLatin1(kPortraits[i].badge), 18));
    p.end();
    return img;
}

// A grey head and shoulders with a question mark: nobody placed yet.
QImage question() {
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, pics::emoji(QStringLiteral("1f464"), 32));
    p.setFont(pics::pxFont(QStringLiteral("Arial"), 20, true));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 22), Qt::AlignCenter, QStringLiteral("?"));
    p.end();
    return img;
}

QImage smiling() {
    QImage img(35, 34, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.drawPixmap(1, 1, pics::emoji(QStringLiteral("1f642"), 32));
    p.end();
    return img;
}

QImage board() {
    QImage img(800, 600, QImage::Format_RGB32);
    pics::texture(img, img.rect(), kPaper, 1101, 10);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    pics::framedLogo(p, QRect(8, 6, 72, 72));
    pics::titleText(p, QRect(92, 4, 620, 70), QStringLiteral("Les métiers du collège"),
                    pics::pxFont(QStringLiteral("Comic Sans MS"), 44, true), QColor(0xC0, 0x00, 0x00));

    // The pool, framed in orange around every person's place.
    QRect pool;
    for (int i = 0; i < kPersonCount; ++i) pool = pool.united(pics::tw(handleRect(i)));
    pool.adjust(-14, -8, 14, 8);
    pics::shadowPanel(p, pool, QColor(0xFF, 0xF4, 0xDC), kOrange, 4, 5);

    // Six boxes: a square for the portrait, a band for the name, a tall
    // panel for the description.
    for (int k = 0; k < kBoxCount; ++k) {
        const QRect face = pics::tw(boxPortraitRect(k)).adjusted(-4, -4, 4, 4);
        const QRect band = pics::tw(boxNameRect(k));
        const QRect info = pics::tw(boxInfoRect(k));
        const QRect outer = band.united(info).united(face).adjusted(-5, -5, 5, 5);
        pics::shadowPanel(p, outer, QColor(0xD8, 0xE4, 0xF8), kBoxLine, 2, 4);
        p.setPen(QPen(kBoxLine, 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(face, 4, 4);
        p.setBrush(Qt::NoBrush);
        p.drawRect(band.adjusted(-2, -2, 1, 1));
        p.drawRect(info.adjusted(-2, -2, 1, 1));
    }
    p.end();
    return img;
}

} // namespace

pics::Catalogue catalogue() {
    pics::Catalogue c{
        {QStringLiteral("schooljobs/board"), board},
        {QStringLiteral("schooljobs/question"), question},
        {QStringLiteral("schooljobs/smiling"), smiling},
    };
    for (int i = 0; i < kPersonCount; ++i)
        c.append({QStringLiteral("schooljobs/person%1").arg(i), [i] { return portrait(i); }});
    return c;
}

} // namespace schooljobs
