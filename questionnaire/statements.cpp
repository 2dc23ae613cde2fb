/*
 * Runs the statements stage, showing one statement at a time from the Questionnaire table to be
 * answered Beaucoup, Un peu, Pas du tout or je ne sais pas. Each answer files the statement in the
 * matching Module1 list and adds points, through CompterPoints, to the family named by the
 * record's Categorie field. Suivante then moves the open recordset on; after the fortieth answer,
 * or at the table's end, the window hands over to FrmMetier. The connection and the static
 * recordset stay open from Form_Load to Form_Unload, because undo and restart move back through
 * them. Too many Pas du tout or je ne sais pas answers raise a restart question.
 */
#include "quest.h"

#include "assets/questionnaire/pictures.h"

#include "assets/common/pictures.h"
#include "assets/questionnaire/layout.h"
#include "forms/design.h"
#include "forms/services.h"
#include "shell/kit.h"

using namespace forms;

namespace quest {

FrmQuest::FrmQuest()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {10890, 7140},
            .picture = questionnaire::pictures::statementsWindow(),
            .releasedAtUnload = true}) {
    LabReponse.Click = [this](int i) { LabReponse_Click(i); };
    // Entering an answer zone shows its smiley. Form_MouseMove hides all three once the pointer
    // reaches the window's own surface.
    LabReponse.MouseMove = [this](int i, int, int, float, float) { PicSmiley[i]->setVisible(true); };
}

void FrmQuest::design() {
    using namespace questionnaire;
    Rows rows{
        label("LabQuest").at(questStatement()).caption(QStringLiteral("Label1")).font(kComicSansMS, 18)
            .fore(0x00FFFF).centred().wrap().transparent().to(LabQuest),
        label("LabNumItem").at(questNumber()).caption(QStringLiteral("1")).font(kArial, 12, Bold).fore(0x0000FF)
            .centred().transparent().to(LabNumItem),
        label("LabTotItem").at(questTotal()).caption(QStringLiteral("40")).font(kArial, 12, Bold).fore(0x000080)
            .centred().transparent().to(LabTotItem),
    };
    // The smileys lie under the answer zones, which take the clicks.
    for (int i = 0; i < 3; ++i)
        rows.push_back(image("PicSmiley").index(i).at(questSmiley(i)).picture(common::pictures::smiling(32)).in(PicSmiley));
    for (int i = 0; i < 3; ++i)
        rows.push_back(shell::hotZone("LabReponse").index(i).at(questAnswer(i)).in(LabReponse));
    rows.insert(rows.end(), {
        shell::hotZone("LabSaisPas").at(questDontKnow())
            .onClick([this] { LabSaisPas_Click(); }).to(LabSaisPas),
        label("LabRectif").at(2280, 6720, 5535, 255)
            .caption(QString::fromUtf8("Clique ici pour revenir en arrière si tu t'es trompé"))
            .font(kMsSansSerif, 9.75).fore(0x800000).centred().transparent()
            .onClick([this] { LabRectif_Click(); }).to(LabRectif),
        label("LabConsi").at(960, 6120, 1455, 615).caption(QString::fromUtf8("Clique sur une réponse"))
            .font(kArial, 11.25, Bold).fore(0x0000C0).centred().wrap().transparent().to(LabConsi),
        shell::mascot("ImaPtiRat").at(360, 6240, 480, 480).to(ImaPtiRat),
        button("CmdQuit").at(8880, 6240, 1335, 735).caption(QStringLiteral("Quitter")).picture(common::pictures::door32())
            .onClick([this] { if (shell::confirmQuit(kTitre)) unload(); }).to(CmdQuit),
    });
    build(*this, rows);
}

void FrmQuest::Form_Load() {
    ProgramState& m = Module1;
    // The smileys start hidden. The undo link stays hidden until a second statement is reached.
    for (int i = 0; i < 3; ++i) PicSmiley[i]->setVisible(false);
    LabRectif->setVisible(false);
    // Every load starts a fresh stage: scores, answer counts, last points and both warning
    // counters go back to zero.
    m.clearScores();
    NumItem = 1;
    DernierPoints = 0;
    CptPasDuTout = 0;
    CptSaisPas = 0;
    m.NbBeaucoup = m.NbUnPeu = m.NbPasDuTout = m.NbSaisPas = 0;
    cnBase = openBase();
    // A static cursor allows the movePrevious used by undo and the moveFirst used by restart.
    rsBase.open(QStringLiteral("SELECT * FROM Questionnaire"), cnBase, refdb::Cursor::Static);
    LabQuest->setCaption(rsBase.field(QStringLiteral("Phrase")).text());
    showNumber();
}

void FrmQuest::Form_Unload() {
    rsBase.close();
    cnBase.close();
}

void FrmQuest::Form_MouseMove(int, int, float, float) {
    for (int i = 0; i < 3; ++i) PicSmiley[i]->setVisible(false);
}

void FrmQuest::showNumber() { LabNumItem->setCaption(QString::number(NumItem)); }

