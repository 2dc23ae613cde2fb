// The acronym boards and the explanation page, driven with real mouse drags
// and clicks; expected captions, words and places are the boards' own.
#include "acronyms/pages.h"
#include "acronyms/sigles.h"

#include "forms/design.h"
#include "testing/testing.h"

#include <QPainter>
#include <QtTest>

using namespace forms;
using namespace sigles;

namespace {


// Drops pool word `word` (by caption) on slot `slot`.
void drop(BoardWindow& f, const QString& word, int slot) {
    // Uses the first pool label whose caption equals word and drags it with the mouse onto the
    // slot's drop zone, the same path a pupil's drag takes.
    for (Label* w : f.LabEtiq.items())
        if (w->caption() == word) {
            testing::dragDrop(w, f.LabDepose[slot]);
            return;
        }
    // QFAIL returns from drop only, so the calling test goes on after recording the failure.
    QFAIL(qPrintable(QStringLiteral("no pool word ") + word));
}

void fillRow(BoardWindow& f, const QStringList& words, const QList<int>& slotIndexes) {
    // Words and slots are paired by position, so slotIndexes must be at least as long as words.
    for (int i = 0; i < words.size(); ++i) drop(f, words[i], slotIndexes[i]);
}

// What the window shows over `control`'s rectangle, and what it would show
// there with `picture` drawn on the surface under the control: both grabbed
// from the window's painted pixels.
struct Painted {
    // shown is what is on screen; expected is the background with the picture painted over it.
    // They are equal only if the control shows exactly that picture.
    QImage shown, expected;
};
Painted paintedOver(Form& f, QWidget* control, const QPixmap& picture) {
    // The rectangle has the picture's size, not the control's. For example, the 15-pixel ImaBon
    // face is checked in the corner of the 16-pixel marker.
    const QRect r(control->mapTo(&f, QPoint(0, 0)), picture.size());
    Painted out;
    out.shown = testing::shownPixels(&f).copy(r).convertToFormat(QImage::Format_RGB32);
    const bool wasVisible = control->isVisible();
    // The control is hidden only for the grab, so the window's own paint gives the pixels under
    // it; its visibility is then restored.
    control->setVisible(false);
    QImage under = f.grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    control->setVisible(wasVisible);
    QPainter p(&under);
    p.drawPixmap(0, 0, picture);
    p.end();
    out.expected = under;
    return out;
}

// The first board's row 0 words in slot order, for slots 0, 1 and 2.
const QStringList kCFA{"Centre", "Formation", "Apprentis"};

// Places go through whole pixels (15 twips each).
QRect grid(int l, int t, int w, int h) { return QRect(twips(px(l)), twips(px(t)), twips(px(w)), twips(px(h))); }

// The slots of a board as its slot table gives them: the drop zone, the
// word and the marker of each.
void slotRows(int board) {
    using testing::controlRow;
    // Font, size, weight and colour of slot words as design() sets them.
    const QString word = testing::look(kArial, 14.25, Bold, 0xC00000);
    // Each slot has three rows: drop zone, word label and marker, with the same numbers as the
    // first board's slot table, put through grid.
    if (board == 1) {
        controlRow("FrmEcran1", "LabDepose", 0, grid(3360, 1560, 1695, 735), "");
        controlRow("FrmEcran1", "LabMot", 0, grid(3480, 1680, 1455, 495), "", word);
        controlRow("FrmEcran1", "ImaLab", 0, grid(4080, 1800, 240, 240), "");
        controlRow("FrmEcran1", "LabDepose", 1, grid(5280, 1560, 2175, 735), "");
        controlRow("FrmEcran1", "LabMot", 1, grid(5400, 1680, 1935, 495), "", word);
        controlRow("FrmEcran1", "ImaLab", 1, grid(6240, 1800, 240, 240), "");
        controlRow("FrmEcran1", "LabDepose", 2, grid(7560, 1560, 2415, 735), "");
        controlRow("FrmEcran1", "LabMot", 2, grid(7680, 1680, 2175, 495), "", word);
        controlRow("FrmEcran1", "ImaLab", 2, grid(8640, 1800, 240, 240), "");
        controlRow("FrmEcran1", "LabDepose", 3, grid(3480, 2520, 1455, 735), "");
        controlRow("FrmEcran1", "LabMot", 3, grid(3480, 2640, 1455, 495), "", word);
        controlRow("FrmEcran1", "ImaLab", 3, grid(4080, 2760, 240, 240), "");
        controlRow("FrmEcran1", "LabDepose", 4, grid(5280, 2520, 1455, 735), "");
        controlRow("FrmEcran1", "LabMot", 4, grid(5280, 2640, 1455, 495), "", word);
        controlRow("FrmEcran1", "ImaLab", 4, grid(5880, 2760, 240, 240), "");
        controlRow("FrmEcran1", "LabDepose", 5, grid(6840, 2520, 2655, 735), "");
        controlRow("FrmEcran1", "LabMot", 5, grid(6840, 2640, 2655, 495), "", word);
        controlRow("FrmEcran1", "ImaLab", 5, grid(8160, 2760, 240, 240), "");
        controlRow("FrmEcran1", "LabDepose", 6, grid(3480, 3480, 1335, 735), "");
        controlRow("FrmEcran1", "LabMot", 6, grid(3480, 3600, 1335, 495), "", word);
        controlRow("FrmEcran1", "ImaLab", 6, grid(4080, 3720, 240, 240), "");
        controlRow("FrmEcran1", "LabDepose", 7, grid(5160, 3480, 2295, 735), "");
        controlRow("FrmEcran1", "LabMot", 7, grid(5160, 3600, 2295, 495), "", word);
        controlRow("FrmEcran1", "ImaLab", 7, grid(6240, 3720, 240, 240), "");
        controlRow("FrmEcran1", "LabDepose", 8, grid(8040, 3480, 1815, 735), "");
        controlRow("FrmEcran1", "LabMot", 8, grid(8040, 3600, 1815, 495), "", word);
        controlRow("FrmEcran1", "ImaLab", 8, grid(8880, 3720, 240, 240), "");
        controlRow("FrmEcran1", "LabDepose", 9, grid(3480, 4440, 1575, 735), "");
        controlRow("FrmEcran1", "LabMot", 9, grid(3480, 4560, 1575, 495), "", word);
        controlRow("FrmEcran1", "ImaLab", 9, grid(4200, 4680, 240, 240), "");
        controlRow("FrmEcran1", "LabDepose", 10, grid(5400, 4440, 1695, 735), "");
        controlRow("FrmEcran1", "LabMot", 10, grid(5400, 4560, 1695, 495), "", word);
        controlRow("FrmEcran1", "ImaLab", 10, grid(6120, 4680, 240, 240), "");
        controlRow("FrmEcran1", "LabDepose", 11, grid(7200, 4440, 2775, 735), "");
        // Slot 11's drop zone (2775) is wider than its word label (2655), as in the table.
        controlRow("FrmEcran1", "LabMot", 11, grid(7200, 4560, 2655, 495), "", word);
        controlRow("FrmEcran1", "ImaLab", 11, grid(8400, 4680, 240, 240), "");
    } else {
        // Second board: ten slots, rows of 2, 3, 3 and 2.
        controlRow("FrmEcran2", "LabDepose", 0, grid(3480, 1680, 1455, 735), "");
        controlRow("FrmEcran2", "LabMot", 0, grid(3480, 1800, 1455, 495), "", word);
        controlRow("FrmEcran2", "ImaLab", 0, grid(4080, 1920, 240, 240), "");
        controlRow("FrmEcran2", "LabDepose", 1, grid(5040, 1680, 3015, 735), "");
        controlRow("FrmEcran2", "LabMot", 1, grid(5040, 1800, 3015, 495), "", word);
        controlRow("FrmEcran2", "ImaLab", 1, grid(6480, 1920, 240, 240), "");
        controlRow("FrmEcran2", "LabDepose", 2, grid(3480, 2640, 1335, 735), "");
        controlRow("FrmEcran2", "LabMot", 2, grid(3480, 2760, 1335, 495), "", word);
        controlRow("FrmEcran2", "ImaLab", 2, grid(4080, 2880, 240, 240), "");
        controlRow("FrmEcran2", "LabDepose", 3, grid(5280, 2640, 1935, 735), "");
        controlRow("FrmEcran2", "LabMot", 3, grid(5280, 2760, 1935, 495), "", word);
        controlRow("FrmEcran2", "ImaLab", 3, grid(6120, 2880, 240, 240), "");
        controlRow("FrmEcran2", "LabDepose", 4, grid(7920, 2640, 1815, 735), "");
        controlRow("FrmEcran2", "LabMot", 4, grid(7920, 2760, 1815, 495), "", word);
        controlRow("FrmEcran2", "ImaLab", 4, grid(8760, 2880, 240, 240), "");
        // Slot 5's drop zone starts 120 twips left of its word label, as in the table.
        controlRow("FrmEcran2", "LabDepose", 5, grid(3360, 3600, 1695, 735), "");
        controlRow("FrmEcran2", "LabMot", 5, grid(3480, 3720, 1575, 495), "", word);
        controlRow("FrmEcran2", "ImaLab", 5, grid(4200, 3840, 240, 240), "");
        controlRow("FrmEcran2", "LabDepose", 6, grid(5640, 3600, 1695, 735), "");
        controlRow("FrmEcran2", "LabMot", 6, grid(5640, 3720, 1695, 495), "", word);
        controlRow("FrmEcran2", "ImaLab", 6, grid(6360, 3840, 240, 240), "");
        controlRow("FrmEcran2", "LabDepose", 7, grid(7440, 3600, 2055, 735), "");
        controlRow("FrmEcran2", "LabMot", 7, grid(7440, 3720, 1935, 495), "", word);
        controlRow("FrmEcran2", "ImaLab", 7, grid(8280, 3840, 240, 240), "");
        controlRow("FrmEcran2", "LabDepose", 8, grid(3480, 4560, 1695, 735), "");
        controlRow("FrmEcran2", "LabMot", 8, grid(3480, 4680, 1575, 495), "", word);
        controlRow("FrmEcran2", "ImaLab", 8, grid(4200, 4800, 240, 240), "");
        controlRow("FrmEcran2", "LabDepose", 9, grid(6120, 4560, 2175, 735), "");
        controlRow("FrmEcran2", "LabMot", 9, grid(6240, 4680, 1935, 495), "", word);
        controlRow("FrmEcran2", "ImaLab", 9, grid(7080, 4800, 240, 240), "");
    }
}

// The information signs of a board's four rows.
void signRows(int board) {
    using testing::controlRow;
    if (board == 1) {
        // Every sign sits at left 10080; the boards differ only in the first row's top (1680 and
        // 1800).
        controlRow("FrmEcran1", "ImaInfo", 0, grid(10080, 1680, 480, 480), "");
        controlRow("FrmEcran1", "ImaInfo", 1, grid(10080, 2640, 480, 480), "");
        controlRow("FrmEcran1", "ImaInfo", 2, grid(10080, 3600, 480, 480), "");
        controlRow("FrmEcran1", "ImaInfo", 3, grid(10080, 4560, 480, 480), "");
    } else {
        controlRow("FrmEcran2", "ImaInfo", 0, grid(10080, 1800, 480, 480), "");
        controlRow("FrmEcran2", "ImaInfo", 1, grid(10080, 2640, 480, 480), "");
        controlRow("FrmEcran2", "ImaInfo", 2, grid(10080, 3600, 480, 480), "");
        controlRow("FrmEcran2", "ImaInfo", 3, grid(10080, 4560, 480, 480), "");
    }
}

// A board's hidden pictures the marks and signs are copied from, at the
// sizes of their pictures.
void templateRows(int board) {
    const char* w = board == 1 ? "FrmEcran1" : "FrmEcran2";
    // At 15 twips per pixel, 240, 225 and 480 twips are the 16, 15 and 32-pixel pictures that
    // boardLooks checks.
    testing::controlRow(w, "ImaPoint", -1, QRect(-1, -1, 240, 240), nullptr);
    testing::controlRow(w, "ImaBon", -1, QRect(-1, -1, 225, 225), nullptr);
    testing::controlRow(w, "ImaMauvais", -1, QRect(-1, -1, 225, 225), nullptr);
    testing::controlRow(w, "ImaSmile", -1, QRect(-1, -1, 480, 480), nullptr);
    testing::controlRow(w, "ImaInter", -1, QRect(-1, -1, 480, 480), nullptr);
}

} // namespace

