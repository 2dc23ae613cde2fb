// The launcher's pictures: the three menu pictures and the pointing fingers.
#pragma once

#include <QPixmap>

namespace launcher::pictures {

// 800 x 600: the main menu with its three areas, the logo and the blue oval.
QPixmap mainMenu();
// The pointing fingers, by their index: 0 points up (33 x 58), 1 points left
// (61 x 42), 2 points left (67 x 36).
QPixmap finger(int index);
// 800 x 600: "J'explore les métiers" along an arc, a ship's wheel and the five
// coloured frames of the option buttons.
QPixmap jobsMenu();
// 800 x 600: "LE MONDE DE L'ECOLE" along an arc and four coloured arrows
// pointing out towards the option buttons.
QPixmap schoolMenu();

} // namespace launcher::pictures
