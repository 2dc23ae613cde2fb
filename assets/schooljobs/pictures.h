// Pictures of the school-jobs board: the board, the twelve portraits, the
// question-mark head and the smiling face.
#pragma once

#include "assets/catalogue.h"

namespace schooljobs {

pics::Catalogue catalogue();

namespace pictures {
inline QPixmap board() { return pics::picture(QStringLiteral("schooljobs/board")); }  // 800 x 600
// 32 x 32, person i of 0 to 11.
inline QPixmap person(int i) { return pics::picture(QStringLiteral("schooljobs/person%1").arg(i)); }
inline QPixmap question() { return pics::picture(QStringLiteral("schooljobs/question")); }  // 32 x 32
inline QPixmap smiling() { return pics::picture(QStringLiteral("schooljobs/smiling")); }    // 35 x 34
} // namespace pictures

} // namespace schooljobs
