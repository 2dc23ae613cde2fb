// The interests questionnaire driven through its real windows, on small
// test databases built here and once on the suite's own data.
#include "questionnaire/quest.h"
#include "refdb/builder.h"
#include "machine/printing.h"
#include "testing/testing.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

using namespace forms;
using namespace quest;

namespace {

// Family codes in chart order, as chartScores returns them. Statement, job and choice rows cycle
// through these codes, so row 1 is AGR, row 10 is COM and row 11 is AGR again.
const QStringList kFam = {"AGR", "BA1", "BA2", "MA1", "MA2", "REP", "ALI", "HYG", "SOI", "COM"};

// Shape of a test database. The defaults make the shared base, and each test overrides only the
// fields it needs with designated initialisers.
struct Fixture {
    int statements = 41;         // one more than the window takes
    bool choiceFamilies = true;  // Metiers2F/G carry Categorie
    int families = 10;
    bool impression = true;
    bool nullDescription = false;  // family 2 without a description
    int choiceRows = 63;         // three more than the window takes
    QString missingTable;        // a table left out of the database
    QString missingPicture;      // a file left out of Images/
};

// Writes one table as text: a #table line with its name, the header, the column types, then one
// tab-separated line per row. QVERIFY returns from this helper only, so a failed open leaves the
// table unwritten while the caller goes on.
void writeTable(const QString& path, const QString& table, const QString& header, const QString& types,
                const QStringList& rows) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream out(&f);
    out << "#table\t" << table << "\n" << header << "\n" << types << "\n";
    for (const QString& r : rows) out << r << "\n";
}

// Row i (1-based) of the statements: its family, with a lower-case code,
// a trailing blank and an empty field among them.
QString statementFamily(int i) {
    if (i == 5) return QStringLiteral("ma2");
    if (i == 15) return QStringLiteral("MA2 ");
    // \N leaves the field empty, and the window reads it as an empty code that scores nothing.
    if (i == 25) return QStringLiteral("\\N");
    // Every other row follows the kFam cycle: row 11 is AGR and row 40 is COM.
    return kFam[(i - 1) % 10];
}

void buildFixture(const QString& dir, const Fixture& fx, bool drawImages) {
    QDir().mkpath(dir);
    QStringList files;
    // A table named in missingTable is neither written nor listed, so the built database lacks it.
    auto table = [&](const QString& file, const QString& name, const QString& header, const QString& types,
                     const QStringList& rows) {
        if (name == fx.missingTable) return;
        writeTable(dir + "/" + file, name, header, types, rows);
        files << dir + "/" + file;
    };
    QStringList q;
    // Each statement row holds a Phrase and a Categorie. The default of 41 rows is one more than
    // the window takes.
    for (int i = 1; i <= fx.statements; ++i) q << QStringLiteral("Phrase %1\t%2").arg(i).arg(statementFamily(i));
    table("q.tsv", "Questionnaire", "Phrase\tCategorie", "TEXT\tTEXT", q);
    for (const QString& sex : {QStringLiteral("F"), QStringLiteral("G")}) {
        const QString who = sex == "F" ? QStringLiteral("Fille") : QString::fromUtf8("Garçon");
        QStringList m, m2;
        // Job rows 1 to 41 each hold a number, a name such as "Fille 3", a picture such as f3.jpg
        // or g3.jpg, and a family from kFam.
        for (int i = 1; i <= 41; ++i)
            m << QString::number(i) + "\t" + who + " " + QString::number(i) + "\t" + sex.toLower() + QString::number(i) +
                     ".jpg\t" + kFam[(i - 1) % 10];
        // Choice rows name the pictures cf1.jpg or cg1.jpg and onward. Without choiceFamilies, the
        // Categorie column is dropped from the rows, the header and the types alike.
        for (int i = 1; i <= fx.choiceRows; ++i)
            m2 << QString::number(i) + "\tChoix" + sex + " " + QString::number(i) + "\tc" + sex.toLower() +
                      QString::number(i) + ".jpg" + (fx.choiceFamilies ? "\t" + kFam[(i - 1) % 10] : QString());
        table("m" + sex + ".tsv", "Metiers" + sex, "Numero\tNom\tImage\tCategorie", "INTEGER\tTEXT\tTEXT\tTEXT", m);
        table("m2" + sex + ".tsv", "Metiers2" + sex,
              fx.choiceFamilies ? "Numero\tNom\tImage\tCategorie" : "Numero\tNom\tImage",
              fx.choiceFamilies ? "INTEGER\tTEXT\tTEXT\tTEXT" : "INTEGER\tTEXT\tTEXT", m2);
    }
    QStringList fam;
    // With nullDescription set, family 2's Description is null while its name and jobs are kept.
    for (int i = 1; i <= fx.families; ++i)
        fam << (i == 2 && fx.nullDescription ? QStringLiteral("Famille 2\t\\N\tMétiers 2") : QStringLiteral("Famille %1\tDescription %1\tMétiers %1").arg(i));
    table("f.tsv", "Familles professionnelles", "Intitule\tDescription\tMetiers", "TEXT\tTEXT\tTEXT", fam);
    // A single boolean row, which the results window reads to show or hide its print controls.
    table("i.tsv", "Impression", "Impression", "BOOLEAN", {fx.impression ? "True" : "False"});
    // Every written table goes into one BASEOSTRAL5.MDB, the file fixtureDir checks for to know a
    // shape is built.
    refdb::buildDatabase(files, dir + "/BASEOSTRAL5.MDB");
    // Pictures are drawn for the base and for any shape that must lack one file. Every other shape
    // links to the base's picture folder.
    if (drawImages || !fx.missingPicture.isEmpty()) {
        QDir().mkpath(dir + "/Images");
        for (const QString& prefix : {QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("cf"), QStringLiteral("cg")})
            for (int i = 1; i <= 63; ++i) {
                QImage img(prefix.startsWith('c') ? QSize(169, 137) : QSize(305, 217), QImage::Format_RGB32);
                // The hue steps 37 degrees per number, so neighbouring pictures differ in colour
                // as well as in their drawn name.
                img.fill(QColor::fromHsv((i * 37) % 360, 120, 230));
                QPainter p(&img);
                p.drawText(img.rect(), Qt::AlignCenter, prefix + QString::number(i));
                p.end();
                img.save(dir + "/Images/" + prefix + QString::number(i) + ".jpg");
            }
        // The named file is drawn and then removed, so it is the only one missing.
        if (!fx.missingPicture.isEmpty()) QFile::remove(dir + "/Images/" + fx.missingPicture);
    } else {
        // The link needs the base folder to exist, which fixtureDir ensures by building the base
        // first.
        QFile::link(QDir(dir + "/../base/Images").absolutePath(), dir + "/Images");
    }
}

// One temporary folder for the whole run, shared by every shape and removed when the static is
// destroyed at exit.
QTemporaryDir& tmp() {
    static QTemporaryDir d;
    return d;
}

// A database of the given shape, made once per shape.
QString fixtureDir(const QString& name, const Fixture& fx = {}) {
    const QString base = tmp().path() + "/base";
    // The base is built first on every path, since other shapes link to its pictures.
    if (!QFileInfo::exists(base + "/BASEOSTRAL5.MDB")) buildFixture(base, {}, true);
    if (name == "base") return base;
    const QString dir = tmp().path() + "/" + name;
    if (!QFileInfo::exists(dir + "/BASEOSTRAL5.MDB")) buildFixture(dir, fx, false);
    return dir;
}

// Both are needed: the current folder serves relative paths, and Chemin is what openBase and
// jobPictureFile read.
void useFolder(const QString& dir) {
    QDir::setCurrent(dir);
    Module1.Chemin = dir;
}

template <class F> F& win() { return Forms::get<F>(); }

std::array<int, 10> chart() { return Module1.chartScores(); }

// Answers the statements in order: "B" Beaucoup, "U" Un peu, "P" Pas du
// tout, "S" je ne sais pas.
void answerStatements(const QString& answers) {
    auto& f = win<FrmQuest>();
    // Any letter other than S, B or U clicks Pas du tout.
    for (QChar a : answers) {
        if (a == 'S') testing::click(f.LabSaisPas);
        else testing::click(f.LabReponse[a == 'B' ? 0 : a == 'U' ? 1 : 2]);
    }
}

} // namespace

// Qt Test runs the private slots in declaration order. Each name_data slot fills the rows its test
// reads with QFETCH, and init and cleanup run around every test.
class TestQuest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scoringByCode_data();
    void scoringByCode();
    void barWidths_data();
    void barWidths();
    void reportDateInFrench();

    void introSavesCheminAndText();
    void identificationMessages_data();
    void identificationMessages();
    void identControls_data();
    void identControls();
    void figureFrameMovesAndNameKeptAsTyped();
    void windowControls_data();
    void windowControls();
    void reportPageControls_data();
    void reportPageControls();

    void statementAnswerAndUndo();
    void smileyFollowsThePointer();
    void smileyClearOfItsCaption_data();
    void smileyClearOfItsCaption();
    void pasDuToutWarning_data();
    void pasDuToutWarning();
    void saisPasWarningComesAgainAfterFive();
    void statementsEndAfterTheFortieth();
    void undoLinkPointers_data();
    void undoLinkPointers();

    void girlsAndBoysTables_data();
    void girlsAndBoysTables();
    void jobUndoAndNonWarningOnce();
    void jobRestartKeepsStatementScores();

    void choiceTextsAndUndoTakesBackItsOwnPoints();
    void choicesWithoutFamiliesScoreNothing();
    void choiceStopsAfterTwenty();

    void wholeRun();
    void resultsPrintSetting_data();
    void resultsPrintSetting();
    void familyDescriptionsAndExtraRows();
    void familyRowsOfChartAndReport_data();
    void familyRowsOfChartAndReport();
    void missingDataStops_data();
    void missingDataStops();

    void reportPages();
    void previewChainUnwinds();
    void printThisPage();
    void printFailureShowsMessageOnly();
    void doubleClickPrintsOnce();
    void clickDuringNoticeActsAfter();
    void doubleClickOnImprimerPrintsOnce();
    void printWholeReport();
    void printedReportThroughPdf();

    void suiteStatementsInsidePageTwoFrame_data();
    void suiteStatementsInsidePageTwoFrame();
    void suiteJobsInsidePageThreeFrames_data();
    void suiteJobsInsidePageThreeFrames();
    void suiteDataAndGallery();
};

void TestQuest::initTestCase() {
    // The base is built once before any test. A temporary folder that cannot be made stops the run
    // here.
    QVERIFY(tmp().isValid());
    fixtureDir("base");
}

void TestQuest::init() {
    // Every test starts from a reset program on the base folder, so a test that changes folder or
    // state affects only itself.
    testing::resetProgram();
    useFolder(fixtureDir("base"));
}

void TestQuest::cleanup() { testing::resetProgram(); }

// ---- Rules ----

void TestQuest::scoringByCode_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("chartRow");  // -1: no family
    // chartRow is the index in chartScores order: AGR is 0, SOI is 8 and COM is 9.
    QTest::newRow("AGR") << "AGR" << 0;
    QTest::newRow("COM") << "COM" << 9;
    QTest::newRow("SOI") << "SOI" << 8;
    // Codes must match exactly: a wrong case, a trailing blank or an empty code all miss.
    QTest::newRow("lower case") << "com" << -1;
    QTest::newRow("trailing blank") << "COM " << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestQuest::scoringByCode() {
    QFETCH(QString, code);
    QFETCH(int, chartRow);
    ProgramState& m = Module1;
    m.addPoints(code, 2);
    // Only the matched family moves, to 2. A miss leaves all ten scores at 0.
    for (int i = 0; i < 10; ++i) QCOMPARE(chart()[i], i == chartRow ? 2 : 0);
    // Taking back more than was given leaves 0, never less.
    m.addPoints(code, -4);
    for (int s : chart()) QCOMPARE(s, 0);
}

