// The step-ordering board driven through its real window: labels dragged
// onto the slots with the mouse, each drop judged, the marks the pupil sees
// during the pauses, the graded result, "Recommencer" and the ways out.
#include "apprenticeship/steps.h"
#include "fixture.h"
#include "forms/design.h"
#include "forms/program.h"
#include "testing/testing.h"

#include <QApplication>
#include <QtTest>

using namespace forms;
using apprenti::FrmTest3;

namespace {

// Label index -> slot, a right order (pairs in their first order).
const QList<QPair<int, int>> kRightOrder = {{0, 0}, {8, 1}, {1, 2}, {2, 3}, {4, 4}, {3, 5}, {5, 6}, {6, 7}, {7, 8}};

// Fetches the board through Forms::get, shows it and waits until the window system exposes it. A
// failed wait only logs a warning, so the test goes on, and later pixel checks may then see
// nothing.
FrmTest3& openBoard() {
    auto& w = Forms::get<FrmTest3>();
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) qWarning("the step board was not exposed");
    return w;
}

// Both indices run 0 to 8: `label` picks from LabEtiq and `slot` from LabDepose, and
// testing::dragDrop carries the mouse from the one widget to the other.
void drop(FrmTest3& w, int label, int slot) { testing::dragDrop(w.LabEtiq[label], w.LabDepose[slot]); }

// How many pixels of the mark of `slot`, as the pupil sees it, are mostly
// green / mostly red.
struct MarkColours {
    // Pixel counts over a mark's rectangle, filled by shownMark; a pixel adds to at most one of
    // the two.
    int green = 0, red = 0;
};
// Grabs what the window shows and maps the mark's top-left corner into window coordinates. It then
// visits every pixel of the mark's rectangle, edges included, and sorts each by colour thresholds.
MarkColours shownMark(FrmTest3& w, int slot) {
    const QImage img = testing::shownPixels(&w);
    QWidget* mark = w.ImaLab[slot];
    const QRect r(mark->mapTo(&w, QPoint(0, 0)), mark->size());
    MarkColours c;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            // A pixel counts as green when green is above 140 and red and blue are both below 120,
            // and as red when red is above 180 and green and blue are both below 90. For example,
            // (30,200,40) is green, (220,30,30) is red and (200,200,200) is neither. The green
            // test needs green above 140 and the red test needs it below 90, so one pixel cannot
            // pass both.
            const QColor p = img.pixelColor(x, y);
            if (p.green() > 140 && p.red() < 120 && p.blue() < 120) ++c.green;
            if (p.red() > 180 && p.green() < 90 && p.blue() < 90) ++c.red;
        }
    return c;
}

// The room between a slot's caption, as the pupil sees it, and the green
// outline of its box: the fewest pixels from any red pixel of the caption
// to any green one of the outline (1 when they touch).
int captionRoom(FrmTest3& w, int slot) {
    const QImage img = testing::shownPixels(&w);
    QWidget* label = w.LabDepose[slot];
    // Widens the slot's rectangle by 6 pixels on every side so the outline drawn around the box
    // falls inside it. It is then clipped to the image so that pixelColor is never asked for a
    // point outside.
    const QRect r = QRect(label->mapTo(&w, QPoint(0, 0)), label->size()).adjusted(-6, -6, 6, 6) & img.rect();
    QList<QPoint> red, green;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            // The caption must be strongly red: red above 150 and 80 over both other channels.
            // Only pixels that fail this are tried as outline green, with green 40 over both
            // others, so no pixel lands in both lists.
            if (p.red() > 150 && p.red() - p.green() > 80 && p.red() - p.blue() > 80) red << QPoint(x, y);
            else if (p.green() - p.red() > 40 && p.green() - p.blue() > 40) green << QPoint(x, y);
        }
    // With no caption pixel or no outline pixel there is nothing to measure, and -1 fails the
    // caller's `room >= 3` check.
    if (red.isEmpty() || green.isEmpty()) return -1;
    // Starts above any distance the small widened rectangle can hold, so the first pair sets it.
    int room = 1000;
    // Takes the larger of the horizontal and vertical gaps, so diagonal neighbours count as 1. A
    // red pixel at (10,10) and a green one at (12,11) give max(2,1) = 2, which is one pixel
    // between them. Every red pixel is paired with every green one.
    for (const QPoint& a : red)
        for (const QPoint& b : green) room = qMin(room, qMax(qAbs(a.x() - b.x()), qAbs(a.y() - b.y())));
    return room;
}

} // namespace

