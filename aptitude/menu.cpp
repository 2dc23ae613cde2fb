// The test menu and the program's introduction.
#include "tests.h"

#include "assets/aptitude/layout.h"
#include "assets/aptitude/pictures.h"
#include "assets/common/pictures.h"
#include "forms/design.h"
#include "forms/services.h"
#include "shell/kit.h"

#include <QDir>

using namespace forms;

namespace aptitude {

// These texts are shared by the trial and review windows and declared extern in tests.h.
const QString kReviewQuestion = QString::fromUtf8("Veux-tu voir les bonnes réponses ?");
const QString kReviewTitle = QString::fromUtf8("Tests - réponses");
const QString kEndTitle = QString::fromUtf8("Test terminé");

// The two lines are joined by CR LF: a description with minutes = 2 gives "Tu as 2 minutes pour
// passer ce test." followed by the OK or Annuler prompt.
QString startText(const TestDescription& d) {
    return QStringLiteral("Tu as %1 minutes pour passer ce test.").arg(d.minutes) + QStringLiteral("\r\n") +
           QStringLiteral("Clique OK pour commencer ou Annuler pour revenir au menu");
}

// Both fields are padded to two digits with zeros, so (1, 42) gives "01:42" and (0, 5) gives
// "00:05"; the width is only a minimum, so 100 minutes shows three digits.
QString chronoText(int minutes, int seconds) {
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
}

// The total of 20 is written into the text: (20, "01:42") gives "Tu as 20 bonnes réponses sur 20",
// then CR LF, then "en 01:42 minutes."
QString finishedText(int right, const QString& chrono) {
    return QStringLiteral("Tu as ") + QString::number(right) + QString::fromUtf8(" bonnes réponses sur 20") +
           QStringLiteral("\r\n") + QStringLiteral("en ") + chrono + QStringLiteral(" minutes.");
}

QString timeUpText(const TestDescription& d, int right) {
    return QString::fromUtf8("Les %1 minutes sont écoulées.").arg(d.minutes) + QStringLiteral("\r\n") +
           QStringLiteral("Tu as ") + QString::number(right) + QString::fromUtf8(" bonnes réponses sur 20");
}

// In each of the three arrays, index 0 (Comprendre) opens the guided example at once, and index 1
// (Essayer) opens the timed trial only after the start box is accepted.
FrmMenu::FrmMenu()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .client = {kMenuClientWidth, kMenuClientHeight},
            .picture = pictures::menu(),
            .releasedAtUnload = true}) {
    CmdNum.Click = [this](int i) {
        if (i == 0) open([] { Forms::get<FrmNum0>().showModal(); });
        else offerTrial(numericalTest(), [] { Forms::get<FrmNum>().showModal(); });
    };
    CmdIntrus.Click = [this](int i) {
        if (i == 0) open([] { Forms::get<FrmFigure0>().showModal(); });
        else offerTrial(figureTest(), [] { Forms::get<FrmFigure>().showModal(); });
    };
    CmdVerbal.Click = [this](int i) {
        if (i == 0) open([] { Forms::get<FrmVerbal0>().showModal(); });
        else offerTrial(verbalTest(), [] { Forms::get<FrmVerbal>().showModal(); });
    };
}

void FrmMenu::design() {
    const QString comprendre = QStringLiteral("Comprendre"), essayer = QStringLiteral("Essayer");
    build(*this, {
        button("CmdNum").index(0).at(menuNumButton(0)).caption(comprendre).in(CmdNum),
        button("CmdNum").index(1).at(menuNumButton(1)).caption(essayer).in(CmdNum),
        button("CmdIntrus").index(0).at(menuIntrusButton(0)).caption(comprendre).in(CmdIntrus),
        button("CmdIntrus").index(1).at(menuIntrusButton(1)).caption(essayer).in(CmdIntrus),
        button("CmdVerbal").index(0).at(menuVerbalButton(0)).caption(comprendre).in(CmdVerbal),
        button("CmdVerbal").index(1).at(menuVerbalButton(1)).caption(essayer).in(CmdVerbal),
        button("CmdRetour").at(menuRetour()).caption("Retour").onClick([this] { unload(); }).to(CmdRetour),
        label("LabConsi").at(menuHint()).centred().transparent().wrap().font(kComicSansMS, 12).fore(0x0000C0)
            .to(LabConsi),
        shell::mascot("ImaPtiRat").at(menuMouse()).to(ImaPtiRat),
        pictureBox("Picture1").at(menuArrow()).noBorder().picture(pictures::retour()).to(Picture1),
    });
}

// Chemin is taken here from the current folder, and the figure trial reads its item pictures under
// it; a trial opened without this load depends on Chemin being set some other way.
void FrmMenu::Form_Load() {
    ModuTests.Chemin = QDir::currentPath();
    LabConsi->setCaption(QStringLiteral("Pour comprendre le principe") + QStringLiteral("\r\n") +
                         QStringLiteral("Pour t'exercer") + QStringLiteral("\r\n") + QStringLiteral("Choisis un test"));
}

// The menu is hidden while the test window runs modally, and it is shown modally again once
// showWindow returns.
void FrmMenu::open(const std::function<void()>& showWindow) {
    hide();
    showWindow();
    showModal();
}

// Only OK opens the trial; Cancel leaves the menu as it was, and no trial window is made.
void FrmMenu::offerTrial(const TestDescription& d, const std::function<void()>& showTrial) {
    if (msgBox(startText(d), MsgButtons::OKCancel, d.startTitle) == MsgResult::OK) open(showTrial);
}

// Bundles what the shell needs: the name, the intro layout from kRecord (its intro is set in
// program.h and dereferenced here), the intro text in CR LF–joined lines, and the menu as the
// first window.
shell::Activity activity() {
    shell::Activity a;
    a.program = kProgram;
    a.intro = *kRecord.intro;
    a.introText = QString::fromUtf8("Certaines écoles font passer des tests d'aptitudes à l'entrée pour évaluer les chances de ") +
                  QString::fromUtf8("réussite dans la formation aux métiers qu'elles préparent.") + QStringLiteral("\r\n") +
                  QStringLiteral("Ce module est fait pour te faire découvrir quelques exemples de ces tests.");
    a.showFirstWindow = [] { Forms::get<FrmMenu>().showModal(); };
    return a;
}

} // namespace aptitude
