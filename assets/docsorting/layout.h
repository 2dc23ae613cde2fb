// The layout of the document-sorting windows, in twips: the windows and
// their pictures are both drawn from these numbers (the drawer fronts lie
// exactly under the drop zones, the drawn sheet under its zone).
#pragma once

#include <QPoint>
#include <QRect>

namespace docsorting {

constexpr int kRangeWidth = 11505, kRangeHeight = 8535;
constexpr int kResultWidth = 4770, kResultHeight = 2760;

// The fifteen drawers, zones 0 to 14 (three columns of five).
constexpr int kDrawerWidth = 3135, kDrawerHeight = 495;
inline constexpr QPoint kDrawerAt[15] = {
    {960, 3960}, {960, 4560}, {960, 5280}, {960, 5880}, {960, 6600},
    {4300, 3960}, {4300, 4560}, {4300, 5280}, {4300, 5880}, {4300, 6600},
    {7500, 3960}, {7500, 4560}, {7500, 5280}, {7500, 5880}, {7500, 6600},
};
inline QRect drawerRect(int zone) { return {kDrawerAt[zone].x(), kDrawerAt[zone].y(), kDrawerWidth, kDrawerHeight}; }
// The mark of a drop (a 32 x 32 face) sits this far right of its drawer's
// left edge, on its top: the picture leaves that place bare.
constexpr int kMarkOffset = 1340, kMarkSize = 480;
inline QRect markRect(int zone) { return {kDrawerAt[zone].x() + kMarkOffset, kDrawerAt[zone].y(), kMarkSize, kMarkSize}; }

inline constexpr QRect kSheetCard{4080, 1200, 3975, 615};     // LabDpl
inline constexpr QRect kSheetPicture{4800, 1680, 2535, 1695}; // LabImaDpl, over the drawn sheet
inline constexpr QRect kConsi{1200, 1800, 2655, 1455};
inline constexpr QRect kMascot{600, 2520, 480, 480};
inline constexpr QRect kIndice{7440, 3240, 3015, 255};
inline constexpr QRect kNbrClas{10440, 3240, 975, 255};
inline constexpr QRect kScoreFrame{720, 7800, 6135, 495};       // Shape1
inline constexpr QRect kTitScore{720, 7920, 975, 375};
inline constexpr QRect kScore0{1680, 7920, 2655, 375};
inline constexpr QRect kScore1{4440, 7920, 2415, 375};
inline constexpr QRect kRetour{8640, 7680, 1590, 765};

// The result window.
inline constexpr QRect kNote{2400, 840, 1815, 375};
inline constexpr QRect kCommentaire{480, 1560, 3855, 495};
inline constexpr QRect kRecom{360, 2160, 1815, 375};
inline constexpr QRect kQuit{2520, 2160, 1815, 375};

} // namespace docsorting
