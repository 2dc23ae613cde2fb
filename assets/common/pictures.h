// The suite's shared pictures as the programs show them: backdrop,
// introduction pictures, the common icons and pointers, and each program's
// window icon. All are built with the suite (see catalogue.h).
#pragma once

#include "assets/catalogue.h"
#include "assets/common/layout.h"

#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QString>

namespace common {
pics::Catalogue catalogue();
}

namespace common::pictures {

QPixmap backdrop();                    // 1457 x 875, green with the suite's name embossed
void paintBackdrop(QPainter& p);       // the same, painted from the top-left corner
// Reads the backdrop's parts now, before anything paints it: a missing or
// damaged picture is refused where the failure can be shown, not in the
// middle of a paint.
void readBackdrop();
// The introduction dialog's picture of an activity, by its program's name.
inline QPixmap introPicture(const QString& program) { return pics::picture(QStringLiteral("common/intro-") + program); }
inline QColor introSurface() { return common::layout::introSurface(); }

inline QPixmap tick32() { return pics::picture(QStringLiteral("common/tick")); }              // green tick (OK)
inline QPixmap arrowLeft32() { return pics::picture(QStringLiteral("common/arrow-left")); }   // red arrow (Annuler, Retour)
inline QPixmap door32() { return pics::picture(QStringLiteral("common/door")); }              // exit door
inline QPixmap question32() { return pics::picture(QStringLiteral("common/question")); }      // question mark
inline QPixmap mascot32() { return pics::picture(QStringLiteral("common/mascot")); }          // mascot holding a pointer stick
inline QPixmap logo50() { return pics::picture(QStringLiteral("common/logo-50")); }           // the suite's logo, 50 x 50
// The smiling and sad faces, at one of kFaceSizes.
constexpr int kFaceSizes[] = {32};
inline QPixmap smiling(int size) { return pics::picture(QStringLiteral("common/smiling-%1").arg(size)); }
inline QPixmap sad(int size) { return pics::picture(QStringLiteral("common/sad-%1").arg(size)); }

QCursor handPointer();   // pointing hand
QCursor dragCard();      // hand holding a card, while dragging
inline QPixmap handPointerPixmap() { return pics::picture(QStringLiteral("common/hand-pointer")); }
inline QPixmap dragCardPixmap() { return pics::picture(QStringLiteral("common/drag-card")); }

// The 32 x 32 icon of a program, by its name (its record's kProgram). A name
// the suite does not know throws, as any unknown picture does.
inline QPixmap programIcon(const QString& program) { return pics::picture(QStringLiteral("common/icon-") + program); }

} // namespace common::pictures
