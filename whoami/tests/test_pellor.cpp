// The clue game driven through its real windows against small test
// databases, and once against the suite's own data.
#include "forms/design.h"
#include "forms/program.h"
#include "testing/testing.h"
#include "whoami/checks.h"
#include "whoami/pellor.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace forms;
using namespace pellor;

namespace {

// The title's text again, so that a change to kGameTitle shows in the message-title checks.
const QString kTitle = QString::fromUtf8("Quel métier ? Quel diplôme ?");

// The list's rows in their order, compared whole with the expected lists.
QStringList items(const ListBox* l) {
    QStringList out;
    for (int i = 0; i < l->listCount(); ++i) out << l->list(i);
    return out;
}

// One key typed in the letter box, as the keyboard gives it.
void typeChar(ClueWindow& f, QChar c) {
    // Letters map to the key codes from Qt::Key_A, so 'm' gives Key_A + 12 whatever its case.
    // Other ASCII characters use their own code, and a character beyond ASCII, such as "é", gets
    // key 0 and carries only its text.
    const int key = c.isLetter() ? int(Qt::Key_A) + (c.toUpper().unicode() - 'A') : int(c.unicode());
    QKeyEvent press(QEvent::KeyPress, c.unicode() < 128 ? key : 0, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, c.unicode() < 128 ? key : 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(f.Text1, &press);
    QApplication::sendEvent(f.Text1, &release);
}

void clickTitle(ClueWindow& f, const QString& title) {
    // The row is scrolled into view before the click, because the centre of an item outside the
    // viewport would not land on it. The click goes to the viewport, as a mouse's would, so
    // selection and List_Click run as they do for a pupil.
    const int row = items(f.List).indexOf(title);
    QVERIFY2(row >= 0, qPrintable(title + QStringLiteral(" not in the list")));
    f.List->scrollToItem(f.List->item(row));
    testing::click(f.List->viewport(), f.List->visualItemRect(f.List->item(row)).center());
}

// Clicks a wrong title (neither the answer nor the one selected already),
// typing another letter first when the list shown has none.
void clickWrong(ClueWindow& f) {
    // Tries the list as shown first ('\0' types nothing), then the letters b and m. A row counts
    // as wrong when it is neither the answer nor the row already selected, so each call makes a
    // new selection.
    for (const char letter : {'\0', 'b', 'm'}) {
        if (letter) typeChar(f, QChar::fromLatin1(letter));
        const QStringList titles = items(f.List);
        for (int row = 0; row < titles.size(); ++row)
            if (titles[row] != f.BonneReponse && row != f.List->listIndex()) return clickTitle(f, titles[row]);
    }
    // Reached only when none of the three lists holds a wrong title.
    QFAIL("no wrong title to click");
}

// Types the first letter of the answer (as a pupil who knows it) and clicks it.
void answerRight(ClueWindow& f) {
    // Typed in lower case; Text1_Change puts it in upper case before the list fills.
    typeChar(f, f.BonneReponse.at(0).toLower());
    clickTitle(f, f.BonneReponse);
}

// A script step that waits until the diplomas window is on screen (the end
// of a stage handles pending events, so a step may come before it).
void whenDiplomasShown(const std::function<void()>& f) {
    // Polls every 5 ms with single-shot timers until the diplomas window is visible, then runs the
    // step once.
    if (Forms::exists<FrmMain2>() && Forms::get<FrmMain2>().isVisible()) f();
    else QTimer::singleShot(5, [f] { whenDiplomasShown(f); });
}
// Wraps a step so that runScript can take it in its list of steps.
std::function<void()> onceDiplomasShown(std::function<void()> f) {
    return [f] { whenDiplomasShown(f); };
}

// What the window shows now at the centre of a control: its last painted
// pixels, as the pupil sees them during a pause.
QColor paintedAt(QWidget* window, QWidget* control) {
    // The control's centre is mapped into the window's coordinates before the pixel is read from
    // the window's last painted image.
    const QImage img = testing::shownPixels(window);
    return img.pixelColor(control->mapTo(window, control->rect().center()));
}

} // namespace

class TestPellor : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Resets shared state after every test, so loaded windows and Module1 carry nothing into the
    // next one.
    void cleanup() { testing::resetProgram(); }

    void windowControls_data();
    void windowControls();
    void windowAtLoad_data();
    void windowAtLoad();
    void clueOrder_data();
    void clueOrder();
    void letterBox_data();
    void letterBox();
    void keysEmptyTheBox_data();
    void keysEmptyTheBox();
    void hostileText_data();
    void hostileText();
    void longTitlesShownWhole_data();
    void longTitlesShownWhole();
    void everyListReadsAsOne_data();
    void everyListReadsAsOne();
    void wrongAnswersCountAndKeepTheClue();
    void rightAnswerShowsNextClue();
    void refillRaisesNoClick();
    void newLetterShowsTheFirstTitles();
    void arrowKeysJudgeEachSelection();
    void endMessages_data();
    void endMessages();
    void diplomasEndMessageAndUnload();
    void clickAfterLastClueIsIgnored();
    void helpAfterEightSeconds();
    void helpOnAccentedAnswer();
    void helpTimerStopsWithTheStage();
    void skipToDiplomas();
    void quitQuestion();
    void shortOrIncompleteTableStopsAtStart_data();
    void shortOrIncompleteTableStopsAtStart();
    void introText();
    void checkAcceptsGoodTablesAndNamesEveryFault();
    void checkWarnsOfTitlesSharingAClueWord();
    void checkTiesEachClueToItsPair();
    void everySwapOfTheSuiteCluesIsRefused();
    void suiteData();
    void nearMissesJudgedWrong_data();
    void nearMissesJudgedWrong();
    void gallery();
};

void TestPellor::init() {
    testing::resetProgram();
    Module1.Chemin = testing::useDatabase(QStringLiteral("game"));
}

// ---- The two windows as they open ----

// The two clue windows' control tables, at load.
void TestPellor::windowControls_data() {
    testing::controlColumns();
    using testing::controlRow;
    // One set of rows per window; the index is 0 or 1 for the LabConsi array and -1 for a single
    // control.
    for (bool jobs : {true, false}) {
        const char* w = jobs ? "FrmMain" : "FrmMain2";
        controlRow(w, "LabConsi", 0, jobs ? QRect(5640, 1440, 2055, 495) : QRect(5400, 1440, 2055, 495),
                   jobs ? "Tape la première lettre du métier" : "Tape la première lettre du CAP");
        controlRow(w, "LabConsi", 1, jobs ? QRect(5400, 2040, 1335, 975) : QRect(4800, 2040, 1695, 975),
                   jobs ? "Puis clique sur le métier décrit" : "Puis clique sur le CAP correspondant");
        controlRow(w, "LabTexte", -1, jobs ? QRect(840, 2520, 4095, 1935) : QRect(600, 2400, 4095, 1935),
                   jobs ? "Indice du métier 1" : "Indice du CAP 1");
        controlRow(w, "LabItem", -1, QRect(1080, 1680, 615, 375), "1 / 20");
        controlRow(w, "Text1", -1, QRect(jobs ? 8880 : 8760, 1440, 375, 375), nullptr);
        controlRow(w, "ImaDoigt", -1, QRect(jobs ? 7920 : 7680, 1440, 1005, 540), nullptr);
        controlRow(w, "LabAide", -1, QRect(jobs ? 9360 : 9240, 1320, -1, -1), "Je te donne la 1ère lettre");
        controlRow(w, "CmdAide", -1, QRect(jobs ? 10320 : 10200, 1680, 1215, 255), "Aide");
        if (jobs)
            controlRow(w, "ListMetier", -1, QRect(7020, 2160, 4335, 4335), nullptr,
                       testing::look(QStringLiteral("Arial"), 12, Bold));
        else
            controlRow(w, "ListDpl", -1, QRect(6730, 2160, 4815, 4380), nullptr,
                       testing::look(QStringLiteral("Arial"), 9.75, Bold));
        controlRow(w, "ImaBon", -1, QRect(jobs ? 5880 : 5640, 4200, -1, -1), nullptr);
        controlRow(w, "ImaMauvais", -1, QRect(jobs ? 5880 : 5640, 4200, -1, -1), nullptr);
        controlRow(w, "CmdAnnul", -1, QRect(9720, 6840, 1815, 735), "Quitter");
        // Only the jobs window has a skip button row, since design builds it only when hasSuite is
        // set.
        if (jobs) controlRow(w, "CmdSuite", -1, QRect(3120, 6960, 2415, 375), "Passer  aux diplômes >>");
    }
}

