// The program Torlin as the suite lists it (see shell/program.h).
#pragma once

#include "shell/program.h"

namespace torlin {

inline const QString kProgram = QStringLiteral("Torlin");

inline const shell::ProgramRecord kRecord = {
    .name = kProgram,
    .group = QStringLiteral("jobs"),
    .icon = {.emoji = QStringLiteral("1f4d6"), .badge = QStringLiteral("1f477")},  // the job dictionary: a book of workers
};

} // namespace torlin
