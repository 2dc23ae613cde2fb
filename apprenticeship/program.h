// The program Apprenti as the suite lists it (see assets/record.h).
#pragma once

#include "assets/record.h"

namespace apprenti {

inline const QString kProgram = QStringLiteral("Apprenti");

inline const pics::ProgramRecord kRecord = {
    .name = kProgram,
    .group = QStringLiteral("apprenticeship"),
    .icon = {.emoji = QStringLiteral("1f9d1-200d-1f527"), .badge = QStringLiteral("1f6e0")},  // apprenticeship: learning a trade at work
    .intro = pics::IntroLayout{
        .title = QStringLiteral("L'Apprentissage"),
        .picture = {607, 425},
        .client = {8580, 5610},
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

} // namespace apprenti