// Qt Test runs the private slots in declaration order. Each `_data` slot fills the rows that its
// same-named test runs once per row.
class TestSteps : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so each starts from a reset program. It runs once per data
    // row, not once per loop pass inside a row.
    void init() { testing::resetProgram(); }

    void loadState();
    void controlTable_data();
    void controlTable();
    void eachDropJudgedWithTickOrCross();
    void pairsInEitherOrder_data();
    void pairsInEitherOrder();
    void eachSlotAcceptsItsCaptionsOnly_data();
    void eachSlotAcceptsItsCaptionsOnly();
    void captionsClearOfTheirBoxes_data();
    void captionsClearOfTheirBoxes();
    void resultByErrors_data();
    void resultByErrors();
    void filledSlotTurnsBackEveryDrop_data();
    void filledSlotTurnsBackEveryDrop();
    void dropElsewhereDoesNothing();
    void clickDuringLastPauseDoesNotReachResults();
    void inputDuringStagePauseComesAfter();
    void recommencerStartsAgain();
    void waysOut();
    void gallery();
};

// Checks the untouched board. The nine labels carry the captions in list order, the slots are
// empty, the marks sit at top 4440, and the results are hidden.
void TestSteps::loadState() {
    // Lives for the whole test; its pauses, beeps, messages, answers and onPause are what the
    // checks below read and steer.
    testing::FakeServices fake;
    FrmTest3& w = openBoard();
    QCOMPARE(w.caption(), QStringLiteral("Ostral5"));
    // twips converts the pixel size back into the form's units: 11985 by 7620 twips.
    QCOMPARE(forms::twips(w.width()), 11985);
    QCOMPARE(forms::twips(w.height()), 7620);
    const QStringList captions = {
        QString::fromUtf8("S'informer sur les métiers"), QString::fromUtf8("Aller aux Journées Portes ouvertes des CFA"),
        QStringLiteral("Rechercher un employeur"), QStringLiteral("Signer le contrat d'appren tissage"),
        QString::fromUtf8("Se pré-inscrire au CFA"), QString::fromUtf8("Passer la visite médicale"),
        QString::fromUtf8("Commencer à travailler chez l'employeur"), QStringLiteral("Commencer les cours au CFA"),
        QStringLiteral("Choisir un CAP ou un BEP")};
    // Label i must carry captions[i]. This is the same order that kRightOrder's label indices use.
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(w.LabEtiq[i]->caption(), captions[i]);
        QVERIFY(w.LabEtiq[i]->visible());
        QCOMPARE(w.LabDepose[i]->caption(), QString());
        QVERIFY(w.ImaLab[i]->visible());
        QCOMPARE(w.ImaLab[i]->top(), 4440);
    }
    // Spot checks: label 3 sits on the second label row at 6840, and slot 5 is the widest slot at
    // 1095.
    QCOMPARE(w.LabEtiq[3]->left(), 7440);
    QCOMPARE(w.LabEtiq[3]->top(), 6840);
    QCOMPARE(w.LabDepose[5]->left(), 6360);
    QCOMPARE(w.LabDepose[5]->width(), 1095);
    // At load the results frame and the info picture are hidden, while the instruction shows and
    // the board's Quitter is enabled; recommencerStartsAgain expects this same state back.
    QVERIFY(!w.FraResult->visible());
    QVERIFY(!w.ImaInfo->visible());
    QVERIFY(w.LabConsi->visible());
    QCOMPARE(w.LabConsi->caption(),
             QString::fromUtf8("Déplace les étiquettes à l'aide de la souris en maintenant le bouton gauche appuyé"));
    QVERIFY(w.CmdQuit->isEnabled());
    QCOMPARE(w.FraResult->caption(), QString::fromUtf8("Résultats"));
}

