// Pictures of the diploma browser: the three choosers, the list windows'
// shared picture, the diploma sheet and the mascot turned round.
#pragma once

#include "assets/catalogue.h"

#include <QStringList>

namespace diplomas {
pics::Catalogue catalogue();
}

// What the chooser pictures write on their bars, in the order of the zones
// (drawing library).
namespace diplomas::drawings {
QStringList modeBarTexts();
QStringList familyBarTexts();
QStringList sectorBarTexts();
} // namespace diplomas::drawings

namespace diplomas::pictures {

inline QPixmap modeChooser() { return pics::picture(QStringLiteral("diplomas/mode-chooser")); }      // 656 x 465
inline QPixmap familyChooser() { return pics::picture(QStringLiteral("diplomas/family-chooser")); }  // 800 x 600
inline QPixmap sectorChooser() { return pics::picture(QStringLiteral("diplomas/sector-chooser")); }  // 800 x 600
// 800 x 600, shared by the three lists.
inline QPixmap listWindow() { return pics::picture(QStringLiteral("diplomas/list-window")); }
inline QPixmap sheet() { return pics::picture(QStringLiteral("diplomas/sheet")); }                  // 800 x 600, green
inline QPixmap mascotFacingLeft() { return pics::picture(QStringLiteral("diplomas/mascot-facing-left")); }  // 32 x 32

} // namespace diplomas::pictures
