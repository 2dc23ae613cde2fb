// The document sorting driven with real drags through its windows, against
// small test databases and once against the suite's own data.
#include "docsorting/checks.h"
#include "docsorting/sibrat.h"
#include "forms/design.h"
#include "forms/program.h"
#include "testing/testing.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace forms;
using namespace sibrat;

namespace {


// The drawer codes of the sorting set, zone by zone, as the window's
// description gives them.
const QStringList kZoneCodes = {"AGRI", "ART",  "BATI", "BOIS", "ELEC", "HABI", "GRAPH", "AUTO",
                                "META", "ALI",  "HOTE", "SANI", "SOIN", "COMM", "TRAN"};
// The top-left corner of each drawer, in the same order as kZoneCodes: five per column at x 960,
// 4300 and 7500. The tests convert these with pxRect.
const QList<QPoint> kZoneAt = {{960, 3960},  {960, 4560},  {960, 5280},  {960, 5880},  {960, 6600},
                               {4300, 3960}, {4300, 4560}, {4300, 5280}, {4300, 5880}, {4300, 6600},
                               {7500, 3960}, {7500, 4560}, {7500, 5280}, {7500, 5880}, {7500, 6600}};

// Gives -1 for a code with no drawer, such as MECA or "agri".
int zoneOf(const QString& code) { return int(kZoneCodes.indexOf(code)); }

// A zone that accepts the sheet on show, or one that does not.
int rightZone(FrmRange& f) { return zoneOf(f.SecteurFiche); }
// Returns the first drawer that matches neither of the sheet's codes. Two codes can match at most
// two of the fifteen drawers, so the -1 at the end is never reached.
int wrongZone(FrmRange& f) {
    for (int i = 0; i < 15; ++i)
        if (kZoneCodes[i] != f.SecteurFiche && kZoneCodes[i] != f.Secteur2Fiche) return i;
    return -1;
}

// Fails the test instead of dragging when the zone is -1, that is a sheet whose code has no
// drawer. byPicture starts the drag from the card's picture rather than from its label.
void drop(FrmRange& f, int zone, bool byPicture = false) {
    if (zone < 0 || !f.LabSecteur[zone])
        QFAIL(qPrintable(QStringLiteral("no drawer %1 for « %2 »").arg(zone).arg(f.LabDpl->caption())));
    testing::dragDrop(byPicture ? f.LabImaDpl : f.LabDpl, f.LabSecteur[zone]);
}

// A drag that passes over some widgets and is let go on the last one.
void dragVia(QWidget* source, const QList<QWidget*>& path) {
    // The press and a one-pixel move on the source begin the drag. Moves are then sent straight to
    // each widget on the path, and the release goes to the last one.
    QTest::mousePress(source, Qt::LeftButton, {}, source->rect().center());
    testing::moveTo(source, source->rect().center() + QPoint(1, 1));
    for (QWidget* w : path) {
        const QPoint p = w->rect().center();
        // A move event has no button of its own; the held left button is given in its buttons.
        QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QWidget* last = path.last();
    const QPoint p = last->rect().center();
    QMouseEvent release(QEvent::MouseButtonRelease, p, last->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(last, &release);
}

// A script step that waits until the result window is on screen (the end
// of a pass handles pending events, so a step may come before it), then
// runs `f`, and `then` once the result window is gone.
void whenResultShown(const std::function<void()>& f, const std::function<void()>& then) {
    // Polls every 5 ms until FrmResult exists and is visible. The end of a pass shows it modally,
    // so these timers fire while the last drop is still waiting inside showModal.
    if (!Forms::exists<FrmResult>() || !Forms::get<FrmResult>().isVisible()) {
        QTimer::singleShot(5, [f, then] { whenResultShown(f, then); });
        return;
    }
    // then is queued before f runs, so it waits for a later turn of the event loop, after f's
    // click has closed the result window.
    if (then) QTimer::singleShot(0, then);
    f();
}
// Wraps the wait into a script step, so it can sit in a runScript list after the step that makes
// the twenty drops.
std::function<void()> onceResultShown(std::function<void()> f, std::function<void()> then = {}) {
    return [f, then] { whenResultShown(f, then); };
}

// Lists the codes of the drawers that are framed now, in zone order.
QStringList bordered(FrmRange& f) {
    QStringList out;
    for (int i = 0; i < 15; ++i)
        if (f.LabSecteur[i]->border()) out << kZoneCodes[i];
    return out;
}

} // namespace

// init points each test at the "game" database after a fresh program state; cleanup resets the
// program again, so windows and shared state never carry over between tests.
class TestSibrat : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { testing::resetProgram(); }

    void windowControls_data();
    void windowControls();
    void windowAtLoad();
    void resultWindowControls_data();
    void resultWindowControls();
    void orders_data();
    void orders();
    void judging_data();
    void judging();
    void counters_data();
    void counters();
    void markShownBesideTheDrawer();
    void markLeavesTheDrawerNameReadable();
    void drawerFramedWhileDraggedOver();
    void dropOutsideFilesNothing();
    void marks_data();
    void marks();
    void recommencerReplaysTheSameOrder();
    void secondPassCountsFromZero();
    void resultCloseBoxActsAsRecommencer();
    void resultQuitEndsTheProgram();
    void retourQuestion();
    void incompleteTableStopsAtLoad_data();
    void incompleteTableStopsAtLoad();
    void introText();
    void checkNamesEveryFault();
    void suiteData();
    void gallery();
};

// Chemin must name the test database before any FrmRange loads, because Form_Load opens the
// database from there.
void TestSibrat::init() {
    testing::resetProgram();
    ModuSibrat.Chemin = testing::useDatabase(QStringLiteral("game"));
}

// The sorting window's control table, at load.
void TestSibrat::windowControls_data() {
    testing::controlColumns();
    using testing::controlRow;
    const QRect none(-1, -1, -1, -1);
    // In the "game" database the first order begins with Fiche 1, so the card shows "CAP Fiche 1"
    // at load.
    controlRow("FrmRange", "LabDpl", -1, QRect(4080, 1200, 3975, 615), "CAP Fiche 1");
    controlRow("FrmRange", "LabImaDpl", -1, QRect(4800, 1680, 2535, 1695), "");
    controlRow("FrmRange", "LabConsi", -1, QRect(1200, 1800, 2655, 1455),
               "Attrape la fiche avec la souris en maintenant appuyé le bouton "
               "gauche et porte-la sur le casier où elle doit être rangée");
    controlRow("FrmRange", "ImaPtiRat", -1, QRect(600, 2520, -1, -1), nullptr);
    controlRow("FrmRange", "LabIndice", -1, none, "Nombre de fiches classées :");
    controlRow("FrmRange", "LabNbrClas", -1, QRect(10440, 3240, 975, 255), "0 / 20");
    // The drawer places are checked to the pixel in windowAtLoad.
    for (int i = 0; i < 15; ++i) controlRow("FrmRange", "LabSecteur", i, QRect(-1, -1, -1, -1), "");
    // The marks are 32 x 32 and move to each drop.
    controlRow("FrmRange", "ImaBon", -1, QRect(-1, -1, 480, 480), nullptr);
    controlRow("FrmRange", "ImaMauvais", -1, QRect(-1, -1, 480, 480), nullptr);
    controlRow("FrmRange", "Shape1", -1, QRect(720, 7800, 6135, 495), nullptr);
    controlRow("FrmRange", "LabTitScore", -1, none, "Résultat :");
    controlRow("FrmRange", "LabScore", 0, none, "0 fiche bien rangée");
    controlRow("FrmRange", "LabScore", 1, none, "sur 0 fiche classée");
    controlRow("FrmRange", "CmdRetour", -1, QRect(8640, 7680, -1, -1), "Retour");
}

void TestSibrat::windowControls() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmRange>();
    f.show();
    const QString differs = testing::controlDiffers(&f);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// The sorting window at load: the window, its looks and drags.
void TestSibrat::windowAtLoad() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmRange>();
    f.show();
    QCOMPARE(f.caption(), QStringLiteral("Ostral5"));
    QCOMPARE(f.size(), QSize(px(11505), px(8535)));
    QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(f.picture().size(), QSize(800, 600));
    QCOMPARE(f.LabDpl->foreColor(), bgr(0x00FFFF));
    QCOMPARE(f.LabDpl->backColor(), bgr(0x800080));
    QVERIFY(f.LabDpl->border() && !f.LabDpl->transparent());
    QVERIFY(f.LabDpl->dragMode == DragMode::Automatic && f.LabDpl->hasDragIcon);
    QVERIFY(f.LabImaDpl->transparent());
    QVERIFY(f.LabImaDpl->dragMode == DragMode::Automatic && f.LabImaDpl->hasDragIcon);
    QCOMPARE(f.LabConsi->foreColor(), bgr(0x000080));
    QCOMPARE(f.LabIndice->foreColor(), bgr(0x004080));
    QCOMPARE(f.LabNbrClas->foreColor(), bgr(0x0000FF));
    QCOMPARE(f.LabSecteur.count(), 15);
    for (int i = 0; i < 15; ++i) {
        // The drawers, to the pixel.
        QCOMPARE(f.LabSecteur[i]->geometry(), pxRect(kZoneAt[i].x(), kZoneAt[i].y(), 3135, 495));
        QVERIFY(f.LabSecteur[i]->transparent() && !f.LabSecteur[i]->border());
    }
    QVERIFY(!f.ImaBon->visible() && !f.ImaMauvais->visible());
    QCOMPARE(f.ImaBon->picture().size(), QSize(32, 32));
    QCOMPARE(f.Shape1->borderColor(), bgr(0xC00000));
    QCOMPARE(f.LabScore[0]->foreColor(), bgr(0x0000C0));
    QCOMPARE(f.LabScore[1]->foreColor(), bgr(0xC00000));
    // Loading shows the first card but files nothing.
    QCOMPARE(f.NbClasse, 0);
}

