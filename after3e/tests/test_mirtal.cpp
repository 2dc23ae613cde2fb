// The year placement board, driven with real mouse drags.
#include "after3e/mirtal.h"
#include "assets/after3e/drawings.h"
#include "assets/after3e/pictures.h"
#include "testing/testing.h"

#include <QtTest>

using namespace forms;
using mirtal::FrmMain;

class TestMirtal : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before each test function; each test then fetches the board with
    // Forms::get and shows it.
    void init() { testing::resetProgram(); }
    void boardControls_data();
    void boardControls();
    void boardAtLoad();
    void yearLabelsShowTheirYears_data();
    void yearLabelsShowTheirYears();
    void results_data();
    void results();
    void wrongDropsCountedAndLabelStays();
    void dropOutsideChangesNothing();
    void wrongDropOnFilledSlotKeepsItsLabel();
    void recommencerResets();
    void secondGameFromZero();
    void clickDuringLastSmileDropped_data();
    void clickDuringLastSmileDropped();
    void introThenBoardThenRetourEndsRun();
    void closeBoxEndsRun();
    void gallery();
};

// The board's control table: every control where the window's design puts it.
void TestMirtal::boardControls_data() {
    // controlColumns adds the columns that controlRow fills; boardControls checks the shown form
    // against every row.
    testing::controlColumns();
    using testing::controlRow;
    // Index 0 is unused, so label k reads sourceTops[k]. The tops step by 750: label 3 sits at
    // 2325 + 2 × 750 = 3825.
    const int sourceTops[] = {0, 2325, 3075, 3825, 4575, 5325};
    for (int k = 1; k <= 5; ++k) controlRow("FrmMain", "PicSource", k, QRect(375, sourceTops[k], 2310, 660), nullptr);
    controlRow("FrmMain", "PicCible", 1, QRect(3810, 5520, 2265, 615), nullptr);
    controlRow("FrmMain", "PicCible", 2, QRect(7920, 4320, 2265, 615), nullptr);
    controlRow("FrmMain", "PicCible", 3, QRect(7920, 5520, 2265, 615), nullptr);
    // Slot 4 does not line up with the others: it sits at (3760, 4330) and is 2280 wide.
    controlRow("FrmMain", "PicCible", 4, QRect(3760, 4330, 2280, 615), nullptr);
    controlRow("FrmMain", "PicCible", 5, QRect(7920, 3080, 2265, 615), nullptr);
    // The three hidden templates have no place of their own.
    controlRow("FrmMain", "PicPoint", -1, QRect(-1, -1, -1, -1), nullptr);
    controlRow("FrmMain", "PicBon", -1, QRect(-1, -1, -1, -1), nullptr);
    controlRow("FrmMain", "PicMauvais", -1, QRect(-1, -1, -1, -1), nullptr);
    controlRow("FrmMain", "PicSCore", -1, QRect(7200, 4920, 4065, 2415), nullptr);
    controlRow("FrmMain", "LabScore", -1, QRect(450, 300, 3240, 1290), nullptr);
    controlRow("FrmMain", "CmdRecom", -1, QRect(375, 1800, 1740, 390), "Recommencer");
    controlRow("FrmMain", "CmdQuit", -1, QRect(2400, 1800, 1440, 390), "Quitter");
    controlRow("FrmMain", "CmdRetour", -1, QRect(9600, 7650, 1590, 765), "Retour");
    controlRow("FrmMain", "LabTitre", -1, QRect(600, 1800, 1815, 255), "Choix du niveau");
    controlRow("FrmMain", "LabConsi", -1, QRect(750, 6675, 1890, 1215),
               "A l'aide de la souris, porte les étiquettes ci dessus à leur bonne place sur le schéma");
    // A width and height of -1 leave Image1's size unchecked; only its position is pinned.
    controlRow("FrmMain", "Image1", -1, QRect(225, 7200, -1, -1), nullptr);
}

