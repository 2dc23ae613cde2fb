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

namespace drawings {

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

} // namespace drawings

namespace pictures {
inline QPixmap menu() { return pics::picture(QStringLiteral("aptitude/menu")); }
// The three trial windows, 800 x 600.
inline QPixmap figureTest() { return pics::picture(QStringLiteral("aptitude/figure")); }
inline QPixmap numericalTest() { return pics::picture(QStringLiteral("aptitude/num")); }
inline QPixmap verbalTest() { return pics::picture(QStringLiteral("aptitude/verbal")); }
// The three guided examples' windows.
inline QPixmap figureExample() { return pics::picture(QStringLiteral("aptitude/figure0")); }
inline QPixmap numericalExample() { return pics::picture(QStringLiteral("aptitude/num0")); }
inline QPixmap verbalExample() { return pics::picture(QStringLiteral("aptitude/verbal0")); }
// Item n of 1 to 20 of the numerical and the verbal tests, 661 x 164 (the
// figure test's items are the files of Images/).
inline QPixmap numericalItem(int n) { return pics::picture(QStringLiteral("aptitude/num%1").arg(n)); }
inline QPixmap verbalItem(int n) { return pics::picture(QStringLiteral("aptitude/verbal%1").arg(n)); }
inline QPixmap bubble() { return pics::picture(QStringLiteral("aptitude/bubble")); }  // the pointer's bubble
inline QPixmap retour() { return pics::picture(QStringLiteral("aptitude/retour")); }  // the curved arrow
inline QPixmap sad() { return pics::picture(QStringLiteral("aptitude/sad")); }        // the red sad face
} // namespace pictures
} // namespace aptitude