// Every control of the result window, as its control table places them.
void TestSibrat::resultWindowControls_data() {
    testing::controlColumns();
    using testing::controlRow;
    controlRow("FrmResult", "LabNote", -1, QRect(2400, 840, 1815, 375), "0 / 20",
               testing::look(kArial, 18, Bold, 0x0000C0));
    // init leaves NbBienRange at zero, so the comment at load is the one for mark 0.
    controlRow("FrmResult", "LabCommentaire", -1, QRect(480, 1560, 3855, 495), "Ce n'est pas très brillant !",
               testing::look(kComicSansMS, 14.25, Bold, 0x0040C0));
    controlRow("FrmResult", "CmdRecom", -1, QRect(360, 2160, 1815, 375), "Recommencer");
    controlRow("FrmResult", "CmdQuit", -1, QRect(2520, 2160, 1815, 375), "Quitter");
}

void TestSibrat::resultWindowControls() {
    testing::FakeServices fake;
    auto& r = Forms::get<FrmResult>();
    r.show();
    // The window size is compared in pixels converted from the designed size.
    QCOMPARE(r.size(), QSize(px(4770), px(2760)));
    const QString wrong = testing::controlDiffers(&r);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestSibrat::orders_data() {
    QTest::addColumn<double>("random");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("first");
    // random is what rnd() returns, so through int(r * 3 + 1) the values 0.0, 0.5 and 0.99 give
    // orders 1, 2 and 3. Rang3 also starts with Fiche 1; only Rang2 starts with Fiche 30.
    QTest::newRow("Rang1") << 0.0 << "SELECT * FROM Metiers_Sibrat ORDER BY Rang1" << "CAP Fiche 1";
    QTest::newRow("Rang2") << 0.5 << "SELECT * FROM Metiers_Sibrat ORDER BY Rang2" << "CAP Fiche 30";
    QTest::newRow("Rang3") << 0.99 << "SELECT * FROM Metiers_Sibrat ORDER BY Rang3" << "CAP Fiche 1";
}

void TestSibrat::orders() {
    QFETCH(double, random);
    QFETCH(QString, query);
    QFETCH(QString, first);
    testing::FakeServices fake;
    fake.randomValue = random;
    auto& f = Forms::get<FrmRange>();
    f.show();
    QCOMPARE(f.rsFiches.source(), query);
    QCOMPARE(f.LabDpl->caption(), first);
}

// The sheets of the first order in turn: Fiche 1 (AGRI alone), Fiche 2
// (BOIS or BATI), Fiche 3 ("agri" in lower case), Fiche 4 (MECA, a code
// of the other set), a sheet without a title.
void TestSibrat::judging_data() {
    QTest::addColumn<int>("sheet");       // 1-based, in the first order
    QTest::addColumn<QString>("drawer");
    QTest::addColumn<bool>("right");
    QTest::newRow("its drawer") << 1 << "AGRI" << true;
    QTest::newRow("another drawer") << 1 << "ART" << false;
    QTest::newRow("first of two codes") << 2 << "BOIS" << true;
    QTest::newRow("second of two codes") << 2 << "BATI" << true;
    QTest::newRow("neither code") << 2 << "META" << false;
    // The lower-case code fails the exact comparison, so the AGRI drawer is wrong for it.
    QTest::newRow("lower-case code") << 3 << "AGRI" << false;
    // MECA has no drawer, so any drawer, AUTO here, is wrong for this sheet.
    QTest::newRow("code of the other set") << 4 << "AUTO" << false;
}

void TestSibrat::judging() {
    QFETCH(int, sheet);
    QFETCH(QString, drawer);
    QFETCH(bool, right);
    testing::FakeServices fake;
    auto& f = Forms::get<FrmRange>();
    f.show();
    // Reaches the wanted sheet by filing the earlier ones in drawer 0 (AGRI); whether those drops
    // are right does not matter here.
    for (int i = 1; i < sheet; ++i) drop(f, 0);
    // Baselines are taken so that only the effect of this one drop is compared.
    const int beeps = fake.beeps, good = ModuSibrat.NbBienRange;
    QCOMPARE(f.LabDpl->caption(), QStringLiteral("CAP Fiche %1").arg(sheet));
    // Even-numbered sheets are dragged by their picture, so both drag sources get judged.
    drop(f, zoneOf(drawer), sheet % 2 == 0);
    QCOMPARE(fake.beeps - beeps, right ? 0 : 1);
    QCOMPARE(ModuSibrat.NbBienRange - good, right ? 1 : 0);
    // Every drop counts as filed, so after dropping sheet n, NbClasse is n.
    QCOMPARE(f.NbClasse, sheet);
    // Each sheet is shown once, whatever the judgement; a sheet without a
    // title shows "CAP " alone.
    QCOMPARE(f.LabDpl->caption(), sheet == 4 ? QStringLiteral("CAP ") : QStringLiteral("CAP Fiche %1").arg(sheet + 1));
}

// Each bool is one drop to a right or a wrong drawer. Captions are singular at 0 and 1 and plural
// from 2: for example, false, true, false gives 1 bien rangée out of 3 classées.
void TestSibrat::counters_data() {
    QTest::addColumn<QList<bool>>("drops");
    QTest::addColumn<QString>("score0");
    QTest::addColumn<QString>("score1");
    QTest::addColumn<QString>("nbrClas");
    QTest::newRow("one right") << QList<bool>{true} << QString::fromUtf8("1 fiche bien rangée")
                               << QString::fromUtf8(" sur 1 fiche classée") << "1 / 20";
    QTest::newRow("two right") << QList<bool>{true, true} << QString::fromUtf8("2 fiches bien rangées")
                               << QString::fromUtf8(" sur 2 fiches classées") << "2 / 20";
    QTest::newRow("one right of three") << QList<bool>{false, true, false} << QString::fromUtf8("1 fiche bien rangée")
                                        << QString::fromUtf8(" sur 3 fiches classées") << "3 / 20";
    QTest::newRow("one wrong") << QList<bool>{false} << QString::fromUtf8("0 fiche bien rangée")
                               << QString::fromUtf8(" sur 1 fiche classée") << "1 / 20";
}

void TestSibrat::counters() {
    QFETCH(QList<bool>, drops);
    QFETCH(QString, score0);
    QFETCH(QString, score1);
    QFETCH(QString, nbrClas);
    testing::FakeServices fake;
    auto& f = Forms::get<FrmRange>();
    f.show();
    for (bool right : drops) drop(f, right ? rightZone(f) : wrongZone(f));
    QCOMPARE(f.LabScore[0]->caption(), score0);
    QCOMPARE(f.LabScore[1]->caption(), score1);
    QCOMPARE(f.LabNbrClas->caption(), nbrClas);
}

void TestSibrat::markShownBesideTheDrawer() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmRange>();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    struct Seen { bool visible; QPoint at; int beepsBefore; QColor painted; };
    QList<Seen> seen;
    Image* mark = nullptr;
    // onPause runs during the two-unit pause, while the face is up, so the screenshot catches it
    // as shown.
    fake.onPause = [&](float) {
        const QImage shot = testing::shownPixels(&f);  // as the pupil sees it
        seen << Seen{mark->visible(), mark->geometry().topLeft(), fake.beeps,
                     shot.pixelColor(mark->geometry().center())};
    };
    mark = f.ImaBon;
    drop(f, zoneOf(QStringLiteral("AGRI")));                  // right, drawer 0
    mark = f.ImaMauvais;
    drop(f, zoneOf(QStringLiteral("SOIN")), true);            // wrong, drawer 12
    QCOMPARE(fake.pauses, (QList<float>{2, 2}));
    QVERIFY(seen[0].visible && seen[1].visible);
    // The face is 1340 units to the right of the drawer's left edge, at its top: AGRI at (960,
    // 3960) puts it at (2300, 3960).
    QCOMPARE(seen[0].at, QPoint(px(960 + 1340), px(3960)));
    // SOIN, drawer 12, is at (7500, 5280), so its face goes to (8840, 5280).
    QCOMPARE(seen[1].at, QPoint(px(7500 + 1340), px(5280)));
    QCOMPARE(seen[0].beepsBefore, 0);
    QCOMPARE(seen[1].beepsBefore, 1);  // the beep comes before the face
    // Faces as the pupil sees them: yellow.
    for (const Seen& s : seen) QVERIFY(s.painted.red() > 180 && s.painted.green() > 120 && s.painted.blue() < 100);
    // The face is hidden again once the pause is over.
    QVERIFY(!f.ImaBon->visible() && !f.ImaMauvais->visible());
}

