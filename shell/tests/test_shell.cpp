// The activity shell: backdrop, introduction dialog and the run they drive.
#include "shell/activity.h"
#include "shell/testing.h"
#include "common/pictures.h"

#include <QScreen>
#include <QWindow>
#include <QtTest>

using namespace forms;
using shell::FrmFond;
using shell::FrmIntro;

namespace {
class First : public Form {
public:
    CommandButton* CmdRetour = nullptr;
    static int shown;

protected:
    void design() override {
        CmdRetour = new CommandButton(this, QStringLiteral("Retour"));
        CmdRetour->move(0, 0, 1500, 600);
        CmdRetour->Click = [this] { unload(); };
    }
    void Form_Load() override { ++shown; }
    void Form_Unload() override { release(); }
};
int First::shown = 0;

shell::Activity activity(const QString& program = QStringLiteral("Calvex")) {
    shell::Activity a;
    a.program = program;
    a.introText = QStringLiteral("Bonjour\r\n\r\nà toi");
    a.showFirstWindow = [] { Forms::get<First>().showModal(); };
    return a;
}
} // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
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
    void backdropCoversScreenWithoutFrame();
    void menuRunEndsWhenMenuCloses();
    void quitQuestion();
    void gallery();
};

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
    const bool ok = testing::runScript([] { shell::runActivity(activity()); },
                                       {[] { Forms::get<FrmIntro>().close(); }});
    QVERIFY(ok);
    QCOMPARE(First::shown, 0);
    QVERIFY(Program::ending());
}

void TestShell::okThenRetourEndsRun() {
    testing::FakeServices fake;
    bool introHidden = false;
    const bool ok = testing::runScript([] { shell::runActivity(activity()); },
        {[] {
             auto& intro = Forms::get<FrmIntro>();
             QCOMPARE(intro.LabInfo->caption(), QStringLiteral("Bonjour\r\n\r\nà toi"));
             QVERIFY(intro.CmdOK->hasFocus() || !intro.isActiveWindow());
             testing::click(intro.CmdOK);
         },
         [&] {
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
             QCOMPARE(intro.focusWidget(), static_cast<QWidget*>(intro.CmdOK));
             QTest::keyClick(intro.focusWidget(), Qt::Key_Return);
         },
         [] {
             QCOMPARE(First::shown, 1);
             testing::click(Forms::get<First>().CmdRetour);
         }});
    QVERIFY(ok);
    QVERIFY(Program::ending());
}

void TestShell::introLayoutPerProgram_data() {
    QTest::addColumn<QString>("program");
    for (const auto& l : shell::introLayouts()) QTest::newRow(qPrintable(l.program)) << l.program;
}

void TestShell::introLayoutPerProgram() {
    QFETCH(QString, program);
    const shell::IntroLayout* l = shell::introLayout(program);
    QVERIFY(l);
    auto& intro = Forms::get<FrmIntro>();
    intro.setActivity(activity(program));
    intro.load();
    QCOMPARE(intro.size(), QSize(px(l->client.width()), px(l->client.height())));
    QCOMPARE(intro.LabInfo->geometry(), pxRect(l->labInfo.x(), l->labInfo.y(), l->labInfo.width(), l->labInfo.height()));
    QCOMPARE(intro.LabInfo->foreColor(), bgr(l->color));
    QCOMPARE(intro.CmdOK->geometry(), pxRect(l->okLeft, l->okTop, l->okWidth, 735));
    QCOMPARE(intro.CmdAnnul->geometry(), pxRect(l->annulLeft, l->annulTop, 1815, 735));
    QCOMPARE(intro.picture().size(), l->picture);
    QCOMPARE(intro.caption(), QStringLiteral("Ostral5"));
    QVERIFY(!(intro.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(intro.windowFlags() & Qt::WindowMaximizeButtonHint));
    // Beyond the picture, the dialog goes on in the picture's own surface.
    const QImage shown = intro.grab().toImage();
    if (shown.width() > l->picture.width())
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() / 2), pics::introSurface());
    if (shown.height() > l->picture.height())
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() - 1), pics::introSurface());
    testing::snap(&intro, QStringLiteral("Shell"), QStringLiteral("intro-") + program);
    intro.unload();
}

void TestShell::backdropCoversScreenWithoutFrame() {
    auto& fond = Forms::get<FrmFond>();
    fond.show();
    QVERIFY(fond.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(fond.windowType(), Qt::Tool);  // no taskbar entry
    QCOMPARE(fond.geometry(), QGuiApplication::primaryScreen()->geometry());
    QCOMPARE(pics::backdrop().size(), QSize(1457, 875));
    // It cannot be closed.
    fond.close();
    QVERIFY(fond.isVisible());
    QVERIFY(fond.isLoaded());
    // The window shows the picture from its top-left corner.
    const QImage shown = fond.grab().toImage();
    QCOMPARE(shown.pixelColor(300, 300), pics::backdrop().toImage().pixelColor(300, 300));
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
    fake.answers = {MsgResult::No, MsgResult::Yes};
    QVERIFY(!shell::confirmQuit(QStringLiteral("Le jeu")));
    QVERIFY(shell::confirmQuit(QStringLiteral("Le jeu")));
    QCOMPARE(fake.messages[0].text, QStringLiteral("Veux-tu vraiment quitter avant la fin ?"));
    QCOMPARE(fake.messages[0].title, QStringLiteral("Le jeu"));
    QVERIFY(fake.messages[0].buttons == MsgButtons::YesNo);
    QVERIFY(fake.messages[0].icon == MsgIcon::None);
}

void TestShell::gallery() {
    auto& fond = Forms::get<FrmFond>();
    fond.show();
    testing::snap(&fond, QStringLiteral("Shell"), QStringLiteral("backdrop"));
}

QTEST_MAIN(TestShell)
#include "test_shell.moc"
