// The town-map window's layout, in twips: the window's click zones and the
// map drawn under them come from the same numbers.
#pragma once

#include <QRect>

namespace townservices {

constexpr int kClientWidth = 11955, kClientHeight = 7950;
constexpr int kPlaceCount = 10;

// Click zone k over the house sign of place k.
inline QRect placeZone(int k) {
    static constexpr int at[kPlaceCount][2] = {{3840, 2040}, {6480, 2400}, {8880, 1920}, {4920, 3360},
                                               {9720, 3000}, {6120, 4080}, {8280, 4560}, {3720, 5280},
                                               {5760, 5520}, {10200, 5400}};
    if (k == 4) return {at[k][0], at[k][1], 975, 855};
    return {at[k][0], at[k][1], 855, 735};
}

// The item text inside the red frame, the item counter, and the
// second-half heading laid over the first half's words.
inline QRect itemRect() { return {420, 2955, 2425, 915}; }
inline QRect itemNumberRect() { return {3240, 1320, 255, 255}; }
inline QRect itemTotalRect() { return {3600, 1320, 615, 255}; }
inline QRect headingRect() { return {240, 1440, 2790, 1410}; }
inline QRect faceRect() { return {10080, 1080, 480, 480}; }
// The score panel and its text, relative to the panel.
inline QRect scoreRect() { return {120, 6000, 2895, 1335}; }
inline QRect scoreTextRect() { return {360, 660, 2295, 495}; }
inline QRect instructionRect() { return {1440, 4440, 1575, 735}; }
inline QRect mascotRect() { return {840, 4440, 480, 480}; }
inline QRect quitRect() { return {9480, 7080, 2055, 735}; }

} // namespace townservices
