// The suite's windows under a real X server and window manager, checked
// from the server's side: stacking order, transient-for, window state.
// Started by realx.sh, which gives it its own Xvfb display and openbox.
#include "diplomas/calvex.h"
#include "launcher/ostral5.h"
#include "shell/activity.h"
#include "testing/testing.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

using forms::Form;
using forms::Forms;

namespace {

// The last X tool that did not answer, for the failure message: on a loaded
// machine a tool may be slow, and a window is not called unmanaged because
// the tool asking about it gave up.
QString toolFailure;

QString x(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) {
        toolFailure = QStringLiteral("%1 %2 did not answer (%3)").arg(program, args.join(QLatin1Char(' ')), p.errorString());
        return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString hex(const QWidget* w) { return QStringLiteral("0x%1").arg(quint64(w->winId()), 0, 16); }

QList<quint64> ids(const QString& line) {
    QList<quint64> out;
    const auto all = QRegularExpression(QStringLiteral("0x[0-9a-f]+")).globalMatch(line.section(QLatin1Char('#'), 1));
    for (auto it = all; it.hasNext();) out << it.next().captured().toULongLong(nullptr, 16);
    return out;
}

// The window manager's stacking order, bottom first.
QList<quint64> stacking() { return ids(x(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")})); }

QString prop(const QWidget* w, const char* name) {
    return x(QStringLiteral("xprop"), {QStringLiteral("-id"), hex(w), QString::fromLatin1(name)});
}

quint64 transientFor(const QWidget* w) {
    const QList<quint64> l = ids(prop(w, "WM_TRANSIENT_FOR"));
    return l.isEmpty() ? 0 : l.first();
}

// Shown by the window manager in its normal state: mapped, neither
// iconified nor maximised.
bool normal(const QWidget* w) {
    const QString state = prop(w, "WM_STATE"), net = prop(w, "_NET_WM_STATE");
    return state.contains(QStringLiteral("Normal")) && !net.contains(QStringLiteral("HIDDEN")) &&
           !net.contains(QStringLiteral("MAXIMIZED")) && !net.contains(QStringLiteral("FULLSCREEN"));
}

// Each window stacked above the one before it, and transient for it.
QString chainProblem(const QList<const QWidget*>& chain) {
    toolFailure.clear();
    const QList<quint64> order = stacking();
    if (!toolFailure.isEmpty()) return toolFailure;
    for (int i = 0; i < chain.size(); ++i) {
        if (!order.contains(chain[i]->winId())) return chain[i]->windowTitle() + QStringLiteral(" not managed");
        if (!normal(chain[i])) return QStringLiteral("%1 not in its normal state").arg(hex(chain[i]));
        if (i == 0) continue;
        if (order.indexOf(chain[i]->winId()) < order.indexOf(chain[i - 1]->winId()))
            return QStringLiteral("%1 below %2").arg(hex(chain[i]), hex(chain[i - 1]));
        if (transientFor(chain[i]) != chain[i - 1]->winId())
            return QStringLiteral("%1 not transient for %2").arg(hex(chain[i]), hex(chain[i - 1]));
    }
    return {};
}

// Records the states the window manager gave a window.
class StateLog : public QObject {
public:
    explicit StateLog(QWidget* w) { w->installEventFilter(this); }
    Qt::WindowStates seen;
    int polls = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange) seen |= static_cast<QWidget*>(o)->windowState();
        return false;
    }
};

// Steps run one after the other, each once the window system shows what it
// waits for; a step's action may open a modal window, the next steps then
// run inside it. Each step may wait kStepWait: a loaded machine's window
// manager takes its time, and a step that never comes says what it waited
// for, how long, and what it last saw.
struct Step {
    QString waitsFor;
    std::function<QString()> problem;  // empty once ready
    std::function<void()> act;
};

constexpr int kStepWait = 90000;  // ms

QString drive(const std::function<void()>& blocking, QList<Step> steps) {
    QString failure;
    QString lastProblem;
    QTimer poll;
    QTimer watchdog;
    bool busy = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (busy || steps.isEmpty()) return;
        busy = true;
        lastProblem = steps.first().problem();
        busy = false;
        if (!lastProblem.isEmpty()) return;
        // Acted on from a timer of its own: a modal window it opens does not
        // stop the polling.
        QTimer::singleShot(0, steps.takeFirst().act);
        watchdog.start(kStepWait);
    });
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        failure = QStringLiteral("waited %1 s for ").arg(kStepWait / 1000) +
                  (steps.isEmpty() ? QStringLiteral("the program to end")
                                   : steps.first().waitsFor + QStringLiteral(": ") + lastProblem);
        forms::Program::end(99);
    });
    poll.start(50);
    watchdog.start(kStepWait);
    blocking();
    if (failure.isEmpty() && !steps.isEmpty()) failure = QStringLiteral("ended before: ") + steps.first().waitsFor;
    return failure;
}

