// The forms layer: units, controls, the modal chain, drag and drop, the
// pause and failures, driven through real mouse events offscreen.
#include "forms/controls.h"
#include "forms/design.h"
#include "forms/dragdrop.h"
#include "forms/form.h"
#include "forms/pause.h"
#include "forms/program.h"
#include "forms/services.h"
#include "testing/testing.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace forms;

namespace {

// A menu that opens a child with the menu-or-list pattern and counts how
// often its modal show returned.
class Child;
// Open hides the menu, shows the child modally inside its own handler, and once the child's show
// returns shows the menu modally again from there, so each round nests one more modal show of the
// menu.
class Menu : public Form {
public:
    CommandButton* Open = nullptr;
    CommandButton* Retour = nullptr;
    int opened = 0;
    int returnsFromChild = 0;

protected:
    void design() override;
};

// Its unload also releases it, so a later Forms::get<Child>() gives a fresh window.
class Child : public Form {
public:
    CommandButton* Retour = nullptr;

protected:
    void design() override {
        Retour = new CommandButton(this, QStringLiteral("Retour"));
        Retour->move(0, 0, 1500, 500);
        Retour->Click = [this] { unload(); };
    }
    void Form_Unload() override { release(); }
};

void Menu::design() {
    Open = new CommandButton(this, QStringLiteral("Ouvrir"));
    Open->move(0, 0, 1500, 500);
    Open->Click = [this] {
        ++opened;
        hide();
        Forms::get<Child>().showModal();
        ++returnsFromChild;
        // This show does not return until the menu is unloaded; the handler stays on the stack
        // meanwhile, which is why the modal depth grows by one each round.
        showModal();
    };
    Retour = new CommandButton(this, QStringLiteral("Retour"));
    Retour->move(0, 600, 1500, 500);
    Retour->Click = [this] { unload(); };
}

// A board with a drag source, a drop target, a shape and a label.
class Board : public Form {
public:
    // 6000 x 4500 twips is 400 x 300 px at 15 twips a pixel; Target then sits at 100,100 px,
    // Source at 10,10 px and Decor at 250,10 px, 100 px square, which the tests' pixel points rely
    // on.
    Board() { setClientSize(6000, 4500); }
    PictureBox* Source = nullptr;
    Label* Target = nullptr;
    Shape* Decor = nullptr;
    Label* Plain = nullptr;
    CommandButton* Button = nullptr;
    QList<QString> log;
    QStringList moves;  // the window's own mouse moves, in twips
    // Starts true so that a false can only come from a drop handler that found the drag already
    // over.
    bool dragActiveInDrop = true;
    // Stays -1,-1 until a drag-over reaches Target.
    QPointF lastOver{-1, -1};
    QList<int> overStates;

protected:
    void design() override {
        Target = new Label(this, QStringLiteral("cible"));
        Target->setTransparent(true);
        Target->move(1500, 1500, 1500, 750);
        // Records whether the drag was still active while its drop runs;
        // dropDeliversSourceAndTwips requires it to be over by then.
        Target->DragDrop = [this](Control* src, float x, float y) {
            dragActiveInDrop = DragManager::instance().active();
            log << QStringLiteral("drop %1 %2 %3").arg(src == Source ? "source" : "other").arg(x).arg(y);
        };
        Target->DragOver = [this](Control*, float x, float y, int state) {
            lastOver = {x, y};
            overStates << state;
        };
        Target->Click = [this] { log << QStringLiteral("click target"); };
        Source = new PictureBox(this);
        Source->move(150, 150, 1200, 600);
        // Automatic: a press on the box starts its drag with no MouseDown handler;
        // dragGoesOnWhenTheSourceHides switches it to Manual.
        Source->dragMode = DragMode::Automatic;
        Decor = new Shape(this, Shape::Rectangle);
        Decor->move(3750, 150, 1500, 1500);
        // Has no DragDrop handler, so a drop on it must log nothing.
        Plain = new Label(this, QStringLiteral("rien"));
        Plain->move(3750, 3000, 1500, 600);
        Button = new CommandButton(this, QStringLiteral("Bouton"));
        Button->move(150, 3000, 1500, 600);
        Button->Click = [this] { log << QStringLiteral("button"); };
    }
    void Form_Click() override { log << QStringLiteral("form click"); }
    void Form_MouseMove(int, int, float x, float y) override { moves << QStringLiteral("%1 %2").arg(x).arg(y); }
    void Form_DragDrop(Control*, float x, float y) override { log << QStringLiteral("form drop %1 %2").arg(x).arg(y); }
};

// Go's handler throws at once, so `after` stays false; Tick is fired by hand in
// nothingRunsBehindAFailureMessage and counts what it runs.
class Failing : public Form {
public:
    CommandButton* Go = nullptr;
    Timer* Tick = nullptr;
    bool after = false;
    int ticks = 0;

protected:
    void design() override {
        Go = new CommandButton(this, QStringLiteral("Go"));
        Go->move(0, 0, 1500, 500);
        Go->Click = [this] {
            // Reaches Program::guard, which hands the message to fail; the next line never runs.
            throw Failure("Le fichier BASEOSTRAL5.MDB est introuvable.");
            after = true;
        };
        Tick = new Timer(this, 1000, false);
        Tick->Timer_ = [this] { ++ticks; };
    }
};

} // namespace