void TestQuest::barWidths_data() {
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QList<int>>("widths");
    // When every score is zero, the scale falls back to 10, so there is no division by zero and
    // every width is 0.
    QTest::newRow("all zero") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // A best of 4 is under 5, so the scale is 10: 4/10*6140 = 2456.
    QTest::newRow("best 4") << QList<int>{4, 0, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{2456, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // A best of 5 sets the scale itself, so the other width is 3/5*6140 = 3684.
    QTest::newRow("best 5, other 3") << QList<int>{0, 5, 3, 0, 0, 0, 0, 0, 0, 0} << QList<int>{0, 6140, 3684, 0, 0, 0, 0, 0, 0, 0};
    // 3/7*6140 = 2631.4, which rounds down to 2631.
    QTest::newRow("best 7, other 3") << QList<int>{3, 0, 0, 0, 0, 0, 0, 0, 0, 7} << QList<int>{2631, 0, 0, 0, 0, 0, 0, 0, 0, 6140};
    // Equal best scores both get the full 6140.
    QTest::newRow("two best") << QList<int>{9, 0, 0, 0, 9, 0, 0, 0, 0, 0} << QList<int>{6140, 0, 0, 0, 6140, 0, 0, 0, 0, 0};
}

void TestQuest::barWidths() {
    QFETCH(QList<int>, scores);
    QFETCH(QList<int>, widths);
    std::array<int, 10> s{};
    for (int i = 0; i < 10; ++i) s[i] = scores[i];
    const std::array<int, 10> w = quest::barWidths(s);
    for (int i = 0; i < 10; ++i) QCOMPARE(w[i], widths[i]);
}

void TestQuest::reportDateInFrench() {
    // The default locale is set here and restored at the end, because reportDate follows it and
    // later tests would see it.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(reportDate(QDate(2004, 3, 5)), QStringLiteral("5 mars 2004"));
    QCOMPARE(reportDate(QDate(2026, 12, 31)), QString::fromUtf8("31 décembre 2026"));
    QLocale::setDefault(QLocale::system());
}

// ---- Identification ----

void TestQuest::introSavesCheminAndText() {
    testing::FakeServices fake;
    // Chemin is cleared so the check in the first step proves that the activity sets it to the
    // current folder.
    Module1.Chemin.clear();
    // The first function starts the activity. The steps then act in turn on the windows it opens.
    const bool ok = testing::runScript([] { shell::runActivity(activity()); },
        {[] {
             auto& intro = win<shell::FrmIntro>();
             QCOMPARE(Module1.Chemin, QDir::currentPath());
             QVERIFY(intro.LabInfo->caption().startsWith(QString::fromUtf8("Ce questionnaire a pour but de faire apparaître tes goûts en matière")));
             QVERIFY(intro.LabInfo->caption().contains(QString::fromUtf8("professionnelles.\r\nTu vas indiquer")));
             QVERIFY(intro.LabInfo->caption().endsWith(QString::fromUtf8("ce que tu aimes faire.")));
             testing::click(intro.CmdOK);
         },
         [] {
             QVERIFY(win<FrmIdent>().isVisible());
             // Focus may be absent entirely when no window of the program is active.
             QVERIFY(win<FrmIdent>().TxbNom->hasFocus() || !QApplication::focusWidget());
             win<FrmIdent>().close();  // the close box ends the run without a question
         }});
    QVERIFY(ok);
    QVERIFY(Program::ending());
    // Closing through the close box ends the run without any message.
    QVERIFY(fake.messages.isEmpty());
}

void TestQuest::identificationMessages_data() {
    QTest::addColumn<int>("figure");  // -1 none
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // With no figure chosen, the figure message comes first even when a name is typed.
    QTest::newRow("nothing") << -1 << "" << QString::fromUtf8("Tu as oublié d'indiquer si tu es un Garçon ou une Fille !");
    QTest::newRow("name only") << -1 << "Léa" << QString::fromUtf8("Tu as oublié d'indiquer si tu es un Garçon ou une Fille !");
    // A figure without a name brings the first-name message instead.
    QTest::newRow("figure only") << 1 << "" << QString::fromUtf8("Tu as oublié d'indiquer ton prénom !");
}

void TestQuest::identificationMessages() {
    QFETCH(int, figure);
    QFETCH(QString, name);
    QFETCH(QString, message);
    testing::FakeServices fake;
    auto& f = win<FrmIdent>();
    f.show();
    if (figure >= 0) testing::click(f.LabIdent[figure]);
    f.TxbNom->setText(name);
    testing::click(f.CmdSuite);
    // Exactly one message each time, titled with the program's name and offering only an OK
    // button.
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, message);
    QCOMPARE(fake.messages[0].title, QString::fromUtf8("Questionnaire d'intérêts"));
    QCOMPARE(fake.messages[0].buttons, MsgButtons::OK);
    // The window stays open, keeps what was typed, and does not open the statements.
    QVERIFY(f.isVisible());
    QCOMPARE(f.TxbNom->text(), name);
    QVERIFY(!Forms::exists<FrmQuest>() || !win<FrmQuest>().isVisible());
}

// The identification window's control table.
void TestQuest::identControls_data() {
    // Columns are the window, the control name, the index (-1 for a single control), the place in
    // twips, the caption, and an optional font and colour look. A nullptr caption is not checked.
    testing::controlColumns();
    using testing::controlRow;
    controlRow("FrmIdent", "LabIdent", 0, QRect(1800, 1200, 1335, 1695), "");
    controlRow("FrmIdent", "LabIdent", 1, QRect(4080, 1200, 1335, 1695), "");
    controlRow("FrmIdent", "TxbNom", -1, QRect(3600, 3480, 2775, 375), "");
    controlRow("FrmIdent", "CmdSuite", -1, QRect(4080, 4200, 2415, 495), "Continuer  >>>");
    controlRow("FrmIdent", "LabConsi", -1, QRect(120, 1920, 1335, 735), "Clique sur l'icone et tape ton prénom",
               testing::look(QStringLiteral("MS Sans Serif"), 8.25, forms::Bold, 0x0000C0));
    controlRow("FrmIdent", "ImaPtiRat", -1, QRect(120, 2640, 480, 480), nullptr);
}

void TestQuest::identControls() {
    auto& f = win<FrmIdent>();
    f.show();
    // The text is empty when every row for this window matches. Otherwise it names what differs.
    const QString differs = testing::controlDiffers(&f);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

namespace {

// Places go through whole pixels (15 twips each).
QRect grid(int l, int t, int w, int h) {
    // Negative values pass through unrounded and leave that side unchecked, as -1 does for a width
    // the load sets.
    auto g = [](int v) { return v < 0 ? v : twips(px(v)); };
    return QRect(g(l), g(t), g(w), g(h));
}

// A line's row: its two ends in place of a rectangle.
QRect ends(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); }

QString checkedControls(QWidget* window) {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, place);
    // Line controls have no rectangle, so their place is compared by end points. Every other
    // control goes through controlDiffers.
    if (auto* line = dynamic_cast<forms::Line*>(testing::control(window, name, index))) {
        auto text = [](const QLine& l) { return QStringLiteral("%1,%2-%3,%4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2()); };
        // A QRect built from two points returns the second point as bottomRight, so the row's two
        // ends come back exactly.
        const QLine want(place.topLeft(), place.bottomRight());
        return line->points() == want ? QString()
                                      : QStringLiteral("ends %1, not %2").arg(text(line->points()), text(want));
    }
    return testing::controlDiffers(window);
}

} // namespace

// The control tables of the statements, job pictures, choices, results and
// family windows, as each window shows once loaded (a caption the load
// replaces and a size the load sets are not checked).
void TestQuest::windowControls_data() {
    testing::controlColumns();
    using testing::controlRow;
    // The undo caption is passed as UTF-8 bytes, because controlRow takes a C string.
    const QString undo = QString::fromUtf8("Clique ici pour revenir en arrière si tu t'es trompé");
    const QByteArray undoText = undo.toUtf8();

    // The statement caption is replaced at load, so only its place and look are checked.
    controlRow("FrmQuest", "LabQuest", -1, grid(2400, 2760, 5895, 1455), nullptr,
               testing::look(kComicSansMS, 18, 0, 0x00FFFF));
    controlRow("FrmQuest", "LabNumItem", -1, grid(1200, 2640, 375, 375), "1", testing::look(kArial, 12, Bold, 0x0000FF));
    controlRow("FrmQuest", "LabTotItem", -1, grid(9120, 2640, 375, 375), "40", testing::look(kArial, 12, Bold, 0x000080));
    controlRow("FrmQuest", "LabReponse", 0, grid(1320, 5160, 2415, 495), "");
    controlRow("FrmQuest", "LabReponse", 1, grid(3960, 5160, 2415, 495), "");
    controlRow("FrmQuest", "LabReponse", 2, grid(6600, 5160, 2655, 495), "");
    controlRow("FrmQuest", "LabSaisPas", -1, grid(3720, 6120, 3015, 375), "");
    // Each smiley sits 120 twips right of its zone's left edge, for example 1440 against 1320, and
    // shares the zone's top.
    controlRow("FrmQuest", "PicSmiley", 0, grid(1440, 5160, 480, 480), nullptr);
    controlRow("FrmQuest", "PicSmiley", 1, grid(4080, 5160, 480, 480), nullptr);
    controlRow("FrmQuest", "PicSmiley", 2, grid(6720, 5160, 480, 480), nullptr);
    controlRow("FrmQuest", "LabRectif", -1, grid(2280, 6720, 5535, 255), undoText.constData(),
               testing::look(kMsSansSerif, 9.75, 0, 0x800000));
    controlRow("FrmQuest", "LabConsi", -1, grid(960, 6120, 1455, 615), "Clique sur une réponse",
               testing::look(kArial, 11.25, Bold, 0x0000C0));
    controlRow("FrmQuest", "ImaPtiRat", -1, grid(360, 6240, 480, 480), nullptr);
    controlRow("FrmQuest", "CmdQuit", -1, grid(8880, 6240, 1335, 735), "Quitter");

    controlRow("FrmMetier", "PicMetier", -1, grid(1440, 2280, 4575, 3255), nullptr);
    controlRow("FrmMetier", "LabMetier", -1, grid(1440, 5640, 4575, 375), nullptr,
               testing::look(kArial, 11.25, Bold, 0xC00000));
    controlRow("FrmMetier", "LabNumImage", -1, grid(1080, 1800, 375, 375), "1", testing::look(kArial, 12, Bold, 0x0000C0));
    controlRow("FrmMetier", "LabTotImage", -1, grid(1560, 1800, 615, 255), "/ 40", testing::look(kArial, 12, Bold, 0xC00000));
    controlRow("FrmMetier", "LabReponse", 0, grid(7440, 2880, 1575, 615), "");
    controlRow("FrmMetier", "LabReponse", 1, grid(7440, 4200, 1575, 615), "");
    controlRow("FrmMetier", "LabReponse", 2, grid(7080, 5520, 2415, 495), "");
    controlRow("FrmMetier", "LabRectif", -1, grid(960, 6360, 5295, 375), undoText.constData(),
               testing::look(kArial, 12, 0, 0xC00000));
    controlRow("FrmMetier", "CmdQuit", -1, grid(7320, 6480, 2055, 735), "Quitter");

    controlRow("FrmMetier2", "ImaMetier", 0, grid(720, 2160, 2535, 2055), nullptr);
    controlRow("FrmMetier2", "ImaMetier", 1, grid(4020, 2160, 2490, 2055), nullptr);
    controlRow("FrmMetier2", "ImaMetier", 2, grid(7290, 2160, 2490, 2055), nullptr);
    const int nameLeft[3] = {720, 3960, 7200};
    for (int i = 0; i < 3; ++i)
        controlRow("FrmMetier2", "LabMetier", i, grid(nameLeft[i], 4320, 2535, 255), nullptr,
                   testing::look(kArial, 9.75, Bold, 0xC00000));
    controlRow("FrmMetier2", "LabNumSerie", -1, grid(720, 1680, 375, 255), "1", testing::look(kArial, 12, Bold, 0x0000C0));
    controlRow("FrmMetier2", "LabTotSerie", -1, grid(1080, 1680, 495, 255), "/ 20", testing::look(kArial, 12, Bold, 0x800000));
    controlRow("FrmMetier2", "LabRectif", -1, grid(720, 5760, 5295, 255), undoText.constData(),
               testing::look(kArial, 12, 0, 0x800000));
    controlRow("FrmMetier2", "CmdQuit", -1, grid(8280, 5640, 1815, 735), "Quitter");

    // The bars' widths come from the scores at load.
    const int barTop[10] = {2400, 2850, 3375, 3900, 4440, 4950, 5520, 6075, 6600, 7080};
    // Each family zone is given as left, top and width in twips, and every zone is 375 high.
    const int zone[10][3] = {{1200, 2280, 3015}, {1200, 2760, 3015}, {1080, 3360, 3015}, {1080, 3840, 3015},
                             {1080, 4350, 3015}, {1200, 4920, 3015}, {2520, 5475, 1695}, {1560, 6000, 2655},
                             {720, 6480, 3495},  {2640, 7050, 1575}};
    for (int i = 0; i < 10; ++i) {
        // A width of -1 is left unchecked, because the bar's width is set at load from the scores.
        controlRow("FrmResultat", "LabResult", i, grid(4320, barTop[i], -1, 255), "");
        controlRow("FrmResultat", "LabFamille", i, grid(zone[i][0], zone[i][1], zone[i][2], 375), "");
    }
    controlRow("FrmResultat", "LabConsi", -1, grid(1680, 8040, 2415, 615), "Clique sur une famille pour en savoir plus",
               testing::look(kArial, 9.75, Bold | Italic, 0x0000C0));
    controlRow("FrmResultat", "Image1", -1, grid(1080, 8040, 480, 480), nullptr);
    controlRow("FrmResultat", "CmdImprim", 0, grid(4200, 7920, 2535, 615), "           Aperçu avant impression");
    controlRow("FrmResultat", "CmdImprim", 1, grid(7440, 7920, 1815, 615), "        Imprimer");
    controlRow("FrmResultat", "PicImpr", 0, grid(4250, 8000, 480, 480), nullptr);
    controlRow("FrmResultat", "PicImpr", 1, grid(7500, 8000, 480, 480), nullptr);
    controlRow("FrmResultat", "CmdQuit", -1, grid(9720, 7920, 1575, 735), "Quitter");

    controlRow("FrmDescription", "LabFamille", -1, grid(600, 600, 7575, 495), nullptr,
               testing::look(kComicSansMS, 15.75, 0, 0x800080));
    controlRow("FrmDescription", "LabDescription", -1, grid(480, 1920, 3615, 3015), nullptr,
               testing::look(kComicSansMS, 12, 0, 0x800080));
    controlRow("FrmDescription", "LabMetier", -1, grid(5040, 1920, 3015, 2895), nullptr,
               testing::look(kComicSansMS, 12, 0, 0x000080));
    controlRow("FrmDescription", "CmdOK", -1, grid(3720, 5160, 1455, 495), "OK");
}

void TestQuest::windowControls() {
    QFETCH(QString, window);
    testing::FakeServices fake;
    Form* f = nullptr;
    // Each name maps to its window. An unknown name leaves f null and fails the check that
    // follows.
    if (window == "FrmQuest") f = &win<FrmQuest>();
    else if (window == "FrmMetier") f = &win<FrmMetier>();
    else if (window == "FrmMetier2") f = &win<FrmMetier2>();
    else if (window == "FrmResultat") f = &win<FrmResultat>();
    else if (window == "FrmDescription") f = &win<FrmDescription>();
    QVERIFY2(f, qPrintable(window));
    // Showing the window loads it, so the captions and sizes set at load are in place before the
    // comparison.
    f->show();
    const QString differs = checkedControls(f);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// The three report pages: their common frame at each page's places, then
// each page's own controls (a size or place the load sets is not checked).
void TestQuest::reportPageControls_data() {
    testing::controlColumns();
    using testing::controlRow;
    // Places of the parts all three pages share. An empty suite rect marks the last page, which
    // has no Suite button.
    struct Page {
        const char* window;
        int dateTop;
        QRect imprim, suite, retour;
        QPoint notice;
    };
    const Page pages[3] = {
        {"FrmImpr", 1200, {10440, 6360, 1095, 615}, {10440, 7200, 1095, 375}, {10440, 7800, 1095, 375}, {2760, 3720}},
        {"FrmImpr2", 1200, {9360, 6840, 1095, 615}, {9360, 7680, 1095, 375}, {9360, 8280, 1095, 375}, {2280, 3960}},
        {"FrmImpr3", 1080, {11160, 7080, 1095, 615}, {}, {11160, 7920, 1095, 375}, {3360, 4200}},
    };
    auto at = [](const QRect& r) { return grid(r.x(), r.y(), r.width(), r.height()); };
    // Texts whose colour is not named are the default black.
    for (const Page& p : pages) {
        controlRow(p.window, "Image1", 1, grid(3360, 120, 5925, 1125), nullptr);
        controlRow(p.window, "Image1", 2, grid(3840, 1320, 4680, 735), nullptr);
        controlRow(p.window, "LabPrenom", -1, grid(4680, 1440, 3495, 375), nullptr,
                   testing::look(kComicSansMS, 14.25, 0, 0x00FFFF));
        controlRow(p.window, "LabDate", -1, grid(480, p.dateTop, 2895, 255), nullptr, testing::look(kArial, 8.25, 0, 0x000000));
        controlRow(p.window, "CmdImprim", -1, at(p.imprim), "Imprimer cette page");
        // FrmImpr3 gets no Suite row.
        if (!p.suite.isEmpty()) controlRow(p.window, "CmdSuite", -1, at(p.suite), "Suite >>");
        controlRow(p.window, "CmdRetour", -1, at(p.retour), "Retour");
        controlRow(p.window, "FraMessImpr", -1, grid(p.notice.x(), p.notice.y(), 6615, 855), "");
        controlRow(p.window, "LabMessImpr", -1, grid(240, 240, 6135, 495), "Envoi de la page vers l'imprimante...",
                   testing::look(kMsSansSerif, 12, 0, 0x00FFFF));
    }

    controlRow("FrmImpr", "Image1", 3, grid(360, 1680, 2685, 915), nullptr);
    controlRow("FrmImpr", "Shape1", -1, grid(600, 2520, 9735, 4455), nullptr);
    const QString titles = testing::look(kMsSansSerif, 8.25, Italic, 0x000000);
    controlRow("FrmImpr", "LabTitrInter", 0, grid(3720, 2640, 1215, 375), "Intérêts PEU marqués", titles);
    controlRow("FrmImpr", "LabTitrInter", 1, grid(5520, 2640, 2295, 375), "Intérêts MOYENNEMENT marqués", titles);
    controlRow("FrmImpr", "LabTitrInter", 2, grid(7920, 2760, 1815, 375), "Intérêts TRES marqués", titles);
    // The two column dividers are checked by their ends, from 2880 down to 6720.
    controlRow("FrmImpr", "Line1", 0, ends(5640, 2880, 5640, 6720), nullptr);
    controlRow("FrmImpr", "Line1", 1, ends(7800, 2880, 7800, 6720), nullptr);
    const struct { const char* caption; int left, width; } fams[10] = {
        {"Agriculture - Horticulture", 720, 2535}, {"Bâtiment - Gros oeuvre", 720, 2535},
        {"Bâtiment - Second oeuvre", 840, 2535},   {"Matériaux - Industrie", 840, 2535},
        {"Matériaux - Artisanat", 840, 2535},      {"Maintenance Réparation", 840, 2535},
        {"Alimentation Restauration", 840, 2535},  {"Hygiène et entretien", 840, 2535},
        {"Soins - services aux personnes", 360, 3015}, {"Commerce - Transport", 840, 2535}};
    for (int i = 0; i < 10; ++i) {
        // Rows step 360 twips, so row 0 is at 3120 and row 9 at 6360.
        const int top = 3120 + 360 * i;
        controlRow("FrmImpr", "LabFamille", i, grid(fams[i].left, top, fams[i].width, 255), fams[i].caption,
                   testing::look(kArial, 9.75, 0, 0x000000));
        // A width of -1 is left unchecked, because the width comes from the scores at load.
        controlRow("FrmImpr", "LabResult", i, grid(3480, top, -1, 255), "");
    }
    controlRow("FrmImpr", "Image1", 4, grid(360, 7440, 4650, 660), nullptr);
    controlRow("FrmImpr", "LabCommentaire", -1, grid(480, 8040, 9735, 5895), nullptr);

    const QString title = testing::look(kArial, 12, Bold, 0x800000);
    controlRow("FrmImpr2", "LabTitr", -1, grid(600, 2040, 3735, 375), "Le détail de tes réponses :", title);
    // A height of -1 is left unchecked: the frame grows with its texts, as reportPages measures.
    controlRow("FrmImpr2", "Shape1", -1, grid(240, 2520, 10935, -1), nullptr);
    controlRow("FrmImpr2", "LabReponse1", -1, grid(2640, 2640, -1, -1), nullptr);
    controlRow("FrmImpr2", "LabReponse2", -1, grid(7680, 2640, -1, -1), nullptr);
    // Only the left of the third block is fixed. Its top follows the frame above it.
    controlRow("FrmImpr2", "LabReponse3", -1, grid(5760, -1, -1, -1), nullptr);

    controlRow("FrmImpr3", "LabTitr", -1, grid(600, 2040, 3735, 375), "Le détail de tes réponses :", title);
    const int frameLeft[3] = {600, 4080, 7560};
    for (int i = 0; i < 3; ++i) {
        controlRow("FrmImpr3", "Shape1", i, grid(frameLeft[i], 2520, 3255, -1), nullptr);
        // Each block is centred on its frame at load, so only its top holds.
        controlRow("FrmImpr3", "LabReponse", i, grid(-1, 2640, -1, -1), nullptr);
    }
    // The top of the fourth frame follows the tallest of the three frames above it.
    controlRow("FrmImpr3", "Shape1", 3, grid(600, -1, 9015, -1), nullptr);
    controlRow("FrmImpr3", "LabReponse", 3, grid(900, -1, 8655, 4755), nullptr);
}

void TestQuest::reportPageControls() {
    QFETCH(QString, window);
    ReportPage* page = nullptr;
    if (window == "FrmImpr") page = &win<FrmImpr>();
    else if (window == "FrmImpr2") page = &win<FrmImpr2>();
    else if (window == "FrmImpr3") page = &win<FrmImpr3>();
    QVERIFY2(page, qPrintable(window));
    // The page is loaded without being shown. It is unloaded before the verdict, so a failed check
    // still frees it.
    page->load();
    const QString differs = checkedControls(page);
    page->unload();
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void TestQuest::figureFrameMovesAndNameKeptAsTyped() {
    testing::FakeServices fake;
    const bool ok = testing::runScript([] { win<FrmIdent>().showModal(); },
        {[] {
             auto& f = win<FrmIdent>();
             testing::click(f.LabIdent[1]);
             // Index 1 is the girl and index 0 the boy, whose value is spelled Garcon without the
             // cedilla.
             QCOMPARE(Module1.Sexe, QStringLiteral("Fille"));
             // The border moves to the chosen figure and leaves the other.
             QVERIFY(f.LabIdent[1]->border() && !f.LabIdent[0]->border());
             testing::click(f.LabIdent[0]);
             QCOMPARE(Module1.Sexe, QStringLiteral("Garcon"));
             QVERIFY(f.LabIdent[0]->border() && !f.LabIdent[1]->border());
             // Leading and trailing blanks and the apostrophe stay as typed, since Prenom is
             // stored untrimmed.
             f.TxbNom->insert(QString::fromUtf8("  Zoé d'Arc "));
             testing::click(f.CmdSuite);
         },
         [] {
             QVERIFY(win<FrmQuest>().isVisible());
             QCOMPARE(Module1.Prenom, QString::fromUtf8("  Zoé d'Arc "));
             win<FrmQuest>().close();
         }});
    QVERIFY(ok);
    QVERIFY(!Forms::exists<FrmIdent>() || !win<FrmIdent>().isVisible());
}

// ---- Statements ----

void TestQuest::statementAnswerAndUndo() {
    testing::FakeServices fake;
    auto& f = win<FrmQuest>();
    f.show();
    QCOMPARE(f.LabQuest->caption(), QStringLiteral("Phrase 1"));
    QCOMPARE(f.LabNumItem->caption(), QStringLiteral("1"));
    QCOMPARE(f.LabTotItem->caption(), QStringLiteral("40"));
    QVERIFY(!f.LabRectif->visible());
    testing::click(f.LabReponse[0]);  // Beaucoup, AGR
    QCOMPARE(f.LabNumItem->caption(), QStringLiteral("2"));
    QCOMPARE(Module1.ScoreAGR, 2);
    QCOMPARE(Module1.NbBeaucoup, 1);
    QCOMPARE(Module1.ActivBeaucoup[1], QStringLiteral("Phrase 1"));
    QVERIFY(f.LabRectif->visible());
    testing::click(f.LabRectif);
    QCOMPARE(f.LabNumItem->caption(), QStringLiteral("1"));
    QCOMPARE(f.LabQuest->caption(), QStringLiteral("Phrase 1"));
    QCOMPARE(Module1.ScoreAGR, 0);
    QCOMPARE(Module1.NbBeaucoup, 0);
    QVERIFY(!f.LabRectif->visible());
    // "Pas du tout" after a "Beaucoup", then undo: no score changes.
    testing::click(f.LabReponse[1]);     // Un peu, AGR
    testing::click(f.LabReponse[2]);     // Pas du tout, BA1
    testing::click(f.LabRectif);
    // Un peu on AGR gave 1. Pas du tout on BA1 gave 0 and cleared the last points, so the undo
    // took nothing back.
    QCOMPARE(Module1.ScoreAGR, 1);
    QCOMPARE(Module1.ScoreBA1, 0);
    QCOMPARE(Module1.NbPasDuTout, 0);
    QCOMPARE(Module1.NbUnPeu, 1);
    // A lower-case code, a trailing blank, an empty field: filed, no score.
    testing::click(f.LabReponse[2]);     // statement 2
    answerStatements("BBB");             // 3, 4, 5 (ma2)
    QCOMPARE(Module1.NbBeaucoup, 3);
    QCOMPARE(Module1.ActivBeaucoup[3], QStringLiteral("Phrase 5"));
    // Row 5 reads ma2, which matches no code, so MA2 stays at 0 while row 4 gives MA1 its 2.
    QCOMPARE(Module1.ScoreMA2, 0);
    QCOMPARE(Module1.ScoreMA1, 2);
}

void TestQuest::smileyFollowsThePointer() {
    auto& f = win<FrmQuest>();
    f.show();
    for (int i = 0; i < 3; ++i) QVERIFY(!f.PicSmiley[i]->visible());
    // Entering a zone shows its own smiley and no other.
    testing::moveTo(f.LabReponse[1]);
    QVERIFY(f.PicSmiley[1]->visible());
    // A point on the window itself, outside every control, hides all three smileys.
    testing::moveTo(&f, QPoint(5, 200));
    for (int i = 0; i < 3; ++i) QVERIFY(!f.PicSmiley[i]->visible());
}

void TestQuest::smileyClearOfItsCaption_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Beaucoup") << 0;
    QTest::newRow("Un peu") << 1;
    QTest::newRow("Pas du tout") << 2;
}

// The smiley shown at the left end of an answer button leaves a clear gap
// before the first letter of the button's caption, as the pupil sees it.
void TestQuest::smileyClearOfItsCaption() {
    QFETCH(int, answer);
    auto& f = win<FrmQuest>();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QWidget* zone = f.LabReponse[answer];
    // The band is inset from the zone's edges so the zone's border is not counted.
    const QRect band = zone->geometry().adjusted(2, 3, -2, -3);
    // The window's pixels before the smiley shows, kept as the reference.
    const QImage bare = testing::shownPixels(&f).convertToFormat(QImage::Format_RGB32);
    testing::moveTo(zone);
    QVERIFY(f.PicSmiley[answer]->visible());
    // Waits until a repaint has actually changed what is shown.
    QTRY_VERIFY(testing::shownPixels(&f).convertToFormat(QImage::Format_RGB32) != bare);
    const QImage shown = testing::shownPixels(&f).convertToFormat(QImage::Format_RGB32);
    int smileyRight = -1, captionLeft = -1;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) {
            // Tracks the rightmost pixel within the band that the smiley changed.
            if (shown.pixel(x, y) != bare.pixel(x, y)) smileyRight = qMax(smileyRight, x);
            const QColor c = bare.pixelColor(x, y);
            // Tracks the leftmost near-white pixel of the bare window, taken as the first letter
            // of the caption.
            if (qMin(c.red(), qMin(c.green(), c.blue())) >= 225 && (captionLeft < 0 || x < captionLeft)) captionLeft = x;
        }
    QVERIFY2(smileyRight >= 0, "the smiley is not seen over its button");
    QVERIFY2(captionLeft >= 0, "no caption is seen on the button");
    // Counts the pixels strictly between the smiley's right edge and the caption's left edge.
    const int gap = captionLeft - smileyRight - 1;
    QVERIFY2(gap >= 6, qPrintable(QStringLiteral("%1 pixels between the smiley and the caption").arg(gap)));
    if (answer == 2) testing::snap(&f, "Quest", "04b-statement-smiley");
}

void TestQuest::pasDuToutWarning_data() {
    QTest::addColumn<bool>("restart");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

void TestQuest::pasDuToutWarning() {
    QFETCH(bool, restart);
    testing::FakeServices fake;
    fake.answers = {restart ? MsgResult::Yes : MsgResult::No};
    auto& f = win<FrmQuest>();
    f.show();
    // Two Beaucoup answers, then 19 Pas du tout: the counter reaches 19, one short of the warning.
    answerStatements("BB" + QString(19, 'P'));
    QCOMPARE(fake.messages.size(), 0);
    answerStatements("P");  // the 20th
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].title, QStringLiteral("ATTENTION"));
    QCOMPARE(fake.messages[0].buttons, MsgButtons::YesNo);
    // The text is the warning line, the reason line and the two restart lines, joined with CRLF.
    QCOMPARE(fake.messages[0].text,
             QString::fromUtf8("Tu as répondu très souvent PAS DU TOUT.\r\nJe ne pourrais faire apparaître tes intérêts que s'il y a "
                               "suffisamment de réponses BEAUCOUP ou UN PEU.\r\nVeux-tu reprendre au début ?\r\n"
                               "Clique sur OUI pour recommencer ou NON pour continuer."));
    if (restart) {
        QCOMPARE(f.LabNumItem->caption(), QStringLiteral("1"));
        QCOMPARE(f.LabQuest->caption(), QStringLiteral("Phrase 1"));
        QVERIFY(!f.LabRectif->visible());
        // Yes restarts from the first statement with all counts and scores at zero.
        QCOMPARE(Module1.NbBeaucoup + Module1.NbPasDuTout, 0);
        for (int s : chart()) QCOMPARE(s, 0);
        // This warning does not come again while the window is open.
        answerStatements(QString(25, 'P'));
        QCOMPARE(fake.messages.size(), 1);
    } else {
        // No carries on: 22 answers have been given, so statement 23 shows.
        QCOMPARE(f.LabQuest->caption(), QStringLiteral("Phrase 23"));
        QCOMPARE(Module1.NbPasDuTout, 20);
        // No set the counter to 5, so 14 more answers reach 19 without a message.
        answerStatements(QString(14, 'P'));
        QCOMPARE(fake.messages.size(), 1);
        fake.answers = {MsgResult::No};
        answerStatements("P");  // 15 more
        QCOMPARE(fake.messages.size(), 2);
    }
}

void TestQuest::saisPasWarningComesAgainAfterFive() {
    testing::FakeServices fake;
    // The first warning is answered No and the second Yes.
    fake.answers = {MsgResult::No, MsgResult::Yes};
    auto& f = win<FrmQuest>();
    f.show();
    answerStatements(QString(10, 'S'));
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY(fake.messages[0].text.startsWith(QString::fromUtf8("Tu as répondu très souvent JE NE SAIS PAS.\r\n")));
    // NumItem moves on after the warning check, so the 10th answer still leads to item 11.
    QCOMPARE(f.LabNumItem->caption(), QStringLiteral("11"));
    // No set the counter to 5, and four more answers bring it to 9.
    answerStatements(QString(4, 'S'));
    QCOMPARE(fake.messages.size(), 1);
    answerStatements("S");  // 5 more: again, and Yes restarts
    QCOMPARE(fake.messages.size(), 2);
    QCOMPARE(f.LabNumItem->caption(), QStringLiteral("1"));
    QCOMPARE(Module1.NbSaisPas, 0);
    // Back at 0: the warning comes after 10 more.
    answerStatements(QString(9, 'S'));
    QCOMPARE(fake.messages.size(), 2);
    fake.answers = {MsgResult::No};
    answerStatements("S");
    QCOMPARE(fake.messages.size(), 3);
}

void TestQuest::statementsEndAfterTheFortieth() {
    // The table holds 41 rows: the stage ends after the 40th statement.
    testing::FakeServices fake;
    QString seen;
    const bool ok = testing::runScript([] { win<FrmQuest>().showModal(); },
        {[] { answerStatements(QString(40, 'B')); },
         [&] {
             QVERIFY(win<FrmMetier>().isVisible());
             QVERIFY(!win<FrmQuest>().isVisible());
             seen = Module1.ActivBeaucoup[40];
             win<FrmMetier>().close();
         }});
    QVERIFY2(ok, qPrintable(Program::failures().join(" / ")));
    // Forty answers fill ActivBeaucoup from 1 to 40, and the 41st row is never shown.
    QCOMPARE(Module1.NbBeaucoup, 40);
    QCOMPARE(seen, QStringLiteral("Phrase 40"));
    QVERIFY(fake.messages.isEmpty());
}

void TestQuest::undoLinkPointers_data() {
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("hand");
    // The statements' undo link keeps the usual pointer; those of the job
    // pictures and of the choices have the hand.
    QTest::newRow("statements") << 0 << false;
    QTest::newRow("job pictures") << 1 << true;
    QTest::newRow("choices") << 2 << true;
}

void TestQuest::undoLinkPointers() {
    QFETCH(int, stage);
    QFETCH(bool, hand);
    testing::FakeServices fake;
    QWidget* link = nullptr;
    QWidget* answer = nullptr;
    if (stage == 0) {
        win<FrmQuest>().show();
        link = win<FrmQuest>().LabRectif;
        answer = win<FrmQuest>().LabReponse[0];
    } else if (stage == 1) {
        win<FrmMetier>().show();
        link = win<FrmMetier>().LabRectif;
        answer = win<FrmMetier>().LabReponse[0];
    } else {
        win<FrmMetier2>().show();
        link = win<FrmMetier2>().LabRectif;
        answer = win<FrmMetier2>().ImaMetier[0];
    }
    // WA_SetCursor is set only when a cursor has been given to the widget itself, so false means
    // the link keeps the inherited pointer.
    QCOMPARE(link->testAttribute(Qt::WA_SetCursor), hand);
    // The hand on the link must be the same shape as the one the answers show.
    if (hand) QCOMPARE(link->cursor().shape(), answer->cursor().shape());
    QVERIFY(Program::failures().isEmpty());
}

// ---- Job pictures ----

void TestQuest::girlsAndBoysTables_data() {
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstChoice");
    QTest::newRow("girl") << "Fille" << "Fille 1" << "ChoixF 1";
    QTest::newRow("boy") << "Garcon" << QString::fromUtf8("Garçon 1") << "ChoixG 1";
    // Any Sexe other than Fille, the empty one included, uses the boys' tables.
    QTest::newRow("anything else") << "" << QString::fromUtf8("Garçon 1") << "ChoixG 1";
}

void TestQuest::girlsAndBoysTables() {
    QFETCH(QString, sexe);
    QFETCH(QString, first);
    QFETCH(QString, firstChoice);
    testing::FakeServices fake;
    Module1.Sexe = sexe;
    auto& f = win<FrmMetier>();
    f.show();
    QCOMPARE(f.LabMetier->caption(), first);
    QCOMPARE(f.PicMetier->picture().size(), QSize(305, 217));
    QCOMPARE(f.LabTotImage->caption(), QStringLiteral("/ 40"));
    // The job window is unloaded before the choices open, so each window is checked on its own.
    f.unload();
    auto& c = win<FrmMetier2>();
    c.show();
    QCOMPARE(c.LabMetier[0]->caption(), firstChoice);
    QCOMPARE(c.LabTotSerie->caption(), QStringLiteral("/ 20"));
    QVERIFY2(fake.messages.isEmpty(), qPrintable(Program::failures().join(" / ")));
}

void TestQuest::jobUndoAndNonWarningOnce() {
    testing::FakeServices fake;
    fake.answers = {MsgResult::No};
    auto& f = win<FrmMetier>();
    f.show();
    QVERIFY(!f.LabRectif->visible());
    testing::click(f.LabReponse[0]);  // Oui, AGR
    QCOMPARE(Module1.ScoreAGR, 2);
    QCOMPARE(f.LabNumImage->caption(), QStringLiteral("2"));
    testing::click(f.LabRectif);
    QCOMPARE(f.LabNumImage->caption(), QStringLiteral("1"));
    QCOMPARE(f.LabMetier->caption(), QString::fromUtf8("Garçon 1"));
    QCOMPARE(Module1.ScoreAGR, 0);
    QCOMPARE(Module1.NbOui, 0);
    QVERIFY(!f.LabRectif->visible());
    // Twenty Non answers raise the warning, which the first queued answer, No, closes.
    for (int i = 0; i < 20; ++i) testing::click(f.LabReponse[1]);
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY(fake.messages[0].text.startsWith(QString::fromUtf8("Tu as répondu très souvent NON.\r\n")));
    QVERIFY(fake.messages[0].text.contains(QString::fromUtf8("quelques réponses OUI à des métiers.\r\n")));
    for (int i = 0; i < 15; ++i) testing::click(f.LabReponse[1]);
    QCOMPARE(fake.messages.size(), 1);  // once while the window is open
    // After the undo the Non answers start again at job 1, so the 35th of them is job 35.
    QCOMPARE(Module1.NbNon, 35);
    QCOMPARE(Module1.MetierNon[35], QString::fromUtf8("Garçon 35"));
}

void TestQuest::jobRestartKeepsStatementScores() {
    testing::FakeServices fake;
    // Scores from the statements stage, set before the job window opens.
    Module1.ScoreREP = 5;
    Module1.ScoreCOM = 1;
    auto& f = win<FrmMetier>();
    f.show();
    // Jobs 1 to 6 cover AGR to REP in kFam order, each worth 2, so REP goes from 5 to 7.
    for (int i = 0; i < 6; ++i) testing::click(f.LabReponse[0]);  // Oui: AGR .. REP
    QCOMPARE(Module1.ScoreREP, 7);
    fake.answers = {MsgResult::Yes};
    // The 10th je ne sais pas raises the warning, and the queued Yes restarts the stage.
    for (int i = 0; i < 10; ++i) testing::click(f.LabReponse[2]);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text,
             QString::fromUtf8("Tu as répondu beaucoup JE NE SAIS PAS.\r\nEssaie de répondre par OUI ou par NON \r\n"
                               "sinon je ne pourrais pas traiter tes réponses.\r\nVeux-tu reprendre au début ?\r\n"
                               "Clique sur OUI pour recommencer ou NON pour continuer."));
    // The restart takes back only the job points: the statement scores set before the stage
    // remain.
    QCOMPARE(Module1.ScoreREP, 5);
    QCOMPARE(Module1.ScoreCOM, 1);
    QCOMPARE(Module1.ScoreAGR, 0);
    QCOMPARE(Module1.NbOui + Module1.NbMetierSaisPas, 0);
    QCOMPARE(f.LabNumImage->caption(), QStringLiteral("1"));
    QVERIFY(!f.LabRectif->visible());
    for (int i = 0; i < 12; ++i) testing::click(f.LabReponse[2]);
    QCOMPARE(fake.messages.size(), 1);  // never again
}