// The window's size on the server.
QSize xSize(const QWidget* w) {
    const QString info = x(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex(w)});
    const auto field = [&](const char* name) {
        return QRegularExpression(QStringLiteral("%1: *(\\d+)").arg(QLatin1String(name))).match(info).captured(1).toInt();
    };
    return QSize(field("Width"), field("Height"));
}

void minimise(const QWidget* w) { x(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), hex(w)}); }
void maximise(const QWidget* w) {
    x(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), hex(w), QStringLiteral("-b"),
                                 QStringLiteral("add,maximized_vert,maximized_horz")});
}

// The window manager acts on a request once it has the window in hand: the
// request goes again every half second until the window has been in `state`.
QString awaited(StateLog& log, Qt::WindowState state, const std::function<void()>& request) {
    if (log.seen & state) return {};
    if (++log.polls % 10 == 0) request();
    return QStringLiteral("not yet %1").arg(state == Qt::WindowMinimized ? "minimised" : "maximised");
}

} // namespace

class TestRealX : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { testing::resetProgram(); }
    void launcherMenuStaysAboveBackdropWithInformation();
    void activityWindowsStayAboveBackdropThroughChain();
    void messageBoxBackFromMinimise();
};

void TestRealX::initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"), "needs an X display (see realx.sh)");
    QVERIFY2(x(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                 .contains(QStringLiteral("window id")),
             "no window manager on the display (see realx.sh)");
    QDir::setCurrent(qEnvironmentVariable("OSTRAL_SUITE_DIR"));
}

