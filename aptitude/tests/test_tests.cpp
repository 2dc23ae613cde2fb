// The aptitude tests driven through their real windows on a fake clock:
// the menu, the timed trials with their ends and reviews, the guided
// examples, and the authored items.
#include "aptitude/tests.h"

#include "assets/aptitude/items.h"
#include "assets/aptitude/pictures.h"
#include "forms/design.h"
#include "testing/testing.h"

#include <QApplication>
#include <QDir>
#include <QPaintEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <optional>

using namespace forms;
using namespace aptitude;

namespace {

const QString kFigureKey = QStringLiteral("4 5 3 2 4 6 4 2 4 3 2 5 4 6 3 2 4 5 1 3");
// The numerical and verbal keys, typed from their items: the place of each
// series' next term among its choices, of each list's odd word.
const QString kNumericalKey = QStringLiteral("3 1 5 2 6 4 3 5 1 6 2 4 3 5 2 3 6 4 1 5");
const QString kVerbalKey = QStringLiteral("4 2 6 3 5 1 3 6 4 2 5 4 2 6 1 4 5 4 3 5");

// A key typed as positions separated by blanks.
QList<int> positionsOf(const QString& key) {
    QList<int> positions;
    for (const QString& s : key.split(QLatin1Char(' '))) positions << s.toInt();
    return positions;
}

QList<int> figureKey() { return positionsOf(kFigureKey); }

// The windows of a test: 0 figure, 1 numerical, 2 verbal.
TrialWindow& trial(int test) {
    if (test == 0) return Forms::get<FrmFigure>();
    if (test == 1) return Forms::get<FrmNum>();
    return Forms::get<FrmVerbal>();
}

ReviewWindow& review(int test) {
    if (test == 0) return Forms::get<FrmFigureRep>();
    if (test == 1) return Forms::get<FrmNumRep>();
    return Forms::get<FrmVerbalRep>();
}

ExampleWindow& example(int test) {
    if (test == 0) return Forms::get<FrmFigure0>();
    if (test == 1) return Forms::get<FrmNum0>();
    return Forms::get<FrmVerbal0>();
}

// A row of a control table whose place, typed in twips, goes through whole
// pixels (15 twips each) as the window places it; a part below 0 stays
// unchecked.
void tableRow(const char* window, const char* name, int index, const QRect& place, const char* caption,
                        const QString& look = QString()) {
    auto onPixels = [](int v) { return v < 0 ? v : twips(px(v)); };
    testing::controlRow(window, name, index,
                        QRect(onPixels(place.x()), onPixels(place.y()), onPixels(place.width()), onPixels(place.height())),
                        caption, look);
}

// The six answer zones of every item (twips), the same in the trials, the
// reviews and the examples.
const QRect kZones[] = {{1470, 2520, 1335, 1335}, {2880, 2520, 1350, 1365}, {4320, 2520, 1395, 1365},
                        {5790, 2520, 1395, 1365}, {7260, 2520, 1335, 1365}, {8715, 2520, 1380, 1365}};

// The rows of the item area a trial and its review share: the item's
// picture, the six zones, the counter and the clock.
void itemAreaRows(const char* w) {
    const QString darkBlue = testing::look(QStringLiteral("Arial"), 12, Bold, 0xC00000);
    tableRow(w, "ImaItem", -1, QRect(795, 1995, -1, -1), nullptr);
    for (int k = 0; k < 6; ++k) tableRow(w, "LabRecept", k, kZones[k], "");
    tableRow(w, "LabCompteur", -1, QRect(600, 1560, 375, 255), "1", darkBlue);
    tableRow(w, "LabNbrItem", -1, QRect(960, 1560, 495, 255), "/ 20", darkBlue);
    tableRow(w, "LabChrono", -1, QRect(9120, 960, 1215, 375), "00:00",
             testing::look(QStringLiteral("Arial"), 14.25, Regular, 0x00FFFF));
}

// A window of the program by its name.
Form& opened(const QString& name) {
    const QStringList tests{QStringLiteral("Figure"), QStringLiteral("Num"), QStringLiteral("Verbal")};
    if (name == QStringLiteral("FrmMenu")) return Forms::get<FrmMenu>();
    for (int t = 0; t < 3; ++t) {
        const QString frm = QStringLiteral("Frm") + tests[t];
        if (name == frm) return trial(t);
        if (name == frm + QStringLiteral("Rep")) return review(t);
        if (name == frm + QStringLiteral("0")) return example(t);
    }
    qFatal("no window %s", qPrintable(name));
}

// What an explanation of the numerical review says, read against the item
// it is shown with and the key's position: the number after its last "="
// (else its last number) is the answer, the item's and the choice at the
// key's position; the sum before that "=" gives it; and a rule "à chaque
// fois" (or a times table) leads from each term to the next and to the
// answer, the sum being the last term and one more step. Empty when it
// agrees, else what is wrong.
QString seriesExplanationFault(const SeriesItem& item, int key, const QString& why) {
    static const QRegularExpression number(QStringLiteral("\\d+"));
    auto numbersIn = [](const QString& text) {
        QList<long long> out;
        for (auto it = number.globalMatch(text); it.hasNext();) out << it.next().captured().toLongLong();
        return out;
    };
    const int equals = why.lastIndexOf(u'=');
    const QList<long long> after = numbersIn(why.mid(equals + 1));
    if (after.isEmpty()) return QStringLiteral("no number to read the answer from");
    const long long said = equals >= 0 ? after.first() : after.last();
    if (said != item.answer) return QStringLiteral("says %1, the item's answer is %2").arg(said).arg(item.answer);
    if (key < 1 || key > 6 || item.choices[key - 1] != said)
        return QStringLiteral("says %1, the choice at the key's position %2 is %3")
            .arg(said)
            .arg(key)
            .arg(key >= 1 && key <= 6 ? QString::number(item.choices[key - 1]) : QStringLiteral("none"));
    if (equals < 0) return QString();

    // The sum before the "=": numbers and operators back from it ("4 : 2",
    // "47 x 2 + 1"). A ":" may also close the sentence before the sum ("C'est
    // la table de 7 : 35 + 7"): of the sums that end at the "=", the shortest
    // that gives the answer is the one written.
    QStringList tokens = why.left(equals).split(u' ', Qt::SkipEmptyParts);
    QList<long long> operands;
    QList<QChar> operators;
    const QString ops = QStringLiteral("+-x:");
    while (!tokens.isEmpty()) {
        bool isNumber = false;
        const long long n = tokens.takeLast().toLongLong(&isNumber);
        if (!isNumber) break;
        operands.prepend(n);
        // An operator goes with the sum only when a number stands before it.
        if (tokens.size() < 2 || tokens.last().size() != 1 || !ops.contains(tokens.last()[0])) break;
        tokens[tokens.size() - 2].toLongLong(&isNumber);
        if (!isNumber) break;
        operators.prepend(tokens.takeLast()[0]);
    }
    if (operators.isEmpty()) return QStringLiteral("no sum before \"=\"");
    // The value of the sum from operand `first` on: products and quotients
    // first, then sums and differences; none for a division that does not
    // fall right.
    auto value = [&](int first) -> std::optional<long long> {
        QList<long long> terms{operands[first]};
        QList<QChar> signs;
        for (int k = first; k < operators.size(); ++k) {
            const long long n = operands[k + 1];
            if (operators[k] == u'x') terms.last() *= n;
            else if (operators[k] == u':') {
                if (n == 0 || terms.last() % n) return std::nullopt;
                terms.last() /= n;
            } else {
                terms << n;
                signs << operators[k];
            }
        }
        long long sum = terms[0];
        for (int k = 0; k < signs.size(); ++k) sum += signs[k] == u'+' ? terms[k + 1] : -terms[k + 1];
        return sum;
    };
    int first = operators.size() - 1;
    while (first >= 0 && value(first) != said) --first;
    if (first < 0) {
        QStringList values;
        for (int k = operators.size() - 1; k >= 0; --k)
            values << (value(k) ? QString::number(*value(k)) : QStringLiteral("no whole number"));
        return QStringLiteral("the sum before \"=\" gives %1, not %2").arg(values.join(QStringLiteral(" or "))).arg(said);
    }
    operands = operands.mid(first);
    operators = operators.mid(first);

    // A rule kept at each step.
    static const QList<std::pair<QRegularExpression, QChar>> rules = {
        {QRegularExpression(QString::fromUtf8("On ajoute (\\d+) à chaque fois")), u'+'},
        {QRegularExpression(QString::fromUtf8("C'est la table de (\\d+)")), u'+'},
        {QRegularExpression(QString::fromUtf8("On enlève (\\d+) à chaque fois")), u'-'},
        {QRegularExpression(QString::fromUtf8("On (double) à chaque fois")), u'x'},
        {QRegularExpression(QString::fromUtf8("On multiplie par (\\d+) à chaque fois")), u'x'},
        {QRegularExpression(QString::fromUtf8("On divise par (\\d+) à chaque fois")), u':'},
    };
    for (const auto& [rule, op] : rules) {
        const QRegularExpressionMatch m = rule.match(why);
        if (!m.hasMatch()) continue;
        const long long step = m.captured(1) == QStringLiteral("double") ? 2 : m.captured(1).toLongLong();
        auto next = [&](long long t) {
            return op == u'+' ? t + step : op == u'-' ? t - step : op == u'x' ? t * step : t / step;
        };
        QList<long long> series(item.terms.begin(), item.terms.end());
        series << item.answer;
        for (int k = 0; k + 1 < series.size(); ++k)
            if (next(series[k]) != series[k + 1] || (op == u':' && series[k] % step))
                return QStringLiteral("the rule does not lead from %1 to %2").arg(series[k]).arg(series[k + 1]);
        if (operands != QList<long long>{item.terms[4], step} || operators != QList<QChar>{op})
            return QStringLiteral("the sum is not the last term %1 and the rule's step").arg(item.terms[4]);
    }
    return QString();
}

// Lower case without accents, for comparing words.
QString bare(const QString& s) {
    QString out;
    for (const QChar c : s.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) out += c.toLower();
    return out;
}

// What an explanation of the verbal review says, read against the item and
// the key's position: the word after "sauf" (its article aside) is the word
// at that position, and the item's odd one. Empty when it agrees.
QString wordsExplanationFault(const WordsItem& item, int key, const QString& why) {
    static const QRegularExpression named(QStringLiteral("\\bsauf (?:(?:le|la|les) |l')?(\\w+)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = named.match(why);
    if (!m.hasMatch()) return QStringLiteral("names no odd word after \"sauf\"");
    const QString word = m.captured(1);
    if (key < 1 || key > 6 || bare(word) != bare(QString::fromUtf8(item.words[key - 1])))
        return QStringLiteral("names %1, the word at the key's position %2 is %3")
            .arg(word)
            .arg(key)
            .arg(key >= 1 && key <= 6 ? QString::fromUtf8(item.words[key - 1]) : QStringLiteral("none"));
    if (key != item.odd) return QStringLiteral("names %1, the item's odd word is at %2").arg(word).arg(item.odd);
    return QString();
}

// Runs `action` once `ready` holds. The end of a test serves the events
// already queued, the test driver's next step among them: a step that
// follows the end of a test waits for it here.
void whenReady(const std::function<bool()>& ready, const std::function<void()>& action) {
    if (ready()) action();
    else QTimer::singleShot(10, [=] { whenReady(ready, action); });
}


// How many pixels of what a window shows, inside a twips rectangle, are
// close to a colour.
int pixelsNear(QWidget* window, const QRect& twips, const QColor& colour, int tolerance = 60) {
    const QImage img = testing::shownPixels(window).copy(pxRect(twips.x(), twips.y(), twips.width(), twips.height()));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < tolerance)
                ++n;
        }
    return n;
}

// The rectangle spanned by the rows and the columns of `area` in which at
// least `least` pixels pass `hit`; empty when none does.
QRect spanOf(const QRect& area, int least, const std::function<bool(int x, int y)>& hit) {
    QRect span;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int n = 0;
        for (int x = area.left(); x <= area.right(); ++x) n += hit(x, y);
        if (n >= least) span |= QRect(area.left(), y, area.width(), 1);
    }
    QRect columns;
    for (int x = area.left(); x <= area.right(); ++x) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) n += hit(x, y);
        if (n >= least) columns |= QRect(x, area.top(), 1, area.height());
    }
    if (span.isEmpty() || columns.isEmpty()) return {};
    return QRect(QPoint(columns.left(), span.top()), QPoint(columns.right(), span.bottom()));
}

