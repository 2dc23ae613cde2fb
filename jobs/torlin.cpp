// The job dictionary's menu and its two choosers; the program's run.
#include "torlin.h"

#include "assets/common/pictures.h"
#include "assets/jobs/layout.h"
#include "assets/jobs/pictures.h"

#include <QDir>

using namespace forms;
namespace L = torlin::layout;

namespace torlin {

// Put into Module1.TitreMode by the menu just before it opens the matching chooser; both choosers
// then open the same FrmSecteur window.
const QString kTitreSecteur = QStringLiteral("Secteur professionnel :");
const QString kTitreFamille = QStringLiteral("Famille professionnelle :");

namespace {

// The hint under the menu and the choosers: "Clique sur une option" in
// MS Sans Serif 12 pt bold italic.
Row optionHint(const QRect& twips) {
    // Shared by the menu and both choosers, each giving only its own place in twips.
    return shell::hint("Etiquette1", QStringLiteral("Clique sur une option"))
        .font(kMsSansSerif, 12, Bold | Italic).at(twips);
}

// "Retour" of the choosers, in Arial 9.75 pt.
Row chooserRetour(Form& window, const QRect& twips) {
    return shell::retour(window).font(kArial, 9.75).at(twips);
}

} // namespace

// ---------------------------------------------------------------- FrmMenu

FrmMenu::FrmMenu()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .client = {L::kMenuWidth, L::kMenuHeight},
            .picture = jobs::pictures::menu()}) {
    // The array's single handler gets the index of the clicked zone, 0 to 2, as set by .index() in
    // design.
    LabOption.Click = [this](int i) { LabOption_Click(i); };
}

void FrmMenu::design() {
    Rows rows;
    // One hot zone per menu option, placed by L::menuOption(i) and gathered into LabOption, so
    // zone i reaches LabOption_Click as index i.
    for (int i = 0; i < 3; ++i) rows.push_back(shell::hotZone("LabOption").index(i).at(L::menuOption(i)).in(LabOption));
    rows.insert(rows.end(), {
        shell::mascot("ImaPtiRat").at(L::kMenuMascot).to(ImaPtiRat),
        optionHint(L::kMenuHint).to(Etiquette1),
        // "Retour" here ends the program at once.
        shell::retour(*this, "CmdQuit").flat().at(L::kMenuQuit).onClick([] { Program::end(); }).to(CmdQuit),
    });
    build(*this, rows);
}

// Records the current folder at load, which is the process's working folder and not necessarily
// the folder the program lives in.
void FrmMenu::Form_Load() { Module1.Chemin = QDir::currentPath(); }

// The menu hides while the chosen window runs modally and comes back modally once it closes; an
// index outside 0 to 2 only hides and reshows it.
void FrmMenu::LabOption_Click(int index) {
    hide();
    switch (index) {
    case 0:
        // The letter dictionary leaves TitreMode as the last chooser set it.
        Forms::get<FrmDico>().showModal();
        break;
    case 1:
        Module1.TitreMode = kTitreSecteur;
        Forms::get<FrmChxSecteur>().showModal();
        break;
    case 2:
        Module1.TitreMode = kTitreFamille;
        Forms::get<FrmChxFamille>().showModal();
        break;
    }
    showModal();
}

// ---------------------------------------------------------- FrmChxFamille

FrmChxFamille::FrmChxFamille()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {L::kFamWidth, L::kFamHeight},
            .picture = jobs::pictures::familyChooser()}) {
    LabFamille.Click = [this](int i) { LabFamille_Click(i); };
}

void FrmChxFamille::design() {
    Rows rows;
    // Zone i stands for entry i of refdb::codes::families, so the zones' order must follow that
    // table's order.
    for (int i = 0; i < 10; ++i) rows.push_back(shell::hotZone("LabFamille").index(i).at(L::familyZone(i)).in(LabFamille));
    rows.insert(rows.end(), {
        shape("Shape1").shape(Shape::Rectangle).borderColor(0xC00000).at(L::kFamShape).to(Shape1),
        shell::mascot("ImaPtiRat").at(L::kFamMascot).to(ImaPtiRat),
        optionHint(L::kFamHint).to(Etiquette1),
        chooserRetour(*this, L::kFamRetour).to(CmdRetour),
    });
    build(*this, rows);
}

void FrmChxFamille::LabFamille_Click(int index) {
    // The family's jobs label and code, stored as UTF-8, are copied into Module1 before FrmSecteur
    // opens; the sector fields keep whatever an earlier choice left there.
    const auto& f = refdb::codes::families.at(index);
    Module1.LibFamille = QString::fromUtf8(f.labelJobs);
    Module1.CodeFamille = QString::fromUtf8(f.code);
    hide();
    Forms::get<FrmSecteur>().showModal();
    // After the job list closes, the chooser comes back for another choice.
    showModal();
}

// ---------------------------------------------------------- FrmChxSecteur

FrmChxSecteur::FrmChxSecteur()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {L::kSecWidth, L::kSecHeight},
            .picture = jobs::pictures::sectorChooser()}) {
    LabSecteur.Click = [this](int i) { LabSecteur_Click(i); };
}

void FrmChxSecteur::design() {
    Rows rows;
    // Fifteen zones, zone i standing for entry i of refdb::codes::sectors.
    for (int i = 0; i < 15; ++i) rows.push_back(shell::hotZone("LabSecteur").index(i).at(L::sectorZone(i)).in(LabSecteur));
    rows.insert(rows.end(), {
        shell::mascot("ImaPtiRat").at(L::kSecMascot).to(ImaPtiRat),
        optionHint(L::kSecHint).to(Etiquette1),
        chooserRetour(*this, L::kSecRetour).to(CmdRetour),
    });
    build(*this, rows);
}

void FrmChxSecteur::LabSecteur_Click(int index) {
    // Unlike the family chooser, the sector's plain label field is used, and the family fields are
    // left untouched.
    const auto& s = refdb::codes::sectors.at(index);
    Module1.LibSecteur = QString::fromUtf8(s.label);
    Module1.CodeSecteur = QString::fromUtf8(s.code);
    hide();
    Forms::get<FrmSecteur>().showModal();
    showModal();
}

// ------------------------------------------------------------------- run

void run() {
    // FrmMenu is shown modally from within shell::runWithMenu; its Retour calls Program::end.
    shell::runWithMenu([] { Forms::get<FrmMenu>().showModal(); }, false);
}

} // namespace torlin
