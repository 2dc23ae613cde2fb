// The common pictures' helpers on the programs' side (common/pictures.h).
#include "common/pictures.h"
#include "pack.h"

namespace pics {

QPixmap backdrop() { return picture(QStringLiteral("common/backdrop")); }

void paintBackdrop(QPainter& p) { p.drawPixmap(0, 0, backdrop()); }

QCursor handPointer() { return QCursor(handPointerPixmap(), 13, 1); }
QCursor dragCard() { return QCursor(dragCardPixmap(), 16, 10); }

QPixmap programIcon(const QString& program) {
    const QString name = QStringLiteral("common/icon-") + program;
    return picture(pack::find(name).isNull() ? QStringLiteral("common/icon-Ostral5") : name);
}

} // namespace pics