void TestPellor::windowControls() {
    QFETCH(QString, window);
    testing::FakeServices fake;
    // The static_cast gives both branches of the conditional the same type, ClueWindow&.
    ClueWindow& f = window == QStringLiteral("FrmMain") ? static_cast<ClueWindow&>(Forms::get<FrmMain>())
                                                        : Forms::get<FrmMain2>();
    f.show();
    // controlDiffers describes every mismatch between the shown window and the rows; an empty text
    // means they all match.
    const QString differs = testing::controlDiffers(&f);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void TestPellor::windowAtLoad_data() {
    QTest::addColumn<bool>("jobs");
    QTest::newRow("jobs") << true;
    QTest::newRow("diplomas") << false;
}

void TestPellor::windowAtLoad() {
    QFETCH(bool, jobs);
    testing::FakeServices fake;
    ClueWindow& f = jobs ? static_cast<ClueWindow&>(Forms::get<FrmMain>()) : Forms::get<FrmMain2>();
    f.show();
    QCOMPARE(f.caption(), QStringLiteral("Ostral5"));
    // px turns the design units of the size into pixels, as pxRect does for the list's rectangle.
    QCOMPARE(f.size(), QSize(px(11865), px(7770)));
    QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QCOMPARE(f.List->name, jobs ? QStringLiteral("ListMetier") : QStringLiteral("ListDpl"));
    QCOMPARE(f.List->geometry(), jobs ? pxRect(7020, 2160, 4335, 4335) : pxRect(6730, 2160, 4815, 4380));
    // Colours are given as in Stage, red in the low byte; bgr turns them into QColor.
    QCOMPARE(f.List->palette().color(QPalette::Base), bgr(jobs ? 0x808000 : 0x000080));
    QCOMPARE(f.List->palette().color(QPalette::Text), bgr(jobs ? 0x00FFFF : 0xFFFF00));
    QCOMPARE(f.List->font().pixelSize(), forms::font(QStringLiteral("Arial"), jobs ? 12 : 9.75, true).pixelSize());
    // The list stays empty until a letter is typed.
    QCOMPARE(f.List->listCount(), 0);

    QCOMPARE(f.LabConsi[0]->foreColor(), bgr(0x0000C0));

    QCOMPARE(f.LabTexte->foreColor(), bgr(jobs ? 0x008000 : 0xC00000));
    QVERIFY(f.LabTexte->transparent());
    QCOMPARE(f.LabItem->foreColor(), bgr(0xC00000));

    QCOMPARE(f.Text1->text(), QString());
    QCOMPARE(f.Text1->palette().color(QPalette::Base), bgr(0x000000));
    QCOMPARE(f.Text1->palette().color(QPalette::Text), bgr(0x00FFFF));
    QVERIFY(f.Text1->alignment() & Qt::AlignHCenter);
    // Either focus is accepted, since the window need not be the active one during the run.
    QCOMPARE(QApplication::focusWidget() == f.Text1 || f.focusWidget() == f.Text1, true);
    QCOMPARE(f.ImaDoigt->picture().size(), QSize(67, 36));
    QVERIFY(!f.LabAide->visible());
    QVERIFY(!f.CmdAide->visible());
    for (Image* face : {f.ImaBon, f.ImaMauvais}) {
        QCOMPARE(face->picture().size(), QSize(32, 32));
        QVERIFY(!face->visible());
    }
    QCOMPARE(f.Timer1->interval(), 8000);
    QVERIFY(f.Timer1->enabled());
    if (jobs) {
        // Only the jobs window builds the skip button; the diplomas window's CmdSuite stays null.
        QVERIFY(f.CmdSuite);
    } else {
        QVERIFY(!f.CmdSuite);
    }
    QCOMPARE(f.NumItem, 1);
    QCOMPARE(f.NbErreurs, 0);
    QCOMPARE(f.picture().size(), QSize(800, 600));
}

// ---- Order of the clues ----

void TestPellor::clueOrder_data() {
    // Each random value picks an order through k = int(r·4+1): 0.0 gives 1, 0.25 gives 2, 0.6
    // gives 3.4 truncated to 3, and 0.999 gives 4.996 truncated to 4. The first two clues expected
    // come from the fixture's Tri columns.
    QTest::addColumn<double>("random");
    QTest::addColumn<QString>("jobsQuery");
    QTest::addColumn<QString>("diplomasQuery");
    QTest::addColumn<QStringList>("firstJobClues");
    QTest::newRow("Tri1") << 0.0 << "SELECT * FROM Metiers_Pellor ORDER BY Tri1" << "SELECT * FROM Dpl_Pellor ORDER BY Tri1"
                          << QStringList{"Indice du métier 1", "Indice du métier 2"};
    QTest::newRow("Tri2") << 0.25 << "SELECT * FROM Metiers_Pellor ORDER BY Tri2" << "SELECT * FROM Dpl_Pellor ORDER BY Tri2"
                          << QStringList{"Indice du métier 20", "Indice du métier 19"};
    QTest::newRow("Tri3") << 0.6 << "SELECT * FROM  Metiers_Pellor ORDER BY Tri3"
                          << "SELECT * FROM  Dpl_Pellor ORDER BY Tri3"
                          << QStringList{"Indice du métier 1", "Indice du métier 3"};
    QTest::newRow("Tri4") << 0.999 << "SELECT * FROM Metiers_Pellor ORDER BY Tri4" << "SELECT * FROM Dpl_Pellor ORDER BY Tri4"
                          << QStringList{"Indice du métier 6", "Indice du métier 7"};
}

void TestPellor::clueOrder() {
    QFETCH(double, random);
    QFETCH(QString, jobsQuery);
    QFETCH(QString, diplomasQuery);
    QFETCH(QStringList, firstJobClues);
    testing::FakeServices fake;
    fake.randomValue = random;
    auto& f = Forms::get<FrmMain>();
    f.show();
    // source() holds the exact statement opened, which is why the Tri3 text keeps its spaces.
    QCOMPARE(f.RsQuestions.source(), jobsQuery);
    QCOMPARE(f.LabTexte->caption(), firstJobClues[0]);
    answerRight(f);
    QCOMPARE(f.LabTexte->caption(), firstJobClues[1]);
    QCOMPARE(f.LabItem->caption(), QStringLiteral("2 / 20"));
    // The diplomas window draws again from the same fake value and so opens the same order.
    auto& g = Forms::get<FrmMain2>();
    g.show();
    QCOMPARE(g.RsQuestions.source(), diplomasQuery);
}

// ---- The letter box ----

void TestPellor::letterBox_data() {
    QTest::addColumn<bool>("jobs");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("list");
    // Each row gives the stage, the character typed, the box's text afterwards and the list the
    // fixture gives for it.
    QTest::newRow("m") << true << "m" << "M" << QStringList{"Maçon", "Mécanicien", "Menuisier"};
    QTest::newRow("B: a level not listed") << true << "B" << "B" << QStringList{"Berger", "Boucher", "Boulanger"};
    QTest::newRow("a: an apostrophe in the title") << true << "a" << "A" << QStringList{"Agent d'entretien"};
    QTest::newRow("z: no title listed") << true << "z" << "Z" << QStringList{};
    QTest::newRow("apostrophe") << true << "'" << "'" << QStringList{};
    QTest::newRow("É") << true << QString::fromUtf8("é") << QString::fromUtf8("É")
                       << QStringList{QString::fromUtf8("Ébéniste"), QString::fromUtf8("Électricien")};
    QTest::newRow("diplomas b: rare ones not listed") << false << "b" << "B" << QStringList{"Boucher", "Boulanger"};
    QTest::newRow("diplomas m") << false << "m" << "M"
                                << QStringList{QString::fromUtf8("Maçon"), QString::fromUtf8("Métiers de la coiffure")};
}

void TestPellor::letterBox() {
    QFETCH(bool, jobs);
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(QStringList, list);
    testing::FakeServices fake;
    ClueWindow& f = jobs ? static_cast<ClueWindow&>(Forms::get<FrmMain>()) : Forms::get<FrmMain2>();
    f.show();
    // An earlier letter goes first, showing that a new key replaces the box's text rather than
    // adding to it.
    typeChar(f, QChar::fromLatin1('x'));  // a former letter goes first
    typeChar(f, typed.at(0));
    QCOMPARE(f.Text1->text(), box);
    QCOMPARE(items(f.List), list);
    QCOMPARE(f.Lettre, box);
    QCOMPARE(f.NbErreurs, 0);
    QVERIFY(Program::failures().isEmpty());
}

void TestPellor::keysEmptyTheBox_data() {
    QTest::addColumn<int>("key");
    // Non-character keys also empty the box, since Text1_KeyDown clears it on any key.
    QTest::newRow("Shift") << int(Qt::Key_Shift);
    QTest::newRow("arrow") << int(Qt::Key_Left);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
}

void TestPellor::keysEmptyTheBox() {
    QFETCH(int, key);
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    typeChar(f, QChar::fromLatin1('m'));
    // The fixture has three jobs beginning with M.
    QCOMPARE(f.List->listCount(), 3);
    QTest::keyClick(f.Text1, Qt::Key(key));
    QCOMPARE(f.Text1->text(), QString());
    // The empty text refills the list with nothing.
    QCOMPARE(f.List->listCount(), 0);
}

// Text pasted into the box goes into the statement between apostrophes,
// its own apostrophes doubled: whatever it holds, the list stays empty and
// the game goes on.
void TestPellor::hostileText_data() {
    QTest::addColumn<QString>("pasted");
    // Texts pasted at once, not typed one key at a time, so none is cleared by a key before it
    // goes in.
    QTest::newRow("quotes") << "' OR '1'='1";
    QTest::newRow("double quote") << "\"M\"";
    QTest::newRow("brackets") << "[Intitule]";
    QTest::newRow("percent") << "%";
    QTest::newRow("underscore") << "_";
    QTest::newRow("star") << "*";
    QTest::newRow("question mark") << "?";
    QTest::newRow("hash") << "#";
    QTest::newRow("comment") << "M' --";
    QTest::newRow("second statement") << "'; SELECT * FROM METIERS; --";
    QTest::newRow("union") << "' UNION SELECT * FROM METIERS WHERE '1'='1";
    QTest::newRow("semicolon") << ";";
    QTest::newRow("very long") << QString(20000, QLatin1Char('m'));
}

void TestPellor::hostileText() {
    QFETCH(QString, pasted);
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    typeChar(f, QChar::fromLatin1('m'));
    QApplication::clipboard()->setText(pasted);
    // The key press for V empties the box, then the paste puts in the whole clipboard text.
    QTest::keyClick(f.Text1, Qt::Key_V, Qt::ControlModifier);
    // The box keeps at most maxLength characters, upper-cased by Text1_Change.
    QCOMPARE(f.Text1->text(), pasted.toUpper().left(f.Text1->maxLength()));
    // LEFT(Intitule,1) is one character, so no text of two or more characters matches a title, and
    // the symbols have no special meaning with =.
    QCOMPARE(f.List->listCount(), 0);
    QVERIFY(Program::failures().isEmpty());
    QVERIFY(fake.messages.isEmpty());
    QVERIFY(f.isVisible());
    // The game goes on.
    answerRight(f);
    // A right answer still moves on, so the connection and the stage survived the pasted text.
    QCOMPARE(f.NumItem, 2);
}

// Titles that begin alike and differ only at their end (option A, option
// B) are each shown whole, over two lines where they need it.
void TestPellor::longTitlesShownWhole_data() {
    QTest::addColumn<bool>("jobs");
    QTest::addColumn<QString>("letter");
    QTest::newRow("diplomas M") << false << "m";
    QTest::newRow("diplomas R") << false << "r";
    QTest::newRow("jobs C") << true << "c";
}

void TestPellor::longTitlesShownWhole() {
    QFETCH(bool, jobs);
    QFETCH(QString, letter);
    // An empty name gives the suite's own database, whose long diploma titles this test needs.
    Module1.Chemin = testing::useDatabase(QString());
    testing::FakeServices fake;
    ClueWindow& f = jobs ? static_cast<ClueWindow&>(Forms::get<FrmMain>()) : Forms::get<FrmMain2>();
    f.show();
    typeChar(f, letter.at(0));
    // Lets the list lay its rows out, so that the rectangles read below are the final ones.
    QApplication::processEvents();  // the list lays its items out
    const QFontMetrics fm(f.List->font());
    const int width = f.List->viewport()->width();
    bool twoLines = false;
    for (int row = 0; row < f.List->listCount(); ++row) {
        const QRect r = f.List->visualItemRect(f.List->item(row));
        // Measures how many lines the title takes when wrapped in the viewport's width less a
        // small margin.
        const QRect text = fm.boundingRect(QRect(0, 0, width - 6, 10000), Qt::TextWordWrap, f.List->list(row));
        const int lines = qRound(double(text.height()) / fm.lineSpacing());
        // Each row must be tall enough for all its lines, and its text no wider than the viewport.
        QVERIFY2(r.height() >= lines * fm.height() && text.width() <= width, qPrintable(f.List->list(row)));
        twoLines = twoLines || lines > 1;
    }
    // At least one title must wrap, or the test would show nothing about long titles.
    QVERIFY(twoLines);
}

// Every list the pupil can call up on the suite's data, letter by letter:
// every title whole, its later lines indented under its first, no two rows
// alike; the options of one diploma each read to their end.
void TestPellor::everyListReadsAsOne_data() {
    QTest::addColumn<bool>("jobs");
    QTest::newRow("jobs") << true;
    QTest::newRow("diplomas") << false;
}

void TestPellor::everyListReadsAsOne() {
    QFETCH(bool, jobs);
    Module1.Chemin = testing::useDatabase(QString());
    testing::FakeServices fake;
    ClueWindow& f = jobs ? static_cast<ClueWindow&>(Forms::get<FrmMain>()) : Forms::get<FrmMain2>();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QStringList wrong;
    int titles = 0, wrapped = 0;
    // Covers the letters a to z only; titles with an accented initial are not listed by this loop.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        typeChar(f, QChar::fromLatin1(letter));
        // listMisreads describes what the list shows wrongly; empty when nothing does.
        const QString misreads = testing::listMisreads(f.List);
        if (!misreads.isEmpty()) wrong << QString(QLatin1Char(letter)) + QStringLiteral(": ") + misreads;
        titles += f.List->listCount();
        // titleLines gives the lines a row is shown on; more than one counts as wrapped.
        for (int row = 0; row < f.List->listCount(); ++row) wrapped += f.List->titleLines(row).size() > 1;
        // The three options of one diploma must each be in the M list, so none is cut or merged.
        if (!jobs && letter == 'm') {
            const QStringList shown = items(f.List);
            for (const char* option : {"Maintenance des véhicules option A voitures particulières",
                                       "Maintenance des véhicules option B véhicules de transport routier",
                                       "Maintenance des véhicules option C motocycles"})
                if (!shown.contains(QString::fromUtf8(option))) wrong << QString::fromUtf8(option) + QStringLiteral(" not listed");
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // Twenty is the fewest possible, one title per clue answer.
    QVERIFY(titles >= 20);  // at least the answers of the twenty clues
    QVERIFY(wrapped > 0);
}

// ---- Judging ----

void TestPellor::wrongAnswersCountAndKeepTheClue() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    typeChar(f, QChar::fromLatin1('b'));  // the first answer is Boulanger
    QColor during;
    bool sadShown = false;
    // Runs during Pause(2), while the sad face should be up and painted.
    fake.onPause = [&](float) {
        sadShown = f.ImaMauvais->visible() && !f.ImaBon->visible();
        during = paintedAt(&f, f.ImaMauvais);
    };
    clickTitle(f, QStringLiteral("Berger"));
    QCOMPARE(f.NbErreurs, 1);
    // The pause is recorded with its two seconds, once per wrong click.
    QCOMPARE(fake.pauses, QList<float>{2});
    QVERIFY(sadShown);
    // The sad face is red where it is painted.
    QVERIFY(during.red() > 150 && during.green() < 140);
    QVERIFY(!f.ImaMauvais->visible());
    clickTitle(f, QStringLiteral("Boucher"));
    QCOMPARE(f.NbErreurs, 2);
    // After two wrong clicks the same clue and counter stay up.
    QCOMPARE(f.LabTexte->caption(), QStringLiteral("Indice du métier 1"));
    QCOMPARE(f.LabItem->caption(), QStringLiteral("1 / 20"));
    // A wrong choice leaves the letter and the list as they were.
    QCOMPARE(f.Text1->text(), QStringLiteral("B"));
    QCOMPARE(items(f.List), (QStringList{"Berger", "Boucher", "Boulanger"}));
    QVERIFY(f.Text1->hasFocus() || f.focusWidget() == f.Text1);
    QVERIFY(fake.messages.isEmpty());
}

void TestPellor::rightAnswerShowsNextClue() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    typeChar(f, QChar::fromLatin1('b'));
    QColor during;
    // Reads the face's colour during the pause that follows a right answer.
    fake.onPause = [&](float) { during = paintedAt(&f, f.ImaBon); };
    clickTitle(f, QStringLiteral("Boulanger"));
    QCOMPARE(fake.pauses, QList<float>{2});
    // The smiling face is yellow where it is painted.
    QVERIFY(during.red() > 200 && during.green() > 150 && during.blue() < 120);
    QVERIFY(!f.ImaBon->visible());
    QCOMPARE(f.NbErreurs, 0);
    QCOMPARE(f.NumItem, 2);
    QCOMPARE(f.LabItem->caption(), QStringLiteral("2 / 20"));
    QCOMPARE(f.LabTexte->caption(), QStringLiteral("Indice du métier 2"));
    // The fixture's second answer in this order.
    QCOMPARE(f.BonneReponse, QString::fromUtf8("Maçon"));
    // The letter and the list stay.
    QCOMPARE(f.Text1->text(), QStringLiteral("B"));
    QCOMPARE(f.List->listCount(), 3);
    // The help delay starts again in full from the new clue.
    QVERIFY(f.Timer1->enabled());
    // Over 7000 of the 8000 ms left shows that the delay restarted at the new clue.
    QVERIFY(f.Timer1->remainingTime() > 7000);
}