int colourGap(QRgb a, QRgb b) { return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)); }

// A paint device that keeps the text drawn on it, each run with its font.
class TextRecorder : public QPaintDevice {
public:
    struct Run {
        QString text;
        QFont font;
        QPointF at;
    };
    QList<Run> runs;
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return 661;
        case PdmHeight: return 164;
        case PdmWidthMM: return 175;
        case PdmHeightMM: return 43;
        case PdmNumColors: return 0xFFFFFF;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(QList<Run>* runs) : QPaintEngine(AllFeatures), m_runs(runs) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            m_runs->append({item.text(), item.font(), at});
        }
        Type type() const override { return User; }

    private:
        QList<Run>* m_runs;
    };
    mutable Engine m_engine{&runs};
};

} // namespace

class TestTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void reviewControls_data();
    void reviewControls();
    void exampleControls_data();
    void exampleControls();
    void menuAtLoad();
    void startBoxAnnulerLeavesMenu();
    void figureTrialAtLoad();
    void wholeTest_data();
    void wholeTest();
    void faceShownDuringPause();
    void reviewWalksTheTwentyItems();
    void reviewExplanations_data();
    void reviewExplanations();
    void reviewQuitQuestion();
    void chronoEndsAtTheLimit_data();
    void chronoEndsAtTheLimit();
    void timeOutDuringQuitQuestion_data();
    void timeOutDuringQuitQuestion();
    void quitNonKeepsEverything();
    void clickDuringFaceGoesToNextItem();
    void clicksQueuedAfterLastItemAreDropped();
    void closeBoxQueuedAfterLastItemIsDropped();
    void hoverFrameStays();
    void hoverFrameLiesOnTheCell_data();
    void hoverFrameLiesOnTheCell();
    void secondRunStartsAfresh();
    void missingItemPictureStops_data();
    void missingItemPictureStops();
    void exampleSlides_data();
    void exampleSlides();
    void exampleWrongZone_data();
    void exampleWrongZone();
    void exampleRightZoneStopsTheSlide_data();
    void exampleRightZoneStopsTheSlide();
    void authoredItems_data();
    void authoredItems();
    void explanationsAgreeWithTheKeys_data();
    void explanationsAgreeWithTheKeys();
    void explanationCheckFindsSlips_data();
    void explanationCheckFindsSlips();
    void wordsExplanationCheckFindsSlips_data();
    void wordsExplanationCheckFindsSlips();
    void verbalWordsOneSizePerItem();
    void exampleFirstTextShownWhole_data();
    void exampleFirstTextShownWhole();
    void numericalExampleFaceLeavesTheStripInSight();
    void suitePictures();
    void flagItemDiffersOnlyByItsStripes();
    void oddFigureAtTheKeysPosition();
    void itemSixOnlyTheDiscStandsOut();
    void numericalAndVerbalTrials_data();
    void numericalAndVerbalTrials();
    void introThenMenuRetourEndsRun();
    void gallery();

private:
    QTemporaryDir m_suite;
    QString m_startDir;
};

void TestTests::initTestCase() {
    QVERIFY(m_suite.isValid());
    QDir(m_suite.path()).mkpath(QStringLiteral("Images"));
    // The item pictures as the suite's build made them.
    const QDir built(qEnvironmentVariable("OSTRAL_SUITE_DIR"));
    for (int n = 1; n <= 20; ++n) {
        const QString file = QStringLiteral("Images/Intrus%1.jpg").arg(n);
        QVERIFY2(QFile::copy(built.filePath(file), m_suite.filePath(file)), qPrintable(built.filePath(file)));
    }
    m_startDir = QDir::currentPath();
}

void TestTests::init() {
    testing::resetProgram();
    QDir::setCurrent(m_suite.path());
    ModuTests.Chemin = m_suite.path();
}

void TestTests::cleanup() { QDir::setCurrent(m_startDir); }

// The control tables of the menu and of the timed trials, as they open: the
// figure test's FrmFigure, and its twins FrmNum and FrmVerbal, laid out the
// same, with their own instruction.
void TestTests::controls_data() {
    testing::controlColumns();
    tableRow("FrmMenu", "CmdNum", 0, QRect(840, 3120, 1575, 375), "Comprendre");
    tableRow("FrmMenu", "CmdNum", 1, QRect(3360, 3120, 1575, 375), "Essayer");
    tableRow("FrmMenu", "CmdIntrus", 0, QRect(6120, 3120, 1575, 375), "Comprendre");
    tableRow("FrmMenu", "CmdIntrus", 1, QRect(8520, 3120, 1575, 375), "Essayer");
    tableRow("FrmMenu", "CmdVerbal", 0, QRect(6360, 5640, 1575, 375), "Comprendre");
    tableRow("FrmMenu", "CmdVerbal", 1, QRect(8520, 5640, 1575, 375), "Essayer");
    tableRow("FrmMenu", "CmdRetour", -1, QRect(8880, 6360, 1815, 495), "Retour");
    tableRow("FrmMenu", "LabConsi", -1, QRect(1560, 4440, 3495, 1215),
             "Pour comprendre le principe\r\nPour t'exercer\r\nChoisis un test",
             testing::look(QStringLiteral("Comic Sans MS"), 12, Regular, 0x0000C0));
    tableRow("FrmMenu", "ImaPtiRat", -1, QRect(1320, 5040, 480, 480), nullptr);
    tableRow("FrmMenu", "Picture1", -1, QRect(10270, 6380, 375, 375), nullptr);

    const struct {
        const char* window;
        const char* consigne;
    } trials[] = {{"FrmFigure", "Clique sur l'image qui ne va pas avec la série"},
                  {"FrmNum", "Clique sur le nombre qui continue la suite"},
                  {"FrmVerbal", "Clique sur le mot qui ne va pas avec les autres"}};
    for (const auto& t : trials) {
        const char* w = t.window;
        itemAreaRows(w);
        tableRow(w, "ImaBon", -1, QRect(5520, 1320, 480, 480), nullptr);
        tableRow(w, "ImaMauvais", -1, QRect(5520, 1320, 480, 480), nullptr);
        tableRow(w, "LabConsi", -1, QRect(1560, 4920, 5175, 495), t.consigne,
                 testing::look(QStringLiteral("Comic Sans MS"), 12, Regular, 0x000080));
        tableRow(w, "Image1", -1, QRect(840, 4920, 480, 480), nullptr);
        tableRow(w, "CmdRetour", -1, QRect(9000, 5040, 1815, 615), "Retour");
        tableRow(w, "PicQuit", -1, QRect(10320, 5160, 375, 375), nullptr);
    }
}

// The window of the row, opened, against its rows.
void TestTests::controls() {
    QFETCH(QString, window);
    testing::FakeServices fake;
    Form& f = opened(window);
    f.show();
    const QString differs = testing::controlDiffers(&f);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// The control table of the review FrmFigureRep and of its twins FrmNumRep
// and FrmVerbalRep, as they open on item 1: its item area laid out as the
// trial's, the bubble under item 1's right answer (fourth, third and fourth
// figure) with its explanation.
void TestTests::reviewControls_data() {
    testing::controlColumns();
    const struct {
        const char* window;
        int bubbleLeft;
        const char* why;
    } reviews[] = {{"FrmFigureRep", 5280, "Toutes les images sont des flèches sauf celle-ci."},
                   {"FrmNumRep", 3840, "On ajoute 2 à chaque fois : 10 + 2 = 12."},
                   {"FrmVerbalRep", 5280, "Tous sont des jours de la semaine sauf janvier, qui est un mois."}};
    for (const auto& r : reviews) {
        const char* w = r.window;
        itemAreaRows(w);
        tableRow(w, "PictPointeur", -1, QRect(r.bubbleLeft, 3960, 2415, 1455), nullptr);
        tableRow(w, "LabRep", -1, QRect(120, 600, 2175, 735), r.why);
        tableRow(w, "CmdSuivant", -1, QRect(4680, 5520, 1935, 495), "Suivant >>>");
        tableRow(w, "CmdRetour", -1, QRect(9000, 5520, 1815, 615), "Retour");
        tableRow(w, "PicQuit", -1, QRect(10320, 5640, 375, 375), nullptr);
    }
}

void TestTests::reviewControls() { controls(); }

// The control table of the guided example FrmFigure0 and of its twins
// FrmNum0 and FrmVerbal0, as they open; the numerical example's success
// face lies beside its strip of numbers. The texts of LabInfo are held
// whole by exampleFirstTextShownWhole, the points of Line1 by exampleSlides.
void TestTests::exampleControls_data() {
    testing::controlColumns();
    const struct {
        const char* window;
        QRect face;
    } examples[] = {{"FrmFigure0", {5400, 1320, 480, 480}},
                    {"FrmNum0", {9405, 1245, 480, 480}},
                    {"FrmVerbal0", {5400, 1320, 480, 480}}};
    const int lefts[] = {1360, 2800, 4280, 5720, 7200, 8640};
    for (const auto& e : examples) {
        const char* w = e.window;
        tableRow(w, "FraInfo", -1, QRect(1080, 1680, 9255, 3615), "");
        tableRow(w, "LabInfo", -1, QRect(240, 360, 8775, 2895), nullptr,
                 testing::look(QStringLiteral("Comic Sans MS"), 14.25, Regular, 0x00FFFF));
        tableRow(w, "CmdSuite", -1, QRect(4800, 5400, 1575, 375), "Suite >>>");
        for (int k = 0; k < 6; ++k) tableRow(w, "ImaRecept", k, QRect(lefts[k], 1980, 1350, 1335), nullptr);
        tableRow(w, "ImaPtitRat", -1, QRect(5640, 3720, 480, 480), nullptr);
        tableRow(w, "Line1", -1, QRect(-1, -1, -1, -1), nullptr);
        tableRow(w, "LabConsi", -1, QRect(6360, 3720, 1695, 375), "Clique sur la bonne réponse",
                 testing::look(QStringLiteral("MS Sans Serif"), 8.25, Bold, 0x0000FF));
        tableRow(w, "ImaBon", -1, e.face, nullptr);
        tableRow(w, "CmdRetour", -1, QRect(8880, 5520, 1815, 615), "Retour");
        tableRow(w, "PicQuit", -1, QRect(10200, 5640, 375, 375), nullptr);
    }
}

void TestTests::exampleControls() { controls(); }

// The menu as it opens: the window, and Chemin taken.
void TestTests::menuAtLoad() {
    ModuTests.Chemin.clear();
    auto& m = Forms::get<FrmMenu>();
    m.show();
    QCOMPARE(ModuTests.Chemin, m_suite.path());
    QCOMPARE(m.caption(), QStringLiteral("Ostral5"));
    QCOMPARE(m.size(), QSize(px(11025), px(6960)));
    QCOMPARE(m.LabConsi->foreColor(), bgr(0x0000C0));
    QCOMPARE(m.Picture1->geometry(), pxRect(10270, 6380, 375, 375));
}

void TestTests::startBoxAnnulerLeavesMenu() {
    testing::FakeServices fake;
    fake.answers = {MsgResult::Cancel};
    auto& m = Forms::get<FrmMenu>();
    m.show();
    testing::click(m.CmdIntrus[1]);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QString::fromUtf8("Tu as 2 minutes pour passer ce test.\r\n"
                                                      "Clique OK pour commencer ou Annuler pour revenir au menu"));
    QCOMPARE(fake.messages[0].title, QString::fromUtf8("Test figurés"));
    QVERIFY(fake.messages[0].buttons == MsgButtons::OKCancel);
    QVERIFY(fake.messages[0].icon == MsgIcon::None);
    QVERIFY(m.isVisible());
    QVERIFY(!Forms::exists<FrmFigure>());
}

