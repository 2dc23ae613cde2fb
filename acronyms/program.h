// The program Sigles as the suite lists it (see assets/record.h).
#pragma once

#include "assets/record.h"

namespace sigles {

inline const QString kProgram = QStringLiteral("Sigles");

inline const pics::ProgramRecord kRecord = {
    .name = kProgram,
    .group = QStringLiteral("acronyms"),
    .icon = {.emoji = QStringLiteral("1f520")},  // acronyms: capital letters
    .intro = pics::IntroLayout{
        .title = QStringLiteral("Le jeu des sigles"),
        .picture = {607, 425},
        .client = {8415, 5610},
        .labInfo = {1320, 1920, 5655, 2295},
        .fontFamily = QStringLiteral("Comic Sans MS"),
        .fontPoints = 14.25,
        .color = 0x0000C0,
        .okLeft = 1800,
        .okTop = 4560,
        .okWidth = 1695,
        .annulLeft = 4920,
        .annulTop = 4560,
    },
};

} // namespace sigles
