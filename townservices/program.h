// The program Dromel as the suite lists it (see assets/record.h).
#pragma once

#include "assets/record.h"

namespace dromel {

inline const QString kProgram = QStringLiteral("Dromel");

inline const pics::ProgramRecord kRecord = {
    .name = kProgram,
    .group = QStringLiteral("townservices"),
    .icon = {.emoji = QStringLiteral("1f3d9"), .badge = QStringLiteral("1f4cd")},  // the places of a town map
    .intro = pics::IntroLayout{
        .title = QStringLiteral("Dans ma ville..."),
        .picture = {607, 425},
        .client = {8640, 5610},
        .labInfo = {1320, 1920, 5655, 2295},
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

} // namespace dromel