// Only the pupil's own choice is judged: refilling the list judges nothing.
void TestPellor::refillRaisesNoClick() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    typeChar(f, QChar::fromLatin1('b'));
    clickTitle(f, QStringLiteral("Berger"));
    QCOMPARE(f.NbErreurs, 1);
    // The list has the focus while letters refill it, as when the pupil last clicked it.
    f.List->setFocus();
    typeChar(f, QChar::fromLatin1('m'));
    typeChar(f, QChar::fromLatin1('b'));
    // The refill leaves no row selected, and the blocked signals raise no click.
    QCOMPARE(f.List->listIndex(), -1);
    QCOMPARE(f.NbErreurs, 1);
    // Only Berger's click paused; the refills judged nothing.
    QCOMPARE(fake.pauses.size(), 1);
}

void TestPellor::newLetterShowsTheFirstTitles() {
    Module1.Chemin = testing::useDatabase(QString());
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // A point just inside the top of the viewport, on the first row shown.
    const QPoint topRow = f.List->viewport()->rect().topLeft() + QPoint(4, 4);
    typeChar(f, QChar::fromLatin1('c'));
    f.List->scrollToBottom();
    QApplication::processEvents();
    // After scrolling to the bottom, the top row shown is no longer the first.
    QVERIFY(f.List->indexAt(topRow).row() > 0);
    typeChar(f, QChar::fromLatin1('a'));
    QApplication::processEvents();
    QVERIFY(f.List->list(0).startsWith(QLatin1Char('A')));
    // A new letter shows the list from its first title again.
    QCOMPARE(f.List->indexAt(topRow).row(), 0);
}

