// Pictures of the organisation charts.
#pragma once

#include "assets/catalogue.h"

namespace orgcharts {
pics::Catalogue catalogue();
}

namespace orgcharts::pictures {

// 800 x 600, shared by the five chart windows.
inline QPixmap background() { return pics::picture(QStringLiteral("orgcharts/background")); }
// Red octagonal road sign reading STOP.
inline QPixmap stopSign32() { return pics::picture(QStringLiteral("orgcharts/stop-sign")); }
// An open door beside the yellow letters FIN.
inline QPixmap doorFin32() { return pics::picture(QStringLiteral("orgcharts/door-fin")); }

} // namespace orgcharts::pictures