void TestTests::figureTrialAtLoad() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmFigure>();
    f.show();
    QCOMPARE(f.size(), QSize(px(11280), px(5955)));
    QCOMPARE(f.ImaItem->picture().size(), QSize(661, 164));
    for (int k = 0; k < 6; ++k) QVERIFY(!f.LabRecept[k]->border());
    QCOMPARE(f.LabChrono->foreColor(), bgr(0x00FFFF));
    QCOMPARE(f.Timer1->interval(), 1000);
    QVERIFY(f.Timer1->enabled());
    QVERIFY(!f.ImaBon->visible() && !f.ImaMauvais->visible());
    QCOMPARE(f.LabConsi->foreColor(), bgr(0x000080));
    QCOMPARE(f.NumItem, 1);
    QCOMPARE(f.NbBonnes, 0);
}

// Whole runs from the menu: each row answers the twenty items, right where
// the pattern says so.
void TestTests::wholeTest_data() {
    QTest::addColumn<QString>("pattern");     // R right, W wrong, per item
    QTest::addColumn<int>("ticks");           // chrono ticks before the last answer
    QTest::addColumn<QString>("endText");
    QTest::addColumn<bool>("reviewAsked");
    QTest::newRow("all right") << QStringLiteral("RRRRRRRRRRRRRRRRRRRR") << 102
                               << QString::fromUtf8("Tu as 20 bonnes réponses sur 20\r\nen 01:42 minutes.") << false;
    QTest::newRow("none right") << QStringLiteral("WWWWWWWWWWWWWWWWWWWW") << 0
                                << QString::fromUtf8("Tu as 0 bonnes réponses sur 20\r\nen 00:00 minutes.") << true;
    QTest::newRow("one right") << QStringLiteral("WWWWWWWWWWWWWWWWWWWR") << 59
                               << QString::fromUtf8("Tu as 1 bonnes réponses sur 20\r\nen 00:59 minutes.") << true;
    QTest::newRow("nineteen") << QStringLiteral("RRRRRRRRRRRRRRRRRRWR") << 60
                              << QString::fromUtf8("Tu as 19 bonnes réponses sur 20\r\nen 01:00 minutes.") << true;
}

void TestTests::wholeTest() {
    QFETCH(QString, pattern);
    QFETCH(int, ticks);
    QFETCH(QString, endText);
    QFETCH(bool, reviewAsked);
    testing::FakeServices fake;
    fake.answers = {MsgResult::OK, MsgResult::OK, MsgResult::No};
    const QList<int> key = figureKey();
    bool menuBack = false;
    auto& m = Forms::get<FrmMenu>();
    QList<std::function<void()>> steps;
    steps << [&] { testing::click(Forms::get<FrmMenu>().CmdIntrus[1]); };
    steps << [&] {
        auto& f = Forms::get<FrmFigure>();
        QVERIFY(!Forms::get<FrmMenu>().isVisible());
        for (int i = 0; i < 20; ++i) {
            if (i == 19)
                for (int t = 0; t < ticks; ++t) f.Timer1->fire();
            QCOMPARE(f.LabCompteur->caption(), QString::number(i + 1));
            const int right = key[i] - 1;
            testing::click(f.LabRecept[pattern[i] == QLatin1Char('R') ? right : (right + 1) % 6]);
        }
    };
    steps << [&] {
        whenReady([] { return !Forms::exists<FrmFigure>(); }, [&] {
            menuBack = Forms::get<FrmMenu>().isVisible();
            Forms::get<FrmMenu>().unload();
        });
    };
    QVERIFY(testing::runScript([&] { m.showModal(); }, steps));
    QVERIFY(menuBack);
    QCOMPARE(fake.pauses, QList<float>(20, 1.0f));
    QCOMPARE(fake.messages.size(), reviewAsked ? 3 : 2);
    QCOMPARE(fake.messages[1].text, endText);
    QCOMPARE(fake.messages[1].title, QString::fromUtf8("Test terminé"));
    QVERIFY(fake.messages[1].buttons == MsgButtons::OK);
    if (reviewAsked) {
        QCOMPARE(fake.messages[2].text, QString::fromUtf8("Veux-tu voir les bonnes réponses ?"));
        QCOMPARE(fake.messages[2].title, QString::fromUtf8("Tests - réponses"));
        QVERIFY(fake.messages[2].buttons == MsgButtons::YesNo);
    }
}

// The face a pupil sees during each answer's pause, in the painted window.
void TestTests::faceShownDuringPause() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmFigure>();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QRect face(5520, 1320, 480, 480);
    const QColor yellow(0xFF, 0xCC, 0x4D), red(0xE0, 0x20, 0x20);
    QCOMPARE(pixelsNear(&f, face, yellow), 0);
    QList<QPair<int, int>> seen;  // yellow, red pixels during each pause
    fake.onPause = [&](float) { seen << qMakePair(pixelsNear(&f, face, yellow), pixelsNear(&f, face, red)); };
    testing::click(f.LabRecept[3]);   // item 1: position 4, right
    testing::click(f.LabRecept[0]);   // item 2: wrong
    QCOMPARE(seen.size(), 2);
    QVERIFY(seen[0].first > 100 && seen[0].second < 20);
    QVERIFY(seen[1].second > 100 && seen[1].first < 20);
    QVERIFY(!f.ImaBon->visible() && !f.ImaMauvais->visible());
    QCOMPARE(pixelsNear(&f, face, yellow), 0);
    QCOMPARE(f.NbBonnes, 1);
}

// The review from item 1 to 20: the right zone framed, the bubble under it
// with the item's explanation, "Suivant >>>" becoming "Quitter".
void TestTests::reviewWalksTheTwentyItems() {
    testing::FakeServices fake;
    fake.answers = {MsgResult::OK, MsgResult::Yes};
    const QList<int> key = figureKey();
    QStringList bubbles;
    QList<int> lefts, framed;
    bool closedWithTrial = false;
    auto& f = Forms::get<FrmFigure>();
    QList<std::function<void()>> steps;
    steps << [&] {
        for (int i = 0; i < 20; ++i) testing::click(Forms::get<FrmFigure>().LabRecept[0]);
    };
    steps << [&] { whenReady([] { return Forms::exists<FrmFigureRep>() && Forms::get<FrmFigureRep>().isVisible(); }, [&] {
        auto& r = Forms::get<FrmFigureRep>();
        QVERIFY(!Forms::get<FrmFigure>().isVisible());
        QCOMPARE(r.size(), QSize(px(11280), px(6300)));
        QCOMPARE(r.LabChrono->caption(), QStringLiteral("00:00"));
        for (int i = 1; i <= 20; ++i) {
            QCOMPARE(r.LabCompteur->caption(), QString::number(i));
            QCOMPARE(r.CmdSuivant->caption(), i == 20 ? QStringLiteral("Quitter") : QStringLiteral("Suivant >>>"));
            bubbles << r.LabRep->caption();
            lefts << r.PictPointeur->left();
            QCOMPARE(r.PictPointeur->top(), 3960);
            int only = -1, count = 0;
            for (int k = 0; k < 6; ++k)
                if (r.LabRecept[k]->border()) { only = k; ++count; }
            QCOMPARE(count, 1);
            framed << only;
            testing::click(r.CmdSuivant);
        }
    }); };
    QVERIFY(testing::runScript([&] { f.showModal(); }, steps));
    closedWithTrial = !Forms::exists<FrmFigureRep>() && !Forms::exists<FrmFigure>();
    QVERIFY(closedWithTrial);
    QCOMPARE(bubbles[0], QString::fromUtf8("Toutes les images sont des flèches sauf celle-ci."));
    QCOMPARE(bubbles[2], QString::fromUtf8("Toutes les formes sont en trait plein sauf celle-ci qui est en pointillé."));
    QCOMPARE(bubbles[18], QString::fromUtf8("Toutes les images symbolisent un lancement d'action (Go!) sauf celle-ci (Stop)."));
    QCOMPARE(bubbles[19], QString::fromUtf8("Toutes les images évoquent la fête et la joie, sauf celle-ci qui évoque plutôt la tristesse."));
    QCOMPARE(lefts[0], 5280);
    QCOMPARE(lefts[18], 960);
    QCOMPARE(lefts[5], 8160);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(framed[i], key[i] - 1);
        QCOMPARE(lefts[i], 960 + 1440 * (key[i] - 1));
    }
}

