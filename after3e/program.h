// The program Mirtal as the suite lists it (see assets/record.h).
#pragma once

#include "assets/record.h"

namespace mirtal {

inline const QString kProgram = QStringLiteral("Mirtal");

inline const pics::ProgramRecord kRecord = {
    .name = kProgram,
    .group = QStringLiteral("after3e"),
    .icon = {},  // drawn by its group ("after3e/icon"): the ways after the third year
    .intro = pics::IntroLayout{
        .title = QStringLiteral("Après la 3ème"),
        .picture = {607, 425},
        .client = {9150, 5610},
        .labInfo = {1320, 1800, 5655, 2415},
        .fontFamily = QStringLiteral("Comic Sans MS"),
        .fontPoints = 14.25,
        .color = 0x0000C0,
        .okLeft = 1680,
        .okTop = 4560,
        .okWidth = 1815,
        .annulLeft = 5040,
        .annulTop = 4560,
    },
};

} // namespace mirtal