class TestSigles : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before every test function, so each one starts from
    // testing::resetProgram's state.
    void init() { testing::resetProgram(); }
    void boardsAtLoad_data();
    void boardsAtLoad();
    void poolAndOtherControls_data();
    void poolAndOtherControls();
    void boardLooks();
    void boardControlTables_data();
    void boardControlTables();
    void rightDropSettlesAfterTheSmallSmile();
    void wrongDropRefusedWithTheSadFace();
    void filledSlotOnlyBeeps();
    void shownWords_data();
    void shownWords();
    void poolWordsAreNeverUsedUp();
    void linkingWordsShowWithBothNeighbours();
    void rowCompletesWithTheLargeSmileThenTheSign();
    void secondBoardRowsWithTheirLinkingWords();
    void dropsDuringARowsFaceAreJudgedAfterIt();
    void inputDuringTheLastRowsFaceIsDropped();
    void closeBoxDuringTheLastRowsFace();
    void dropOutsideTheSlotsDoesNothing();
    void informationPages();
    void pageControlTable_data();
    void pageControlTable();
    void quitOnFirstBoard_data();
    void quitOnFirstBoard();
    void quitOnSecondBoard();
    void suiteThenQuitEndsTheRun();
    void introAndAnnuler();
    void gallery();
};

// Spot checks of each board's tables: slot, drop zone, word label, marker.
void TestSigles::boardsAtLoad_data() {
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QRect>("depose");
    QTest::addColumn<QRect>("mot");
    QTest::addColumn<QPoint>("mark");
    // Spot-check rows give the board, the slot, the drop zone rectangle, the word rectangle and
    // the marker's top-left, all in twips.
    QTest::newRow("1/0") << 1 << 0 << QRect(3360, 1560, 1695, 735) << QRect(3480, 1680, 1455, 495) << QPoint(4080, 1800);
    QTest::newRow("1/5") << 1 << 5 << QRect(6840, 2520, 2655, 735) << QRect(6840, 2640, 2655, 495) << QPoint(8160, 2760);
    QTest::newRow("1/8") << 1 << 8 << QRect(8040, 3480, 1815, 735) << QRect(8040, 3600, 1815, 495) << QPoint(8880, 3720);
    QTest::newRow("1/11") << 1 << 11 << QRect(7200, 4440, 2775, 735) << QRect(7200, 4560, 2655, 495) << QPoint(8400, 4680);
    QTest::newRow("2/1") << 2 << 1 << QRect(5040, 1680, 3015, 735) << QRect(5040, 1800, 3015, 495) << QPoint(6480, 1920);
    QTest::newRow("2/5") << 2 << 5 << QRect(3360, 3600, 1695, 735) << QRect(3480, 3720, 1575, 495) << QPoint(4200, 3840);
    QTest::newRow("2/9") << 2 << 9 << QRect(6120, 4560, 2175, 735) << QRect(6240, 4680, 1935, 495) << QPoint(7080, 4800);
}

