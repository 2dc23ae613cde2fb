/*
 * Runs the stage of choices among jobs, showing twenty series of three jobs in table order from
 * the girls' or the boys' table. Each click on a picture files the chosen job against the two
 * others in Module1 and gives 2 points to the chosen job's family. It then moves on to the next
 * series or, after the twentieth, to the results window. Between clicks the cursor rests on the
 * shown series' third job, and both the next series and the one-step undo count on that.
 */
#include "quest.h"

#include "assets/questionnaire/pictures.h"

#include "assets/common/pictures.h"
#include "assets/questionnaire/layout.h"
#include "forms/design.h"
#include "forms/services.h"

using namespace forms;

namespace quest {

FrmMetier2::FrmMetier2()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {10620, 6585},
            .picture = questionnaire::pictures::choicesWindow(),
            .releasedAtUnload = true}) {
    ImaMetier.Click = [this](int i) { ImaMetier_Click(i); };
}

void FrmMetier2::design() {
    using namespace questionnaire;
    Rows rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(image("ImaMetier").index(i).at(choicePicture(i)).stretch().pointer(common::pictures::handPointer()).in(ImaMetier));
    for (int i = 0; i < 3; ++i)
        rows.push_back(label("LabMetier").index(i).at(choiceName(i)).caption(QStringLiteral("Label1"))
                           .font(kArial, 9.75, Bold).fore(0xC00000).centred().transparent().in(LabMetier));
    rows.insert(rows.end(), {
        label("LabNumSerie").at(720, 1680, 375, 255).caption(QStringLiteral("1")).font(kArial, 12, Bold).fore(0x0000C0)
            .centred().transparent().to(LabNumSerie),
        label("LabTotSerie").at(1080, 1680, 495, 255).caption(QStringLiteral("/ 20")).font(kArial, 12, Bold)
            .fore(0x800000).transparent().to(LabTotSerie),
        label("LabRectif").at(720, 5760, 5295, 255)
            .caption(QString::fromUtf8("Clique ici pour revenir en arrière si tu t'es trompé"))
            .font(kArial, 12).fore(0x800000).transparent().pointer(common::pictures::handPointer())
            .onClick([this] { LabRectif_Click(); }).to(LabRectif),
        button("CmdQuit").at(8280, 5640, 1815, 735).caption(QStringLiteral("Quitter")).picture(common::pictures::door32())
            .onClick([this] { if (shell::confirmQuit(kTitre)) unload(); }).to(CmdQuit),
    });
    build(*this, rows);
}

void FrmMetier2::Form_Load() {
    ProgramState& m = Module1;
    LabRectif->setVisible(false);
    // NumChoix counts the choices made so far, as text; each click adds one and each undo takes
    // one away.
    m.NumChoix = QStringLiteral("0");
    const QString source = m.Sexe == QLatin1String("Fille") ? QStringLiteral("SELECT * FROM Metiers2F ORDER BY Numero")
                                                             : QStringLiteral("SELECT * FROM Metiers2G ORDER BY Numero");
    cnBase = openBase();
    rsBase.open(source, cnBase, refdb::Cursor::Static);
    // A table without the family of its jobs scores no choice.
    m_hasCategorie = rsBase.fieldNames().contains(QStringLiteral("Categorie"));
    AfficherSerie();
    NumSerie = 1;
    LabNumSerie->setCaption(QString::number(NumSerie));
}

void FrmMetier2::Form_Unload() {
    rsBase.close();
    cnBase.close();
}

void FrmMetier2::AfficherSerie() {
    for (int i = 0; i < 3; ++i) {
        // Only the second and third jobs step forward, since the first is the current record;
        // after the loop the cursor sits on the series' third job.
        if (i > 0) rsBase.moveNext();
        LabMetier[i]->setCaption(rsBase.field(QStringLiteral("Nom")).text());
        ImaMetier[i]->setPicture(jobPictureFile(rsBase.field(QStringLiteral("Image"))));
        // CategMetier keeps each shown job's family, so a click can score it without going back to
        // the record.
        CategMetier[i] = m_hasCategorie ? rsBase.field(QStringLiteral("Categorie")).textOrEmpty() : QString();
    }
}

void FrmMetier2::ImaMetier_Click(int index) {
    ProgramState& m = Module1;
    const int k = m.NumChoix.toInt() + 1;
    m.NumChoix = QString::number(k);
    m.MetierChoisi[k] = LabMetier[index]->caption();
    QString others;
    for (int i = 0; i < 3; ++i)
        if (i != index) others += LabMetier[i]->caption() + QStringLiteral(" et ");
    // Drops the trailing " et " (4 characters): with shown jobs A, B, C and a click on B, others
    // is "A et C et " and becomes "A et C".
    m.MetiersAutres[k] = others.left(others.size() - 4);
    AjouterPointsFamille(quint8(index));
    // Series 1 to 19 move on, and the click on series 20 ends the stage, so at most 20 choices
    // fill slots 1 to 20.
    if (NumSerie < 20) {
        DernierChoix = quint8(index);
        // Steps from the third job of this series to the first job of the next, which is where
        // AfficherSerie expects to start.
        rsBase.moveNext();
        AfficherSerie();
        ++NumSerie;
        LabNumSerie->setCaption(QString::number(NumSerie));
        LabRectif->setVisible(true);
    } else {
        hide();
        Forms::get<FrmResultat>().showModal();
        unload();
    }
}

void FrmMetier2::LabRectif_Click() {
    ProgramState& m = Module1;
    --NumSerie;
    m.NumChoix = QString::number(m.NumChoix.toInt() - 1);
    LabNumSerie->setCaption(QString::number(NumSerie));
    // The previous series comes back first, so that the points are taken
    // from the family the undone choice gave them to.
    for (int i = 0; i < 5; ++i) rsBase.movePrevious();
    AfficherSerie();
    // DernierChoix indexes the reloaded CategMetier, so 2 points come off the family of the job
    // chosen in that series.
    RetirerPointsFamille(DernierChoix);
    LabRectif->setVisible(false);
}

void FrmMetier2::AjouterPointsFamille(quint8 index) { Module1.addPoints(CategMetier[index], 2); }

void FrmMetier2::RetirerPointsFamille(quint8 index) { Module1.addPoints(CategMetier[index], -2); }

} // namespace quest