class TestForms : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so each test starts from what
    // testing::resetProgram leaves.
    void init() { testing::resetProgram(); }
    void units_data();
    void units();
    void colours();
    void menuReshownLeftByOneRetour();
    void hideReturnsModalShowAfterHandler();
    void unloadDiscardsControlsKeepsMembers();
    void dropDeliversSourceAndTwips();
    void dropOutsideDoesNothing();
    void shapesTakeNoMouseLabelsDo();
    void formMouseMoveOnlyOverBareSurface();
    void enterPressesTheFocusedButton();
    void dragOverLeaveInTheLeftTargetsTwips();
    void dragGoesOnWhenTheSourceHides();
    void doubleClickIsOneClickThenDblClick();
    void drawnControlsLieUnderWindowed();
    void pause_data();
    void pause();
    void pauseAcrossMidnight();
    void inputDuringPauseHandledAfter();
    void inputDuringAWaitHandledAfter();
    void timerDueDuringPauseTicksOnce();
    void pauseRealTime();
    void failureShowsMessageAndEnds();
    void nothingRunsBehindAFailureMessage();
    void messageBoxWideEnoughForItsTitle();
    void endUnwindsEveryModalShow();
    void listAndTextBoxes();
    void refilledListShowsItsFirstRow();
    void wrappedTitleReadsAsOne();
    void titleDrawnOnTheLinesLaidOut();
    void graphicalButtonCaptionInsideFocusFrame_data();
    void graphicalButtonCaptionInsideFocusFrame();
    void labelsAutoSizeAndWrap();
    void containersOffsetAndClip();
    void timers();
    void screenPointer();
};

// px rounds to the nearest pixel at 15 twips a pixel: 11520 gives 768, 3760 gives 250.67 and so
// 251, 7 gives 0.47 and so 0, 8 gives 0.53 and so 1, and -30 gives -2.
void TestForms::units_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("exact") << 11520 << 768;
    QTest::newRow("rounded down") << 3760 << 251;
    QTest::newRow("half up") << 7 << 0;
    QTest::newRow("8 twips") << 8 << 1;
    QTest::newRow("negative") << -30 << -2;
}

void TestForms::units() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(px(twips), pixels);
}

// bgr reads 0xBBGGRR with red in the low byte, so 0x0000FF is red and 0x00FFFF yellow; toBgr packs
// 0x12, 0x34, 0x56 back as 0x563412.
void TestForms::colours() {
    QCOMPARE(bgr(0x0000FF), QColor(255, 0, 0));
    QCOMPARE(bgr(0xFF0000), QColor(0, 0, 255));
    QCOMPARE(bgr(0x800080), QColor(128, 0, 128));
    QCOMPARE(bgr(0x00FFFF), QColor(255, 255, 0));
    QCOMPARE(toBgr(QColor(0x12, 0x34, 0x56)), 0x563412u);
    // Fonts are sized for 96 dpi.
    QCOMPARE(font(QStringLiteral("Arial"), 12).pixelSize(), 16);
    // 14.25 pt at 96 dpi is 14.25 × 96 / 72 = 19 px, as 12 pt gives 16 px.
    QCOMPARE(font(QStringLiteral("Comic Sans MS"), 14.25).pixelSize(), 19);
}

void TestForms::menuReshownLeftByOneRetour() {
    testing::FakeServices fake;
    bool menuReturned = false;
    auto& menu = Forms::get<Menu>();
    const bool ok = testing::runScript(
        [&] {
            menu.showModal();
            menuReturned = true;
        },
        {[&] { testing::click(menu.Open); },
         [&] { QVERIFY(!menu.isVisible()); testing::click(Forms::get<Child>().Retour); },
         [&] { QVERIFY(menu.isVisible()); testing::click(menu.Open); },
         [&] { testing::click(Forms::get<Child>().Retour); },
         [&] { testing::click(menu.Open); },
         [&] { testing::click(Forms::get<Child>().Retour); },
         [&] {
             // Depth 4 is the body's own show plus one nested show per Open round; the single
             // Retour below must unwind all four for the body to go on.
             QCOMPARE(menu.modalDepth(), 4);
             testing::click(menu.Retour);
         }});
    QVERIFY(ok);
    QVERIFY(menuReturned);
    // Each of the three child shows returned once, to the Open handler that made it.
    QCOMPARE(menu.opened, 3);
    QCOMPARE(menu.returnsFromChild, 3);
    QCOMPARE(menu.modalDepth(), 0);
    QVERIFY(!menu.isLoaded());
}

// Hiding a window shown modally ends its modal show, but the show only returns after the handler
// that hid it has finished; hide is not unload, so the window stays loaded.
void TestForms::hideReturnsModalShowAfterHandler() {
    testing::FakeServices fake;
    auto& child = Forms::get<Child>();
    QStringList order;
    const bool ok = testing::runScript(
        [&] {
            child.showModal();
            order << QStringLiteral("show returned");
        },
        {[&] {
            child.hide();
            order << QStringLiteral("handler goes on");
        }});
    QVERIFY(ok);
    QCOMPARE(order, (QStringList{QStringLiteral("handler goes on"), QStringLiteral("show returned")}));
    QVERIFY(child.isLoaded());
}

void TestForms::unloadDiscardsControlsKeepsMembers() {
    auto& board = Forms::get<Board>();
    board.show();
    board.Target->setCaption(QStringLiteral("changé"));
    board.log << QStringLiteral("kept");
    board.unload();
    QVERIFY(!board.isLoaded());
    // Delivers the pending deferred deletions, so whatever the unload left to deleteLater is gone
    // before show designs the window again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    board.show();
    // design ran again on this show, so the caption set before the unload is lost while the plain
    // member log is kept.
    QCOMPARE(board.Target->caption(), QStringLiteral("cible"));
    QCOMPARE(board.log, QStringList{QStringLiteral("kept")});
    // Released, the next use is a fresh window.
    board.release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Forms::get<Board>().log.isEmpty());
}