void TestSigles::boardsAtLoad() {
    QFETCH(int, board);
    QFETCH(int, slot);
    QFETCH(QRect, depose);
    QFETCH(QRect, mot);
    QFETCH(QPoint, mark);
    // Both boards go through the BoardWindow base, so one body checks either one.
    BoardWindow& f = board == 1 ? static_cast<BoardWindow&>(Forms::get<FrmEcran1>())
                                : static_cast<BoardWindow&>(Forms::get<FrmEcran2>());
    f.show();
    QCOMPARE(f.caption(), QStringLiteral("Ostral5"));
    // The boards have the same width and differ in height.
    QCOMPARE(f.size(), QSize(px(11505), px(board == 1 ? 7860 : 7815)));
    QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Slot counts follow the tables: 12 slots on the first board, 10 on the second.
    QCOMPARE(f.LabDepose.count(), board == 1 ? 12 : 10);
    QCOMPARE(testing::twipsRect(f.LabDepose[slot]), depose);
    QVERIFY(f.LabDepose[slot]->transparent() && f.LabDepose[slot]->caption().isEmpty());
    Label* word = f.LabMot[slot];
    QCOMPARE(testing::twipsRect(word), mot);
    QVERIFY(word->caption().isEmpty() && word->border() && word->transparent());
    QCOMPARE(word->foreColor(), bgr(0xC00000));
    QVERIFY(word->font().bold());
    QCOMPARE(word->font().pixelSize(), forms::font(kArial, 14.25, true).pixelSize());
    QCOMPARE(QPoint(f.ImaLab[slot]->left(), f.ImaLab[slot]->top()), mark);
    QVERIFY(f.ImaLab[slot]->isVisible());
    // Before any drop, each marker has the question-mark picture that ImaPoint also holds.
    QCOMPARE(f.ImaLab[slot]->picture().toImage(), f.ImaPoint->picture().toImage());
    // The drop zone lies over its word and marker: a drop there reaches it.
    const QPoint markCentre = f.ImaLab[slot]->geometry().center();
    // The centre of the marker hits the drop zone, because design() creates the zone after the
    // marker.
    QCOMPARE(f.childAt(markCentre), static_cast<QWidget*>(f.LabDepose[slot]));
    for (auto* l : f.LabLiaison.items()) QVERIFY(l->isHidden());
    for (int r = 0; r < 4; ++r) {
        QVERIFY(f.ImaInfo[r]->isHidden());
        QCOMPARE(f.ImaInfo[r]->left(), 10080);
        // All row flags start at 0, so examineRows treats every row as unfinished.
        QCOMPARE(f.SigleTrouve[r], qint16(0));
    }
    const int signTops[2][4] = {{1680, 2640, 3600, 4560}, {1800, 2640, 3600, 4560}};
    // Sign tops by board and row; only row 0 differs between boards.
    for (int r = 0; r < 4; ++r) QCOMPARE(f.ImaInfo[r]->top(), signTops[board - 1][r]);
}

// The two boards' other controls: the word pools, the links, the frame,
// the instruction and the buttons, as their control tables give them.
void TestSigles::poolAndOtherControls_data() {
    // Sets up the data columns that controlRow fills and that controlDiffers checks.
    testing::controlColumns();
    using testing::controlRow;
    const char* pool1[] = {"Centre", "Aptitudes", "Etudes", "Professionnel", "Information",
                           "Documentation", "Brevet", "Formation", "Apprentis", "Certificat"};
    const char* pool2[] = {"Formation", "Centre", "Outils", "Professionnel", "Certificat",
                           "Lycée", "Orientation", "Générale", "Etudes", "Information"};
    const QRect any(-1, -1, -1, -1);
    for (int i = 0; i < 10; ++i) {
        // Only pool word 3 on the first board gets a full rectangle; the others give -1 for left,
        // top and width, with the common height of 495.
        controlRow("FrmEcran1", "LabEtiq", i, i == 3 ? QRect(5280, 6000, 2415, 495) : QRect(-1, -1, -1, 495),
                   pool1[i]);
        controlRow("FrmEcran2", "LabEtiq", i, i == 6 ? QRect(2160, 6600, 2175, 495) : QRect(-1, -1, -1, 495),
                   pool2[i]);
    }
    const char* links1[] = {"de", "d'", "d'", "de", "et d'", "d'"};
    for (int i = 0; i < 6; ++i)
        controlRow("FrmEcran1", "LabLiaison", i, i == 4 ? QRect(7440, 3630, 615, 375) : any, links1[i]);
    // On the second board only "pour l'" gets a full rectangle here; links 0 to 2 are added after
    // the loop with the any rectangle.
    controlRow("FrmEcran2", "LabLiaison", 3, QRect(5160, 4695, 975, 375), "pour l'");
    const char* consi = "Déplace les étiquettes à l'aide de la souris en maintenant le bouton gauche appuyé";
    // The pool frame has the same rectangle on both boards.
    controlRow("FrmEcran1", "Shape1", -1, QRect(240, 5880, 9735, 1335), nullptr);
    controlRow("FrmEcran2", "Shape1", -1, QRect(240, 5880, 9735, 1335), nullptr);
    controlRow("FrmEcran1", "LabConsi", -1, QRect(840, 7320, 9135, 255), consi);
    controlRow("FrmEcran2", "LabConsi", -1, QRect(1080, 7320, 9255, 255), consi);
    controlRow("FrmEcran1", "Image1", -1, QRect(120, 7320, -1, -1), nullptr);
    controlRow("FrmEcran2", "Image1", -1, QRect(360, 7320, -1, -1), nullptr);
    controlRow("FrmEcran1", "CmdSuite", -1, QRect(10080, 6360, 1215, 495), "Suite >>>");
    controlRow("FrmEcran1", "CmdQuit", -1, QRect(10080, 7200, 1215, 495), "Quitter");
    controlRow("FrmEcran2", "CmdQuit", -1, QRect(10080, 6480, 1335, 735), "Quitter");
    // The rest of each board: its slots, the second board's other linking
    // words, the signs and the hidden pictures.
    for (int board : {1, 2}) {
        // Slot, sign and template rows are added for each board.
        slotRows(board);
        signRows(board);
        templateRows(board);
    }
    controlRow("FrmEcran2", "LabLiaison", 0, any, "d'");
    controlRow("FrmEcran2", "LabLiaison", 1, any, "et d'");
    controlRow("FrmEcran2", "LabLiaison", 2, any, "de");
}