// Where a drop's face comes (the drawer's left + 1340, its top, 32 x 32),
// the picture shows no part of the drawer's name: the name stays readable
// beside the face, and is drawn on the drawer left of it.
void TestSibrat::markLeavesTheDrawerNameReadable() {
    auto& f = Forms::get<FrmRange>();
    f.show();
    const QImage picture = f.picture().toImage();
    // Counts the dark pixels (grey below 90) of the window picture inside a rectangle.
    auto inked = [&](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += qGray(picture.pixel(x, y)) < 90;
        return n;
    };
    for (int i = 0; i < 15; ++i) {
        const QRect zone = pxRect(kZoneAt[i].x(), kZoneAt[i].y(), 3135, 495);
        // Clipped to the drawer, then shrunk by one pixel on each side before counting.
        const QRect face = QRect(zone.left() + px(1340), zone.top(), 32, 32).intersected(zone);
        QVERIFY2(inked(face.adjusted(1, 1, -1, -1)) == 0, qPrintable(kZoneCodes[i]));
        // More than 20 dark pixels to the left of the face are taken as the drawer's name being
        // drawn there.
        QVERIFY2(inked(QRect(zone.left(), zone.top(), face.left() - zone.left(), zone.height())) > 20,
                 qPrintable(kZoneCodes[i]));
    }
}

