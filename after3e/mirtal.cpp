/*
 * Runs a drag-and-drop board where the pupil drops five year labels onto five slots of a schema,
 * and label k is right only on slot k. design builds the draggable labels (PicSource), the slots
 * (PicCible), three hidden template pictures whose images get copied into slots, and a hidden
 * score panel with its buttons. Form_Load clears the counters. Every drop on a slot goes through
 * PicCible_DragDrop, which counts right placings in NbPlace and errors in NbErreurs, and shows the
 * score once NbPlace reaches NbTotal. CmdRecom_Click puts the board back to its start, and
 * activity wraps the board with its introduction.
 */
#include "mirtal.h"

#include "assets/after3e/layout.h"
#include "assets/after3e/pictures.h"
#include "assets/common/pictures.h"
#include "forms/design.h"
#include "forms/services.h"
#include "shell/kit.h"

using namespace forms;

namespace mirtal {

using namespace after3e;  // the board's layout, shared with its picture

FrmMain::FrmMain()
    : Form({.caption = QStringLiteral("Ostral5"),
            .icon = common::pictures::programIcon(kProgram),
            .client = {kClientWidth, kClientHeight},
            .picture = after3e::pictures::board(),
            .releasedAtUnload = true}) {
    // The handler drops the coordinates; only the slot index and the dragged control matter.
    PicCible.DragDrop = [this](int index, Control* source, float, float) { PicCible_DragDrop(index, source); };
}

// Every text starts with a line break. 0 gives "Aucune erreur !" then "EXCELLENT", 1 gives "1
// seule erreur !" then "PAS MAL", and any other count, for example 12, gives "12 erreurs" then
// "PEUT MIEUX FAIRE !".
QString FrmMain::scoreText(int errors) {
    const QString br = QStringLiteral("\r\n");
    if (errors == 0) return br + QStringLiteral("Aucune erreur !") + br + br + QStringLiteral("EXCELLENT");
    if (errors == 1) return br + QStringLiteral("1 seule erreur !") + br + br + QStringLiteral("PAS MAL");
    return br + QString::number(errors) + QStringLiteral(" erreurs") + br + br + QStringLiteral("PEUT MIEUX FAIRE !");
}

void FrmMain::design() {
    Rows rows{
        label("LabTitre").at(titleRect()).caption(QStringLiteral("Choix du niveau"))
            .font(kMsSansSerif, 8.25, Bold).fore(0x000080).centred().transparent().to(LabTitre),
        label("LabConsi").at(hintRect())
            .caption(QString::fromUtf8("A l'aide de la souris, porte les étiquettes ci dessus à leur bonne place sur le schéma"))
            .font(kArial, 9.75, Bold).fore(0x000080).centred().wrap().transparent().to(LabConsi),
        shell::mascot("Image1").at(225, 7200).to(Image1),
    };
    // Labels and slots share the indices 1 to 5. The drag cursor is the label's own picture, held
    // at (75, 20).
    for (int k = 1; k <= 5; ++k) {
        rows.push_back(pictureBox("PicSource").index(k)
                           .at(kSourceLeft, kSourceTop[k], kSourceWidth, kSourceHeight).autoSize()
                           .picture(after3e::pictures::yearLabel(k)).pointer(common::pictures::handPointer())
                           .dragged(QCursor(after3e::pictures::yearLabel(k), 75, 20)).in(PicSource));
        // The slot's back colour is the slot surround, so a slot wider than its picture shows no
        // grey edge.
        rows.push_back(pictureBox("PicCible").index(k).at(slotRect(k)).noBorder()
                           .back(toBgr(after3e::pictures::slotSurround())).picture(after3e::pictures::questionMark()).in(PicCible));
    }
    // PicPoint, PicBon and PicMauvais stay hidden; their pictures are copied into the slots as the
    // question mark, the right mark and the wrong mark.
    rows.insert(rows.end(), {
        pictureBox("PicPoint").autoSize().picture(after3e::pictures::questionMark()).hidden().to(PicPoint),
        pictureBox("PicBon").autoSize().picture(after3e::pictures::smiling()).hidden().to(PicBon),
        pictureBox("PicMauvais").autoSize().picture(after3e::pictures::sad()).hidden().to(PicMauvais),
        pictureBox("PicSCore").at(scoreRect()).picture(after3e::pictures::scorePanel()).to(PicSCore),
        label("LabScore").inside("PicSCore").at(450, 300, 3240, 1290).back(0x800080).fore(0x00FFFF).border()
            .centred().wrap().font(kArial, 12, Bold).to(LabScore),
        button("CmdRecom").inside("PicSCore").at(375, 1800, 1740, 390).caption(QStringLiteral("Recommencer"))
            .onClick([this] { CmdRecom_Click(); }).to(CmdRecom),
        button("CmdQuit").inside("PicSCore").at(2400, 1800, 1440, 390).caption(QStringLiteral("Quitter"))
            .onClick([this] { unload(); }).to(CmdQuit),
        shell::retour(*this).at(retourRect()).to(CmdRetour),
    });
    build(*this, rows);
}

void FrmMain::Form_Load() {
    PicSCore->setVisible(false);
    NbErreurs = 0;
    NbPlace = 0;
    // NbTotal is set to 5, the number of labels; m_placed is cleared at every load, index 0
    // included.
    NbTotal = 5;
    for (bool& b : m_placed) b = false;
}

void FrmMain::PicCible_DragDrop(int index, Control* source) {
    auto* slot = PicCible[index];
    // A drop is right only when the dragged control is one of the labels and its index equals the
    // slot's. Anything else dropped on a slot, a null source included, counts as an error.
    if (source && PicSource.contains(source) && source->index == index) {
        auto* label = PicSource[index];
        // holdMark shows PicBon's picture for a hold of 2, then leaves the label's picture in the
        // slot.
        shell::holdMark(slot, PicBon->picture(), 2, label->picture());
        label->setVisible(false);
        // m_placed lets a later wrong drop on this slot restore the label instead of the question
        // mark.
        m_placed[index] = true;
        ++NbPlace;
    } else {
        beep();
        ++NbErreurs;
        // A slot that already holds its label gets it back after the sad face.
        shell::holdMark(slot, PicMauvais->picture(), 1, m_placed[index] ? PicSource[index]->picture() : PicPoint->picture());
    }
    // This is checked after either branch, but only a right drop moves NbPlace, so the score
    // appears on the fifth right drop. For example, five right drops with two wrong ones give
    // scoreText(2).
    if (NbPlace == NbTotal) {
        // A click given during the last smile, before the score was ever
        // shown, must not press its buttons.
        endOfStage();
        AfficherScore();
    }
}

// Shows the panel with the text for NbErreurs and both of its buttons.
void FrmMain::AfficherScore() {
    PicSCore->setVisible(true);
    LabScore->setCaption(scoreText(NbErreurs));
    CmdRecom->setVisible(true);
    CmdQuit->setVisible(true);
}

// Resets the board without touching NbTotal: each label goes back to its start place and is shown,
// each slot gets the question mark and loses its placed flag, then the panel hides.
void FrmMain::CmdRecom_Click() {
    NbErreurs = 0;
    NbPlace = 0;
    for (int k = 1; k <= 5; ++k) {
        PicSource[k]->move(kSourceLeft, kSourceTop[k]);
        PicSource[k]->setVisible(true);
        PicCible[k]->setPicture(PicPoint->picture());
        m_placed[k] = false;
    }
    PicSCore->setVisible(false);
}

// The intro layout comes from kRecord, and the first window is the board, shown modally.
shell::Activity activity() {
    shell::Activity a;
    a.program = kProgram;
    a.intro = *kRecord.intro;
    // The two sentences are separated by a blank line written as two CR LF pairs.
    a.introText = QString::fromUtf8("Connais-tu bien les différentes voies d'études professionnelles après la 3ème ?") +
                  QStringLiteral("\r\n\r\n") +
                  QString::fromUtf8("Tu vas pouvoir tester tes connaissances en ce domaine ?");
    a.showFirstWindow = [] { Forms::get<FrmMain>().showModal(); };
    return a;
}

} // namespace mirtal
