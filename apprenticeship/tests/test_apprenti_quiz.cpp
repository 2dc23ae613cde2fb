// The three slider quizzes driven through their real windows: the pencil
// dragged with the mouse, the drag-over handler at and around each bound,
// the bars, the live pay, "Je confirme", the chain and its way back.
#include "apprenticeship/apprenti.h"
#include "apprenticeship/quiz.h"
#include "apprenticeship/steps.h"
#include "fixture.h"
#include "forms/design.h"
#include "forms/program.h"
#include "testing/testing.h"

#include <QApplication>
#include <QtTest>

using namespace forms;
using apprenti::FrmTest0;
using apprenti::FrmTest1;
using apprenti::FrmTest2;
using apprenti::FrmTest3;
using apprenti::QuizWindow;

namespace {

// Drives the three slider quizzes through their real windows and checks the visible state after
// each input. Each test builds its own FakeServices, which counts beeps, records pauses and
// message requests, plays back scripted answers and calls onPause while a pause is in progress.
// Most tests also build a wage folder, which the third quiz turns into a live pay display. Input
// reaches a window through DragOver calls on the track, synthesized mouse events, or QTest events
// sent to the native window. The modal menu chain is stepped with runScript. kQuitTitle is the
// title expected on every request to confirm quitting.
const QString kQuitTitle = QStringLiteral("Tests sur l'apprentissage");

// The quiz window of that number, loaded and shown (not modally).
QuizWindow& openQuiz(int number) {
    // Any number other than 0 or 1 opens the third quiz, so a window name that indexOf cannot find
    // (-1) opens FrmTest2.
    QuizWindow* w = nullptr;
    if (number == 0) w = &Forms::get<FrmTest0>();
    else if (number == 1) w = &Forms::get<FrmTest1>();
    else w = &Forms::get<FrmTest2>();
    w->show();
    // Only a warning: the test goes on, so a later failure on pixels or mapped positions may come
    // from a window that never appeared.
    if (!QTest::qWaitForWindowExposed(w)) qWarning("quiz window not exposed");
    return *w;
}

// A drag-over of the pencil at track position x (twips), as the drag
// layer delivers it.
void over(QuizWindow& w, float x) { w.PicPointeur->DragOver(w.ImaPointeur, x, 300, 2); }

// The pencil grabbed with the mouse `grabPx` pixels right of its left edge,
// moved over the track to each of `xsPx` (track pixels) and released over
// `releaseOn` (the track when null) at its last point.
void dragPencil(QuizWindow& w, int grabPx, const QList<int>& xsPx, QWidget* releaseOn = nullptr, QPoint releaseAt = {}) {
    // The press lands on the pencil in its own pixels. confirmWaitsForDrag shows that this press
    // hides the pencil and disables "Je confirme".
    QTest::mousePress(w.ImaPointeur, Qt::LeftButton, {}, QPoint(grabPx, 40));
    QPoint last;
    for (int x : xsPx) {
        last = QPoint(x, 30);
        // Moves go to the track, not the pencil, with the left button held, so they read as the
        // pencil dragged over it. y = 30 keeps them inside the track's height.
        QMouseEvent move(QEvent::MouseMove, last, w.PicPointeur->mapToGlobal(last), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w.PicPointeur, &move);
    }
    QWidget* target = releaseOn ? releaseOn : static_cast<QWidget*>(w.PicPointeur);
    // With no target, the release is on the track at the last move. With a target and no point, it
    // is at that target's (0,0). With an empty list, last stays (0,0).
    const QPoint at = releaseOn ? releaseAt : last;
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    // Lets any events posted by the drop run before the caller checks the result.
    QApplication::processEvents();
}

// A width read back from a control is whole pixels: within half a pixel.
bool near(int twipsValue, int expected) { return qAbs(twipsValue - expected) <= 7; }

// Samples the window as painted, at the control's centre mapped into window coordinates, so
// anything drawn over the control counts in the colour.
QColor shownAt(QWidget* window, QWidget* control) {
    const QImage img = testing::shownPixels(window);
    return img.pixelColor(control->mapTo(window, control->rect().center()));
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows for the slot of the same
// name. QtTest calls init before each of them.
class TestQuiz : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and data row, so a window left loaded by one test does not leak into
    // the next; chainAndWayBack relies on this through Forms::exists.
    void init() { testing::resetProgram(); }

    void controlTable_data();
    void controlTable();
    void loadState_data();
    void loadState();
    void judging_data();
    void judging();
    void wrongAnswerHoldsErrorThenTryAgain();
    void inputDuringErrorPauseComesAfter();
    void confirmWaitsForDrag();
    void barFollowsPencil_data();
    void barFollowsPencil();
    void pastFarLimitKeepsBarAndRecordsPosition();
    void secondBarMeetsFirstAndEndsAt9160();
    void pencilDraggedWithMouse();
    void pencilNeverLost();
    void pencilDraggedThroughWindowSystem();
    void payDisplay();
    void payRounding();
    void chainAndWayBack();
    void quitAsksFirst();
    void unreadableWageStopsBeforeThirdQuiz();
    void gallery();
};

// The control table of the three quizzes: the shared design with what each
// window changes.
void TestQuiz::controlTable_data() {
    // Declares the table columns, including "window", that controlRow fills and controlTable
    // fetches, so it must come before any row.
    testing::controlColumns();
    using testing::controlRow;
    const QString bar = testing::look(kMsSansSerif, 13.5, Bold, 0xC00000);
    const QString answer = testing::look(kArial, 12, Bold, 0xC00000);
    const QString error = testing::look(kArial, 12, Bold, 0x00FFFF);
    const QString comment = testing::look(kMsSansSerif, 8.25, Regular, 0xFFFFFF);
    const QString hint = testing::look(kMsSansSerif, 9.75, Bold, 0x000000);
    const char* design =
        "Sur un mois, le temps passé au CFA (à l'école) est à peu près d'une semaine, pour 3 semaines en entreprise.";
    // Holds what differs between the three windows. Every other row below is written the same way
    // for all three.
    struct Twin {
        const char* window;
        int barWidth;
        const char* barCaption;
        int trackWidth, pointerLeft;
        QPoint reponse, quit, door;
    };
    const Twin twins[3] = {
        {"FrmTest0", 855, "", 8895, 600, {2400, 4320}, {8280, 5760}, {9600, 5800}},
        {"FrmTest1", 4215, "Ecole", 8415, 3960, {2520, 4080}, {7800, 5760}, {9120, 5800}},
        {"FrmTest2", 735, "", 8895, 480, {2400, 4320}, {9000, 5640}, {10320, 5640}},
    };
    for (const Twin& t : twins) {
        const char* w = t.window;
        controlRow(w, "LabCtrl1", -1, QRect(840, 3285, t.barWidth, 735), t.barCaption, bar);
        controlRow(w, "PicPointeur", -1, QRect(840, 4320, t.trackWidth, 1095), nullptr);
        controlRow(w, "ImaPointeur", -1, QRect(t.pointerLeft, 0, 345, 1200), nullptr);
        controlRow(w, "CmdConfirm", -1, QRect(4200, 5520, 1695, 375), "Je confirme");
        controlRow(w, "CmdQuit", -1, QRect(t.quit, QSize(1935, 615)), "Quitter");
        // The door's top of 5800 lies between two pixels: the window puts it
        // on the nearest one, as every place goes through the one conversion.
        const QPoint door(forms::twips(forms::px(t.door.x())), forms::twips(forms::px(t.door.y())));
        controlRow(w, "Picture1", -1, QRect(door, QSize(495, 495)), nullptr);
        controlRow(w, "LabConsi", -1, QRect(840, 5640, 2655, 495), "Attrape le crayon-curseur avec la souris", hint);
        controlRow(w, "Image1", -1, QRect(240, 5640, -1, -1), nullptr);
        controlRow(w, "FraReponse", -1, QRect(t.reponse, QSize(5535, 1215)), "");
        controlRow(w, "LabBien", -1, QRect(120, 240, 1935, 375), "TRES BIEN", answer);
        controlRow(w, "LabErreur", -1, QRect(1560, 360, 2295, 375), "ERREUR", error);
        controlRow(w, "LabComm", -1, QRect(2280, 240, 3135, 735), design, comment);
        controlRow(w, "CmdContinue", -1, QRect(360, 720, 1575, 375), "Continuer");
    }
    // The marks of the first and third quizzes: vertical lines from 3000 to 4080.
    for (const char* w : {"FrmTest0", "FrmTest2"}) {
        // Line1 is a control array: index i is the i-th mark, all with zero width and the same top
        // and height.
        const int marks[4] = {2880, 4980, 7110, 9160};
        for (int i = 0; i < 4; ++i) controlRow(w, "Line1", i, QRect(marks[i], 3000, 0, 1080), nullptr);
    }
    // Only the second quiz has a second bar; it starts where the first one ends.
    controlRow("FrmTest1", "LabCtrl2", -1, QRect(5040, 3285, 4095, 735), "Entreprise",
               testing::look(kMsSansSerif, 13.5, Bold, 0x00FFFF));
    // The live pay display of the third.
    const QString info = testing::look(kArial, 9.75, Bold, 0x800080);
    // LabInfo is also a control array: index 0 is above the amount and index 1 below it.
    controlRow("FrmTest2", "LabInfo", 0, QRect(9960, 3240, 735, 255), "soit", info);
    controlRow("FrmTest2", "LabCout", -1, QRect(9600, 3480, 1455, 375), "0", testing::look(kArial, 14.25, Regular, 0x0000C0));
    controlRow("FrmTest2", "LabInfo", 1, QRect(9840, 3840, 855, 495), "euros par mois", info);
    controlRow("FrmTest2", "LabFranc", -1, QRect(9840, 4440, 1095, 255), nullptr,
               testing::look(kMsSansSerif, 8.25, Regular, 0x400040));
}

// Every data row runs this with the window from its own row. The name is turned back into the quiz
// number by its place in the list.
void TestQuiz::controlTable() {
    QFETCH(QString, window);
    testing::FakeServices fake;
    // Set up for all three windows alike, although only the third shows pay.
    fixture::SmicFolder db({QStringLiteral("1343.77")});
    QuizWindow& w = openQuiz(QStringList{"FrmTest0", "FrmTest1", "FrmTest2"}.indexOf(window));
    // Empty when every row of the table matches the window; otherwise describes each mismatch,
    // which QVERIFY2 prints.
    const QString wrong = testing::controlDiffers(&w);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestQuiz::loadState_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<QString>("barCaption");
    QTest::addColumn<int>("trackWidth");
    QTest::addColumn<int>("pointerLeft");
    QTest::addColumn<QPoint>("quit");
    QTest::newRow("FrmTest0") << 0 << QSize(10605, 6525) << 855 << "" << 8895 << 600 << QPoint(8280, 5760);
    QTest::newRow("FrmTest1") << 1 << QSize(10170, 6525) << 4215 << "Ecole" << 8415 << 3960 << QPoint(7800, 5760);
    QTest::newRow("FrmTest2") << 2 << QSize(11310, 6525) << 735 << "" << 8895 << 480 << QPoint(9000, 5640);
}

void TestQuiz::loadState() {
    QFETCH(int, number);
    QFETCH(QSize, client);
    QFETCH(int, barWidth);
    QFETCH(QString, barCaption);
    QFETCH(int, trackWidth);
    QFETCH(int, pointerLeft);
    QFETCH(QPoint, quit);
    testing::FakeServices fake;
    fixture::SmicFolder db({QStringLiteral("1343.77")});
    QuizWindow& w = openQuiz(number);
    QCOMPARE(w.caption(), QStringLiteral("Ostral5"));
    // The window size is read in pixels and converted back to twips, so each expected client size
    // must be a whole number of pixels.
    QCOMPARE(forms::twips(w.width()), client.width());
    QCOMPARE(forms::twips(w.height()), client.height());
    QVERIFY(near(w.LabCtrl1->width(), barWidth));
    QCOMPARE(w.LabCtrl1->caption(), barCaption);
    QCOMPARE(w.PicPointeur->width(), trackWidth);
    QCOMPARE(w.ImaPointeur->left(), pointerLeft);
    QCOMPARE(w.CmdQuit->left(), quit.x());
    QCOMPARE(w.CmdQuit->top(), quit.y());
    // "Je confirme" starts disabled and the answer frame hidden: nothing can be judged before the
    // pencil has been placed.
    QVERIFY(!w.CmdConfirm->isEnabled());
    QVERIFY(!w.FraReponse->visible());
    QCOMPARE(w.LabConsi->caption(), QStringLiteral("Attrape le crayon-curseur avec la souris"));
    QCOMPARE(w.CmdConfirm->caption(), QStringLiteral("Je confirme"));
    // Line1 is empty in the second quiz. LabCtrl2 and LabCout are null pointers in the windows
    // that lack them, so these checks also guard the dereference on the next line.
    QCOMPARE(w.Line1.count(), number == 1 ? 0 : 4);
    QCOMPARE(w.LabCtrl2 != nullptr, number == 1);
    if (number == 1) QCOMPARE(w.LabCtrl2->caption(), QStringLiteral("Entreprise"));
    QCOMPARE(w.LabCout != nullptr, number == 2);
}

void TestQuiz::judging_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<float>("x");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("comment");
    const QString c0 = QString::fromUtf8(
        "En règle générale, il faut 2 ans pour préparer un CAP, au CFA comme au lycée professionnel.");
    const QString c1 = QString::fromUtf8(
        "Sur un mois, le temps passé au CFA (à l'école) est à peu près d'une semaine, pour 3 semaines en entreprise.");
    const QString c2 = QString::fromUtf8("La première année, le salaire de l'apprenti est de 25% du SMIC.");
    // Both bounds are excluded. The first quiz accepts 3601 through 4499 and judges 3600 and 4500
    // wrong.
    QTest::newRow("0 on the lower bound") << 0 << 3600.f << false << "";
    QTest::newRow("0 just above the lower bound") << 0 << 3601.f << true << c0;
    QTest::newRow("0 on the 2 ans mark") << 0 << 4140.f << true << c0;
    QTest::newRow("0 just under the upper bound") << 0 << 4499.f << true << c0;
    QTest::newRow("0 on the upper bound") << 0 << 4500.f << false << "";
    QTest::newRow("0 past the far limit") << 0 << 8175.f << false << "";
    // The second and third quizzes share the bounds 1440 and 2240, both excluded. The third quiz's
    // 1855 is the mark its comment names.
    QTest::newRow("1 on the lower bound") << 1 << 1440.f << false << "";
    QTest::newRow("1 just above the lower bound") << 1 << 1441.f << true << c1;
    QTest::newRow("1 just under the upper bound") << 1 << 2239.f << true << c1;
    QTest::newRow("1 on the upper bound") << 1 << 2240.f << false << "";
    QTest::newRow("1 at the far limit") << 1 << 7900.f << false << "";
    QTest::newRow("2 on the lower bound") << 2 << 1440.f << false << "";
    QTest::newRow("2 on the 25% mark") << 2 << 1855.f << true << c2;
    QTest::newRow("2 on the upper bound") << 2 << 2240.f << false << "";
    // A drag-over left of the track is still recorded as the position, and it is judged wrong.
    QTest::newRow("2 left of the track") << 2 << -600.f << false << "";
}