void TestPellor::arrowKeysJudgeEachSelection() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    typeChar(f, QChar::fromLatin1('b'));
    clickTitle(f, QStringLiteral("Berger"));
    QCOMPARE(f.NbErreurs, 1);
    f.List->setFocus();
    // Each arrow key moves the selection, and each new selection is judged like a click.
    QTest::keyClick(f.List, Qt::Key_Down);  // Boucher: wrong
    QCOMPARE(f.NbErreurs, 2);
    QTest::keyClick(f.List, Qt::Key_Down);  // Boulanger: right
    QCOMPARE(f.NbErreurs, 2);
    // Boulanger was right, so the stage moved to clue 2.
    QCOMPARE(f.NumItem, 2);
}

// ---- End of a stage ----

void TestPellor::endMessages_data() {
    QTest::addColumn<int>("errors");
    QTest::addColumn<QString>("message");
    const QString jobs = QStringLiteral("\r\nEt maintenant, quel CAP ?...");
    // The rows test each edge of endFirstLine's bands: 0 and 1, 2 and 9, then 10.
    QTest::newRow("0") << 0 << QStringLiteral("TRES BIEN. 0 erreur.") + jobs;
    QTest::newRow("1") << 1 << QStringLiteral("TRES BIEN. 1 erreur.") + jobs;
    QTest::newRow("2") << 2 << QStringLiteral("BIEN. Seulement 2 erreurs.") + jobs;
    QTest::newRow("9") << 9 << QStringLiteral("BIEN. Seulement 9 erreurs.") + jobs;
    QTest::newRow("10") << 10 << QStringLiteral("10 erreurs.") + jobs;
}

