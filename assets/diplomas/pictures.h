// Pictures of the diploma browser: the three choosers, the list windows'
// shared picture, the diploma sheet and the mascot turned round.
#pragma once

#include <QPixmap>

namespace calvex::pictures {

QPixmap modeChooser();      // 656 x 465
QPixmap familyChooser();    // 800 x 600
QPixmap sectorChooser();    // 800 x 600
QPixmap listWindow();       // 800 x 600, shared by the three lists
QPixmap sheet();            // 800 x 600, green
QPixmap mascotFacingLeft(); // 32 x 32

} // namespace calvex::pictures