// Every control of the board, the results frame and what it holds, as the
// window's control table places them.
void TestSteps::controlTable_data() {
    // Each controlRow names the form and the control, an index (-1 for a control with no index), a
    // rectangle in twips, the caption and, optionally, a look. The look holds font, size, weight
    // and colour.
    testing::controlColumns();
    using testing::controlRow;
    // One look is shared by all nine step labels and another by all nine slots, so each row below
    // reuses it.
    const QString step = testing::look(kArial, 8.25, Regular, 0x800000);
    const QString slot = testing::look(kMsSansSerif, 8.25, Bold, 0x0000FF);
    // The labels lie in two rows, at top 6240 and top 6840, and label 3's 7440,6840 is the
    // position loadState checks.
    controlRow("FrmTest3", "LabEtiq", 0, QRect(4920, 6240, 1215, 495), "S'informer sur les métiers", step);
    controlRow("FrmTest3", "LabEtiq", 1, QRect(2880, 6240, 1935, 495), "Aller aux Journées Portes ouvertes des CFA", step);
    controlRow("FrmTest3", "LabEtiq", 2, QRect(6240, 6240, 1455, 495), "Rechercher un employeur", step);
    controlRow("FrmTest3", "LabEtiq", 3, QRect(7440, 6840, 1695, 495), "Signer le contrat d'appren tissage", step);
    controlRow("FrmTest3", "LabEtiq", 4, QRect(1560, 6240, 1215, 495), "Se pré-inscrire au CFA", step);
    controlRow("FrmTest3", "LabEtiq", 5, QRect(1560, 6840, 1815, 495), "Passer la visite médicale", step);
    controlRow("FrmTest3", "LabEtiq", 6, QRect(3480, 6840, 1935, 495), "Commencer à travailler chez l'employeur", step);
    controlRow("FrmTest3", "LabEtiq", 7, QRect(5520, 6840, 1815, 495), "Commencer les cours au CFA", step);
    controlRow("FrmTest3", "LabEtiq", 8, QRect(7800, 6240, 1335, 495), "Choisir un CAP ou un BEP", step);
    // All slots share top 4200; heights vary from 1215 to 1455 and widths from 855 to 1095.
    controlRow("FrmTest3", "LabDepose", 0, QRect(360, 4200, 855, 1215), "", slot);
    controlRow("FrmTest3", "LabDepose", 1, QRect(1560, 4200, 855, 1455), "", slot);
    controlRow("FrmTest3", "LabDepose", 2, QRect(2760, 4200, 975, 1335), "", slot);
    controlRow("FrmTest3", "LabDepose", 3, QRect(4200, 4200, 975, 1335), "", slot);
    controlRow("FrmTest3", "LabDepose", 4, QRect(5280, 4200, 975, 1335), "", slot);
    controlRow("FrmTest3", "LabDepose", 5, QRect(6360, 4200, 1095, 1455), "", slot);
    controlRow("FrmTest3", "LabDepose", 6, QRect(7560, 4200, 975, 1455), "", slot);
    controlRow("FrmTest3", "LabDepose", 7, QRect(8640, 4200, 1095, 1335), "", slot);
    controlRow("FrmTest3", "LabDepose", 8, QRect(9840, 4200, 975, 1455), "", slot);
    // Each mark is a 240-twip square at top 4440, inside its slot that starts at 4200.
    controlRow("FrmTest3", "ImaLab", 0, QRect(600, 4440, 240, 240), "");
    controlRow("FrmTest3", "ImaLab", 1, QRect(1920, 4440, 240, 240), "");
    controlRow("FrmTest3", "ImaLab", 2, QRect(3120, 4440, 240, 240), "");
    controlRow("FrmTest3", "ImaLab", 3, QRect(4560, 4440, 240, 240), "");
    controlRow("FrmTest3", "ImaLab", 4, QRect(5640, 4440, 240, 240), "");
    controlRow("FrmTest3", "ImaLab", 5, QRect(6840, 4440, 240, 240), "");
    controlRow("FrmTest3", "ImaLab", 6, QRect(7920, 4440, 240, 240), "");
    controlRow("FrmTest3", "ImaLab", 7, QRect(9000, 4440, 240, 240), "");
    controlRow("FrmTest3", "ImaLab", 8, QRect(10200, 4440, 240, 240), "");
    controlRow("FrmTest3", "ImaBon", -1, QRect(480, 1200, 225, 225), "");
    controlRow("FrmTest3", "ImaMauvais", -1, QRect(120, 1680, 225, 225), "");
    controlRow("FrmTest3", "ImaPoint", -1, QRect(120, 1200, 240, 240), "");
    controlRow("FrmTest3", "LabConsi", -1, QRect(240, 5760, 8895, 255),
               "Déplace les étiquettes à l'aide de la souris en maintenant le bouton gauche appuyé",
               testing::look(kMsSansSerif, 9.75, Bold, 0x000080));
    controlRow("FrmTest3", "Image1", -1, QRect(480, 6120, -1, -1), "");
    controlRow("FrmTest3", "Shape1", -1, QRect(1440, 6120, 7935, 1335), "");
    // The frame starts at label 4's top-left corner (1560,6240) and spans both label rows.
    controlRow("FrmTest3", "FraResult", -1, QRect(1560, 6240, 7695, 1095), "Résultats");
    controlRow("FrmTest3", "LabResult", 0, QRect(360, 240, 1455, 255), "", testing::look(kArial, 12, Bold, 0x00FFFF));
    controlRow("FrmTest3", "LabResult", 1, QRect(360, 600, 3255, 255), "", testing::look(kArial, 9.75, Regular, 0xE0E0E0));
    controlRow("FrmTest3", "CmdRecomm", -1, QRect(5520, 360, 2055, 255), "Recommencer");
    controlRow("FrmTest3", "CmdContinue", -1, QRect(5520, 720, 2055, 255), "Quitter");
    // The board's CmdQuit and the results' CmdContinue both read "Quitter"; waysOut shows that
    // only CmdQuit asks before leaving.
    controlRow("FrmTest3", "CmdQuit", -1, QRect(9960, 6840, 1215, 495), "Quitter");
    controlRow("FrmTest3", "ImaInfo", -1, QRect(10560, 2760, -1, -1), "");
}

