/*
 * Runs a matching game where twelve school staff, each a portrait, a job name and a transparent
 * drag handle, are dropped onto six description boxes, in two stages of six. Each box is made of a
 * portrait, a name band, a face place and a description, and a drop on any of the first three goes
 * to VerifierDepot. Tour chooses which six people the boxes expect. A correct drop fills the box
 * and hides that person, and a wrong one counts an error. Once every box is filled, the first
 * stage hands over to the second, and the second shows the score frame that CmdRecomm hides again.
 */
#include "varnok.h"

#include "assets/common/pictures.h"
#include "assets/schooljobs/layout.h"
#include "assets/schooljobs/pictures.h"
#include "forms/design.h"
#include "forms/services.h"
#include "shell/kit.h"

using namespace forms;
using namespace schooljobs;

namespace varnok {

namespace {

// CR LF pair, used to break lines inside captions.
const QString kBr = QStringLiteral("\r\n");
// Caption of an empty name band; whether a box is filled is judged only by comparing its caption
// with this text.
const QString kEmpty = QStringLiteral("?");

// The job names, person by person.
const char* const kJobs[kPersonCount] = {
    "Documentaliste", "Médecin scolaire", "Principal", "Directeur SEGPA", "Conseiller d'orientation", "Gardien",
    "Conseiller d'éducation", "Agent d'entretien", "Professeur", "Cuisinier", "Assistant social", "Infirmier",
};

} // namespace

// Box k of stage s describes person k + 6*s: stage 0 gives persons 0 to 5 and any other stage
// gives persons 6 to 11, the same pairing that VerifierDepot checks.
QStringList FrmMain::descriptions(int stage) {
    if (stage == 0)
        return {
            QStringLiteral("Responsable du CDI. ") + kBr +
                QStringLiteral("Organise les prêts des livres, aide à la recherche des documents et au travail personnel."),
            QStringLiteral("Effectue les visites médicales, les vaccinations obligatoires. ") +
                QStringLiteral("Donne son avis pour l'orientation des élèves."),
            QStringLiteral("Organise la vie du collège dont il est responsable : emploi du temps, ") +
                QStringLiteral("conseil d'administration, conseils de classes..."),
            QStringLiteral("Est responsable de la SEGPA. Coordonne les ") + kBr +
                QStringLiteral("les activités des enseignants, s'occupe de la scolarité des élèves."),
            QStringLiteral("Aide les élèves à choisir une orientation, en les aidant à mieux se connaître, ") +
                QStringLiteral("à mieux connaître les métiers et les études."),
            QStringLiteral("Assure l'ouverture et la fermeture du collège, accueille et guide les visiteurs, ") +
                QStringLiteral("s'occupe du standard téléphonique."),
        };
    return {
        QStringLiteral("Est chargé du contrôle de la présence des élèves, ") +
            QStringLiteral("de la discipline. Aide les élèves dans leur vie quotidienne au collège."),
        QStringLiteral("Entretient les locaux, les maintient propres, ") +
            QStringLiteral("assure le service à la cantine, nettoie la cour et s'occupe des espaces verts..."),
        QStringLiteral("Enseigne une ou plusieurs disciplines, aide et ") +
            QStringLiteral("conseille les élèves, participe aux conseils de classes..."),
        QStringLiteral("Participe à l'élaboration des menus, prépare les plats ") +
            QStringLiteral("pour les élèves et les professeurs à la cantine."),
        QStringLiteral("Aide les élèves à résoudre leurs problèmes personnels, au collège ") +
            QStringLiteral("ou dans leur famille. Donne son avis dans l'équipe éducative."),
        QStringLiteral("Assure les soins d'urgence, ") +
            QStringLiteral("aide le médecin dans le suivi des dossiers médicaux, organise ") +
            QStringLiteral("des séances d'information sur la santé."),
    };
}

// The drop coordinates are ignored and k is the box index, so a drop anywhere on a box's portrait,
// name band or face is judged the same way.
FrmMain::FrmMain()
    : Form({.caption = QStringLiteral("Ostral5"),
            .icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {kClientWidth, kClientHeight},
            .picture = pictures::board(),
            .releasedAtUnload = true}) {
    ImaRecept.DragDrop = [this](int k, Control* source, float, float) { VerifierDepot(k, source); };
    LabRecep.DragDrop = [this](int k, Control* source, float, float) { VerifierDepot(k, source); };
    // The face's place lies over the band's left end: a drop there is a
    // drop on the box too.
    ImaCtrl.DragDrop = [this](int k, Control* source, float, float) { VerifierDepot(k, source); };
}

void FrmMain::design() {
    const QPixmap question = pictures::question();
    Rows rows;
    // The arrays, each made after the one it lies over: the handles over
    // the portraits and names, the faces over the name bands.
    for (int i = 0; i < kPersonCount; ++i)
        rows.push_back(image("ImaPerso").index(i).at(portraitRect(i)).picture(pictures::person(i)).in(ImaPerso));
    for (int i = 0; i < kPersonCount; ++i)
        rows.push_back(label("LabPerso").index(i).at(personNameRect(i)).caption(QString::fromUtf8(kJobs[i]))
                           .border().centred().fore(0x00FFFF).back(0xC00000).in(LabPerso));
    for (int i = 0; i < kPersonCount; ++i)
        rows.push_back(label("LabAttrap").index(i).at(handleRect(i)).transparent()
                           .dragged(common::pictures::dragCard()).pointer(common::pictures::handPointer()).in(LabAttrap));
    for (int k = 0; k < kBoxCount; ++k)
        rows.push_back(image("ImaRecept").index(k).at(boxPortraitRect(k)).picture(question).in(ImaRecept));
    for (int k = 0; k < kBoxCount; ++k)
        rows.push_back(label("LabRecep").index(k).at(boxNameRect(k)).caption(kEmpty).centred().fore(0x00FFFF)
                           .back(0xC00000).in(LabRecep));
    for (int k = 0; k < kBoxCount; ++k) rows.push_back(image("ImaCtrl").index(k).at(boxFaceRect(k)).in(ImaCtrl));
    for (int k = 0; k < kBoxCount; ++k)
        rows.push_back(label("LabInfo").index(k).at(boxInfoRect(k)).centred().fore(0x00FFFF).back(0x000080)
                           .in(LabInfo));
    // ImaQuest, ImaBon and ImaMauvais are hidden at each restart and serve only as stores of the
    // question, smiling and sad pictures that other controls copy.
    rows.insert(rows.end(), {
        image("ImaQuest").at(1680, 3960, 480, 480).picture(question).to(ImaQuest),
        image("ImaBon").at(3600, 3960, 525, 510).picture(pictures::smiling())
            .to(ImaBon),
        image("ImaMauvais").at(5640, 4080, 480, 480).picture(common::pictures::sad(32)).to(ImaMauvais),
        label("Label1").at(instructionRect())
            .caption(QStringLiteral("Attrape les personnages avec la souris et déplace les dans la bonne case"))
            .transparent().font(kMsSansSerif, 9.75, Bold).fore(0x000080).to(Label1),
        shell::mascot("Image1").at(mascotRect()).to(Image1),
        label("LabContinu").at(noticeRect()).caption(QStringLiteral("Bien. On continue..."))
            .transparent().font(kArial, 12, Bold | Italic).fore(0xC00000).to(LabContinu),
        button("CmdRetour").at(retourRect()).caption(QStringLiteral("Retour"))
            .onClick([this] { CmdRetour_Click(); }).to(CmdRetour),
        pictureBox("PictRetour").at(retourIconRect()).noBorder().picture(common::pictures::arrowLeft32()).to(PictRetour),
        frame("FraScore").at(scoreRect()).caption(QStringLiteral("Résultats")).back(0x800080).fore(0x00FFFF)
            .to(FraScore),
        label("LabEval").inside("FraScore").at(480, 360, 2655, 375).caption(QStringLiteral("EXCELLENT")).border()
            .centred().font(kArial, 12, Bold).fore(0x0000FF).back(0xFFFF00).to(LabEval),
        label("LabComm").inside("FraScore").at(480, 840, 2655, 615)
            .caption(QStringLiteral("Tu as réussi sans erreur")).transparent().centred().font(kArial, 12)
            .fore(0x00FFFF).to(LabComm),
        button("CmdRecomm").inside("FraScore").at(240, 1680, 1455, 375).caption(QStringLiteral("Recommencer"))
            .onClick([this] { CmdRecomm_Click(); }).to(CmdRecomm),
        button("CmdQuit").inside("FraScore").at(1920, 1680, 1335, 375).caption(QStringLiteral("Quitter"))
            .onClick([this] { unload(); }).to(CmdQuit),
    });
    build(*this, rows);
}

// Load takes the same path as Recommencer, so the first game and every new game start from one
// state.
void FrmMain::Form_Load() { CmdRecomm_Click(); }

// Writes all six box descriptions; descriptions() must return at least kBoxCount texts.
void FrmMain::AfficheDescriptions1() {
    const QStringList texts = descriptions(0);
    for (int k = 0; k < kBoxCount; ++k) LabInfo[k]->setCaption(texts[k]);
}

void FrmMain::AfficheDescriptions2() {
    const QStringList texts = descriptions(1);
    for (int k = 0; k < kBoxCount; ++k) LabInfo[k]->setCaption(texts[k]);
}

// The question picture is taken from the hidden ImaQuest, so every empty box shows the same
// picture as at design time.
void FrmMain::emptyBoxes() {
    for (int k = 0; k < kBoxCount; ++k) {
        ImaRecept[k]->setPicture(ImaQuest->picture());
        LabRecep[k]->setCaption(kEmpty);
    }
}

// Only the drag handles are judged; a drop of any other control, or of none, changes nothing and
// counts no error.
void FrmMain::VerifierDepot(int index, Control* source) {
    if (!source || !LabAttrap.contains(source)) return;
    // In the first stage box k expects person k, and in the second it expects person k +
    // kBoxCount: box 2 expects person 2, then person 8, the teacher.
    const int expected = Tour == 0 ? index : index + kBoxCount;
    if (source->index != expected) {
        beep();
        // Shows the sad face on this box's face place for 2, then leaves it with an empty picture.
        shell::holdMark(ImaCtrl[index], ImaMauvais->picture(), 2, QPixmap());
        // A box that already holds its person shows that person again.
        const bool filled = LabRecep[index]->caption() != kEmpty;
        ImaRecept[index]->setPicture(filled ? ImaPerso[expected]->picture() : ImaQuest->picture());
        // Every wrong drop counts, even a repeat on the same box, and the count is not reset
        // between stages.
        ++NbErreurs;
        return;
    }

    shell::holdMark(ImaCtrl[index], ImaBon->picture(), 2, QPixmap());
    ImaRecept[index]->setPicture(ImaPerso[expected]->picture());
    LabRecep[index]->setCaption(LabPerso[expected]->caption());
    // Hiding the handle as well as the portrait and name stops the same person from being dragged
    // again.
    ImaPerso[expected]->setVisible(false);
    LabPerso[expected]->setVisible(false);
    LabAttrap[expected]->setVisible(false);

    // The stage goes on while any name band still shows the empty caption.
    for (int k = 0; k < kBoxCount; ++k)
        if (LabRecep[k]->caption() == kEmpty) return;

    // Tour is nonzero only once the second stage's six boxes are all filled.
    if (Tour != 0) {
        // Input given during the last drop's face must not reach the result.
        endOfStage();
        FraScore->setVisible(true);
        if (NbErreurs == 0) {
            LabEval->setCaption(QStringLiteral("EXCELLENT"));
            LabComm->setCaption(QStringLiteral("Tu as réussi sans aucune erreur !"));
        } else {
            LabEval->setCaption(QStringLiteral("TRES BIEN"));
            LabComm->setCaption(QStringLiteral("Tu as réussi malgré ") +
                                shell::countText(NbErreurs, QStringLiteral("erreur"), QStringLiteral("erreurs")) +
                                QStringLiteral("."));
        }
        // Retour stays disabled while the result shows; Recommencer enables it again.
        CmdRetour->setEnabled(false);
        return;
    }
    // The first stage is done: persons 0 to 5 are hidden, persons 6 to 11 have been visible since
    // the restart, and the boxes are emptied and relabelled before Tour moves to 1.
    shell::holdShown(LabContinu, 2);
    emptyBoxes();
    AfficheDescriptions2();
    Tour = 1;
    // Drops given before the second stage was on screen are not judged
    // against it.
    endOfStage();
}

// A new game, as at load: every person in the pool, the boxes empty, the
// first stage's descriptions, no error.
void FrmMain::CmdRecomm_Click() {
    // Undoes everything a finished game leaves behind: the score frame, the disabled Retour, the
    // notice and every hidden person.
    CmdRetour->setEnabled(true);
    FraScore->setVisible(false);
    LabContinu->setVisible(false);
    ImaQuest->setVisible(false);
    ImaBon->setVisible(false);
    ImaMauvais->setVisible(false);
    Tour = 0;
    NbErreurs = 0;
    // All twelve people return, including the six hidden during the first stage.
    for (int i = 0; i < kPersonCount; ++i) {
        ImaPerso[i]->setVisible(true);
        LabPerso[i]->setVisible(true);
        LabAttrap[i]->setVisible(true);
    }
    emptyBoxes();
    AfficheDescriptions1();
}

// Leaves only if the pupil confirms, and otherwise the game goes on unchanged.
void FrmMain::CmdRetour_Click() {
    if (shell::confirmQuit(QStringLiteral("Les métiers du collège"))) unload();
}

// Describes this program to the shell: its introduction layout from kRecord, the introduction
// text, and how to open FrmMain.
shell::Activity activity() {
    shell::Activity a;
    a.program = kProgram;
    a.intro = *kRecord.intro;
    a.introText = QStringLiteral("Au collège, tu rencontres beaucoup d'adultes qui travaillent.") + kBr +
                  QStringLiteral("Mais connais-tu bien les métiers de ces personnes ? ") + kBr + kBr +
                  QStringLiteral("A toi de tester ta connaissance de ces métiers.");
    // The main form comes from Forms::get and is shown modally.
    a.showFirstWindow = [] { Forms::get<FrmMain>().showModal(); };
    return a;
}

} // namespace varnok
