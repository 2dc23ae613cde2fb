// The year placement board's layout, in twips: the window and its picture
// are both drawn from these numbers.
#pragma once

#include <QRect>

namespace after3e {

constexpr int kClientWidth = 11520, kClientHeight = 8565;
// The five year labels in the column, indexes 1 to 5.
constexpr int kSourceLeft = 375, kSourceWidth = 2310, kSourceHeight = 660;
constexpr int kSourceTop[6] = {0, 2325, 3075, 3825, 4575, 5325};
// The five slots of the schema, indexes 1 to 5.
inline QRect slotRect(int k) {
    switch (k) {
    case 1: return {3810, 5520, 2265, 615};
    case 2: return {7920, 4320, 2265, 615};
    case 3: return {7920, 5520, 2265, 615};
    case 4: return {3760, 4330, 2280, 615};
    case 5: return {7920, 3080, 2265, 615};
    }
    return {};
}
inline QRect titleRect() { return {600, 1800, 1815, 255}; }
inline QRect hintRect() { return {750, 6675, 1890, 1215}; }
inline QRect scoreRect() { return {7200, 4920, 4065, 2415}; }
inline QRect retourRect() { return {9600, 7650, 1590, 765}; }

} // namespace after3e