// The whole correction table of the review: each item's explanation, word
// for word, and the picture the pointer and the frame show.
void TestTests::reviewExplanations_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("1") << 1 << 4 << QString::fromUtf8("Toutes les images sont des flèches sauf celle-ci.");
    QTest::newRow("2") << 2 << 5 << QString::fromUtf8("Toutes les figures sont fermées sauf celle-ci.");
    QTest::newRow("3") << 3 << 3 << QString::fromUtf8("Toutes les formes sont en trait plein sauf celle-ci qui est en pointillé.");
    QTest::newRow("4") << 4 << 2 << QString::fromUtf8("Toutes les figures comportent des rayures sauf celle-ci.");
    QTest::newRow("5") << 5 << 4 << QString::fromUtf8("Toutes les flèches se dirigent vers la droite sauf celle-ci.");
    QTest::newRow("6") << 6 << 6 << QString::fromUtf8("Toutes les figures comportent des traits droits sauf celle-ci.");
    QTest::newRow("7") << 7 << 4 << QString::fromUtf8("Toutes les figures ont 4 cotés sauf celle-ci.");
    QTest::newRow("8") << 8 << 2 << QString::fromUtf8("Tous les drapeaux sont à rayures verticales sauf celui-ci.");
    QTest::newRow("9") << 9 << 4 << QString::fromUtf8("Toutes les images représentent des fleurs sauf celle-ci.");
    QTest::newRow("10") << 10 << 3 << QString::fromUtf8("Toutes les images représentent des êtres vivants sauf celle-ci.");
    QTest::newRow("11") << 11 << 2 << QString::fromUtf8("Toutes les images représentent des outils de bricolage sauf celle-ci.");
    QTest::newRow("12") << 12 << 5 << QString::fromUtf8("Toutes les images évoquent l'heure et le temps qui passe sauf celle-ci.");
    QTest::newRow("13") << 13 << 4 << QString::fromUtf8("Toutes les images évoquent la chaleur de l'été sauf celle-ci.");
    QTest::newRow("14") << 14 << 6 << QString::fromUtf8("Toutes les images évoquent l'école sauf celle-ci qui évoque les vacances.");
    QTest::newRow("15") << 15 << 3 << QString::fromUtf8("Toutes les images évoquent l'ouïe (ce qu'on entend), sauf celle-ci qui évoque la vue.");
    QTest::newRow("16") << 16 << 2 << QString::fromUtf8("Tous les boutons sont ronds sauf celui-ci.");
    QTest::newRow("17") << 17 << 4 << QString::fromUtf8("Toutes les images évoquent l'écrit (sur papier), sauf celle-ci.");
    QTest::newRow("18") << 18 << 5 << QString::fromUtf8("Toutes les images évoquent les nouvelles technologies de communication sauf celle-ci.");
    QTest::newRow("19") << 19 << 1 << QString::fromUtf8("Toutes les images symbolisent un lancement d'action (Go!) sauf celle-ci (Stop).");
    QTest::newRow("20") << 20 << 3 << QString::fromUtf8("Toutes les images évoquent la fête et la joie, sauf celle-ci qui évoque plutôt la tristesse.");
}

void TestTests::reviewExplanations() {
    QFETCH(int, item);
    QFETCH(int, position);
    QFETCH(QString, explanation);
    testing::FakeServices fake;
    QString shown;
    int left = -1, framed = -1;
    auto& r = Forms::get<FrmFigureRep>();
    QVERIFY(testing::runScript([&] { r.showModal(); }, {
        [&] {
            auto& w = Forms::get<FrmFigureRep>();
            for (int i = 1; i < item; ++i) testing::click(w.CmdSuivant);
            QCOMPARE(w.LabCompteur->caption(), QString::number(item));
            shown = w.LabRep->caption();
            left = w.PictPointeur->left();
            for (int k = 0; k < 6; ++k)
                if (w.LabRecept[k]->border()) framed = k + 1;
            w.unload();
        }}));
    QCOMPARE(shown, explanation);
    QCOMPARE(left, 960 + 1440 * (position - 1));
    QCOMPARE(framed, position);
}

void TestTests::reviewQuitQuestion() {
    testing::FakeServices fake;
    fake.answers = {MsgResult::No, MsgResult::Yes};
    auto& r = Forms::get<FrmFigureRep>();
    QVERIFY(testing::runScript([&] { r.showModal(); }, {
        [&] {
            auto& w = Forms::get<FrmFigureRep>();
            QVERIFY(w.LabRecept[3]->border());
            testing::click(w.CmdSuivant);
            testing::click(w.CmdRetour);
            QCOMPARE(w.NumItem, 2);
            QVERIFY(w.isVisible());
            testing::click(w.PicQuit);
        }}));
    QCOMPARE(fake.messages.size(), 2);
    QCOMPARE(fake.messages[0].text, QStringLiteral("Veux-tu vraiment quitter avant la fin ?"));
    QCOMPARE(fake.messages[0].title, QString::fromUtf8("Test figuré"));
    QVERIFY(!Forms::exists<FrmFigureRep>());
}

void TestTests::chronoEndsAtTheLimit_data() {
    QTest::addColumn<int>("test");   // 0 figure, 1 numerical, 2 verbal
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("timeUp");
    QTest::newRow("figure") << 0 << QStringLiteral("01:59")
                            << QString::fromUtf8("Les 2 minutes sont écoulées.\r\nTu as 1 bonnes réponses sur 20");
    QTest::newRow("numerical") << 1 << QStringLiteral("02:59")
                               << QString::fromUtf8("Les 3 minutes sont écoulées.\r\nTu as 1 bonnes réponses sur 20");
    QTest::newRow("verbal") << 2 << QStringLiteral("01:59")
                            << QString::fromUtf8("Les 2 minutes sont écoulées.\r\nTu as 1 bonnes réponses sur 20");
}

void TestTests::chronoEndsAtTheLimit() {
    QFETCH(int, test);
    QFETCH(QString, last);
    QFETCH(QString, timeUp);
    testing::FakeServices fake;
    fake.answers = {MsgResult::OK, MsgResult::No};
    TrialWindow* w = &trial(test);
    const int limit = test == 1 ? 180 : 120;
    QList<std::function<void()>> steps;
    steps << [&] {
        testing::click(w->LabRecept[w->description().key[0] - 1]);
        for (int t = 1; t < limit; ++t) w->Timer1->fire();
        QCOMPARE(w->LabChrono->caption(), last);
        QVERIFY(fake.messages.isEmpty());
        QVERIFY(w->Timer1->enabled());
        w->Timer1->fire();
    };
    QVERIFY(testing::runScript([&] { w->showModal(); }, steps));
    QCOMPARE(fake.messages.size(), 2);
    QCOMPARE(fake.messages[0].text, timeUp);
    QCOMPARE(fake.messages[0].title, QString::fromUtf8("Test terminé"));
    QCOMPARE(fake.messages[1].text, QString::fromUtf8("Veux-tu voir les bonnes réponses ?"));
}

// The two minutes run out while the quit question is open: the test ends
// once, after the answer.
void TestTests::timeOutDuringQuitQuestion_data() {
    QTest::addColumn<bool>("quit");
    QTest::addColumn<QStringList>("after");  // boxes after the quit question
    QTest::newRow("Oui") << true << QStringList{};
    QTest::newRow("Non") << false
                         << QStringList{QString::fromUtf8("Les 2 minutes sont écoulées.\r\nTu as 0 bonnes réponses sur 20"),
                                        QString::fromUtf8("Veux-tu voir les bonnes réponses ?")};
}

void TestTests::timeOutDuringQuitQuestion() {
    QFETCH(bool, quit);
    QFETCH(QStringList, after);
    testing::FakeServices fake;
    auto& f = Forms::get<FrmFigure>();
    auto boxes = services().messageBox;
    QStringList texts;
    int ticksInQuestion = 0;
    services().messageBox = [&](const MessageRequest& r) {
        texts << r.text;
        if (r.text == QStringLiteral("Veux-tu vraiment quitter avant la fin ?")) {
            // The chrono ticks on while the question waits.
            for (int t = 0; t < 5; ++t) {
                if (!f.Timer1->enabled()) break;
                f.Timer1->fire();
                ++ticksInQuestion;
            }
            return quit ? MsgResult::Yes : MsgResult::No;
        }
        return r.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::OK;
    };
    QVERIFY(testing::runScript([&] { f.showModal(); }, {
        [&] {
            for (int t = 0; t < 118; ++t) f.Timer1->fire();
            QCOMPARE(f.LabChrono->caption(), QStringLiteral("01:58"));
            testing::click(f.CmdRetour);
        }}));
    QCOMPARE(ticksInQuestion, 2);
    QCOMPARE(texts.size(), 1 + after.size());
    QCOMPARE(texts.mid(1), after);
    QVERIFY(!Forms::exists<FrmFigure>());
}

void TestTests::quitNonKeepsEverything() {
    testing::FakeServices fake;
    fake.answers = {MsgResult::No};
    auto& f = Forms::get<FrmFigure>();
    f.show();
    testing::click(f.LabRecept[3]);
    f.Timer1->fire();
    testing::click(f.PicQuit);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].title, QString::fromUtf8("Test figuré"));
    QVERIFY(fake.messages[0].buttons == MsgButtons::YesNo);
    QVERIFY(f.isVisible());
    QCOMPARE(f.NumItem, 2);
    QCOMPARE(f.NbBonnes, 1);
    QCOMPARE(f.LabChrono->caption(), QStringLiteral("00:01"));
    QVERIFY(f.Timer1->enabled());
}

// A click given while a face is shown is judged, after the pause, against
// the next item.
void TestTests::clickDuringFaceGoesToNextItem() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmFigure>();
    f.show();
    bool posted = false;
    fake.onPause = [&](float) {
        if (!posted) testing::postClick(f.LabRecept[4]);  // item 2's answer: position 5
        posted = true;
    };
    testing::click(f.LabRecept[0]);  // item 1: wrong
    QApplication::processEvents();
    QCOMPARE(f.NumItem, 3);
    QCOMPARE(f.NbBonnes, 1);
    QCOMPARE(fake.pauses.size(), 2);
}

// Clicks given during the twentieth answer's pause are not judged and load
// no twenty-first picture.
void TestTests::clicksQueuedAfterLastItemAreDropped() {
    testing::FakeServices fake;
    fake.answers = {MsgResult::OK, MsgResult::No};
    auto& f = Forms::get<FrmFigure>();
    const QList<int> key = figureKey();
    QList<std::function<void()>> steps;
    steps << [&] {
        fake.onPause = [&](float) {
            if (f.NumItem == 20) {
                testing::postClick(f.LabRecept[2]);
                testing::postClick(f.LabRecept[0]);
            }
        };
        for (int i = 0; i < 20; ++i) testing::click(f.LabRecept[key[i] - 1]);
    };
    QVERIFY(testing::runScript([&] { f.showModal(); }, steps));
    QApplication::processEvents();
    QCOMPARE(fake.pauses.size(), 20);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QString::fromUtf8("Tu as 20 bonnes réponses sur 20\r\nen 00:00 minutes."));
    QVERIFY(!Forms::exists<FrmFigure>());
}

