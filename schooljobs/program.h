// The program Varnok as the suite lists it (see assets/record.h).
#pragma once

#include "assets/record.h"

namespace varnok {

inline const QString kProgram = QStringLiteral("Varnok");

inline const pics::ProgramRecord kRecord = {
    .name = kProgram,
    .group = QStringLiteral("schooljobs"),
    .icon = {.emoji = QStringLiteral("1f9d1-200d-1f3eb"), .badge = QStringLiteral("1f3eb")},  // the adults who work in a middle school
    .intro = pics::IntroLayout{
        .title = QStringLiteral("Les métiers du collège"),
        .picture = {607, 425},
        .client = {8730, 5940},
        .labInfo = {1200, 1920, 6255, 2175},
        .fontFamily = QStringLiteral("Comic Sans MS"),
        .fontPoints = 12,
        .color = 0x0000C0,
        .okLeft = 1560,
        .okTop = 4920,
        .okWidth = 1815,
        .annulLeft = 5280,
        .annulTop = 4920,
    },
};

} // namespace varnok
