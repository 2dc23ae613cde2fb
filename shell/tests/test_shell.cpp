// The activity shell: backdrop, introduction dialog and the run they drive.
#include "assets/common/pictures.h"
#include "shell/activity.h"
#include "testing/testing.h"

#include <QScreen>
#include <QWindow>
#include <QtTest>

using namespace forms;
using shell::FrmFond;
using shell::FrmIntro;

namespace {
// The window a run opens after the introduction: its Form_Load counts each load in the static
// shown, its Retour button unloads it, and its Form_Unload calls release. The tests read shown to
// tell whether a run got past the dialog, 0 after Annuler or the close box and 1 after OK.
class First : public Form {
public:
    CommandButton* CmdRetour = nullptr;
    // Static, so the count outlives each instance of the window; init sets it back to zero before
    // every test.
    static int shown;

protected:
    void design() override {
        // Built by hand rather than from rows, with the button placed at the window's corner; the
        // tests click it to end the run.
        CmdRetour = new CommandButton(this, QStringLiteral("Retour"));
        CmdRetour->move(0, 0, 1500, 600);
        CmdRetour->Click = [this] { unload(); };
    }
    // Counts loads, not shows: the tests take a value of 1 to mean the run loaded this window
    // exactly once.
    void Form_Load() override { ++shown; }
    void Form_Unload() override { release(); }
};
int First::shown = 0;

// A program's shared state as the programs declare theirs.
struct ProgramState {
    // Chemin and NbBon have the form of a program's module variables, so the reset test can check
    // both a string and a counter.
    QString Chemin;
    int NbBon = 0;
    // Assigning a default-constructed value returns every field to its start, Chemin empty and
    // NbBon zero, which are the values the reset test expects.
    void reset() { *this = ProgramState(); }
};
// A reference to the one instance that shell::sharedState keeps for this type; the reset test
// checks that a second call returns the same address.
inline ProgramState& Module1 = shell::sharedState<ProgramState>();

// A program of the suite with an introduction: the activity the shell's
// runs take as their own (any will do).
QString introducedProgram() {
    // Takes the first record of the suite's table that carries an introduction, so the tests do
    // not depend on which program has one.
    for (const pics::ProgramRecord& r : pics::programs())
        if (r.intro) return r.name;
    // qFatal stops the whole test binary, since without such a program none of the run tests can
    // start.
    qFatal("no program of the suite has an introduction");
}

// The default argument is evaluated at each call, so every call with no argument looks up the
// table again.
shell::Activity activity(const QString& program = introducedProgram()) {
    shell::Activity a;
    a.program = program;
    for (const pics::ProgramRecord& r : pics::programs())
        if (r.name == program && r.intro) a.intro = *r.intro;
    // The CR LF pairs make a blank line between the two words; okThenRetourEndsRun expects LabInfo
    // to show this string unchanged.
    a.introText = QStringLiteral("Bonjour\r\n\r\nà toi");
    // Shown modally, so the run only goes on once First is unloaded, here by its Retour button.
    a.showFirstWindow = [] { Forms::get<First>().showModal(); };
    return a;
}
} // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so each test starts with the program reset and
    // the load count at zero.
    void init() {
        testing::resetProgram();
        First::shown = 0;
    }
    void annulerEndsWithoutAnotherWindow();
    void closeBoxOfIntroEndsLikeAnnuler();
    void okThenRetourEndsRun();
    void enterOnTheDialogIsOk();
    void introLayoutPerProgram_data();
    void introLayoutPerProgram();
    void activityWithoutIntroductionIsRefused();
    void backdropCoversScreenWithoutFrame();
    void menuRunEndsWhenMenuCloses();
    void quitQuestion();
    void resetProgramResetsSharedState();
    void gallery();
};

// Annuler on the dialog ends the program with exit code 0 and never loads the first window.
void TestShell::annulerEndsWithoutAnotherWindow() {
    testing::FakeServices fake;
    const bool ok = testing::runScript([] { shell::runActivity(activity()); },
                                       {[] { testing::click(Forms::get<FrmIntro>().CmdAnnul); }});
    QVERIFY(ok);
    QCOMPARE(First::shown, 0);
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 0);
}

