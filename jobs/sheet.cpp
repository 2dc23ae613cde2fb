// The job sheet: the job's title, description and diplomas, and the
// documentation locker with its label shown for five seconds.
#include "torlin.h"

#include "common/pictures.h"
#include "jobs/layout.h"
#include "jobs/pictures.h"
#include "lockers/pictures.h"
#include "textfit.h"

using namespace forms;
namespace L = torlin::layout;

namespace torlin {

namespace {

// The description and the diplomas: centred, wrapped, Comic Sans MS 12 pt,
// purple; a long text is drawn smaller, then scrolls.
Row sheetText(const QString& name, const QRect& twips) {
    return label(name).as<fitting::FitLabel>().at(twips).transparent().centred().wrap().font(kComicSansMS, 12)
        .fore(0x800080);
}

} // namespace

FrmFichMet::FrmFichMet()
    : Form({.icon = pics::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {L::kSheetWidth, L::kSheetHeight},
            .picture = pictures::sheet()}) {}

void FrmFichMet::design() {
    Rows rows{
        // A title too long for one line is drawn smaller, on two lines.
        label("LabIntitule").as<fitting::FitLabel>().at(L::kSheetIntitule).transparent().centred()
            .font(kArial, 15.75, Bold).fore(0x0000C0).to(LabIntitule),
        sheetText("LabComm", L::kSheetComm).to(LabComm),
        sheetText("LabDpl", L::kSheetDpl).to(LabDpl),
        image("ImaKiosque").stretch().pointer(pics::handPointer()).at(L::kSheetKiosque)
            .onClick([this] { ImaKiosque_Click(); }).to(ImaKiosque),
    };
    for (int i = 0; i < refdb::codes::lockerCount; ++i)
        rows.push_back(image("ImaPicto").index(i).stretch().picture(lockers::pictogram(i + 1, 30))
                           .at(0, i * 450, 450, 450).hidden().in(ImaPicto));
    rows.insert(rows.end(), {
        frame("CadCommad").caption(QStringLiteral("Tu trouveras plus d'informations dans  le kiosque :")).flat()
            .back(0xE0E0E0).fore(0x800000).at(L::kSheetCadre).to(CadCommad),
        label("EtiCommad").inside("CadCommad").caption(QStringLiteral("Etiquette2")).back(0xE0E0E0).fore(0x800080)
            .centred().font(kMsSansSerif, 9.75, Bold).at(L::kSheetEtiquette).to(EtiCommad),
        timer("Minuterie1").interval(5000).onTimer([this] { Minuterie1_Timer(); }).to(Minuterie1),
        shell::retour(*this).font(kArial, 9.75).at(L::kSheetRetour).to(CmdRetour),
    });
    build(*this, rows);
}

void FrmFichMet::Form_Load() {
    CadCommad->setVisible(false);
    LabIntitule->setCaption(Module1.IntituleMetier);
    LabComm->setCaption(Module1.CommentairesMetier);
    LabDpl->setCaption(Module1.EtudesMetier);
    // A locker number outside 1 to 18 (or none) has no pictogram: the sheet
    // then shows none and the click shows nothing.
    const auto index = refdb::codes::pictogramIndex(Module1.NumKiosque);
    m_hasLocker = index.has_value();
    ImaKiosque->setPicture(m_hasLocker ? ImaPicto[*index]->picture() : QPixmap());
    ImaKiosque->setMousePointer(m_hasLocker ? pics::handPointer() : QCursor());
}

void FrmFichMet::ImaKiosque_Click() {
    if (!m_hasLocker) return;
    CadCommad->setVisible(true);
    EtiCommad->setCaption(refdb::LibelleKiosque(Module1.NumKiosque));
    // Turning the timer on restarts its count: the label stays five full
    // seconds after the last click.
    Minuterie1->setEnabled(true);
}

void FrmFichMet::Minuterie1_Timer() {
    CadCommad->setVisible(false);
    Minuterie1->setEnabled(false);
}

} // namespace torlin
