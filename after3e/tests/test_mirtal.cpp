// The year placement board, driven with real mouse drags.
#include "mirtal.h"
#include "shell/testing.h"

#include <QtTest>

using namespace forms;
using mirtal::FrmMain;

class TestMirtal : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::resetProgram(); }
    void results_data();
    void results();
    void wrongDropsCountedAndLabelStays();
    void dropOutsideChangesNothing();
    void wrongDropOnFilledSlotKeepsItsLabel();
    void recommencerResets();
    void introThenBoardThenRetourEndsRun();
    void closeBoxEndsRun();
    void gallery();
};

// Errors made before placing each label right: a table of whole games.
void TestMirtal::results_data() {
    QTest::addColumn<QList<int>>("wrongBefore");  // per label 1..5: wrong drops first
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QList<int>{0, 0, 0, 0, 0} << QStringLiteral("\r\nAucune erreur !\r\n\r\nEXCELLENT");
    QTest::newRow("one") << QList<int>{0, 1, 0, 0, 0} << QStringLiteral("\r\n1 seule erreur !\r\n\r\nPAS MAL");
    QTest::newRow("two") << QList<int>{1, 0, 0, 1, 0} << QStringLiteral("\r\n2 erreurs\r\n\r\nPEUT MIEUX FAIRE !");
    QTest::newRow("twelve") << QList<int>{3, 3, 3, 3, 0}
                            << QStringLiteral("\r\n12 erreurs\r\n\r\nPEUT MIEUX FAIRE !");
}

void TestMirtal::results() {
    QFETCH(QList<int>, wrongBefore);
    QFETCH(QString, text);
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    QVERIFY(!f.PicSCore->isVisible());
    for (int k = 1; k <= 5; ++k) {
        for (int i = 0; i < wrongBefore[k - 1]; ++i) testing::dragDrop(f.PicSource[k], f.PicCible[k % 5 + 1]);
        QVERIFY(!f.PicSCore->isVisible());
        testing::dragDrop(f.PicSource[k], f.PicCible[k]);
        QVERIFY(f.PicSource[k]->isHidden());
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
    const QImage question = f.PicPoint->picture().toImage();
    QImage during;
    fake.onPause = [&](float) { during = f.PicCible[2]->picture().toImage(); };
    testing::dragDrop(f.PicSource[1], f.PicCible[2]);
    testing::dragDrop(f.PicSource[1], f.PicCible[2]);
    QCOMPARE(f.NbErreurs, 2);
    QCOMPARE(fake.beeps, 2);
    QCOMPARE(fake.pauses, (QList<float>{1, 1}));
    QCOMPARE(during, f.PicMauvais->picture().toImage());
    QCOMPARE(f.PicCible[2]->picture().toImage(), question);
    QVERIFY(f.PicSource[1]->isVisible());
    QCOMPARE(f.NbPlace, 0);
    // A right drop is held two seconds with the smiling face.
    fake.onPause = [&](float) { during = f.PicCible[1]->picture().toImage(); };
    testing::dragDrop(f.PicSource[1], f.PicCible[1]);
    QCOMPARE(fake.pauses.last(), 2.0f);
    QCOMPARE(during, f.PicBon->picture().toImage());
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
    testing::dragDrop(f.PicSource[5], f.PicCible[1]);
    for (int k = 1; k <= 5; ++k) testing::dragDrop(f.PicSource[k], f.PicCible[k]);
    QVERIFY(f.PicSCore->isVisible());
    testing::click(f.CmdRecom);
    QVERIFY(!f.PicSCore->isVisible());
    QCOMPARE(f.NbErreurs, 0);
    QCOMPARE(f.NbPlace, 0);
    for (int k = 1; k <= 5; ++k) {
        QVERIFY(f.PicSource[k]->isVisible());
        QCOMPARE(f.PicSource[k]->left(), 375);
        QCOMPARE(f.PicCible[k]->picture().toImage(), f.PicPoint->picture().toImage());
    }
    // A new game is judged from zero.
    for (int k = 1; k <= 5; ++k) testing::dragDrop(f.PicSource[k], f.PicCible[k]);
    QCOMPARE(f.LabScore->caption(), FrmMain::scoreText(0));
}

void TestMirtal::introThenBoardThenRetourEndsRun() {
    testing::FakeServices fake;
    bool boardShown = false;
    const bool ok = testing::runScript([] { shell::runActivity(mirtal::activity()); },
        {[&] {
             auto& intro = Forms::get<shell::FrmIntro>();
             QVERIFY(intro.isVisible());
             QVERIFY(intro.LabInfo->caption().startsWith(QStringLiteral("Connais-tu bien")));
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
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 0);
}

void TestMirtal::closeBoxEndsRun() {
    testing::FakeServices fake;
    const bool ok = testing::runScript([] { shell::runActivity(mirtal::activity()); },
        {[] { testing::click(Forms::get<shell::FrmIntro>().CmdOK); },
         [] { Forms::get<FrmMain>().close(); }});
    QVERIFY(ok);
    QVERIFY(Program::ending());
    QVERIFY(fake.messages.isEmpty());
}

void TestMirtal::gallery() {
    testing::FakeServices fake;
    const bool ok = testing::runScript([] { shell::runActivity(mirtal::activity()); },
        {[] {
             testing::snap(&Forms::get<shell::FrmIntro>(), "Mirtal", "01-intro");
             testing::click(Forms::get<shell::FrmIntro>().CmdOK);
         },
         [&] {
             auto& f = Forms::get<FrmMain>();
             testing::snap(&Forms::get<shell::FrmFond>(), "Mirtal", "00-backdrop");
             testing::snap(&f, "Mirtal", "02-board");
             fake.onPause = [&](float s) { testing::snap(&f, "Mirtal", s > 1.5f ? "03-right-drop" : "04-wrong-drop"); };
             testing::dragDrop(f.PicSource[4], f.PicCible[4]);
             testing::dragDrop(f.PicSource[1], f.PicCible[2]);
             fake.onPause = nullptr;
             for (int k = 1; k <= 5; ++k) testing::dragDrop(f.PicSource[k], f.PicCible[k]);
             testing::snap(&f, "Mirtal", "05-result-one-error");
             testing::click(f.CmdRecom);
             for (int k = 1; k <= 5; ++k) testing::dragDrop(f.PicSource[k], f.PicCible[k]);
             testing::snap(&f, "Mirtal", "06-result-no-error");
             testing::click(f.CmdRecom);
             testing::dragDrop(f.PicSource[1], f.PicCible[2]);
             testing::dragDrop(f.PicSource[1], f.PicCible[3]);
             for (int k = 1; k <= 5; ++k) testing::dragDrop(f.PicSource[k], f.PicCible[k]);
             testing::snap(&f, "Mirtal", "07-result-two-errors");
             testing::click(f.CmdQuit);
         }});
    QVERIFY(ok);
}

QTEST_MAIN(TestMirtal)
#include "test_mirtal.moc"