void TestRealX::launcherMenuStaysAboveBackdropWithInformation() {
    testing::FakeServices fake;
    auto& fond = Forms::get<shell::FrmFond>();
    std::unique_ptr<StateLog> menuLog, fondLog;
    QSize menuSize;
    auto menu = [] { return &Forms::get<launcher::FrmMenu>(); };
    auto info = [] { return &Forms::get<launcher::FrmInfo>(); };
    const QString failure = drive(launcher::run, {
        {"the main menu over the backdrop", [&] { return chainProblem({&fond, menu()}); },
         [&] { testing::click(menu()->CmdInfo); }},
        {"the information window over the main menu", [&] { return chainProblem({&fond, menu(), info()}); },
         [&] {
             menuLog = std::make_unique<StateLog>(menu());
             minimise(menu());
         }},
        {"the main menu back from a minimise",
         [&] {
             if (QString p = awaited(*menuLog, Qt::WindowMinimized, [&] { minimise(menu()); }); !p.isEmpty()) return p;
             return chainProblem({&fond, menu(), info()});
         },
         [&] {
             menuSize = xSize(menu());
             maximise(menu());
         }},
        {"the main menu back from a maximise",
         [&] {
             if (QString p = awaited(*menuLog, Qt::WindowMaximized, [&] { maximise(menu()); }); !p.isEmpty()) return p;
             if (xSize(menu()) != menuSize) return QStringLiteral("not at its size");
             return chainProblem({&fond, menu(), info()});
         },
         [&] {
             fondLog = std::make_unique<StateLog>(&fond);
             minimise(&fond);
         }},
        {"the backdrop and its windows back from a minimise",
         [&] {
             if (QString p = awaited(*fondLog, Qt::WindowMinimized, [&] { minimise(&fond); }); !p.isEmpty()) return p;
             return chainProblem({&fond, menu(), info()});
         },
         [&] { testing::click(info()->Command1); }},
        {"the main menu alone over the backdrop",
         [&] { return info()->isVisible() ? QStringLiteral("information still shown") : chainProblem({&fond, menu()}); },
         [&] { testing::click(menu()->CmdQuit); }},
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestRealX::activityWindowsStayAboveBackdropThroughChain() {
    testing::FakeServices fake;
    auto& fond = Forms::get<shell::FrmFond>();
    std::unique_ptr<StateLog> log;
    using namespace calvex;
    const QString failure = drive([] { shell::runActivity(calvex::activity()); }, {
        {"the introduction over the backdrop",
         [&] { return chainProblem({&fond, &Forms::get<shell::FrmIntro>()}); },
         [&] { testing::click(Forms::get<shell::FrmIntro>().CmdOK); }},
        {"the mode chooser over the backdrop",
         [&] { return chainProblem({&fond, &Forms::get<FrmChxMode>()}); },
         [&] { testing::click(Forms::get<FrmChxMode>().LabOption[0]); }},
        {"the diploma list over the backdrop",
         [&] { return chainProblem({&fond, &Forms::get<FrmChxDpl>()}); },
         [&] {
             log = std::make_unique<StateLog>(&Forms::get<FrmChxDpl>());
             minimise(&Forms::get<FrmChxDpl>());
         }},
        {"the diploma list back from a minimise",
         [&] {
             auto& list = Forms::get<FrmChxDpl>();
             if (QString p = awaited(*log, Qt::WindowMinimized, [&] { minimise(&list); }); !p.isEmpty()) return p;
             return chainProblem({&fond, &Forms::get<FrmChxDpl>()});
         },
         [&] {
             auto& l = Forms::get<FrmChxDpl>();
             testing::click(l.LabOptDpl[0]);
             l.List1->scrollToItem(l.List1->item(0));
             testing::click(l.List1->viewport(), l.List1->visualItemRect(l.List1->item(0)).center());
         }},
        {"the diploma sheet over the backdrop",
         [&] { return chainProblem({&fond, &Forms::get<FrmFicheDpl>()}); },
         [&] { testing::click(Forms::get<FrmFicheDpl>().CmdRetour); }},
        {"the diploma list over the backdrop again",
         [&] { return chainProblem({&fond, &Forms::get<FrmChxDpl>()}); },
         [&] { testing::click(Forms::get<FrmChxDpl>().CmdRetour); }},
        {"the mode chooser over the backdrop again",
         [&] { return chainProblem({&fond, &Forms::get<FrmChxMode>()}); },
         [&] { testing::click(Forms::get<FrmChxMode>().CmdRetour); }},
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// A real message box (the quit question) over the main menu: minimised by
// the window manager, it comes back at once, and its answer is taken.
void TestRealX::messageBoxBackFromMinimise() {
    const auto realBox = forms::services().messageBox;
    testing::FakeServices fake;
    forms::services().messageBox = realBox;
    auto& fond = Forms::get<shell::FrmFond>();
    auto menu = [] { return &Forms::get<launcher::FrmMenu>(); };
    auto box = []() -> QMessageBox* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) return b;
        return nullptr;
    };
    // The box over the menu: managed, in its normal state, stacked above.
    auto boxProblem = [&]() -> QString {
        if (!box()) return QStringLiteral("no message box");
        const QList<quint64> order = stacking();
        if (!order.contains(box()->winId())) return QStringLiteral("the box not managed");
        if (!normal(box())) return QStringLiteral("the box not in its normal state");
        if (order.indexOf(box()->winId()) < order.indexOf(menu()->winId())) return QStringLiteral("the box below the menu");
        return chainProblem({&fond, menu()});
    };
    std::unique_ptr<StateLog> log;
    forms::MsgResult answer = forms::MsgResult::Yes;
    QString stuck;
    // The end of a stuck run ends the windows' modal shows, not the box's:
    // the box goes first.
    QTimer closeBox;
    closeBox.setSingleShot(true);
    QObject::connect(&closeBox, &QTimer::timeout, [&] {
        if (box()) box()->reject();
    });
    closeBox.start(28000);
    const QString failure = drive(launcher::run, {
        {"the main menu over the backdrop", [&] { return chainProblem({&fond, menu()}); },
         [&] {
             answer = forms::msgBox(QStringLiteral("Veux-tu vraiment quitter avant la fin ?"), forms::MsgButtons::YesNo,
                                    QStringLiteral("Abandon"), forms::MsgIcon::Question);
         }},
        {"the question over the main menu", boxProblem,
         [&] {
             log = std::make_unique<StateLog>(box());
             minimise(box());
         }},
        {"the question back from a minimise",
         [&] {
             if (!box()) return QStringLiteral("the box closed, after: ") + stuck;
             stuck = awaited(*log, Qt::WindowMinimized, [&] { minimise(box()); });
             if (stuck.isEmpty()) stuck = boxProblem();
             return stuck;
         },
         [&] {
             for (QAbstractButton* b : box()->buttons())
                 if (b->text() == QStringLiteral("Non")) testing::click(b);
         }},
        {"the main menu alone over the backdrop",
         [&] { return box() ? QStringLiteral("the box still shown") : chainProblem({&fond, menu()}); },
         [&] { testing::click(menu()->CmdQuit); }},
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(answer, forms::MsgResult::No);
}

QTEST_MAIN(TestRealX)
#include "test_realx.moc"
