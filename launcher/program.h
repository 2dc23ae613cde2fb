// The program Ostral5 as the suite lists it (see assets/record.h).
#pragma once

#include "assets/record.h"

namespace launcher {

inline const QString kProgram = QStringLiteral("Ostral5");

inline const pics::ProgramRecord kRecord = {
    .name = kProgram,
    .group = QStringLiteral("launcher"),
    .icon = {},  // drawn by its group ("launcher/icon"): a signpost with three arms, one per area of the menu
};

} // namespace launcher
