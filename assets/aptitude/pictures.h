// Pictures of the aptitude tests: the windows' own pictures and the twenty
// odd-one-out item pictures of the figure test.
#pragma once

#include "assets/catalogue.h"

#include <QImage>
#include <QPainter>

namespace aptitude {

struct WordsItem;

// "aptitude/<name>" window pictures and "Images/Intrus<n>.jpg".
pics::Catalogue catalogue();

namespace pictures {

QImage itemFrame();          // 661 x 164: the six empty cells
QImage intrus(int n);        // 661 x 164: odd-one-out item n of 1 to 20
// The empty cells of item n with its odd figure alone, drawn in cell
// `cell` (0 to 5), as the item's picture would draw it there.
QImage intrusOddFigure(int n, int cell);
// A filled block arrow centred on `centre`, pointing at `deg` (0 = right,
// 90 = up).
void blockArrow(QPainter& p, QPointF centre, qreal deg, qreal length, qreal shaft, const QColor& colour);
// The six words of a verbal item, in the item picture's six cells, all in
// one size.
void verbalWords(QPainter& p, const WordsItem& item);

} // namespace pictures
} // namespace aptitude