void TestPellor::endMessages() {
    QFETCH(int, errors);
    QFETCH(QString, message);
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    bool diplomasShown = false;
    // The first function shows the window modally, and the steps then run while it is on screen;
    // ran reports whether every step ran.
    const bool ran = testing::runScript([&] { f.showModal(); }, {
        [&] {
            for (int clue = 1; clue <= 20; ++clue) {
                // The first errors clues each get one wrong click, so NbErreurs equals errors at
                // the end.
                if (clue <= errors) clickWrong(f);
                // Checked before the right answer, so a wrong click must not have moved the stage
                // on.
                QCOMPARE(f.NumItem, clue);
                answerRight(f);
            }
        },
        onceDiplomasShown([&] {
            // The end message came, then the diplomas stage.
            auto& g = Forms::get<FrmMain2>();
            // goOn hides the jobs window before showing the diplomas window.
            diplomasShown = g.isVisible() && !f.isVisible();
            QCOMPARE(g.NbErreurs, 0);
            QCOMPARE(g.LabItem->caption(), QStringLiteral("1 / 20"));
            // Quitting the diplomas stage gives the second message, the quit question.
            g.CmdAnnul->click();
        }),
    });
    QVERIFY(ran);
    QVERIFY(diplomasShown);
    QCOMPARE(fake.messages.size(), 2);
    QCOMPARE(fake.messages[0].text, message);
    QCOMPARE(fake.messages[0].title, kTitle);
    QVERIFY(fake.messages[0].buttons == MsgButtons::OK);
    QVERIFY(fake.messages[0].icon == MsgIcon::None);
    // The jobs window unloads once the diplomas window's modal show returns.
    QVERIFY(!f.isLoaded());
}

void TestPellor::diplomasEndMessageAndUnload() {
    testing::FakeServices fake;
    auto& g = Forms::get<FrmMain2>();
    const bool ran = testing::runScript([&] { g.showModal(); }, {[&] {
        for (int clue = 1; clue <= 20; ++clue) {
            // Two wrong clicks at clue 3 give the "BIEN. Seulement 2 erreurs." band.
            if (clue == 3) {
                clickWrong(g);
                clickWrong(g);
            }
            answerRight(g);
        }
    }});
    QVERIFY(ran);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QStringLiteral("BIEN. Seulement 2 erreurs.\r\nFin de l'exercice."));
    // A window released at unload may no longer exist, so either case is accepted.
    QVERIFY(!Forms::exists<FrmMain2>() || !Forms::get<FrmMain2>().isLoaded());
}

// A list click that comes once the twentieth clue is found reads nothing
// more from the clue table and judges nothing.
void TestPellor::clickAfterLastClueIsIgnored() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    int errorsAfter = -1;
    const bool ran = testing::runScript([&] { f.showModal(); }, {
        [&] {
            for (int clue = 1; clue <= 20; ++clue) {
                if (clue == 20) {
                    // A click given during the last face's pause.
                    fake.onPause = [&](float) {
                        // The press and release are posted, not sent, so they wait in the queue
                        // and are handled only once the stage has passed its last clue.
                        QWidget* v = f.List->viewport();
                        const QPoint p = f.List->visualItemRect(f.List->item(0)).center();
                        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                            QCoreApplication::postEvent(v, new QMouseEvent(type, p, v->mapToGlobal(p), Qt::LeftButton,
                                                                           type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                                           Qt::NoModifier));
                    };
                }
                answerRight(f);
            }
        },
        onceDiplomasShown([&] {
            fake.onPause = nullptr;
            // The stage is over; a late click on its list judges nothing.
            f.List->setCurrentRow(1);
            // Changing the current row directly is a later choice on the ended stage's list;
            // List_Click's guard judges none of it.
            f.List->setCurrentRow(0);
            errorsAfter = f.NbErreurs;
            Forms::get<FrmMain2>().unload();
        }),
    });
    QVERIFY(ran);
    QCOMPARE(errorsAfter, 0);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QStringLiteral("TRES BIEN. 0 erreur.\r\nEt maintenant, quel CAP ?..."));
    // Twenty pauses, one per right answer, none for the late clicks.
    QCOMPARE(fake.pauses.size(), 20);
    QVERIFY(Program::failures().isEmpty());
}

// ---- Help ----

void TestPellor::helpAfterEightSeconds() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    QCOMPARE(f.Timer1->interval(), 8000);
    QVERIFY(f.Timer1->enabled());
    typeChar(f, QChar::fromLatin1('m'));
    // fire runs the timer's handler without waiting eight seconds.
    f.Timer1->fire();
    QVERIFY(f.CmdAide->visible());
    // The timer turns itself off once it has fired.
    QVERIFY(!f.Timer1->enabled());
    testing::click(f.CmdAide);
    // Help replaced the typed M with the answer's first letter, the fixture's first answer being
    // Boulanger.
    QCOMPARE(f.Text1->text(), QStringLiteral("B"));
    QCOMPARE(items(f.List), (QStringList{"Berger", "Boucher", "Boulanger"}));
    QVERIFY(f.LabAide->visible());
    QVERIFY(f.focusWidget() == f.Text1);
    QCOMPARE(f.NbErreurs, 0);
    // The notice is painted for the pupil to read.
    const QImage shot = f.grab().toImage();
    // The window's bare picture, to compare with the grab inside the notice's rectangle.
    const QImage bare = f.picture().toImage();
    const QRect r = f.LabAide->geometry();
    bool drawn = false;
    // Any pixel that differs from the bare picture shows that the notice was painted.
    for (int y = r.top(); y <= r.bottom() && !drawn; ++y)
        for (int x = r.left(); x <= r.right() && !drawn; ++x)
            drawn = shot.pixelColor(x, y) != bare.pixelColor(x, y);
    QVERIFY(drawn);
    // The button and the notice stay until the next clue.
    clickTitle(f, QStringLiteral("Boulanger"));
    QVERIFY(!f.CmdAide->visible());
    QVERIFY(!f.LabAide->visible());
    // The right answer restarted the help delay for the next clue.
    QVERIFY(f.Timer1->enabled());
}

void TestPellor::helpOnAccentedAnswer() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    while (f.BonneReponse != QString::fromUtf8("Électricien")) answerRight(f);
    // Reached once right answers have brought up the clue whose answer is Électricien.
    f.Timer1->fire();
    testing::click(f.CmdAide);
    // left(1) of "Électricien" is "É", one character here, and it fills the list like a typed É.
    QCOMPARE(f.Text1->text(), QString::fromUtf8("É"));
    QCOMPARE(items(f.List), (QStringList{QString::fromUtf8("Ébéniste"), QString::fromUtf8("Électricien")}));
    clickTitle(f, QString::fromUtf8("Électricien"));
    QCOMPARE(f.NbErreurs, 0);
}

void TestPellor::helpTimerStopsWithTheStage() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    bool stoppedWhileHidden = false;
    const bool ran = testing::runScript([&] { f.showModal(); }, {
        [&] { f.CmdSuite->click(); },
        onceDiplomasShown([&] {
            // Read inside the diplomas window's modal loop: the jobs window is hidden and its help
            // timer stopped.
            stoppedWhileHidden = !f.isVisible() && !f.Timer1->enabled();
            Forms::get<FrmMain2>().unload();
        }),
    });
    QVERIFY(ran);
    QVERIFY(stoppedWhileHidden);
}

