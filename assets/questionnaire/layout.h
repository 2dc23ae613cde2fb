// The questionnaire's layout, in twips: the windows and their pictures are
// both drawn from these numbers.
#pragma once

#include <QRect>

namespace questionnaire {

// FrmIdent: the two figure zones (boy 0, girl 1) and the first-name box.
inline QRect identZone(int i) { return i == 0 ? QRect(1800, 1200, 1335, 1695) : QRect(4080, 1200, 1335, 1695); }
inline QRect identName() { return {3600, 3480, 2775, 375}; }

// FrmQuest: the statement, the two stars' numbers, the answer zones.
inline QRect questStatement() { return {2400, 2760, 5895, 1455}; }
inline QRect questNumber() { return {1200, 2640, 375, 375}; }
inline QRect questTotal() { return {9120, 2640, 375, 375}; }
inline QRect questAnswer(int i) {
    return i == 0 ? QRect(1320, 5160, 2415, 495) : i == 1 ? QRect(3960, 5160, 2415, 495) : QRect(6600, 5160, 2655, 495);
}
inline QRect questDontKnow() { return {3720, 6120, 3015, 375}; }
// The smiley shown at the left end of answer zone i.
inline QRect questSmiley(int i) { return {i == 0 ? 1440 : i == 1 ? 4080 : 6720, 5160, 480, 480}; }

// FrmMetier: the job picture's room, its name, the answer zones.
inline QRect jobPicture() { return {1440, 2280, 4575, 3255}; }
inline QRect jobName() { return {1440, 5640, 4575, 375}; }
inline QRect jobAnswer(int i) {
    return i == 0 ? QRect(7440, 2880, 1575, 615) : i == 1 ? QRect(7440, 4200, 1575, 615) : QRect(7080, 5520, 2415, 495);
}

// FrmMetier2: the three pictures and their names.
inline QRect choicePicture(int i) {
    return i == 0 ? QRect(720, 2160, 2535, 2055) : i == 1 ? QRect(4020, 2160, 2490, 2055) : QRect(7290, 2160, 2490, 2055);
}
inline QRect choiceName(int i) { return {i == 0 ? 720 : i == 1 ? 3960 : 7200, 4320, 2535, 255}; }

// FrmResultat: the chart's rows (bar tops and family zones).
inline constexpr int kBarLeft = 4320, kBarHeight = 255, kBarFull = 6140;
inline constexpr int kBarTop[10] = {2400, 2850, 3375, 3900, 4440, 4950, 5520, 6075, 6600, 7080};
inline QRect familyZone(int i) {
    constexpr int z[10][3] = {{1200, 2280, 3015}, {1200, 2760, 3015}, {1080, 3360, 3015}, {1080, 3840, 3015},
                              {1080, 4350, 3015}, {1200, 4920, 3015}, {2520, 5475, 1695}, {1560, 6000, 2655},
                              {720, 6480, 3495},  {2640, 7050, 1575}};
    return {z[i][0], z[i][1], z[i][2], 375};
}
inline constexpr int kColumnLine[2] = {6500, 8800};

// FrmDescription: the two panels' labels.
inline QRect descriptionText() { return {480, 1920, 3615, 3015}; }
inline QRect descriptionJobs() { return {5040, 1920, 3015, 2895}; }
inline QRect descriptionTitle() { return {600, 600, 7575, 495}; }

// The report pages' first-name box: its picture and the label over it.
inline QRect reportNameImage() { return {3840, 1320, 4680, 735}; }
inline QRect reportNameLabel() { return {4680, 1440, 3495, 375}; }

} // namespace questionnaire
