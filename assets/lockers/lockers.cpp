/*
 * Draws a plain locker pictogram: a square tinted by hue n times 20 degrees, black-outlined, its
 * number centred; other numbers give nothing.
 */
#include "lockers/lockers.h"

#include "common/pictures.h"

#include <QPainter>

namespace lockers {

QPixmap pictogram(int n, int size) {
    if (n < 1 || n > 18) return {};
    QPixmap pm(size, size);
    pm.fill(QColor::fromHsv((n * 20) % 360, 120, 230));
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawRect(0, 0, size - 1, size - 1);
    p.drawText(pm.rect(), Qt::AlignCenter, QString::number(n));
    return pm;
}

} // namespace lockers
