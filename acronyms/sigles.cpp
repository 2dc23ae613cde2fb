/*
 * Connects the two boards and the explanation page into one activity. FrmEcran1's showNext opens
 * the second board modally. FrmInfo shows the page for the acronym stored in ModuSigles, centred
 * over the board it was opened from. activity() supplies the introduction text and opens the first
 * board once the introduction is done.
 */
#include "sigles.h"

#include "pages.h"

#include "assets/acronyms/layout.h"
#include "assets/acronyms/pictures.h"
#include "assets/common/pictures.h"
#include "forms/design.h"

using namespace forms;

namespace sigles {

// Blocks until the second board closes; CmdSuite_Click then unloads the first board.
void FrmEcran1::showNext() { Forms::get<FrmEcran2>().showModal(); }

FrmInfo::FrmInfo()
    : Form({.caption = QStringLiteral("Ostral5"),
            .icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {acronyms::kPageWidth, acronyms::kPageHeight},
            .picture = acronyms::pictures::page()}) {}

// The page's frame is taken to be like the board's, so that the page's
// client area comes in the middle of the board's.
void FrmInfo::centreOn(const QWidget& board) {
    const QPoint frame = board.geometry().topLeft() - board.frameGeometry().topLeft();
    const QPoint topLeft =
        board.geometry().center() - QPoint(px(acronyms::kPageWidth) / 2, px(acronyms::kPageHeight) / 2) - frame;
    // Example: a board centred at (600, 400) and a page client of 386 by 255 pixels put the
    // client's corner at (407, 273); subtracting a frame offset of (8, 31) gives (399, 242).
    setStartPosition(StartPosition::Manual, twips(topLeft.x()), twips(topLeft.y()));
}

void FrmInfo::design() {
    build(*this, {
        label("LabTitr").at(1680, 240, 2295, 495).border().centred().font(kArial, 14.25, Bold).fore(0x00FFFF)
            .back(0x0000C0).to(LabTitr),
        label("LabMessage").at(360, 960, 5175, 2415).transparent().centred().wrap().font(kArial, 12, Bold)
            .fore(0x404000).to(LabMessage),
        button("CmdOK").at(2280, 3360, 1095, 375).caption(QStringLiteral("OK")).onClick([this] { unload(); })
            .to(CmdOK),
    });
}

void FrmInfo::Form_Load() {
    // The title is the raw acronym, such as "CAP". SigleChoisi must be set before the page loads.
    LabTitr->setCaption(ModuSigles.SigleChoisi);
    const QString text = explanation(ModuSigles.SigleChoisi);
    if (!text.isEmpty()) LabMessage->setCaption(text);
}

shell::Activity activity() {
    shell::Activity a;
    a.program = kProgram;
    a.intro = *kRecord.intro;
    a.introText = QStringLiteral("Le monde de l'école comporte beaucoup de sigles : CAP, CFG, LP...") +
                  QStringLiteral("\r\n\r\n") + QStringLiteral("A toi de jouer pour retrouver ce qu'ils signifient !");
    // The first board is opened modally, so the activity waits here until it closes.
    a.showFirstWindow = [] { Forms::get<FrmEcran1>().showModal(); };
    return a;
}

} // namespace sigles