void TestQuiz::judging() {
    QFETCH(int, number);
    QFETCH(float, x);
    QFETCH(bool, right);
    QFETCH(QString, comment);
    testing::FakeServices fake;
    fixture::SmicFolder db({QStringLiteral("1343.77")});
    QuizWindow& w = openQuiz(number);
    // A drag-over past the far limit enables nothing (see confirmWaitsForDrag). This first one at
    // 1000 therefore keeps the button enabled for rows such as 8175, so they are judged too.
    w.PicPointeur->DragOver(w.ImaPointeur, 1000, 300, 0);  // somewhere first, to enable the button
    over(w, x);
    // The raw drag-over position is recorded, even past the far limit or left of the track.
    QCOMPARE(w.PosCurseur, x);
    QVERIFY(w.CmdConfirm->isEnabled());
    testing::click(w.CmdConfirm);
    // Disabled after judging either way: a right answer moves on; a wrong one needs a new
    // drag-over.
    QVERIFY(!w.CmdConfirm->isEnabled());
    if (right) {
        QCOMPARE(fake.beeps, 0);
        QVERIFY(fake.pauses.isEmpty());
        QVERIFY(w.FraReponse->visible());
        QVERIFY(w.LabBien->visible());
        QCOMPARE(w.LabBien->caption(), QStringLiteral("TRES BIEN"));
        QVERIFY(w.LabComm->visible());
        QCOMPARE(w.LabComm->caption(), comment);
        QVERIFY(w.CmdContinue->visible());
        QVERIFY(!w.LabErreur->visible());
        // The track is gone for good in this window.
        QVERIFY(!w.PicPointeur->visible());
    } else {
        // A wrong answer costs exactly one beep and one pause of 2. The frame is hidden again
        // after the pause and the track stays usable.
        QCOMPARE(fake.beeps, 1);
        QCOMPARE(fake.pauses, QList<float>{2});
        QVERIFY(!w.FraReponse->visible());
        QVERIFY(w.PicPointeur->visible());
    }
}