void TestSigles::poolAndOtherControls() {
    QFETCH(QString, window);
    BoardWindow& f = window == QStringLiteral("FrmEcran1") ? static_cast<BoardWindow&>(Forms::get<FrmEcran1>())
                                                           : static_cast<BoardWindow&>(Forms::get<FrmEcran2>());
    f.show();
    // An empty string means every row for this window matched; otherwise QVERIFY2 shows the
    // difference.
    const QString differs = testing::controlDiffers(&f);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// What the two boards' rows do not say: looks, drags, hidden pictures.
void TestSigles::boardLooks() {
    auto& one = Forms::get<FrmEcran1>();
    auto& two = Forms::get<FrmEcran2>();
    one.show();
    two.show();
    for (int i = 0; i < 10; ++i) {
        // Each pool label on both boards has the same look, and an automatic drag mode from
        // design()'s dragged setting.
        for (Label* w : {one.LabEtiq[i], two.LabEtiq[i]}) {
            QCOMPARE(w->backColor(), bgr(0x0080FF));
            QCOMPARE(w->foreColor(), bgr(0x800000));
            QVERIFY(w->border() && !w->transparent() && w->font().bold());
            QVERIFY(w->dragMode == DragMode::Automatic);
        }
    }
    for (BoardWindow* f : {static_cast<BoardWindow*>(&one), static_cast<BoardWindow*>(&two)}) {
        QCOMPARE(f->Shape1->borderColor(), bgr(0xC00000));
        QCOMPARE(f->LabConsi->foreColor(), bgr(0x000080));
        // All five template pictures stay hidden; only their pictures are used.
        for (Image* t : {f->ImaPoint, f->ImaBon, f->ImaMauvais, f->ImaSmile, f->ImaInter}) QVERIFY(t->isHidden());
        QCOMPARE(f->ImaPoint->picture().size(), QSize(16, 16));
        QCOMPARE(f->ImaBon->picture().size(), QSize(15, 15));
        QCOMPARE(f->ImaMauvais->picture().size(), QSize(15, 15));
        QCOMPARE(f->ImaSmile->picture().size(), QSize(32, 32));
        QCOMPARE(f->ImaInter->picture().size(), QSize(32, 32));
    }
    // The second board has no suite, so its CmdSuite was never created.
    QVERIFY(two.CmdSuite == nullptr);
}

// Every control of both boards, as their control tables place them.
void TestSigles::boardControlTables_data() {
    // Unlike poolAndOtherControls_data, every rectangle here goes through grid, so values that are
    // not multiples of 15, such as 1700 or 4580, are compared after rounding to whole pixels.
    testing::controlColumns();
    using testing::controlRow;
    const QString word = testing::look(kArial, 14.25, Bold, 0xC00000);
    // Pool words share size and weight with slot words but use a different fore colour.
    const QString poolWord = testing::look(kArial, 14.25, Bold, 0x800000);
    const QString hint = testing::look(kMsSansSerif, 9.75, Bold, 0x000080);
    const char* consigne = "Déplace les étiquettes à l'aide de la souris en maintenant le bouton gauche appuyé";
    // Board 1: the slots, the linking words, the signs, the pool.
    slotRows(1);
    // Rows in link order; index i here is index i of the first board's linkings table.
    controlRow("FrmEcran1", "LabLiaison", 0, grid(4920, 1700, 495, 375), "de", word);
    controlRow("FrmEcran1", "LabLiaison", 1, grid(7320, 1700, 375, 375), "d'", word);
    controlRow("FrmEcran1", "LabLiaison", 2, grid(4920, 2660, 375, 375), "d'", word);
    controlRow("FrmEcran1", "LabLiaison", 3, grid(4800, 3630, 375, 375), "de", word);
    controlRow("FrmEcran1", "LabLiaison", 4, grid(7440, 3630, 615, 375), "et d'", word);
    controlRow("FrmEcran1", "LabLiaison", 5, grid(5040, 4580, 375, 375), "d'", word);
    signRows(1);
    controlRow("FrmEcran1", "LabEtiq", 0, grid(360, 6000, 1455, 495), "Centre", poolWord);
    controlRow("FrmEcran1", "LabEtiq", 1, grid(1920, 6000, 1695, 495), "Aptitudes", poolWord);
    controlRow("FrmEcran1", "LabEtiq", 2, grid(3720, 6000, 1455, 495), "Etudes", poolWord);
    controlRow("FrmEcran1", "LabEtiq", 3, grid(5280, 6000, 2415, 495), "Professionnel", poolWord);
    controlRow("FrmEcran1", "LabEtiq", 4, grid(7800, 6000, 2055, 495), "Information", poolWord);
    controlRow("FrmEcran1", "LabEtiq", 5, grid(360, 6600, 2535, 495), "Documentation", poolWord);
    controlRow("FrmEcran1", "LabEtiq", 6, grid(3000, 6600, 1335, 495), "Brevet", poolWord);
    controlRow("FrmEcran1", "LabEtiq", 7, grid(4440, 6600, 1815, 495), "Formation", poolWord);
    controlRow("FrmEcran1", "LabEtiq", 8, grid(6360, 6600, 1695, 495), "Apprentis", poolWord);
    controlRow("FrmEcran1", "LabEtiq", 9, grid(8160, 6600, 1695, 495), "Certificat", poolWord);
    controlRow("FrmEcran1", "Shape1", -1, grid(240, 5880, 9735, 1335), "");
    templateRows(1);
    controlRow("FrmEcran1", "LabConsi", -1, grid(840, 7320, 9135, 255), consigne, hint);
    // Image1 gets a 480-square rectangle, which is the size design() gives it.
    controlRow("FrmEcran1", "Image1", -1, grid(120, 7320, 480, 480), "");
    controlRow("FrmEcran1", "CmdSuite", -1, grid(10080, 6360, 1215, 495), "Suite >>>");
    controlRow("FrmEcran1", "CmdQuit", -1, grid(10080, 7200, 1215, 495), "Quitter");
    // Board 2: the slots, the linking words, the signs, the pool.
    slotRows(2);
    // The second board's linking words cover only rows 1 to 3; row 0 (LP) has none.
    controlRow("FrmEcran2", "LabLiaison", 0, grid(4800, 2780, 495, 375), "d'", word);
    controlRow("FrmEcran2", "LabLiaison", 1, grid(7300, 2775, 615, 375), "et d'", word);
    controlRow("FrmEcran2", "LabLiaison", 2, grid(5160, 3750, 375, 375), "de", word);
    controlRow("FrmEcran2", "LabLiaison", 3, grid(5160, 4695, 975, 375), "pour l'", word);
    signRows(2);
    controlRow("FrmEcran2", "LabEtiq", 0, grid(360, 6000, 1815, 495), "Formation", poolWord);
    controlRow("FrmEcran2", "LabEtiq", 1, grid(2280, 6000, 1335, 495), "Centre", poolWord);
    controlRow("FrmEcran2", "LabEtiq", 2, grid(3720, 6000, 1455, 495), "Outils", poolWord);
    controlRow("FrmEcran2", "LabEtiq", 3, grid(5280, 6000, 2535, 495), "Professionnel", poolWord);
    controlRow("FrmEcran2", "LabEtiq", 4, grid(7920, 6000, 1935, 495), "Certificat", poolWord);
    controlRow("FrmEcran2", "LabEtiq", 5, grid(360, 6600, 1695, 495), "Lycée", poolWord);
    controlRow("FrmEcran2", "LabEtiq", 6, grid(2160, 6600, 2175, 495), "Orientation", poolWord);
    controlRow("FrmEcran2", "LabEtiq", 7, grid(4440, 6600, 1815, 495), "Générale", poolWord);
    controlRow("FrmEcran2", "LabEtiq", 8, grid(6360, 6600, 1455, 495), "Etudes", poolWord);
    controlRow("FrmEcran2", "LabEtiq", 9, grid(7920, 6600, 1935, 495), "Information", poolWord);
    controlRow("FrmEcran2", "Shape1", -1, grid(240, 5880, 9735, 1335), "");
    templateRows(2);
    controlRow("FrmEcran2", "LabConsi", -1, grid(1080, 7320, 9255, 255), consigne, hint);
    controlRow("FrmEcran2", "Image1", -1, grid(360, 7320, 480, 480), "");
    // No CmdSuite row for the second board.
    controlRow("FrmEcran2", "CmdQuit", -1, grid(10080, 6480, 1335, 735), "Quitter");
}

void TestSigles::boardControlTables() {
    QFETCH(QString, window);
    // Same selection of board by window name as in poolAndOtherControls.
    BoardWindow& f = window == u"FrmEcran1" ? static_cast<BoardWindow&>(Forms::get<FrmEcran1>())
                                            : static_cast<BoardWindow&>(Forms::get<FrmEcran2>());
    f.show();
    const QString wrong = testing::controlDiffers(&f);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestSigles::rightDropSettlesAfterTheSmallSmile() {
    // FakeServices records pauses, beeps and messages, and runs onPause during each pause, so a
    // test can look at the screen mid-pause.
    testing::FakeServices fake;
    auto& f = Forms::get<FrmEcran1>();
    f.show();
    // Waiting for exposure ensures the window has painted pixels before paintedOver reads them.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    Painted during;
    fake.onPause = [&](float) { during = paintedOver(f, f.ImaLab[0], f.ImaBon->picture()); };
    // "Centre" starts with "Cent", slot 0's prefix.
    drop(f, "Centre", 0);
    // One 1-second pause, from the good face.
    QCOMPARE(fake.pauses, QList<float>{1});
    QCOMPARE(during.shown, during.expected);
    QCOMPARE(fake.beeps, 0);
    QCOMPARE(f.LabMot[0]->caption(), QStringLiteral("Centre"));
    // After a right drop the marker stays hidden and only the word shows.
    QVERIFY(f.ImaLab[0]->isHidden());
}

void TestSigles::wrongDropRefusedWithTheSadFace() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmEcran1>();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    Painted during;
    fake.onPause = [&](float) { during = paintedOver(f, f.ImaLab[3], f.ImaMauvais->picture()); };
    // "Etudes" gives "Etud", which is not slot 3's "Brev".
    drop(f, "Etudes", 3);
    QCOMPARE(fake.beeps, 1);
    QCOMPARE(fake.pauses, QList<float>{1});
    QCOMPARE(during.shown, during.expected);
    QVERIFY(f.LabMot[3]->caption().isEmpty());
    QVERIFY(f.ImaLab[3]->isVisible());
    // The bad face gives way to the question-mark picture again.
    QCOMPARE(f.ImaLab[3]->picture().toImage(), f.ImaPoint->picture().toImage());
    // Nothing is counted: the slot takes its word afterwards.
    drop(f, "Brevet", 3);
    QCOMPARE(f.LabMot[3]->caption(), QStringLiteral("Brevet"));
}

void TestSigles::filledSlotOnlyBeeps() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmEcran1>();
    f.show();
    drop(f, "Centre", 0);
    drop(f, "Formation", 1);
    // The "de" between slots 0 and 1 appears as soon as both hold their words.
    QVERIFY(f.LabLiaison[0]->isVisible());
    fake.pauses.clear();
    // A second "Centre" and a wrong word both only beep: the filled check comes before any
    // judging.
    for (const QString& w : {QStringLiteral("Centre"), QStringLiteral("Etudes")}) drop(f, w, 0);
    QCOMPARE(fake.beeps, 2);
    // No face is shown on a filled slot.
    QVERIFY(fake.pauses.isEmpty());
    QCOMPARE(f.LabMot[0]->caption(), QStringLiteral("Centre"));
    QVERIFY(f.ImaLab[0]->isHidden());
}

