// Drawing helpers shared by the pictures of every program (build time only:
// see catalogue.h).
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace pics {

// A textured surface: the base colour with a fine, reproducible grain.
void texture(QImage& img, const QRect& r, const QColor& base, quint32 seed, int amplitude = 18);
QPixmap texturedPixmap(const QSize& size, const QColor& base, quint32 seed, int amplitude = 18);
// A raised panel with a bevelled frame.
void bevelPanel(QPainter& p, const QRect& r, const QColor& face, int bevel = 4);
// A framed panel with a drop shadow.
void shadowPanel(QPainter& p, const QRect& r, const QColor& fill, const QColor& frame, int frameWidth = 3,
                 int shadow = 6);
// Large title letters: filled, with an outline and a soft shadow.
void titleText(QPainter& p, const QRect& r, const QString& text, const QFont& f, const QColor& fill,
               const QColor& outline = Qt::white, int flags = Qt::AlignCenter);
// Text laid along an arc (centre, radius, angles in degrees, 90 = top).
void arcText(QPainter& p, const QPointF& centre, qreal radius, qreal startDeg, qreal endDeg, const QString& text,
             const QFont& f, const QColor& fill, const QColor& outline = Qt::white);
// A free emoji drawing (code as its file name, e.g. "2705") at a size.
QPixmap emoji(const QString& code, int size);
// A transparent picture of w x h pixels drawn by `draw` with antialiasing
// (icons, pointers).
QImage transparentPicture(int w, int h, const std::function<void(QPainter&)>& draw);
// The suite's logo, square.
QPixmap logo(int size);
// The logo on a white square with a thin navy frame (pixels).
void framedLogo(QPainter& p, const QRect& box);
// The small cartoon mascot holding a pointer stick, 32 x 32.
QImage mascot();
// The suite's green tick (the OK buttons, a right answer), drawn in the
// square of `size` pixels at the painter's origin.
void tick(QPainter& p, int size);
// The words on the bars of the sector choosers (the diploma browser's and
// the job dictionary's), zone by zone: shorter than the sectors' labels.
QStringList sectorBarWords();
// The same layout rectangles the windows use, in pixels, from twips.
QRect tw(int left, int top, int width, int height);
QRect tw(const QRect& twips);
QPoint tw(const QPoint& twips);
// A font in pixels (pictures are drawn pixel for pixel).
QFont pxFont(const QString& family, int pixels, bool bold = false, bool italic = false);

} // namespace pics