void TestSibrat::drawerFramedWhileDraggedOver() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmRange>();
    f.show();
    // Passes over drawers 3, 8 and 9, then lets go on the instructions: no drawer receives the
    // drop, so nothing is filed and drawer 9, ALI, keeps its frame.
    dragVia(f.LabDpl, {f.LabSecteur[3], f.LabSecteur[8], f.LabSecteur[9], f.LabConsi});
    QCOMPARE(f.NbClasse, 0);
    // The last drawer passed over stays framed until the next drag.
    QCOMPARE(bordered(f), QStringList{"ALI"});
    // Passing over drawer 14 and dropping on drawer 0 files one sheet. Dragging over 0 cleared the
    // frame on 14, and the drop cleared the frame on 0.
    dragVia(f.LabImaDpl, {f.LabSecteur[14], f.LabSecteur[0]});
    QCOMPARE(f.NbClasse, 1);
    QCOMPARE(bordered(f), QStringList());
}

void TestSibrat::dropOutsideFilesNothing() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmRange>();
    f.show();
    // The instructions, a point on the window itself and the card are not drawers, so none of
    // these three drops beeps, pauses or changes the card.
    testing::dragDrop(f.LabDpl, f.LabConsi);
    testing::dragDrop(f.LabDpl, &f, QPoint(700, 20));
    testing::dragDrop(f.LabImaDpl, f.LabDpl);
    QCOMPARE(f.NbClasse, 0);
    QCOMPARE(fake.beeps, 0);
    QVERIFY(fake.pauses.isEmpty());
    QCOMPARE(f.LabDpl->caption(), QStringLiteral("CAP Fiche 1"));
}

