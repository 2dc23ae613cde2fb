// The suite's shared pictures: backdrop, logo, introduction pictures, the
// common icons and pointers, and each program's window icon.
#pragma once

#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace pics {

// A free emoji drawing (code as its file name, e.g. "2705") at a size.
QPixmap emoji(const QString& code, int size);

QPixmap backdrop();                    // 1457 x 875, green with the suite's name embossed
void paintBackdrop(QPainter& p);       // the same, painted from the top-left corner
QPixmap logo(int size);                // the suite's logo, square
// The logo on a white square with a thin navy frame (pixels).
void framedLogo(QPainter& p, const QRect& box);
// The introduction dialog's picture: light-blue surface, logo, title across
// the top of the visible part, light-green bevelled panel around `panel`
// (pixels); `officeWorker` adds, on the right, an office worker behind piles
// of papers.
QPixmap introPicture(const QString& title, const QSize& size, const QSize& visible, const QRect& panel,
                     const QColor& titleColor, bool officeWorker = false);
// The light blue of the introduction picture's surface (the dialog shows it
// where its client area goes beyond the picture).
QColor introSurface();

QPixmap tick32();        // green tick (OK)
QPixmap arrowLeft32();   // red arrow pointing left (Annuler, Retour)
QPixmap door32();        // exit door
QPixmap question32();    // question mark
QPixmap smiling(int size);
QPixmap sad(int size);
QPixmap mascot32();      // small cartoon mascot holding a pointer stick

QCursor handPointer();   // pointing hand
QCursor dragCard();      // hand holding a card, while dragging
QPixmap handPointerPixmap();
QPixmap dragCardPixmap();

// The 32 x 32 icon of a program ("Mirtal", "Calvex", ... "Ostral5").
QPixmap programIcon(const QString& program);

} // namespace pics