void TestSteps::controlTable() {
    testing::FakeServices fake;
    FrmTest3& w = openBoard();
    // controlDiffers compares the live window with the rows above and returns a description of
    // every mismatch. The text is empty when they all agree and is printed on failure.
    const QString wrong = testing::controlDiffers(&w);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestSteps::eachDropJudgedWithTickOrCross() {
    testing::FakeServices fake;
    FrmTest3& w = openBoard();
    MarkColours seen;
    bool arrow = false;
    // Runs at the moment the board pauses and records slot 3's mark and whether an arrow override
    // cursor is set. The float argument, the pause length, is not used here.
    fake.onPause = [&](float) {
        seen = shownMark(w, 3);
        arrow = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::ArrowCursor;
    };
    // Wrong: a cross under the slot for one second, then the point again.
    drop(w, 0, 3);
    // Label 0 does not belong in slot 3. The mark shows more than 8 red pixels and no green during
    // the pause, and the drop costs one 1-second pause, one beep and one error. The label returns
    // to its load left of 4920.
    QVERIFY2(seen.red > 8 && seen.green == 0, qPrintable(QStringLiteral("%1 red").arg(seen.red)));
    QVERIFY(arrow);
    QCOMPARE(fake.pauses, QList<float>{1});
    QCOMPARE(fake.beeps, 1);
    QCOMPARE(w.NbErreurs, 1);
    QVERIFY(w.LabEtiq[0]->visible());
    QCOMPARE(w.LabEtiq[0]->left(), 4920);
    QCOMPARE(w.LabDepose[3]->caption(), QString());
    QVERIFY(w.ImaLab[3]->visible());
    QApplication::processEvents();  // the window repaints once the drop is handled
    // Once repainted, the cross is gone and the override cursor has been removed.
    QCOMPARE(shownMark(w, 3).red, 0);
    QVERIFY(!QApplication::overrideCursor());
    // Right: a tick for one second, then the slot holds the caption and no mark.
    arrow = false;
    // Slot 3 accepts label 2, "Rechercher un employeur".
    drop(w, 2, 3);
    QVERIFY2(seen.green > 8 && seen.red == 0, qPrintable(QStringLiteral("%1 green").arg(seen.green)));
    QVERIFY(arrow);
    // A right drop pauses one second too but does not beep, so the beep count stays at 1.
    QCOMPARE(fake.pauses, (QList<float>{1, 1}));
    QCOMPARE(fake.beeps, 1);
    QCOMPARE(w.NbBonnes, 1);
    QVERIFY(!w.LabEtiq[2]->visible());
    QCOMPARE(w.LabDepose[3]->caption(), QStringLiteral("Rechercher un employeur"));
    QVERIFY(!w.ImaLab[3]->visible());
}

void TestSteps::pairsInEitherOrder_data() {
    // Slots 1 and 2 each accept either of two captions, and so do slots 7 and 8. The four rows try
    // each pair as listed and swapped.
    QTest::addColumn<bool>("swapFirst");
    QTest::addColumn<bool>("swapSecond");
    QTest::newRow("as listed") << false << false;
    QTest::newRow("open days first") << true << false;
    QTest::newRow("lessons first") << false << true;
    QTest::newRow("both swapped") << true << true;
}

void TestSteps::pairsInEitherOrder() {
    QFETCH(bool, swapFirst);
    QFETCH(bool, swapSecond);
    testing::FakeServices fake;
    FrmTest3& w = openBoard();
    for (auto [label, slot] : kRightOrder) {
        // `3 - slot` swaps 1 and 2, and `15 - slot` swaps 7 and 8. With swapFirst, label 8 goes to
        // slot 2 and label 1 to slot 1.
        if (swapFirst && (slot == 1 || slot == 2)) slot = 3 - slot;
        if (swapSecond && (slot == 7 || slot == 8)) slot = 15 - slot;
        drop(w, label, slot);
    }
    // No beep means all nine drops were accepted, which fills the board and opens an EXCELLENT
    // result.
    QCOMPARE(fake.beeps, 0);
    QVERIFY(w.FraResult->visible());
    QCOMPARE(w.LabResult[0]->caption(), QStringLiteral("EXCELLENT"));
    QCOMPARE(w.LabResult[1]->caption(), QStringLiteral("Tu n'as fait aucune erreur !"));
    // With swapFirst, slot 1 holds label 1's "open days" caption instead of label 8's CAP caption.
    // Likewise, swapSecond puts label 6's work caption in slot 8.
    QCOMPARE(w.LabDepose[1]->caption(),
             swapFirst ? QString::fromUtf8("Aller aux Journées Portes ouvertes des CFA") : QStringLiteral("Choisir un CAP ou un BEP"));
    QCOMPARE(w.LabDepose[8]->caption(),
             swapSecond ? QString::fromUtf8("Commencer à travailler chez l'employeur") : QStringLiteral("Commencer les cours au CFA"));
}

// The whole table of the slots and the captions each accepts: every one of
// the nine labels is dropped on each empty slot of a fresh board, and only
// the captions of the slot's row are taken.
void TestSteps::eachSlotAcceptsItsCaptionsOnly_data() {
    // Each row gives the slot and the captions it accepts. Slots 1 and 2 accept the same two
    // captions, and so do slots 7 and 8.
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("accepted");
    const QString cap = QStringLiteral("Choisir un CAP ou un BEP");
    const QString portes = QString::fromUtf8("Aller aux Journées Portes ouvertes des CFA");
    const QString travail = QString::fromUtf8("Commencer à travailler chez l'employeur");
    const QString cours = QStringLiteral("Commencer les cours au CFA");
    QTest::newRow("slot 0") << 0 << QStringList{QString::fromUtf8("S'informer sur les métiers")};
    QTest::newRow("slot 1") << 1 << QStringList{cap, portes};
    QTest::newRow("slot 2") << 2 << QStringList{cap, portes};
    QTest::newRow("slot 3") << 3 << QStringList{QStringLiteral("Rechercher un employeur")};
    QTest::newRow("slot 4") << 4 << QStringList{QString::fromUtf8("Se pré-inscrire au CFA")};
    QTest::newRow("slot 5") << 5 << QStringList{QStringLiteral("Signer le contrat d'appren tissage")};
    QTest::newRow("slot 6") << 6 << QStringList{QString::fromUtf8("Passer la visite médicale")};
    QTest::newRow("slot 7") << 7 << QStringList{travail, cours};
    QTest::newRow("slot 8") << 8 << QStringList{travail, cours};
}

// Each of the nine captions is tried on its own fresh board, so one drop's outcome never depends
// on another's.
void TestSteps::eachSlotAcceptsItsCaptionsOnly() {
    QFETCH(int, slot);
    QFETCH(QStringList, accepted);
    const QStringList all = {
        QString::fromUtf8("S'informer sur les métiers"), QString::fromUtf8("Aller aux Journées Portes ouvertes des CFA"),
        QStringLiteral("Rechercher un employeur"), QStringLiteral("Signer le contrat d'appren tissage"),
        QString::fromUtf8("Se pré-inscrire au CFA"), QString::fromUtf8("Passer la visite médicale"),
        QString::fromUtf8("Commencer à travailler chez l'employeur"), QStringLiteral("Commencer les cours au CFA"),
        QStringLiteral("Choisir un CAP ou un BEP")};
    QStringList taken;
    for (const QString& caption : all) {
        // Reset inside the loop because init runs only once per data row. Without it, a filled
        // slot or the counters would carry over to the next caption.
        testing::resetProgram();
        testing::FakeServices fake;
        FrmTest3& w = openBoard();
        int label = -1;
        // Finds the label by caption rather than assuming the order loadState checks. If two
        // labels matched, the last would win.
        for (int i = 0; i < 9; ++i)
            if (w.LabEtiq[i] && w.LabEtiq[i]->caption() == caption) label = i;
        QVERIFY2(label >= 0, qPrintable(QStringLiteral("no label \"%1\" on the board").arg(caption)));
        drop(w, label, slot);
        // Acceptance is read from the slot's caption. A taken drop must bring no beep, one right
        // answer and a hidden label, and a refused one must bring one beep, one error and the
        // label left showing.
        const bool took = w.LabDepose[slot]->caption() == caption;
        if (took) {
            taken << caption;
            QCOMPARE(fake.beeps, 0);
            QCOMPARE(w.NbBonnes, 1);
            QVERIFY(!w.LabEtiq[label]->visible());
        } else {
            QCOMPARE(w.LabDepose[slot]->caption(), QString());
            QCOMPARE(fake.beeps, 1);
            QCOMPARE(w.NbErreurs, 1);
            QCOMPARE(w.NbBonnes, 0);
            QVERIFY(w.LabEtiq[label]->visible());
        }
    }
    // Both lists are sorted before joining, so order does not matter. The " | " join keeps a
    // mismatch readable in the failure message.
    taken.sort();
    accepted.sort();
    QCOMPARE(taken.join(QStringLiteral(" | ")), accepted.join(QStringLiteral(" | ")));
}

// Every caption, in every slot that takes it, keeps clear of its box's
// green outline: at least two pixels of the box between them.
void TestSteps::captionsClearOfTheirBoxes_data() {
    // Rows come from the program's own acceptedCaptions and stepCaption, not from literals, so
    // this test follows whatever table the program holds.
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("slot");
    for (int slot = 0; slot < 9; ++slot)
        for (const QString& caption : apprenti::acceptedCaptions(slot)) {
            // The label is the first index whose stepCaption equals the accepted caption.
            int label = 0;
            while (apprenti::stepCaption(label) != caption) ++label;
            // Rows are named like "slot 1, Choisir un CAP ou un BEP".
            QTest::addRow("slot %d, %s", slot, qPrintable(caption)) << label << slot;
        }
}

void TestSteps::captionsClearOfTheirBoxes() {
    QFETCH(int, label);
    QFETCH(int, slot);
    testing::FakeServices fake;
    FrmTest3& w = openBoard();
    drop(w, label, slot);
    // Makes sure the drop was accepted before measuring, so the caption is really on screen.
    QCOMPARE(w.LabDepose[slot]->caption(), apprenti::stepCaption(label));
    QTest::qWait(20);  // the caption painted
    const int room = captionRoom(w, slot);
    // captionRoom returns 1 when the caption touches the outline, so 3 means two clear pixels. The
    // -1 case, where a colour is missing, fails here too.
    QVERIFY2(room >= 3, qPrintable(QStringLiteral("%1 px from the caption to the outline").arg(room)));
}

void TestSteps::resultByErrors_data() {
    // 0 errors give EXCELLENT, 1 to 9 give "TRES BIEN " (with its trailing space), and 10 give
    // BIEN. Only the count of 1 takes the singular "erreur".
    QTest::addColumn<int>("errors");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("comment");
    QTest::newRow("0") << 0 << "EXCELLENT" << "Tu n'as fait aucune erreur !";
    QTest::newRow("1") << 1 << "TRES BIEN " << QString::fromUtf8("Tu as réussi malgré 1 erreur.");
    QTest::newRow("2") << 2 << "TRES BIEN " << QString::fromUtf8("Tu as réussi malgré 2 erreurs.");
    QTest::newRow("9") << 9 << "TRES BIEN " << QString::fromUtf8("Tu as réussi malgré 9 erreurs.");
    QTest::newRow("10") << 10 << "BIEN" << QString::fromUtf8("Tu as réussi malgré 10 erreurs.");
}

void TestSteps::resultByErrors() {
    QFETCH(int, errors);
    QFETCH(QString, grade);
    QFETCH(QString, comment);
    testing::FakeServices fake;
    FrmTest3& w = openBoard();
    // Alternates slot 8 for even k and slot 0 for odd k, so errors = 3 drops label 3 on slots 8, 0
    // and 8. Every one of these is refused and adds one error before the right order starts.
    for (int k = 0; k < errors; ++k) drop(w, 3, k % 2 ? 0 : 8);  // the contract is neither first nor last
    for (auto [label, slot] : kRightOrder) {
        // The results must stay hidden until the ninth right drop.
        QVERIFY(!w.FraResult->visible());
        drop(w, label, slot);
    }
    // Each error beeps once and right drops never beep, so both counts equal `errors`.
    QCOMPARE(fake.beeps, errors);
    QCOMPARE(w.NbErreurs, errors);
    QCOMPARE(w.NbBonnes, 9);
    QVERIFY(w.FraResult->visible());
    QCOMPARE(w.LabResult[0]->caption(), grade);
    QCOMPARE(w.LabResult[1]->caption(), comment);
    // In the results state the info picture shows, the instruction hides and the board's Quitter
    // is disabled; all nine labels are gone and every slot is filled.
    QVERIFY(w.ImaInfo->visible());
    QVERIFY(!w.LabConsi->visible());
    QVERIFY(!w.CmdQuit->isEnabled());
    for (int i = 0; i < 9; ++i) {
        QVERIFY(!w.LabEtiq[i]->visible());
        QVERIFY(!w.LabDepose[i]->caption().isEmpty());
        QVERIFY(!w.ImaLab[i]->visible());
    }
}

void TestSteps::filledSlotTurnsBackEveryDrop_data() {
    // `first` is dropped on `slot`, then `second` on the same slot. `errors`, `grade` and
    // `comment` are what the finished game must show.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("comment");
    // The slot would take the second label: it is turned back, no error.
    QTest::newRow("open days where the CAP is") << 8 << 1 << 1 << 0 << "EXCELLENT" << "Tu n'as fait aucune erreur !";
    QTest::newRow("lessons where the work is") << 6 << 7 << 7 << 0 << "EXCELLENT" << "Tu n'as fait aucune erreur !";
    // The slot would refuse it even empty: an error.
    QTest::newRow("first step where the CAP is") << 8 << 1 << 0 << 1 << "TRES BIEN "
                                                 << QString::fromUtf8("Tu as réussi malgré 1 erreur.");
}

void TestSteps::filledSlotTurnsBackEveryDrop() {
    QFETCH(int, first);
    QFETCH(int, slot);
    QFETCH(int, second);
    QFETCH(int, errors);
    QFETCH(QString, grade);
    QFETCH(QString, comment);
    testing::FakeServices fake;
    FrmTest3& w = openBoard();
    drop(w, first, slot);
    // Lets the first drop's repaint finish before the mark area is copied as the reference
    // picture.
    QApplication::processEvents();
    const QWidget* mark = w.ImaLab[slot];
    const QRect markRect(mark->mapTo(&w, QPoint(0, 0)), mark->size());
    const QImage before = testing::shownPixels(&w).copy(markRect);
    QImage during;
    // The mark area is copied at the pause of the second drop, the moment a cross or a tick would
    // show.
    fake.onPause = [&](float) { during = testing::shownPixels(&w).copy(markRect); };
    // The second label's position is kept to check that it goes back exactly where it was.
    const QPoint pooled(w.LabEtiq[second]->left(), w.LabEtiq[second]->top());
    drop(w, second, slot);
    // A beep and the second's pause; the slot looks as it did, without a
    // cross or a point; its label stays, and the dropped one goes back.
    QCOMPARE(fake.beeps, 1);
    // A turned-back drop still beeps and pauses one second, like any other drop.
    QCOMPARE(fake.pauses, (QList<float>{1, 1}));
    QVERIFY2(during == before, "a mark was seen on the filled slot");
    // Whether the turned-back drop counts as an error depends on the row: 0 when the slot would
    // take the label empty, 1 otherwise.
    QCOMPARE(w.NbErreurs, errors);
    QCOMPARE(w.NbBonnes, 1);
    QCOMPARE(w.LabDepose[slot]->caption(), apprenti::stepCaption(first));
    QVERIFY(!w.ImaLab[slot]->visible());
    QVERIFY(w.LabEtiq[second]->visible());
    QCOMPARE(QPoint(w.LabEtiq[second]->left(), w.LabEtiq[second]->top()), pooled);
    // Cleared so the remaining drops do not copy pixels at every pause.
    fake.onPause = nullptr;
    // Nine accepted drops are nine filled slots, graded by the errors alone
    // (each row's first label is in its place of the right order).
    for (auto [label, to] : kRightOrder)
        if (label != first) drop(w, label, to);
    QCOMPARE(w.NbBonnes, 9);
    for (int i = 0; i < 9; ++i) QVERIFY(!w.LabDepose[i]->caption().isEmpty());
    QCOMPARE(w.LabResult[0]->caption(), grade);
    QCOMPARE(w.LabResult[1]->caption(), comment);
}

void TestSteps::dropElsewhereDoesNothing() {
    testing::FakeServices fake;
    FrmTest3& w = openBoard();
    // Targets here are a spot on the window itself, another label and a button; none of them is a
    // slot.
    testing::dragDrop(w.LabEtiq[0], &w, QPoint(400, 60));          // the window
    testing::dragDrop(w.LabEtiq[0], w.LabEtiq[2]);                 // another label
    testing::dragDrop(w.LabEtiq[0], w.CmdQuit);                    // a button
    // None of these drops beeps, pauses, shows a message or counts an error. Label 0 stays at its
    // load position.
    QCOMPARE(fake.beeps, 0);
    QVERIFY(fake.pauses.isEmpty());
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(w.NbErreurs, 0);
    QVERIFY(w.LabEtiq[0]->visible());
    QCOMPARE(w.LabEtiq[0]->left(), 4920);
}

void TestSteps::clickDuringLastPauseDoesNotReachResults() {
    testing::FakeServices fake;
    FrmTest3& w = openBoard();
    // One error first, so the expected grade is "TRES BIEN ".
    drop(w, 3, 0);  // one error
    int drops = 0;
    // The callback is set after the error drop, so the ninth pause it counts is the last right
    // drop's. The clicks are posted during that pause, while the results are about to appear.
    fake.onPause = [&](float) {
        if (++drops == 9) {
            // The pupil clicks where "Recommencer" is about to appear.
            testing::postClick(w.CmdRecomm);
            testing::postClick(w.CmdContinue);
        }
    };
    for (auto [label, slot] : kRightOrder) drop(w, label, slot);
    // Delivers the posted clicks. Since the window stays and the results stay shown, neither click
    // restarted nor closed the board.
    QApplication::processEvents();
    QVERIFY(w.isVisible());
    QVERIFY(w.FraResult->visible());
    QCOMPARE(w.NbBonnes, 9);
    QCOMPARE(w.LabResult[0]->caption(), QStringLiteral("TRES BIEN "));
    QVERIFY(!w.LabEtiq[0]->visible());
}

void TestSteps::inputDuringStagePauseComesAfter() {
    testing::FakeServices fake;
    // The one message box expected is answered No, so the board stays open.
    fake.answers = {MsgResult::No};
    FrmTest3& w = openBoard();
    // A click on the board's Quitter is posted while the drop's pause runs.
    fake.onPause = [&](float) { testing::postClick(w.CmdQuit); };
    drop(w, 0, 0);
    // Right after the drop no question has been asked yet, so the click was not handled during the
    // pause.
    QVERIFY(fake.messages.isEmpty());
    QApplication::processEvents();
    // After the event loop runs, the quit question appears once. The accepted drop of label 0 on
    // slot 0 is still in place.
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(w.LabDepose[0]->caption(), QString::fromUtf8("S'informer sur les métiers"));
}

void TestSteps::recommencerStartsAgain() {
    testing::FakeServices fake;
    FrmTest3& w = openBoard();
    // One error then a full game, so the results show before restarting.
    drop(w, 3, 0);
    for (auto [label, slot] : kRightOrder) drop(w, label, slot);
    QVERIFY(w.FraResult->visible());
    // Recommencer must bring back the load state: zero counters, no frame, instruction and board
    // Quitter back, every label and mark shown, every slot empty.
    testing::click(w.CmdRecomm);
    QCOMPARE(w.NbBonnes, 0);
    QCOMPARE(w.NbErreurs, 0);
    QVERIFY(!w.FraResult->visible());
    QVERIFY(w.LabConsi->visible());
    QVERIFY(!w.ImaInfo->visible());
    QVERIFY(w.CmdQuit->isEnabled());
    for (int i = 0; i < 9; ++i) {
        QVERIFY(w.LabEtiq[i]->visible());
        QVERIFY(w.ImaLab[i]->visible());
        QCOMPARE(w.LabDepose[i]->caption(), QString());
    }
    // Label 6 is back at its load position of 3480,6840.
    QCOMPARE(w.LabEtiq[6]->left(), 3480);
    QCOMPARE(w.LabEtiq[6]->top(), 6840);
    // A new game is judged from zero.
    for (auto [label, slot] : kRightOrder) drop(w, label, slot);
    // EXCELLENT shows the earlier error no longer counts.
    QCOMPARE(w.LabResult[0]->caption(), QStringLiteral("EXCELLENT"));
}

void TestSteps::waysOut() {
    // "Quitter" asks first (No, then Yes); the results' "Quitter" and the
    // close box leave without a question.
    {
        testing::FakeServices fake;
        // Answers are consumed in order: the first question gets No, the second Yes.
        fake.answers = {MsgResult::No, MsgResult::Yes};
        bool stayed = false;
        // runScript shows the board modally and runs the script while it is open; it returns true
        // for a successful run.
        const bool ok = testing::runScript([] { Forms::get<FrmTest3>().showModal(); },
            {[&] {
                auto& w = Forms::get<FrmTest3>();
                testing::click(w.CmdQuit);
                // Read between the two clicks: after the No the board is still visible.
                stayed = w.isVisible();
                testing::click(w.CmdQuit);
            }});
        QVERIFY(ok);
        QVERIFY(stayed);
        QCOMPARE(fake.messages.size(), 2);
        QCOMPARE(fake.messages[0].text, QStringLiteral("Veux-tu vraiment quitter avant la fin ?"));
        QCOMPARE(fake.messages[0].title, QStringLiteral("L'apprentissage"));
        QCOMPARE(fake.messages[0].buttons, MsgButtons::YesNo);
        QCOMPARE(fake.messages[0].icon, MsgIcon::None);
        // After the Yes the board no longer exists.
        QVERIFY(!Forms::exists<FrmTest3>());
    }
    {
        testing::FakeServices fake;
        const bool ok = testing::runScript([] { Forms::get<FrmTest3>().showModal(); },
            {[&] {
                auto& w = Forms::get<FrmTest3>();
                // A full right game opens the results, whose Quitter leaves without asking.
                for (auto [label, slot] : kRightOrder) drop(w, label, slot);
                testing::click(w.CmdContinue);
            }});
        QVERIFY(ok);
        QVERIFY(fake.messages.isEmpty());
        QVERIFY(!Forms::exists<FrmTest3>());
    }
    {
        testing::FakeServices fake;
        const bool ok = testing::runScript([] { Forms::get<FrmTest3>().showModal(); },
                                           {[&] { Forms::get<FrmTest3>().close(); }});
        QVERIFY(ok);
        QVERIFY(fake.messages.isEmpty());
        QVERIFY(!Forms::exists<FrmTest3>());
    }
}

void TestSteps::gallery() {
    testing::FakeServices fake;
    FrmTest3& w = openBoard();
    // The group name passed to every snap of this gallery.
    const QString P = QStringLiteral("Apprenti");
    testing::snap(&w, P, "30-steps-load");
    // Snapping inside the pause catches the cross of the wrong drop of label 3 on slot 0; the next
    // callback catches the tick of label 0 on slot 0.
    fake.onPause = [&](float) { testing::snap(&w, P, "31-steps-wrong-drop"); };
    drop(w, 3, 0);
    fake.onPause = [&](float) { testing::snap(&w, P, "32-steps-right-drop"); };
    drop(w, 0, 0);
    fake.onPause = nullptr;
    // Entry 0 of kRightOrder is already placed, so entries 1 to 4 fill half the board and entries
    // 5 to 8 finish it with one error on record.
    for (int k = 1; k < 5; ++k) drop(w, kRightOrder[k].first, kRightOrder[k].second);
    testing::snap(&w, P, "33-steps-half-placed");
    for (int k = 5; k < 9; ++k) drop(w, kRightOrder[k].first, kRightOrder[k].second);
    testing::snap(&w, P, "34-steps-result-one-error");
    // Restarts and plays a clean game for the EXCELLENT picture.
    testing::click(w.CmdRecomm);
    for (auto [label, slot] : kRightOrder) drop(w, label, slot);
    testing::snap(&w, P, "35-steps-result-excellent");
}

// Generates main, which builds the application object and runs TestSteps' slots.
QTEST_MAIN(TestSteps)
#include "test_apprenti_steps.moc"
