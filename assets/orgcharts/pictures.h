// Pictures of the organisation charts.
#pragma once

#include <QPixmap>

namespace organigramme::pictures {

QPixmap background();   // 800 x 600, shared by the five chart windows
QPixmap stopSign32();   // red octagonal road sign reading STOP
QPixmap doorFin32();    // an open door beside the yellow letters FIN

} // namespace organigramme::pictures
