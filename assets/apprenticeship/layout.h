// The apprenticeship windows' layout, in twips: each window and its
// picture are drawn from these numbers.
#pragma once

#include <QRect>

namespace apprenti::layout {

// The menu.
constexpr int kMenuClientW = 8535, kMenuClientH = 5370;
constexpr int kMenuPictureW = 625, kMenuPictureH = 493;  // pixels
inline QRect menuOption(int i) { return {5400, 1680 + 1080 * i, 2775, 735}; }
inline QRect menuRetour() { return {6360, 4320, 1815, 735}; }

// The information page.
constexpr int kInfoClientW = 10590, kInfoClientH = 8190;
constexpr int kInfoPictureW = 800, kInfoPictureH = 600;  // pixels
inline QRect infoQuestion(int i) { return {240, 2520 + 480 * i, 2775, 375}; }
inline QRect infoPanel() { return {3300, 2325, 6720, 4725}; }  // the raised yellow-green panel
inline QRect infoAnswer() { return {3600, 3000, 6135, 3615}; }
inline QRect infoHint() { return {3840, 3360, 2535, 1695}; }
inline QRect infoRetour() { return {8280, 7320, 1815, 735}; }

// The slider quizzes: three windows of one design.
constexpr int kQuizPictureW = 778, kQuizPictureH = 474;  // pixels
constexpr int kQuizClientH = 6525;
constexpr int kQuizClientW[3] = {10605, 10170, 11310};
constexpr int kTrackLeft = 840, kTrackTop = 4320, kTrackHeight = 1095;
constexpr int kTrackWidth[3] = {8895, 8415, 8895};
constexpr int kBarTop = 3285, kBarHeight = 735;
inline QRect quizWood() { return {660, 3105, 8655, 1155}; }  // the framed bar area
// The scale's marks: lines from 3000 to 4080 (drawn by the first and third
// windows, in the picture of the second).
constexpr int kMarkTop = 3000, kMarkBottom = 4080;
constexpr int kMarks[4] = {2880, 4980, 7110, 9160};
constexpr int kWeekMarks[3] = {2850, 4980, 7110};
constexpr int kBarsEnd = 9160;  // where the second window's two bars end
// The pay display of the third window, right of the bar area.
inline QRect payLabel() { return {9600, 3480, 1455, 375}; }
// Where the question and the scale labels are written.
constexpr int kScaleLabelsTop = 2580, kScaleLabelsBottom = 2985;
// The pencil (pixels) and the three small marks (pixels).
constexpr int kPencilW = 23, kPencilH = 80;
constexpr int kTickSize = 15, kPointSize = 16;

// The step-ordering board.
constexpr int kStepsClientW = 11985, kStepsClientH = 7620;
constexpr int kStepsPictureW = 798, kStepsPictureH = 558;  // pixels
inline QRect stepSlot(int i) {
    static constexpr int r[9][3] = {{360, 855, 1215},  {1560, 855, 1455}, {2760, 975, 1335},
                                    {4200, 975, 1335}, {5280, 975, 1335}, {6360, 1095, 1455},
                                    {7560, 975, 1455}, {8640, 1095, 1335}, {9840, 975, 1455}};
    return {r[i][0], 4200, r[i][1], r[i][2]};
}
// Each slot's box is drawn this many pixels outside the slot, and its
// caption kept this many inside: the caption stays clear of the outline.
constexpr int kSlotBoxOutside = 2, kSlotCaptionInside = 2;
constexpr int kStepMarkTop = 4440, kStepMarkSize = 240;
constexpr int kStepMarkLeft[9] = {600, 1920, 3120, 4560, 5640, 6840, 7920, 9000, 10200};
inline QRect stepPool() { return {1440, 6120, 7935, 1335}; }
// The time line: months January to October, each kMonthWidth wide from
// kMonthsLeft; slot i is joined to the point kSlotMonth[i] months in.
constexpr int kMonthsLeft = 210, kMonthWidth = 1122;
constexpr double kSlotMonth[9] = {0.5, 1.6, 2.4, 3.5, 4.6, 6.2, 7.0, 8.1, 9.0};
constexpr int kTimeLineTop = 1950, kTimeLineBottom = 2700;  // the arrow's body
inline QRect stepsFace() { return {10560, 2760, 480, 480}; }  // the smiling face at the end

}  // namespace apprenti::layout
