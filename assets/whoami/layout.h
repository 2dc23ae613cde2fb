// The layout of the two clue windows, in twips: the window and its picture
// are both drawn from these numbers (the bubble around the clue, the frame
// around the list).
#pragma once

#include <QRect>

namespace whoami {

constexpr int kClientWidth = 11865, kClientHeight = 7770;

// What differs in place between the jobs window and the diplomas window.
struct StageLayout {
    QRect texte;      // LabTexte, inside the speech bubble
    QRect list;       // the candidate list, inside the coloured frame
    QRect consi0, consi1;
    QPoint text1, doigt, aide, cmdAide;
    QPoint faces;     // ImaBon and ImaMauvais
};

inline constexpr StageLayout kJobsLayout{
    .texte = {840, 2520, 4095, 1935},
    .list = {7020, 2160, 4335, 4335},
    .consi0 = {5640, 1440, 2055, 495},
    .consi1 = {5400, 2040, 1335, 975},
    .text1 = {8880, 1440},
    .doigt = {7920, 1440},
    .aide = {9360, 1320},
    .cmdAide = {10320, 1680},
    .faces = {5880, 4200},
};

inline constexpr StageLayout kDiplomasLayout{
    .texte = {600, 2400, 4095, 1935},
    .list = {6730, 2160, 4815, 4380},
    .consi0 = {5400, 1440, 2055, 495},
    .consi1 = {4800, 2040, 1695, 975},
    .text1 = {8760, 1440},
    .doigt = {7680, 1440},
    .aide = {9240, 1320},
    .cmdAide = {10200, 1680},
    .faces = {5640, 4200},
};

// Places common to both windows.
inline constexpr QRect kItemRect{1080, 1680, 615, 375};
inline constexpr QRect kSuiteRect{3120, 6960, 2415, 375};
inline constexpr QRect kAnnulRect{9720, 6840, 1815, 735};
constexpr int kText1Size = 375;
constexpr int kDoigtWidth = 1005, kDoigtHeight = 540;
constexpr int kAideWidth = 975, kAideHeight = 615;
constexpr int kCmdAideWidth = 1215, kCmdAideHeight = 255;
constexpr int kFaceSize = 480;

} // namespace whoami
