// The program Calvex as the suite lists it (see assets/record.h).
#pragma once

#include "assets/record.h"

namespace calvex {

inline const QString kProgram = QStringLiteral("Calvex");

inline const pics::ProgramRecord kRecord = {
    .name = kProgram,
    .group = QStringLiteral("diplomas"),
    .icon = {.emoji = QStringLiteral("1f393"), .badge = QStringLiteral("1f4dc")},  // the diploma box: a cap and a diploma scroll
    .intro = pics::IntroLayout{
        .title = QStringLiteral("LA BOITE A DIPLOMES"),
        .picture = {688, 453},
        .client = {9150, 5610},
        .labInfo = {1680, 2280, 6135, 1695},
        .fontFamily = QStringLiteral("Comic Sans MS"),
        .fontPoints = 14.25,
        .color = 0x0000C0,
        .okLeft = 2400,
        .okTop = 4560,
        .okWidth = 1695,
        .annulLeft = 5040,
        .annulTop = 4560,
    },
};

} // namespace calvex
