// The program Organigramme as the suite lists it (see assets/record.h).
#pragma once

#include "assets/record.h"

namespace organigramme {

inline const QString kProgram = QStringLiteral("Organigramme");

inline const pics::ProgramRecord kRecord = {
    .name = kProgram,
    .group = QStringLiteral("orgcharts"),
    .icon = {},  // drawn by its group ("orgcharts/icon"): a workplace chart
    .intro = pics::IntroLayout{
        .title = QStringLiteral("L'ORGANIGRAMME"),
        .picture = {669, 480},
        .client = {9105, 6120},
        .labInfo = {1320, 2160, 6615, 2655},
        .fontFamily = QStringLiteral("Comic Sans MS"),
        .fontPoints = 14.25,
        .color = 0x0000C0,
        .okLeft = 1680,
        .okTop = 5160,
        .okWidth = 1815,
        .annulLeft = 6000,
        .annulTop = 5160,
    },
};

} // namespace organigramme