void TestMirtal::boardControls() {
    auto& f = Forms::get<FrmMain>();
    f.show();
    // controlDiffers lists every mismatch. Empty means the form matches the table; otherwise the
    // list becomes the failure message.
    const QString differs = testing::controlDiffers(&f);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// The board as it opens: the window, its pictures and looks.
void TestMirtal::boardAtLoad() {
    auto& f = Forms::get<FrmMain>();
    f.show();
    QCOMPARE(f.caption(), QStringLiteral("Ostral5"));
    // px and pxRect convert the design's numbers to pixels.
    QCOMPARE(f.size(), QSize(px(11520), px(8565)));
    // Neither a minimize nor a maximize button may be offered.
    QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The slots on the schema, to the pixel.
    const QRect slotRects[] = {{}, {3810, 5520, 2265, 615}, {7920, 4320, 2265, 615}, {7920, 5520, 2265, 615},
                           {3760, 4330, 2280, 615}, {7920, 3080, 2265, 615}};
    for (int k = 1; k <= 5; ++k) {
        // Each label is 150 by 40 pixels and drags automatically, with no code needed to start the
        // drag.
        QCOMPARE(f.PicSource[k]->picture().size(), QSize(150, 40));
        QVERIFY(f.PicSource[k]->dragMode == DragMode::Automatic);
        const QRect& r = slotRects[k];
        QCOMPARE(f.PicCible[k]->geometry(), pxRect(r.x(), r.y(), r.width(), r.height()));
        // Every slot opens showing the question mark, compared as images.
        QCOMPARE(f.PicCible[k]->picture().toImage(), f.PicPoint->picture().toImage());
        // A slot wider than its picture shows no grey edge.
        const QImage slot = f.PicCible[k]->grab().toImage();
        // The right-most pixel at mid height, where a narrower picture would leave background,
        // must be the slot surround colour.
        QCOMPARE(slot.pixelColor(slot.width() - 1, slot.height() / 2), after3e::pictures::slotSurround());
    }
    // The three templates are hidden but sized like the labels, 150 by 40.
    for (auto* t : {f.PicPoint, f.PicBon, f.PicMauvais}) {
        QVERIFY(!t->isVisible());
        QCOMPARE(t->picture().size(), QSize(150, 40));
    }
    QVERIFY(!f.PicSCore->isVisible());
    QCOMPARE(f.PicSCore->picture().size(), QSize(267, 160));
    QCOMPARE(f.LabScore->backColor(), bgr(0x800080));
    QCOMPARE(f.LabScore->foreColor(), bgr(0x00FFFF));
    QVERIFY(f.LabScore->border() && !f.LabScore->transparent());
    // The font is compared by pixel size against forms::font for Arial 12 bold.
    QCOMPARE(f.LabScore->font().pixelSize(), forms::font(QStringLiteral("Arial"), 12, true).pixelSize());
    QVERIFY(f.LabScore->font().bold());
    QCOMPARE(f.LabTitre->foreColor(), bgr(0x000080));
    QVERIFY(f.LabTitre->transparent() && f.LabTitre->font().bold());
    QCOMPARE(f.LabConsi->foreColor(), bgr(0x000080));
    QCOMPARE(f.Image1->picture().size(), QSize(32, 32));
    QCOMPARE(f.NbTotal, 5);
}

// Label k shows its year, as the board's table writes it: it belongs in
// slot k, whose place on the schema boardAtLoad pins.
void TestMirtal::yearLabelsShowTheirYears_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("year");
    QTest::newRow("1: CAP, lower slot") << 1 << QString::fromUtf8("1ère année de CAP");
    QTest::newRow("2: vocational baccalaureate, middle slot") << 2 << QString::fromUtf8("1ère professionnelle");
    QTest::newRow("3: vocational baccalaureate, lower slot") << 3 << QString::fromUtf8("Seconde professionnelle");
    QTest::newRow("4: CAP, upper slot") << 4 << QString::fromUtf8("Terminale de CAP");
    QTest::newRow("5: vocational baccalaureate, upper slot") << 5 << QString::fromUtf8("Terminale professionnelle");
}

void TestMirtal::yearLabelsShowTheirYears() {
    QFETCH(int, k);
    QFETCH(QString, year);
    auto& f = Forms::get<FrmMain>();
    f.show();
    // Both sides are converted to RGB32, so only colours are compared and not image formats.
    const QImage shown = f.PicSource[k]->picture().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, after3e::drawings::yearLabel(year, k).toImage().convertToFormat(QImage::Format_RGB32));
}

// Errors made before placing each label right: a table of whole games.
void TestMirtal::results_data() {
    // For each of labels 1 to 5, this column gives how many wrong drops come before the right one.
    QTest::addColumn<QList<int>>("wrongBefore");  // per label 1..5: wrong drops first
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QList<int>{0, 0, 0, 0, 0} << QStringLiteral("\r\nAucune erreur !\r\n\r\nEXCELLENT");
    QTest::newRow("one") << QList<int>{0, 1, 0, 0, 0} << QStringLiteral("\r\n1 seule erreur !\r\n\r\nPAS MAL");
    QTest::newRow("two") << QList<int>{1, 0, 0, 1, 0} << QStringLiteral("\r\n2 erreurs\r\n\r\nPEUT MIEUX FAIRE !");
    // "twelve" is 3 + 3 + 3 + 3 + 0 = 12 wrong drops.
    QTest::newRow("twelve") << QList<int>{3, 3, 3, 3, 0}
                            << QStringLiteral("\r\n12 erreurs\r\n\r\nPEUT MIEUX FAIRE !");
}