void TestForms::dropDeliversSourceAndTwips() {
    testing::FakeServices fake;
    auto& b = Forms::get<Board>();
    b.show();
    // (10, 20) px inside Target is (150, 300) twips at 15 twips a pixel, the point both DragOver
    // and DragDrop must report.
    testing::dragDrop(b.Source, b.Target, QPoint(10, 20));
    QCOMPARE(b.log, QStringList{QStringLiteral("drop source 150 300")});
    QVERIFY(!b.dragActiveInDrop);
    QCOMPARE(b.lastOver, QPointF(150, 300));
    // State 0 is the first drag-over, on entering the target.
    QCOMPARE(b.overStates.first(), 0);
    QVERIFY(!DragManager::instance().active());
    // No click came out of the drag.
    QVERIFY(!b.log.contains(QStringLiteral("click target")));
}

void TestForms::dropOutsideDoesNothing() {
    testing::FakeServices fake;
    auto& b = Forms::get<Board>();
    b.show();
    // On a label that has no drop handler, on a button: nothing.
    testing::dragDrop(b.Source, b.Plain);
    testing::dragDrop(b.Source, b.Button);
    QVERIFY(b.log.isEmpty());
    // Outside every window: nothing, and the drag is over.
    QTest::mousePress(b.Source, Qt::LeftButton);
    // (-500, -500) from the box lies outside the window: the release ends the drag with no drop
    // anywhere.
    QMouseEvent rel(QEvent::MouseButtonRelease, QPointF(-500, -500), b.Source->mapToGlobal(QPoint(-500, -500)),
                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b.Source, &rel);
    QVERIFY(b.log.isEmpty());
    QVERIFY(!DragManager::instance().active());
    // On the bare window: the window's own drop.
    testing::dragDrop(b.Source, &b, QPoint(300, 20));
    // (300, 20) px on the window is (4500, 300) twips; no control lies there, so the window's own
    // drop hears it.
    QCOMPARE(b.log, QStringList{QStringLiteral("form drop 4500 300")});
}

void TestForms::shapesTakeNoMouseLabelsDo() {
    auto& b = Forms::get<Board>();
    b.show();
    // (300, 50) px falls in Decor, 250 to 350 across and 10 to 110 down; the click goes through
    // the shape to the window.
    testing::click(&b, QPoint(300, 50));  // inside the shape
    QCOMPARE(b.log, QStringList{QStringLiteral("form click")});
    testing::click(b.Target, QPoint(2, 2));  // transparent label, corner
    QCOMPARE(b.log.last(), QStringLiteral("click target"));
}

void TestForms::formMouseMoveOnlyOverBareSurface() {
    auto& b = Forms::get<Board>();
    b.show();
    // Over a button, a label, a picture box: their own, never the window's.
    for (QWidget* w : {static_cast<QWidget*>(b.Button), static_cast<QWidget*>(b.Plain),
                       static_cast<QWidget*>(b.Source)})
        testing::moveTo(w);
    QVERIFY2(b.moves.isEmpty(), qPrintable(b.moves.join(QLatin1Char('|'))));
    // Over the bare surface, and over a shape (which takes no mouse): the window's, in twips.
    testing::moveTo(&b, QPoint(20, 100));
    testing::moveTo(&b, QPoint(300, 50));
    QCOMPARE(b.moves, (QStringList{QStringLiteral("300 1500"), QStringLiteral("4500 750")}));
}

