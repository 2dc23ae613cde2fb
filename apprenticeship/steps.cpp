/*
 * Runs the step-ordering board: nine caption labels sit in a pool, and each drop onto one of nine
 * slots is judged by comparing the dragged label's caption with the captions kAccepted lists for
 * that slot. A right drop goes through accepter, which flashes a tick, counts NbBonnes and then
 * writes the caption into the slot. A wrong drop goes through refuser, which beeps, flashes a
 * cross and usually counts NbErreurs. The ninth right drop calls terminer, which shows the results
 * frame graded from NbErreurs; CmdRecomm_Click puts every label, mark and slot back and zeroes
 * both counters.
 */
#include "steps.h"

#include "assets/apprenticeship/layout.h"
#include "assets/apprenticeship/pictures.h"
#include "assets/common/pictures.h"
#include "forms/design.h"
#include "forms/pause.h"
#include "forms/services.h"
#include "shell/activity.h"
#include "shell/kit.h"

using namespace forms;

namespace apprenti {

namespace L = layout;

namespace {

// One pool label: its caption as UTF-8 text and its left, top and width in twips; every label
// shares the height kStepHeight.
struct Step {
    const char* caption;
    int left, top, width;
};

// The pool, by label index.
constexpr Step kSteps[9] = {
    {"S'informer sur les métiers", 4920, 6240, 1215},
    {"Aller aux Journées Portes ouvertes des CFA", 2880, 6240, 1935},
    {"Rechercher un employeur", 6240, 6240, 1455},
    {"Signer le contrat d'appren tissage", 7440, 6840, 1695},
    {"Se pré-inscrire au CFA", 1560, 6240, 1215},
    {"Passer la visite médicale", 1560, 6840, 1815},
    {"Commencer à travailler chez l'employeur", 3480, 6840, 1935},
    {"Commencer les cours au CFA", 5520, 6840, 1815},
    {"Choisir un CAP ou un BEP", 7800, 6240, 1335},
};
constexpr int kStepHeight = 495;

// The labels each slot accepts, left to right along the time line.
const QList<int> kAccepted[9] = {{0}, {8, 1}, {8, 1}, {2}, {4}, {3}, {5}, {6, 7}, {6, 7}};

}  // namespace

// The label index must lie in 0..8, as nothing checks it; the captions hold accented letters,
// hence fromUtf8.
QString stepCaption(int label) { return QString::fromUtf8(kSteps[label].caption); }

// Turns a slot's accepted label indices into captions. Slot 1, for example, gives the captions of
// labels 8 and 1, so either of those steps is right there; labels 6 and 7 are interchangeable on
// slots 7 and 8 in the same way.
QStringList acceptedCaptions(int slot) {
    QStringList out;
    for (int label : kAccepted[slot]) out << stepCaption(label);
    return out;
}

// Zero errors (or fewer) give EXCELLENT, 1 to 9 give the second grade and 10 or more give BIEN; 4
// errors, for instance, stop at the second test.
QString resultGrade(int errors) {
    if (errors <= 0) return QStringLiteral("EXCELLENT");
    if (errors <= 9) return QStringLiteral("TRES BIEN ");
    return QStringLiteral("BIEN");
}

// With no error the comment is fixed; otherwise shell::countText chooses between the singular and
// plural noun for the count, and a full stop closes the sentence.
QString resultComment(int errors) {
    if (errors <= 0) return QString::fromUtf8("Tu n'as fait aucune erreur !");
    return QString::fromUtf8("Tu as réussi malgré ") +
           shell::countText(errors, QStringLiteral("erreur"), QStringLiteral("erreurs")) + QLatin1Char('.');
}

FrmTest3::FrmTest3()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {L::kStepsClientW, L::kStepsClientH},
            .picture = apprenticeship::pictures::steps(),
            .releasedAtUnload = true}) {
    // The slot array's handler discards the drop coordinates, since the verdict depends only on
    // which slot was hit and on the dragged control.
    LabDepose.DragDrop = [this](int i, Control* source, float, float) { LabDepose_DragDrop(i, source); };
}