// ---- Choices ----

void TestQuest::choiceTextsAndUndoTakesBackItsOwnPoints() {
    Module1.Sexe = QStringLiteral("Fille");
    auto& f = win<FrmMetier2>();
    f.show();
    QCOMPARE(f.LabMetier[1]->caption(), QStringLiteral("ChoixF 2"));
    QVERIFY(!f.LabRectif->visible());
    testing::click(f.ImaMetier[1]);  // row 2: BA1
    // NumChoix holds, as text, the number of choices made.
    QCOMPARE(Module1.NumChoix, QStringLiteral("1"));
    QCOMPARE(Module1.MetierChoisi[1], QStringLiteral("ChoixF 2"));
    // The other two pictures of the series are joined with " et ".
    QCOMPARE(Module1.MetiersAutres[1], QStringLiteral("ChoixF 1 et ChoixF 3"));
    QCOMPARE(Module1.ScoreBA1, 2);
    QCOMPARE(f.LabNumSerie->caption(), QStringLiteral("2"));
    // The next series shows rows 4 to 6.
    QCOMPARE(f.LabMetier[0]->caption(), QStringLiteral("ChoixF 4"));
    QVERIFY(f.LabRectif->visible());
    testing::click(f.LabRectif);
    // The points leave the family they went to; no other family moves.
    for (int s : chart()) QCOMPARE(s, 0);
    QCOMPARE(Module1.NumChoix, QStringLiteral("0"));
    QCOMPARE(f.LabNumSerie->caption(), QStringLiteral("1"));
    QCOMPARE(f.LabMetier[0]->caption(), QStringLiteral("ChoixF 1"));
    QVERIFY(!f.LabRectif->visible());
    testing::click(f.ImaMetier[2]);  // row 3: BA2, same slot
    QCOMPARE(Module1.MetierChoisi[1], QStringLiteral("ChoixF 3"));
    QCOMPARE(Module1.MetiersAutres[1], QStringLiteral("ChoixF 1 et ChoixF 2"));
    QCOMPARE(Module1.ScoreBA2, 2);
    QCOMPARE(Module1.ScoreBA1, 0);
    testing::click(f.ImaMetier[0]);  // row 4: MA1
    QCOMPARE(Module1.MetiersAutres[2], QStringLiteral("ChoixF 5 et ChoixF 6"));
    QCOMPARE(Module1.ScoreMA1, 2);
}