// Board, word, slot, word the slot shows.
void TestSigles::shownWords_data() {
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("shown");
    // In both BEP and CAP, the prefix "Prof" accepts "Professionnel", and shownAs turns it into
    // "Professionnelles".
    QTest::newRow("BEP") << 1 << "Professionnel" << 5 << "Professionnelles";
    QTest::newRow("CAP") << 1 << "Professionnel" << 11 << "Professionnelles";
    // The second board has no shownAs, so a whole-caption match shows the caption as dragged.
    QTest::newRow("LP") << 2 << "Professionnel" << 1 << "Professionnel";
    QTest::newRow("suite") << 2 << "Outils" << 8 << "Outils";
    // An empty expected caption means the drop is refused with a beep.
    QTest::newRow("Etudes on LP") << 2 << "Etudes" << 0 << "";
    QTest::newRow("Etudes on CIO") << 2 << "Etudes" << 3 << "";
}

void TestSigles::shownWords() {
    QFETCH(int, board);
    QFETCH(QString, word);
    QFETCH(int, slot);
    QFETCH(QString, shown);
    testing::FakeServices fake;
    BoardWindow& f = board == 1 ? static_cast<BoardWindow&>(Forms::get<FrmEcran1>())
                                : static_cast<BoardWindow&>(Forms::get<FrmEcran2>());
    f.show();
    drop(f, word, slot);
    QCOMPARE(f.LabMot[slot]->caption(), shown);
    // Exactly one beep for a refusal, none for an acceptance.
    QCOMPARE(fake.beeps, shown.isEmpty() ? 1 : 0);
}

void TestSigles::poolWordsAreNeverUsedUp() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmEcran1>();
    f.show();
    drop(f, "Centre", 0);
    // The same pool label is dropped on a second slot.
    drop(f, "Centre", 6);
    drop(f, "Professionnel", 5);
    drop(f, "Professionnel", 11);
    QCOMPARE(f.LabMot[0]->caption(), QStringLiteral("Centre"));
    QCOMPARE(f.LabMot[6]->caption(), QStringLiteral("Centre"));
    QCOMPARE(f.LabMot[5]->caption(), QStringLiteral("Professionnelles"));
    QCOMPARE(f.LabMot[11]->caption(), QStringLiteral("Professionnelles"));
    // Dropping neither hides nor moves a pool word; label 0 is still at its table left of 360.
    for (Label* w : f.LabEtiq.items()) QVERIFY(w->isVisible());
    QCOMPARE(f.LabEtiq[0]->left(), 360);
}

void TestSigles::linkingWordsShowWithBothNeighbours() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmEcran1>();
    f.show();
    drop(f, "Centre", 0);
    QVERIFY(f.LabLiaison[0]->isHidden());
    drop(f, "Formation", 1);
    // A linking word needs only its two neighbours, not the rest of its row.
    QVERIFY(f.LabLiaison[0]->isVisible());  // "de", before slot 2 is filled
    QVERIFY(f.LabLiaison[1]->isHidden());
    // Slots 1 and 2 first: "d'" only.
    testing::resetProgram();
    auto& g = Forms::get<FrmEcran1>();
    g.show();
    drop(g, "Formation", 1);
    drop(g, "Apprentis", 2);
    QVERIFY(g.LabLiaison[1]->isVisible());
    QVERIFY(g.LabLiaison[0]->isHidden());
    // Two of row 0's three slots are not enough to finish the row.
    QCOMPARE(g.SigleTrouve[0], qint16(0));
    // "et d'" of the CDI row, and nothing of the other rows.
    drop(g, "Documentation", 7);
    drop(g, "Information", 8);
    QVERIFY(g.LabLiaison[4]->isVisible());
    // "de" needs slot 6, which is still empty, while "et d'" (slots 7 and 8) shows.
    QVERIFY(g.LabLiaison[3]->isHidden());
    // Linking words of rows 1 and 3 stay hidden, since none of their slots are filled.
    for (int i : {2, 5}) QVERIFY(g.LabLiaison[i]->isHidden());
}