void TestQuiz::wrongAnswerHoldsErrorThenTryAgain() {
    testing::FakeServices fake;
    // No wage folder: the first quiz is opened and judged without one.
    QuizWindow& w = openQuiz(0);
    over(w, 3000);
    const int pencilLeft = w.ImaPointeur->left();
    bool errorShown = false, trackHidden = true;
    // The error frame is only up while the pause lasts, so its state is captured from inside the
    // pause and checked after the click returns.
    fake.onPause = [&](float) {
        // What the pupil sees during the pause: the red "ERREUR".
        errorShown = w.FraReponse->visible() && w.LabErreur->visible() && !w.LabBien->visible() &&
                     !w.CmdContinue->visible() && shownAt(&w, w.LabErreur) == QColor(255, 0, 0);
        trackHidden = !w.PicPointeur->visible();
    };
    testing::click(w.CmdConfirm);
    QVERIFY(errorShown);
    QVERIFY(!trackHidden);
    QCOMPARE(w.LabErreur->caption(), QStringLiteral("ERREUR"));
    QVERIFY(!w.FraReponse->visible());
    // After the error, the pencil stays where it was and the button stays off until the next
    // drag-over.
    QCOMPARE(w.ImaPointeur->left(), pencilLeft);
    QVERIFY(!w.CmdConfirm->isEnabled());
    // As often as needed.
    over(w, 4000);
    QVERIFY(w.CmdConfirm->isEnabled());
    testing::click(w.CmdConfirm);
    // Still one beep: the right answer after it adds none.
    QCOMPARE(fake.beeps, 1);
    QVERIFY(w.FraReponse->visible() && w.LabBien->visible());
}