void TestMirtal::results() {
    QFETCH(QList<int>, wrongBefore);
    QFETCH(QString, text);
    // FakeServices records the beeps, pauses and messages for the test to read.
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    QVERIFY(!f.PicSCore->isVisible());
    for (int k = 1; k <= 5; ++k) {
        // Label k goes to slot k % 5 + 1, which is always a wrong slot: 1 to 2, 4 to 5, 5 to 1.
        for (int i = 0; i < wrongBefore[k - 1]; ++i) testing::dragDrop(f.PicSource[k], f.PicCible[k % 5 + 1]);
        QVERIFY(!f.PicSCore->isVisible());
        testing::dragDrop(f.PicSource[k], f.PicCible[k]);
        QVERIFY(f.PicSource[k]->isHidden());
        // After a right drop, the slot shows the label's picture.
        QCOMPARE(f.PicCible[k]->picture().toImage(), f.PicSource[k]->picture().toImage());
    }
    QCOMPARE(f.NbPlace, 5);
    QVERIFY(f.PicSCore->isVisible());
    QCOMPARE(f.LabScore->caption(), text);
    QVERIFY(f.CmdRecom->isVisible());
    QVERIFY(f.CmdQuit->isVisible());
}

void TestMirtal::wrongDropsCountedAndLabelStays() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    // Waits until the window is on screen, so shownPixels reads what was actually painted.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QImage question = f.PicPoint->picture().toImage();
    QImage during, seen;
    // What the pupil sees in the slot while the pause holds.
    auto shownIn = [&](int k) {
        // Takes the 150 by 40 area at the slot's top-left, as it appears on screen.
        return testing::shownPixels(&f).copy(QRect(f.PicCible[k]->geometry().topLeft(), QSize(150, 40)))
            .convertToFormat(QImage::Format_RGB32);
    };
    // onPause runs during each pause, so the slot's picture and its screen pixels are caught in
    // the middle of the hold.
    fake.onPause = [&](float) {
        during = f.PicCible[2]->picture().toImage();
        seen = shownIn(2);
    };
    // Label 1 is dropped twice onto slot 2: two errors, two beeps, two holds of 1.
    testing::dragDrop(f.PicSource[1], f.PicCible[2]);
    testing::dragDrop(f.PicSource[1], f.PicCible[2]);
    QCOMPARE(f.NbErreurs, 2);
    QCOMPARE(fake.beeps, 2);
    QCOMPARE(fake.pauses, (QList<float>{1, 1}));
    QCOMPARE(during, f.PicMauvais->picture().toImage());
    QCOMPARE(seen, f.PicMauvais->picture().toImage().convertToFormat(QImage::Format_RGB32));
    // Slot 2 never held its label, so after the sad face it goes back to the question mark.
    QCOMPARE(f.PicCible[2]->picture().toImage(), question);
    QVERIFY(f.PicSource[1]->isVisible());
    QCOMPARE(f.NbPlace, 0);
    // A right drop is held two seconds with the smiling face.
    fake.onPause = [&](float) {
        during = f.PicCible[1]->picture().toImage();
        seen = shownIn(1);
    };
    testing::dragDrop(f.PicSource[1], f.PicCible[1]);
    QCOMPARE(fake.pauses.last(), 2.0f);
    QCOMPARE(during, f.PicBon->picture().toImage());
    QCOMPARE(seen, f.PicBon->picture().toImage().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(f.NbPlace, 1);
}

void TestMirtal::dropOutsideChangesNothing() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    // On the bare board, on the hint, on another label.
    testing::dragDrop(f.PicSource[3], &f, QPoint(700, 40));
    testing::dragDrop(f.PicSource[3], f.LabConsi);
    testing::dragDrop(f.PicSource[3], f.PicSource[4]);
    QCOMPARE(f.NbErreurs, 0);
    QCOMPARE(f.NbPlace, 0);
    QCOMPARE(fake.beeps, 0);
    QVERIFY(fake.pauses.isEmpty());
    QVERIFY(f.PicSource[3]->isVisible());
}

