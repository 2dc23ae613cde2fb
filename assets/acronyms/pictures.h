// Pictures of the acronym boards and of the explanation page.
#pragma once

#include "assets/catalogue.h"

namespace acronyms {

pics::Catalogue catalogue();

} // namespace acronyms

namespace acronyms::pictures {

// The boards, 800 x 600: the four acronyms of each on its green panel.
inline QPixmap board(int n) { return pics::picture(QStringLiteral("acronyms/board%1").arg(n)); }
// The explanation page's parchment, 507 x 293.
inline QPixmap page() { return pics::picture(QStringLiteral("acronyms/page")); }
// The marks of a slot: question mark 16 x 16, small faces 15 x 15.
inline QPixmap point() { return pics::picture(QStringLiteral("acronyms/point")); }
inline QPixmap good() { return pics::picture(QStringLiteral("acronyms/good")); }
inline QPixmap bad() { return pics::picture(QStringLiteral("acronyms/bad")); }
// A completed row's face and its information sign (a question mark over the
// word INFO), 32 x 32.
inline QPixmap smile() { return pics::picture(QStringLiteral("acronyms/smile")); }
inline QPixmap info() { return pics::picture(QStringLiteral("acronyms/info")); }

} // namespace acronyms::pictures
