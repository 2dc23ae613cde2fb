// The program Pellor as the suite lists it (see assets/record.h).
#pragma once

#include "assets/record.h"

namespace pellor {

inline const QString kProgram = QStringLiteral("Pellor");

inline const pics::ProgramRecord kRecord = {
    .name = kProgram,
    .group = QStringLiteral("whoami"),
    .icon = {.emoji = QStringLiteral("1f575"), .badge = QStringLiteral("2753")},  // who am I: guessing from clues
    .intro = pics::IntroLayout{
        .title = QStringLiteral("Quel métier ? Quel diplôme ?"),
        .picture = {638, 481},
        .client = {8625, 5940},
        .labInfo = {1440, 2280, 5655, 2175},
        .fontFamily = QStringLiteral("Comic Sans MS"),
        .fontPoints = 14.25,
        .color = 0x0000C0,
        .okLeft = 1560,
        .okTop = 4920,
        .okWidth = 1815,
        .annulLeft = 5280,
        .annulTop = 4920,
    },
};

} // namespace pellor