void TestMirtal::wrongDropOnFilledSlotKeepsItsLabel() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    // Label 4 is placed, then label 2 is dropped on slot 4. m_placed[4] is set, so the slot gets
    // label 4's picture back, with one error and NbPlace still 1.
    testing::dragDrop(f.PicSource[4], f.PicCible[4]);
    const QImage label4 = f.PicSource[4]->picture().toImage();
    testing::dragDrop(f.PicSource[2], f.PicCible[4]);
    QCOMPARE(f.NbErreurs, 1);
    QCOMPARE(f.PicCible[4]->picture().toImage(), label4);
    QCOMPARE(f.NbPlace, 1);
}

void TestMirtal::recommencerResets() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    // One wrong drop before five right ones, so the first game ends with one error and the reset
    // has something to clear.
    testing::dragDrop(f.PicSource[5], f.PicCible[1]);
    for (int k = 1; k <= 5; ++k) testing::dragDrop(f.PicSource[k], f.PicCible[k]);
    QVERIFY(f.PicSCore->isVisible());
    testing::click(f.CmdRecom);
    QVERIFY(!f.PicSCore->isVisible());
    QCOMPARE(f.NbErreurs, 0);
    QCOMPARE(f.NbPlace, 0);
    for (int k = 1; k <= 5; ++k) {
        QVERIFY(f.PicSource[k]->isVisible());
        // 375 is the labels' start left, as in the control table.
        QCOMPARE(f.PicSource[k]->left(), 375);
        QCOMPARE(f.PicCible[k]->picture().toImage(), f.PicPoint->picture().toImage());
    }
    // A new game is judged from zero.
    for (int k = 1; k <= 5; ++k) testing::dragDrop(f.PicSource[k], f.PicCible[k]);
    // Comparing with scoreText(0) proves the first game's error did not carry over.
    QCOMPARE(f.LabScore->caption(), FrmMain::scoreText(0));
}

// After "Recommencer" the board is as new: a wrong drop on each slot shows
// the question mark again (never the year that belongs there), and every
// counter of the second game is read back after each drop.
void TestMirtal::secondGameFromZero() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    for (int k = 1; k <= 5; ++k) testing::dragDrop(f.PicSource[k], f.PicCible[k]);
    QVERIFY(f.PicSCore->isVisible());
    testing::click(f.CmdRecom);
    const QImage question = f.PicPoint->picture().toImage();
    for (int k = 1; k <= 5; ++k) {
        // Label k % 5 + 1 on slot k is wrong on every slot. Recommencer cleared m_placed, so each
        // slot shows the question mark again, and NbErreurs climbs by one per drop, from 1 to 5.
        testing::dragDrop(f.PicSource[k % 5 + 1], f.PicCible[k]);
        QVERIFY2(f.PicCible[k]->picture().toImage() == question, qPrintable(QStringLiteral("slot %1").arg(k)));
        QCOMPARE(f.NbErreurs, k);
        QCOMPARE(f.NbPlace, 0);
        QVERIFY(f.PicSource[k % 5 + 1]->isVisible());
        QVERIFY(!f.PicSCore->isVisible());
    }
    for (int k = 1; k <= 5; ++k) {
        testing::dragDrop(f.PicSource[k], f.PicCible[k]);
        QCOMPARE(f.PicCible[k]->picture().toImage(), f.PicSource[k]->picture().toImage());
        QCOMPARE(f.NbPlace, k);
        QCOMPARE(f.NbErreurs, 5);
        // The score appears only on the fifth right drop.
        QCOMPARE(f.PicSCore->isVisible(), k == 5);
    }
    QCOMPARE(f.LabScore->caption(), QStringLiteral("\r\n5 erreurs\r\n\r\nPEUT MIEUX FAIRE !"));
}

void TestMirtal::clickDuringLastSmileDropped_data() {
    // Chooses which score button the queued click aims at.
    QTest::addColumn<bool>("onQuit");
    QTest::newRow("where Quitter appears") << true;
    QTest::newRow("where Recommencer appears") << false;
}

// A click during the last drop's smile, where a button of the score is
// about to appear, is dropped: the score is shown and stays.
void TestMirtal::clickDuringLastSmileDropped() {
    QFETCH(bool, onQuit);
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    for (int k = 1; k <= 4; ++k) testing::dragDrop(f.PicSource[k], f.PicCible[k]);
    // postClick queues the click during the hold of the fifth, winning drop, before the score is
    // shown; processEvents below delivers anything still queued.
    fake.onPause = [&](float) { testing::postClick(onQuit ? f.CmdQuit : f.CmdRecom); };
    testing::dragDrop(f.PicSource[5], f.PicCible[5]);
    QApplication::processEvents();
    // A delivered Quitter would have unloaded the board, and a delivered Recommencer would have
    // hidden the score.
    QVERIFY(Forms::exists<FrmMain>());
    QVERIFY(f.isVisible());
    QVERIFY(f.PicSCore->isVisible());
    QCOMPARE(f.LabScore->caption(), QStringLiteral("\r\nAucune erreur !\r\n\r\nEXCELLENT"));
    QCOMPARE(f.NbPlace, 5);
    for (int k = 1; k <= 5; ++k) QVERIFY(f.PicSource[k]->isHidden());
}

