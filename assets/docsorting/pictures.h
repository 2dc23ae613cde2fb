// Pictures of the document sorting: the sorting window with its sheet and
// fifteen drawers, the result window, and the hand holding a sheet.
#pragma once

#include "assets/catalogue.h"

namespace docsorting {

// "docsorting/range" (800 x 600), "docsorting/result" (320 x 187),
// "docsorting/handsheet" (32 x 32).
pics::Catalogue catalogue();

namespace pictures {
inline QPixmap sortingWindow() { return pics::picture(QStringLiteral("docsorting/range")); }
inline QPixmap resultWindow() { return pics::picture(QStringLiteral("docsorting/result")); }
// The pointer while a card is dragged: a hand holding a sheet.
inline QPixmap handWithSheet() { return pics::picture(QStringLiteral("docsorting/handsheet")); }
} // namespace pictures

} // namespace docsorting
