// The job sheet: the job's title, description and diplomas, and the
// documentation locker with its label shown for five seconds.
#include "torlin.h"

#include "assets/common/pictures.h"
#include "assets/jobs/layout.h"
#include "assets/jobs/pictures.h"

using namespace forms;
namespace L = torlin::layout;

namespace torlin {

namespace {

// The description and the diplomas: centred, wrapped, Comic Sans MS 12 pt,
// purple; a long text is drawn smaller, then scrolls.
Row sheetText(const QString& name, const QRect& twips) {
    return shell::fitLabel(name).at(twips).transparent().centred().wrap().font(kComicSansMS, 12).fore(0x800080);
}

const shell::LockerLook kLocker{
    .pictogram = L::kSheetKiosque,
    .stretched = true,
    .pictogramPixels = 30,
    .hiddenAt = [](int k) { return QRect(0, k * 450, 450, 450); },
    .frameCaption = QStringLiteral("Tu trouveras plus d'informations dans  le kiosque :"),
    .frame = L::kSheetCadre,
    .labelCaption = QStringLiteral("Etiquette2"),
    .label = L::kSheetEtiquette,
};

} // namespace

FrmFichMet::FrmFichMet()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {L::kSheetWidth, L::kSheetHeight},
            .picture = jobs::pictures::sheet()}) {}

void FrmFichMet::design() {
    Rows rows{
        // A title too long for one line is drawn smaller, on two lines.
        shell::fitLabel("LabIntitule").at(L::kSheetIntitule).transparent().centred().font(kArial, 15.75, Bold)
            .fore(0x0000C0).to(LabIntitule),
        sheetText("LabComm", L::kSheetComm).to(LabComm),
        sheetText("LabDpl", L::kSheetDpl).to(LabDpl),
    };
    const Rows locker = lockerRows(kLocker);
    rows.insert(rows.end(), locker.begin(), locker.end());
    rows.push_back(shell::retour(*this).font(kArial, 9.75).at(L::kSheetRetour).to(CmdRetour));
    build(*this, rows);
}

void FrmFichMet::Form_Load() {
    CadCommad->setVisible(false);
    LabIntitule->setCaption(Module1.IntituleMetier);
    LabComm->setCaption(Module1.CommentairesMetier);
    LabDpl->setCaption(Module1.EtudesMetier);
    showLocker(Module1.NumKiosque);
}

} // namespace torlin