// A close box given during the twentieth answer's pause was given before
// the pupil saw the end: the end box, the review question and the review
// follow as usual, and the test window goes once the review is over.
void TestTests::closeBoxQueuedAfterLastItemIsDropped() {
    testing::FakeServices fake;
    fake.answers = {MsgResult::OK, MsgResult::Yes};
    auto& f = Forms::get<FrmFigure>();
    bool trialBehindReview = false;
    QList<std::function<void()>> steps;
    steps << [&] {
        fake.onPause = [&](float) {
            if (f.NumItem == 20) testing::postCloseBox(&f);
        };
        for (int i = 0; i < 20; ++i) testing::click(f.LabRecept[0]);
    };
    steps << [&] {
        whenReady([] { return Forms::exists<FrmFigureRep>() && Forms::get<FrmFigureRep>().isVisible(); }, [&] {
            trialBehindReview = Forms::exists<FrmFigure>() && !Forms::get<FrmFigure>().isVisible();
            Forms::get<FrmFigureRep>().unload();
        });
    };
    QVERIFY(testing::runScript([&] { f.showModal(); }, steps));
    QVERIFY(trialBehindReview);
    QCOMPARE(fake.messages.size(), 2);
    QCOMPARE(fake.messages[0].text, QString::fromUtf8("Tu as 1 bonnes réponses sur 20\r\nen 00:00 minutes."));
    QCOMPARE(fake.messages[1].text, QString::fromUtf8("Veux-tu voir les bonnes réponses ?"));
    QVERIFY(!Forms::exists<FrmFigure>());
}

void TestTests::hoverFrameStays() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmFigure>();
    f.show();
    testing::moveTo(f.LabRecept[2]);
    testing::moveTo(f.LabRecept[5]);
    for (int k = 0; k < 6; ++k) QCOMPARE(f.LabRecept[k]->border(), k == 5);
    testing::moveTo(f.CmdRetour);
    QVERIFY(f.LabRecept[5]->border());
}

void TestTests::hoverFrameLiesOnTheCell_data() {
    QTest::addColumn<int>("test");
    QTest::newRow("figure") << 0;
    QTest::newRow("numerical") << 1;
    QTest::newRow("verbal") << 2;
}

// The frame the pointer puts on an answer zone lies on the cell drawn
// under it, as the pupil sees the window: each of its edges within a few
// pixels of the cell's pale ground.
void TestTests::hoverFrameLiesOnTheCell() {
    QFETCH(int, test);
    testing::FakeServices fake;
    TrialWindow& t = trial(test);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    const QImage bare = testing::shownPixels(&t).convertToFormat(QImage::Format_RGB32);
    // The item picture inside its border.
    const QRect item(795 / 15 + 1, 1995 / 15 + 1, 661, 164);
    const auto& zones = kZones;
    const QRgb ground = qRgb(0xF6, 0xF8, 0xFB);
    for (int k = 0; k < 6; ++k) {
        // The zone's column of the item, from its top to its bottom.
        const QRect column = pxRect(zones[k].x(), zones[k].y(), zones[k].width(), zones[k].height())
                                 .adjusted(-3, -60, 3, 60).intersected(item);
        const QRect cell = spanOf(column, 30, [&](int x, int y) { return colourGap(bare.pixel(x, y), ground) < 8; });
        QVERIFY2(cell.height() > 40, qPrintable(QStringLiteral("no cell under zone %1").arg(k)));
        testing::moveTo(t.LabRecept[k]);
        QImage shown;
        auto frame = [&] {
            shown = testing::shownPixels(&t).convertToFormat(QImage::Format_RGB32);
            return spanOf(column, 30, [&](int x, int y) { return colourGap(shown.pixel(x, y), bare.pixel(x, y)) > 120; });
        };
        QTRY_VERIFY(frame().height() > 40);
        const QRect framed = frame();
        const QString where = QStringLiteral("zone %1: frame %2,%3 to %4,%5, cell %6,%7 to %8,%9")
                                  .arg(k).arg(framed.left()).arg(framed.top()).arg(framed.right()).arg(framed.bottom())
                                  .arg(cell.left()).arg(cell.top()).arg(cell.right()).arg(cell.bottom());
        QVERIFY2(qAbs(framed.top() - cell.top()) <= 4 && qAbs(framed.bottom() - cell.bottom()) <= 4 &&
                     qAbs(framed.left() - cell.left()) <= 4 && qAbs(framed.right() - cell.right()) <= 4,
                 qPrintable(where));
    }
}

void TestTests::secondRunStartsAfresh() {
    testing::FakeServices fake;
    fake.answers = {MsgResult::Yes};
    auto& f = Forms::get<FrmFigure>();
    QVERIFY(testing::runScript([&] { f.showModal(); }, {[&] {
        testing::click(f.LabRecept[3]);
        f.Timer1->fire();
        testing::click(f.CmdRetour);
    }}));
    auto& g = Forms::get<FrmFigure>();
    g.show();
    QCOMPARE(g.NumItem, 1);
    QCOMPARE(g.NbBonnes, 0);
    QCOMPARE(g.LabCompteur->caption(), QStringLiteral("1"));
    QCOMPARE(g.LabChrono->caption(), QStringLiteral("00:00"));
}

// A missing, unreadable or damaged item picture stops the program with a
// message naming the file; nothing goes on behind that message, the chrono
// neither. A picture cut short is not shown with its lower part filled in.
namespace {
enum class Broken { Missing, Text, CutAtHalf, Empty };
}
Q_DECLARE_METATYPE(Broken)

void TestTests::missingItemPictureStops_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<Broken>("broken");
    QTest::addColumn<QString>("message");
    QTest::newRow("first missing") << 1 << Broken::Missing << QString::fromUtf8("Fichier image introuvable : « %1 »");
    QTest::newRow("third unreadable") << 3 << Broken::Text << QString::fromUtf8("Fichier image illisible : « %1 »");
    QTest::newRow("last missing") << 20 << Broken::Missing << QString::fromUtf8("Fichier image introuvable : « %1 »");
    QTest::newRow("first cut at half") << 1 << Broken::CutAtHalf << QString::fromUtf8("Fichier image illisible : « %1 »");
    QTest::newRow("seventh cut at half") << 7 << Broken::CutAtHalf << QString::fromUtf8("Fichier image illisible : « %1 »");
    QTest::newRow("fifth empty") << 5 << Broken::Empty << QString::fromUtf8("Fichier image illisible : « %1 »");
}

void TestTests::missingItemPictureStops() {
    QFETCH(int, item);
    QFETCH(Broken, broken);
    QFETCH(QString, message);
    QTemporaryDir suite;
    QDir(suite.path()).mkpath(QStringLiteral("Images"));
    for (int n = 1; n <= 20; ++n) {
        const QString file = QStringLiteral("Images/Intrus%1.jpg").arg(n);
        if (n != item) QVERIFY(QFile::copy(m_suite.filePath(file), suite.filePath(file)));
    }
    const QString brokenPath =
        QDir::toNativeSeparators(suite.filePath(QStringLiteral("Images/Intrus%1.jpg").arg(item)));
    if (broken != Broken::Missing) {
        QFile whole(m_suite.filePath(QStringLiteral("Images/Intrus%1.jpg").arg(item)));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QFile f(brokenPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (broken == Broken::Text) f.write("ceci n'est pas une image");
        if (broken == Broken::CutAtHalf) f.write(bytes.left(bytes.size() / 2));
    }
    ModuTests.Chemin = suite.path();
    testing::FakeServices fake;
    auto& f = Forms::get<FrmFigure>();
    QString chronoBehind;
    services().messageBox = [&](const MessageRequest& r) {
        fake.messages << r;
        if (Forms::exists<FrmFigure>() && f.Timer1) {
            f.Timer1->fire();
            chronoBehind = f.LabChrono->caption();
        }
        return MsgResult::OK;
    };
    f.show();
    for (int i = 1; i < item && !Program::ending(); ++i) testing::click(f.LabRecept[0]);
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 1);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, message.arg(brokenPath));
    QVERIFY(fake.messages[0].icon == MsgIcon::Critical);
    QCOMPARE(chronoBehind, QStringLiteral("00:00"));
}

void TestTests::exampleSlides_data() {
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("second");
    QTest::newRow("figure") << 0
                            << QString::fromUtf8("Toutes les figures représentent des FLECHES sauf une.\r\n"
                                                 "Tu as trouvé toi-même que c'est le ROND qui ne va pas avec la série.");
    QTest::newRow("numerical") << 1 << numericalTest().secondText;
    QTest::newRow("verbal") << 2 << verbalTest().secondText;
}

// The frame slides 15 twips a tick: 129 ticks to the second text, 88 more
// to the pointer set; "Suite >>>" during a slide changes nothing.
void TestTests::exampleSlides() {
    QFETCH(int, test);
    QFETCH(QString, second);
    testing::FakeServices fake;
    auto& e = example(test);
    e.show();
    QCOMPARE(testing::twipsRect(e.FraInfo), QRect(1080, 1680, 9255, 3615));
    QCOMPARE(e.Line1->points(), QLine(6000, 3960, 6340, 3360));
    QCOMPARE(e.Timer1->interval(), 3);
    QVERIFY(!e.Timer1->enabled());
    QVERIFY(e.LabInfo->caption().startsWith(QStringLiteral("\r\n")));
    if (test == 0)
        QCOMPARE(e.LabInfo->caption(),
                 QString::fromUtf8("\r\nLe principe de ce test est de trouver, dans une série d'images qui se ressemblent "
                                   "d'une certaine manière, une image qui est différente des autres.\r\nDans chaque série "
                                   "d'images, il y a donc un intrus.\r\nA toi de le retrouver !"));
    testing::click(e.CmdSuite);
    QVERIFY(e.Timer1->enabled());
    for (int t = 0; t < 128; ++t) {
        e.Timer1->fire();
        if (t == 50) testing::click(e.CmdSuite);
    }
    QCOMPARE(e.FraInfo->top(), 3600);
    QCOMPARE(e.Etape, 0);
    e.Timer1->fire();
    QCOMPARE(testing::twipsRect(e.FraInfo), QRect(1080, 3615, 9255, 1680));
    QCOMPARE(e.Etape, 1);
    QVERIFY(!e.Timer1->enabled());
    QCOMPARE(e.LabInfo->caption(), second);
    testing::click(e.CmdSuite);
    for (int t = 0; t < 87; ++t) e.Timer1->fire();
    QVERIFY(e.FraInfo->visible());
    e.Timer1->fire();
    QVERIFY(!e.FraInfo->visible());
    QCOMPARE(e.FraInfo->top(), 4935);
    QCOMPARE(e.FraInfo->height(), 360);
    QVERIFY(e.ImaPtitRat->visible() && e.Line1->visible() && e.LabConsi->visible());
    QCOMPARE(e.LabConsi->caption(), QString::fromUtf8("Clique sur la bonne réponse"));
    QVERIFY(!e.CmdSuite->visible());
    QVERIFY(!e.Timer1->enabled());
}

void TestTests::exampleWrongZone_data() {
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("text");
    QTest::newRow("figure") << 0 << QString::fromUtf8("Tu t'es trompé. Clique sur le ROND");
    QTest::newRow("numerical") << 1 << QString::fromUtf8("Tu t'es trompé. Clique sur le 6");
    QTest::newRow("verbal") << 2 << QString::fromUtf8("Tu t'es trompé. Clique sur le POIREAU");
}