void FrmTest3::design() {
    // The same dot picture goes on the nine marks and on the hidden ImaPoint, from which refuser
    // and CmdRecomm_Click take it back.
    const QPixmap point = apprenticeship::pictures::point();
    Rows rows;
    for (int i = 0; i < 9; ++i)
        rows.push_back(label("LabEtiq").index(i).at(kSteps[i].left, kSteps[i].top, kSteps[i].width, kStepHeight)
                           .caption(stepCaption(i)).back(0x0080FF).fore(0x800000).border().centred().wrap()
                           .font(kArial, 8.25).dragged(common::pictures::dragCard()).pointer(common::pictures::handPointer()).in(LabEtiq));
    // Slots start with an empty caption, and an empty caption is what makes a slot free in
    // LabDepose_DragDrop.
    for (int i = 0; i < 9; ++i)
        rows.push_back(label("LabDepose").index(i).at(L::stepSlot(i)).transparent().fore(0x0000FF)
                           .font(kMsSansSerif, 8.25, Bold).centred().wrap()
                           .then<Label>([](Label* l) {
                               // An equal inset on all four sides keeps wrapped captions clear of
                               // the slot's outline.
                               const int in = L::kSlotCaptionInside;
                               l->setInset(QMargins(in, in, in, in));
                           })
                           .in(LabDepose));
    for (int i = 0; i < 9; ++i)
        rows.push_back(image("ImaLab").index(i)
                           .at(L::kStepMarkLeft[i], L::kStepMarkTop, L::kStepMarkSize, L::kStepMarkSize)
                           .picture(point).in(ImaLab));
    // ImaBon, ImaMauvais and ImaPoint stay hidden; they only hold the tick, cross and dot pictures
    // that accepter and refuser put on the marks.
    rows.insert(rows.end(), {
        image("ImaBon").at(480, 1200, 225, 225).picture(apprenticeship::pictures::tick())
            .hidden().to(ImaBon),
        image("ImaMauvais").at(120, 1680, 225, 225).picture(apprenticeship::pictures::cross())
            .hidden().to(ImaMauvais),
        image("ImaPoint").at(120, 1200, 240, 240).picture(point).hidden().to(ImaPoint),
        label("LabConsi").at(240, 5760, 8895, 255)
            .caption(QString::fromUtf8(
                "Déplace les étiquettes à l'aide de la souris en maintenant le bouton gauche appuyé"))
            .transparent().fore(0x000080).font(kMsSansSerif, 9.75, Bold).to(LabConsi),
        image("Image1").at(480, 6120).picture(apprenticeship::pictures::figure()).to(Image1),
        shape("Shape1").at(L::stepPool()).shape(Shape::Rectangle).borderColor(0xC00000).to(Shape1),
        frame("FraResult").at(1560, 6240, 7695, 1095).caption(QString::fromUtf8("Résultats")).back(0x808000)
            .hidden().to(FraResult),
        label("LabResult").index(0).inside("FraResult").at(360, 240, 1455, 255).transparent().fore(0x00FFFF)
            .font(kArial, 12, Bold).in(LabResult),
        label("LabResult").index(1).inside("FraResult").at(360, 600, 3255, 255).transparent().fore(0xE0E0E0)
            .font(kArial, 9.75).in(LabResult),
        button("CmdRecomm").inside("FraResult").at(5520, 360, 2055, 255).caption(QStringLiteral("Recommencer"))
            .onClick([this] { CmdRecomm_Click(); }).to(CmdRecomm),
        button("CmdContinue").inside("FraResult").at(5520, 720, 2055, 255).caption(QStringLiteral("Quitter"))
            .onClick([this] { hide(); unload(); }).to(CmdContinue),
        button("CmdQuit").at(9960, 6840, 1215, 495).caption(QStringLiteral("Quitter"))
            .onClick([this] { CmdQuit_Click(); }).to(CmdQuit),
        image("ImaInfo").at(L::stepsFace().x(), L::stepsFace().y()).picture(common::pictures::smiling(32)).hidden().to(ImaInfo),
    });
    build(*this, rows);
}

void FrmTest3::Form_Load() {
    // Only the counters and the results controls are reset here; labels, slots and marks keep what
    // design gave them.
    FraResult->setVisible(false);
    ImaInfo->setVisible(false);
    NbErreurs = 0;
    NbBonnes = 0;
}

