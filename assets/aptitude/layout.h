// The aptitude tests' layout, in twips: the windows place their controls
// and the pictures draw what lies under them from the same numbers.
#pragma once

#include "forms/twips.h"

#include <QPointF>
#include <QRect>

namespace aptitude {

// --- Test menu FrmMenu (picture 773 x 542 pixels) ---
constexpr int kMenuClientWidth = 11025, kMenuClientHeight = 6960;
constexpr int kMenuButtonWidth = 1575, kMenuButtonHeight = 375;
inline QRect menuNumButton(int i) { return {i == 0 ? 840 : 3360, 3120, kMenuButtonWidth, kMenuButtonHeight}; }
inline QRect menuIntrusButton(int i) { return {i == 0 ? 6120 : 8520, 3120, kMenuButtonWidth, kMenuButtonHeight}; }
inline QRect menuVerbalButton(int i) { return {i == 0 ? 6360 : 8520, 5640, kMenuButtonWidth, kMenuButtonHeight}; }
inline QRect menuRetour() { return {8880, 6360, 1815, 495}; }
inline QRect menuHint() { return {1560, 4440, 3495, 1215}; }
inline QRect menuMouse() { return {1320, 5040, 480, 480}; }
inline QRect menuArrow() { return {10270, 6380, 375, 375}; }

// --- The test window (picture 800 x 600 pixels), shared by the review ---
constexpr int kTestClientWidth = 11280, kTestClientHeight = 5955;
constexpr int kReviewClientHeight = 6300;
// The item picture: its top-left corner (it has a one-pixel border) and size.
constexpr int kItemLeft = 795, kItemTop = 1995;
constexpr int kItemWidthPx = 661, kItemHeightPx = 164;
// The six click zones over the six figures, indexes 0 to 5.
inline QRect zoneRect(int k) {
    switch (k) {
    case 0: return {1470, 2520, 1335, 1335};
    case 1: return {2880, 2520, 1350, 1365};
    case 2: return {4320, 2520, 1395, 1365};
    case 3: return {5790, 2520, 1395, 1365};
    case 4: return {7260, 2520, 1335, 1365};
    case 5: return {8715, 2520, 1380, 1365};
    }
    return {};
}
inline QRect counterRect() { return {600, 1560, 375, 255}; }
inline QRect itemCountRect() { return {960, 1560, 495, 255}; }
inline QRect chronoRect() { return {9120, 960, 1215, 375}; }
inline QRect faceRect() { return {5520, 1320, 480, 480}; }
inline QRect testHint() { return {1560, 4920, 5175, 495}; }
inline QRect testMouse() { return {840, 4920, 480, 480}; }
inline QRect testRetour() { return {9000, 5040, 1815, 615}; }
inline QRect testArrow() { return {10320, 5160, 375, 375}; }

// The review's bubble under the item: its left edge for a right position
// 1 to 6, its top, size and the explanation inside it.
constexpr int kBubbleTop = 3960, kBubbleWidth = 2415, kBubbleHeight = 1455;
constexpr int kBubbleWidthPx = 163, kBubbleHeightPx = 96;
inline int bubbleLeft(int position) { return 960 + 1440 * (position - 1); }
inline QRect bubbleText() { return {120, 600, 2175, 735}; }
inline QRect reviewNext() { return {4680, 5520, 1935, 495}; }
inline QRect reviewRetour() { return {9000, 5520, 1815, 615}; }
inline QRect reviewArrow() { return {10320, 5640, 375, 375}; }

// The centre of zone k in the item picture's own pixels: where its figure
// is drawn.
inline QPointF cellCentre(int k) {
    const QRectF zone = forms::pxRect(zoneRect(k).x(), zoneRect(k).y(), zoneRect(k).width(), zoneRect(k).height());
    return zone.center() - QPointF(forms::px(kItemLeft) + 1, forms::px(kItemTop) + 1);
}
// Pixels of the item picture that the review's bubble may cover (its top
// strip lies below this line).
constexpr int kItemBubbleLinePx = 131;

// --- The guided examples (picture 775 x 483 pixels) ---
constexpr int kExampleClientWidth = 11280, kExampleClientHeight = 6270;
constexpr int kExamplePictureWidth = 775, kExamplePictureHeight = 483;
inline QRect exampleZone(int k) {
    static constexpr int lefts[6] = {1360, 2800, 4280, 5720, 7200, 8640};
    return {lefts[k], 1980, 1350, 1335};
}
inline QRect exampleFrameAtLoad() { return {1080, 1680, 9255, 3615}; }
inline QRect exampleFrameText() { return {240, 360, 8775, 2895}; }
inline QRect exampleSuite() { return {4800, 5400, 1575, 375}; }
inline QRect exampleMouse() { return {5640, 3720, 480, 480}; }
inline QRect exampleLine() { return {6000, 3960, 6340, 3360}; }  // x1, y1, x2, y2
inline QRect exampleHint() { return {6360, 3720, 1695, 375}; }
inline QRect exampleFace() { return {5400, 1320, 480, 480}; }
// The numerical example's strip of numbers above the row, and its success
// face, beside the strip so as to leave every number in sight.
inline QRect exampleSeriesStrip() { return {2085, 1260, 7185, 450}; }
inline QRect exampleSeriesFace() { return {9405, 1245, 480, 480}; }
inline QRect exampleRetour() { return {8880, 5520, 1815, 615}; }
inline QRect exampleArrow() { return {10200, 5640, 375, 375}; }

} // namespace aptitude
