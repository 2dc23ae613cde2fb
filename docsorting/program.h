// The program Sibrat as the suite lists it (see assets/record.h).
#pragma once

#include "assets/record.h"

namespace sibrat {

// The program's name; sibrat.cpp uses it to fetch the window icons and to name the activity it
// gives the shell.
inline const QString kProgram = QStringLiteral("Sibrat");

// activity() copies the intro layout out of this record, so the introduction window takes its
// title, picture size, font, colour and the places of its two buttons from here rather than from
// sibrat.cpp.
inline const pics::ProgramRecord kRecord = {
    .name = kProgram,
    .group = QStringLiteral("docsorting"),
    .icon = {.emoji = QStringLiteral("1f5c4"), .badge = QStringLiteral("1f4c4")},  // filing cards into drawers
    .intro = pics::IntroLayout{
        .title = QStringLiteral("LE RANGEMENT DE LA DOCUMENTATION"),
        .picture = {720, 503},
        .client = {10470, 6525},
        .labInfo = {1080, 2400, 5175, 2535},
        .fontFamily = QStringLiteral("Comic Sans MS"),
        .fontPoints = 14.25,
        .color = 0x0000C0,
        .okLeft = 1320,
        .okTop = 5640,
        .okWidth = 1695,
        .annulLeft = 4440,
        .annulTop = 5640,
        .officeWorker = true,
    },
};

} // namespace sibrat
