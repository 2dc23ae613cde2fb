// Pictures of the clue game: the jobs window, the diplomas window, the
// pointing hand and the two faces.
#pragma once

#include "assets/catalogue.h"

namespace whoami {

// "whoami/jobs" and "whoami/diplomas" (800 x 600), "whoami/hand" (67 x 36),
// "whoami/smiling" and "whoami/sad" (32 x 32).
pics::Catalogue catalogue();

namespace pictures {
// The two stages' windows: the jobs, then the CAP diplomas.
inline QPixmap jobsStage() { return pics::picture(QStringLiteral("whoami/jobs")); }
inline QPixmap diplomasStage() { return pics::picture(QStringLiteral("whoami/diplomas")); }
inline QPixmap hand() { return pics::picture(QStringLiteral("whoami/hand")); }
inline QPixmap smiling() { return pics::picture(QStringLiteral("whoami/smiling")); }
inline QPixmap sad() { return pics::picture(QStringLiteral("whoami/sad")); }
} // namespace pictures

} // namespace whoami
