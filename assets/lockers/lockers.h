// The 18 pictograms of the documentation kiosk's lockers.
#pragma once

#include <QPixmap>

namespace lockers {

// Pictogram of locker n (1 to 18) at size x size pixels; a null pixmap for
// any other number.
QPixmap pictogram(int n, int size);

} // namespace lockers