void TestForms::enterPressesTheFocusedButton() {
    auto& b = Forms::get<Board>();
    b.show();
    b.Button->setFocus();
    // Return, keypad Enter and Space each press the focused button once.
    QTest::keyClick(b.Button, Qt::Key_Return);
    QTest::keyClick(b.Button, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(b.Button, Qt::Key_Space);
    QCOMPARE(b.log, (QStringList{QStringLiteral("button"), QStringLiteral("button"), QStringLiteral("button")}));
}

void TestForms::dragOverLeaveInTheLeftTargetsTwips() {
    testing::FakeServices fake;
    auto& b = Forms::get<Board>();
    b.show();
    QTest::mousePress(b.Source, Qt::LeftButton, {}, b.Source->rect().center());
    // Sends a move with the left button held straight to w, in w's own pixels, so each step
    // reaches exactly that widget.
    auto moveOver = [](QWidget* w, QPoint p) {
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    moveOver(b.Target, QPoint(10, 20));
    moveOver(b.Target, QPoint(12, 20));
    // The first move enters (state 0), the second is over (state 2) at 12, 20 px, which is 180,
    // 300 twips.
    QCOMPARE(b.lastOver, QPointF(180, 300));
    // Off the target onto the bare window: the target hears it is left,
    // with the pointer from its own corner (100 px to the right of the
    // window's, 100 px down).
    moveOver(&b, QPoint(300, 20));
    // 1 is the leave; the pointer, (300 - 100, 20 - 100) = (200, -80) px from Target's corner, is
    // 3000, -1200 twips.
    QCOMPARE(b.overStates, (QList<int>{0, 2, 1}));
    QCOMPARE(b.lastOver, QPointF(3000, -1200));
    // Ends the drag still held, so it does not carry into the next test.
    DragManager::instance().cancel();
}

// The window system sends the moves of the held mouse to the control that
// was pressed: a control that hides itself once its drag has begun (a
// pointer hidden while it is carried) still gets its drag over and its drop.
void TestForms::dragGoesOnWhenTheSourceHides() {
    testing::FakeServices fake;
    auto& b = Forms::get<Board>();
    b.show();
    b.Source->dragMode = DragMode::Manual;
    // Manual mode: the drag starts only from drag() in MouseDown, and the source hides itself at
    // once.
    b.Source->MouseDown = [&b](int, int, float, float) {
        b.Source->drag();
        b.Source->setVisible(false);
    };
    // Presses and moves go to the window handle in window pixels, so Qt routes them as the window
    // system would, to the widget that took the press.
    QWindow* win = b.windowHandle();
    // Target's corner is at 100, 100 px, so the drop lands at 10, 20 px inside it, 150, 300 twips.
    const QPoint onTarget = b.Target->geometry().topLeft() + QPoint(10, 20);
    QTest::mousePress(win, Qt::LeftButton, {}, b.Source->geometry().center());
    QVERIFY(DragManager::instance().active());
    QVERIFY(!b.Source->visible());
    // A first move 4 px to the left enters the target, so the second is a plain drag-over at the
    // drop point.
    QTest::mouseMove(win, onTarget - QPoint(4, 0));
    QTest::mouseMove(win, onTarget);
    QCOMPARE(b.lastOver, QPointF(150, 300));
    QTest::mouseRelease(win, Qt::LeftButton, {}, onTarget);
    QCOMPARE(b.log, QStringList{QStringLiteral("drop source 150 300")});
    QVERIFY(!DragManager::instance().active());
    // The mouse is free again once the drop is handled.
    QVERIFY(!QWidget::mouseGrabber());
}

// What the window system gives for a double click: press, release, double
// click, release.
static void doubleClick(QWidget* w) {
    const QPoint p = w->rect().center();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease}) {
        // Only the releases carry no held button; the press and the double-click both hold the
        // left button.
        const bool down = t != QEvent::MouseButtonRelease;
        QMouseEvent e(t, p, w->mapToGlobal(p), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

void TestForms::doubleClickIsOneClickThenDblClick() {
    auto& b = Forms::get<Board>();
    b.show();
    // With no DblClick handler the double-click press makes no second click: one entry only.
    doubleClick(b.Target);
    QCOMPARE(b.log, QStringList{QStringLiteral("click target")});
    b.Target->DblClick = [&] { b.log << QStringLiteral("double"); };
    b.log.clear();
    doubleClick(b.Target);
    // With a handler, the first press and release click once and the double-click press calls
    // DblClick, in that order.
    QCOMPARE(b.log, (QStringList{QStringLiteral("click target"), QStringLiteral("double")}));
}

void TestForms::drawnControlsLieUnderWindowed() {
    class Stack : public Form {
    public:
        Label* Top = nullptr;
        CommandButton* Under = nullptr;
    protected:
        void design() override {
            Under = new CommandButton(this, QStringLiteral("B"));
            Under->move(0, 0, 1500, 1500);
            // The label is created after the button at the same place, yet childAt finds the
            // button: the label lies under it.
            Top = new Label(this, QStringLiteral("L"));  // made later, still under the button
            Top->move(0, 0, 1500, 1500);
        }
    };
    auto& s = Forms::get<Stack>();
    s.show();
    QCOMPARE(s.childAt(QPoint(10, 10)), static_cast<QWidget*>(s.Under));
}

void TestForms::pause_data() {
    QTest::addColumn<float>("seconds");
    QTest::addColumn<double>("minElapsed");
    QTest::addColumn<double>("maxElapsed");
    // 0 and less return at once: not a single step of the fake clock passes.
    QTest::newRow("zero") << 0.0f << 0.0 << 0.0;
    QTest::newRow("negative") << -3.0f << 0.0 << 0.0;
    // maxElapsed lets the last sleep step overshoot by at most 10 ms.
    QTest::newRow("one") << 1.0f << 1.0 << 1.01;
    QTest::newRow("two") << 2.0f << 2.0 << 2.01;
}

void TestForms::pause() {
    QFETCH(float, seconds);
    QFETCH(double, minElapsed);
    QFETCH(double, maxElapsed);
    testing::FakeServices fake;
    const double start = fake.clock;
    Pause(seconds);
    QVERIFY(fake.clock - start >= minElapsed);
    QVERIFY(fake.clock - start <= maxElapsed);
}

void TestForms::pauseAcrossMidnight() {
    testing::FakeServices fake;
    fake.wrapAtMidnight = true;
    // One second before the wrap: Pause's readings fall back near 0 past 86400 and get a day
    // added, so they compare with start + 2 = 86401.
    fake.clock = 86399.0;  // 23:59:59
    Pause(2);
    // fake.clock is read here as a running count, so the pause must end between 86401 and 86401.1.
    QVERIFY(fake.clock >= 86401.0);
    QVERIFY(fake.clock < 86401.1);
}

void TestForms::inputDuringPauseHandledAfter() {
    testing::FakeServices fake;
    auto& b = Forms::get<Board>();
    b.show();
    bool posted = false;
    int clicksDuringPause = -1;
    // Runs on each sleep step: the first posts a press and a release on the button, the later ones
    // note how many clicks were handled so far.
    fake.onSleep = [&] {
        if (posted) { clicksDuringPause = int(b.log.size()); return; }
        posted = true;
        const QPoint p = b.Button->rect().center();
        QCoreApplication::postEvent(b.Button, new QMouseEvent(QEvent::MouseButtonPress, p, b.Button->mapToGlobal(p),
                                                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(b.Button, new QMouseEvent(QEvent::MouseButtonRelease, p, b.Button->mapToGlobal(p),
                                                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    };
    Pause(1);
    // 0: the posted click waited in the queue for the whole pause, since Pause handles no event.
    QCOMPARE(clicksDuringPause, 0);
    QVERIFY(b.log.isEmpty());
    // Only now is the click delivered, and once.
    QCoreApplication::processEvents();
    QCOMPARE(b.log, QStringList{QStringLiteral("button")});
}

// Work done elsewhere (a print server) is waited for with the windows
// repainting; what the pupil clicks meanwhile, the close box too, acts once
// the wait is over, in the order it was given.
void TestForms::inputDuringAWaitHandledAfter() {
    auto& b = Forms::get<Board>();
    b.show();
    struct Paints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++count;
            return false;
        }
    } paints;
    b.installEventFilter(&paints);
    // 20 ms into the wait, two clicks, a close box and a repaint request are posted, in that
    // order.
    QTimer::singleShot(20, &b, [&b] {
        testing::postClick(b.Button);
        testing::postClick(b.Target);
        testing::postCloseBox(&b);
        b.update();
    });
    QElapsedTimer elapsed;
    elapsed.start();
    QStringList logDuring;
    bool shownDuring = false;
    forms::waitRepainting([&] {
        // waitRepainting's timer polls this every 5 ms; it holds the wait for 300 ms and samples
        // the window from inside it.
        if (elapsed.elapsed() < 300) return false;
        logDuring = b.log;
        shownDuring = b.isVisible();
        return true;
    });
    QVERIFY(elapsed.elapsed() >= 300);
    QVERIFY2(logDuring.isEmpty(), qPrintable(logDuring.join(u',')));
    // The close box was held: the window was still shown inside the wait.
    QVERIFY(shownDuring);
    // Repaints went on during the wait, unlike during a pause.
    QVERIFY(paints.count > 0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The kept input was posted again when the wait ended and runs here in the order given; the
    // close box, last, hides the window.
    QCOMPARE(b.log, (QStringList{QStringLiteral("button"), QStringLiteral("click target")}));
    QVERIFY(!b.isVisible());
}

void TestForms::timerDueDuringPauseTicksOnce() {
    // The real clock: a 50 ms timer held up by a 0.4 s pause ticks once after.
    forms::resetServices();
    int ticks = 0;
    // A 50 ms timer with no window; the 0.4 s pause covers eight of its intervals without running
    // any.
    Timer t(nullptr, 50, true);
    t.Timer_ = [&] { ++ticks; };
    Pause(0.4f);
    QCOMPARE(ticks, 0);
    QCoreApplication::processEvents();
    // Only one tick comes after the pause: the missed intervals are not made up.
    QCOMPARE(ticks, 1);
}

void TestForms::pauseRealTime() {
    forms::resetServices();
    QElapsedTimer e;
    e.start();
    Pause(0.3f);
    QVERIFY(e.elapsed() >= 300);
}

void TestForms::failureShowsMessageAndEnds() {
    testing::FakeServices fake;
    auto& f = Forms::get<Failing>();
    const bool ok = testing::runScript([&] { f.showModal(); }, {[&] { testing::click(f.Go); }});
    QVERIFY(ok);
    // The throw ended Go's handler at once.
    QVERIFY(!f.after);
    QCOMPARE(fake.messages.size(), 1);
    // The message box shows the exception's own text.
    QCOMPARE(fake.messages[0].text, QStringLiteral("Le fichier BASEOSTRAL5.MDB est introuvable."));
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 1);
}

// While the failure's message waits for OK, a timer falling due and a click
// on the window run no handler: the program does not go on.
void TestForms::nothingRunsBehindAFailureMessage() {
    testing::FakeServices fake;
    auto& f = Forms::get<Failing>();
    int clicksDuring = -1;
    // The fake box fires the timer and clicks Go while it is open, as a pupil could behind a real
    // one.
    services().messageBox = [&](const MessageRequest& r) {
        fake.messages << r;
        f.Tick->fire();
        testing::click(f.Go);
        clicksDuring = fake.messages.size();
        return MsgResult::OK;
    };
    const bool ok = testing::runScript([&] { f.showModal(); }, {[&] { testing::click(f.Go); }});
    QVERIFY(ok);
    // fail set the failing flag before showing the box, so guard ran neither the tick nor the
    // click: no tick, and no second message.
    QCOMPARE(f.ticks, 0);
    QCOMPARE(clicksDuring, 1);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(Program::exitCode(), 1);
}

// The real message box: a title longer than the question is not cut in the
// frame's title bar.
void TestForms::messageBoxWideEnoughForItsTitle() {
    const QString title = QString::fromUtf8("Quel métier ? Quel diplôme ?");
    int width = 0;
    QString shownTitle;
    // A zero timer runs inside the box's own modal loop, where the box is the active modal widget;
    // it reads the box and answers Non.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        width = box->width();
        shownTitle = box->windowTitle();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("Non")) b->click();
    });
    const MsgResult answer = msgBox(QStringLiteral("Veux-tu vraiment quitter avant la fin ?"), MsgButtons::YesNo, title);
    // realMessageBox maps Non to No by comparing the clicked button with the one it added.
    QVERIFY(answer == MsgResult::No);
    QCOMPARE(shownTitle, title);
    // The box adds a spacer of title × 6/5 + 120 px under its text, so its width passes the
    // title's advance plus 100.
    QVERIFY2(width >= QFontMetrics(QApplication::font()).horizontalAdvance(title) + 100, qPrintable(QString::number(width)));
}

void TestForms::endUnwindsEveryModalShow() {
    testing::FakeServices fake;
    auto& menu = Forms::get<Menu>();
    bool returned = false;
    const bool ok = testing::runScript(
        [&] {
            menu.showModal();
            returned = true;
        },
        {[&] { testing::click(menu.Open); }, [&] { Program::end(); }});
    QVERIFY(ok);
    // end closed every window, so both nested modal shows returned and the body went on.
    QVERIFY(returned);
    QVERIFY(!Forms::get<Child>().isVisible());
    // Nothing shows once the program is ending.
    Forms::get<Child>().showModal();
    QVERIFY(!Forms::get<Child>().isVisible());
}

void TestForms::listAndTextBoxes() {
    class W : public Form {
    public:
        ListBox* List1 = nullptr;
        TextBox* Text1 = nullptr;
        QStringList log;
    protected:
        void design() override {
            List1 = new ListBox(this);
            List1->move(0, 0, 3000, 2000);
            List1->Click = [this] { log << QStringLiteral("click ") + List1->text(); };
            Text1 = new TextBox(this);
            Text1->move(0, 2100, 3000, 400);
            Text1->Change = [this] { log << QStringLiteral("change ") + Text1->text(); };
            // KeyDown gets the key by reference; the handler sets Return (13) to 0.
            Text1->KeyDown = [this](int& key, int) {
                log << QStringLiteral("key %1").arg(key);
                if (key == 13) key = 0;
            };
        }
    };
    auto& w = Forms::get<W>();
    w.show();
    for (const char* s : {"Boulanger", "Coiffeur", "Maçon"}) w.List1->addItem(QString::fromUtf8(s));
    QCOMPARE(w.List1->listCount(), 3);
    // -1 until a row is chosen.
    QCOMPARE(w.List1->listIndex(), -1);
    const QRect second = w.List1->visualItemRect(w.List1->item(1));
    // A click in the middle of the second row selects index 1 and calls Click with that row's
    // text.
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(w.List1->listIndex(), 1);
    QCOMPARE(w.log, QStringList{QStringLiteral("click Coiffeur")});
    // Clearing does not click.
    w.List1->clear();
    QCOMPARE(w.List1->listCount(), 0);
    QCOMPARE(w.log.size(), 1);
    w.log.clear();
    w.Text1->setFocus();
    QTest::keyClicks(w.Text1, QStringLiteral("b"));
    QTest::keyClick(w.Text1, Qt::Key_Return);
    // b arrives as key 66 (Qt::Key_B) before the text changes; Return comes as 13 and is followed
    // by no change.
    QCOMPARE(w.log, (QStringList{QStringLiteral("key 66"), QStringLiteral("change b"), QStringLiteral("key 13")}));
}

void TestForms::refilledListShowsItsFirstRow() {
    class W : public Form {
    public:
        ListBox* List1 = nullptr;
    protected:
        void design() override {
            List1 = new ListBox(this);
            List1->move(0, 0, 3000, 1500);
        }
    };
    auto& w = Forms::get<W>();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int i = 0; i < 40; ++i) w.List1->addItem(QStringLiteral("Coiffeur %1").arg(i));
    // Scrolling to the end of 40 rows puts a later row at the top of the view.
    w.List1->scrollToBottom();
    QApplication::processEvents();
    const QPoint topRow = w.List1->viewport()->rect().topLeft() + QPoint(4, 4);
    QVERIFY(w.List1->indexAt(topRow).row() > 0);
    // The list is cleared and filled again: its first row is in sight, as
    // in a list filled for the first time.
    w.List1->clear();
    for (int i = 0; i < 40; ++i) w.List1->addItem(QStringLiteral("Agent %1").arg(i));
    QApplication::processEvents();
    QCOMPARE(w.List1->indexAt(topRow).row(), 0);
    // Refilled, the list starts back at its first row with its scrollbar at 0.
    QCOMPARE(w.List1->verticalScrollBar()->value(), 0);
}

// A title wider than the list reads as one title: its second line starts
// indented under its first, and more space lies between two titles than
// between two lines of one title (measured on the pixels shown).
void TestForms::wrappedTitleReadsAsOne() {
    class W : public Form {
    public:
        ListBox* List1 = nullptr;
    protected:
        void design() override {
            build(*this, {listBox("List1").at(0, 0, 2700, 4500).back(0x000000).fore(0x00FFFF)
                              .font(kArial, 12, Bold).to(List1)});
        }
    };
    auto& w = Forms::get<W>();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QStringList titles = {QString::fromUtf8("Mécanicien de maintenance industrielle"), QStringLiteral("Peintre"),
                                QString::fromUtf8("Commercialisation et services en hôtel-café-restaurant")};
    for (const QString& t : titles) w.List1->addItem(t);
    QTest::qWait(50);  // the rows laid out and painted
    QVERIFY2(testing::listMisreads(w.List1).isEmpty(), qPrintable(testing::listMisreads(w.List1)));
    const QImage shown = testing::shownPixels(&w);
    QWidget* view = w.List1->viewport();
    const QPoint origin = view->mapTo(&w, QPoint(0, 0));
    // The bands of text (yellow on black) of each row: first ink column
    // and top and bottom lines.
    struct Band {
        int left = 100000, top = -1, bottom = -1;
    };
    // For each title row, one Band per run of pixel lines holding yellow ink: its leftmost ink
    // column, relative to the row, and its first and last lines.
    QList<QList<Band>> rows(titles.size());
    for (int row = 0; row < titles.size(); ++row) {
        const QRect r = w.List1->visualItemRect(w.List1->item(row)).translated(origin);
        bool inBand = false;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            int left = -1;
            for (int x = r.left(); x <= r.right() && left < 0; ++x) {
                const QColor c = shown.pixelColor(x, y);
                // Yellow on black: red and green both above 128.
                if (c.red() > 128 && c.green() > 128) left = x - r.left();
            }
            if (left >= 0 && !inBand) rows[row].push_back(Band{});
            if (left >= 0) {
                Band& b = rows[row].back();
                b.left = qMin(b.left, left);
                if (b.top < 0) b.top = y;
                b.bottom = y;
            }
            inBand = left >= 0;
        }
    }
    QVERIFY(rows[0].size() >= 2);
    // Peintre fits on one line; the two long titles wrap to two or more.
    QCOMPARE(rows[1].size(), 1);
    QVERIFY(rows[2].size() >= 2);
    for (int row : {0, 2}) {
        const QList<Band>& b = rows[row];
        // Every wrapped line must start at least 8 px right of the title's first line.
        for (int i = 1; i < b.size(); ++i)
            QVERIFY2(b[i].left >= b[0].left + 8,
                     qPrintable(QStringLiteral("row %1, line %2 starts at %3, the first at %4")
                                    .arg(row).arg(i + 1).arg(b[i].left).arg(b[0].left)));
    }
    // The gap between the first two lines of one title is compared with the gap from the first
    // title's last line to the second title's first, which must be at least 4 px more.
    const int withinTitle = rows[0][1].top - rows[0][0].bottom;
    const int betweenTitles = rows[1][0].top - rows[0].back().bottom;
    QVERIFY2(betweenTitles >= withinTitle + 4,
             qPrintable(QStringLiteral("%1 px between two titles, %2 between two lines of one")
                            .arg(betweenTitles).arg(withinTitle)));
}