// ---- Leaving ----

void TestPellor::skipToDiplomas() {
    testing::FakeServices fake;
    // Order 1, so the diplomas stage opens on "Indice du CAP 1".
    fake.randomValue = 0.0;
    auto& f = Forms::get<FrmMain>();
    bool atClueOne = false;
    const bool ran = testing::runScript([&] { f.showModal(); }, {
        [&] {
            // Six right answers and one wrong click leave the stage at clue 7 with an error
            // counted.
            for (int i = 0; i < 6; ++i) answerRight(f);
            typeChar(f, QChar::fromLatin1('b'));
            clickWrong(f);
            QCOMPARE(f.NumItem, 7);
            // Skipping mid-stage shows no end message for the jobs stage.
            f.CmdSuite->click();
        },
        onceDiplomasShown([&] {
            auto& g = Forms::get<FrmMain2>();
            // The diplomas stage starts at clue 1 with no errors, whatever happened in the jobs
            // stage.
            atClueOne = g.isVisible() && !f.isVisible() && g.NumItem == 1 && g.NbErreurs == 0 &&
                        g.LabTexte->caption() == QStringLiteral("Indice du CAP 1");
            g.CmdAnnul->click();
        }),
    });
    QVERIFY(ran);
    QVERIFY(atClueOne);
    // No end message; only the quit question of the diplomas stage.
    QCOMPARE(fake.messages.size(), 1);
    // The text of the question asked by shell::confirmQuit.
    QCOMPARE(fake.messages[0].text, QStringLiteral("Veux-tu vraiment quitter avant la fin ?"));
    QVERIFY(!f.isLoaded());
}

void TestPellor::quitQuestion() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    answerRight(f);
    typeChar(f, QChar::fromLatin1('m'));
    // The reply the fake gives to the next message box.
    fake.answers = {MsgResult::No};
    testing::click(f.CmdAnnul);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QStringLiteral("Veux-tu vraiment quitter avant la fin ?"));
    QCOMPARE(fake.messages[0].title, kTitle);
    QVERIFY(fake.messages[0].buttons == MsgButtons::YesNo);
    QVERIFY(fake.messages[0].icon == MsgIcon::None);
    QVERIFY(f.isVisible());
    // The pupil types the next letter at once.
    QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.Text1));
    // Answering No leaves the clue, letter, list and timer as they were.
    QCOMPARE(f.LabItem->caption(), QStringLiteral("2 / 20"));
    QCOMPARE(f.Text1->text(), QStringLiteral("M"));
    QCOMPARE(f.List->listCount(), 3);
    QVERIFY(f.Timer1->enabled());
    // Yes this time, so the window unloads.
    fake.answers = {MsgResult::Yes};
    testing::click(f.CmdAnnul);
    QVERIFY(!f.isLoaded());
}

// ---- A clue table the game cannot play to its end ----

void TestPellor::shortOrIncompleteTableStopsAtStart_data() {
    QTest::addColumn<QString>("database");
    // Fixtures with only twelve rows, and with a Null clue.
    QTest::newRow("12 rows") << "short";
    QTest::newRow("a Null clue") << "nullclue";
}

void TestPellor::shortOrIncompleteTableStopsAtStart() {
    QFETCH(QString, database);
    Module1.Chemin = testing::useDatabase(database);
    testing::FakeServices fake;
    // guard catches the failure thrown from Form_Load, and the program is then ending.
    Program::guard([] { Forms::get<FrmMain>().show(); });
    QVERIFY(Program::ending());
    QCOMPARE(Program::failures().size(), 1);
    // The one failure names the table that cannot be played.
    QVERIFY2(Program::failures()[0].contains(QStringLiteral("Metiers_Pellor")), qPrintable(Program::failures()[0]));
}

// ---- The introduction ----

void TestPellor::introText() {
    const shell::Activity a = activity();
    QCOMPARE(a.program, QStringLiteral("Pellor"));
    QCOMPARE(a.introText,
             QString::fromUtf8("Des personnes vont décrire leur métier en quelques mots.\r\n"
                               "A toi de trouver le nom du métier qu'elles exercent... et de trouver le diplôme "
                               "correspondant à ce métier."));
    Module1.Chemin.clear();
    // Clearing Chemin first shows that saveChemin writes it.
    a.saveChemin();
    QCOMPARE(Module1.Chemin, QDir::currentPath());
}

// ---- The build's check of the tables ----

void TestPellor::checkAcceptsGoodTablesAndNamesEveryFault() {
    {
        // In its own scope, so the connection is gone before the second fixture opens.
        refdb::Connection cn(testing::databaseFolder(QStringLiteral("game")) + QStringLiteral("/BASEOSTRAL5.MDB"));
        QCOMPARE(clueTableProblems(cn), QStringList());
    }
    refdb::Connection cn(testing::databaseFolder(QStringLiteral("badcheck")) + QStringLiteral("/BASEOSTRAL5.MDB"));
    // The problems are joined into one text so that each expected line can be found in it.
    const QString all = clueTableProblems(cn).join(QLatin1Char('\n'));
    for (const char* expected : {"Metiers_Pellor : Tri1 et Tri4 donnent le même ordre",
                                 "Metiers_Pellor : la réponse « Bibliothécaire » n'est pas dans la liste",
                                 "Metiers_Pellor : l'indice de « Boulanger » contient « boula »",
                                 "Metiers_Pellor : l'indice de « Vendeur » contient « vend »",
                                 "Metiers_Pellor : l'indice de « Maçon » nomme « Plombier »",
                                 "Dpl_Pellor : l'indice de « Pâtissier » nomme « Boulanger »",
                                 // A CAP that is no job's title, and a rare one.
                                 "Dpl_Pellor : l'indice de « Boucher » nomme « Bottier »",
                                 "Metiers_Pellor : l'indice de « Électricien » ne tient pas dans la bulle",
                                 "Dpl_Pellor : la réponse « Bottier » n'est pas dans la liste",
                                 "Dpl_Pellor : la réponse « boulanger » n'est pas dans la liste"})
        QVERIFY2(all.contains(QString::fromUtf8(expected)), expected);
    // "boulangerie" is a word of its own, not the title "Boulanger".
    QVERIFY2(!all.contains(QString::fromUtf8("Metiers_Pellor : l'indice de « Boulanger » nomme")), qPrintable(all));
    refdb::Connection shortDb(testing::databaseFolder(QStringLiteral("short")) + QStringLiteral("/BASEOSTRAL5.MDB"));
    // A table of twelve rows is reported with its row count.
    QVERIFY(clueTableProblems(shortDb).join(QLatin1Char('\n')).contains(QStringLiteral("Metiers_Pellor : 12 lignes")));
}