void TestQuiz::inputDuringErrorPauseComesAfter() {
    testing::FakeServices fake;
    // The queued Quitter click is answered No, so the window must still be open at the end.
    fake.answers = {MsgResult::No};
    QuizWindow& w = openQuiz(1);
    over(w, 5000);
    // postClick queues the click instead of running it, so it can only be handled once the event
    // loop runs again.
    fake.onPause = [&](float) { testing::postClick(w.CmdQuit); };
    testing::click(w.CmdConfirm);
    // The quit question has not been asked by the time the Confirm click returns: the queued click
    // waited for the pause to end.
    QVERIFY(fake.messages.isEmpty());
    // Runs the queued Quitter click, which asks the question exactly once.
    QApplication::processEvents();
    // The click given during the pause is handled after it, when the frame
    // is hidden again.
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].title, kQuitTitle);
    QVERIFY(!w.FraReponse->visible());
    QVERIFY(w.isVisible());
}

void TestQuiz::confirmWaitsForDrag() {
    testing::FakeServices fake;
    QuizWindow& w = openQuiz(0);
    QVERIFY(!w.CmdConfirm->isEnabled());
    // Clicking the disabled button does nothing: no beep.
    testing::click(w.CmdConfirm);
    QCOMPARE(fake.beeps, 0);
    // A drag-over past the far limit enables nothing.
    over(w, 8200);
    QVERIFY(!w.CmdConfirm->isEnabled());
    over(w, 4000);
    QVERIFY(w.CmdConfirm->isEnabled());
    // Grabbing the pencil disables it until the pencil is over the track again.
    QTest::mousePress(w.ImaPointeur, Qt::LeftButton, {}, QPoint(5, 40));
    QVERIFY(!w.CmdConfirm->isEnabled());
    QVERIFY(!w.ImaPointeur->visible());
    // Releases the mouse so the press does not leave a drag in progress when the test ends.
    QTest::mouseRelease(w.ImaPointeur, Qt::LeftButton, {}, QPoint(5, 40));
    QApplication::processEvents();
}