void TestTests::exampleWrongZone() {
    QFETCH(int, test);
    QFETCH(QString, text);
    testing::FakeServices fake;
    auto& e = example(test);
    e.show();
    testing::click(e.CmdSuite);
    for (int t = 0; t < 129; ++t) e.Timer1->fire();
    for (int k : {0, 1, 2, 4, 5}) testing::click(e.ImaRecept[k]);
    QCOMPARE(fake.messages.size(), 5);
    for (const auto& m : fake.messages) {
        QCOMPARE(m.text, text);
        QVERIFY(m.title.isEmpty());
        QVERIFY(m.buttons == MsgButtons::OK);
    }
    QVERIFY(e.isVisible());
    QVERIFY(!e.ImaBon->visible());
    QCOMPARE(e.Etape, 1);
}

void TestTests::exampleRightZoneStopsTheSlide_data() {
    QTest::addColumn<int>("test");
    QTest::addColumn<int>("ticks");   // into the slides when the pupil clicks
    QTest::addColumn<QString>("title");
    QTest::newRow("figure, after the first slide") << 0 << 129 << QString::fromUtf8("Tests figurés");
    QTest::newRow("figure, during the second slide") << 0 << 160 << QString::fromUtf8("Tests figurés");
    QTest::newRow("figure, pointer set") << 0 << 217 << QString::fromUtf8("Tests figurés");
    QTest::newRow("numerical") << 1 << 217 << QString::fromUtf8("Tests numériques");
    QTest::newRow("verbal") << 2 << 140 << QString::fromUtf8("Tests verbaux");
}

void TestTests::exampleRightZoneStopsTheSlide() {
    QFETCH(int, test);
    QFETCH(int, ticks);
    QFETCH(QString, title);
    testing::FakeServices fake;
    auto& e = example(test);
    bool timerAtBox = true, faceAtBox = false, hintAtBox = true;
    services().messageBox = [&](const MessageRequest& r) {
        fake.messages << r;
        timerAtBox = e.Timer1->enabled();
        faceAtBox = e.ImaBon->visible();
        hintAtBox = e.LabConsi->visible() || e.CmdSuite->visible();
        return MsgResult::OK;
    };
    QVERIFY(testing::runScript([&] { e.showModal(); }, {[&] {
        testing::click(e.CmdSuite);
        for (int t = 0; t < ticks; ++t) {
            if (!e.Timer1->enabled()) testing::click(e.CmdSuite);
            e.Timer1->fire();
        }
        QVERIFY(!e.FraInfo->visible() || e.FraInfo->top() > 3600);
        testing::click(e.ImaRecept[3]);
    }}));
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QString::fromUtf8("TRES BIEN. Tu as compris. Tu peux maintenant revenir au Menu "
                                                      "et Essayer ce test."));
    QCOMPARE(fake.messages[0].title, title);
    QVERIFY(!timerAtBox);
    QVERIFY(faceAtBox);
    QVERIFY(!hintAtBox);
    QVERIFY(!Forms::exists<FrmFigure0>() && !Forms::exists<FrmNum0>() && !Forms::exists<FrmVerbal0>());
}

// The authored items: the keys the trials judge and the reviews frame, and
// what stands at each key's position (the series' next term, the odd word),
// typed; and explanations that fit the review's bubble.
void TestTests::authoredItems_data() {
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("figure") << 0 << kFigureKey << QStringList();
    QTest::newRow("numerical") << 1 << kNumericalKey
                               << QStringLiteral("12 30 10 23 50 11 32 2 42 36 16 96 10 8 13 243 30 35 95 720")
                                      .split(u' ');
    QTest::newRow("verbal") << 2 << kVerbalKey
                            << QString::fromUtf8("Janvier Tulipe Carré Espagne Micro Bateau Rapide Boulangerie Petit "
                                                 "Triste Bois Salade Litre Coude Avocat Jument Lune Taureau Lecteur "
                                                 "Terminer")
                                   .split(u' ');
}

void TestTests::authoredItems() {
    QFETCH(int, test);
    QFETCH(QString, key);
    QFETCH(QStringList, answers);
    const TestDescription& d = trial(test).description();
    QCOMPARE(QList<int>(d.key.begin(), d.key.end()), positionsOf(key));
    for (int i = 0; i < answers.size(); ++i) {
        const int at = positionsOf(key)[i] - 1;
        const QString shown = test == 1 ? QString::number(seriesItems()[i].choices[at])
                                        : QString::fromUtf8(wordsItems()[i].words[at]);
        QVERIFY2(shown == answers[i], qPrintable(QStringLiteral("item %1: %2 at the key's position, not %3")
                                                     .arg(i + 1).arg(shown, answers[i])));
        // The series' answer stands once among its choices: no second cell is right.
        if (test == 1)
            QCOMPARE(int(std::count(seriesItems()[i].choices.begin(), seriesItems()[i].choices.end(),
                                    answers[i].toInt())),
                     1);
    }
    // The examples: 6 after 1 2 3 4 5, the leek among fruit, fourth each.
    QCOMPARE(d.exampleRight, 3);
    if (test == 1) QCOMPARE(seriesExample().choices[3], 6);
    if (test == 2) QCOMPARE(QString::fromUtf8(wordsExample().words[3]), QStringLiteral("Poireau"));
    // Each explanation fits the bubble's label.
    testing::FakeServices fake;
    auto& r = Forms::get<FrmFigureRep>();
    r.show();
    const QFontMetrics fm(r.LabRep->font());
    for (const QString& why : d.why) {
        const QRect need = fm.boundingRect(QRect(0, 0, r.LabRep->QWidget::width(), 1000),
                                           Qt::AlignHCenter | Qt::TextWordWrap, why);
        QVERIFY2(need.height() <= r.LabRep->QWidget::height(), qPrintable(why));
    }
    r.unload();
}

// Every explanation the numerical and verbal reviews show agrees with its
// item and with the key the review frames: the number after the last "="
// is the answer, the position named is the key's.
void TestTests::explanationsAgreeWithTheKeys_data() {
    QTest::addColumn<int>("test");
    QTest::newRow("numerical") << 1;
    QTest::newRow("verbal") << 2;
}

void TestTests::explanationsAgreeWithTheKeys() {
    QFETCH(int, test);
    const TestDescription& d = trial(test).description();
    QStringList faults;
    for (int i = 0; i < kItemCount; ++i) {
        const QString fault = test == 1 ? seriesExplanationFault(seriesItems()[i], d.key[i], d.why[i])
                                        : wordsExplanationFault(wordsItems()[i], d.key[i], d.why[i]);
        if (!fault.isEmpty()) faults << QStringLiteral("item %1, \"%2\": %3").arg(i + 1).arg(d.why[i], fault);
    }
    const QString example = QString::fromUtf8(test == 1 ? seriesExample().why : wordsExample().why);
    const QString fault = test == 1 ? seriesExplanationFault(seriesExample(), d.exampleRight + 1, example)
                                    : wordsExplanationFault(wordsExample(), d.exampleRight + 1, example);
    if (!fault.isEmpty()) faults << QStringLiteral("example, \"%1\": %2").arg(example, fault);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// The reading of explanations finds a wrong sum, a wrong answer and a wrong
// position, and lets the right ones through.
void TestTests::explanationCheckFindsSlips_data() {
    QTest::addColumn<QString>("terms");
    QTest::addColumn<QString>("choices");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("fault");  // empty: the explanation agrees
    const QString evens = QStringLiteral("2 4 6 8 10"), evensChoices = QStringLiteral("11 14 12 16 20 13");
    const QString doubled = QStringLiteral("2 5 11 23 47"), doubledChoices = QStringLiteral("95 94 70 97 141 71");
    const QString odds = QStringLiteral("1 3 5 7 9"), oddsChoices = QStringLiteral("10 12 13 11 18 19");
    auto row = [](const char* name, const QString& terms, const QString& choices, int answer, int key, const char* why,
                  const char* fault) {
        QTest::newRow(name) << terms << choices << answer << key << QString::fromUtf8(why) << QString::fromUtf8(fault);
    };
    row("step of two", evens, evensChoices, 12, 3, "On ajoute 2 à chaque fois : 10 + 2 = 12.", "");
    row("wrong sum", evens, evensChoices, 12, 3, "On ajoute 2 à chaque fois : 10 + 2 = 13.",
        "says 13, the item's answer is 12");
    row("sum wrong, result right", evens, evensChoices, 12, 3, "On ajoute 2 à chaque fois : 10 + 3 = 12.",
        "the sum before \"=\" gives 13, not 12");
    row("a right sum of the wrong terms", evens, evensChoices, 12, 3, "On ajoute 2 à chaque fois : 8 + 4 = 12.",
        "the sum is not the last term 10 and the rule's step");
    row("wrong rule", evens, evensChoices, 12, 3, "On ajoute 3 à chaque fois : 10 + 2 = 12.",
        "the rule does not lead from 2 to 4");
    row("wrong position", evens, evensChoices, 12, 2, "On ajoute 2 à chaque fois : 10 + 2 = 12.",
        "says 12, the choice at the key's position 2 is 14");
    row("position one off", evens, evensChoices, 12, 4, "On ajoute 2 à chaque fois : 10 + 2 = 12.",
        "says 12, the choice at the key's position 4 is 16");
    row("the explanation of another item", evens, evensChoices, 12, 3, "On ajoute 5 à chaque fois : 25 + 5 = 30.",
        "says 30, the item's answer is 12");
    row("halving", QStringLiteral("64 32 16 8 4"), QStringLiteral("0 1 3 6 2 8"), 2, 5,
        "On divise par 2 à chaque fois : 4 : 2 = 2.", "");
    row("a times table after the sentence's colon", QStringLiteral("7 14 21 28 35"),
        QStringLiteral("42 40 36 49 45 41"), 42, 1, "C'est la table de 7 : 35 + 7 = 42.", "");
    row("doubling, wrong product", QStringLiteral("1 2 4 8 16"), QStringLiteral("24 18 32 20 64 30"), 32, 3,
        "On double à chaque fois : 16 x 3 = 32.", "the sum before \"=\" gives 48, not 32");
    row("product then sum", doubled, doubledChoices, 95, 1, "On double et on ajoute 1 : 47 x 2 + 1 = 95.", "");
    row("product then sum, wrong", doubled, doubledChoices, 95, 1, "On double et on ajoute 1 : 47 x 2 + 2 = 95.",
        "the sum before \"=\" gives 4 or 96 or no whole number, not 95");
    row("no sum, the answer last", odds, oddsChoices, 11, 4, "Ce sont les nombres impairs : après 9 vient 11.", "");
    row("no sum, wrong answer", odds, oddsChoices, 11, 4, "Ce sont les nombres impairs : après 9 vient 13.",
        "says 13, the item's answer is 11");
}

void TestTests::explanationCheckFindsSlips() {
    QFETCH(QString, terms);
    QFETCH(QString, choices);
    QFETCH(int, answer);
    QFETCH(int, key);
    QFETCH(QString, why);
    QFETCH(QString, fault);
    SeriesItem item{};
    for (int k = 0; k < 5; ++k) item.terms[k] = positionsOf(terms)[k];
    for (int k = 0; k < 6; ++k) item.choices[k] = positionsOf(choices)[k];
    item.answer = answer;
    QCOMPARE(seriesExplanationFault(item, key, why), fault);
}

void TestTests::wordsExplanationCheckFindsSlips_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("fault");  // empty: the explanation agrees
    auto row = [](const char* name, int item, int key, const char* why, const char* fault) {
        QTest::newRow(name) << item << key << QString::fromUtf8(why) << QString::fromUtf8(fault);
    };
    // The first list: Lundi Mardi Jeudi Janvier Samedi Dimanche.
    row("the odd word", 1, 4, "Tous sont des jours sauf janvier, qui est un mois.", "");
    row("wrong position", 1, 3, "Tous sont des jours sauf janvier, qui est un mois.",
        "names janvier, the word at the key's position 3 is Jeudi");
    row("another word named", 1, 4, "Tous sont des jours sauf jeudi.",
        "names jeudi, the word at the key's position 4 is Janvier");
    row("no word named", 1, 4, "Tous sont des jours.", "names no odd word after \"sauf\"");
    // The seventeenth: Mars Vénus Jupiter Saturne Lune Mercure.
    row("with its article", 17, 5, "Toutes sont des planètes sauf la Lune.", "");
    row("the key's word, accents aside, not the odd one", 17, 2, "Toutes sont des planètes sauf venus.",
        "names venus, the item's odd word is at 5");
}

