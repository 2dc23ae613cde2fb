// The year board's drawings that its tests draw again with their own texts.
#pragma once

#include <QPixmap>
#include <QString>

namespace after3e::drawings {

// Year label k of 1 to 5 (150 x 40): `text` on the pale yellow card that
// label k is drawn on.
QPixmap yearLabel(const QString& text, int k);

} // namespace after3e::drawings