void TestMirtal::introThenBoardThenRetourEndsRun() {
    testing::FakeServices fake;
    bool boardShown = false;
    // The script's steps come in order, one on the intro and one on the board, and ok must come
    // back true.
    const bool ok = testing::runScript([] { shell::runActivity(mirtal::activity()); },
        {[&] {
             auto& intro = Forms::get<shell::FrmIntro>();
             QVERIFY(intro.isVisible());
             QVERIFY(intro.LabInfo->caption().startsWith(QStringLiteral("Connais-tu bien")));
             // The intro's two sentences must be joined by two CR LF pairs, as activity builds
             // them.
             QVERIFY(intro.LabInfo->caption().contains(QStringLiteral("?\r\n\r\nTu vas")));
             testing::click(intro.CmdOK);
         },
         [&] {
             auto& f = Forms::get<FrmMain>();
             boardShown = f.isVisible();
             QVERIFY(!Forms::get<shell::FrmIntro>().isVisible());
             testing::click(f.CmdRetour);
         }});
    QVERIFY(ok);
    QVERIFY(boardShown);
    // Retour on the board ends the whole run, with exit code 0.
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 0);
}

void TestMirtal::closeBoxEndsRun() {
    testing::FakeServices fake;
    // Closing the board's window instead of clicking Retour also ends the run, and no message is
    // recorded.
    const bool ok = testing::runScript([] { shell::runActivity(mirtal::activity()); },
        {[] { testing::click(Forms::get<shell::FrmIntro>().CmdOK); },
         [] { Forms::get<FrmMain>().close(); }});
    QVERIFY(ok);
    QVERIFY(Program::ending());
    QVERIFY(fake.messages.isEmpty());
}

void TestMirtal::gallery() {
    testing::FakeServices fake;
    // Saves snapshots of the intro, the backdrop, the board, both drop holds and three results
    // under "Mirtal".
    const bool ok = testing::runScript([] { shell::runActivity(mirtal::activity()); },
        {[] {
             testing::snap(&Forms::get<shell::FrmIntro>(), "Mirtal", "01-intro");
             testing::click(Forms::get<shell::FrmIntro>().CmdOK);
         },
         [&] {
             auto& f = Forms::get<FrmMain>();
             testing::snap(&Forms::get<shell::FrmFond>(), "Mirtal", "00-backdrop");
             testing::snap(&f, "Mirtal", "02-board");
             // The length of the pause tells the holds apart: a right drop holds 2 and a wrong one
             // 1, so anything above 1.5 is saved as "03-right-drop".
             fake.onPause = [&](float s) { testing::snap(&f, "Mirtal", s > 1.5f ? "03-right-drop" : "04-wrong-drop"); };
             testing::dragDrop(f.PicSource[4], f.PicCible[4]);
             testing::dragDrop(f.PicSource[1], f.PicCible[2]);
             // Cleared so that later holds do not overwrite the two drop snapshots.
             fake.onPause = nullptr;
             // One wrong drop so far (label 1 on slot 2), so this game ends with one error.
             for (int k : {1, 2, 3, 5}) testing::dragDrop(f.PicSource[k], f.PicCible[k]);
             QCOMPARE(f.NbPlace, 5);
             testing::snap(&f, "Mirtal", "05-result-one-error");
             testing::click(f.CmdRecom);
             for (int k = 1; k <= 5; ++k) testing::dragDrop(f.PicSource[k], f.PicCible[k]);
             testing::snap(&f, "Mirtal", "06-result-no-error");
             testing::click(f.CmdRecom);
             testing::dragDrop(f.PicSource[1], f.PicCible[2]);
             // Two wrong drops, then a full board, give the two-error result.
             testing::dragDrop(f.PicSource[1], f.PicCible[3]);
             for (int k = 1; k <= 5; ++k) testing::dragDrop(f.PicSource[k], f.PicCible[k]);
             testing::snap(&f, "Mirtal", "07-result-two-errors");
             // Quitter unloads the board, which ends the script.
             testing::click(f.CmdQuit);
         }});
    QVERIFY(ok);
}

// QTEST_MAIN supplies main and runs every private slot of TestMirtal.
QTEST_MAIN(TestMirtal)
#include "test_mirtal.moc"
