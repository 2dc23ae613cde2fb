// Pictures of the year placement board.
#pragma once

#include "assets/catalogue.h"

#include <QColor>

namespace after3e {
pics::Catalogue catalogue();
}

namespace after3e::pictures {

inline QPixmap board() { return pics::picture(QStringLiteral("after3e/board")); }  // 800 x 600
// 150 x 40, label k of 1 to 5.
inline QPixmap yearLabel(int k) { return pics::picture(QStringLiteral("after3e/year-label-%1").arg(k)); }
inline QPixmap questionMark() { return pics::picture(QStringLiteral("after3e/question-mark")); }  // 150 x 40
inline QPixmap smiling() { return pics::picture(QStringLiteral("after3e/smiling")); }             // 150 x 40
inline QPixmap sad() { return pics::picture(QStringLiteral("after3e/sad")); }                     // 150 x 40
inline QPixmap scorePanel() { return pics::picture(QStringLiteral("after3e/score-panel")); }      // 267 x 160
// The light surround of a slot on the schema: a slot a little larger than
// its picture shows it beyond the picture's edge.
inline QColor slotSurround() { return QColor(0xE6, 0xF4, 0xE0); }

} // namespace after3e::pictures
