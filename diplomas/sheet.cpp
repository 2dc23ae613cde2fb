// The diploma sheet: type, title, four tabs of text and the documentation
// locker with its label shown for five seconds.
#include "calvex.h"

#include "assets/common/pictures.h"
#include "assets/diplomas/layout.h"
#include "assets/diplomas/pictures.h"
#include "forms/twips.h"

#include <QScrollBar>

using namespace forms;

namespace calvex {

namespace {

constexpr int kPictogramTwips = 750;  // 50 x 50 pixels

// Locker look handed to lockerRows. hiddenAt places hidden pictogram k in a column of nine: column
// k / 9, row k % 9, at a 54 step. For example, k = 10 gives column 1 and row 1, so both
// coordinates are forms::twips(58). k = 17 gives forms::twips(58) and forms::twips(436).
const shell::LockerLook kLocker{
    .pictogram = layout::kLocker,
    .framed = true,
    .pictogramPixels = 50,
    // Two hidden columns on the left.
    .hiddenAt = [](int k) {
        return QRect(forms::twips(4 + (k / 9) * 54), forms::twips(4 + (k % 9) * 54), kPictogramTwips, kPictogramTwips);
    },
    .frameCaption = QString::fromUtf8("L'intitulé du kiosque :"),
    .frame = layout::kLockerFrame,
    .label = layout::kLockerLabel,
};

} // namespace

// ---- FrmFicheDpl ----

FrmFicheDpl::FrmFicheDpl()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .client = {layout::kSheetWidth, layout::kSheetHeight},
            .picture = diplomas::pictures::sheet(),
            .releasedAtUnload = true}) {
    // Each of the four tab labels reports its own index, so a single handler serves every tab.
    LabOption.Click = [this](int i) { LabOption_Click(i); };
}

// Rows are appended in this order: type, title, text panel, the four tabs, the locker's controls,
// then hint, mascot and Retour. build then creates them all on this form.
void FrmFicheDpl::design() {
    static const char* tabs[4] = {"Présentation", "Matières", "Poursuite d'études", "Pour en savoir plus"};
    Rows rows{
        label("LabTypDpl").transparent().centred().fore(0x00FFFF).font(kArial, 14.25, Bold).noMnemonic()
            .at(layout::kSheetType).to(LabTypDpl),
        label("LabIntitule").transparent().centred().fore(0xFFFFFF).font(kArial, 14, Bold).noMnemonic()
            .at(layout::kSheetTitle).to(LabIntitule),
        shell::fitLabel("LabCommentaire", shell::FitLabel::Fit::Scroll).transparent().centred().fore(0x800000)
            .font(kArial, 12, Bold).at(layout::kTextLeft, layout::kTextDesignTop, layout::kTextWidth, layout::kTextHeight)
            .then<shell::FitLabel>([](shell::FitLabel* l) { l->setBottomLimit(layout::kTextBottom); })
            .to(LabCommentaire),
    };
    for (int i = 0; i < 4; ++i)
        rows.push_back(label("LabOption").index(i).caption(QString::fromUtf8(tabs[i])).transparent().centred()
                           .fore(0xC00000).font(kArial, 11.25, Bold).pointer(common::pictures::handPointer())
                           .at(layout::sheetTab(i)).in(LabOption));
    // The locker's pictogram, hidden pictograms, frame and label come from lockerRows built on
    // kLocker.
    const Rows locker = lockerRows(kLocker);
    rows.insert(rows.end(), locker.begin(), locker.end());
    rows.insert(rows.end(), {
        shell::hint("LabConsi", QStringLiteral("Clique sur une option")).at(layout::kSheetHint).to(LabConsi),
        shell::mascot().at(layout::kSheetMascot.x(), layout::kSheetMascot.y()).to(ImaPtitRat),
        shell::retour(*this).at(layout::kSheetRetour).to(CmdRetour),
    });
    build(*this, rows);
    // Matches the 12 points given to LabCommentaire in its row, so commentairePoints() is right
    // before any resize.
    m_commentairePoints = 12;
}

double FrmFicheDpl::commentairePoints() const { return m_commentairePoints; }

// Keeps m_commentairePoints in step with the panel's font. Setting the font any other way would
// leave commentairePoints() stale.
void FrmFicheDpl::setCommentaireSize(double points) {
    m_commentairePoints = points;
    LabCommentaire->setLabelFont(forms::font(kArial, points, true));
}

void FrmFicheDpl::setCommentaire(const QString& text) {
    // Each text is read from its beginning, whatever the last one scrolled to.
    LabCommentaire->scrollBar()->setValue(0);
    LabCommentaire->setCaption(text);
}

// The locker frame and pictogram start hidden. A title of up to 34 characters is set in 14 points,
// a 35-character one in 12. Position and size are settled before the text goes in.
void FrmFicheDpl::Form_Load() {
    CadCommad->setVisible(false);
    ImaKiosque->setVisible(false);
    LabTypDpl->setCaption(Module1.TypeDpl);
    LabIntitule->setLabelFont(
        forms::font(QStringLiteral("Arial"), Module1.IntituleDpl.size() <= 34 ? 14 : 12, true));
    LabIntitule->setCaption(Module1.IntituleDpl);
    AjusterCommentaire(Module1.CommentairesDpl);
    setCommentaire(Module1.CommentairesDpl);
}

// The text length alone picks the place and size. 399 characters give top 3720 at 12 points; 400
// give top 2640 at 10 points. The left edge never moves.
void FrmFicheDpl::AjusterCommentaire(const QString& text) {
    if (text.size() >= 400) {
        LabCommentaire->move(layout::kTextLeft, 2640);
        setCommentaireSize(10);
    } else {
        LabCommentaire->move(layout::kTextLeft, 3720);
        setCommentaireSize(12);
    }
}

// The tab colours are reset first, so only the clicked tab keeps the chosen colour.
void FrmFicheDpl::LabOption_Click(int index) {
    for (int i = 0; i < 4; ++i) LabOption[i]->setForeColor(bgr(0xFF0000));
    LabOption[index]->setForeColor(bgr(0x0000FF));
    // Only the pictogram is hidden. The locker frame stays until the timer hides it.
    ImaKiosque->setVisible(false);
    setCommentaireSize(12);
    // Each case sets its own size, overriding the 12 points just set.
    switch (index) {
    case 0:
        AjusterCommentaire(Module1.CommentairesDpl);
        setCommentaire(Module1.CommentairesDpl);
        break;
    case 1:
        // The comparison is exact and case-sensitive. "cap" takes the fixed top 2520. A true CAP
        // is placed by length, yet either way it ends at 10 points: a 399-character CAP text sits
        // at 3720 in 10 points.
        if (Module1.TypeDpl == QStringLiteral("CAP"))
            AjusterCommentaire(Module1.MatieresDpl);
        else
            LabCommentaire->move(layout::kTextLeft, 2520);
        setCommentaireSize(10);
        setCommentaire(Module1.MatieresDpl);
        break;
    case 2:
        AjusterCommentaire(Module1.SuiteEtudesDpl);
        setCommentaire(Module1.SuiteEtudesDpl);
        break;
    case 3: {
        AjusterCommentaire(Module1.PlusDpl);
        // A locker number outside 1 to 18 (or none) has no pictogram: the
        // sheet then shows neither pictogram nor label.
        const bool pictogram = showLocker(Module1.KiosqueDpl);
        setCommentaire(Module1.PlusDpl);
        ImaKiosque->setVisible(pictogram);
        break;
    }
    }
}

} // namespace calvex
