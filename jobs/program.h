// The program Torlin as the suite lists it (see assets/record.h).
#pragma once

#include "assets/record.h"

namespace torlin {

inline const QString kProgram = QStringLiteral("Torlin");

inline const pics::ProgramRecord kRecord = {
    .name = kProgram,
    .group = QStringLiteral("jobs"),
    .icon = {.emoji = QStringLiteral("1f4d6"), .badge = QStringLiteral("1f477")},  // the job dictionary: a book of workers
};

} // namespace torlin