void TestQuest::choicesWithoutFamiliesScoreNothing() {
    // A shape whose choice tables lack the Categorie column.
    useFolder(fixtureDir("nofamilies", {.choiceFamilies = false}));
    auto& f = win<FrmMetier2>();
    f.show();
    // Choosing, undoing and choosing again must all work without the column and score nothing.
    testing::click(f.ImaMetier[0]);
    testing::click(f.LabRectif);
    testing::click(f.ImaMetier[1]);
    for (int s : chart()) QCOMPARE(s, 0);
    QCOMPARE(Module1.MetierChoisi[1], QStringLiteral("ChoixG 2"));
    QVERIFY(Program::failures().isEmpty());
}

void TestQuest::choiceStopsAfterTwenty() {
    testing::FakeServices fake;
    QString lastShown;
    const bool ok = testing::runScript([] { win<FrmMetier2>().showModal(); },
        {[&] {
             auto& f = win<FrmMetier2>();
             // Nineteen choices on the first picture bring series 20, rows 58 to 60, onto the
             // screen.
             for (int k = 1; k < 20; ++k) testing::click(f.ImaMetier[0]);
             lastShown = f.LabMetier[2]->caption();
             QCOMPARE(f.LabNumSerie->caption(), QStringLiteral("20"));
             // The 20th choice, row 60, ends the stage and opens the results.
             testing::click(f.ImaMetier[2]);
         },
         [] {
             QVERIFY(win<FrmResultat>().isVisible());
             testing::click(win<FrmResultat>().CmdQuit);
         }});
    QVERIFY2(ok, qPrintable(Program::failures().join(" / ") + QString::number(fake.messages.size())));
    QCOMPARE(lastShown, QStringLiteral("ChoixG 60"));  // rows past the 60th never shown
    QCOMPARE(Module1.NumChoix, QStringLiteral("20"));
    QCOMPARE(Module1.MetierChoisi[20], QStringLiteral("ChoixG 60"));
    QVERIFY(!Forms::exists<FrmMetier2>() || !win<FrmMetier2>().isVisible());
}

