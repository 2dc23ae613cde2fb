// The program Quest as the suite lists it (see assets/record.h).
#pragma once

#include "assets/record.h"

namespace quest {

inline const QString kProgram = QStringLiteral("Quest");

inline const pics::ProgramRecord kRecord = {
    .name = kProgram,
    .group = QStringLiteral("questionnaire"),
    .icon = {.emoji = QStringLiteral("1f4cb"), .badge = QStringLiteral("2764")},  // tastes and interests: a questionnaire and a heart
    .intro = pics::IntroLayout{
        .title = QStringLiteral("MES INTERETS PROFESSIONNELS"),
        .picture = {688, 453},
        .client = {9150, 5610},
        .labInfo = {1560, 2040, 6135, 2295},
        .fontFamily = QStringLiteral("Arial"),
        .fontPoints = 12,
        .fontBold = true,
        .color = 0x000080,
        .okLeft = 2400,
        .okTop = 4560,
        .okWidth = 1695,
        .annulLeft = 5040,
        .annulTop = 4560,
    },
};

} // namespace quest