// A list draws a title on the lines titleLines() gives it, where it gives
// them: at the narrowest width the title fits on one line it is drawn on
// one, and a pixel narrower on two (measured on the pixels drawn).
void TestForms::titleDrawnOnTheLinesLaidOut() {
    class W : public Form {
    public:
        ListBox* List1 = nullptr;
    protected:
        void design() override {
            build(*this, {listBox("List1").at(0, 0, 9000, 1500).back(0x000000).fore(0x00FFFF)
                              .font(kArial, 12, Bold).to(List1)});
        }
    };
    auto& w = Forms::get<W>();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ListBox* list = w.List1;
    QWidget* widget = list;
    list->addItem(QStringLiteral("Commercialisation et services en restauration"));
    // Resizes the list to width px, lays the rows out again and returns the lines titleLines gives
    // the first row.
    auto layOutAt = [&](int width) {
        widget->resize(width, widget->height());
        list->doItemsLayout();
        return list->titleLines(0);
    };
    int fits = widget->width();
    QCOMPARE(layOutAt(fits).size(), 1);
    while (fits > 20 && layOutAt(fits - 1).size() == 1) --fits;
    const QFontMetrics fm(list->font());
    for (int width : {fits, fits - 1}) {
        const auto lines = layOutAt(width);
        QCOMPARE(lines.size(), width == fits ? 1 : 2);
        // The bands of text (yellow on black) drawn anywhere in the list,
        // each with its first and last ink columns and its first line.
        struct Band {
            int left = 100000, right = -1, top = -1;
        };
        QList<Band> bands;
        const QImage drawn = list->viewport()->grab().toImage();
        bool inBand = false;
        for (int y = 0; y < drawn.height(); ++y) {
            int left = -1, right = -1;
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                if (c.red() > 128 && c.green() > 128) {
                    if (left < 0) left = x;
                    right = x;
                }
            }
            // A new band starts on each line with ink that follows a line without; its top is that
            // line.
            if (left >= 0 && !inBand) bands.push_back(Band{.top = y});
            if (left >= 0) {
                bands.back().left = qMin(bands.back().left, left);
                bands.back().right = qMax(bands.back().right, right);
            }
            inBand = left >= 0;
        }
        const QRect row = list->visualItemRect(list->item(0));
        // As many bands must be drawn as lines were laid out.
        QVERIFY2(bands.size() == lines.size(), qPrintable(QStringLiteral("%1 px wide: %2 lines laid out, %3 drawn")
                                                             .arg(width).arg(lines.size()).arg(bands.size())));
        for (int i = 0; i < lines.size(); ++i) {
            // The line's ink from its place to the end of its text.
            const int start = row.left() + lines[i].at.x();
            const int end = start + fm.horizontalAdvance(lines[i].text.trimmed());
            const int top = row.top() + lines[i].at.y();
            QVERIFY2(bands[i].left >= start && bands[i].left <= start + 2 && bands[i].right <= end &&
                         bands[i].right >= end - 3 && bands[i].top >= top && bands[i].top < top + fm.lineSpacing(),
                     qPrintable(QStringLiteral("%1 px wide, « %2 » laid out at %3,%4 to %5, drawn at %6,%7 to %8")
                                    .arg(width).arg(lines[i].text).arg(start).arg(top).arg(end)
                                    .arg(bands[i].left).arg(bands[i].top).arg(bands[i].right)));
        }
    }
}

