// The launcher's layout, in twips, and its activity menus' tables: its
// windows and their pictures are both drawn from these, so each hot zone,
// frame and button lies over what the picture shows for it, and a menu shows
// as many options, icons and frames as its table has rows.
#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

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

// ---- Activity menus ----
// An option of an activity menu: its button's caption, the program it
// starts, its button, and the box of that program's icon laid over the
// button's left end (twips, 495 x 495 in the jobs menu, 480 x 480 in the
// school menu) with the box's index among the menu's icon boxes. In the
// jobs menu's picture a frame of colour `frame` surrounds the button.
struct MenuOption {
    QString caption;
    QString program;
    QRect button;
    QRect icon;
    int iconIndex;
    QRgb frame = 0;
};

// ---- Jobs menu ----
constexpr int kJobsWidth = 11385, kJobsHeight = 8430;
// The menu's table: its options in the order of their buttons' indexes.
inline const QList<MenuOption>& jobsOptions() {
    static const QList<MenuOption> options = {
        {QStringLiteral("    Le Torlin"), QStringLiteral("Torlin"), {560, 3380, 2775, 720}, {840, 3480, 495, 495}, 0,
         qRgb(0xD6, 0x2A, 0x2A)},
        {QStringLiteral("             Les métiers du collège"), QStringLiteral("Varnok"), {760, 5540, 2775, 720},
         {840, 5640, 495, 495}, 2, qRgb(0xF0, 0x8A, 0x10)},
        {QStringLiteral("          Quel métier ? Quel diplôme ?  "), QStringLiteral("Pellor"), {4410, 7120, 2775, 720},
         {4560, 7200, 495, 495}, 1, qRgb(0x2C, 0x9A, 0x3C)},
        {QStringLiteral("             L'organigramme"), QStringLiteral("Organigramme"), {7920, 5400, 2775, 720},
         {8040, 5520, 495, 495}, 3, qRgb(0x1E, 0x64, 0xD0)},
        {QStringLiteral("            Services en ville"), QStringLiteral("Dromel"), {7800, 3140, 2775, 720},
         {7920, 3240, 495, 495}, 4, qRgb(0x8E, 0x3C, 0xB8)},
    };
    return options;
}
inline QRect jobsRetourRect() { return {9120, 7440, 1815, 735}; }

// ---- School menu ----
constexpr int kSchoolWidth = 11940, kSchoolHeight = 7320;
// The menu's table: its options in the order of their buttons' indexes.
inline const QList<MenuOption>& schoolOptions() {
    static const QList<MenuOption> options = {
        {QStringLiteral("          Après la 3ème"), QStringLiteral("Mirtal"), {600, 3600, 2295, 735},
         {720, 3720, 480, 480}, 0},
        {QStringLiteral("            La boite à diplôme"), QStringLiteral("Calvex"), {1320, 2280, 2295, 735},
         {1440, 2400, 480, 480}, 1},
        {QStringLiteral("            Le classement de la doc"), QStringLiteral("Sibrat"), {3120, 1200, 2295, 735},
         {3240, 1320, 480, 480}, 2},
        {QStringLiteral("            Le jeu des sigles"), QStringLiteral("Sigles"), {6120, 1200, 2295, 735},
         {6240, 1320, 480, 480}, 3},
        {QStringLiteral("            L'apprentissage"), QStringLiteral("Apprenti"), {8640, 2280, 2295, 735},
         {8760, 2400, 480, 480}, 4},
        {QStringLiteral("            Les tests d'aptitudes"), QStringLiteral("Tests"), {9120, 3600, 2295, 735},
         {9240, 3720, 480, 480}, 5},
    };
    return options;
}
inline QRect schoolRetourRect() { return {9720, 6360, 1815, 735}; }

// ---- Information window ----
constexpr int kInfoWidth = 7290, kInfoHeight = 3750;

} // namespace launcher