// ---- A whole run ----

void TestQuest::wholeRun() {
    testing::FakeServices fake;
    fake.answers = {MsgResult::No, MsgResult::No};  // the 10th "je ne sais pas", the 20th "Non"
    QList<int> widths;
    const bool ok = testing::runScript([] { win<FrmIdent>().showModal(); },
        {[] {
             auto& f = win<FrmIdent>();
             testing::click(f.LabIdent[0]);
             f.TxbNom->setText(QStringLiteral("Hugo"));
             testing::click(f.CmdSuite);
         },
         [] { answerStatements(QString(10, 'B') + QString(10, 'U') + QString(10, 'P') + QString(10, 'S')); },
         [] {
             auto& f = win<FrmMetier>();
             // Jobs 1 to 20 are answered Oui and jobs 21 to 40 Non, so the 20th Non raises the
             // second warning.
             for (int i = 0; i < 20; ++i) testing::click(f.LabReponse[0]);
             for (int i = 0; i < 20; ++i) testing::click(f.LabReponse[1]);
         },
         [] {
             auto& f = win<FrmMetier2>();
             // The first picture of each series is rows 1, 4, up to 58, which gives two per
             // family.
             for (int k = 0; k < 20; ++k) testing::click(f.ImaMetier[0]);
         },
         [&] {
             auto& r = win<FrmResultat>();
             QVERIFY(r.isVisible());
             for (int i = 0; i < 10; ++i) widths << static_cast<QWidget*>(r.LabResult[i])->width();
             testing::click(r.CmdQuit);
         }});
    QVERIFY(ok);
    const ProgramState& m = Module1;
    // Statements: Beaucoup on rows 1-10, Un peu on 11-20 (rows 5 and 15
    // carry no valid code); jobs: Oui on 1-20; choices: the first picture,
    // two per family.
    const std::array<int, 10> expected{11, 11, 11, 11, 8, 11, 11, 11, 11, 11};
    // The statements give each family 2 + 1 = 3, except MA2 with 0, the jobs add 4 and the choices
    // add 4. That makes 11 for each family and 8 for MA2.
    QCOMPARE(chart(), expected);
    QCOMPARE((QList<int>{m.NbBeaucoup, m.NbUnPeu, m.NbPasDuTout, m.NbSaisPas}), (QList<int>{10, 10, 10, 10}));
    QCOMPARE((QList<int>{m.NbOui, m.NbNon, m.NbMetierSaisPas}), (QList<int>{20, 20, 0}));
    QCOMPARE(m.ActivSaisPas[10], QStringLiteral("Phrase 40"));
    QCOMPARE(m.MetierNon[20], QString::fromUtf8("Garçon 40"));
    QCOMPARE(m.NumChoix, QStringLiteral("20"));
    QCOMPARE(m.MetierChoisi[20], QStringLiteral("ChoixG 58"));
    QCOMPARE(m.MetiersAutres[20], QStringLiteral("ChoixG 59 et ChoixG 60"));
    QList<int> expectedWidths;
    // The best score is 11, so MA2's bar is floor(8/11*6140) = 4465 and every other bar is 6140,
    // compared in whole pixels.
    for (int w : {6140, 6140, 6140, 6140, 4465, 6140, 6140, 6140, 6140, 6140}) expectedWidths << forms::px(w);
    QCOMPARE(widths, expectedWidths);
    QCOMPARE(m.Prenom, QStringLiteral("Hugo"));
    // The two messages are the 10th je ne sais pas and the 20th Non, each answered No.
    QCOMPARE(fake.messages.size(), 2);
    QVERIFY(Program::failures().isEmpty());
}

// ---- Results ----

void TestQuest::resultsPrintSetting_data() {
    QTest::addColumn<bool>("impression");
    QTest::newRow("True") << true;
    QTest::newRow("False") << false;
}

void TestQuest::resultsPrintSetting() {
    QFETCH(bool, impression);
    testing::FakeServices fake;
    // The Fixture matters only for noprint, since the base folder is returned as built, with
    // printing offered.
    useFolder(fixtureDir(impression ? "base" : "noprint", {.impression = false}));
    auto& r = win<FrmResultat>();
    r.show();
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(r.CmdImprim[i]->visible(), impression);
        QCOMPARE(r.PicImpr[i]->visible(), impression);
    }
    QCOMPARE(r.CmdImprim[0]->caption(), QString::fromUtf8("           Aperçu avant impression"));
    QCOMPARE(r.CmdImprim[1]->caption(), QStringLiteral("        Imprimer"));
    // With no scores set in this test, every bar is 0 wide.
    for (int i = 0; i < 10; ++i) QCOMPARE(r.LabResult[i]->width(), 0);
    if (!impression) testing::snap(&r, "Quest", "09b-results-without-printing");
    QVERIFY2(fake.messages.isEmpty(), qPrintable(Program::failures().join(" / ")));
}

