// What the suite knows of one of its programs, written once in the
// program's own folder (`<folder>/program.h`, its `kRecord`): its name, its
// icon, its introduction dialog and its picture group. The lists of
// programs (the pictures drawn for each, the start-up bench, the start
// test) are built from these records; see "Adding a program" in
// shell/README.md. The pictures draw a program's icon and introduction
// picture from it; the activity shell lays out its introduction dialog.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace pics {

// The introduction dialog FrmIntro of one program (twips unless noted).
struct IntroLayout {
    QString title;           // drawn in the picture
    QSize picture;           // pixels
    QSize client;            // twips
    QRect labInfo;           // LabInfo, twips
    QString fontFamily;      // LabInfo's font
    double fontPoints = 0;
    bool fontBold = false;
    quint32 color = 0;       // LabInfo's text, 24-bit, red in the low byte
    int okLeft = 0, okTop = 0, okWidth = 0;  // CmdOK (735 twips high)
    int annulLeft = 0, annulTop = 0;         // CmdAnnul (1815 x 735 twips)
    bool officeWorker = false;  // the picture shows an office worker behind piles of papers
};

// The program's 32 x 32 icon: the emoji `emoji` (its code, as the file name
// in assets/icons/twemoji), with the emoji `badge` smaller on a white disc
// at its lower right when there is one (the activity's object and what is
// done with it); with no emoji, its picture group's own drawing
// "<group>/icon".
struct ProgramIcon {
    QString emoji;
    QString badge;
};

struct ProgramRecord {
    QString name;     // the executable, the windows' icon, message boxes' title
    QString group;    // its picture group, assets/<group>/ (the program's folder name)
    ProgramIcon icon;
    // None for a program that opens its menu directly.
    std::optional<IntroLayout> intro;
};

} // namespace pics
