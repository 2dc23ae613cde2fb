// The job dictionary's layout, in twips: each window and its picture are
// drawn from these numbers, so a hot zone lies over the bar or letter it
// stands for.
#pragma once

#include <QRect>

namespace torlin::layout {

// ---- Menu FrmMenu ----
constexpr int kMenuWidth = 9825, kMenuHeight = 6660;
// The menu picture's size in pixels, unlike the twip sizes around it.
constexpr int kMenuPictureW = 668, kMenuPictureH = 503;  // pixels
// Zones 0 to 2 are the three menu bars; any other index gives an empty QRect. The first bar sits
// 120 twips further right than the other two.
inline QRect menuOption(int i) {
    switch (i) {
    case 0: return {1920, 2520, 6255, 735};
    case 1: return {1800, 3600, 6255, 735};
    case 2: return {1800, 4680, 6255, 735};
    }
    return {};
}
constexpr QRect kMenuMascot{960, 5640, 480, 480};
constexpr QRect kMenuHint{1320, 5760, 3015, 375};
constexpr QRect kMenuQuit{7560, 5760, 1815, 735};

// ---- Family chooser FrmChxFamille ----
constexpr int kFamWidth = 11730, kFamHeight = 7830;
// Zones 0 to 4 form the left column and 5 to 9 the right; zones 3, 4, 8 and 9 sit 120 twips
// further right. Example: familyZone(7) = {6000, 3960, 4575, 615}. Any other index gives an empty
// QRect.
inline QRect familyZone(int i) {
    static const int leftTops[5] = {2160, 3000, 3960, 5040, 6000};
    static const int rightTops[5] = {2160, 3000, 3960, 4920, 6000};
    if (i >= 0 && i < 5) return {i < 3 ? 720 : 840, leftTops[i], 4575, 615};
    if (i >= 5 && i < 10) return {i < 8 ? 6000 : 6120, rightTops[i - 5], 4575, 615};
    return {};
}
constexpr QRect kFamShape{600, 1920, 10575, 5055};
constexpr QRect kFamMascot{840, 7080, 480, 480};
constexpr QRect kFamHint{1560, 7080, 3015, 375};
constexpr QRect kFamRetour{9360, 7080, 1815, 735};

// ---- Sector chooser FrmChxSecteur ----
constexpr int kSecWidth = 12000, kSecHeight = 6870;
// Fifteen zones in three columns of five (column i / 5), each 3495 x 495; anything outside 0 to 14
// gives an empty QRect. Example: sectorZone(13) = {8160, 4560, 3495, 495}.
inline QRect sectorZone(int i) {
    static const int pos[15][2] = {
        {360, 2280}, {360, 3000}, {240, 3840}, {240, 4680}, {240, 5400},
        {4320, 2280}, {4320, 3000}, {4320, 3840}, {4320, 4560}, {4320, 5400},
        {8280, 2280}, {8280, 3000}, {8280, 3840}, {8160, 4560}, {8160, 5400}};
    if (i < 0 || i >= 15) return {};
    return {pos[i][0], pos[i][1], 3495, 495};
}
constexpr QRect kSecMascot{960, 6240, 480, 480};
constexpr QRect kSecHint{1320, 6240, 3015, 375};
constexpr QRect kSecRetour{9960, 6120, 1815, 735};

// ---- Sector or family list FrmSecteur ----
constexpr int kListWidth = 11955, kListHeight = 8250;
constexpr QRect kListTitre{4560, 1320, 2895, 255};
constexpr QRect kListSecteur{840, 1680, 10455, 615};
// Same numbers as kDicoBox, so one drawn frame fits both lists.
constexpr QRect kListBox{3360, 2760, 5175, 4335};
constexpr QRect kListMascot{3240, 7440, 480, 480};
constexpr QRect kListHint{3720, 7560, 3855, 375};
constexpr QRect kListRetour{9840, 7440, 1815, 735};

// ---- List by letter FrmDico ----
constexpr int kDicoWidth = 11940, kDicoHeight = 8250;
// Eighteen letters; the table has no J, K, Q, U, W, X, Y or Z.
constexpr int kLetterCount = 18;
inline const char* letter(int i) {
    static const char* letters[kLetterCount] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                "L", "M", "N", "O", "P", "R", "S", "T", "V"};
    // An index out of range yields an empty string, never a null pointer.
    return (i >= 0 && i < kLetterCount) ? letters[i] : "";
}
inline QRect letterZone(int i) {
    static const int lefts[kLetterCount] = {840,  1440, 2040, 2640, 3240, 3720, 4320, 4920,  5520,
                                            6000, 6480, 7200, 7800, 8400, 9000, 9600, 10200, 10800};
    if (i < 0 || i >= kLetterCount) return {};
    // I, L and V are narrower (495) and M wider (735) than the others (615). Example:
    // letterZone(10) = {6480, 1560, 735, 855}.
    const int w = (i == 8 || i == 9 || i == 17) ? 495 : (i == 10 ? 735 : 615);
    return {lefts[i], 1560, w, 855};
}
constexpr QRect kDicoLettre{2640, 2880, 495, 495};
constexpr QRect kDicoIntro{4320, 3480, 3375, 1215};
constexpr QRect kDicoIntroHint{240, 360, 2055, 735};    // inside the intro frame
constexpr QRect kDicoIntroMascot{2520, 360, 480, 480};  // inside the intro frame
constexpr QRect kDicoBox{3360, 2760, 5175, 4335};
constexpr QRect kDicoHint{3720, 7560, 3855, 375};
constexpr QRect kDicoMascot{3240, 7440, 480, 480};
constexpr QRect kDicoRetour{9720, 7440, 1815, 735};

// ---- Job sheet FrmFichMet ----
constexpr int kSheetWidth = 11100, kSheetHeight = 7290;
// The sheet picture's size in pixels.
constexpr int kSheetPictureW = 751, kSheetPictureH = 537;  // pixels
constexpr QRect kSheetIntitule{960, 1680, 9015, 495};
constexpr QRect kSheetComm{1200, 2880, 5295, 3015};
constexpr QRect kSheetDpl{7080, 3000, 2775, 2775};
constexpr QRect kSheetKiosque{5400, 6240, 450, 450};
constexpr QRect kSheetCadre{4080, 5160, 4455, 975};
constexpr QRect kSheetEtiquette{120, 240, 4215, 615};  // inside the frame
constexpr QRect kSheetRetour{8400, 6360, 1815, 735};

} // namespace torlin::layout
