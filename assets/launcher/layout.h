// The launcher's layout, in twips: its windows and their pictures are both
// drawn from these numbers, so each hot zone, frame and button lies over what
// the picture shows for it.
#pragma once

#include <QRect>

namespace launcher {

// ---- Main menu ----
constexpr int kMenuWidth = 10335, kMenuHeight = 7020;

// Hot zones: 0 MOI, 1 L'ECOLE, 2 ET MON METIER, 3 FUTUR.
inline QRect zoneRect(int i) {
    switch (i) {
    case 0: return {1080, 4560, 1935, 975};
    case 1: return {1200, 2520, 2895, 975};
    case 2: return {4320, 600, 4575, 855};
    case 3: return {5520, 1320, 2055, 615};
    }
    return {};
}
// Rounded frames: 1 around MOI, 2 around L'ECOLE, 3 around ET MON METIER FUTUR.
inline QRect frameRect(int k) {
    switch (k) {
    case 1: return {960, 4440, 2055, 1095};
    case 2: return {1200, 2400, 2895, 1215};
    case 3: return {4320, 480, 4695, 1455};
    }
    return {};
}
// Fingers: 2 right of MOI, 1 right of L'ECOLE, 0 under FUTUR.
inline QRect fingerRect(int i) {
    switch (i) {
    case 0: return {6480, 1920, 495, 870};
    case 1: return {4080, 3000, 915, 630};
    case 2: return {3720, 4560, 1005, 540};
    }
    return {};
}
inline QRect hintRect() { return {5520, 3480, 3375, 2055}; }
inline QRect infoButtonRect() { return {480, 6480, 2175, 375}; }
inline QRect quitButtonRect() { return {8520, 6000, 1575, 855}; }

// ---- Jobs menu ----
constexpr int kJobsWidth = 11385, kJobsHeight = 8430;
inline QRect jobsOptionRect(int i) {
    switch (i) {
    case 0: return {560, 3380, 2775, 720};
    case 1: return {760, 5540, 2775, 720};
    case 2: return {4410, 7120, 2775, 720};
    case 3: return {7920, 5400, 2775, 720};
    case 4: return {7800, 3140, 2775, 720};
    }
    return {};
}
// Icon box i (495 x 495) and the option button it lies over.
inline QRect jobsIconRect(int i) {
    switch (i) {
    case 0: return {840, 3480, 495, 495};
    case 1: return {4560, 7200, 495, 495};
    case 2: return {840, 5640, 495, 495};
    case 3: return {8040, 5520, 495, 495};
    case 4: return {7920, 3240, 495, 495};
    }
    return {};
}
inline int jobsIconOption(int i) {
    static constexpr int under[5] = {0, 2, 1, 3, 4};
    return under[i];
}
inline QRect jobsRetourRect() { return {9120, 7440, 1815, 735}; }

// ---- School menu ----
constexpr int kSchoolWidth = 11940, kSchoolHeight = 7320;
inline QRect schoolOptionRect(int i) {
    switch (i) {
    case 0: return {600, 3600, 2295, 735};
    case 1: return {1320, 2280, 2295, 735};
    case 2: return {3120, 1200, 2295, 735};
    case 3: return {6120, 1200, 2295, 735};
    case 4: return {8640, 2280, 2295, 735};
    case 5: return {9120, 3600, 2295, 735};
    }
    return {};
}
// Icon box i (480 x 480) lies over option button i.
inline QRect schoolIconRect(int i) {
    switch (i) {
    case 0: return {720, 3720, 480, 480};
    case 1: return {1440, 2400, 480, 480};
    case 2: return {3240, 1320, 480, 480};
    case 3: return {6240, 1320, 480, 480};
    case 4: return {8760, 2400, 480, 480};
    case 5: return {9240, 3720, 480, 480};
    }
    return {};
}
inline QRect schoolRetourRect() { return {9720, 6360, 1815, 735}; }

// ---- Information window ----
constexpr int kInfoWidth = 7290, kInfoHeight = 3750;

} // namespace launcher
