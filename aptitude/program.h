// The program Tests as the suite lists it (see assets/record.h).
#pragma once

#include "assets/record.h"

namespace aptitude {

inline const QString kProgram = QStringLiteral("Tests");

inline const pics::ProgramRecord kRecord = {
    .name = kProgram,
    .group = QStringLiteral("aptitude"),
    .icon = {.emoji = QStringLiteral("1f9e0"), .badge = QStringLiteral("23f1")},  // aptitude tests, some against the clock
    .intro = pics::IntroLayout{
        .title = QStringLiteral("Tests d'aptitudes"),
        .picture = {626, 401},
        .client = {9255, 5760},
        .labInfo = {1440, 1920, 6375, 2535},
        .fontFamily = QStringLiteral("Comic Sans MS"),
        .fontPoints = 14.25,
        .color = 0x800080,
        .okLeft = 2040,
        .okTop = 4680,
        .okWidth = 1695,
        .annulLeft = 5520,
        .annulTop = 4680,
    },
};

} // namespace aptitude