// The edges of each comment band, 9|10, 13|14 and 16|17, plus the top mark 20.
void TestSibrat::marks_data() {
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("comment");
    QTest::newRow("9") << 9 << QString::fromUtf8("Ce n'est pas très brillant !");
    QTest::newRow("10") << 10 << QString::fromUtf8("C'est bien !");
    QTest::newRow("13") << 13 << QString::fromUtf8("C'est bien !");
    QTest::newRow("14") << 14 << QString::fromUtf8("C'est très bien !");
    QTest::newRow("16") << 16 << QString::fromUtf8("C'est très bien !");
    QTest::newRow("17") << 17 << QString::fromUtf8("C'est excellent !");
    QTest::newRow("20") << 20 << QString::fromUtf8("C'est excellent !");
}

void TestSibrat::marks() {
    QFETCH(int, mark);
    QFETCH(QString, comment);
    testing::FakeServices fake;
    fake.randomValue = 0.5;  // the second order: twenty sheets that each fit a drawer
    auto& f = Forms::get<FrmRange>();
    QString note, said, counter;
    bool onTop = false;
    const bool ran = testing::runScript([&] { f.showModal(); }, {
        [&] {
            // The first mark drops go to a right drawer and the rest to wrong ones; every third
            // drop is dragged by the picture.
            for (int i = 0; i < 20; ++i) drop(f, i < mark ? rightZone(f) : wrongZone(f), i % 3 == 0);
        },
        onceResultShown([&] {
            auto& r = Forms::get<FrmResult>();
            note = r.LabNote->caption();
            said = r.LabCommentaire->caption();
            counter = f.LabNbrClas->caption();
            // The sorting window is still visible under the modal result window.
            onTop = f.isVisible();
            // Recommencer returns into the pass; the queued step then unloads the sorting window
            // so that runScript can finish.
            r.CmdRecom->click();
        }, [&] { f.unload(); }),
    });
    QVERIFY(ran);
    QCOMPARE(note, QStringLiteral("%1 / 20").arg(mark));
    QCOMPARE(said, comment);
    QCOMPARE(counter, QStringLiteral("20 / 20"));
    QVERIFY(onTop);
    // One pause for each drop, twenty in all.
    QCOMPARE(fake.pauses.size(), 20);
}

