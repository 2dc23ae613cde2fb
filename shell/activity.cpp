#include "activity.h"

#include "common/pictures.h"
#include "shell/forms/design.h"
#include "shell/forms/services.h"
#include "shell/forms/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

using namespace forms;

namespace shell {

const QString kQuitQuestion = QStringLiteral("Veux-tu vraiment quitter avant la fin ?");

const QList<IntroLayout>& introLayouts() {
    static const QList<IntroLayout> table = {
        {"Apprenti", "L'Apprentissage", {607, 425}, {8580, 5610}, {1320, 1800, 5655, 2415}, "Comic Sans MS", 14.25, false, 0x0000C0, 1680, 4560, 1815, 5040, 4560},
        {"Calvex", "LA BOITE A DIPLOMES", {688, 453}, {9150, 5610}, {1680, 2280, 6135, 1695}, "Comic Sans MS", 14.25, false, 0x0000C0, 2400, 4560, 1695, 5040, 4560},
        {"Organigramme", "L'ORGANIGRAMME", {669, 480}, {9105, 6120}, {1320, 2160, 6615, 2655}, "Comic Sans MS", 14.25, false, 0x0000C0, 1680, 5160, 1815, 6000, 5160},
        {"Quest", "MES INTERETS PROFESSIONNELS", {688, 453}, {9150, 5610}, {1560, 2040, 6135, 2295}, "Arial", 12, true, 0x000080, 2400, 4560, 1695, 5040, 4560},
        {"Tests", "Tests d'aptitudes", {626, 401}, {9255, 5760}, {1440, 1920, 6375, 2535}, "Comic Sans MS", 14.25, false, 0x800080, 2040, 4680, 1695, 5520, 4680},
        {"Pellor", "Quel métier ? Quel diplôme ?", {638, 481}, {8625, 5940}, {1440, 2280, 5655, 2175}, "Comic Sans MS", 14.25, false, 0x0000C0, 1560, 4920, 1815, 5280, 4920},
        {"Varnok", "Les métiers du collège", {607, 425}, {8730, 5940}, {1200, 1920, 6255, 2175}, "Comic Sans MS", 12, false, 0x0000C0, 1560, 4920, 1815, 5280, 4920},
        {"Sigles", "Le jeu des sigles", {607, 425}, {8415, 5610}, {1320, 1920, 5655, 2295}, "Comic Sans MS", 14.25, false, 0x0000C0, 1800, 4560, 1695, 4920, 4560},
        {"Dromel", "Dans ma ville...", {607, 425}, {8640, 5610}, {1320, 1920, 5655, 2295}, "Comic Sans MS", 14.25, false, 0x0000C0, 1680, 4560, 1815, 5040, 4560},
        {"Sibrat", "LE RANGEMENT DE LA DOCUMENTATION", {720, 503}, {10470, 6525}, {1080, 2400, 5175, 2535}, "Comic Sans MS", 14.25, false, 0x0000C0, 1320, 5640, 1695, 4440, 5640},
        {"Mirtal", "Après la 3ème", {607, 425}, {9150, 5610}, {1320, 1800, 5655, 2415}, "Comic Sans MS", 14.25, false, 0x0000C0, 1680, 4560, 1815, 5040, 4560},
    };
    return table;
}

const IntroLayout* introLayout(const QString& program) {
    for (const auto& l : introLayouts())
        if (l.program == program) return &l;
    return nullptr;
}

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
void FrmFond::paintPicture(QPainter& p) { pics::paintBackdrop(p); }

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
            .back = toBgr(pics::introSurface()),
            .releasedAtUnload = true}) {}

void FrmIntro::setActivity(const Activity& a) {
    m_activity = a;
    const IntroLayout* l = introLayout(a.program);
    if (!l) throw Failure(QStringLiteral("Programme inconnu : %1").arg(a.program).toStdString());
    setIcon(pics::programIcon(a.program));
    setClientSize(l->client.width(), l->client.height());
    setPicture(pics::introPicture(a.program));
}

void FrmIntro::design() {
    const IntroLayout* l = introLayout(m_activity.program);
    build(*this, {
        label("LabInfo").at(l->labInfo).caption(QStringLiteral("Label1")).transparent().centred().wrap()
            .font(l->fontFamily, l->fontPoints, l->fontBold ? Bold : Regular).fore(l->color).to(LabInfo),
        button("CmdOK").at(l->okLeft, l->okTop, l->okWidth, 735).caption(QStringLiteral("OK")).picture(pics::tick32())
            .onClick([this] {
                hide();
                if (m_activity.showFirstWindow) m_activity.showFirstWindow();
                unload();
            })
            .to(CmdOK),
        button("CmdAnnul").at(l->annulLeft, l->annulTop, 1815, 735).caption(QStringLiteral("Annuler"))
            .picture(pics::arrowLeft32()).onClick([this] { unload(); }).to(CmdAnnul),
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