void TestPellor::checkWarnsOfTitlesSharingAClueWord() {
    refdb::Connection cn(testing::databaseFolder(QStringLiteral("badcheck")) + QStringLiteral("/BASEOSTRAL5.MDB"));
    // Each expected warning must be one whole line of the list.
    const QStringList warnings = clueNeighbourWarnings(cn);
    const QString all = warnings.join(QLatin1Char('\n'));
    for (const char* expected : {// The stem of a trade word ("tôles" for Tôlier), a title's whole word.
                                 "Metiers_Pellor : l'indice de « Mécanicien » a des mots de « Tôlier » (toles)",
                                 "Metiers_Pellor : l'indice de « Maçon » a des mots de « Plombier » (plombier)",
                                 "Dpl_Pellor : l'indice de « Pâtissier » a des mots de « Boulanger » (boulanger)",
                                 // A title's word in the plural, in -s and in -x.
                                 "Metiers_Pellor : l'indice de « Couvreur » a des mots de « Maçon » (macons)",
                                 "Metiers_Pellor : l'indice de « Berger » a des mots de « Conducteur de bateau » (bateaux)"})
        QVERIFY2(warnings.contains(QString::fromUtf8(expected)), qPrintable(all));
    // Only the titles of the pupil's list (not the rare CAP Bottier), never
    // the answer itself ("boulangerie" in the baker's clue).
    QVERIFY2(!all.contains(QString::fromUtf8("« Bottier » (")), qPrintable(all));
    QVERIFY2(!all.contains(QString::fromUtf8("« Boulanger » a des mots de « Boulanger »")), qPrintable(all));
    // The game's fixture shares no key word.
    refdb::Connection game(testing::databaseFolder(QStringLiteral("game")) + QStringLiteral("/BASEOSTRAL5.MDB"));
    // A fixture with no shared key word gives no warning at all.
    QCOMPARE(clueNeighbourWarnings(game), QStringList());
}

// The clues of two pairs' jobs swapped, and of two pairs' CAPs: each row the
// swap touched is refused, naming its own answer, the row its clue belongs
// to and the words that show it; the rows around them are not.
void TestPellor::checkTiesEachClueToItsPair() {
    refdb::Connection cn(testing::databaseFolder(QStringLiteral("swappedclues")) + QStringLiteral("/BASEOSTRAL5.MDB"));
    const QStringList expected = {
        QString::fromUtf8("Metiers_Pellor : « Fleuriste » (Tri1 8) n'a pas de CAP du même Tri1"),
        QString::fromUtf8("Metiers_Pellor : l'indice de « Boulanger » a plus de mots de l'indice du CAP « Pâtissier » "
                          "(gateaux, tartes) que de celui de son CAP « Boulanger » (aucun)"),
        QString::fromUtf8("Dpl_Pellor : l'indice de « Boulanger » a plus de mots de l'indice du métier « Pâtissier » "
                          "(pate, pain) que de celui de son métier « Boulanger » (aucun)"),
        QString::fromUtf8("Metiers_Pellor : l'indice de « Pâtissier » a plus de mots de l'indice du CAP « Boulanger » "
                          "(pate, pain) que de celui de son CAP « Pâtissier » (pate)"),
        QString::fromUtf8("Dpl_Pellor : l'indice de « Pâtissier » a plus de mots de l'indice du métier « Boulanger » "
                          "(tartes, gateaux) que de celui de son métier « Pâtissier » (pates)"),
        QString::fromUtf8("Metiers_Pellor : l'indice de « Carreleur » a plus de mots de l'indice du CAP « Peintre "
                          "applicateur de revêtements » (pose, faience, gres, sols, murs) que de celui de son CAP "
                          "« Carreleur mosaïste » (murs)"),
        QString::fromUtf8("Dpl_Pellor : l'indice de « Carreleur mosaïste » a plus de mots de l'indice du métier "
                          "« Peintre en bâtiment » (murs, plafonds, couleur, rouleau, coller, papier, motifs) que de "
                          "celui de son métier « Carreleur » (murs)"),
        QString::fromUtf8("Metiers_Pellor : l'indice de « Peintre en bâtiment » a plus de mots de l'indice du CAP "
                          "« Carreleur mosaïste » (murs, plafonds, rouleau, couleur, colle, papier, motifs) que de "
                          "celui de son CAP « Peintre applicateur de revêtements » (murs)"),
        QString::fromUtf8("Dpl_Pellor : l'indice de « Peintre applicateur de revêtements » a plus de mots de l'indice "
                          "du métier « Carreleur » (poser, faience, gres, sols, murs) que de celui de son métier "
                          "« Peintre en bâtiment » (murs)"),
    };
    // The exact lines, in the order cluePairProblems gives them.
    QCOMPARE(cluePairProblems(cn), expected);
    // A pair whose clues share no word: nothing ties them, even where no other
    // clue shares a word either.
    const QStringList blind = pairProblems({{QStringLiteral("Boulanger"), QString::fromUtf8("Je pétris la pâte"),
                                             QStringLiteral("Boulanger"), QStringLiteral("Ce CAP m'apprend le pain")},
                                            {QString::fromUtf8("Maçon"), QStringLiteral("Je monte les murs"),
                                             QString::fromUtf8("Maçon"), QStringLiteral("Ce CAP m'apprend les murs")}});
    // Two pairs whose clues share no word with each other: each row is reported as tied to
    // nothing.
    QCOMPARE(blind, (QStringList{
                        QString::fromUtf8("Metiers_Pellor : l'indice de « Boulanger » n'a aucun mot de l'indice de "
                                          "son CAP « Boulanger »"),
                        QString::fromUtf8("Dpl_Pellor : l'indice de « Boulanger » n'a aucun mot de l'indice de son "
                                          "métier « Boulanger »")}));
    // A word with its letters joined ("bœuf") or with another accent than its
    // pair's is the same word.
    QCOMPARE(pairProblems({{QStringLiteral("Boucher"), QString::fromUtf8("Je coupe le bœuf"), QStringLiteral("Boucher"),
                            QString::fromUtf8("Ce CAP m'apprend à parer le BŒUF")},
                           {QStringLiteral("Menuisier"), QString::fromUtf8("J'installe les fenêtres"),
                            QStringLiteral("Menuisier"), QStringLiteral("Ce CAP m'apprend les FENETRES")}}),
             QStringList());
}

// Any two clues of the suite swapped, in either table, are refused on both
// rows: each job clue and the CAP clue of its pair share the trade's words
// more than either does with any other row.
void TestPellor::everySwapOfTheSuiteCluesIsRefused() {
    // OSTRAL_SUITE_DIR gives the folder of the suite's own database.
    refdb::Connection cn(qEnvironmentVariable("OSTRAL_SUITE_DIR") + QStringLiteral("/BASEOSTRAL5.MDB"));
    QCOMPARE(cluePairProblems(cn), QStringList());
    QList<CluePair> pairs;
    refdb::Recordset jobs, diplomas;
    // Both tables are read in Tri1 order, so the rows at one position form a pair.
    jobs.open(QStringLiteral("SELECT * FROM Metiers_Pellor ORDER BY Tri1"), cn, refdb::Cursor::ForwardOnly);
    diplomas.open(QStringLiteral("SELECT * FROM Dpl_Pellor ORDER BY Tri1"), cn, refdb::Cursor::ForwardOnly);
    for (; !jobs.eof() && !diplomas.eof(); jobs.moveNext(), diplomas.moveNext()) {
        // Each pair must share its Tri1 value exactly.
        QCOMPARE(jobs.field(QStringLiteral("Tri1")).raw(), diplomas.field(QStringLiteral("Tri1")).raw());
        pairs << CluePair{jobs.field(QStringLiteral("Intitule")).text(), jobs.field(QStringLiteral("Commentaires")).text(),
                          diplomas.field(QStringLiteral("Intitule")).text(),
                          diplomas.field(QStringLiteral("Commentaires")).text()};
    }
    // The suite's data has twenty pairs.
    QCOMPARE(pairs.size(), 20);
    QCOMPARE(pairProblems(pairs), QStringList());
    QStringList unseen;
    // Every unordered pair of rows, 190 for twenty pairs; one copy swaps their job clues, another
    // their CAP clues.
    for (int a = 0; a < pairs.size(); ++a) {
        for (int b = a + 1; b < pairs.size(); ++b) {
            QList<CluePair> jobsSwapped = pairs, diplomasSwapped = pairs;
            std::swap(jobsSwapped[a].jobClue, jobsSwapped[b].jobClue);
            std::swap(diplomasSwapped[a].diplomaClue, diplomasSwapped[b].diplomaClue);
            const QString byJobs = pairProblems(jobsSwapped).join(u'\n');
            const QString byDiplomas = pairProblems(diplomasSwapped).join(u'\n');
            // Both rows touched by a swap must be named, each in its own table.
            for (int row : {a, b}) {
                if (!byJobs.contains(QString::fromUtf8("Metiers_Pellor : l'indice de « %1 » ").arg(pairs[row].job)))
                    unseen << QStringLiteral("jobs %1 and %2: %3").arg(pairs[a].job, pairs[b].job, pairs[row].job);
                if (!byDiplomas.contains(QString::fromUtf8("Dpl_Pellor : l'indice de « %1 » ").arg(pairs[row].diploma)))
                    unseen << QStringLiteral("CAPs %1 and %2: %3").arg(pairs[a].diploma, pairs[b].diploma,
                                                                       pairs[row].diploma);
            }
        }
    }
    // Lists every swap that went unnoticed, with the rows involved.
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(u'\n')));
}