void TestShell::closeBoxOfIntroEndsLikeAnnuler() {
    testing::FakeServices fake;
    // The close box takes the same way out as Annuler: the first window never loads and the
    // program ends.
    const bool ok = testing::runScript([] { shell::runActivity(activity()); },
                                       {[] { Forms::get<FrmIntro>().close(); }});
    QVERIFY(ok);
    QCOMPARE(First::shown, 0);
    QVERIFY(Program::ending());
}

void TestShell::okThenRetourEndsRun() {
    testing::FakeServices fake;
    bool introHidden = false;
    // Two steps: the first accepts the dialog, the second finds the activity's window and leaves
    // it by Retour.
    const bool ok = testing::runScript([] { shell::runActivity(activity()); },
        {[] {
             auto& intro = Forms::get<FrmIntro>();
             QCOMPARE(intro.LabInfo->caption(), QStringLiteral("Bonjour\r\n\r\nà toi"));
             // hasFocus is false while the window is not active, so the focus check only binds
             // when the dialog is the active window.
             QVERIFY(intro.CmdOK->hasFocus() || !intro.isActiveWindow());
             testing::click(intro.CmdOK);
         },
         [&] {
             // Kept in a local and checked after runScript returns, once the run is over.
             introHidden = !Forms::get<FrmIntro>().isVisible();
             QVERIFY(Forms::get<FrmFond>().isVisible());
             // The window manager keeps every window above the backdrop.
             QCOMPARE(Forms::get<First>().windowHandle()->transientParent(), Forms::get<FrmFond>().windowHandle());
             testing::click(Forms::get<First>().CmdRetour);
         }});
    QVERIFY(ok);
    QVERIFY(introHidden);
    QCOMPARE(First::shown, 1);
    QVERIFY(Program::ending());
}

// OK has the focus when the dialog opens: Enter goes on to the activity.
void TestShell::enterOnTheDialogIsOk() {
    testing::FakeServices fake;
    const bool ok = testing::runScript([] { shell::runActivity(activity()); },
        {[] {
             auto& intro = Forms::get<FrmIntro>();
             // focusWidget is set even while the window is inactive, so this check binds whatever
             // the window manager does.
             QCOMPARE(intro.focusWidget(), static_cast<QWidget*>(intro.CmdOK));
             // The key goes to the widget holding the focus, so Return reaches OK only if the
             // dialog gave it the focus.
             QTest::keyClick(intro.focusWidget(), Qt::Key_Return);
         },
         [] {
             QCOMPARE(First::shown, 1);
             testing::click(Forms::get<First>().CmdRetour);
         }});
    QVERIFY(ok);
    QVERIFY(Program::ending());
}

