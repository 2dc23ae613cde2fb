// The diploma browser's public strings, its introduction and its three
// choosers (mode, family, sector).
#include "calvex.h"

#include "assets/common/pictures.h"
#include "assets/diplomas/layout.h"
#include "assets/diplomas/pictures.h"

#include <QDir>

using namespace forms;

namespace calvex {

// Out-of-range indexes are clamped rather than rejected: level(-1) gives the CAP entry and
// level(5) the Bac Pro entry, since kLevelCount - 1 is 1.
const Level& level(int index) {
    // The table is built on the first call and kept for the rest of the run. Each entry pairs a
    // level's label from refdb::codes with a statement that reads that level's whole table, and
    // the list windows append their WHERE clause to queryStart.
    static const Level levels[kLevelCount] = {
        {QString::fromUtf8(refdb::codes::levelCap.label),
         QStringLiteral("SELECT * FROM ") + QString::fromUtf8(refdb::codes::levelCap.table)},
        {QString::fromUtf8(refdb::codes::levelBacPro.label),
         QStringLiteral("SELECT * FROM ") + QString::fromUtf8(refdb::codes::levelBacPro.table)},
    };
    return levels[qBound(0, index, kLevelCount - 1)];
}

// ---- Mode chooser ----

FrmChxMode::FrmChxMode()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .client = {layout::kModeWidth, layout::kModeHeight},
            .picture = diplomas::pictures::modeChooser(),
            .releasedAtUnload = true}) {
    // The index passed is the one design() gives each hot zone, so zone i of LabOption reaches
    // LabOption_Click(i).
    LabOption.Click = [this](int i) { LabOption_Click(i); };
}

void FrmChxMode::design() {
    Rows rows;
    for (int i = 0; i < 3; ++i) rows.push_back(shell::hotZone("LabOption").index(i).at(layout::modeOption(i)).in(LabOption));
    rows.insert(rows.end(), {
        shell::hint("LabConsi", QStringLiteral("Clique sur une option")).at(layout::kModeHint).to(LabConsi),
        shell::mascot().at(layout::kModeMascot.x(), layout::kModeMascot.y()).to(ImaPtitRat),
        shell::retour(*this).at(layout::kModeRetour).to(CmdRetour),
    });
    build(*this, rows);
}

// Zone 0 opens the by-type list, 1 the family chooser and 2 the sector chooser. The chooser hides
// first and shows itself again once that window's showModal call returns; any other index opens
// nothing and just reshows the chooser.
void FrmChxMode::LabOption_Click(int index) {
    hide();
    switch (index) {
    case 0: Forms::get<FrmChxDpl>().showModal(); break;
    case 1: Forms::get<FrmChxFamille>().showModal(); break;
    case 2: Forms::get<FrmChxSecteur>().showModal(); break;
    }
    showModal();
}

// ---- Family chooser ----

FrmChxFamille::FrmChxFamille()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .client = {layout::kFamilyWidth, layout::kFamilyHeight},
            .picture = diplomas::pictures::familyChooser()}) {
    LabFamille.Click = [this](int i) { LabFamille_Click(i); };
}

void FrmChxFamille::design() {
    Rows rows;
    // The zone count follows layout::kFamilyZone, and LabFamille_Click reads
    // refdb::codes::families by the same index, so the two must list families in the same order.
    for (int i = 0; i < int(layout::kFamilyZone.size()); ++i)
        rows.push_back(shell::hotZone("LabFamille").index(i).at(layout::kFamilyZone[i]).in(LabFamille));
    rows.insert(rows.end(), {
        shell::hint("LabConsi", QStringLiteral("Clique sur une option")).at(layout::kFamilyHint).to(LabConsi),
        shell::mascot().at(layout::kFamilyMascot.x(), layout::kFamilyMascot.y()).to(ImaPtitRat),
        shell::retour(*this).at(layout::kFamilyRetour).to(CmdRetour),
    });
    build(*this, rows);
}

void FrmChxFamille::LabFamille_Click(int index) {
    // Both strings are set before the list opens, because FrmListeDpl::Form_Load shows LibFamille
    // and levelQuery filters on CodeFamille.
    const auto& family = refdb::codes::families.at(index);
    Module1.LibFamille = QString::fromUtf8(family.labelDiplomas);
    Module1.CodeFamille = QString::fromUtf8(family.code);
    hide();
    Forms::get<FrmChxDpl3>().showModal();
    showModal();
}

// ---- Sector chooser ----

FrmChxSecteur::FrmChxSecteur()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .client = {layout::kSectorWidth, layout::kSectorHeight},
            .picture = diplomas::pictures::sectorChooser()}) {
    LabSecteur.Click = [this](int i) { LabSecteur_Click(i); };
}

void FrmChxSecteur::design() {
    Rows rows;
    for (int i = 0; i < int(layout::kSectorZone.size()); ++i)
        rows.push_back(shell::hotZone("LabSecteur").index(i).at(layout::kSectorZone[i]).in(LabSecteur));
    rows.insert(rows.end(), {
        shell::hint("LabConsi", QStringLiteral("Clique sur une option")).at(layout::kSectorHint).to(LabConsi),
        shell::mascot().at(layout::kSectorMascot.x(), layout::kSectorMascot.y()).to(ImaPtitRat),
        shell::retour(*this).at(layout::kSectorRetour).to(CmdRetour),
    });
    build(*this, rows);
}

void FrmChxSecteur::LabSecteur_Click(int index) {
    // As with families, zone i is sector i of refdb::codes::sectors. LibSecteur is shown by the
    // list and CodeSecteur filters its query, so both are written before FrmChxDpl2, the by-sector
    // list, is shown.
    const auto& sector = refdb::codes::sectors.at(index);
    Module1.LibSecteur = QString::fromUtf8(sector.label);
    Module1.CodeSecteur = QString::fromUtf8(sector.code);
    hide();
    Forms::get<FrmChxDpl2>().showModal();
    showModal();
}

// ---- The program ----

shell::Activity activity() {
    shell::Activity a;
    a.program = kProgram;
    a.intro = *kRecord.intro;
    a.introText = QString::fromUtf8("Ce module va te permettre de découvrir ") +
                  QString::fromUtf8("les nombreux diplômes professionnels qui existent, du CAP au Bac Professionnel.");
    // The list windows open their database from Module1.Chemin, so they look in whatever directory
    // is current when this runs.
    a.saveChemin = [] { Module1.Chemin = QDir::currentPath(); };
    // The mode chooser is the first window; the other choosers and the lists are opened from it in
    // turn.
    a.showFirstWindow = [] { Forms::get<FrmChxMode>().showModal(); };
    return a;
}

} // namespace calvex
