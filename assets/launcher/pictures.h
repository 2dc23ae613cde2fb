// The launcher's pictures: the three menu pictures and the pointing fingers.
#pragma once

#include "assets/catalogue.h"

namespace launcher {
pics::Catalogue catalogue();
}

namespace launcher::pictures {

// 800 x 600: the main menu with its three areas, the logo and the blue oval.
inline QPixmap mainMenu() { return pics::picture(QStringLiteral("launcher/main-menu")); }
// The pointing fingers, by their index: 0 points up (33 x 58), 1 points left
// (61 x 42), 2 points left (67 x 36).
inline QPixmap finger(int index) { return pics::picture(QStringLiteral("launcher/finger-%1").arg(index)); }
// 800 x 600: "J'explore les métiers" along an arc, a ship's wheel and the five
// coloured frames of the option buttons.
inline QPixmap jobsMenu() { return pics::picture(QStringLiteral("launcher/jobs-menu")); }
// 800 x 600: "LE MONDE DE L'ECOLE" along an arc and four coloured arrows
// pointing out towards the option buttons.
inline QPixmap schoolMenu() { return pics::picture(QStringLiteral("launcher/school-menu")); }

} // namespace launcher::pictures
