// The diploma browser's layout, in twips: each window places its controls
// from these numbers and its picture is drawn from the same ones, so a
// click zone lies over the bar, tab or box it stands for.
#pragma once

#include <QRect>
#include <array>

namespace calvex::layout {

// ---- Mode chooser ----
constexpr int kModeWidth = 9465, kModeHeight = 6585;
constexpr int kModeOptionLeft = 960, kModeOptionWidth = 6975, kModeOptionHeight = 975;
constexpr std::array<int, 3> kModeOptionTop{1800, 3120, 4440};
inline QRect modeOption(int i) { return {kModeOptionLeft, kModeOptionTop[i], kModeOptionWidth, kModeOptionHeight}; }
constexpr QRect kModeHint{960, 5760, 1815, 615};
constexpr QPoint kModeMascot{240, 5760};
constexpr QRect kModeRetour{7200, 5760, 1695, 735};

// ---- Family chooser ----
constexpr int kFamilyWidth = 11310, kFamilyHeight = 7725;
constexpr std::array<QRect, 10> kFamilyZone{{
    {840, 2040, 4455, 615},
    {840, 3000, 4455, 615},
    {840, 3960, 4455, 615},
    {840, 5040, 4455, 495},
    {840, 5880, 4455, 615},
    {6000, 2160, 4455, 495},
    {6000, 3000, 4575, 615},
    {6000, 3960, 4575, 615},
    {6120, 4920, 4455, 615},
    {6120, 6000, 4455, 615},
}};
constexpr QRect kFamilyHint{1920, 6840, 1815, 615};
constexpr QPoint kFamilyMascot{1440, 6960};
constexpr QRect kFamilyRetour{9000, 6840, 1695, 735};

// ---- Sector chooser ----
constexpr int kSectorWidth = 11940, kSectorHeight = 7155;
constexpr std::array<QRect, 15> kSectorZone{{
    {360, 2280, 3495, 495},
    {360, 3000, 3495, 495},
    {360, 3840, 3495, 495},
    {240, 4680, 3495, 375},
    {360, 5400, 3495, 495},
    {4320, 2280, 3495, 495},
    {4320, 3120, 3495, 375},
    {4320, 3840, 3495, 375},
    {4320, 4680, 3495, 375},
    {4320, 5400, 3495, 375},
    {8280, 2280, 3495, 495},
    {8160, 3120, 3495, 375},
    {8160, 3840, 3495, 495},
    {8160, 4680, 3495, 375},
    {8160, 5400, 3495, 495},
}};
constexpr QRect kSectorHint{1560, 6360, 1815, 615};
constexpr QPoint kSectorMascot{840, 6360};
constexpr QRect kSectorRetour{9720, 6240, 1695, 735};

// ---- The three list windows ----
constexpr int kListWidth = 10935, kListHeight = 8400;
constexpr std::array<QRect, 2> kLevelTab{{{3000, 1440, 1335, 735}, {6480, 1440, 2175, 735}}};
constexpr QRect kList{1800, 2760, 7815, 4380};
constexpr QRect kHintFrame{4080, 3720, 3375, 1335};
constexpr QRect kHintPanel{120, 120, 3135, 1095};     // in the frame
constexpr QPoint kHintFrameMascot{2400, 360};        // in the frame
constexpr QRect kHintFrameText{240, 120, 2055, 1095}; // in the frame
constexpr QPoint kListMascot{360, 7560};
constexpr QRect kListHint{1080, 7560, 2415, 615};
constexpr QRect kListRetour{8640, 7560, 1695, 735};
constexpr QRect kLevelLabelByType{4440, 2280, 2415, 495};
constexpr QRect kLevelLabelByChoice{1560, 2400, 2415, 375};
constexpr QRect kFamilyHeading{3960, 2400, 975, 255};
constexpr QRect kFamilyLabel{4920, 2400, 4815, 375};
constexpr QRect kSectorHeading{4080, 2400, 975, 255};
constexpr QRect kSectorLabel{5160, 2400, 4575, 375};
constexpr QRect kCourants{1680, 2280, 1215, 255};
constexpr QRect kRares{3000, 2280, 1095, 255};
// The framed area the list lies in (the picture's frame and light band).
constexpr QRect kListArea{1320, 2220, 8775, 5160};

// ---- Diploma sheet ----
constexpr int kSheetWidth = 11310, kSheetHeight = 7995;
constexpr QRect kSheetType{960, 1440, 2175, 375};
constexpr QRect kSheetTitle{3720, 1440, 6855, 615};
constexpr int kTextLeft = 3720, kTextWidth = 6855, kTextHeight = 4575, kTextDesignTop = 2520;
constexpr int kTabLeft = 600, kTabWidth = 2535, kTabHeight = 375;
constexpr std::array<int, 4> kTabTop{2700, 3600, 4440, 5400};
inline QRect sheetTab(int i) { return {kTabLeft, kTabTop[i], kTabWidth, kTabHeight}; }
constexpr QRect kLocker{6840, 4680, 780, 780};
constexpr QRect kLockerFrame{6240, 5520, 4455, 975};
constexpr QRect kLockerLabel{120, 240, 4215, 615};  // in the frame
constexpr QRect kSheetHint{1200, 6240, 1815, 615};
constexpr QPoint kSheetMascot{720, 6360};
constexpr QRect kSheetRetour{9120, 7200, 1695, 735};
// The blue text panel; the text never runs below its inner bottom.
constexpr QRect kTextPanel{3480, 2340, 7335, 4770};
constexpr int kTextBottom = 7050;

} // namespace calvex::layout
