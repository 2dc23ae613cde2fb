/*
 * Builds and fills the results window and the family description window. On load, the results
 * window turns the chart-ordered scores into bar widths. It copies the family table into the
 * shared Module1 text arrays, and shows or hides both print controls from the Impression table's
 * flag. A click on a family zone stores that zone's index in Module1.NumFamille before opening the
 * description window, whose load reads the three texts at that index. The print buttons either
 * open the first report page or print the whole report.
 */
#include "quest.h"

#include "assets/questionnaire/pictures.h"

#include "assets/common/pictures.h"
#include "assets/questionnaire/layout.h"
#include "forms/design.h"
#include "shell/kit.h"

using namespace forms;

namespace quest {

FrmResultat::FrmResultat()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .client = {11880, 8730},
            .picture = questionnaire::pictures::resultsWindow(),
            .releasedAtUnload = true}) {
    // The index is stored before the modal window opens because FrmDescription::Form_Load reads
    // NumFamille to pick its texts. Zone i shows family table row i+1, since Form_Load fills the
    // slots from 0.
    LabFamille.Click = [this](int i) {
        Module1.NumFamille = quint8(i);
        Forms::get<FrmDescription>().showModal();
    };
    // Both print buttons share one handler and are told apart by their index.
    CmdImprim.Click = [this](int i) { CmdImprim_Click(i); };
}

void FrmResultat::design() {
    using namespace questionnaire;
    Rows rows;
    // Ten bars in chart order, one per family. The width given here is replaced at load by the
    // width barWidths computes from the scores.
    for (int i = 0; i < 10; ++i)
        rows.push_back(label("LabResult").index(i).at(kBarLeft, kBarTop[i], 6135, kBarHeight).back(0x00FFFF).border()
                           .in(LabResult));
    // Click zones over the family names. Their indices match the bars and the family text slots,
    // so zone i, bar i and slot i are the same family.
    for (int i = 0; i < 10; ++i)
        rows.push_back(shell::hotZone("LabFamille").index(i).at(familyZone(i))
                           .in(LabFamille));
    rows.insert(rows.end(), {
        label("LabConsi").at(1680, 8040, 2415, 615).caption(QStringLiteral("Clique sur une famille pour en savoir plus"))
            .font(kArial, 9.75, Bold | Italic).fore(0x0000C0).wrap().transparent().to(LabConsi),
        shell::mascot("Image1").at(1080, 8040, 480, 480).to(Image1),
        button("CmdImprim").index(0).at(4200, 7920, 2535, 615)
            .caption(QString::fromUtf8("           Aperçu avant impression")).in(CmdImprim),
        button("CmdImprim").index(1).at(7440, 7920, 1815, 615).caption(QStringLiteral("        Imprimer")).in(CmdImprim),
        pictureBox("PicImpr").index(0).at(4250, 8000, 480, 480).noBorder().autoSize()
            .picture(questionnaire::pictures::eye()).in(PicImpr),
        pictureBox("PicImpr").index(1).at(7500, 8000, 480, 480).noBorder().autoSize()
            .picture(questionnaire::pictures::printer()).in(PicImpr),
        button("CmdQuit").at(9720, 7920, 1575, 735).caption(QStringLiteral("Quitter")).picture(common::pictures::door32())
            .onClick([this] { unload(); }).to(CmdQuit),
    });
    build(*this, rows);
}

void FrmResultat::Form_Load() {
    ProgramState& m = Module1;
    // The bars follow chartScores order, AGR first and COM last, so bar i and zone i show the same
    // family. A width is at most 6140 twips.
    const std::array<int, 10> widths = barWidths(m.chartScores());
    for (int i = 0; i < 10; ++i) LabResult[i]->resize(widths[i], questionnaire::kBarHeight);
    refdb::Connection cnBase = openBase();
    refdb::Recordset rsBase;
    // Rows are taken in the table's order and stored from slot 0.
    rsBase.open(QStringLiteral("SELECT * FROM [Familles professionnelles]"), cnBase, refdb::Cursor::Static);
    // Eleven slots: rows past them are left out.
    for (int row = 0; !rsBase.eof() && row < int(m.IntituleFamille.size()); ++row) {
        m.IntituleFamille[row] = rsBase.field(QStringLiteral("Intitule")).text();
        m.DescriptionFamille[row] = rsBase.field(QStringLiteral("Description")).text();
        m.MetiersFamille[row] = rsBase.field(QStringLiteral("Metiers")).text();
        rsBase.moveNext();
    }
    refdb::Recordset rsImpression;
    rsImpression.open(QStringLiteral("Impression"), cnBase, refdb::Cursor::ForwardOnly);
    // Only the current row of the Impression table is read. Its flag shows or hides the preview
    // and print buttons together with their icons.
    const bool offered = rsImpression.field(QStringLiteral("Impression")).isTrue();
    for (int i = 0; i < 2; ++i) {
        CmdImprim[i]->setVisible(offered);
        PicImpr[i]->setVisible(offered);
    }
    // The recordsets are closed before the connection they were opened on.
    rsImpression.close();
    rsBase.close();
    cnBase.close();
}

void FrmResultat::CmdImprim_Click(int index) {
    // Index 0 is the preview, which opens the first report page modally over the results. Index 1
    // prints the whole report through imprimerTout without showing the pages.
    if (index == 0) Forms::get<FrmImpr>().showModal();
    else imprimerTout();
}

FrmDescription::FrmDescription()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .client = {8730, 5820},
            .picture = questionnaire::pictures::descriptionWindow(),
            .releasedAtUnload = true}) {}

void FrmDescription::design() {
    using namespace questionnaire;
    build(*this, {
        label("LabFamille").at(descriptionTitle()).font(kComicSansMS, 15.75).fore(0x800080).centred().transparent()
            .border().to(LabFamille),
        label("LabDescription").at(descriptionText()).font(kComicSansMS, 12).fore(0x800080).centred().wrap()
            .transparent().to(LabDescription),
        label("LabMetier").at(descriptionJobs()).font(kComicSansMS, 12).fore(0x000080).centred().wrap().transparent()
            .to(LabMetier),
        button("CmdOK").at(3720, 5160, 1455, 495).caption(QStringLiteral("OK")).onClick([this] { unload(); }).to(CmdOK),
    });
}

void FrmDescription::Form_Load() {
    const ProgramState& m = Module1;
    // NumFamille is the index of the clicked zone, 0 to 9, so it always falls inside the slots the
    // results window filled.
    LabFamille->setCaption(m.IntituleFamille[m.NumFamille]);
    LabDescription->setCaption(m.DescriptionFamille[m.NumFamille]);
    LabMetier->setCaption(m.MetiersFamille[m.NumFamille]);
}

} // namespace quest