void TestSigles::rowCompletesWithTheLargeSmileThenTheSign() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmEcran1>();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    drop(f, "Centre", 0);
    drop(f, "Formation", 1);
    fake.pauses.clear();
    Painted smile;
    bool signHiddenDuringDrop = true;
    fake.onPause = [&](float s) {
        // The two pauses are told apart by length: 2 seconds for the row's smile, 1 for the slot's
        // good face.
        if (s == 2.0f) smile = paintedOver(f, f.ImaInfo[0], f.ImaSmile->picture());
        else signHiddenDuringDrop = f.ImaInfo[0]->isHidden();
    };
    drop(f, "Apprentis", 2);
    // The drop that finishes a row gives two pauses: the slot's good face (1), then the row's
    // smile (2).
    QCOMPARE(fake.pauses, (QList<float>{1, 2}));
    // The sign becomes visible only after the slot's face, at the start of the row's smile.
    QVERIFY(signHiddenDuringDrop);
    QCOMPARE(smile.shown, smile.expected);
    QVERIFY(f.ImaInfo[0]->isVisible());
    // After the smile, the sign keeps the information picture from ImaInter.
    QCOMPARE(f.ImaInfo[0]->picture().toImage(), f.ImaInter->picture().toImage());
    QCOMPARE(f.SigleTrouve[0], qint16(-1));
    for (int r = 1; r < 4; ++r) QVERIFY(f.ImaInfo[r]->isHidden());
    // A completed row is not shown again.
    fake.pauses.clear();
    drop(f, "Brevet", 3);
    // A later drop on another row gives only its own 1-second face; row 0 is skipped because its
    // flag is -1.
    QCOMPARE(fake.pauses, QList<float>{1});
    // Its sign opens its page, as often as the pupil likes.
    for (int time = 0; time < 2; ++time) {
        QString title;
        // The click opens the page modally; the script step runs while the page is up and closes
        // it with OK.
        const bool ok = testing::runScript([&] { testing::click(f.ImaInfo[0]); },
            {[&] {
                auto& page = Forms::get<FrmInfo>();
                QVERIFY(page.isVisible());
                // In the middle of the board.
                QVERIFY((page.geometry().center() - f.geometry().center()).manhattanLength() <= 2);
                title = page.LabTitr->caption();
                testing::click(page.CmdOK);
            }});
        QVERIFY(ok);
        QCOMPARE(title, QStringLiteral("CFA"));
        // The shared state keeps the last acronym chosen after the page closes.
        QCOMPARE(ModuSigles.SigleChoisi, QStringLiteral("CFA"));
        // Closing the page leaves the board on screen.
        QVERIFY(f.isVisible());
    }
}

void TestSigles::secondBoardRowsWithTheirLinkingWords() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmEcran2>();
    f.show();
    fillRow(f, {QString::fromUtf8("Lycée"), "Professionnel"}, {0, 1});
    // Row 0 (LP) finishes without any linking word, since no linking entry has its first slot in
    // row 0.
    QCOMPARE(f.SigleTrouve[0], qint16(-1));  // LP: no linking word
    for (auto* l : f.LabLiaison.items()) QVERIFY(l->isHidden());
    fillRow(f, {"Centre", "Information", "Orientation"}, {2, 3, 4});
    // Both "d'" and "et d'" show once all three CIO words are in.
    QVERIFY(f.LabLiaison[0]->isVisible() && f.LabLiaison[1]->isVisible());
    QCOMPARE(f.SigleTrouve[1], qint16(-1));
    fillRow(f, {"Certificat", "Formation", QString::fromUtf8("Générale")}, {5, 6, 7});
    QVERIFY(f.LabLiaison[2]->isVisible());
    QCOMPARE(f.SigleTrouve[2], qint16(-1));
    drop(f, "Outils", 8);
    QVERIFY(f.LabLiaison[3]->isHidden());
    // One of row 3's two slots leaves the row unfinished and "pour l'" hidden.
    QCOMPARE(f.SigleTrouve[3], qint16(0));
    drop(f, "Orientation", 9);
    QVERIFY(f.LabLiaison[3]->isVisible());
    QCOMPARE(f.SigleTrouve[3], qint16(-1));
    // Page titles by row, as the second board's signs open them.
    const QStringList pages{"LP", "CIO", "CFG", "OSTRAL"};
    for (int r = 0; r < 4; ++r) {
        QVERIFY(f.ImaInfo[r]->isVisible());
        QString title, text;
        QVERIFY(testing::runScript([&] { testing::click(f.ImaInfo[r]); },
            {[&] {
                auto& page = Forms::get<FrmInfo>();
                title = page.LabTitr->caption();
                text = page.LabMessage->caption();
                testing::click(page.CmdOK);
            }}));
        QCOMPARE(title, pages[r]);
        // Each page text begins with its heading, "<acronym> = ...".
        QVERIFY(text.startsWith(pages[r] + QStringLiteral(" = ")));
    }
}

// Words dragged while a row's face shows are judged after it, in turn.
void TestSigles::dropsDuringARowsFaceAreJudgedAfterIt() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmEcran1>();
    f.show();
    drop(f, "Centre", 0);
    drop(f, "Formation", 1);
    // Pool labels 6 and 2 are "Brevet" and "Etudes" in the first board's table.
    Label* brevet = f.LabEtiq[6];
    Label* etudes = f.LabEtiq[2];
    bool posted = false;
    fake.onPause = [&](float s) {
        // posted makes sure the two drags are posted only once, during the first 2-second pause.
        if (s != 2.0f || posted) return;
        posted = true;
        // Posted, not run at once: each drag waits in the event queue until it is processed.
        testing::postDragDrop(brevet, f.LabDepose[3]);
        testing::postDragDrop(etudes, f.LabDepose[4]);
    };
    drop(f, "Apprentis", 2);
    QCOMPARE(f.SigleTrouve[0], qint16(-1));
    // The posted drags run only after the drop that finished row 0 has returned.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(f.LabMot[3]->caption(), QStringLiteral("Brevet"));
    QCOMPARE(f.LabMot[4]->caption(), QStringLiteral("Etudes"));
    QVERIFY(f.LabLiaison[2]->isVisible());
    // Centre 1, Formation 1, Apprentis 1, row smile 2, then Brevet 1 and Etudes 1: the posted
    // drops come after the smile, in posting order.
    QCOMPARE(fake.pauses, (QList<float>{1, 1, 1, 2, 1, 1}));
}

// The board's last row ends the game on its face: a click on the face
// (where the sign comes) or on "Quitter" meanwhile does nothing.
void TestSigles::inputDuringTheLastRowsFaceIsDropped() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmEcran2>();
    f.show();
    fillRow(f, {QString::fromUtf8("Lycée"), "Professionnel"}, {0, 1});
    fillRow(f, {"Centre", "Information", "Orientation"}, {2, 3, 4});
    fillRow(f, {"Certificat", "Formation", QString::fromUtf8("Générale")}, {5, 6, 7});
    // All slots but 9 are filled, so the next drop finishes the last row and the board.
    drop(f, "Outils", 8);
    fake.onPause = [&](float s) {
        if (s != 2.0f) return;
        // A click on the sign's place and a click on "Quitter" are posted during the last row's
        // smile.
        testing::postClick(f.ImaInfo[3]);
        testing::postClick(f.CmdQuit);
    };
    // A page opened by a queued click is noted and closed.
    bool pageOpened = false;
    QTimer watch;
    // Every 5 milliseconds, the timer notes whether an information page is showing and unloads it,
    // so a page opened by mistake cannot block the test.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (Forms::exists<FrmInfo>() && Forms::get<FrmInfo>().isVisible()) {
            pageOpened = true;
            Forms::get<FrmInfo>().unload();
        }
    });
    watch.start(5);
    drop(f, "Orientation", 9);
    // Gives the queued clicks and the timer time to run.
    QTest::qWait(30);
    watch.stop();
    QVERIFY(!pageOpened);
    // The posted "Quitter" click did not unload the board.
    QVERIFY(f.isLoaded());
    QVERIFY(f.ImaInfo[3]->isVisible());
    // Once the sign is up, a click opens the page.
    watch.start(5);
    // With the sign up, a real click opens the page; the running timer notes it and unloads it,
    // which lets the modal click return.
    testing::click(f.ImaInfo[3]);
    watch.stop();
    QVERIFY(pageOpened);
}

