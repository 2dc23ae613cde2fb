// The guided example of each test: a purple frame explains the principle,
// slides down in two steps to uncover a row of six answers, and the pupil
// then clicks the right one.
#include "tests.h"

#include "assets/aptitude/layout.h"
#include "assets/aptitude/pictures.h"
#include "assets/common/pictures.h"
#include "forms/design.h"
#include "forms/services.h"
#include "shell/kit.h"

using namespace forms;

namespace aptitude {

namespace {
// Each tick lowers the frame's top by this amount and shrinks its height by the same, so its
// bottom edge stays put while the answers above it come into view.
constexpr int kStep = 15;              // twips per tick
// The tick that first passes an end is the last of its slide. From a top of 1680, the 129th tick
// reaches 3615; from 3615, the 88th tick reaches 4935.
constexpr int kFirstSlideEnd = 3600;   // the frame's top beyond which each slide ends
constexpr int kSecondSlideEnd = 4920;
} // namespace

// m_d is a reference, so the description must outlive the window; each of the six images reports
// its own index to the handlers.
ExampleWindow::ExampleWindow(const TestDescription& d)
    : Form({.icon = common::pictures::programIcon(kProgram),
            .client = {kExampleClientWidth, kExampleClientHeight},
            .picture = d.examplePicture(),
            .releasedAtUnload = true}),
      m_d(d) {
    ImaRecept.MouseMove = [this](int i, int, int, float, float) { ImaRecept_MouseMove(i); };
    ImaRecept.Click = [this](int i) { ImaRecept_Click(i); };
}

void ExampleWindow::design() {
    const QRect ends = exampleLine();
    Rows rows{
        frame("FraInfo").at(exampleFrameAtLoad()).back(0x800080).to(FraInfo),
        label("LabInfo").inside("FraInfo").at(exampleFrameText()).centred().transparent().wrap()
            .font(kComicSansMS, 14.25).fore(0x00FFFF).to(LabInfo),
        // Enabling the running timer would restart its period.
        button("CmdSuite").at(exampleSuite()).caption("Suite >>>").onClick([this] {
            if (!Timer1->enabled()) Timer1->setEnabled(true);
        }).to(CmdSuite),
        timer("Timer1").interval(3).disabled().onTimer([this] { Timer1_Timer(); }).to(Timer1),
    };
    // Indexes run from 0 to 5, the same scale as exampleRight.
    for (int k = 0; k < 6; ++k)
        rows.push_back(image("ImaRecept").index(k).at(exampleZone(k)).pointer(common::pictures::handPointer()).in(ImaRecept));
    rows.push_back(shell::mascot("ImaPtitRat").at(exampleMouse()).hidden().to(ImaPtitRat));
    // The rectangle carries the line's two ends: its width and height serve as the second point's
    // coordinates.
    rows.push_back(line("Line1").points(ends.x(), ends.y(), ends.width(), ends.height()).borderWidth(2)
                       .then<Line>([](Line* l) { l->setColor(bgr(0xFF0000)); })
                       .hidden().to(Line1));
    rows.push_back(label("LabConsi").at(exampleHint()).caption(QString::fromUtf8("Clique sur la bonne réponse"))
                       .centred().transparent().font(kMsSansSerif, 8.25, Bold).fore(0x0000FF).hidden().to(LabConsi));
    rows.push_back(image("ImaBon").at(m_d.exampleFace).picture(common::pictures::smiling(32)).hidden().to(ImaBon));
    rows.push_back(button("CmdRetour").at(exampleRetour()).caption("Retour").onClick([this] { unload(); }).to(CmdRetour));
    rows.push_back(pictureBox("PicQuit").at(exampleArrow()).noBorder().picture(pictures::retour())
                       .onClick([this] { unload(); }).to(PicQuit));
    build(*this, rows);
}

// Puts the window back at its start: the pointer set and the face are hidden, the step is 0, the
// timer is stopped until Suite is clicked, and the first text is shown.
void ExampleWindow::Form_Load() {
    ImaPtitRat->setVisible(false);
    Line1->setVisible(false);
    LabConsi->setVisible(false);
    ImaBon->setVisible(false);
    Etape = 0;
    Timer1->setEnabled(false);
    LabInfo->setCaption(m_d.firstText);
}

// In step 0, passing the first end shows the second text and stops the timer until Suite. In step
// 1, passing the second end swaps the frame for the pointer set and hides Suite, so nothing can
// restart the timer.
void ExampleWindow::Timer1_Timer() {
    FraInfo->move(FraInfo->left(), FraInfo->top() + kStep, FraInfo->width(), FraInfo->height() - kStep);
    if (Etape == 0) {
        if (FraInfo->top() > kFirstSlideEnd) {
            LabInfo->setCaption(m_d.secondText);
            Etape = 1;
            Timer1->setEnabled(false);
        }
        return;
    }
    if (FraInfo->top() > kSecondSlideEnd) {
        FraInfo->setVisible(false);
        ImaPtitRat->setVisible(true);
        Line1->setVisible(true);
        LabConsi->setVisible(true);
        CmdSuite->setVisible(false);
        Timer1->setEnabled(false);
    }
}

void ExampleWindow::ImaRecept_MouseMove(int index) { shell::frameOnly(ImaRecept, index); }

// A click is judged at any step, even mid-slide; a wrong zone only shows wrongText and leaves the
// step and the timer as they were.
void ExampleWindow::ImaRecept_Click(int index) {
    if (index != m_d.exampleRight) {
        msgBox(m_d.wrongText, MsgButtons::OK);
        return;
    }
    // The slide stops first: nothing moves behind the box or after it.
    Timer1->setEnabled(false);
    ImaBon->setVisible(true);
    ImaPtitRat->setVisible(false);
    Line1->setVisible(false);
    LabConsi->setVisible(false);
    CmdSuite->setVisible(false);
    // The new state is drawn before the modal box opens, so the face shows behind it.
    refresh();
    msgBox(m_d.successText, MsgButtons::OK, m_d.successTitle);
    // The example closes once the pupil dismisses the box.
    unload();
}

} // namespace aptitude
