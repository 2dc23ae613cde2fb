/*
 * Runs the job pictures stage, showing jobs one at a time in table order from the girls' or the
 * boys' table. Each answer (Oui, Non or SaisPas) is filed in Module1's matching list, and an Oui
 * gives 2 points to the job's family. TraiterReponse does this filing and scoring for answers and
 * for the one-step undo. Recommencer restarts the stage from the scores saved at load. The stage
 * ends after the 40th answer or the table's last job and opens the choices window.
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

FrmMetier::FrmMetier()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {10095, 7440},
            .picture = questionnaire::pictures::jobsWindow(),
            .releasedAtUnload = true}) {
    LabReponse.Click = [this](int i) { LabReponse_Click(i); };
}

void FrmMetier::design() {
    using namespace questionnaire;
    Rows rows{
        image("PicMetier").at(jobPicture()).to(PicMetier),
        label("LabMetier").at(jobName()).font(kArial, 11.25, Bold).fore(0xC00000).centred().transparent().to(LabMetier),
        label("LabNumImage").at(1080, 1800, 375, 375).caption(QStringLiteral("1")).font(kArial, 12, Bold).fore(0x0000C0)
            .align(Align::Right).transparent().to(LabNumImage),
        label("LabTotImage").at(1560, 1800, 615, 255).caption(QStringLiteral("/ 40")).font(kArial, 12, Bold)
            .fore(0xC00000).transparent().to(LabTotImage),
    };
    for (int i = 0; i < 3; ++i)
        rows.push_back(shell::hotZone("LabReponse").index(i).at(jobAnswer(i)).in(LabReponse));
    rows.insert(rows.end(), {
        shell::hotZone("LabRectif").at(960, 6360, 5295, 375)
            .caption(QString::fromUtf8("Clique ici pour revenir en arrière si tu t'es trompé"))
            .font(kArial, 12).fore(0xC00000).centred()
            .onClick([this] { LabRectif_Click(); }).to(LabRectif),
        button("CmdQuit").at(7320, 6480, 2055, 735).caption(QStringLiteral("Quitter")).picture(common::pictures::door32())
            .onClick([this] { if (shell::confirmQuit(kTitre)) unload(); }).to(CmdQuit),
    });
    build(*this, rows);
}

void FrmMetier::Form_Load() {
    ProgramState& m = Module1;
    LabRectif->setVisible(false);
    DernierPoints = CptSaisPas = CptNon = 0;
    m.NbOui = m.NbNon = m.NbMetierSaisPas = 0;
    // The scores carried in from the statements stage are saved, so a restart goes back to them
    // rather than to 0.
    SauvScore = m.scores();
    const QString source = m.Sexe == QLatin1String("Fille") ? QStringLiteral("SELECT * FROM MetiersF ORDER BY Numero")
                                                             : QStringLiteral("SELECT * FROM MetiersG ORDER BY Numero");
    cnBase = openBase();
    rsBase.open(source, cnBase, refdb::Cursor::Static);
    showJob();
    NumImage = 1;
    LabNumImage->setCaption(QString::number(NumImage));
}

void FrmMetier::Form_Unload() {
    rsBase.close();
    cnBase.close();
}

void FrmMetier::showJob() {
    LabMetier->setCaption(rsBase.field(QStringLiteral("Nom")).text());
    PicMetier->setPicture(jobPictureFile(rsBase.field(QStringLiteral("Image"))));
}

void FrmMetier::LabReponse_Click(int index) {
    // The counter moves before the answer is filed: after answering job 40 it reads 41, which ends
    // the stage below.
    ++NumImage;
    LabNumImage->setCaption(QString::number(NumImage));
    const QString answers[3] = {QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("SaisPas")};
    // A restart has already reset the counter and shown the first job, so nothing more is done.
    if (!TraiterReponse(answers[index])) return;
    rsBase.moveNext();
    // The lists hold 40 jobs: a longer table ends after its 40th.
    if (rsBase.eof() || NumImage > 40) {
        hide();
        Forms::get<FrmMetier2>().showModal();
        unload();
        return;
    }
    showJob();
    LabRectif->setVisible(true);
}

bool FrmMetier::TraiterReponse(const QString& answer) {
    ProgramState& m = Module1;
    int points = 0;
    if (answer == QLatin1String("Oui")) {
        m.MetierOui[++m.NbOui] = LabMetier->caption();
        // DernierPoints holds what this answer gave, so an undo can take exactly that back.
        DernierPoints = 2;
        DerniereRep = QStringLiteral("Oui");
        points = 2;
    } else if (answer == QLatin1String("Non")) {
        m.MetierNon[++m.NbNon] = LabMetier->caption();
        DernierPoints = 0;
        // Only the 20th Non since load asks the question. If the pupil declines, answering goes on
        // and later Non answers do not ask again.
        if (++CptNon == 20 &&
            reprendreAuDebut({QString::fromUtf8("Tu as répondu très souvent NON."),
                              QString::fromUtf8("Je ne pourrais faire apparaître tes intérêts que s'il y a "
                                                "quelques réponses OUI à des métiers.")})) {
            Recommencer();
            return false;
        }
        DerniereRep = QStringLiteral("Non");
    } else if (answer == QLatin1String("Retour")) {
        // An undo takes back the points of the last answer and clears them, so a second undo would
        // take back 0; DerniereRep is left as it was.
        points = -DernierPoints;
        DernierPoints = 0;
    } else {
        DernierPoints = 0;
        m.MetierSaisPas[++m.NbMetierSaisPas] = LabMetier->caption();
        if (++CptSaisPas == 10 &&
            reprendreAuDebut({QStringLiteral("Tu as répondu beaucoup JE NE SAIS PAS."),
                              QStringLiteral("Essaie de répondre par OUI ou par NON "),
                              QStringLiteral("sinon je ne pourrais pas traiter tes réponses.")})) {
            Recommencer();
            return false;
        }
        DerniereRep = QStringLiteral("Sais pas");
    }
    // The family is read from the current record, which after an undo is the job stepped back to;
    // a Non or SaisPas adds 0.
    m.addPoints(rsBase.field(QStringLiteral("Categorie")).textOrEmpty(), points);
    return true;
}

void FrmMetier::Recommencer() {
    ProgramState& m = Module1;
    NumImage = 1;
    LabNumImage->setCaption(QStringLiteral("1"));
    // Only the counts are zeroed: old list slots stay filled but are overwritten, since the lists
    // are read up to their counts.
    m.NbOui = m.NbNon = m.NbMetierSaisPas = 0;
    m.setScores(SauvScore);
    LabRectif->setVisible(false);
    rsBase.moveFirst();
    showJob();
}

void FrmMetier::LabRectif_Click() {
    ProgramState& m = Module1;
    --NumImage;
    // Lowering the matching count drops the undone job from its list; the cursor then steps back
    // to that job so TraiterReponse scores the right family.
    if (DerniereRep == QLatin1String("Oui")) --m.NbOui;
    else if (DerniereRep == QLatin1String("Non")) --m.NbNon;
    else if (DerniereRep == QLatin1String("Sais pas")) --m.NbMetierSaisPas;
    LabNumImage->setCaption(QString::number(NumImage));
    rsBase.movePrevious();
    showJob();
    TraiterReponse(QStringLiteral("Retour"));
    // The label stays hidden until the next answer, so only one answer can be undone.
    LabRectif->setVisible(false);
}

} // namespace quest
