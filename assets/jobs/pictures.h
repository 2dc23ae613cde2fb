// The job dictionary's window pictures, drawn from jobs/layout.h.
#pragma once

#include "assets/catalogue.h"

#include <QStringList>

namespace jobs {
pics::Catalogue catalogue();
}

// What the menu and chooser pictures write on their bars, in the order of
// the zones (drawing library).
namespace jobs::drawings {
QStringList menuBarTexts();
QStringList familyBarTexts();
QStringList sectorBarTexts();
} // namespace jobs::drawings

namespace jobs::pictures {

// 668 x 503: "J'explore les métiers" and its three bars.
inline QPixmap menu() { return pics::picture(QStringLiteral("jobs/menu")); }
// 800 x 600: the ten family bars in two columns.
inline QPixmap familyChooser() { return pics::picture(QStringLiteral("jobs/family-chooser")); }
// 800 x 600: the fifteen sector bars in three columns.
inline QPixmap sectorChooser() { return pics::picture(QStringLiteral("jobs/sector-chooser")); }
// 800 x 600: heading band, list frame, books.
inline QPixmap sectorList() { return pics::picture(QStringLiteral("jobs/sector-list")); }
// 800 x 600: the letter band, list frame with its tab, books.
inline QPixmap letterList() { return pics::picture(QStringLiteral("jobs/letter-list")); }
// 751 x 537: the job sheet's panels and the kiosk box.
inline QPixmap sheet() { return pics::picture(QStringLiteral("jobs/sheet")); }

} // namespace jobs::pictures
