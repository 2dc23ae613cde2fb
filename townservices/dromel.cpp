/*
 * Runs the town-services quiz: twenty items, ten needs and then ten professionals, each answered
 * by a click on one of the places on the town map. InitBesoins supplies the items with the place
 * numbers that count as right. startGame resets the score, the item number and the display. Each
 * LabRecept click judges the current item, shows a face, moves on, and after the last item shows
 * the score and asks whether to play again. activity() gives the shell the introduction text and
 * opens FrmService1 modally.
 */
#include "dromel.h"

#include "assets/common/pictures.h"
#include "assets/townservices/layout.h"
#include "assets/townservices/pictures.h"
#include "forms/design.h"
#include "forms/pause.h"
#include "forms/services.h"
#include "shell/kit.h"

using namespace forms;
using namespace townservices;

namespace dromel {

namespace {
constexpr quint32 kNeedsBack = 0x800080;          // purple: items 1 to 10
constexpr quint32 kProfessionalsBack = 0x004080;  // brown: items 11 to 20
// A leading line break, put before the shorter texts only; the three longest texts start on the
// first line.
const QString kBr = QStringLiteral("\r\n");
} // namespace

// Every item names two right places, and an item with a single right place repeats it: Se nourrir
// accepts place 2 or 6, Se soigner only place 9. The empty 21st item is what LabBesoin shows after
// the twentieth answer, so m_items[NumBesoin] stays in range.
std::array<Item, kItemCount + 1> InitBesoins() {
    return {{
        {kBr + QStringLiteral("Se nourrir"), 2, 6},
        {kBr + QStringLiteral("Apprendre à lire"), 5, 5},
        {kBr + QStringLiteral("Se soigner"), 9, 9},
        {kBr + QStringLiteral("Se loger"), 0, 0},
        {kBr + QStringLiteral("Préparer un métier"), 4, 4},
        {kBr + QStringLiteral("Se distraire"), 8, 8},
        {kBr + QStringLiteral("Se défendre"), 1, 1},
        {kBr + QStringLiteral("Voyager"), 3, 3},
        {kBr + QStringLiteral("S'habiller"), 2, 2},
        {kBr + QStringLiteral("Entretenir sa voiture"), 7, 7},
        {kBr + QStringLiteral("Boulanger"), 6, 6},
        {kBr + QStringLiteral("Agent de police"), 1, 1},
        {kBr + QStringLiteral("Infirmier"), 9, 9},
        {kBr + QStringLiteral("Maçon"), 0, 0},
        {QStringLiteral("Professeur des écoles"), 5, 5},
        {QStringLiteral("Mécanicien automobile"), 7, 7},
        {QStringLiteral("Conseiller d'éducation"), 4, 4},
        {kBr + QStringLiteral("Chef de gare"), 3, 3},
        {kBr + QStringLiteral("Caissière"), 2, 2},
        {kBr + QStringLiteral("Aide soignant"), 9, 9},
        {QString(), 0, 0},
    }};
}

FrmService1::FrmService1()
    : Form({.caption = QStringLiteral("Ostral5"),
            .icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {kClientWidth, kClientHeight},
            .picture = pictures::map(),
            .releasedAtUnload = true}) {
    // Each hot zone passes its index k, the place number that is compared with Reponse1 and
    // Reponse2.
    LabRecept.Click = [this](int k) { LabRecept_Click(k); };
}

void FrmService1::design() {
    Rows rows;
    // One click zone per place, index k placed at placeZone(k), all gathered in the LabRecept
    // array.
    for (int k = 0; k < kPlaceCount; ++k)
        rows.push_back(shell::hotZone("LabRecept").index(k).at(placeZone(k)).in(LabRecept));
    rows.insert(rows.end(), {
        label("LabBesoin").at(itemRect()).caption(QStringLiteral("Préparer un diplôme professionnel"))
            .centred().font(kArial, 12, Bold).fore(0x00FFFF).back(kNeedsBack).to(LabBesoin),
        label("LabItem").at(itemNumberRect()).caption(QStringLiteral("1")).align(Align::Right).transparent()
            .font(kArial, 12, Bold).fore(0xC00000).to(LabItem),
        label("LabTotItem").at(itemTotalRect()).caption(QStringLiteral("/ 20")).align(Align::Right).transparent()
            .font(kArial, 12, Bold).fore(0xC00000).to(LabTotItem),
        image("ImaTitre2").at(headingRect()).picture(pictures::heading2())
            .to(ImaTitre2),
        image("ImaBon").at(faceRect()).picture(common::pictures::smiling(32)).to(ImaBon),
        image("ImaMauvais").at(faceRect()).picture(common::pictures::sad(32)).to(ImaMauvais),
        pictureBox("PicScore").at(scoreRect()).noBorder().picture(pictures::score())
            .to(PicScore),
        label("LabScore").inside("PicScore").at(scoreTextRect()).caption(QStringLiteral("1 / 20")).centred()
            .transparent().font(kArial, 15.75, Bold).fore(0x800080).to(LabScore),
        label("LabConsi").at(instructionRect()).caption(QStringLiteral("Clique sur le bon service")).centred()
            .transparent().font(kArial, 12, Bold).fore(0x000080).to(LabConsi),
        shell::mascot("Image1").at(mascotRect()).to(Image1),
        button("CmdQuit").at(quitRect()).caption(QStringLiteral("Quitter")).picture(common::pictures::door32())
            .onClick([this] { CmdQuit_Click(); }).to(CmdQuit),
    });
    build(*this, rows);
}

void FrmService1::Form_Load() {
    // Both faces start hidden; after each click holdShown shows one of them.
    ImaBon->setVisible(false);
    ImaMauvais->setVisible(false);
    startGame();
}

// The first need, under the needs' words, on purple, and no score yet.
void FrmService1::startGame() {
    CmdQuit->setEnabled(true);
    PicScore->setVisible(false);
    LabScore->setVisible(false);
    // The score lives in the shared ModDromel state rather than in the form, and each new game
    // clears it here.
    ModDromel.NbBon = 0;
    NumBesoin = 0;
    // Each game takes a fresh copy of the items.
    m_items = InitBesoins();
    LabBesoin->setCaption(m_items[0].Besoin);
    ImaTitre2->setVisible(false);
    // Restores the needs' purple, undoing the switch to brown made halfway through the previous
    // game.
    LabBesoin->setBackColor(bgr(kNeedsBack));
    LabItem->setCaption(QStringLiteral("1"));
}

void FrmService1::LabRecept_Click(int index) {
    // A click that reaches the window once the last item is answered (given
    // during the pauses that follow it) has no item to be judged against.
    if (NumBesoin >= kItemCount) return;
    const Item& item = m_items[NumBesoin];
    Image* face = ImaMauvais;
    // Right when the clicked place is either answer; for Se nourrir (2, 6), a click on place 6
    // scores and a click on place 5 does not.
    if (index == item.Reponse1 || index == item.Reponse2) {
        ++ModDromel.NbBon;
        face = ImaBon;
    }
    shell::holdShown(face, 2);

    ++NumBesoin;
    // Once NumBesoin reaches 20 this shows the empty 21st item, which clears the label.
    LabBesoin->setCaption(m_items[NumBesoin].Besoin);
    // The counter stops at 20 rather than reading 21.
    if (NumBesoin < kItemCount) LabItem->setCaption(QString::number(NumBesoin + 1));
    // After the tenth answer (NumBesoin 10), item 11, the first professional, shows on brown under
    // the second heading.
    if (NumBesoin == kItemCount / 2) {
        ImaTitre2->setVisible(true);
        LabBesoin->setBackColor(bgr(kProfessionalsBack));
    }
    if (NumBesoin < kItemCount) return;

    LabScore->setCaption(QString::number(ModDromel.NbBon) + QStringLiteral(" / 20"));
    PicScore->setVisible(true);
    LabScore->setVisible(true);
    // Quit stays disabled while the score is held and the question is asked; startGame enables it
    // again.
    CmdQuit->setEnabled(false);
    // Repaints before Pause(3) so the score is shown during the pause.
    refresh();
    Pause(3);
    // Clicks given while the score was held must not answer the question
    // the pupil has not seen yet.
    endOfStage();
    // Yes starts a new game on the same form; any other answer unloads it.
    if (msgBox(QStringLiteral("Veux-tu recommencer ?"), MsgButtons::YesNo, QStringLiteral("Ostral5")) ==
        MsgResult::Yes) {
        startGame();
    } else {
        unload();
    }
}

void FrmService1::CmdQuit_Click() {
    // Unloads only when the pupil confirms.
    if (shell::confirmQuit(QStringLiteral("Services en ville"))) unload();
}

shell::Activity activity() {
    shell::Activity a;
    a.program = kProgram;
    // kRecord.intro is dereferenced, so this program's record must have an intro.
    a.intro = *kRecord.intro;
    a.introText = QStringLiteral("Dans ma ville, je peux trouver des services pour répondre à mes ") +
                  QStringLiteral("besoins.") + kBr + QStringLiteral("Dans ma ville, il y a des métiers liés à ces services.") +
                  kBr + QStringLiteral("A moi de les retrouver !");
    // The window is taken from Forms::get and shown modally when the shell opens the first window.
    a.showFirstWindow = [] { Forms::get<FrmService1>().showModal(); };
    return a;
}

} // namespace dromel
