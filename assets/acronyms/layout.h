// The acronym boards' layout, in twips: the board pictures are drawn from
// these numbers and the boards place their rows, signs and pool on them.
#pragma once

#include <QRect>

namespace acronyms {

constexpr int kClientWidth = 11505;
constexpr int kClientHeight1 = 7860, kClientHeight2 = 7815;

// The green panel that lists the four acronyms; the slots, linking words and
// information signs lie over it.
inline QRect panelRect() { return {150, 1380, 10680, 4050}; }

// One row of a board: the top of its word labels (the acronym and its equals
// sign are drawn level with them) and the left of its leftmost drop zone (the
// equals sign ends before it).
struct RowLine {
    int top;
    int firstLeft;
};
constexpr int kWordHeight = 495;
constexpr RowLine kRows1[4] = {{1680, 3360}, {2640, 3480}, {3600, 3480}, {4560, 3480}};
constexpr RowLine kRows2[4] = {{1800, 3480}, {2760, 3480}, {3720, 3360}, {4680, 3480}};

// The acronyms drawn at the head of the rows, which the rows' information
// signs explain. The second board ends on the suite's own acronym, drawn as
// its logo shows it.
constexpr const char* kAcronyms1[4] = {"CFA", "BEP", "CDI", "CAP"};
constexpr const char* kAcronyms2[4] = {"LP", "CIO", "CFG", "OSTRAL"};

// The information sign at the right end of each row.
constexpr int kInfoLeft = 10080, kInfoSize = 480;
constexpr int kInfoTops1[4] = {1680, 2640, 3600, 4560};
constexpr int kInfoTops2[4] = {1800, 2640, 3600, 4560};

// The outline around the pool of words (Shape1).
inline QRect poolFrame() { return {240, 5880, 9735, 1335}; }

// The explanation page.
constexpr int kPageWidth = 5790, kPageHeight = 3825;

} // namespace acronyms