// Up to the far limit, the bar is x + 185 wide and the pencil's left is x (3000 gives 3185 and
// 3000). Past 8110, the bar stays at 8295 and the pencil stops at 8160. Left of the track, the
// pencil is held at 0 and the bar is 185 wide. The second quiz has no limit at 7900 (8085).
void TestQuiz::barFollowsPencil_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<float>("x");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("pencil");
    QTest::newRow("0 at 3000") << 0 << 3000.f << 3185 << 3000;
    QTest::newRow("0 at 8100, under the limit") << 0 << 8100.f << 8285 << 8100;
    QTest::newRow("0 at 8110, on the limit") << 0 << 8110.f << 8295 << 8110;
    QTest::newRow("0 at 8111, limited") << 0 << 8111.f << 8295 << 8160;
    QTest::newRow("0 at 8160, limited") << 0 << 8160.f << 8295 << 8160;
    QTest::newRow("2 at 8140, limited") << 2 << 8140.f << 8295 << 8160;
    QTest::newRow("2 at 0") << 2 << 0.f << 185 << 0;
    QTest::newRow("2 left of the track, held at its edge") << 2 << -400.f << 185 << 0;
    QTest::newRow("1 at 7900, no limit") << 1 << 7900.f << 8085 << 7900;
}

void TestQuiz::barFollowsPencil() {
    QFETCH(int, number);
    QFETCH(float, x);
    QFETCH(int, bar);
    QFETCH(int, pencil);
    testing::FakeServices fake;
    fixture::SmicFolder db({QStringLiteral("1343.77")});
    QuizWindow& w = openQuiz(number);
    over(w, x);
    // Prints the actual width when it is off by more than half a pixel.
    QVERIFY2(near(w.LabCtrl1->width(), bar), qPrintable(QString::number(w.LabCtrl1->width())));
    // The bar's left edge stays at 840; only its width follows the pencil.
    QCOMPARE(w.LabCtrl1->left(), 840);
    QVERIFY(near(w.ImaPointeur->left(), pencil));
    QVERIFY(w.ImaPointeur->visible());
    QVERIFY(w.LabCtrl1->width() >= 0);
}

void TestQuiz::pastFarLimitKeepsBarAndRecordsPosition() {
    testing::FakeServices fake;
    fixture::SmicFolder db({QStringLiteral("1343.77")});
    QuizWindow& w = openQuiz(2);
    // Places the pencil inside the limit first, so the bar and pay captured below are what a drag
    // past the limit must leave unchanged.
    over(w, 5000);
    const int bar = w.LabCtrl1->width();
    const QString pay = w.LabCout->caption(), francs = w.LabFranc->caption();
    QTest::mousePress(w.ImaPointeur, Qt::LeftButton, {}, QPoint(5, 40));  // hidden while dragged
    // Past the limit, the position is still recorded as 8200, but the pencil stops at 8160. The
    // bar, the pay and the Confirm button keep their state.
    over(w, 8200);
    QCOMPARE(w.PosCurseur, 8200.f);
    QCOMPARE(w.ImaPointeur->left(), 8160);
    QVERIFY(!w.ImaPointeur->visible());
    QCOMPARE(w.LabCtrl1->width(), bar);
    QCOMPARE(w.LabCout->caption(), pay);
    QCOMPARE(w.LabFranc->caption(), francs);
    QVERIFY(!w.CmdConfirm->isEnabled());
    // Released beyond the limit on the track: shown, kept on the track.
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(550, 30), w.PicPointeur->mapToGlobal(QPoint(550, 30)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.PicPointeur, &release);
    QApplication::processEvents();
    QVERIFY(w.ImaPointeur->visible());
    QVERIFY(w.ImaPointeur->left() <= 8160);
    // Confirming judges the raw position: wrong.
    testing::click(w.CmdConfirm);
    // The beep shows that the release re-enabled Confirm and that the position judged lies outside
    // the bounds.
    QCOMPARE(fake.beeps, 1);
}