void FrmTest3::LabDepose_DragDrop(int slot, Control* source) {
    auto* dragged = dynamic_cast<Label*>(source);
    // Drops of anything other than a pool label, such as a slot or an image, are ignored before
    // any feedback is given.
    if (!dragged || !LabEtiq.contains(source)) return;
    // The arrow pointer stands during the mark feedback; resetScreenPointer restores it after
    // every branch.
    setScreenPointer(QCursor(Qt::ArrowCursor));
    // Captions are compared, not indices, so slot 1 accepts label 1 and label 8 alike.
    const bool accepted = acceptedCaptions(slot).contains(dragged->caption());
    if (!LabDepose[slot]->caption().isEmpty()) {
        // A filled slot takes nothing more, so each accepted drop fills a
        // slot of its own and the ninth leaves none empty. A label the slot
        // would accept (the other half of its pair) is a right step put
        // where its twin already is: turned back, not counted. Either way
        // the slot's mark stays hidden.
        refuser(slot, accepted ? Counted::No : Counted::Yes);
    } else if (accepted) {
        // On the ninth right drop accepter calls terminer, so the results appear before that last
        // caption is written into its slot.
        accepter(slot);
        // Input can act during accepter's mark pause; if the window was unloaded meanwhile, the
        // dragged label and the slot are left untouched.
        if (isLoaded()) {
            dragged->setVisible(false);
            LabDepose[slot]->setCaption(dragged->caption());
        }
    } else {
        refuser(slot, Counted::Yes);
    }
    resetScreenPointer();
}

void FrmTest3::accepter(int slot) {
    // The tick is held on the slot's mark, and the mark is then hidden for good.
    shell::holdMark(ImaLab[slot], ImaBon->picture(), 1);
    ImaLab[slot]->setVisible(false);  // a filled slot shows no mark
    // The clamp keeps the sum within qint16; because each slot takes only one right drop, the
    // count stops at 9.
    NbBonnes = qint16(qMin(32767, NbBonnes + 1));
    // Nine filled slots finish the board; NbErreurs is kept as it is and feeds the grade.
    if (NbBonnes == 9) terminer();
}

// Every refusal beeps and flashes the cross, but only the counted ones raise NbErreurs.
void FrmTest3::refuser(int slot, Counted counted) {
    beep();
    // The mark of a filled slot is hidden: the cross is not seen there.
    shell::holdMark(ImaLab[slot], ImaMauvais->picture(), 1, ImaPoint->picture());
    // Wrong drops can be repeated without end, so this clamp can take effect: even 40000 of them
    // leave 32767.
    if (counted == Counted::Yes) NbErreurs = qint16(qMin(32767, NbErreurs + 1));
}

void FrmTest3::terminer() {
    // Input given during the last drop's pause must not act on the results.
    endOfStage();
    LabConsi->setVisible(false);
    // Quit is disabled, so only the frame's Recommencer and Quitter buttons act while the results
    // are shown.
    CmdQuit->setEnabled(false);
    ImaInfo->setVisible(true);
    // 0 errors give EXCELLENT with "Tu n'as fait aucune erreur !"; 3 errors give the second grade
    // and a comment naming the 3 errors.
    LabResult[0]->setCaption(resultGrade(NbErreurs));
    LabResult[1]->setCaption(resultComment(NbErreurs));
    FraResult->setVisible(true);
}

// Undoes accepter for every slot: each label shows again, each mark gets the dot back and is made
// visible, and each slot caption is emptied so the slot accepts drops again.
void FrmTest3::CmdRecomm_Click() {
    CmdQuit->setEnabled(true);
    FraResult->setVisible(false);
    LabConsi->setVisible(true);
    ImaInfo->setVisible(false);
    NbErreurs = 0;
    NbBonnes = 0;
    for (int i = 0; i < 9; ++i) {
        LabEtiq[i]->setVisible(true);
        ImaLab[i]->setPicture(ImaPoint->picture());
        ImaLab[i]->setVisible(true);
        LabDepose[i]->setCaption(QString());
    }
}

// The window unloads only when shell::confirmQuit returns true; otherwise the board stays as it
// is.
void FrmTest3::CmdQuit_Click() {
    if (shell::confirmQuit(QStringLiteral("L'apprentissage"))) unload();
}

}  // namespace apprenti