void TestQuest::familyDescriptionsAndExtraRows() {
    testing::FakeServices fake;
    // Twelve family rows against eleven slots.
    useFolder(fixtureDir("twelve", {.families = 12}));
    QStringList shown;
    const bool ok = testing::runScript([] { win<FrmResultat>().showModal(); },
        {[] { testing::click(win<FrmResultat>().LabFamille[3]); },
         [&] {
             auto& d = win<FrmDescription>();
             shown << d.LabFamille->caption() << d.LabDescription->caption() << d.LabMetier->caption();
             // The results window stays visible under the description.
             QVERIFY(win<FrmResultat>().isVisible());
             testing::click(d.CmdOK);
         },
         [] { testing::click(win<FrmResultat>().LabFamille[9]); },
         [&] {
             shown << win<FrmDescription>().LabFamille->caption();
             testing::click(win<FrmDescription>().CmdOK);
         },
         [] { testing::click(win<FrmResultat>().CmdQuit); }});
    QVERIFY(ok);
    // Zone 3 shows table row 4, because the rows fill the slots from 0.
    QCOMPARE(shown, (QStringList{"Famille 4", "Description 4", QString::fromUtf8("Métiers 4"), "Famille 10"}));
    QCOMPARE(Module1.IntituleFamille[10], QStringLiteral("Famille 11"));  // the twelfth row left out
    QVERIFY(Program::failures().isEmpty());
}

// The ten families' rows, whole: the family alone with points has the one
// full bar, on its own row of the results chart and of report page 1.
void TestQuest::familyRowsOfChartAndReport_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("barTop");
    QTest::addColumn<QRect>("zone");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("captionLeft");
    QTest::addColumn<int>("captionWidth");
    QTest::addColumn<int>("colour");
    QTest::newRow("AGR") << "AGR" << 0 << 2400 << QRect(1200, 2280, 3015, 375) << "Agriculture - Horticulture" << 720 << 2535 << 0x008000;
    QTest::newRow("BA1") << "BA1" << 1 << 2850 << QRect(1200, 2760, 3015, 375) << QString::fromUtf8("Bâtiment - Gros oeuvre") << 720 << 2535 << 0x800080;
    QTest::newRow("BA2") << "BA2" << 2 << 3375 << QRect(1080, 3360, 3015, 375) << QString::fromUtf8("Bâtiment - Second oeuvre") << 840 << 2535 << 0x800080;
    QTest::newRow("MA1") << "MA1" << 3 << 3900 << QRect(1080, 3840, 3015, 375) << QString::fromUtf8("Matériaux - Industrie") << 840 << 2535 << 0xC00000;
    QTest::newRow("MA2") << "MA2" << 4 << 4440 << QRect(1080, 4350, 3015, 375) << QString::fromUtf8("Matériaux - Artisanat") << 840 << 2535 << 0xC00000;
    QTest::newRow("REP") << "REP" << 5 << 4950 << QRect(1200, 4920, 3015, 375) << QString::fromUtf8("Maintenance Réparation") << 840 << 2535 << 0x0000C0;
    QTest::newRow("ALI") << "ALI" << 6 << 5520 << QRect(2520, 5475, 1695, 375) << "Alimentation Restauration" << 840 << 2535 << 0x0000C0;
    QTest::newRow("HYG") << "HYG" << 7 << 6075 << QRect(1560, 6000, 2655, 375) << QString::fromUtf8("Hygiène et entretien") << 840 << 2535 << 0x00C0C0;
    QTest::newRow("SOI") << "SOI" << 8 << 6600 << QRect(720, 6480, 3495, 375) << "Soins - services aux personnes" << 360 << 3015 << 0x0040C0;
    QTest::newRow("COM") << "COM" << 9 << 7080 << QRect(2640, 7050, 1575, 375) << "Commerce - Transport" << 840 << 2535 << 0x0040C0;
}

void TestQuest::familyRowsOfChartAndReport() {
    QFETCH(QString, family);
    QFETCH(int, row);
    QFETCH(int, barTop);
    QFETCH(QRect, zone);
    QFETCH(QString, caption);
    QFETCH(int, captionLeft);
    QFETCH(int, captionWidth);
    QFETCH(int, colour);
    testing::FakeServices fake;
    ProgramState& m = Module1;
    // Member pointers reach each family's score by its code.
    const QMap<QString, int ProgramState::*> score = {
        {"AGR", &ProgramState::ScoreAGR}, {"BA1", &ProgramState::ScoreBA1}, {"BA2", &ProgramState::ScoreBA2},
        {"MA1", &ProgramState::ScoreMA1}, {"MA2", &ProgramState::ScoreMA2}, {"REP", &ProgramState::ScoreREP},
        {"ALI", &ProgramState::ScoreALI}, {"HYG", &ProgramState::ScoreHYG}, {"SOI", &ProgramState::ScoreSOI},
        {"COM", &ProgramState::ScoreCOM}};
    // A lone 5 is the best score and is not under 5, so it sets the scale and fills the full 6140.
    m.*score[family] = 5;
    auto barWidth = [](QWidget* bar) { return bar->width(); };

    auto& r = win<FrmResultat>();
    r.show();
    for (int i = 0; i < 10; ++i) QCOMPARE(barWidth(r.LabResult[i]), i == row ? forms::px(6140) : 0);
    QCOMPARE(testing::twipsRect(r.LabResult[row]).top(), barTop);
    QCOMPARE(testing::twipsRect(r.LabResult[row]).left(), 4320);
    QCOMPARE(testing::twipsRect(r.LabFamille[row]), zone);
    r.unload();

    auto& p1 = win<FrmImpr>();
    p1.load();
    // Report rows step 360 twips down from 3120.
    const int top = 3120 + 360 * row;
    QCOMPARE(p1.LabFamille[row]->caption(), caption);
    QCOMPARE(testing::twipsRect(p1.LabFamille[row]), QRect(captionLeft, top, captionWidth, 255));
    QCOMPARE(testing::twipsRect(p1.LabResult[row]).topLeft(), QPoint(3480, top));
    QCOMPARE(p1.LabResult[row]->backColor(), bgr(quint32(colour)));
    for (int i = 0; i < 10; ++i) QCOMPARE(barWidth(p1.LabResult[i]), i == row ? forms::px(6140) : 0);
    p1.unload();
    QVERIFY(Program::failures().isEmpty());
}

void TestQuest::missingDataStops_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("missingTable");
    QTest::addColumn<QString>("missingPicture");
    QTest::addColumn<int>("choiceRows");
    QTest::addColumn<int>("stage");  // 0 statements, 1 job pictures, 2 choices, 3 results
    QTest::addColumn<QString>("named");
    QTest::newRow("job picture missing") << "nopicture" << "" << "g1.jpg" << 63 << 1 << "g1.jpg";
    // cg5.jpg belongs to the second series, rows 4 to 6, so the first click reaches it.
    QTest::newRow("choice picture missing") << "nochoicepicture" << "" << "cg5.jpg" << 63 << 2 << "cg5.jpg";
    QTest::newRow("no statement table") << "noquestionnaire" << "Questionnaire" << "" << 63 << 0 << "Questionnaire";
    QTest::newRow("no job table") << "nometiers" << "MetiersG" << "" << 63 << 1 << "MetiersG";
    // Nine choice rows make three series, and the stage goes on to ask for a fourth.
    QTest::newRow("choice table short") << "shortchoices" << "" << "" << 9 << 2 << "Metiers2G";
    QTest::newRow("no family table") << "nofamilytable" << "Familles professionnelles" << "" << 63 << 3
                                     << "Familles professionnelles";
    QTest::newRow("no print setting") << "noimpression" << "Impression" << "" << 63 << 3 << "Impression";
}

void TestQuest::missingDataStops() {
    // The program stops with one message that names what is missing.
    QFETCH(QString, folder);
    QFETCH(QString, missingTable);
    QFETCH(QString, missingPicture);
    QFETCH(int, choiceRows);
    QFETCH(int, stage);
    QFETCH(QString, named);
    testing::FakeServices fake;
    useFolder(fixtureDir(folder, {.choiceRows = choiceRows, .missingTable = missingTable, .missingPicture = missingPicture}));
    // Each stage opens its own window directly, and the one step only clicks through the choices.
    testing::runScript(
        [stage] {
            if (stage == 0) win<FrmQuest>().showModal();
            else if (stage == 1) win<FrmMetier>().showModal();
            else if (stage == 2) win<FrmMetier2>().showModal();
            else win<FrmResultat>().showModal();
        },
        {[stage] {
            // The choices go on until a series runs out of rows or reaches
            // the missing picture.
            if (stage == 2)
                for (int k = 0; k < 3 && !Program::ending(); ++k) testing::click(win<FrmMetier2>().ImaMetier[0]);
        }});
    // The run ends with exit code 1 and a single recorded failure naming what is missing. The one
    // message shown has that same text.
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 1);
    QCOMPARE(Program::failures().size(), 1);
    QVERIFY2(Program::failures()[0].contains(named), qPrintable(Program::failures()[0]));
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, Program::failures()[0]);
}

// ---- Report ----

namespace {
// Twips go through whole pixels: equal to within one pixel.
bool near(int a, int b) { return qAbs(a - b) <= 15; }
}

