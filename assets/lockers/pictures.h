// The 18 pictograms of the documentation kiosk's lockers.
#pragma once

#include "assets/catalogue.h"

namespace lockers {

pics::Catalogue catalogue();

// The sizes the windows show the pictograms at.
constexpr int kSizes[] = {30, 50};

namespace pictures {
// Pictogram of locker n (1 to 18) at size x size pixels (one of kSizes); a
// null pixmap for any other number.
inline QPixmap pictogram(int n, int size) {
    if (n < 1 || n > 18) return {};
    return pics::picture(QStringLiteral("lockers/%1-%2").arg(n).arg(size));
}
} // namespace pictures

} // namespace lockers