void FrmQuest::LabReponse_Click(int index) {
    ProgramState& m = Module1;
    // NumItem moves on before the statement is filed. Suivante relies on it already being past the
    // item just answered.
    ++NumItem;
    showNumber();
    const QString statement = LabQuest->caption();
    if (index == 0) {
        // The pre-increment fills each list from index 1, so each count is also the index of its
        // list's last entry.
        m.ActivBeaucoup[++m.NbBeaucoup] = statement;
        // CompterPoints reads Categorie from the current record, so it must run before Suivante
        // moves the recordset on.
        CompterPoints(QStringLiteral("Beaucoup"));
        DerniereRep = QStringLiteral("Beaucoup");
    } else if (index == 1) {
        m.ActivUnPeu[++m.NbUnPeu] = statement;
        CompterPoints(QStringLiteral("Un peu"));
        DerniereRep = QStringLiteral("Un peu");
    } else {
        m.ActivPasDuTout[++m.NbPasDuTout] = statement;
        CompterPoints(QStringLiteral("Pas du tout"));
        // At the 20th Pas du tout, Yes restarts and returns before Suivante, and No sets the
        // counter to 5 so the warning comes again after 15 more. After a Yes the counter is left
        // at 20 and later answers only pass it, so this warning does not come again while the
        // window is open.
        if (++CptPasDuTout == 20) {
            if (Avertir(QString::fromUtf8("Tu as répondu très souvent PAS DU TOUT."))) {
                Recommencer();
                return;
            }
            CptPasDuTout = 5;
        }
        DerniereRep = QStringLiteral("Pas du tout");
    }
    Suivante();
}

void FrmQuest::LabSaisPas_Click() {
    ProgramState& m = Module1;
    // The answer is filed and scored like the others. NumItem moves on only after the warning
    // check, because a restart sets it back to 1.
    m.ActivSaisPas[++m.NbSaisPas] = LabQuest->caption();
    CompterPoints(QStringLiteral("Sais pas"));
    // At the 10th answer, Yes zeroes the counter so a new warning needs 10 more after the restart.
    // No sets the counter to 5, so the warning comes again after 5 more.
    if (++CptSaisPas == 10) {
        if (Avertir(QString::fromUtf8("Tu as répondu très souvent JE NE SAIS PAS."))) {
            CptSaisPas = 0;
            Recommencer();
            return;
        }
        CptSaisPas = 5;
    }
    ++NumItem;
    showNumber();
    DerniereRep = QStringLiteral("Sais pas");
    Suivante();
}

bool FrmQuest::Avertir(const QString& firstLine) {
    return reprendreAuDebut({firstLine, QString::fromUtf8("Je ne pourrais faire apparaître tes intérêts que s'il y a "
                                                          "suffisamment de réponses BEAUCOUP ou UN PEU.")});
}

void FrmQuest::Recommencer() {
    ProgramState& m = Module1;
    NumItem = 1;
    showNumber();
    // Answer counts and scores go back to zero. The warning counters are left for the callers to
    // set.
    m.NbBeaucoup = m.NbUnPeu = m.NbPasDuTout = m.NbSaisPas = 0;
    m.clearScores();
    // Goes back to the first record of the same recordset, with undo hidden again.
    rsBase.moveFirst();
    LabQuest->setCaption(rsBase.field(QStringLiteral("Phrase")).text());
    LabRectif->setVisible(false);
}

void FrmQuest::Suivante() {
    rsBase.moveNext();
    // The lists hold 40 statements: a longer table ends after its 40th.
    if (rsBase.eof() || NumItem > 40) {
        // The window is hidden while FrmMetier runs modally, and is unloaded only after that
        // window returns.
        hide();
        Forms::get<FrmMetier>().showModal();
        unload();
        return;
    }
    LabQuest->setCaption(rsBase.field(QStringLiteral("Phrase")).text());
    // Undo appears from the second statement on. Each use hides it until the next answer, so it
    // takes back one answer at a time.
    if (NumItem > 1) LabRectif->setVisible(true);
}

void FrmQuest::LabRectif_Click() {
    ProgramState& m = Module1;
    // The count of the last answer drops by one, so its list entry is overwritten by the next
    // answer of the same kind.
    --NumItem;
    if (DerniereRep == QLatin1String("Beaucoup")) --m.NbBeaucoup;
    else if (DerniereRep == QLatin1String("Un peu")) --m.NbUnPeu;
    else if (DerniereRep == QLatin1String("Pas du tout")) --m.NbPasDuTout;
    else if (DerniereRep == QLatin1String("Sais pas")) --m.NbSaisPas;
    showNumber();
    // Steps back onto the record just answered, so the Retour points come off the family they were
    // added to.
    rsBase.movePrevious();
    LabQuest->setCaption(rsBase.field(QStringLiteral("Phrase")).text());
    CompterPoints(QStringLiteral("Retour"));
    LabRectif->setVisible(false);
}

void FrmQuest::CompterPoints(const QString& answer) {
    int points = 0;
    // Beaucoup gives 2 and Un peu gives 1, remembered in DernierPoints. Pas du tout and Sais pas
    // give 0 and clear DernierPoints, so undoing them changes no score.
    if (answer == QLatin1String("Beaucoup")) points = DernierPoints = 2;
    else if (answer == QLatin1String("Un peu")) points = DernierPoints = 1;
    else if (answer == QLatin1String("Retour")) {
        // Retour subtracts the last points once and then clears them. For example, Beaucoup on an
        // AGR statement followed by undo takes 2 from AGR and leaves it at 0.
        points = -DernierPoints;
        DernierPoints = 0;
    } else DernierPoints = 0;
    // A null Categorie gives an empty code, which addPoints ignores.
    Module1.addPoints(rsBase.field(QStringLiteral("Categorie")).textOrEmpty(), points);
}

} // namespace quest