void TestQuest::reportPages() {
    // A shape whose family 2 has a null Description.
    useFolder(fixtureDir("nulldescription", {.nullDescription = true}));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ProgramState& m = Module1;
    m.Prenom = QString::fromUtf8("Léa");
    m.ScoreAGR = 7;
    m.ScoreCOM = 3;
    // The lists are 1-based: one entry at index 1 with a count of 1.
    m.ActivUnPeu[1] = QStringLiteral("Phrase 9");
    m.NbUnPeu = 1;
    m.MetierOui[1] = QStringLiteral("Fille 1");
    m.MetierOui[2] = QStringLiteral("Fille 2");
    m.NbOui = 2;
    m.NumChoix = QStringLiteral("2");
    m.MetierChoisi[1] = QStringLiteral("A");
    m.MetiersAutres[1] = QStringLiteral("B et C");
    m.MetierChoisi[2] = QStringLiteral("D");
    m.MetiersAutres[2] = QStringLiteral("E et F");

    auto& p1 = win<FrmImpr>();
    p1.load();
    QCOMPARE(p1.LabPrenom->caption(), QString::fromUtf8("Léa"));
    QCOMPARE(p1.LabDate->caption(), QStringLiteral("Date : ") + QLocale().toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy")));
    auto barPx = [&](int i) { return static_cast<QWidget*>(p1.LabResult[i])->width(); };
    // AGR's 7 is the best and sets the scale, so AGR gets the full width. COM's 3 gives
    // floor(3/7*6140) = 2631, and MA2 with no points gets 0.
    QCOMPARE(barPx(0), forms::px(6140));
    QCOMPARE(barPx(9), forms::px(2631));
    QCOMPARE(barPx(4), 0);
    QString desc;
    for (int i = 1; i <= 10; ++i)
        desc += i == 2 ? QStringLiteral("Famille 2 : \r\n") : QStringLiteral("Famille %1 : Description %1\r\n").arg(i);
    desc += QStringLiteral("\r\n");
    QCOMPARE(p1.LabCommentaire->caption(), desc);
    // The two column lines are grey, between the rows as across them.
    const QImage page1 = p1.pageImage();
    // 3430 twips lies between row 0, which ends at 3120 + 255 = 3375, and row 1 at 3480, so the
    // lines must also show in the gap.
    for (int x : {5640, 7800}) QCOMPARE(page1.pixelColor(forms::px(x), forms::px(3430)), QColor(0x80, 0x80, 0x80));
    p1.unload();

    auto& p2 = win<FrmImpr2>();
    p2.load();
    QCOMPARE(p2.LabReponse1->caption(), QString::fromUtf8("Tu as répondu que tu aimais BEAUCOUP : \r\n(Aucune activité proposée)"));
    // An empty line follows the heading before the entries.
    QCOMPARE(p2.LabReponse2->caption(), QString::fromUtf8("Tu as répondu que tu aimais UN PEU :\r\n\r\nPhrase 9"));
    QCOMPARE(p2.LabReponse3->caption(),
             QString::fromUtf8("Tu as répondu que tu n'aimais PAS DU TOUT :\r\n(Aucune activité proposée)\r\n\r\n"
                               "Tu as répondu que tu ne savais pas :\r\n(Aucune activité proposée)"));
    // The frame's height is the taller of the two blocks plus 500 twips.
    QVERIFY(near(p2.Shape1->height(), qMax(p2.LabReponse1->height(), p2.LabReponse2->height()) + 500));
    // The third block starts 300 twips below the frame's bottom.
    QVERIFY(near(p2.LabReponse3->top(), 2520 + p2.Shape1->height() + 300));
    QVERIFY(near(p2.LabReponse3->left(), 5760));
    p2.unload();

    auto& p3 = win<FrmImpr3>();
    p3.load();
    QCOMPARE(p3.LabReponse[0]->caption(),
             QString::fromUtf8("Tu as répondu que\r\ntu aimerais exercer ces métiers : \r\n\r\nFille 1\r\nFille 2"));
    QCOMPARE(p3.LabReponse[1]->caption(),
             QString::fromUtf8("Tu as répondu que\r\n tu N'aimerais PAS exercer ces métiers :\r\n(Aucun métier proposé)"));
    QCOMPARE(p3.LabReponse[3]->caption(),
             QString::fromUtf8("Tu as choisi ce métier plutôt que les deux autres :\r\nA plutôt que B et C\r\nD plutôt que E et F"));
    int tallest = 0;
    for (int i = 0; i < 3; ++i) tallest = qMax(tallest, p3.Shape1[i]->height());
    // The choices' frame starts 300 twips below the tallest of the three frames above it.
    QVERIFY(near(p3.Shape1[3]->top(), 2520 + tallest + 300));
    QVERIFY(near(p3.LabReponse[3]->left(), 900));
    // That frame is 700 twips taller than its text block.
    QVERIFY(near(p3.Shape1[3]->height(), p3.LabReponse[3]->height() + 700));
    p3.unload();
    QLocale::setDefault(QLocale::system());
}

void TestQuest::previewChainUnwinds() {
    testing::FakeServices fake;
    const bool ok = testing::runScript([] { win<FrmResultat>().showModal(); },
        {[] { testing::click(win<FrmResultat>().CmdImprim[0]); },
         [] {
             // The first page opens over the results, which stay visible.
             QVERIFY(win<FrmImpr>().isVisible());
             QVERIFY(win<FrmResultat>().isVisible());
             testing::click(win<FrmImpr>().CmdSuite);
         },
         [] {
             // Suite hides page 1 before page 2 shows.
             QVERIFY(!win<FrmImpr>().isVisible());
             testing::click(win<FrmImpr2>().CmdSuite);
         },
         [] {
             QVERIFY(win<FrmImpr3>().isVisible());
             // Page 3 has no Suite button at all.
             QVERIFY(!win<FrmImpr3>().CmdSuite);
             testing::click(win<FrmImpr3>().CmdRetour);
         },
         [] {
             // Back on the results, every page gone.
             QVERIFY(win<FrmResultat>().isVisible());
             QVERIFY(!Forms::exists<FrmImpr>() || !win<FrmImpr>().isLoaded());
             QVERIFY(!Forms::exists<FrmImpr2>() || !win<FrmImpr2>().isLoaded());
             QVERIFY(!Forms::exists<FrmImpr3>() || !win<FrmImpr3>().isLoaded());
             testing::click(win<FrmResultat>().CmdQuit);
         }});
    QVERIFY(ok);
}

void TestQuest::printThisPage() {
    testing::FakeServices fake;
    Module1.Prenom = QStringLiteral("Nina");
    auto& p = win<FrmImpr2>();
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QImage noticeShown;
    // Called during the printing pause: the notice must be on screen at that moment, with every
    // button hidden.
    fake.onPause = [&](float s) {
        QCOMPARE(s, 5.0f);
        noticeShown = testing::shownPixels(&p);
        QVERIFY(p.FraMessImpr->visible());
        QVERIFY(!p.CmdImprim->visible() && !p.CmdRetour->visible() && !p.CmdSuite->visible());
    };
    testing::click(p.CmdImprim);
    // One page printed and one pause of 5 seconds, with no message.
    QCOMPARE(fake.printed.size(), 1);
    QCOMPARE(fake.pauses, QList<float>{5.0f});
    QVERIFY(fake.messages.isEmpty());
    // The notice was on screen during the pause, at its place.
    const QPoint at = QPoint(forms::px(2280 + 120), forms::px(3960 + 430));
    // A point inside this page's notice frame, 120 twips across and 430 down from the frame's
    // corner.
    QCOMPARE(noticeShown.pixelColor(at), QColor(0x40, 0x40, 0x40));
    // Buttons back, notice gone; the printed page has neither.
    QVERIFY(p.CmdImprim->visible() && p.CmdRetour->visible() && p.CmdSuite->visible());
    QVERIFY(!p.FraMessImpr->visible());
    const QImage page = fake.printed[0].page;
    // The printed page is at least the window's full size in twips.
    QVERIFY(page.width() >= forms::px(11895) && page.height() >= forms::px(11520));
    const QRect imprim = forms::pxRect(9360, 6840, 1095, 615);
    bool blank = true;
    // The place of the Imprimer button is blank white on paper.
    for (int y = imprim.top(); y < imprim.bottom(); ++y)
        for (int x = imprim.left(); x < imprim.right(); ++x)
            if (page.pixelColor(x, y) != Qt::white) blank = false;
    QVERIFY(blank);
    // The notice's colour does not reach the printed page.
    QVERIFY(page.pixelColor(at) == Qt::white || page.pixelColor(at) != QColor(0x40, 0x40, 0x40));
}

void TestQuest::printFailureShowsMessageOnly() {
    testing::FakeServices fake;
    // The first print job fails.
    fake.failingJobs = {1};
    auto& p = win<FrmImpr>();
    p.show();
    testing::click(p.CmdImprim);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QStringLiteral("Impossible d'imprimer la page"));
    QCOMPARE(fake.messages[0].title, QString());  // the program's name
    QCOMPARE(fake.messages[0].buttons, MsgButtons::OK);
    QVERIFY(fake.pauses.isEmpty());  // no notice that the page went out
    QVERIFY(!p.FraMessImpr->visible());
    QVERIFY(p.CmdImprim->visible() && p.CmdRetour->visible() && p.CmdSuite->visible());
    // The next try goes out.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    testing::click(p.CmdImprim);
    // Only the second job went out.
    QCOMPARE(fake.printed.size(), 1);
}

void TestQuest::doubleClickPrintsOnce() {
    testing::FakeServices fake;
    auto& p = win<FrmImpr3>();
    p.show();
    bool posted = false;
    fake.onPause = [&](float) {
        if (posted) return;
        posted = true;
        testing::postClick(p.CmdImprim);  // the second click of a double click, queued
    };
    testing::click(p.CmdImprim);
    QCoreApplication::processEvents();  // the queued click, then the sequence's end
    QCoreApplication::processEvents();
    // The queued second click printed nothing.
    QCOMPARE(fake.printJobs, 1);
    // Afterwards, a new click prints again.
    fake.onPause = nullptr;
    testing::click(p.CmdImprim);
    QCOMPARE(fake.printJobs, 2);
}

void TestQuest::clickDuringNoticeActsAfter() {
    // "Retour" clicked while the printing notice shows acts once the pause
    // is over: the page goes.
    testing::FakeServices fake;
    auto& p = win<FrmImpr2>();
    p.show();
    // Each pause queues a click on Retour.
    fake.onPause = [&](float) { testing::postClick(p.CmdRetour); };
    testing::click(p.CmdImprim);
    // The page is still loaded right after printing, because the queued click has not run yet.
    QVERIFY(p.isLoaded());
    QCOMPARE(fake.printJobs, 1);
    QCoreApplication::processEvents();
    // Once events run, Retour closes the page.
    QVERIFY(!Forms::exists<FrmImpr2>() || !win<FrmImpr2>().isLoaded());
}

void TestQuest::doubleClickOnImprimerPrintsOnce() {
    // The second click of a double click on "Imprimer" waits in the queue
    // while the report prints: it is dropped, and the report goes out once.
    testing::FakeServices fake;
    auto& r = win<FrmResultat>();
    r.show();
    // The current printer function is kept, to pass every page on after the second click has been
    // queued.
    const auto fakePrinter = machine::printer();
    bool posted = false;
    machine::printer() = [&](const QImage& page, const QString& name, QString* error) {
        if (!posted) {
            posted = true;
            testing::postClick(r.CmdImprim[1]);
        }
        return fakePrinter(page, name, error);
    };
    testing::click(r.CmdImprim[1]);
    QCoreApplication::processEvents();  // the queued click, then the sequence's end
    QCoreApplication::processEvents();
    // One report is three pages, so three jobs.
    QCOMPARE(fake.printJobs, 3);
    // Afterwards, a new click prints the report again.
    testing::click(r.CmdImprim[1]);
    QCOMPARE(fake.printJobs, 6);
    QVERIFY(fake.messages.isEmpty());
}

void TestQuest::printWholeReport() {
    testing::FakeServices fake;
    // The second job, which is page 2, fails.
    fake.failingJobs = {2};
    ProgramState& m = Module1;
    m.Prenom = QStringLiteral("Sam");
    for (int i = 1; i <= 40; ++i) m.ActivBeaucoup[i] = QStringLiteral("Phrase %1").arg(i);
    m.NbBeaucoup = 40;
    for (int i = 1; i <= 40; ++i) m.MetierOui[i] = QStringLiteral("Métier %1").arg(i);
    m.NbOui = 40;
    m.NumChoix = QStringLiteral("20");
    for (int k = 1; k <= 20; ++k) {
        m.MetierChoisi[k] = QStringLiteral("Choisi %1").arg(k);
        m.MetiersAutres[k] = QStringLiteral("X et Y");
    }
    const bool ok = testing::runScript([] { win<FrmResultat>().showModal(); },
        {[] { testing::click(win<FrmResultat>().CmdImprim[1]); },
         [] {
             QVERIFY(win<FrmResultat>().isVisible());
             QVERIFY(!Forms::exists<FrmImpr>() || !win<FrmImpr>().isVisible());
             testing::click(win<FrmResultat>().CmdQuit);
         }});
    QVERIFY(ok);
    QCOMPARE(fake.printJobs, 3);
    QCOMPARE(fake.printed.size(), 2);  // page 2 failed
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QStringLiteral("Impossible d'imprimer la page"));
    // Printing the whole report shows no notice and makes no pause.
    QVERIFY(fake.pauses.isEmpty());
    // Every printed page carries the first name (yellow) and the date.
    auto holds = [](const QImage& img, const QRect& r, const std::function<bool(const QColor&)>& wanted) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (wanted(img.pixelColor(x, y))) return true;
        return false;
    };
    for (const testing::PrintedPage& printed : fake.printed) {
        QVERIFY(holds(printed.page, forms::pxRect(4680, 1440, 3495, 375),
                      [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; }));
        // The date's place holds dark pixels.
        QVERIFY(holds(printed.page, forms::pxRect(480, 1080, 2895, 375), [](const QColor& c) { return qGray(c.rgb()) < 80; }));
    }
    // Page 3 with 40 jobs and 20 choices runs past the screen: printed whole,
    // down to the bottom line of the choices' frame.
    const QImage p3 = fake.printed[1].page;
    // Page 3 runs past the screen's page height and is printed taller.
    QVERIFY(p3.height() >= forms::px(18525));
    auto& page3 = win<FrmImpr3>();
    page3.load();
    // The bottom of the choices' frame in twips, read from a fresh load of page 3.
    const int bottom = page3.Shape1[3]->top() + page3.Shape1[3]->height();
    page3.unload();
    // A thin strip around that bottom must hold the frame's green line.
    QVERIFY(holds(p3, QRect(forms::px(600), forms::px(bottom) - 4, forms::px(9015), 6),
                  [](const QColor& c) { return c.green() > 100 && c.red() < 60 && c.blue() < 60; }));
}