void TestSibrat::recommencerReplaysTheSameOrder() {
    testing::FakeServices fake;
    // 0.99 selects the Rang3 order.
    fake.randomValue = 0.99;
    auto& f = Forms::get<FrmRange>();
    QStringList firstPass, secondPass;
    QString score0, score1, nbr, lastShown;
    const bool ran = testing::runScript([&] { f.showModal(); }, {
        [&] {
            for (int i = 0; i < 20; ++i) {
                firstPass << f.LabDpl->caption();
                // Every drop goes wrong, so the first pass ends at 0 / 20.
                drop(f, wrongZone(f));
            }
        },
        onceResultShown([&] {
            // A twenty-first sheet is neither shown nor read.
            lastShown = f.LabDpl->caption();
            Forms::get<FrmResult>().CmdRecom->click();
        }, [&] {
            score0 = f.LabScore[0]->caption();
            score1 = f.LabScore[1]->caption();
            nbr = f.LabNbrClas->caption();
            for (int i = 0; i < 3; ++i) {
                secondPass << f.LabDpl->caption();
                // Falls back to drawer 0 when the sheet's Secteur has no drawer.
                drop(f, rightZone(f) >= 0 ? rightZone(f) : 0);
            }
            f.unload();
        }),
    });
    // After the twentieth drop the card still shows the twentieth title.
    QCOMPARE(lastShown, firstPass.last());
    QVERIFY(ran);
    // The replay starts the same order again from its first card.
    QCOMPARE(secondPass, firstPass.mid(0, 3));
    QCOMPARE(score0, QString::fromUtf8("0 fiche bien rangée"));
    QCOMPARE(score1, QString::fromUtf8(" sur 0 fiche classée"));
    QCOMPARE(nbr, QStringLiteral("0 / 20"));
}

// A second pass reads back every counter after each drop, and its mark,
// as if the first pass (all right where a drawer fits) had never been.
void TestSibrat::secondPassCountsFromZero() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmRange>();
    auto bien = [](int n) {
        return QString::number(n) + QString::fromUtf8(n <= 1 ? " fiche bien rangée" : " fiches bien rangées");
    };
    auto classees = [](int n) {
        return QStringLiteral(" sur ") + QString::number(n) + QString::fromUtf8(n <= 1 ? " fiche classée" : " fiches classées");
    };
    QString firstNote, secondNote, secondComment;
    QStringList wrong;
    // Compares the five counters (three captions, NbClasse and NbBienRange) with the values
    // expected after `filed` drops of which `right` were right, and collects any mismatch.
    auto readBack = [&](int filed, int right) {
        const QStringList got = {f.LabNbrClas->caption(), f.LabScore[0]->caption(), f.LabScore[1]->caption(),
                                 QString::number(f.NbClasse), QString::number(ModuSibrat.NbBienRange)};
        const QStringList want = {QString::number(filed) + QStringLiteral(" / 20"), bien(right), classees(filed),
                                  QString::number(filed), QString::number(right)};
        if (got != want) wrong << QStringLiteral("%1: %2, not %3").arg(filed).arg(got.join(u'|'), want.join(u'|'));
    };
    const bool ran = testing::runScript([&] { f.showModal(); }, {
        [&] {
            for (int i = 0; i < 20; ++i) drop(f, rightZone(f) >= 0 ? rightZone(f) : wrongZone(f));
        },
        onceResultShown([&] {
            firstNote = Forms::get<FrmResult>().LabNote->caption();
            Forms::get<FrmResult>().CmdRecom->click();
        }, [&] {
            // Straight after Recommencer, every counter must read zero.
            readBack(0, 0);
            // Two right drops, then wrong ones to the end of the pass.
            int right = 0;
            for (int i = 1; i <= 20; ++i) {
                // Right only for the first two drops, and only when the sheet's Secteur has a
                // drawer.
                const bool ok = right < 2 && rightZone(f) >= 0;
                // The twentieth drop does not return until the result window closes, so the step
                // that reads that window must be queued before the drop.
                if (i == 20)
                    QTimer::singleShot(0, onceResultShown([&] {
                        secondNote = Forms::get<FrmResult>().LabNote->caption();
                        secondComment = Forms::get<FrmResult>().LabCommentaire->caption();
                        Forms::get<FrmResult>().CmdQuit->click();
                    }));
                drop(f, ok ? rightZone(f) : wrongZone(f));
                // The twentieth drop ends through Quitter, so nothing is read back after it.
                if (i == 20) break;
                if (ok) ++right;
                readBack(i, right);
            }
        }),
    });
    QVERIFY(ran);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    // If the first pass had also scored 2, the second note could not show that the counters were
    // reset.
    QVERIFY(firstNote != QStringLiteral("2 / 20"));
    QCOMPARE(secondNote, QStringLiteral("2 / 20"));
    QCOMPARE(secondComment, QString::fromUtf8("Ce n'est pas très brillant !"));
}

