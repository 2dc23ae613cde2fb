/*
 * Builds and runs one acronym board from a BoardDescription. design() turns the description's
 * tables into control arrays whose indexes follow the tables, so slot k, linking word i and row r
 * keep the same number everywhere. A drop on a slot's zone goes to LabDepose_DragDrop, which asks
 * the description to judge the dragged caption, flashes a good or bad face on the slot's marker,
 * and then calls examineRows. examineRows reveals linking words and finished rows, and records
 * each finished row in SigleTrouve so it is handled only once. A row's sign passes its acronym to
 * FrmInfo through the shared ModuSigles state.
 */
#include "board.h"

#include "sigles.h"

#include "assets/acronyms/layout.h"
#include "assets/acronyms/pictures.h"
#include "assets/common/pictures.h"
#include "forms/design.h"
#include "forms/services.h"
#include "shell/activity.h"
#include "shell/kit.h"

using namespace forms;

namespace sigles {

namespace {
// Instruction text shown in LabConsi on both boards.
const QString kConsigne =
    QStringLiteral("Déplace les étiquettes à l'aide de la souris en maintenant le bouton gauche appuyé");
// Title of the question shown when the pupil quits before the end.
const QString kQuitTitle = QStringLiteral("Le jeu des sigles");
} // namespace

// The board's picture and client size come from the description, so the same class draws both
// boards.
BoardWindow::BoardWindow(const BoardDescription& d)
    : Form({.caption = QStringLiteral("Ostral5"),
            .icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {d.clientWidth, d.clientHeight},
            .picture = acronyms::pictures::board(d.picture),
            .releasedAtUnload = d.releasedAtUnload}),
      m_d(d) {
    // Each board gets its own object name from its description, such as "FrmEcran1".
    setObjectName(QLatin1String(d.formName));
    // The drop position is ignored: any drop on slot index's zone counts for that slot.
    LabDepose.DragDrop = [this](int index, Control* source, float, float) { LabDepose_DragDrop(index, source); };
    // A click on a row's sign opens that row's page; the row index is the array index.
    ImaInfo.Click = [this](int row) { ImaInfo_Click(row); };
}

// Control order matters: LabDepose is created after LabMot and ImaLab so that it covers them both,
// and a drop over the word or the marker lands on the zone.
void BoardWindow::design() {
    Rows rows;
    // The slots' words and markers, and the drop zones made after them to
    // lie over both.
    for (int k = 0; k < int(m_d.wordSlots.size()); ++k) {
        const Slot& s = m_d.wordSlots[k];
        // LabMot[k] starts with no caption; holdsItsWord and the filled-slot check both read that
        // caption.
        rows.push_back(label("LabMot").index(k).at(s.motLeft, s.motTop, s.motWidth, 495).border().transparent()
                           .centred().font(kArial, 14.25, Bold).fore(0xC00000).in(LabMot));
    }
    for (int k = 0; k < int(m_d.wordSlots.size()); ++k) {
        const Slot& s = m_d.wordSlots[k];
        // Each slot's marker starts with the question-mark picture, which ImaPoint also holds.
        rows.push_back(image("ImaLab").index(k).at(s.markLeft, s.markTop, 240, 240).picture(acronyms::pictures::point())
                           .in(ImaLab));
    }
    for (int k = 0; k < int(m_d.wordSlots.size()); ++k) {
        const Slot& s = m_d.wordSlots[k];
        // The zone has no caption and is transparent, so the word and the marker under it still
        // show through.
        rows.push_back(label("LabDepose").index(k).at(s.deposeLeft, s.deposeTop, s.deposeWidth, 735).transparent()
                           .in(LabDepose));
    }
    for (int i = 0; i < int(m_d.linkings.size()); ++i) {
        const Linking& l = m_d.linkings[i];
        // Linking words start hidden; examineRows shows LabLiaison[i] using entry i of the same
        // linkings table.
        rows.push_back(label("LabLiaison").index(i).at(l.left, l.top, l.width, 375)
                           .caption(QString::fromUtf8(l.caption)).transparent().centred()
                           .font(kArial, 14.25, Bold).fore(0xC00000).hidden().in(LabLiaison));
    }
    // There are always four signs, one per row, even though a board may have fewer slots.
    for (int r = 0; r < 4; ++r)
        rows.push_back(image("ImaInfo").index(r).at(acronyms::kInfoLeft, m_d.infoTops[r], 480, 480)
                           .picture(acronyms::pictures::info()).pointer(common::pictures::handPointer())
                           .hidden().in(ImaInfo));
    for (int i = 0; i < int(m_d.pool.size()); ++i) {
        const PoolWord& w = m_d.pool[i];
        // Pool words are automatic drag sources, and a drop never moves them or uses them up.
        rows.push_back(label("LabEtiq").index(i).at(w.left, w.top, w.width, 495).caption(QString::fromUtf8(w.caption))
                           .back(0x0080FF).fore(0x800000).border().centred().font(kArial, 14.25, Bold)
                           .dragged(common::pictures::dragCard()).pointer(common::pictures::handPointer()).in(LabEtiq));
    }
    // The hidden template images only hold pictures that the drop and row handlers copy onto
    // markers and signs.
    rows.insert(rows.end(), {
        shape("Shape1").at(acronyms::poolFrame()).borderColor(0xC00000).to(Shape1),
        image("ImaPoint").picture(acronyms::pictures::point()).hidden().to(ImaPoint),
        image("ImaBon").picture(acronyms::pictures::good()).hidden().to(ImaBon),
        image("ImaMauvais").picture(acronyms::pictures::bad()).hidden().to(ImaMauvais),
        image("ImaSmile").picture(acronyms::pictures::smile()).hidden().to(ImaSmile),
        image("ImaInter").picture(acronyms::pictures::info()).hidden().to(ImaInter),
        label("LabConsi").at(m_d.labConsi.left, m_d.labConsi.top, m_d.labConsi.width, m_d.labConsi.height)
            .caption(kConsigne).transparent().font(kMsSansSerif, 9.75, Bold).fore(0x000080).to(LabConsi),
        image("Image1").at(m_d.image1Left, m_d.image1Top, 480, 480).picture(common::pictures::mascot32()).to(Image1),
    });
    // When hasSuite is false, CmdSuite stays nullptr.
    if (m_d.hasSuite)
        rows.push_back(button("CmdSuite").at(10080, 6360, 1215, 495).caption(QStringLiteral("Suite >>>"))
                           .onClick([this] { CmdSuite_Click(); }).to(CmdSuite));
    Row quit = button("CmdQuit").at(m_d.cmdQuit.left, m_d.cmdQuit.top, m_d.cmdQuit.width, m_d.cmdQuit.height)
                   .caption(QStringLiteral("Quitter")).onClick([this] { CmdQuit_Click(); });
    // The arrow picture and the graphical style are alternatives, chosen per board by quitArrow.
    if (m_d.quitArrow) quit.picture(common::pictures::arrowLeft32());
    else quit.then<CommandButton>([](CommandButton* b) { b->setGraphical(true); });
    rows.push_back(quit.to(CmdQuit));
    build(*this, rows);
}

void BoardWindow::Form_Load() {
    // Clears every row flag each time the form loads, so examineRows treats all rows as unfinished
    // again.
    for (qint16& found : SigleTrouve) found = 0;
    for (auto* l : LabLiaison.items()) l->setVisible(false);
    for (auto* sign : ImaInfo.items()) sign->setVisible(false);
}

bool BoardWindow::holdsItsWord(int slot) const {
    // A slot counts as filled only when its caption equals the slot's word exactly, so a
    // "Professionnel" drop counts only because judge returns "Professionnelles" for it.
    return LabMot[slot]->caption() == QString::fromUtf8(m_d.wordSlots[slot].word);
}

void BoardWindow::LabDepose_DragDrop(int index, Control* source) {
    // A filled slot rejects every drop, even its own word, with a beep and no pause; nothing else
    // changes.
    if (!LabMot[index]->caption().isEmpty()) {
        beep();
        return;
    }
    // The arrow pointer stays on screen while the marks pause, and resetScreenPointer restores the
    // pointer at the end.
    setScreenPointer(QCursor(Qt::ArrowCursor));
    auto* dropped = dynamic_cast<Label*>(source);
    // A source that is not a Label is judged as an empty caption, which matches no expected entry
    // and is refused.
    const QString shown = m_d.judge(index, dropped ? dropped->caption() : QString());
    Image* mark = ImaLab[index];
    // A right word shows the good face for 1 second, then hides the marker and writes the shown
    // word into the slot.
    if (!shown.isEmpty()) {
        shell::holdMark(mark, ImaBon->picture(), 1);
        mark->setVisible(false);
        LabMot[index]->setCaption(shown);
    } else {
        beep();
        // A wrong word beeps and shows the bad face for 1 second; the marker then goes back to the
        // question mark and the slot stays open.
        shell::holdMark(mark, ImaMauvais->picture(), 1, ImaPoint->picture());
    }
    // The rows are examined after every judged drop, wrong ones included, so a row only finishes
    // through examineRows.
    examineRows();
    resetScreenPointer();
}

// Each row not yet complete, in order: its linking words, then the row.
void BoardWindow::examineRows() {
    for (int r = 0; r < 4; ++r) {
        // A row already marked -1 is skipped, so its face and sign are never shown twice.
        if (SigleTrouve[r] != 0) continue;
        for (int i = 0; i < int(m_d.linkings.size()); ++i) {
            const Linking& l = m_d.linkings[i];
            // A linking word belongs to the row of its first slot. For example, on the first board
            // "de" (slots 0 and 1) appears once both slots hold their words, whether or not slot 2
            // is filled.
            if (m_d.wordSlots[l.first].row == r && holdsItsWord(l.first) && holdsItsWord(l.second))
                LabLiaison[i]->setVisible(true);
        }
        bool complete = true;
        // For example, on the first board row 0 is slots 0, 1 and 2. If a row had no slots,
        // rowSlots would return an empty list and the row would count as complete.
        for (int k : m_d.rowSlots(r)) complete = complete && holdsItsWord(k);
        if (!complete) continue;
        // The flag is set before the 2-second pause, so the same row is not examined again while
        // events run during that pause.
        SigleTrouve[r] = -1;
        ImaInfo[r]->setVisible(true);
        // The sign is made visible before the pause; it shows the smile for 2 seconds and then the
        // information picture.
        shell::holdMark(ImaInfo[r], ImaSmile->picture(), 2, ImaInter->picture());
        // The board's last row ends the game on this pause: input given
        // meanwhile must not open a page the pupil has not been offered yet
        // nor leave the board it has not seen complete. After any other
        // row, the words dragged meanwhile are judged in turn.
        if (boardComplete()) endOfStage();
    }
}

bool BoardWindow::boardComplete() const {
    // The board is complete only when no row flag is still 0.
    for (qint16 found : SigleTrouve)
        if (found == 0) return false;
    return true;
}

void BoardWindow::ImaInfo_Click(int row) {
    // Must be set before the page loads: FrmInfo's Form_Load reads SigleChoisi for both its title
    // and its text.
    ModuSigles.SigleChoisi = QString::fromUtf8(m_d.acronyms[row]);
    FrmInfo& page = Forms::get<FrmInfo>();
    // The position is set before showModal so that the page opens over the middle of this board.
    page.centreOn(*this);
    page.showModal();
}

void BoardWindow::CmdSuite_Click() {
    // The board is hidden first. showNext blocks while the next board is shown modally, and this
    // board is unloaded only after that returns.
    hide();
    showNext();
    unload();
}

void BoardWindow::CmdQuit_Click() {
    // This shortcut applies only to boards that set quitSilentlyWhenComplete, and only when all
    // four signs are visible.
    if (m_d.quitSilentlyWhenComplete) {
        bool allShown = true;
        for (auto* sign : ImaInfo.items()) allShown = allShown && sign->visible();
        if (allShown) {
            unload();
            return;
        }
    }
    // In every other case the game asks first, and the board is unloaded only if the pupil agrees.
    if (shell::confirmQuit(kQuitTitle)) unload();
}

} // namespace sigles