void TestForms::graphicalButtonCaptionInsideFocusFrame_data() {
    QTest::addColumn<QSize>("twipsSize");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("roomy");
    // The job sheet's "Retour": 1815 x 735, Arial 9.75 pt.
    QTest::newRow("Arial 9.75, 735 high") << QSize(1815, 735) << kArial << 9.75 << false;
    QTest::newRow("MS Sans Serif 8.25, 735 high") << QSize(1815, 735) << kMsSansSerif << 8.25 << false;
    QTest::newRow("Arial 9.75, 900 high") << QSize(1815, 900) << kArial << 9.75 << true;
}

// A graphical button's caption lies inside its focus frame, clear of the
// edge, under its picture; the picture keeps its size where it has room.
void TestForms::graphicalButtonCaptionInsideFocusFrame() {
    QFETCH(QSize, twipsSize);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, roomy);
    class W : public Form {
    public:
        CommandButton* Cmd = nullptr;
    protected:
        void design() override {
            Cmd = new CommandButton(this, QStringLiteral("Retour"));
            // The design size; the test then moves the button to each row's size.
            Cmd->move(150, 150, 1815, 735);
        }
    };
    auto& w = Forms::get<W>();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    CommandButton* b = w.Cmd;
    b->move(150, 150, twipsSize.width(), twipsSize.height());
    b->setButtonFont(forms::font(family, points));
    QPixmap red(32, 32);
    red.fill(Qt::red);
    b->setPicture(red);
    // Grabs the button as RGB32, so two grabs compare pixel by pixel.
    auto shot = [b] { return b->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // Rows where two renderings differ.
    auto rowsApart = [](const QImage& a, const QImage& c) {
        QList<int> rows;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != c.pixel(x, y)) {
                    rows << y;
                    break;
                }
        return rows;
    };
    b->clearFocus();
    // Without focus the grab is the plain button; the focused grab differs from it only on the
    // focus frame's rows.
    const QImage plain = shot();
    // The caption's rows: dark ink between the bevels, on rows the bevel's
    // own dark line does not cross from side to side.
    QList<int> caption;
    for (int y = 0; y < plain.height(); ++y) {
        int dark = 0;
        // Skips 4 px at each side for the bevel; a row counts as caption when it has dark pixels
        // but is not dark across the whole inner width, as a bevel line is.
        for (int x = 4; x < plain.width() - 4; ++x) {
            const QColor c = plain.pixelColor(x, y);
            dark += c.red() < 110 && c.green() < 110 && c.blue() < 110;
        }
        if (dark > 0 && dark < plain.width() - 8) caption << y;
    }
    b->setFocus();
    QVERIFY(b->hasFocus());
    const QImage focused = shot();
    // The first and last differing rows are the frame's top and bottom.
    const QList<int> frame = rowsApart(plain, focused);
    QVERIFY(!caption.isEmpty() && frame.size() >= 2);
    QVERIFY2(caption.first() > frame.first() && caption.last() < frame.last(),
             qPrintable(QStringLiteral("caption rows %1-%2, focus frame rows %3 and %4")
                            .arg(caption.first()).arg(caption.last()).arg(frame.first()).arg(frame.last())));
    int redPixels = 0, redTop = focused.height(), redBottom = -1;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixelColor(x, y) == QColor(Qt::red)) {
                ++redPixels;
                redTop = qMin(redTop, y);
                redBottom = qMax(redBottom, y);
            }
    // The red picture lies below the frame's top and wholly above the caption.
    QVERIFY(redTop > frame.first() && redBottom < caption.first());
    // With room the picture keeps all 32 × 32 pixels; without, it shrinks but keeps more than 20 ×
    // 20.
    if (roomy) QCOMPARE(redPixels, 32 * 32);
    else QVERIFY2(redPixels > 20 * 20, qPrintable(QString::number(redPixels)));
}

