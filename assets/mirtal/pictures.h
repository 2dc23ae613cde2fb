// Pictures of the year placement board.
#pragma once

#include <QColor>
#include <QPixmap>

namespace mirtal::pictures {

QPixmap board();            // 800 x 600
QPixmap yearLabel(int k);   // 150 x 40, label k of 1 to 5
QPixmap questionMark();     // 150 x 40
QPixmap smiling();          // 150 x 40
QPixmap sad();              // 150 x 40
QPixmap scorePanel();       // 267 x 160
// The light surround of a slot on the schema: a slot a little larger than
// its picture shows it beyond the picture's edge.
QColor slotSurround();

} // namespace mirtal::pictures