// ---- The suite's own data ----

void TestPellor::suiteData() {
    // Four random values, one for each order: 0.0, 0.3, 0.6 and 0.9 give k = 1, 2, 3 and 4.
    for (double r : {0.0, 0.3, 0.6, 0.9}) {
        // Each pass starts afresh, since the previous pass unloaded both windows.
        testing::resetProgram();
        Module1.Chemin = testing::useDatabase(QString());
        testing::FakeServices fake;
        fake.randomValue = r;
        auto& f = Forms::get<FrmMain>();
        // Every clue of both stages, in each of the four orders, answered right.
        const bool ran = testing::runScript([&] { f.showModal(); }, {
            [&] { for (int i = 0; i < 20; ++i) answerRight(f); },
            onceDiplomasShown([&] {
                auto& g = Forms::get<FrmMain2>();
                for (int i = 0; i < 20; ++i) answerRight(g);
            }),
        });
        QVERIFY(ran);
        // Two end messages, both with no errors.
        QCOMPARE(fake.messages.size(), 2);
        QCOMPARE(fake.messages[0].text, QStringLiteral("TRES BIEN. 0 erreur.\r\nEt maintenant, quel CAP ?..."));
        QCOMPARE(fake.messages[1].text, QStringLiteral("TRES BIEN. 0 erreur.\r\nFin de l'exercice."));
        QVERIFY(Program::failures().isEmpty());
    }
}

// Every clue of the suite, against the title of its list that shares the
// longest beginning with the answer (the answer a word longer or shorter,
// two titles alike but for their end): that title is judged wrong, the
// answer right.
void TestPellor::nearMissesJudgedWrong_data() {
    QTest::addColumn<bool>("jobs");
    QTest::newRow("jobs") << true;
    QTest::newRow("diplomas") << false;
}

void TestPellor::nearMissesJudgedWrong() {
    QFETCH(bool, jobs);
    Module1.Chemin = testing::useDatabase(QString());
    testing::FakeServices fake;
    ClueWindow& f = jobs ? static_cast<ClueWindow&>(Forms::get<FrmMain>()) : Forms::get<FrmMain2>();
    f.show();
    QStringList wrong;
    for (int clue = 1; clue <= 20; ++clue) {
        // The answer is kept before any click, to check that a wrong click leaves it in place.
        const QString answer = f.BonneReponse;
        typeChar(f, answer.at(0).toLower());
        QString nearest;
        int shared = -1;
        for (const QString& title : items(f.List)) {
            if (title == answer) continue;
            int n = 0;
            while (n < title.size() && n < answer.size() && title[n] == answer[n]) ++n;
            // A strictly longer shared beginning wins, so among equals the first title in list
            // order is kept.
            if (n > shared) {
                shared = n;
                nearest = title;
            }
        }
        const int errors = f.NbErreurs;
        // Some answers have no other title in their list.
        if (!nearest.isEmpty()) {  // else the answer is alone in its list
            clickTitle(f, nearest);
            // A wrong click must add one error and keep the same clue.
            if (f.NbErreurs != errors + 1 || f.NumItem != clue || f.BonneReponse != answer) {
                wrong << QStringLiteral("« %1 » taken for « %2 »").arg(nearest, answer);
                break;  // the stage has moved on (and may have ended)
            }
        }
        // The last clue's right answer is not clicked, since it would end the stage.
        if (clue == 20) break;  // the last right answer ends the stage
        clickTitle(f, answer);
        QCOMPARE(f.NumItem, clue + 1);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    QVERIFY(Program::failures().isEmpty());
}

void TestPellor::gallery() {
    Module1.Chemin = testing::useDatabase(QString());
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    // snap saves the window's image under the program's name and a label.
    testing::snap(&f, QStringLiteral("Pellor"), QStringLiteral("FrmMain-1-load"));
    typeChar(f, f.BonneReponse.at(0));
    testing::snap(&f, QStringLiteral("Pellor"), QStringLiteral("FrmMain-2-letter"));
    // Taken during the pause, while the sad face is up.
    fake.onPause = [&](float) { testing::snap(&f, QStringLiteral("Pellor"), QStringLiteral("FrmMain-3-wrong")); };
    clickWrong(f);
    fake.onPause = [&](float) { testing::snap(&f, QStringLiteral("Pellor"), QStringLiteral("FrmMain-4-right")); };
    clickTitle(f, f.BonneReponse);
    fake.onPause = nullptr;
    // Fires the help timer so that the help button can be clicked.
    f.Timer1->fire();
    testing::click(f.CmdAide);
    testing::snap(&f, QStringLiteral("Pellor"), QStringLiteral("FrmMain-5-help"));
    auto& g = Forms::get<FrmMain2>();
    g.show();
    testing::snap(&g, QStringLiteral("Pellor"), QStringLiteral("FrmMain2-1-load"));
    typeChar(g, g.BonneReponse.at(0));
    // Only fires the timer, so the image shows the help button unclicked.
    g.Timer1->fire();
    testing::snap(&g, QStringLiteral("Pellor"), QStringLiteral("FrmMain2-2-letter-help"));
    fake.onPause = [&](float) { testing::snap(&g, QStringLiteral("Pellor"), QStringLiteral("FrmMain2-3-right")); };
    clickTitle(g, g.BonneReponse);
    fake.onPause = nullptr;
    typeChar(g, QChar::fromLatin1('m'));
    testing::snap(&g, QStringLiteral("Pellor"), QStringLiteral("FrmMain2-4-long-titles"));
    // The introduction dialog of the program.
    auto& intro = Forms::get<shell::FrmIntro>();
    // The introduction shows this program's activity.
    intro.setActivity(activity());
    intro.show();
    testing::snap(&intro, QStringLiteral("Pellor"), QStringLiteral("FrmIntro"));
}

// Runs every private slot of TestPellor in declaration order, with init before and cleanup after
// each.
QTEST_MAIN(TestPellor)
#include "test_pellor.moc"
