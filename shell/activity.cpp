#include "activity.h"

#include "assets/common/pictures.h"
#include "forms/design.h"
#include "forms/services.h"
#include "forms/twips.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

using namespace forms;

namespace shell {

const QString kQuitQuestion = QStringLiteral("Veux-tu vraiment quitter avant la fin ?");

// ---- FrmFond ----

// Beyond the picture, on a screen larger than it, the same green.
FrmFond::FrmFond()
    : Form({.caption = QStringLiteral("Form1"),
            .border = BorderStyle::None,
            .client = {11280, 5235},
            .start = StartPosition::Default,
            .back = 0x4A9C5E,
            .showInTaskbar = false,
            .maximized = true}) {
    setBackdrop();
}

// The backdrop's picture is painted straight from its drawing: no full-size
// copy of it is kept, which spares start-up time and memory.
void FrmFond::paintPicture(QPainter& p) { common::pictures::paintBackdrop(p); }

void FrmFond::setLauncherDesign() {
    setClientSize(10035, 6150);
    setStartPosition(StartPosition::CenterScreen);
}

namespace {

// Runs the events until `w` has been painted on the screen, for a second at
// most. Without a screen (the offscreen platform of the tests) nothing is
// shown, so nothing waits.
void waitPainted(QWidget* w) {
    if (QGuiApplication::platformName() == QStringLiteral("offscreen") || !w->windowHandle() ||
        w->windowHandle()->isExposed())
        return;
    struct Painted : QObject {
        QEventLoop loop;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) QTimer::singleShot(0, &loop, &QEventLoop::quit);
            return false;
        }
    } painted;
    w->installEventFilter(&painted);
    QTimer::singleShot(1000, &painted.loop, &QEventLoop::quit);
    painted.loop.exec(QEventLoop::ExcludeUserInputEvents);
    w->removeEventFilter(&painted);
}

} // namespace

// The backdrop is on the screen before the next window is made: the pupil
// sees the program start at once.
void FrmFond::Form_Load() {
    common::pictures::readBackdrop();
    show();
    waitPainted(this);
    if (run) run();
    Program::end(Program::exitCode());
}

// ---- FrmIntro ----

// Where the client area is wider or taller than the picture (or the pupil
// enlarges the dialog), the picture's own surface goes on. The program's
// icon, client size and picture come with its activity.
FrmIntro::FrmIntro()
    : Form({.border = BorderStyle::Sizable,
            .back = toBgr(common::pictures::introSurface()),
            .releasedAtUnload = true}) {}

void FrmIntro::setActivity(const Activity& a) {
    // An activity whose introduction was left out of its record would show
    // an empty dialog: it is a programming error, said at once.
    if (a.intro.client.isEmpty())
        throw Failure(QStringLiteral("Programme sans introduction : %1").arg(a.program).toStdString());
    m_activity = a;
    setIcon(common::pictures::programIcon(a.program));
    setClientSize(a.intro.client.width(), a.intro.client.height());
    setPicture(common::pictures::introPicture(a.program));
}

void FrmIntro::design() {
    const pics::IntroLayout* l = &m_activity.intro;
    build(*this, {
        label("LabInfo").at(l->labInfo).caption(QStringLiteral("Label1")).transparent().centred().wrap()
            .font(l->fontFamily, l->fontPoints, l->fontBold ? Bold : Regular).fore(l->color).to(LabInfo),
        button("CmdOK").at(l->okLeft, l->okTop, l->okWidth, 735).caption(QStringLiteral("OK")).picture(common::pictures::tick32())
            .onClick([this] {
                hide();
                if (m_activity.showFirstWindow) m_activity.showFirstWindow();
                unload();
            })
            .to(CmdOK),
        button("CmdAnnul").at(l->annulLeft, l->annulTop, 1815, 735).caption(QStringLiteral("Annuler"))
            .picture(common::pictures::arrowLeft32()).onClick([this] { unload(); }).to(CmdAnnul),
    });
    setTabOrder(CmdOK, CmdAnnul);
    CmdOK->setFocus();
}

void FrmIntro::Form_Load() {
    if (m_activity.saveChemin) m_activity.saveChemin();
    LabInfo->setCaption(m_activity.introText);
}

// ---- runs ----

void runActivity(const Activity& a) {
    auto& fond = Forms::get<FrmFond>();
    fond.run = [a] {
        auto& intro = Forms::get<FrmIntro>();
        intro.setActivity(a);
        intro.showModal();
    };
    fond.load();
}

void runWithMenu(const std::function<void()>& showMenu, bool launcherDesign) {
    auto& fond = Forms::get<FrmFond>();
    if (launcherDesign) fond.setLauncherDesign();
    fond.run = showMenu;
    fond.load();
}

bool confirmQuit(const QString& title) {
    return msgBox(kQuitQuestion, MsgButtons::YesNo, title) == MsgResult::Yes;
}

int activityMain(int argc, char** argv, const QString& program, const std::function<Activity()>& make) {
    return runProgram(argc, argv, program, [&] { runActivity(make()); });
}

} // namespace shell