void TestTests::wordsExplanationCheckFindsSlips() {
    QFETCH(int, item);
    QFETCH(int, key);
    QFETCH(QString, why);
    QFETCH(QString, fault);
    QCOMPARE(wordsExplanationFault(wordsItems()[item - 1], key, why), fault);
}

// The six words of a verbal item are drawn in one size, each within its
// cell: a word smaller than the others would give itself away.
void TestTests::verbalWordsOneSizePerItem() {
    for (int n = 1; n <= kItemCount; ++n) {
        const WordsItem& item = wordsItems()[n - 1];
        TextRecorder drawing;
        {
            QPainter p(&drawing);
            drawings::verbalWords(p, item);
        }
        QSet<int> sizes;
        QString drawn, words;
        for (const TextRecorder::Run& run : drawing.runs) {
            sizes.insert(run.font.pixelSize());
            drawn += run.text;
            QVERIFY2(QFontMetricsF(run.font).horizontalAdvance(run.text) <= 84,
                     qPrintable(QStringLiteral("item %1: %2").arg(n).arg(run.text)));
        }
        for (const char* w : item.words) words += QString::fromUtf8(w);
        QCOMPARE(drawn.remove(QLatin1Char(' ')), words.remove(QLatin1Char(' ')));
        QVERIFY2(sizes.size() == 1, qPrintable(QStringLiteral("item %1 is drawn in %2 sizes").arg(n).arg(sizes.size())));
    }
}

void TestTests::exampleFirstTextShownWhole_data() {
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("text");
    QTest::newRow("figure") << 0
                            << QString::fromUtf8("\r\nLe principe de ce test est de trouver, dans une série d'images qui se "
                                                 "ressemblent d'une certaine manière, une image qui est différente des "
                                                 "autres.\r\nDans chaque série d'images, il y a donc un intrus.\r\n"
                                                 "A toi de le retrouver !");
    QTest::newRow("numerical") << 1
                               << QString::fromUtf8("\r\nDans ce test, les nombres de chaque série suivent une règle. "
                                                    "Regarde comment on passe d'un nombre aux suivants : on ajoute, on "
                                                    "enlève ou on multiplie, pas forcément du même nombre à chaque fois."
                                                    "\r\nIl faut trouver la règle, puis le nombre qui continue la suite."
                                                    "\r\nA toi de le retrouver !");
    QTest::newRow("verbal") << 2
                            << QString::fromUtf8("\r\nLe principe de ce test est de trouver, dans une série de mots qui se "
                                                 "ressemblent d'une certaine manière, un mot qui est différent des "
                                                 "autres.\r\nDans chaque série de mots, il y a donc un intrus.\r\n"
                                                 "A toi de le retrouver !");
}

// The explanation that opens each example, word for word, is read whole
// in its frame; the numerical one promises no constant step, which most
// series do not keep (squares, primes, a growing step, two series mixed).
void TestTests::exampleFirstTextShownWhole() {
    QFETCH(int, test);
    QFETCH(QString, text);
    testing::FakeServices fake;
    auto& e = example(test);
    e.show();
    QCOMPARE(e.LabInfo->caption(), text);
    const QRect need = QFontMetrics(e.LabInfo->font())
                           .boundingRect(QRect(0, 0, e.LabInfo->QWidget::width(), 10000),
                                         Qt::AlignHCenter | Qt::TextWordWrap, QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY2(need.height() <= e.LabInfo->QWidget::height(), qPrintable(text));
    if (test == 1) QVERIFY2(!text.contains(QString::fromUtf8("toujours de la même façon")), qPrintable(text));
}

// At the numerical example's success, every number of the strip above the
// row is still in sight: the face is not drawn over it.
void TestTests::numericalExampleFaceLeavesTheStripInSight() {
    testing::FakeServices fake;
    auto& e = example(1);
    // The strip is where the picture has its pale yellow ground.
    const QImage picture = pictures::numericalExample().toImage().convertToFormat(QImage::Format_RGB32);
    QRect strip;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (qAbs(c.red() - 0xFF) + qAbs(c.green() - 0xF4) + qAbs(c.blue() - 0xCC) < 12) strip |= QRect(x, y, 1, 1);
        }
    QVERIFY(strip.width() > 300);
    QImage shown;
    QRect face;
    services().messageBox = [&](const MessageRequest& r) {
        fake.messages << r;
        shown = testing::shownPixels(&e).convertToFormat(QImage::Format_RGB32);
        face = e.ImaBon->geometry();
        return MsgResult::OK;
    };
    QVERIFY(testing::runScript([&] { e.showModal(); }, {[&] {
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        testing::click(e.CmdSuite);
        for (int t = 0; t < 129; ++t) e.Timer1->fire();
        testing::click(e.CmdSuite);
        for (int t = 0; t < 88; ++t) e.Timer1->fire();
        testing::click(e.ImaRecept[3]);
    }}));
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY(!shown.isNull());
    QVERIFY2(shown.copy(strip) == picture.copy(strip), "something covers the strip of numbers");
    // The face is seen, beside it.
    int yellow = 0;
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            yellow += c.red() > 200 && c.green() > 150 && c.blue() < 100;
        }
    QVERIFY2(yellow > 100, qPrintable(QString::number(yellow)));
}

// The suite folder holds the twenty item pictures at the size of the item,
// each with a figure under each of the six zones and nothing where the
// review's bubble lies over the picture.
void TestTests::suitePictures() {
    const QDir suite(qEnvironmentVariable("OSTRAL_SUITE_DIR"));
    // The picture's first pixel inside its border, and the bubble's top.
    const QPoint inside(795 / 15 + 1, 1995 / 15 + 1);
    const int bubbleRow = 3960 / 15 - inside.y();
    const auto& zones = kZones;
    auto near = [](QRgb c, QRgb to) {
        return qAbs(qRed(c) - qRed(to)) + qAbs(qGreen(c) - qGreen(to)) + qAbs(qBlue(c) - qBlue(to)) < 60;
    };
    for (int n = 1; n <= 20; ++n) {
        const QString path = suite.filePath(QStringLiteral("Images/Intrus%1.jpg").arg(n));
        const QImage img = QImage(path).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(img.size(), QSize(661, 164));
        for (int k = 0; k < 6; ++k) {
            // Inside the zone, clear of the cell's edge: what is not the
            // cell's pale ground is the figure.
            const QRect zone = pxRect(zones[k].x(), zones[k].y(), zones[k].width(), zones[k].height())
                                   .translated(-inside).adjusted(8, 8, -8, -8);
            const QRgb ground = img.pixel(zone.topLeft());
            int figure = 0;
            for (int y = zone.top(); y <= zone.bottom(); ++y)
                for (int x = zone.left(); x <= zone.right(); ++x) figure += !near(img.pixel(x, y), ground);
            QVERIFY2(figure > 150, qPrintable(QStringLiteral("Intrus%1, figure %2: %3").arg(n).arg(k + 1).arg(figure)));
        }
        for (int y = bubbleRow; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QVERIFY2(near(img.pixel(x, y), qRgb(255, 255, 255)), qPrintable(QStringLiteral("Intrus%1 at %2, %3").arg(n).arg(x).arg(y)));
    }
}

// Item 8, "Tous les drapeaux sont à rayures verticales sauf celui-ci", at
// position 2: six flags of three stripes, vertical on every flag but the
// second, whose stripes are horizontal; no flag has more or fewer stripes.
void TestTests::flagItemDiffersOnlyByItsStripes() {
    const QDir suite(qEnvironmentVariable("OSTRAL_SUITE_DIR"));
    const QImage img = QImage(suite.filePath(QStringLiteral("Images/Intrus8.jpg"))).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!img.isNull());
    const QPoint inside(795 / 15 + 1, 1995 / 15 + 1);
    const auto& zones = kZones;
    // A stripe's colour: white, or one of the bright hues (the pole's brown,
    // the outlines and the cell's ground are none); -1 for none.
    auto colourOf = [](QRgb rgb) {
        const QColor c(rgb);
        if (c.hsvSaturation() < 50 && c.value() > 225) return 0;
        if (c.hsvSaturation() < 120 || c.value() < 140) return -1;
        const int hues[] = {3, 31, 48, 132, 217};  // red, orange, yellow, green, blue
        int best = 0;
        for (int i = 1; i < 5; ++i) {
            auto gap = [&](int h) { return qMin(qAbs(c.hsvHue() - h), 360 - qAbs(c.hsvHue() - h)); };
            if (gap(hues[i]) < gap(hues[best])) best = i;
        }
        return best + 1;
    };
    // The stripes a line crosses: runs of one colour of at least 5 pixels.
    auto stripes = [&](const QList<QPoint>& line) {
        QList<int> seen;
        int colour = -1, run = 0;
        for (const QPoint& p : line) {
            const int c = colourOf(img.pixel(p));
            run = c == colour ? run + 1 : 1;
            colour = c;
            if (run == 5 && c >= 0 && (seen.isEmpty() || seen.last() != c)) seen << c;
        }
        return seen.size();
    };
    for (int k = 0; k < 6; ++k) {
        const QRect zone = pxRect(zones[k].x(), zones[k].y(), zones[k].width(), zones[k].height()).translated(-inside);
        // The cloth: where the stripes' bright colours are.
        QRect cloth;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                if (colourOf(img.pixel(x, y)) > 0) cloth |= QRect(x, y, 1, 1);
        cloth.adjust(2, 2, -2, -2);
        QVERIFY2(cloth.width() > 30 && cloth.height() > 20, qPrintable(QStringLiteral("flag %1").arg(k + 1)));
        QList<QPoint> across, down;
        for (int x = cloth.left(); x <= cloth.right(); ++x) across << QPoint(x, cloth.center().y());
        for (int y = cloth.top(); y <= cloth.bottom(); ++y) down << QPoint(cloth.center().x(), y);
        const int a = stripes(across), d = stripes(down);
        const QString where = QStringLiteral("flag %1: %2 across, %3 down").arg(k + 1).arg(a).arg(d);
        QVERIFY2(k == 1 ? a == 1 && d == 3 : a == 3 && d == 1, qPrintable(where));
    }
}