void TestQuiz::secondBarMeetsFirstAndEndsAt9160() {
    testing::FakeServices fake;
    QuizWindow& w = openQuiz(1);
    // The values cover the left end, inside the bounds, the 1855 mark, the far right and left of
    // the track. At 7900 the first bar is 8085 wide, so the second starts at 8925 and is 235 wide
    // to end at 9160.
    for (float x : {0.f, 1500.f, 1855.f, 4000.f, 7900.f, -300.f}) {
        over(w, x);
        QCOMPARE(w.LabCtrl2->left(), w.LabCtrl1->left() + w.LabCtrl1->width());
        QVERIFY(near(w.LabCtrl2->left() + w.LabCtrl2->width(), 9160));
        QVERIFY(w.LabCtrl2->width() >= 0);
    }
    // Past the limit nothing moves but the pencil.
    const int left2 = w.LabCtrl2->left();
    // 7950 is past the second quiz's limit: the second bar keeps its place.
    over(w, 7950);
    QCOMPARE(w.LabCtrl2->left(), left2);
}

void TestQuiz::pencilDraggedWithMouse() {
    testing::FakeServices fake;
    QuizWindow& w = openQuiz(0);
    // Grabbed 10 pixels right of its left edge, moved to track pixel 280,
    // released there: the left edge followed the mouse, then the drop adds
    // where it was grabbed.
    dragPencil(w, 10, {100, 200, 280});
    QCOMPARE(w.PosCurseur, 4200.f);
    QVERIFY(near(w.LabCtrl1->width(), 4385));
    QCOMPARE(w.ImaPointeur->left(), 4200 + 150);
    QVERIFY(w.ImaPointeur->visible());
    QVERIFY(w.CmdConfirm->isEnabled());
    testing::click(w.CmdConfirm);
    QVERIFY(w.LabBien->visible());
}

void TestQuiz::pencilNeverLost() {
    testing::FakeServices fake;
    QuizWindow& w = openQuiz(0);
    // Beyond the far limit, released over a button: the pencil comes back.
    dragPencil(w, 5, {300, 560}, w.CmdQuit, QPoint(5, 5));
    QVERIFY(w.ImaPointeur->visible());
    QCOMPARE(w.ImaPointeur->left(), 8160);
    QVERIFY(fake.messages.isEmpty());
    // Released over the window's surface: shown where the last move left it.
    dragPencil(w, 5, {100}, &w, QPoint(20, 20));
    QVERIFY(w.ImaPointeur->visible());
    QCOMPARE(w.ImaPointeur->left(), 1500);
    // Left off the track's left end, dropped there: on the track.
    dragPencil(w, 20, {-30});
    QVERIFY(w.ImaPointeur->visible());
    QVERIFY(w.ImaPointeur->left() >= 0);
    QVERIFY(w.LabCtrl1->width() >= 0);
    // Far right on the track: held within the track.
    dragPencil(w, 22, {590});
    QVERIFY(w.ImaPointeur->left() <= 8160);
}

void TestQuiz::pencilDraggedThroughWindowSystem() {
    // The mouse as the window system delivers it: the press goes to the
    // pencil, and every later move of the held mouse goes where the press
    // went, however the pencil looks meanwhile.
    testing::FakeServices fake;
    QuizWindow& w = openQuiz(0);
    QWindow* win = w.windowHandle();
    const QPoint grab = w.ImaPointeur->mapTo(&w, QPoint(10, 40));
    // Sent to the native window at the pencil's place, so the pencil receives the press through
    // Qt's ordinary delivery, which hides it.
    QTest::mousePress(win, Qt::LeftButton, {}, grab);
    QVERIFY(!w.ImaPointeur->visible());
    const QPoint onTrack = w.PicPointeur->mapTo(&w, QPoint(280, 30));
    // The first move stops 40 pixels short (3600 twips). The second lands at 280 pixels, 4200
    // twips.
    QTest::mouseMove(win, onTrack - QPoint(40, 0));
    QTest::mouseMove(win, onTrack);
    QCOMPARE(w.PosCurseur, 4200.f);
    // While the button is still held, the pencil is shown again over the track and Confirm is
    // enabled. The grab offset is only added at the release.
    QVERIFY(w.ImaPointeur->visible());
    QVERIFY(w.CmdConfirm->isEnabled());
    QTest::mouseRelease(win, Qt::LeftButton, {}, onTrack);
    QApplication::processEvents();
    QCOMPARE(w.ImaPointeur->left(), 4200 + 150);
    QVERIFY(w.ImaPointeur->visible());
}

