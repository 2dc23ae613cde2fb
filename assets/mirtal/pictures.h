// Pictures of the year placement board.
#pragma once

#include <QPixmap>

namespace mirtal::pictures {

QPixmap board();            // 800 x 600
QPixmap yearLabel(int k);   // 150 x 40, label k of 1 to 5
QPixmap questionMark();     // 150 x 40
QPixmap smiling();          // 150 x 40
QPixmap sad();              // 150 x 40
QPixmap scorePanel();       // 267 x 160

} // namespace mirtal::pictures