// A click on the close box during the last row's face does not unload the
// board under the drop's handler.
void TestSigles::closeBoxDuringTheLastRowsFace() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmEcran1>();
    f.show();
    // Rows 0 to 2 and slots 9 and 10 are filled first, so dropping on slot 11 finishes the board.
    fillRow(f, kCFA, {0, 1, 2});
    fillRow(f, {"Brevet", "Etudes", "Professionnel"}, {3, 4, 5});
    fillRow(f, {"Centre", "Documentation", "Information"}, {6, 7, 8});
    fillRow(f, {"Certificat", "Aptitudes"}, {9, 10});
    fake.onPause = [&](float s) {
        // The close box is posted during the final row's 2-second smile.
        if (s == 2.0f) testing::postCloseBox(&f);
    };
    drop(f, "Professionnel", 11);
    QCoreApplication::processEvents();
    QVERIFY(f.isLoaded());
    QCOMPARE(f.SigleTrouve[3], qint16(-1));
    // The drop handler ran to the end: the row flag is set and the sign shows the information
    // picture.
    QCOMPARE(f.ImaInfo[3]->picture().toImage(), f.ImaInter->picture().toImage());
}

void TestSigles::dropOutsideTheSlotsDoesNothing() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmEcran1>();
    f.show();
    drop(f, "Centre", 0);
    drop(f, "Formation", 1);
    fake.pauses.clear();
    // Pool label 8 ("Apprentis") is dropped on targets that have no drop handler.
    testing::dragDrop(f.LabEtiq[8], f.LabEtiq[4]);      // on the pool
    testing::dragDrop(f.LabEtiq[8], &f, QPoint(60, 60));  // on the picture
    // LabLiaison[0] is visible at this point, since slots 0 and 1 are filled, so this is a real
    // target.
    testing::dragDrop(f.LabEtiq[8], f.LabLiaison[0]);   // on a linking word
    testing::dragDrop(f.LabEtiq[8], f.LabConsi);
    QVERIFY(fake.pauses.isEmpty());
    QCOMPARE(fake.beeps, 0);
    // Slot 2, where "Apprentis" belongs, was never filled.
    QVERIFY(f.LabMot[2]->caption().isEmpty());
}

void TestSigles::informationPages() {
    testing::FakeServices fake;
    // Set before show, since Form_Load reads it.
    ModuSigles.SigleChoisi = QStringLiteral("CAP");
    auto& page = Forms::get<FrmInfo>();
    page.show();
    QCOMPARE(page.caption(), QStringLiteral("Ostral5"));
    QCOMPARE(page.size(), QSize(px(5790), px(3825)));
    QCOMPARE(testing::twipsRect(page.LabTitr), QRect(1680, 240, 2295, 495));
    QCOMPARE(page.LabTitr->caption(), QStringLiteral("CAP"));
    QCOMPARE(page.LabTitr->foreColor(), bgr(0x00FFFF));
    QCOMPARE(page.LabTitr->backColor(), bgr(0x0000C0));
    QVERIFY(page.LabTitr->border() && !page.LabTitr->transparent());
    QCOMPARE(testing::twipsRect(page.LabMessage), QRect(360, 960, 5175, 2415));
    QCOMPARE(page.LabMessage->foreColor(), bgr(0x404000));
    // The heading, a blank line made of "\r\n\r\n", then the two CAP pieces joined with nothing
    // between them.
    QCOMPARE(page.LabMessage->caption(),
             QString::fromUtf8("CAP = Certificat d'Aptitudes professionnelles\r\n\r\nLe CAP est le premier diplôme "
                               "professionnel que l'on peut préparer après la 3ème.Sa préparation dure 2 ans, "
                               "parfois 3, en lycée professionnel ou au CFA."));
    QCOMPARE(page.CmdOK->caption(), QStringLiteral("OK"));
    QCOMPARE(testing::twipsRect(page.CmdOK), QRect(2280, 3360, 1095, 375));
    testing::click(page.CmdOK);
    // OK unloads the page, which hides it.
    QVERIFY(!page.isVisible());
    // Built anew: nothing of the CAP page stays on the LP page.
    ModuSigles.SigleChoisi = QStringLiteral("LP");
    // Showing the page again loads it again, so Form_Load reads the new acronym.
    page.show();
    QCOMPARE(page.LabTitr->caption(), QStringLiteral("LP"));
    QVERIFY(page.LabMessage->caption().startsWith(QString::fromUtf8("LP = Lycée Professionnel\r\n\r\nC'est le lycée")));
    // Every page's text lies within its label.
    for (const char* s : {"CFA", "BEP", "CDI", "CAP", "LP", "CIO", "CFG", "OSTRAL"}) {
        // Each page's text is set directly, without going through Form_Load, and is measured with
        // word wrap at the label's width.
        page.LabMessage->setCaption(explanation(QString::fromUtf8(s)));
        const QRect needed = page.LabMessage->fontMetrics().boundingRect(
            page.LabMessage->textRect(), Qt::AlignHCenter | Qt::TextWordWrap, page.LabMessage->displayText());
        // The wrapped text must fit within the label's height.
        QVERIFY2(needed.height() <= page.LabMessage->height(), s);
    }
}

// Every control of the explanation page, as its control table gives them
// (the CAP page).
void TestSigles::pageControlTable_data() {
    testing::controlColumns();
    using testing::controlRow;
    // The title uses a cyan-on-blue look; only the fore colour is part of the look string.
    controlRow("FrmInfo", "LabTitr", -1, QRect(1680, 240, 2295, 495), "CAP",
               testing::look(kArial, 14.25, Bold, 0x00FFFF));
    controlRow("FrmInfo", "LabMessage", -1, QRect(360, 960, 5175, 2415),
               "CAP = Certificat d'Aptitudes professionnelles\r\n\r\nLe CAP est le premier diplôme professionnel "
               "que l'on peut préparer après la 3ème.Sa préparation dure 2 ans, parfois 3, en lycée professionnel "
               "ou au CFA.",
               testing::look(kArial, 12, Bold, 0x404000));
    controlRow("FrmInfo", "CmdOK", -1, QRect(2280, 3360, 1095, 375), "OK");
}

void TestSigles::pageControlTable() {
    // Set before show so Form_Load fills the CAP page that the rows describe.
    ModuSigles.SigleChoisi = QStringLiteral("CAP");
    auto& page = Forms::get<FrmInfo>();
    page.show();
    const QString wrong = testing::controlDiffers(&page);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestSigles::quitOnFirstBoard_data() {
    // Answer given to the quit question: yes or no.
    QTest::addColumn<bool>("yes");
    QTest::newRow("Oui") << true;
    QTest::newRow("Non") << false;
}

// "Quitter" on the first board always asks, even with rows complete.
void TestSigles::quitOnFirstBoard() {
    QFETCH(bool, yes);
    testing::FakeServices fake;
    auto& f = Forms::get<FrmEcran1>();
    f.show();
    // Row 0 is finished, but the first board is not set to quit silently.
    fillRow(f, kCFA, {0, 1, 2});
    // The queued answer is what FakeServices returns to the question.
    fake.answers = {yes ? MsgResult::Yes : MsgResult::No};
    testing::click(f.CmdQuit);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QStringLiteral("Veux-tu vraiment quitter avant la fin ?"));
    QCOMPARE(fake.messages[0].title, QStringLiteral("Le jeu des sigles"));
    QVERIFY(fake.messages[0].buttons == MsgButtons::YesNo);
    QVERIFY(fake.messages[0].icon == MsgIcon::None);
    // The board stays loaded only when the answer is no.
    QCOMPARE(f.isLoaded(), !yes);
    // A refused quit keeps the board as it was.
    if (!yes) QCOMPARE(f.LabMot[0]->caption(), QStringLiteral("Centre"));
}