void TestQuiz::payDisplay() {
    testing::FakeServices fake;
    // With a wage of 1343.77, pay is the wage times the bar width over 8285. 2040 gives 330.874,
    // shown as "330,87". The full 8295 gives 1345.39. Francs are euros times 6.55957, rounded to
    // whole francs: 2170 and 8825.
    fixture::SmicFolder db({QStringLiteral("1343.77")});
    QuizWindow& w = openQuiz(2);
    QCOMPARE(w.LabInfo[0]->caption(), QStringLiteral("soit"));
    QCOMPARE(w.LabInfo[1]->caption(), QStringLiteral("euros par mois"));
    // Before any drag, the pay shows "0" and the francs line "(0 francs)".
    QCOMPARE(w.LabCout->caption(), QStringLiteral("0"));
    QCOMPARE(w.LabFranc->caption(), QStringLiteral("(0 francs)"));
    over(w, 1855);  // the bar is 2040 wide, on the 25% mark
    QCOMPARE(w.LabCtrl1->width(), 2040);
    QCOMPARE(w.LabCout->caption(), QStringLiteral("330,87"));
    QCOMPARE(w.LabFranc->caption(), QStringLiteral("(2170 francs)"));
    over(w, 8150);  // at the limit
    QCOMPARE(w.LabCtrl1->width(), 8295);
    QCOMPARE(w.LabCout->caption(), QStringLiteral("1345,39"));
    QCOMPARE(w.LabFranc->caption(), QStringLiteral("(8825 francs)"));
    // Past the limit, the bar does not grow, so the pay does not change either.
    over(w, 8300);  // beyond it: unchanged
    QCOMPARE(w.LabCout->caption(), QStringLiteral("1345,39"));
}

void TestQuiz::payRounding() {
    // Whole and one-decimal amounts, through the window.
    {
        testing::FakeServices fake;
        // With a wage of 8285, pay equals the bar width: 2040 is shown with no decimals. The
        // francs are 13381.5, shown as 13382.
        fixture::SmicFolder db({QStringLiteral("8285")});
        QuizWindow& w = openQuiz(2);
        over(w, 1855);
        QCOMPARE(w.LabCout->caption(), QStringLiteral("2040"));
        QCOMPARE(w.LabFranc->caption(), QStringLiteral("(13382 francs)"));
        over(w, 1555);  // 1740 wide
        QCOMPARE(w.LabCout->caption(), QStringLiteral("1740"));
        // Unloads the window so the next block's openQuiz loads it again with the 828.5 folder.
        w.unload();
    }
    {
        testing::FakeServices fake;
        fixture::SmicFolder db({QStringLiteral("828.5")});
        QuizWindow& w = openQuiz(2);
        over(w, 1855);
        // 828.5 times 2040 over 8285 is exactly 204, shown whole. A 2055 bar gives 205.5, shown
        // with one decimal and no trailing zero.
        QCOMPARE(w.LabCout->caption(), QStringLiteral("204"));
        over(w, 1870);  // 2055 wide: 205.5
        QCOMPARE(w.LabCout->caption(), QStringLiteral("205,5"));
    }
    // Halves go to the even cent: 0,125 euro is 12 cents, 0,375 is 38.
    QCOMPARE(apprenti::payCents(1250, 8285), 12);
    QCOMPARE(apprenti::payCents(3750, 8285), 38);
    // Cents are shown with a comma and two digits, keeping the leading zero.
    QCOMPARE(apprenti::euros(12), QStringLiteral("0,12"));
}

void TestQuiz::chainAndWayBack() {
    testing::FakeServices fake;
    fixture::SmicFolder db({QStringLiteral("1343.77")});
    // The menu is shown modally, so each step below is run by runScript while the modal windows
    // are up. Each check appends to seen, and the final comparison fixes both the order and which
    // checks passed.
    auto& menu = Forms::get<apprenti::FrmMenu>();
    QStringList seen;
    // 4000 for the first quiz and 1855 for the next two lie inside their bounds, so each Continuer
    // leads on to the next window.
    auto answerRight = [&](QuizWindow& w, float x) {
        over(w, x);
        testing::click(w.CmdConfirm);
        testing::click(w.CmdContinue);
    };
    const bool ok = testing::runScript([&] { menu.showModal(); },
        {[&] { testing::click(menu.CmdOption[1]); },
         [&] {
             if (Forms::get<FrmTest0>().isVisible() && !menu.isVisible()) seen << "0";
             answerRight(Forms::get<FrmTest0>(), 4000);
         },
         [&] {
             if (Forms::get<FrmTest1>().isVisible() && !Forms::get<FrmTest0>().isVisible()) seen << "1";
             answerRight(Forms::get<FrmTest1>(), 1855);
         },
         [&] {
             if (Forms::get<FrmTest2>().isVisible() && !Forms::get<FrmTest1>().isVisible()) seen << "2";
             answerRight(Forms::get<FrmTest2>(), 1855);
         },
         [&] {
             if (Forms::get<FrmTest3>().isVisible() && !Forms::get<FrmTest2>().isVisible()) seen << "3";
             // Only the last window is closed, yet the next step finds the menu and no quiz window
             // still loaded.
             Forms::get<FrmTest3>().close();  // the close box unwinds the whole chain
         },
         [&] {
             if (menu.isVisible()) seen << "menu";
             for (bool gone : {!Forms::exists<FrmTest0>(), !Forms::exists<FrmTest1>(), !Forms::exists<FrmTest2>(),
                               !Forms::exists<FrmTest3>()})
                 if (!gone) seen << "left open";
             // The chain starts afresh.
             testing::click(menu.CmdOption[1]);
         },
         [&] {
             auto& t0 = Forms::get<FrmTest0>();
             // After the way back, the first quiz is loaded again with its track shown, no answer
             // frame, and the pencil at its loaded left of 600.
             if (t0.PicPointeur->visible() && !t0.FraReponse->visible() && t0.ImaPointeur->left() == 600)
                 seen << "fresh";
             answerRight(t0, 4000);
         },
         [&] {
             // Leaving the second quiz with the close box.
             Forms::get<FrmTest1>().close();
         },
         [&] {
             if (menu.isVisible() && !Forms::exists<FrmTest0>()) seen << "menu";
             testing::click(menu.CmdAnnul);
         }});
    // runScript reports whether the modal run and every step completed.
    QVERIFY(ok);
    QCOMPARE(seen, (QStringList{"0", "1", "2", "3", "menu", "fresh", "menu"}));
    // Neither close box nor the chain asked anything: only Quitter asks to confirm.
    QVERIFY(fake.messages.isEmpty());
}