// Each item picture draws its odd figure at the key's position and
// nowhere else: the cell at the key shows the odd figure as it is drawn
// alone there, and no other cell does.
void TestTests::oddFigureAtTheKeysPosition() {
    const QList<int> key = figureKey();
    const QPoint inside(795 / 15 + 1, 1995 / 15 + 1);
    const auto& zones = kZones;
    for (int n = 1; n <= 20; ++n) {
        const QImage item = drawings::intrus(n);
        QList<int> shown;
        for (int k = 0; k < 6; ++k) {
            const QRect cell = pxRect(zones[k].x(), zones[k].y(), zones[k].width(), zones[k].height()).translated(-inside);
            if (item.copy(cell) == drawings::intrusOddFigure(n, k).copy(cell)) shown << k + 1;
        }
        QStringList at;
        for (int k : shown) at << QString::number(k);
        QVERIFY2(shown == QList<int>{key[n - 1]},
                 qPrintable(QStringLiteral("item %1: the odd figure is at (%2), the key says %3")
                                .arg(n).arg(at.join(QLatin1Char(' '))).arg(key[n - 1])));
    }
}

// Item 6, "Toutes les figures comportent des traits droits sauf celle-ci."
// at position 6, as the suite's picture shows it: each of the five other
// figures has the same outline as another of them, and each figure's
// colour is on another figure, so that no figure but the sixth stands out
// by its shape (sides, regularity, symmetry, size, direction) or its
// colour; the sixth has the outline of none.
void TestTests::itemSixOnlyTheDiscStandsOut() {
    const QDir suite(qEnvironmentVariable("OSTRAL_SUITE_DIR"));
    const QImage img = QImage(suite.filePath(QStringLiteral("Images/Intrus6.jpg"))).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!img.isNull());
    const QPoint inside(795 / 15 + 1, 1995 / 15 + 1);
    const auto& zones = kZones;
    struct Shape {
        QImage mask;   // the figure's pixels, from the top-left corner of its box
        int pixels = 0;
        QColor colour; // their mean
    };
    QList<Shape> shapes;
    for (int k = 0; k < 6; ++k) {
        const QRect zone = pxRect(zones[k].x(), zones[k].y(), zones[k].width(), zones[k].height())
                               .translated(-inside).adjusted(6, 6, -6, -6);
        const QRgb ground = img.pixel(zone.topLeft());
        auto figure = [&](int x, int y) { return colourGap(img.pixel(x, y), ground) > 90; };
        const QRect box = spanOf(zone, 3, figure);
        QVERIFY2(box.width() > 30 && box.height() > 30, qPrintable(QStringLiteral("figure %1").arg(k + 1)));
        Shape sh;
        sh.mask = QImage(box.size(), QImage::Format_Grayscale8);
        qint64 r = 0, g = 0, b = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x) {
                const bool in = figure(box.left() + x, box.top() + y);
                sh.mask.setPixel(x, y, in ? 0xFFFFFFFF : 0xFF000000);
                if (!in) continue;
                ++sh.pixels;
                const QRgb c = img.pixel(box.left() + x, box.top() + y);
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
            }
        sh.colour = QColor(int(r / sh.pixels), int(g / sh.pixels), int(b / sh.pixels));
        shapes << sh;
    }
    // Two outlines are alike when their boxes agree within two pixels and
    // their pixels within a twentieth.
    auto alike = [](const Shape& a, const Shape& b) {
        if (qAbs(a.mask.width() - b.mask.width()) > 2 || qAbs(a.mask.height() - b.mask.height()) > 2) return false;
        int differ = 0;
        for (int y = 0; y < qMax(a.mask.height(), b.mask.height()); ++y)
            for (int x = 0; x < qMax(a.mask.width(), b.mask.width()); ++x) {
                const bool inA = a.mask.valid(x, y) && qGray(a.mask.pixel(x, y)) > 128;
                const bool inB = b.mask.valid(x, y) && qGray(b.mask.pixel(x, y)) > 128;
                differ += inA != inB;
            }
        return differ * 20 < qMax(a.pixels, b.pixels);
    };
    auto sameColour = [](const QColor& a, const QColor& b) {
        return qMin(qAbs(a.hsvHue() - b.hsvHue()), 360 - qAbs(a.hsvHue() - b.hsvHue())) < 12;
    };
    for (int k = 0; k < 6; ++k) {
        int twins = 0, colours = 0;
        for (int j = 0; j < 6; ++j) {
            if (j == k) continue;
            twins += alike(shapes[k], shapes[j]);
            colours += sameColour(shapes[k].colour, shapes[j].colour);
        }
        const QString which = QStringLiteral("figure %1").arg(k + 1);
        QVERIFY2(k == 5 ? twins == 0 : twins >= 1, qPrintable(which + QStringLiteral(": %1 alike").arg(twins)));
        QVERIFY2(colours >= 1, qPrintable(which + QStringLiteral(": colour on no other figure")));
    }
}

// The numerical and verbal trials judge by their own keys (typed here from
// their items), count, end and offer their review like the figure test.
void TestTests::numericalAndVerbalTrials_data() {
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("firstWhy");
    QTest::newRow("numerical") << 1 << kNumericalKey
                               << QString::fromUtf8("On ajoute 2 à chaque fois : 10 + 2 = 12.");
    QTest::newRow("verbal") << 2 << kVerbalKey
                            << QString::fromUtf8("Tous sont des jours de la semaine sauf janvier, qui est un mois.");
}

void TestTests::numericalAndVerbalTrials() {
    QFETCH(int, test);
    QFETCH(QString, key);
    QFETCH(QString, firstWhy);
    const QList<int> positions = positionsOf(key);
    testing::FakeServices fake;
    fake.answers = {MsgResult::OK, MsgResult::Yes};
    TrialWindow* w = &trial(test);
    QList<int> framed;
    QString why;
    QList<std::function<void()>> steps;
    steps << [&] {
        // Right on the odd items, wrong (the next zone) on the even ones.
        for (int i = 0; i < 20; ++i) testing::click(w->LabRecept[(positions[i] - 1 + i % 2) % 6]);
    };
    steps << [&] {
        auto reviewShown = [test]() -> ReviewWindow* {
            if (test == 1) return Forms::exists<FrmNumRep>() ? &Forms::get<FrmNumRep>() : nullptr;
            return Forms::exists<FrmVerbalRep>() ? &Forms::get<FrmVerbalRep>() : nullptr;
        };
        whenReady([=] { return reviewShown() && reviewShown()->isVisible(); }, [&, reviewShown] {
            ReviewWindow* r = reviewShown();
            why = r->LabRep->caption();
            for (int i = 0; i < 20; ++i) {
                for (int k = 0; k < 6; ++k)
                    if (r->LabRecept[k]->border()) framed << k + 1;
                testing::click(r->CmdSuivant);
            }
        });
    };
    QVERIFY(testing::runScript([&] { w->showModal(); }, steps));
    QCOMPARE(fake.messages.size(), 2);
    QCOMPARE(fake.messages[0].text, QString::fromUtf8("Tu as 10 bonnes réponses sur 20\r\nen 00:00 minutes."));
    QCOMPARE(framed, positions);
    QCOMPARE(why, firstWhy);
}

void TestTests::introThenMenuRetourEndsRun() {
    testing::FakeServices fake;
    bool menuShown = false;
    QVERIFY(testing::runScript([] { shell::runActivity(activity()); }, {
        [] { testing::click(Forms::get<shell::FrmIntro>().CmdOK); },
        [&] {
            menuShown = Forms::get<FrmMenu>().isVisible();
            testing::click(Forms::get<FrmMenu>().CmdRetour);
        }}));
    QVERIFY(menuShown);
    QVERIFY(!Forms::exists<FrmMenu>());
}

void TestTests::gallery() {
    testing::FakeServices fake;
    const QString P = QStringLiteral("Tests");
    {
        auto& m = Forms::get<FrmMenu>();
        m.show();
        testing::snap(&m, P, QStringLiteral("01-menu"));
        m.unload();
    }
    const QStringList names{QStringLiteral("figure"), QStringLiteral("numerical"), QStringLiteral("verbal")};
    for (int test = 0; test < 3; ++test) {
        const QString& name = names[test];
        // The trial at 00:42 with the pointer over the third zone, then its
        // first answer's face.
        TrialWindow& t = trial(test);
        t.show();
        for (int s = 0; s < 42; ++s) t.Timer1->fire();
        testing::moveTo(t.LabRecept[2]);
        testing::snap(&t, P, QStringLiteral("02-%1-trial").arg(name));
        fake.onPause = [&](float) { testing::snap(&t, P, QStringLiteral("03-%1-face").arg(name)); };
        testing::click(t.LabRecept[t.description().key[0] - 1]);
        fake.onPause = nullptr;
        t.unload();
        // The review of each item.
        ReviewWindow& r = review(test);
        r.show();
        for (int i = 1; i <= 20; ++i) {
            testing::snap(&r, P, QStringLiteral("04-%1-review-%2").arg(name).arg(i, 2, 10, QLatin1Char('0')));
            testing::click(r.CmdSuivant);
        }
        // The guided example from its start to its success.
        ExampleWindow& e = example(test);
        e.show();
        testing::snap(&e, P, QStringLiteral("05-%1-example-start").arg(name));
        testing::click(e.CmdSuite);
        for (int t = 0; t < 60; ++t) e.Timer1->fire();
        testing::snap(&e, P, QStringLiteral("05-%1-example-sliding").arg(name));
        for (int t = 0; t < 69; ++t) e.Timer1->fire();
        testing::moveTo(e.ImaRecept[1]);
        testing::snap(&e, P, QStringLiteral("05-%1-example-second").arg(name));
        testing::click(e.CmdSuite);
        for (int t = 0; t < 88; ++t) e.Timer1->fire();
        testing::snap(&e, P, QStringLiteral("05-%1-example-pointer").arg(name));
        services().messageBox = [&](const MessageRequest&) {
            testing::snap(&e, P, QStringLiteral("05-%1-example-success").arg(name));
            return MsgResult::OK;
        };
        testing::click(e.ImaRecept[3]);
    }
}

QTEST_MAIN(TestTests)
#include "test_tests.moc"