// The second board asks until every row is complete, then leaves at once.
void TestSigles::quitOnSecondBoard() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmEcran2>();
    f.show();
    // An empty second board asks, and a no keeps it loaded.
    fake.answers = {MsgResult::No};
    testing::click(f.CmdQuit);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].title, QStringLiteral("Le jeu des sigles"));
    QVERIFY(f.isLoaded());
    fillRow(f, {QString::fromUtf8("Lycée"), "Professionnel"}, {0, 1});
    fillRow(f, {"Centre", "Information", "Orientation"}, {2, 3, 4});
    fillRow(f, {"Certificat", "Formation", QString::fromUtf8("Générale")}, {5, 6, 7});
    fake.answers = {MsgResult::No};
    // Three finished rows still leave one sign hidden, so the quit still asks.
    testing::click(f.CmdQuit);  // three rows of four: still asks
    QCOMPARE(fake.messages.size(), 2);
    QVERIFY(f.isLoaded());
    fillRow(f, {"Outils", "Orientation"}, {8, 9});
    testing::click(f.CmdQuit);
    // With all four signs visible, no further question is asked and the board unloads at once.
    QCOMPARE(fake.messages.size(), 2);
    QVERIFY(!f.isLoaded());
}

// "Suite >>>" before the first board is done: the second board starts
// empty; its "Quitter" ends the run without the first board again.
void TestSigles::suiteThenQuitEndsTheRun() {
    testing::FakeServices fake;
    // Each step acts on the next modal window in turn: the introduction, the first board, then the
    // second board.
    const bool ok = testing::runScript([] { shell::runActivity(sigles::activity()); },
        {[] { testing::click(Forms::get<shell::FrmIntro>().CmdOK); },
         [] {
             auto& f = Forms::get<FrmEcran1>();
             QVERIFY(f.isVisible());
             drop(f, "Centre", 0);
             // Only one slot is filled; the suite button is not tied to completion.
             testing::click(f.CmdSuite);
         },
         [&] {
             auto& two = Forms::get<FrmEcran2>();
             QVERIFY(two.isVisible());
             QVERIFY(!Forms::get<FrmEcran1>().isVisible());
             // The second board starts with every slot empty.
             for (Label* w : two.LabMot.items()) QVERIFY(w->caption().isEmpty());
             fake.answers = {MsgResult::Yes};
             testing::click(two.CmdQuit);
         }});
    QVERIFY(ok);
    // The first board, released at unload, no longer exists after its modal showNext returns.
    QVERIFY(!Forms::exists<FrmEcran1>());  // unloaded (and released) without showing again
    // Only the second board's quit question was asked.
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 0);
}

void TestSigles::introAndAnnuler() {
    testing::FakeServices fake;
    QString text;
    const bool ok = testing::runScript([] { shell::runActivity(sigles::activity()); },
        {[&] {
            auto& intro = Forms::get<shell::FrmIntro>();
            // The introduction's label shows activity()'s introText.
            text = intro.LabInfo->caption();
            testing::click(intro.CmdAnnul);
        }});
    QVERIFY(ok);
    QCOMPARE(text, QString::fromUtf8("Le monde de l'école comporte beaucoup de sigles : CAP, CFG, LP...\r\n\r\n"
                                     "A toi de jouer pour retrouver ce qu'ils signifient !"));
    // Annuler ends the run before the first board is ever created.
    QVERIFY(!Forms::exists<FrmEcran1>());
    QVERIFY(Program::ending());
}

// Pages are opened from a row's sign and snapped while they are up.
static void snapPage(BoardWindow& board, int row, const QString& state) {
    // The sign's click opens the page modally; the step snaps it while it is up, then closes it
    // with OK.
    QVERIFY(testing::runScript([&] { testing::click(board.ImaInfo[row]); },
        {[&] {
            testing::snap(&Forms::get<FrmInfo>(), "Sigles", state);
            testing::click(Forms::get<FrmInfo>().CmdOK);
        }}));
}

// The boards are shown on their own here: a completed row ends with the
// end-of-stage call, which would run the next step of a scripted run early.
void TestSigles::gallery() {
    testing::FakeServices fake;
    QVERIFY(testing::runScript([] { shell::runActivity(sigles::activity()); },
        {[] {
            // Only the introduction is snapped through a scripted run; Annuler ends that run.
            testing::snap(&Forms::get<shell::FrmIntro>(), "Sigles", "01-intro");
            testing::click(Forms::get<shell::FrmIntro>().CmdAnnul);
        }}));
    // A fresh program state before the boards are shown on their own.
    testing::resetProgram();
    auto& f = Forms::get<FrmEcran1>();
    f.show();
    testing::snap(&f, "Sigles", "02-board1");
    // Snaps during the good face's 1-second pause.
    fake.onPause = [&](float) { testing::snap(&f, "Sigles", "03-board1-right-drop"); };
    drop(f, "Centre", 0);
    // "Etudes" is wrong for slot 1, so this snap shows the bad face.
    fake.onPause = [&](float) { testing::snap(&f, "Sigles", "04-board1-wrong-drop"); };
    drop(f, "Etudes", 1);
    fake.onPause = nullptr;
    drop(f, "Formation", 1);
    // Snaps only during the row's 2-second smile, not during the slot's 1-second face.
    fake.onPause = [&](float s) { if (s == 2.0f) testing::snap(&f, "Sigles", "05-board1-row-complete"); };
    drop(f, "Apprentis", 2);
    fake.onPause = nullptr;
    fillRow(f, {"Brevet", "Etudes", "Professionnel"}, {3, 4, 5});
    fillRow(f, {"Centre", "Documentation", "Information"}, {6, 7, 8});
    // This row finishes the first board.
    fillRow(f, {"Certificat", "Aptitudes", "Professionnel"}, {9, 10, 11});
    testing::snap(&f, "Sigles", "06-board1-complete");
    // Row 3 of the first board is CAP.
    snapPage(f, 3, "07-page-CAP");

    auto& g = Forms::get<FrmEcran2>();
    g.show();
    testing::snap(&g, "Sigles", "08-board2");
    fillRow(g, {QString::fromUtf8("Lycée"), "Professionnel"}, {0, 1});
    // The second board is filled out of order, so the partial snap shows a mix of rows.
    fillRow(g, {"Centre", "Information"}, {2, 3});
    fillRow(g, {"Outils"}, {8});
    testing::snap(&g, "Sigles", "09-board2-partial");
    fillRow(g, {"Orientation"}, {4});
    fillRow(g, {"Certificat", "Formation", QString::fromUtf8("Générale")}, {5, 6, 7});
    // Slot 9 finishes the OSTRAL row, and with it the board.
    fillRow(g, {"Orientation"}, {9});
    testing::snap(&g, "Sigles", "10-board2-complete");
    snapPage(g, 3, "11-page-OSTRAL");
    snapPage(g, 0, "12-page-LP");
    snapPage(g, 1, "13-page-CIO");
    snapPage(g, 2, "14-page-CFG");
}

// Creates the Qt application and runs every TestSigles slot in declaration order.
QTEST_MAIN(TestSigles)
#include "test_sigles.moc"