void TestQuiz::quitAsksFirst() {
    testing::FakeServices fake;
    fixture::SmicFolder db({QStringLiteral("1343.77")});
    auto& menu = Forms::get<apprenti::FrmMenu>();
    // The two Quitter clicks take these answers in order: first No, then Yes.
    fake.answers = {MsgResult::No, MsgResult::Yes};
    bool stayed = false;
    const bool ok = testing::runScript([&] { menu.showModal(); },
        {[&] { testing::click(menu.CmdOption[1]); },
         [&] {
             auto& t0 = Forms::get<FrmTest0>();
             over(t0, 4000);
             testing::click(t0.CmdConfirm);
             testing::click(t0.CmdContinue);
         },
         [&] {
             auto& t1 = Forms::get<FrmTest1>();
             testing::click(t1.CmdQuit);  // No
             // Taken between the two clicks: after No, the second quiz must still be showing.
             stayed = t1.isVisible();
             testing::click(t1.CmdQuit);  // Yes
         },
         [&] {
             QVERIFY(menu.isVisible());
             testing::click(menu.CmdAnnul);
         }});
    QVERIFY(ok);
    QVERIFY(stayed);
    QCOMPARE(fake.messages.size(), 2);
    for (const MessageRequest& m : fake.messages) {
        QCOMPARE(m.text, QStringLiteral("Veux-tu vraiment quitter avant la fin ?"));
        QCOMPARE(m.title, kQuitTitle);
        QCOMPARE(m.buttons, MsgButtons::YesNo);
        QCOMPARE(m.icon, MsgIcon::None);
    }
    // Yes unloads both quiz windows, and the menu becomes visible again.
    QVERIFY(!Forms::exists<FrmTest0>() && !Forms::exists<FrmTest1>());
}

void TestQuiz::unreadableWageStopsBeforeThirdQuiz() {
    testing::FakeServices fake;
    // An empty folder with its second flag set, which this test uses as an unreadable wage.
    fixture::SmicFolder db({}, true);
    bool shown = false;
    // The result of runScript is not checked, since the program is expected to be ending.
    testing::runScript([&] { Forms::get<FrmTest1>().showModal(); },
        {[&] {
            auto& t1 = Forms::get<FrmTest1>();
            over(t1, 1855);
            testing::click(t1.CmdConfirm);
            testing::click(t1.CmdContinue);
            // Continuer on the second quiz reaches for the wage; the third quiz must not come up.
            shown = Forms::exists<FrmTest2>() && Forms::get<FrmTest2>().isVisible();
        }});
    QVERIFY(!shown);
    QVERIFY(Program::ending());
    QCOMPARE(fake.messages.size(), 1);
    // The single message names the database file that could not be read.
    QVERIFY(fake.messages[0].text.contains(QStringLiteral("BASEOSTRAL5.MDB")));
}

void TestQuiz::gallery() {
    testing::FakeServices fake;
    fixture::SmicFolder db({QStringLiteral("1343.77")});
    const QString P = QStringLiteral("Apprenti");
    // 7000 and 5000 lie outside their quizzes' bounds; 4140 and 1855 are the right marks.
    const float wrongAt[3] = {7000, 5000, 5000}, rightAt[3] = {4140, 1855, 1855};
    for (int n = 0; n < 3; ++n) {
        QuizWindow& w = openQuiz(n);
        // Names each set of images by quiz number, for example "20-quiz0-" for the first.
        const QString q = QStringLiteral("2%1-quiz%1-").arg(n);
        testing::snap(&w, P, q + "a-load");
        over(w, wrongAt[n]);
        testing::snap(&w, P, q + "b-placed");
        // The wrong answer is only on screen during the pause, so its image is taken there. It is
        // cleared before the right answer.
        fake.onPause = [&](float) { testing::snap(&w, P, q + "c-wrong"); };
        testing::click(w.CmdConfirm);
        fake.onPause = nullptr;
        over(w, rightAt[n]);
        testing::click(w.CmdConfirm);
        testing::snap(&w, P, q + "d-right");
        // Unloads each quiz before the next, so the windows are captured one at a time from a
        // fresh load.
        w.unload();
    }
}

// Builds the application object and runs every private slot of TestQuiz in the order declared.
QTEST_MAIN(TestQuiz)
#include "test_apprenti_quiz.moc"