namespace {
// The part of a picture that is not white, scaled to a small size: two
// renderings of one page compare equal whatever their scale.
QImage contentThumbnail(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    QRect box;
    // Every pixel darker than grey 235 widens the content box.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 235) box |= QRect(x, y, 1, 1);
    return img.copy(box).scaled(60, 90, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int meanDifference(const QImage& a, const QImage& b) {
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) sum += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    // Both images must be the same size, which contentThumbnail ensures at 60 x 90.
    return int(sum / (a.width() * a.height()));
}

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // Waits for the process up to the default of 30 seconds.
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

void TestQuest::printedReportThroughPdf() {
    // The whole report through the program's printing service, each job
    // into the PDF document the spooler is given: one portrait page per job, which
    // holds the page whole, also page 3 past its sheet.
    testing::FakeServices fake;
    QTemporaryDir dir;
    QList<QImage> pages;
    // Each job is written to its own PDF, numbered in job order.
    machine::printer() = [&](const QImage& page, const QString& name, QString* error) {
        pages << page;
        QFile pdf(dir.filePath(QStringLiteral("page%1.pdf").arg(pages.size())));
        return pdf.open(QIODevice::WriteOnly) && machine::writePagePdf(pdf, page, name, error);
    };
    ProgramState& m = Module1;
    m.Prenom = QStringLiteral("Ali");
    m.ScoreSOI = 12;
    m.NbOui = 40;
    for (int i = 1; i <= 40; ++i) m.MetierOui[i] = QStringLiteral("Métier %1").arg(i);
    m.NumChoix = QStringLiteral("20");
    for (int k = 1; k <= 20; ++k) {
        m.MetierChoisi[k] = QStringLiteral("Choisi %1").arg(k);
        m.MetiersAutres[k] = QStringLiteral("X et Y");
    }
    auto& r = win<FrmResultat>();
    r.show();
    testing::click(r.CmdImprim[1]);
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(pages.size(), 3);
    QVERIFY(pages[2].height() >= forms::px(18525));
    for (int i = 0; i < 3; ++i) {
        const QString pdf = dir.filePath(QStringLiteral("page%1.pdf").arg(i + 1));
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        // Each PDF holds exactly one page.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        // The document is titled with the job's name.
        QVERIFY(info.contains(QStringLiteral("Quest - page %1").arg(i + 1)));
        const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
        // The page is portrait: its width is below its height.
        QVERIFY(size.hasMatch() && size.captured(1).toDouble() < size.captured(2).toDouble());
        // The PDF is rendered at 50 dpi into p.png, which is overwritten for each page.
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                         QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("p"))});
        const QImage printed(dir.filePath(QStringLiteral("p.png")));
        QVERIFY(!printed.isNull());
        // The sheet shows the page image, from its banner to its last frame.
        const int difference = meanDifference(contentThumbnail(printed), contentThumbnail(pages[i]));
        QVERIFY2(difference < 12, qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(difference)));
    }
}

// ---- The suite's data ----

namespace {
QStringList suiteColumn(const QString& source, const QString& field) {
    // The suite's database, found through OSTRAL_SUITE_DIR.
    refdb::Connection cn(qEnvironmentVariable("OSTRAL_SUITE_DIR") + QStringLiteral("/BASEOSTRAL5.MDB"));
    refdb::Recordset rs;
    rs.open(source, cn, refdb::Cursor::Static);
    QStringList out;
    for (; !rs.eof(); rs.moveNext()) out << rs.field(field).text();
    return out;
}

} // namespace

void TestQuest::suiteStatementsInsidePageTwoFrame_data() {
    QTest::addColumn<int>("answer");  // all 40 statements under one answer
    QTest::newRow("Beaucoup") << 0;
    QTest::newRow("Un peu") << 1;
    QTest::newRow("Pas du tout") << 2;
    QTest::newRow("je ne sais pas") << 3;
}

void TestQuest::suiteStatementsInsidePageTwoFrame() {
    QFETCH(int, answer);
    useFolder(qEnvironmentVariable("OSTRAL_SUITE_DIR"));
    ProgramState& m = Module1;
    const QStringList statements = suiteColumn(QStringLiteral("SELECT * FROM Questionnaire"), QStringLiteral("Phrase"));
    QCOMPARE(statements.size(), 40);
    // The answer index picks one list and its count, and all 40 statements go under it from index
    // 1.
    std::array<QString, 41>* lists[4] = {&m.ActivBeaucoup, &m.ActivUnPeu, &m.ActivPasDuTout, &m.ActivSaisPas};
    int* counts[4] = {&m.NbBeaucoup, &m.NbUnPeu, &m.NbPasDuTout, &m.NbSaisPas};
    for (int i = 0; i < 40; ++i) (*lists[answer])[i + 1] = statements[i];
    *counts[answer] = 40;
    auto& p = win<FrmImpr2>();
    p.load();
    // The frame: Left 240, Top 2520, Width 10935; its height follows the texts.
    const QRect frame(240, 2520, 10935, p.Shape1->height());
    QVERIFY2(frame.contains(testing::twipsRect(p.LabReponse1)), qPrintable(p.LabReponse1->caption()));
    QVERIFY2(frame.contains(testing::twipsRect(p.LabReponse2)), qPrintable(p.LabReponse2->caption()));
    // The third block only has to stay left of the page's right edge at 11895 twips.
    QVERIFY(testing::twipsRect(p.LabReponse3).right() < 11895);
    p.unload();
}

void TestQuest::suiteJobsInsidePageThreeFrames_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("answer");  // all 40 jobs under one answer
    const QString answers[] = {QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("je ne sais pas")};
    for (const QString& table : {QStringLiteral("MetiersF"), QStringLiteral("MetiersG")})
        for (int answer = 0; answer < 3; ++answer)
            QTest::newRow(qPrintable(table + QLatin1Char(' ') + answers[answer])) << table << answer;
}

void TestQuest::suiteJobsInsidePageThreeFrames() {
    QFETCH(QString, table);
    QFETCH(int, answer);
    useFolder(qEnvironmentVariable("OSTRAL_SUITE_DIR"));
    ProgramState& m = Module1;
    const QStringList jobs = suiteColumn(QStringLiteral("SELECT * FROM %1 ORDER BY Numero").arg(table), QStringLiteral("Nom"));
    QCOMPARE(jobs.size(), 40);
    std::array<QString, 41>* lists[3] = {&m.MetierOui, &m.MetierNon, &m.MetierSaisPas};
    int* counts[3] = {&m.NbOui, &m.NbNon, &m.NbMetierSaisPas};
    for (int i = 0; i < 40; ++i) (*lists[answer])[i + 1] = jobs[i];
    *counts[answer] = 40;
    // The twenty choices of the same pupil, each the longest of its series.
    const QStringList series = suiteColumn(QStringLiteral("SELECT * FROM Metiers2%1 ORDER BY Numero").arg(table.right(1)),
                                           QStringLiteral("Nom"));
    QCOMPARE(series.size(), 60);
    m.NumChoix = QStringLiteral("20");
    for (int k = 1; k <= 20; ++k) {
        // Series k holds rows 3k-2 to 3k. The choice whose two texts are longest together is kept,
        // the hardest case for the frame.
        const QString a = series[3 * k - 3], b = series[3 * k - 2], c = series[3 * k - 1];
        const QString choices[3][2] = {{a, b + " et " + c}, {b, a + " et " + c}, {c, a + " et " + b}};
        for (const auto& choice : choices)
            if (choice[0].size() + choice[1].size() > m.MetierChoisi[k].size() + m.MetiersAutres[k].size() ||
                m.MetierChoisi[k].isEmpty()) {
                m.MetierChoisi[k] = choice[0];
                m.MetiersAutres[k] = choice[1];
            }
    }
    auto& p = win<FrmImpr3>();
    p.load();
    // The three frames: Left 600, 4080 and 7560, Top 2520, Width 3255.
    const int frameLeft[3] = {600, 4080, 7560};
    for (int i = 0; i < 3; ++i) {
        const QRect frame(frameLeft[i], 2520, 3255, p.Shape1[i]->height());
        QVERIFY2(frame.contains(testing::twipsRect(p.LabReponse[i])), qPrintable(p.LabReponse[i]->caption()));
    }
    // The choices' label, 8655 x 4755, holds its text whole.
    const QString text = p.LabReponse[3]->displayText();
    const QRect needed = QFontMetrics(static_cast<QWidget*>(p.LabReponse[3])->font())
                             .boundingRect(QRect(0, 0, forms::px(8655), 100000), Qt::AlignHCenter | Qt::TextWordWrap, text);
    QVERIFY2(needed.height() <= forms::px(4755), qPrintable(text));
    p.unload();
}

void TestQuest::suiteDataAndGallery() {
    // The suite's folder: its database and the job pictures built with it.
    const QString dir = qEnvironmentVariable("OSTRAL_SUITE_DIR");
    useFolder(dir);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    testing::FakeServices fake;
    fake.answers = {MsgResult::No, MsgResult::No};
    auto snap = [](QWidget* w, const char* state) { testing::snap(w, "Quest", state); };
    const bool ok = testing::runScript([] { shell::runActivity(activity()); },
        {[&] {
             snap(&win<shell::FrmIntro>(), "01-intro");
             testing::click(win<shell::FrmIntro>().CmdOK);
         },
         [&] {
             auto& f = win<FrmIdent>();
             snap(&f, "02-ident");
             testing::click(f.LabIdent[1]);
             f.TxbNom->setText(QString::fromUtf8("Léa"));
             snap(&f, "03-ident-girl");
             testing::click(f.CmdSuite);
         },
         [&] {
             auto& f = win<FrmQuest>();
             testing::moveTo(f.LabReponse[0]);
             snap(&f, "04-statement-1");
             // Forty answers mixing all four kinds.
             answerStatements("BUBPBUSBBUBBPUBSBUBBPBUBSBBUPBBUBSBUBPBU");
         },
         [&] {
             auto& f = win<FrmMetier>();
             snap(&f, "05-job-1");
             for (int i = 0; i < 40; ++i) {
                 if (i == 7) snap(&f, "06-job-8-undo-shown");
                 // Every third job, starting from the 2nd, is answered Non, and the rest Oui.
                 testing::click(f.LabReponse[i % 3 == 1 ? 1 : 0]);
             }
         },
         [&] {
             auto& f = win<FrmMetier2>();
             snap(&f, "07-choice-1");
             testing::click(f.ImaMetier[2]);
             snap(&f, "08-choice-2-undo-shown");
             // Picture k % 3 varies the chosen picture from one series to the next.
             for (int k = 1; k < 20; ++k) testing::click(f.ImaMetier[k % 3]);
         },
         [&] {
             auto& r = win<FrmResultat>();
             snap(&r, "09-results");
             // In chart order, zone 5 is REP and zone 8 is SOI.
             testing::click(r.LabFamille[5]);
         },
         [&] {
             snap(&win<FrmDescription>(), "10-family-REP");
             testing::click(win<FrmDescription>().CmdOK);
         },
         [] { testing::click(win<FrmResultat>().LabFamille[8]); },
         [&] {
             snap(&win<FrmDescription>(), "11-family-SOI");
             testing::click(win<FrmDescription>().CmdOK);
         },
         [] { testing::click(win<FrmResultat>().CmdImprim[1]); },
         [&] {
             QCOMPARE(fake.printed.size(), 3);
             for (int i = 0; i < 3; ++i) {
                 QLabel l;
                 l.setPixmap(QPixmap::fromImage(fake.printed[i].page));
                 l.resize(fake.printed[i].page.size());
                 // The snap names run 12, 13 and 14 for pages 1 to 3.
                 testing::snap(&l, "Quest", QStringLiteral("1%1-printed-page-%2").arg(2 + i).arg(i + 1));
             }
             testing::click(win<FrmResultat>().CmdImprim[0]);
         },
         [&] {
             snap(&win<FrmImpr>(), "15-preview-page-1");
             // Snapped during the printing pause, while the notice shows.
             fake.onPause = [&](float) { snap(&win<FrmImpr>(), "16-preview-page-1-notice"); };
             testing::click(win<FrmImpr>().CmdImprim);
             fake.onPause = nullptr;
             testing::click(win<FrmImpr>().CmdSuite);
         },
         [&] {
             snap(&win<FrmImpr2>(), "17-preview-page-2");
             testing::click(win<FrmImpr2>().CmdSuite);
         },
         [&] {
             snap(&win<FrmImpr3>(), "18-preview-page-3");
             testing::click(win<FrmImpr3>().CmdRetour);
         },
         [] { testing::click(win<FrmResultat>().CmdQuit); }});
    QVERIFY(ok);
    QVERIFY(Program::failures().isEmpty());
    QCOMPARE(Module1.NumChoix, QStringLiteral("20"));
    int total = 0;
    for (int s : chart()) {
        // Every family score lies between 0 and 200, and at least one is positive.
        QVERIFY(s >= 0 && s <= 200);
        total += s;
    }
    QVERIFY(total > 0);
    QLocale::setDefault(QLocale::system());
}

QTEST_MAIN(TestQuest)
#include "test_quest.moc"