// The introduction dialog of each program, as its table gives it (twips;
// colours with red in the low byte).
void TestShell::introLayoutPerProgram_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("labInfo");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QRect>("ok");
    QTest::addColumn<QRect>("annul");
    QTest::newRow("Apprenti") << QStringLiteral("Apprenti") << QSize(607, 425) << QSize(8580, 5610) << QRect(1320,1800,5655,2415) << QStringLiteral("Comic Sans MS") << 14.25 << false << 0x0000C0u << QRect(1680,4560,1815, 735) << QRect(5040,4560, 1815, 735);
    QTest::newRow("Calvex") << QStringLiteral("Calvex") << QSize(688, 453) << QSize(9150, 5610) << QRect(1680,2280,6135,1695) << QStringLiteral("Comic Sans MS") << 14.25 << false << 0x0000C0u << QRect(2400,4560,1695, 735) << QRect(5040,4560, 1815, 735);
    QTest::newRow("Organigramme") << QStringLiteral("Organigramme") << QSize(669, 480) << QSize(9105, 6120) << QRect(1320,2160,6615,2655) << QStringLiteral("Comic Sans MS") << 14.25 << false << 0x0000C0u << QRect(1680,5160,1815, 735) << QRect(6000,5160, 1815, 735);
    QTest::newRow("Quest") << QStringLiteral("Quest") << QSize(688, 453) << QSize(9150, 5610) << QRect(1560,2040,6135,2295) << QStringLiteral("Arial") << 12.0 << true << 0x000080u << QRect(2400,4560,1695, 735) << QRect(5040,4560, 1815, 735);
    QTest::newRow("Tests") << QStringLiteral("Tests") << QSize(626, 401) << QSize(9255, 5760) << QRect(1440,1920,6375,2535) << QStringLiteral("Comic Sans MS") << 14.25 << false << 0x800080u << QRect(2040,4680,1695, 735) << QRect(5520,4680, 1815, 735);
    QTest::newRow("Pellor") << QStringLiteral("Pellor") << QSize(638, 481) << QSize(8625, 5940) << QRect(1440,2280,5655,2175) << QStringLiteral("Comic Sans MS") << 14.25 << false << 0x0000C0u << QRect(1560,4920,1815, 735) << QRect(5280,4920, 1815, 735);
    QTest::newRow("Varnok") << QStringLiteral("Varnok") << QSize(607, 425) << QSize(8730, 5940) << QRect(1200,1920,6255,2175) << QStringLiteral("Comic Sans MS") << 12.0 << false << 0x0000C0u << QRect(1560,4920,1815, 735) << QRect(5280,4920, 1815, 735);
    QTest::newRow("Sigles") << QStringLiteral("Sigles") << QSize(607, 425) << QSize(8415, 5610) << QRect(1320,1920,5655,2295) << QStringLiteral("Comic Sans MS") << 14.25 << false << 0x0000C0u << QRect(1800,4560,1695, 735) << QRect(4920,4560, 1815, 735);
    QTest::newRow("Dromel") << QStringLiteral("Dromel") << QSize(607, 425) << QSize(8640, 5610) << QRect(1320,1920,5655,2295) << QStringLiteral("Comic Sans MS") << 14.25 << false << 0x0000C0u << QRect(1680,4560,1815, 735) << QRect(5040,4560, 1815, 735);
    QTest::newRow("Sibrat") << QStringLiteral("Sibrat") << QSize(720, 503) << QSize(10470, 6525) << QRect(1080,2400,5175,2535) << QStringLiteral("Comic Sans MS") << 14.25 << false << 0x0000C0u << QRect(1320,5640,1695, 735) << QRect(4440,5640, 1815, 735);
    QTest::newRow("Mirtal") << QStringLiteral("Mirtal") << QSize(607, 425) << QSize(9150, 5610) << QRect(1320,1800,5655,2415) << QStringLiteral("Comic Sans MS") << 14.25 << false << 0x0000C0u << QRect(1680,4560,1815, 735) << QRect(5040,4560, 1815, 735);
}

void TestShell::introLayoutPerProgram() {
    QFETCH(QString, program);
    QFETCH(QSize, picture);
    QFETCH(QSize, client);
    QFETCH(QRect, labInfo);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(uint, colour);
    QFETCH(QRect, ok);
    QFETCH(QRect, annul);
    auto& intro = Forms::get<FrmIntro>();
    intro.setActivity(activity(program));
    intro.load();
    // px turns twips into pixels: at 15 twips per pixel, the 8580 x 5610 twips of Apprenti become
    // 572 x 374 pixels.
    QCOMPARE(intro.size(), QSize(px(client.width()), px(client.height())));
    QCOMPARE(intro.LabInfo->geometry(), pxRect(labInfo.x(), labInfo.y(), labInfo.width(), labInfo.height()));
    QCOMPARE(intro.LabInfo->foreColor(), bgr(colour));
    // Only family, pixel size and boldness are compared, with the pixel size worked out by
    // forms::font from the points in the table.
    const QFont expected = forms::font(family, points, bold);
    QCOMPARE(intro.LabInfo->font().family(), expected.family());
    QCOMPARE(intro.LabInfo->font().pixelSize(), expected.pixelSize());
    QCOMPARE(intro.LabInfo->font().bold(), bold);
    QCOMPARE(intro.CmdOK->geometry(), pxRect(ok.x(), ok.y(), ok.width(), ok.height()));
    QCOMPARE(intro.CmdAnnul->geometry(), pxRect(annul.x(), annul.y(), annul.width(), annul.height()));
    QCOMPARE(intro.CmdOK->caption(), QStringLiteral("OK"));
    QCOMPARE(intro.CmdAnnul->caption(), QStringLiteral("Annuler"));
    // The picture is compared in pixels, as given, with no twips conversion.
    QCOMPARE(intro.picture().size(), picture);
    QCOMPARE(intro.caption(), QStringLiteral("Ostral5"));
    QVERIFY(!(intro.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(intro.windowFlags() & Qt::WindowMaximizeButtonHint));
    // Beyond the picture, the dialog goes on in the picture's own surface.
    const QImage shown = intro.grab().toImage();
    // The checks only run on a side where the dialog is larger than its picture, reading the
    // middle of the last column and of the last row.
    if (shown.width() > picture.width())
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() / 2), common::pictures::introSurface());
    if (shown.height() > picture.height())
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() - 1), common::pictures::introSurface());
    // The programs' own tests draw their introduction with its text; here
    // the layout alone, under the shell's name.
    testing::snap(&intro, QStringLiteral("Shell"), QStringLiteral("intro-") + program);
    // Unloaded so that the next row of data lays out its own program's dialog.
    intro.unload();
}