void TestSibrat::resultCloseBoxActsAsRecommencer() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmRange>();
    int filedAfter = -1;
    const bool ran = testing::runScript([&] { f.showModal(); }, {
        [&] { for (int i = 0; i < 20; ++i) drop(f, wrongZone(f)); },
        onceResultShown([&] { Forms::get<FrmResult>().close(); }, [&] {
            filedAfter = f.NbClasse;
            f.unload();
        }),
    });
    QVERIFY(ran);
    QCOMPARE(filedAfter, 0);
    QVERIFY(!Program::ending());
}

void TestSibrat::resultQuitEndsTheProgram() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmRange>();
    testing::runScript([&] { f.showModal(); }, {
        [&] { for (int i = 0; i < 20; ++i) drop(f, wrongZone(f)); },
        onceResultShown([&] { Forms::get<FrmResult>().CmdQuit->click(); }),
    });
    // Quitter goes through Program::end: exit code 0 and no message box.
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 0);
    QVERIFY(fake.messages.isEmpty());
}

void TestSibrat::retourQuestion() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmRange>();
    f.show();
    drop(f, rightZone(f));
    // Answers go to the message boxes in order. No leaves the window and its pass exactly as they
    // were.
    fake.answers = {MsgResult::No};
    testing::click(f.CmdRetour);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QStringLiteral("Veux-tu vraiment quitter avant la fin ?"));
    QCOMPARE(fake.messages[0].title, QStringLiteral("Le classement de la doc"));
    QVERIFY(fake.messages[0].buttons == MsgButtons::YesNo && fake.messages[0].icon == MsgIcon::None);
    QVERIFY(f.isVisible());
    QCOMPARE(f.NbClasse, 1);
    QCOMPARE(f.LabDpl->caption(), QStringLiteral("CAP Fiche 2"));
    fake.answers = {MsgResult::Yes};
    testing::click(f.CmdRetour);
    // Yes unloads the window.
    QVERIFY(!f.isLoaded());
}

void TestSibrat::incompleteTableStopsAtLoad_data() {
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("named");
    // 19 rows fail the count check, which names the table. The Null code fails while Form_Load's
    // loop reads Secteur2 with its full name.
    QTest::newRow("19 rows") << "short" << "Metiers_Sibrat";
    QTest::newRow("a Null code") << "nullcode" << "Metiers_Sibrat.Secteur2";
}

void TestSibrat::incompleteTableStopsAtLoad() {
    QFETCH(QString, database);
    QFETCH(QString, named);
    ModuSibrat.Chemin = testing::useDatabase(database);
    testing::FakeServices fake;
    // The Failure thrown at load is caught here; the test then expects exactly one recorded
    // failure and the program ending.
    Program::guard([] { Forms::get<FrmRange>().show(); });
    QVERIFY(Program::ending());
    QCOMPARE(Program::failures().size(), 1);
    QVERIFY2(Program::failures()[0].contains(named), qPrintable(Program::failures()[0]));
}

void TestSibrat::introText() {
    const shell::Activity a = activity();
    QCOMPARE(a.program, QStringLiteral("Sibrat"));
    QCOMPARE(a.introText, QString::fromUtf8("Monsieur le Documentaliste est débordé !\r\n\r\nVeux-tu l'aider à ranger les "
                                            "documents qu'il vient de recevoir dans les casiers de rangement des "
                                            "diplômes ?"));
    // Cleared first, so the comparison proves that saveChemin wrote the folder.
    ModuSibrat.Chemin.clear();
    a.saveChemin();
    QCOMPARE(ModuSibrat.Chemin, QDir::currentPath());
}

