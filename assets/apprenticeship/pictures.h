// Pictures of the apprenticeship program: menu, information page, the three
// slider quizzes with their track and pencil, the step-ordering board and
// the small marks and icons. Loaded as "apprenticeship/<name>".
#pragma once

#include "assets/catalogue.h"

namespace apprenticeship {

// menu, info, quiz0, quiz1, quiz2, track, pencil, steps, tick, cross,
// point, figure, door.
pics::Catalogue catalogue();


namespace pictures {
inline QPixmap menu() { return pics::picture(QStringLiteral("apprenticeship/menu")); }  // the menu window
inline QPixmap info() { return pics::picture(QStringLiteral("apprenticeship/info")); }  // the questions' page
// Slider quiz n of 0 to 2: its window, the slider's track and its pencil.
inline QPixmap quiz(int n) { return pics::picture(QStringLiteral("apprenticeship/quiz%1").arg(n)); }
inline QPixmap track() { return pics::picture(QStringLiteral("apprenticeship/track")); }
inline QPixmap pencil() { return pics::picture(QStringLiteral("apprenticeship/pencil")); }
// The step board, its marks (tick, cross, point) and the mascot's figure.
inline QPixmap steps() { return pics::picture(QStringLiteral("apprenticeship/steps")); }
inline QPixmap tick() { return pics::picture(QStringLiteral("apprenticeship/tick")); }
inline QPixmap cross() { return pics::picture(QStringLiteral("apprenticeship/cross")); }
inline QPixmap point() { return pics::picture(QStringLiteral("apprenticeship/point")); }
inline QPixmap figure() { return pics::picture(QStringLiteral("apprenticeship/figure")); }
inline QPixmap door() { return pics::picture(QStringLiteral("apprenticeship/door")); }
} // namespace pictures

}  // namespace apprenticeship
