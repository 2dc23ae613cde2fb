/*
 * Starts the questionnaire: activity() gives the shell the introduction, a hook that stores the
 * working folder in Module1.Chemin, and the opening of the identification window. That window asks
 * for the pupil's gender through two clickable zones and for a first name. Once both are given, it
 * opens the statements window.
 */
#include "quest.h"

#include "assets/questionnaire/pictures.h"

#include "assets/common/pictures.h"
#include "assets/questionnaire/layout.h"
#include "forms/design.h"
#include "forms/services.h"
#include "shell/kit.h"

#include <QDir>

using namespace forms;

namespace quest {

FrmIdent::FrmIdent()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {6975, 4860},
            .picture = questionnaire::pictures::identWindow(),
            .releasedAtUnload = true}) {
    // Both zones share one handler, which receives the index of the zone clicked.
    LabIdent.Click = [this](int i) { LabIdent_Click(i); };
}

void FrmIdent::design() {
    using namespace questionnaire;
    build(*this, {
        shell::hotZone("LabIdent").index(0).at(identZone(0)).in(LabIdent),
        shell::hotZone("LabIdent").index(1).at(identZone(1)).in(LabIdent),
        textBox("TxbNom").at(identName()).back(0xFFFF00).fore(0xC00000).font(kArial, 9.75, Bold).to(TxbNom),
        button("CmdSuite").at(4080, 4200, 2415, 495).caption(QStringLiteral("Continuer  >>>"))
            .onClick([this] { CmdSuite_Click(); }).to(CmdSuite),
        label("LabConsi").at(120, 1920, 1335, 735).caption(QString::fromUtf8("Clique sur l'icone et tape ton prénom"))
            .font(kMsSansSerif, 8.25, Bold).fore(0x0000C0).centred().wrap().transparent().to(LabConsi),
        shell::mascot("ImaPtiRat").at(120, 2640, 480, 480).to(ImaPtiRat),
    });
    TxbNom->setFocus();
}

void FrmIdent::LabIdent_Click(int index) {
    shell::frameOnly(LabIdent, index);
    // Zone 0 stands for a boy and zone 1 for a girl; later stages pick their job tables by
    // comparing Sexe with "Fille".
    Module1.Sexe = index == 0 ? QStringLiteral("Garcon") : QStringLiteral("Fille");
}

void FrmIdent::CmdSuite_Click() {
    ProgramState& m = Module1;
    // The gender is checked before the name, and each missing answer stops here with a message.
    if (m.Sexe.isEmpty()) {
        msgBox(QString::fromUtf8("Tu as oublié d'indiquer si tu es un Garçon ou une Fille !"), MsgButtons::OK, kTitre);
        return;
    }
    if (TxbNom->text().isEmpty()) {
        msgBox(QString::fromUtf8("Tu as oublié d'indiquer ton prénom !"), MsgButtons::OK, kTitre);
        TxbNom->setFocus();
        return;
    }
    m.Prenom = TxbNom->text();
    // The statements window runs modally, so this window unloads only after that window closes.
    Forms::get<FrmQuest>().showModal();
    unload();
}

shell::Activity activity() {
    shell::Activity a;
    a.program = kProgram;
    a.intro = *kRecord.intro;
    a.introText = QString::fromUtf8("Ce questionnaire a pour but de faire apparaître tes goûts "
                                    "en matière d'activités professionnelles.") +
                  QStringLiteral("\r\n") +
                  QString::fromUtf8("Tu vas indiquer ce que tu aimes et ce que tu n'aimes pas. "
                                    "L'ordinateur regroupera ensuite "
                                    "tes réponses et les classera selon de grandes catégories d'intérêts. "
                                    "Tu trouveras ainsi quelques idées de métiers correspondant à ce que tu aimes faire.");
    // Chemin is the base of the Images folder that jobPictureFile reads job pictures from.
    a.saveChemin = [] { Module1.Chemin = QDir::currentPath(); };
    a.showFirstWindow = [] { Forms::get<FrmIdent>().showModal(); };
    return a;
}

} // namespace quest