void TestSibrat::checkNamesEveryFault() {
    {
        // The suite's own database, found through OSTRAL_SUITE_DIR, must yield no problem at all.
        refdb::Connection cn(qEnvironmentVariable("OSTRAL_SUITE_DIR") + QStringLiteral("/BASEOSTRAL5.MDB"));
        QCOMPARE(cardTableProblems(cn), QStringList());
    }
    // A database that holds the faults listed below, each of which must be named.
    refdb::Connection cn(testing::databaseFolder(QStringLiteral("badcheck")) + QStringLiteral("/BASEOSTRAL5.MDB"));
    const QString all = cardTableProblems(cn).join(QLatin1Char('\n'));
    for (const char* expected : {"« Titre absent de la table des CAP » n'est pas un CAP de DPL_CAP",
                                 "« Fiche 3 » : Secteur n'est pas un casier",
                                 "« Fiche 4 » : Secteur n'est pas un casier",
                                 "« Fiche 7 » : Secteur2 n'est ni un casier ni vide",
                                 "« Fiche 9 » : casier META, alors que le CAP est du secteur BATI (casier BATI)",
                                 "« Fiche 24 » : casier META, alors que le CAP est du secteur CHIMI (casier aucun)",
                                 "« Fiche 12 » : second casier TRAN, alors que le CAP et ses métiers sont des secteurs "
                                 "SANI (casiers SANI)",
                                 "« Fiche 24 » : second casier META, alors que le CAP et ses métiers sont des secteurs "
                                 "CHIMI (casiers aucun)",
                                 // A longer title in a job's studies ("CAP agricole Fiche 16")
                                 // lends nothing to a shorter one.
                                 "« Fiche 1 » : second casier TRAN, alors que le CAP et ses métiers sont des secteurs "
                                 "AGRI (casiers AGRI)",
                                 "ne tient pas sur deux lignes de la fiche",
                                 // Rang3 differs from Rang1 from the 21st card on only.
                                 "Rang1 et Rang3 donnent les mêmes 20 premières fiches"})
        QVERIFY2(all.contains(QString::fromUtf8(expected)), expected);
    // A second drawer of a sector of the CAP's jobs (named "CAP ..." or "CAP
    // agricole ..." in their studies) is the card's.
    for (const char* accepted : {"« Fiche 2 » : second casier", "« Fiche 16 » : second casier"})
        QVERIFY2(!all.contains(QString::fromUtf8(accepted)), qPrintable(all));
    // Nineteen cards must be reported by their count.
    refdb::Connection shortDb(testing::databaseFolder(QStringLiteral("short")) + QStringLiteral("/BASEOSTRAL5.MDB"));
    QVERIFY(cardTableProblems(shortDb).join(QLatin1Char('\n')).contains(QStringLiteral("19 fiches")));
}

void TestSibrat::suiteData() {
    // Orders 1, 2 and 3, since int(r * 3 + 1) gives 1, 2 and 3 for these values. On the suite's
    // data, every card of each order has a drawer, and twenty right drops give 20 / 20 without a
    // beep or a failure.
    for (double r : {0.0, 0.4, 0.8}) {
        testing::resetProgram();
        ModuSibrat.Chemin = testing::useDatabase(QString());
        testing::FakeServices fake;
        fake.randomValue = r;
        auto& f = Forms::get<FrmRange>();
        QString note;
        const bool ran = testing::runScript([&] { f.showModal(); }, {
            [&] {
                for (int i = 0; i < 20; ++i) {
                    QVERIFY2(rightZone(f) >= 0, qPrintable(f.LabDpl->caption()));
                    drop(f, rightZone(f));
                }
            },
            onceResultShown([&] {
                note = Forms::get<FrmResult>().LabNote->caption();
                Forms::get<FrmResult>().CmdQuit->click();
            }),
        });
        Q_UNUSED(ran);
        QCOMPARE(note, QStringLiteral("20 / 20"));
        QCOMPARE(fake.beeps, 0);
        QCOMPARE(Program::failures(), QStringList());
    }
}

void TestSibrat::gallery() {
    // The suite's own data.
    ModuSibrat.Chemin = testing::useDatabase(QString());
    testing::FakeServices fake;
    auto& f = Forms::get<FrmRange>();
    f.show();
    testing::snap(&f, QStringLiteral("Sibrat"), QStringLiteral("FrmRange-1-load"));
    // Each snapshot is taken inside the pause, while the right or wrong face is up.
    fake.onPause = [&](float) { testing::snap(&f, QStringLiteral("Sibrat"), QStringLiteral("FrmRange-2-right")); };
    drop(f, rightZone(f));
    fake.onPause = [&](float) { testing::snap(&f, QStringLiteral("Sibrat"), QStringLiteral("FrmRange-3-wrong")); };
    drop(f, wrongZone(f));
    fake.onPause = nullptr;
    // A drag that ends outside the drawers leaves drawer 6 framed for the snapshot.
    dragVia(f.LabDpl, {f.LabSecteur[6], f.LabConsi});
    testing::snap(&f, QStringLiteral("Sibrat"), QStringLiteral("FrmRange-4-framed-after-drag"));
    // Sets 15 right so that the result window shows "15 / 20" and "C'est très bien !" without
    // playing a pass.
    ModuSibrat.NbBienRange = 15;
    auto& r = Forms::get<FrmResult>();
    r.show();
    testing::snap(&r, QStringLiteral("Sibrat"), QStringLiteral("FrmResult"));
    QCOMPARE(r.picture().size(), QSize(320, 187));
    auto& intro = Forms::get<shell::FrmIntro>();
    intro.setActivity(activity());
    intro.show();
    testing::snap(&intro, QStringLiteral("Sibrat"), QStringLiteral("FrmIntro"));
}

QTEST_MAIN(TestSibrat)
#include "test_sibrat.moc"