void TestForms::labelsAutoSizeAndWrap() {
    auto& b = Forms::get<Board>();
    b.show();
    Label* l = b.Plain;
    l->setWordWrap(false);
    l->setAutoSize(true);
    l->setCaption(QStringLiteral("Un texte assez long pour dépasser"));
    const int oneLine = l->QWidget::height();
    // Auto-sized without wrapping, the label grows past its 1500 twips (100 px) to fit one line.
    QVERIFY(l->QWidget::width() > px(1500));
    l->resize(1500, 300);
    l->setWordWrap(true);
    l->setCaption(QStringLiteral("Un texte assez long pour dépasser la largeur"));
    // With wrapping the width stays at 100 px and the height grows to at least two lines.
    QCOMPARE(l->QWidget::width(), px(1500));
    QVERIFY(l->QWidget::height() >= 2 * oneLine);
    // CR LF are line breaks; the border can be toggled at run time.
    l->setCaption(QStringLiteral("a\r\nb"));
    QCOMPARE(l->displayText(), QStringLiteral("a\nb"));
    l->setBorder(true);
    QVERIFY(l->border());
    l->setBorder(false);
    QVERIFY(!l->border());
}

void TestForms::containersOffsetAndClip() {
    auto& b = Forms::get<Board>();
    b.show();
    // A child of a picture box sits inside its sunken border.
    auto* inner = new Label(b.Source, QStringLiteral("x"));
    inner->move(0, 0, 300, 300);
    // The bordered box puts its child 2 px in, while left() still reads 0 twips.
    QCOMPARE(inner->QWidget::pos(), QPoint(2, 2));
    QCOMPARE(inner->left(), 0);
    b.Source->setBorder(false);
    inner->move(150, 150);
    // Without the border, 150, 150 twips is 10, 10 px.
    QCOMPARE(inner->QWidget::pos(), QPoint(10, 10));
    // A picture sized to its picture, or clipped by the box.
    QPixmap pm(100, 40);
    pm.fill(Qt::red);
    b.Source->setBorder(true);
    b.Source->setAutoSize(true);
    b.Source->setPicture(pm);
    // Auto size: the 100 x 40 picture plus 2 px of border on each side.
    QCOMPARE(b.Source->QWidget::size(), QSize(104, 44));
    auto* img = new Image(&b);
    img->setPicture(pm);
    QCOMPARE(img->QWidget::size(), QSize(100, 40));
    img->setStretch(true);
    img->move(0, 0, 3000, 3000);
    // Stretched, the image takes its given size: 3000 twips is 200 px.
    QCOMPARE(img->QWidget::size(), QSize(200, 200));
    // Lines are laid out from their two points.
    auto* line = new Line(&b);
    line->setPoints(150, 150, 1650, 150);
    // 150 to 1650 twips across is 1500 twips, 100 px.
    QVERIFY(line->QWidget::width() >= 100);
    QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestForms::timers() {
    Timer t(nullptr, 800, true);
    int ticks = 0;
    t.Timer_ = [&] { ++ticks; };
    // fire runs the handler at once, without waiting for the interval.
    t.fire();
    QCOMPARE(ticks, 1);
    t.setEnabled(false);
    QVERIFY(!t.enabled());
    t.setInterval(0);
    t.setEnabled(true);
    QTest::qWait(30);
    QCOMPARE(ticks, 1);  // an interval of 0 never ticks
    t.setInterval(10);
    // Back at 10 ms, it ticks again within the 2 s allowed.
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 2000);
    // A timer of an unloaded window is gone with it.
    class W : public Form {
    public:
        Timer* Minuterie1 = nullptr;
        int n = 0;
    protected:
        void design() override {
            Minuterie1 = new Timer(this, 5, true);
            Minuterie1->Timer_ = [this] { ++n; };
        }
    };
    auto& w = Forms::get<W>();
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.n >= 1, 2000);
    // Unloading the window stops its timer: no tick in the next 40 ms.
    w.unload();
    const int after = w.n;
    QTest::qWait(40);
    QCOMPARE(w.n, after);
}

void TestForms::screenPointer() {
    // setScreenPointer keeps at most one override cursor on Qt's stack, so one resetScreenPointer
    // leaves none.
    setScreenPointer(QCursor(Qt::WaitCursor));
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    resetScreenPointer();
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestForms)
#include "test_forms.moc"
