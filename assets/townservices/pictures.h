// Pictures of the town-map game: the window's map, the professionals'
// heading and the score panel.
#pragma once

#include "assets/catalogue.h"

namespace townservices {

pics::Catalogue catalogue();

namespace pictures {
inline QPixmap map() { return pics::picture(QStringLiteral("townservices/map")); }            // 800 x 600
inline QPixmap heading2() { return pics::picture(QStringLiteral("townservices/heading2")); }  // 186 x 94
inline QPixmap score() { return pics::picture(QStringLiteral("townservices/score")); }        // 193 x 93
} // namespace pictures

} // namespace townservices
