// The school-jobs board's layout, in twips: the window's persons and boxes
// and the frames drawn under them come from the same numbers.
#pragma once

#include <QRect>

namespace schooljobs {

constexpr int kClientWidth = 11985, kClientHeight = 7950;
constexpr int kPersonCount = 12;
constexpr int kBoxCount = 6;

// Person i in the pool: its row (upper or lower), its handle and name
// (left and width) and its portrait's left.
struct PersonPlace {
    bool upper;
    int left, width;
    int portraitLeft;
};
constexpr PersonPlace kPersons[kPersonCount] = {
    {false, 4440, 1335, 4920}, {false, 2760, 1455, 3240}, {true, 4080, 1335, 4560},
    {false, 7560, 1455, 8040}, {false, 720, 1815, 1320},  {false, 9240, 1575, 9840},
    {true, 7560, 1815, 8160},  {true, 2280, 1575, 2880},  {true, 720, 1335, 1200},
    {false, 6000, 1215, 6360}, {true, 5640, 1695, 6240},  {true, 9600, 1575, 10080},
};
inline int rowTop(int i) { return kPersons[i].upper ? 1440 : 2280; }
inline QRect handleRect(int i) { return {kPersons[i].left, rowTop(i), kPersons[i].width, 735}; }
inline QRect portraitRect(int i) { return {kPersons[i].portraitLeft, rowTop(i), 480, 480}; }
inline QRect personNameRect(int i) { return {kPersons[i].left, rowTop(i) + 480, kPersons[i].width, 255}; }

// Box k: the portrait's place, the name band, the face's place over the
// band's left end, and the description.
inline QRect boxPortraitRect(int k) {
    static constexpr int left[kBoxCount] = {780, 2680, 4680, 6720, 8760, 10680};
    return {left[k], k == 5 ? 4125 : 4120, 480, 480};
}
inline QRect boxNameRect(int k) {
    static constexpr int at[kBoxCount][2] = {{210, 4730}, {2145, 4740}, {4140, 4740},
                                             {6170, 4770}, {8180, 4770}, {10100, 4770}};
    return {at[k][0], at[k][1], 1485, k == 0 ? 480 : 495};
}
inline QRect boxFaceRect(int k) {
    static constexpr int left[kBoxCount] = {240, 2160, 4080, 6120, 8160, 10080};
    return {left[k], 4680, 495, 495};
}
inline QRect boxInfoRect(int k) {
    static constexpr int at[kBoxCount][2] = {{210, 5280}, {2150, 5300}, {4140, 5300},
                                             {6160, 5310}, {8190, 5320}, {10110, 5320}};
    return {at[k][0], at[k][1], 1485, 1575};
}

inline QRect instructionRect() { return {1080, 3360, 7935, 375}; }
inline QRect mascotRect() { return {360, 3360, 480, 480}; }
inline QRect noticeRect() { return {9240, 3480, 2415, 375}; }
inline QRect retourRect() { return {9840, 7200, 1815, 615}; }
inline QRect retourIconRect() { return {11040, 7260, 495, 495}; }
inline QRect scoreRect() { return {4320, 2760, 3495, 2175}; }

} // namespace schooljobs