// A program that gives no introduction layout is stopped with its name,
// not shown an empty dialog.
void TestShell::activityWithoutIntroductionIsRefused() {
    shell::Activity a = activity();
    // A default IntroLayout stands for a program whose record gives no introduction.
    a.intro = pics::IntroLayout();
    try {
        Forms::get<FrmIntro>().setActivity(a);
        QFAIL("accepted");
    } catch (const Failure& e) {
        // The message must be the French text followed by the program's name; if setActivity
        // returns without throwing, QFAIL fails the test.
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Programme sans introduction : ") + a.program);
    }
}

void TestShell::backdropCoversScreenWithoutFrame() {
    auto& fond = Forms::get<FrmFond>();
    fond.show();
    QVERIFY(fond.windowFlags() & Qt::FramelessWindowHint);
    // Qt::Tool keeps the backdrop out of the taskbar, and the frameless flag removes its title
    // bar.
    QCOMPARE(fond.windowType(), Qt::Tool);  // no taskbar entry
    QCOMPARE(fond.geometry(), QGuiApplication::primaryScreen()->geometry());
    // Fixes the picture's size, so a change to the asset shows up here.
    QCOMPARE(common::pictures::backdrop().size(), QSize(1457, 875));
    // It cannot be closed.
    fond.close();
    QVERIFY(fond.isVisible());
    QVERIFY(fond.isLoaded());
    // The window shows the picture from its top-left corner.
    const QImage shown = fond.grab().toImage();
    // Equal pixels at (300, 300) mean that the picture is drawn unscaled from the top-left corner.
    QCOMPARE(shown.pixelColor(300, 300), common::pictures::backdrop().toImage().pixelColor(300, 300));
}

void TestShell::menuRunEndsWhenMenuCloses() {
    testing::FakeServices fake;
    const bool ok = testing::runScript(
        [] { shell::runWithMenu([] { Forms::get<First>().showModal(); }, false); },
        {[] { Forms::get<First>().close(); }});
    QVERIFY(ok);
    QVERIFY(Program::ending());
    QCOMPARE(First::shown, 1);
}

void TestShell::quitQuestion() {
    testing::FakeServices fake;
    // The fake hands out its answers in order: the first question gets No, so confirmQuit returns
    // false, and the second gets Yes.
    fake.answers = {MsgResult::No, MsgResult::Yes};
    QVERIFY(!shell::confirmQuit(QStringLiteral("Le jeu")));
    QVERIFY(shell::confirmQuit(QStringLiteral("Le jeu")));
    // messages keeps each question asked, so index 0 holds the first one with its text, title,
    // buttons and icon.
    QCOMPARE(fake.messages[0].text, QStringLiteral("Veux-tu vraiment quitter avant la fin ?"));
    QCOMPARE(fake.messages[0].title, QStringLiteral("Le jeu"));
    QVERIFY(fake.messages[0].buttons == MsgButtons::YesNo);
    QVERIFY(fake.messages[0].icon == MsgIcon::None);
}

// Between tests, every program's shared state is back as at its start.
void TestShell::resetProgramResetsSharedState() {
    // The state is changed through the global reference, and the reset must reach the very object
    // that reference names.
    Module1.Chemin = QStringLiteral("/tmp/ailleurs");
    Module1.NbBon = 7;
    QCOMPARE(&shell::sharedState<ProgramState>(), &Module1);
    testing::resetProgram();
    QCOMPARE(Module1.Chemin, QString());
    QCOMPARE(Module1.NbBon, 0);
}

void TestShell::gallery() {
    auto& fond = Forms::get<FrmFond>();
    fond.show();
    // Stores the backdrop's image under the shell's name, next to the introduction images that
    // introLayoutPerProgram stores.
    testing::snap(&fond, QStringLiteral("Shell"), QStringLiteral("backdrop"));
}

QTEST_MAIN(TestShell)
#include "test_shell.moc"
