// The timed trial and the review of its right answers, for the three tests.
#include "tests.h"

#include "assets/aptitude/layout.h"
#include "assets/aptitude/pictures.h"
#include "assets/common/pictures.h"
#include "forms/design.h"
#include "forms/services.h"
#include "shell/kit.h"

using namespace forms;

namespace aptitude {

namespace {

// The rows shared by the trial and its review: the item, its six zones, the
// item number and the chrono.
void itemRows(Rows& rows, Image*& item, ControlArray<Label>& zones, Label*& counter, Label*& count, Label*& chrono) {
    rows.push_back(image("ImaItem").at(kItemLeft, kItemTop).border().to(item));
    // The six zones fill one control array, so their events carry the zone's index from 0 to 5.
    for (int k = 0; k < 6; ++k) rows.push_back(shell::hotZone("LabRecept").index(k).at(zoneRect(k)).in(zones));
    rows.push_back(label("LabCompteur").at(counterRect()).caption("1").centred().transparent()
                       .font(kArial, 12, Bold).fore(0xC00000).to(counter));
    rows.push_back(label("LabNbrItem").at(itemCountRect()).caption("/ 20").transparent()
                       .font(kArial, 12, Bold).fore(0xC00000).to(count));
    rows.push_back(label("LabChrono").at(chronoRect()).caption("00:00").centred().transparent()
                       .font(kArial, 14.25).fore(0x00FFFF).to(chrono));
}

} // namespace

// --- Trial ---

TrialWindow::TrialWindow(const TestDescription& d)
    : Form({.icon = common::pictures::programIcon(kProgram),
            .client = {kTestClientWidth, kTestClientHeight},
            .picture = d.picture(),
            .releasedAtUnload = true}),
      m_d(d) {
    // The handlers pass on only the zone index. The mouse arguments are dropped.
    LabRecept.MouseMove = [this](int i, int, int, float, float) { LabRecept_MouseMove(i); };
    LabRecept.Click = [this](int i) { LabRecept_Click(i); };
}

void TrialWindow::design() {
    Rows rows;
    itemRows(rows, ImaItem, LabRecept, LabCompteur, LabNbrItem, LabChrono);
    // The timer ticks once a second, and Timer1_Timer counts the chrono from those ticks.
    rows.push_back(timer("Timer1").interval(1000).onTimer([this] { Timer1_Timer(); }).to(Timer1));
    rows.push_back(image("ImaBon").at(faceRect()).picture(common::pictures::smiling(32)).hidden().to(ImaBon));
    rows.push_back(image("ImaMauvais").at(faceRect()).picture(pictures::sad()).hidden().to(ImaMauvais));
    rows.push_back(label("LabConsi").at(testHint()).caption(m_d.consigne).transparent()
                       .font(kComicSansMS, 12).fore(0x000080).to(LabConsi));
    rows.push_back(shell::mascot("Image1").at(testMouse()).to(Image1));
    rows.push_back(button("CmdRetour").at(testRetour()).caption("Retour").onClick([this] { quitQuestion(); })
                       .to(CmdRetour));
    rows.push_back(pictureBox("PicQuit").at(testArrow()).noBorder().picture(pictures::retour())
                       .onClick([this] { quitQuestion(); }).to(PicQuit));
    build(*this, rows);
}

// Each load starts over at item 1, with no right answers, the chrono at 00:00 and both faces
// hidden.
void TrialWindow::Form_Load() {
    ImaMauvais->setVisible(false);
    ImaBon->setVisible(false);
    NbBonnes = 0;
    Minutes = 0;
    Secondes = 0;
    NumItem = 1;
    m_asking = m_timeUp = false;
    LabCompteur->setCaption(QStringLiteral("1"));
    ImaItem->setPicture(m_d.item(1));
    Timer1->setEnabled(true);
}

void TrialWindow::LabRecept_MouseMove(int index) { shell::frameOnly(LabRecept, index); }

void TrialWindow::LabRecept_Click(int index) {
    // The twentieth answer ends the test: no click is judged after it.
    if (NumItem > kItems) return;
    // Zones are numbered from 0, but keys from 1. For example, a click on zone 2 gives answer 3.
    NumReponse = index + 1;
    VerifierReponse();
}

void TrialWindow::VerifierReponse() {
    // The range check keeps the key index within 0 to kItems − 1. Any item outside that range
    // counts as wrong.
    const bool right = NumItem >= 1 && NumItem <= kItems && NumReponse == m_d.key[NumItem - 1];
    if (right) ++NbBonnes;
    shell::holdShown(right ? ImaBon : ImaMauvais, 1);
    ++NumItem;
    // NumItem stays at kItems + 1 after the last answer, which is what makes LabRecept_Click
    // ignore later clicks.
    if (NumItem != kItems + 1) {
        LabCompteur->setCaption(QString::number(NumItem));
        ImaItem->setPicture(m_d.item(NumItem));
        return;
    }
    Timer1->setEnabled(false);
    // The finished text reads the elapsed time from the chrono's caption as it stands at this
    // moment.
    endOfTest(finishedText(NbBonnes, LabChrono->caption()));
}

void TrialWindow::Timer1_Timer() {
    ++Secondes;
    // With Secondes at 59, the next tick gives 60, which rolls to 0 and adds a minute.
    if (Secondes == 60) {
        Secondes = 0;
        ++Minutes;
    }
    LabChrono->setCaption(chronoText(Minutes, Secondes));
    // The limit is found by comparing caption texts: with m_d.minutes = 10, the test ends on the
    // tick that shows the same text as chronoText(10, 0).
    if (LabChrono->caption() != chronoText(m_d.minutes, 0)) return;
    // The timer is stopped first so that no further tick can end the test a second time.
    Timer1->setEnabled(false);
    // With the quit question open, the end waits for its answer.
    if (m_asking) {
        m_timeUp = true;
        return;
    }
    endOfTest(timeUpText(m_d, NbBonnes));
}

void TrialWindow::quitQuestion() {
    // m_asking is held around the modal question, so a limit reached meanwhile only sets m_timeUp.
    // After a "no", the deferred end runs here.
    m_asking = true;
    const bool quit = shell::confirmQuit(m_d.quitTitle);
    m_asking = false;
    if (quit) unload();
    else if (m_timeUp) endOfTest(timeUpText(m_d, NbBonnes));
}

void TrialWindow::endOfTest(const QString& text) {
    // A perfect score unloads after its message, without offering the review.
    endOfStage();
    msgBox(text, MsgButtons::OK, kEndTitle);
    if (NbBonnes == kItems) {
        unload();
        return;
    }
    Reponse = msgBox(kReviewQuestion, MsgButtons::YesNo, kReviewTitle);
    if (Reponse == MsgResult::Yes) {
        // The trial is hidden while its review runs modally, and it unloads once the review
        // returns, or at once on "no".
        hide();
        showReview();
    }
    unload();
}

// Each test opens its own review form modally.
void FrmFigure::showReview() { Forms::get<FrmFigureRep>().showModal(); }
void FrmNum::showReview() { Forms::get<FrmNumRep>().showModal(); }
void FrmVerbal::showReview() { Forms::get<FrmVerbalRep>().showModal(); }

// --- Review ---

ReviewWindow::ReviewWindow(const TestDescription& d)
    : Form({.icon = common::pictures::programIcon(kProgram),
            .client = {kTestClientWidth, kReviewClientHeight},
            .picture = d.picture(),
            .releasedAtUnload = true}),
      m_d(d) {}

void ReviewWindow::design() {
    Rows rows;
    itemRows(rows, ImaItem, LabRecept, LabCompteur, LabNbrItem, LabChrono);
    rows.push_back(pictureBox("PictPointeur").at(bubbleLeft(4), kBubbleTop, kBubbleWidth, kBubbleHeight).noBorder()
                       .picture(pictures::bubble()).to(PictPointeur));
    rows.push_back(label("LabRep").inside("PictPointeur").at(bubbleText()).centred().transparent().wrap()
                       .fore(0x0000C0).to(LabRep));
    rows.push_back(button("CmdSuivant").at(reviewNext()).caption("Suivant >>>").onClick([this] { CmdSuivant_Click(); })
                       .to(CmdSuivant));
    rows.push_back(button("CmdRetour").at(reviewRetour()).caption("Retour").onClick([this] { quitQuestion(); })
                       .to(CmdRetour));
    rows.push_back(pictureBox("PicQuit").at(reviewArrow()).noBorder().picture(pictures::retour())
                       .onClick([this] { quitQuestion(); }).to(PicQuit));
    build(*this, rows);
    // Zone 4 starts framed, matching BonnePosition's initial 4, before AfficherCorrection frames
    // the right zone.
    LabRecept[3]->setBorder(true);
}

void ReviewWindow::Form_Load() {
    NumItem = 1;
    BonnePosition = 4;
    LabCompteur->setCaption(QStringLiteral("1"));
    ImaItem->setPicture(m_d.item(1));
    AfficherCorrection();
}

void ReviewWindow::CmdSuivant_Click() {
    // The button's caption doubles as its state: once it reads "Quitter", the next click closes
    // the review.
    if (CmdSuivant->caption() == QStringLiteral("Quitter")) {
        unload();
        return;
    }
    ++NumItem;
    LabCompteur->setCaption(QString::number(NumItem));
    ImaItem->setPicture(m_d.item(NumItem));
    AfficherCorrection();
    // The caption changes at the last item, so NumItem never passes kItems and the key index stays
    // valid.
    if (NumItem == kItems) CmdSuivant->setCaption(QStringLiteral("Quitter"));
}

void ReviewWindow::AfficherCorrection() {
    // For example, a key of 3 frames zone index 2 and moves the bubble to bubbleLeft(3) with that
    // item's explanation.
    BonnePosition = m_d.key[NumItem - 1];
    EncadrerReponse(BonnePosition);
    LabRep->setCaption(m_d.why[NumItem - 1]);
    PictPointeur->move(bubbleLeft(BonnePosition), kBubbleTop);
    PictPointeur->refresh();
}

// Positions count from 1, while zone indexes count from 0.
void ReviewWindow::EncadrerReponse(int position) { shell::frameOnly(LabRecept, position - 1); }

// The review has no timer, so a "no" answer simply continues it.
void ReviewWindow::quitQuestion() {
    if (shell::confirmQuit(m_d.quitTitle)) unload();
}

} // namespace aptitude
