// The town-map game, driven with real clicks on its zones.
#include "assets/common/pictures.h"
#include "testing/testing.h"
#include "townservices/dromel.h"

#include <QPainter>
#include <QSet>
#include <QtTest>

using namespace forms;
using dromel::FrmService1;
using dromel::ModDromel;

namespace {

// Prefix that every caption in kItems carries except the three professions written without it.
const QString kBr = QStringLiteral("\r\n");

// The twenty items as the game names them, with the places that answer them.
struct Expected {
    // Must equal LabBesoin's caption exactly, line break included.
    QString text;
    // Indices into LabRecept and kPlaceNames. They are equal when only one place answers; item 0
    // accepts zone 2 (supermarket) or zone 6 (bakery).
    int right1, right2;
};
// Index i is the item shown when NumBesoin is i. The first ten are needs and the last ten are
// professions, and ImaTitre2 shows from index 10 on.
const QList<Expected> kItems = {
    {kBr + "Se nourrir", 2, 6},          {kBr + "Apprendre à lire", 5, 5},
    {kBr + "Se soigner", 9, 9},          {kBr + "Se loger", 0, 0},
    {kBr + "Préparer un métier", 4, 4},  {kBr + "Se distraire", 8, 8},
    {kBr + "Se défendre", 1, 1},         {kBr + "Voyager", 3, 3},
    {kBr + "S'habiller", 2, 2},          {kBr + "Entretenir sa voiture", 7, 7},
    {kBr + "Boulanger", 6, 6},           {kBr + "Agent de police", 1, 1},
    {kBr + "Infirmier", 9, 9},           {kBr + "Maçon", 0, 0},
    {"Professeur des écoles", 5, 5},     {"Mécanicien automobile", 7, 7},
    {"Conseiller d'éducation", 4, 4},    {kBr + "Chef de gare", 3, 3},
    {kBr + "Caissière", 2, 2},           {kBr + "Aide soignant", 9, 9},
};

// The lowest zone index that is neither right answer. At most two indices are excluded, so the
// loop ends by k = 2. Item 0 (2, 6) gives 0, and item 3 (0, 0) gives 1.
int wrongZone(int item) {
    for (int k = 0;; ++k)
        if (k != kItems[item].right1 && k != kItems[item].right2) return k;
}

// What the window shows at the face's place: the map with `face` on it.
QImage faceOnMap(const QPixmap& face) {
    // Crops the map at the rectangle that ImaBon and ImaMauvais share in the control table. It
    // converts to RGB32 so that QImage equality with shownAtFace compares like formats.
    QImage img = pics::picture(QStringLiteral("townservices/map")).toImage()
                     .copy(pxRect(10080, 1080, 480, 480)).convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    // The face goes at the crop's top left, where the face controls sit.
    p.drawPixmap(0, 0, face);
    return img;
}
QImage shownAtFace(FrmService1& f) {
    // The same rectangle taken from what the window actually paints, for comparison with
    // faceOnMap.
    return testing::shownPixels(&f).copy(pxRect(10080, 1080, 480, 480)).convertToFormat(QImage::Format_RGB32);
}

// A click that waits in the queue, as one given during a pause does.
void queueClick(QWidget* w) {
    // The click lands at the widget's centre, in local and global coordinates.
    const QPointF c = QRectF(w->rect()).center();
    // The events are posted, not sent, so they stay queued until something processes events. The
    // press carries the left button held, and the release carries no button held.
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, c, w->mapToGlobal(c), Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, c, w->mapToGlobal(c),
                                                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}


// The names of the map's places, zone by zone, as the places table writes
// them.
const QStringList kPlaceNames = {
    QStringLiteral("Chantier de construction"), QStringLiteral("Commissariat"), QString::fromUtf8("Super marché"),
    QStringLiteral("Gare"), QString::fromUtf8("Lycée professionnel"), QStringLiteral("Ecole"),
    QStringLiteral("Boulangerie"), QStringLiteral("Garage"), QString::fromUtf8("Cinéma"), QStringLiteral("Hopital")};

// Near-white: every channel must be above 225.
bool paper(QRgb c) { return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225; }

// The white tag under a zone of the map: the near-white area reached from
// just below the zone's centre (empty when there is none).
QRect tagUnder(const QImage& map, const QRect& zone) {
    // Scans rows 3 to 8 below the zone, fanning out up to 30 px on each side of the centre column.
    // The first near-white pixel found is the seed.
    QPoint start(-1, -1);
    for (int dy = 3; dy <= 8 && start.x() < 0; ++dy)
        for (int dx = 0; dx <= 30 && start.x() < 0; ++dx)
            for (int x : {zone.center().x() - dx, zone.center().x() + dx})
                if (start.x() < 0 && paper(map.pixel(x, zone.bottom() + dy))) start = QPoint(x, zone.bottom() + dy);
    // No seed means no tag, and the caller rejects the null rect by its width.
    if (start.x() < 0) return {};
    QRect box(start, QSize(1, 1));
    QList<QPoint> todo{start};
    // Visited pixels are keyed with x in the high 32 bits and y in the low 32 bits.
    QSet<quint64> seen{quint64(start.x()) << 32 | quint32(start.y())};
    // The fill stays within 120 px left and right of the zone and 60 rows from its bottom edge.
    const QRect limit(zone.left() - 120, zone.bottom(), zone.width() + 240, 60);
    while (!todo.isEmpty()) {
        // Taking from the end makes the fill depth-first. The order does not change the bounding
        // box.
        const QPoint p = todo.takeLast();
        box |= QRect(p, QSize(1, 1));
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            const quint64 key = quint64(q.x()) << 32 | quint32(q.y());
            if (!limit.contains(q) || seen.contains(key) || !paper(map.pixel(q))) continue;
            seen.insert(key);
            todo << q;
        }
    }
    // The bounding box of every connected near-white pixel reached from the seed.
    return box;
}

// How far the ink of `tag` (a crop of the map) is from `text` written in
// the map's name font, centred in the same box: dark pixels that differ.
int inkDistance(const QImage& tag, const QString& text) {
    // Renders `text` black on white in 12 px bold Arial, centred in an image of the tag's size.
    QImage written(tag.size(), QImage::Format_RGB32);
    written.fill(Qt::white);
    QPainter p(&written);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(written.rect(), Qt::AlignCenter, text);
    p.end();
    // Counts pixels whose dark state (gray below 128) differs between tag and rendering. 0 means
    // identical ink.
    int differ = 0;
    for (int y = 0; y < tag.height(); ++y)
        for (int x = 0; x < tag.width(); ++x)
            differ += (qGray(tag.pixel(x, y)) < 128) != (qGray(written.pixel(x, y)) < 128);
    return differ;
}

// The name, among the ten places', whose writing (on one line, or on two
// lines broken at a blank) is nearest the ink of `tag`.
QString nameWritten(const QImage& tag) {
    // Tries each name whole and broken at each blank. "Super marché" gives two layouts, and
    // "Chantier de construction" gives three.
    QString best;
    int least = INT_MAX;
    for (const QString& name : kPlaceNames) {
        QStringList layouts{name};
        for (int i = 0; i < name.size(); ++i)
            if (name[i] == u' ') layouts << name.left(i) + u'\n' + name.mid(i + 1);
        for (const QString& l : layouts)
            if (const int d = inkDistance(tag, l); d < least) {
                least = d;
                best = name;
            }
    }
    return best;
}

} // namespace

// Each slot drives FrmService1 through testing's fake services and real click events.
class TestDromel : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function. scoreIsTheModulesCount shows that resetProgram sets
    // ModDromel.NbBon back to 0.
    void init() { testing::resetProgram(); }
    void windowControls_data();
    void windowControls();
    void windowAtLoad();
    void mapNamesOverTheirZones();
    void wholeGameAllRight();
    void scoreIsTheModulesCount();
    void allWrongScoresZero();
    void judging_data();
    void judging();
    void facesShownDuringPause();
    void clickOutsideZonesDoesNothing();
    void scoreHeldThenRestart();
    void noEndsProgram();
    void clicksQueuedAfterLastItemAreDropped();
    void closeBoxDuringScore();
    void quitAsksFirst();
    void introThenGame();
    void gallery();
};

// The window as it opens, against its control table.
// The map window's control table, at load.
void TestDromel::windowControls_data() {
    // Declares the data columns that controlRow fills and controlDiffers checks.
    testing::controlColumns();
    using testing::controlRow;
    // The ten click zones in the units that pxRect takes, in the order of kPlaceNames.
    const QRect zones[] = {{3840, 2040, 855, 735}, {6480, 2400, 855, 735}, {8880, 1920, 855, 735},
                           {4920, 3360, 855, 735}, {9720, 3000, 975, 855}, {6120, 4080, 855, 735},
                           {8280, 4560, 855, 735}, {3720, 5280, 855, 735}, {5760, 5520, 855, 735},
                           {10200, 5400, 855, 735}};
    for (int k = 0; k < 10; ++k) controlRow("FrmService1", "LabRecept", k, zones[k], "");
    controlRow("FrmService1", "LabBesoin", -1, QRect(-1, -1, -1, -1), "\r\nSe nourrir");
    controlRow("FrmService1", "LabItem", -1, QRect(3240, 1320, 255, 255), "1");
    controlRow("FrmService1", "LabTotItem", -1, QRect(3600, 1320, 615, 255), "/ 20");
    controlRow("FrmService1", "ImaTitre2", -1, QRect(240, 1440, 2790, 1410), nullptr);
    controlRow("FrmService1", "ImaBon", -1, QRect(10080, 1080, 480, 480), nullptr);
    controlRow("FrmService1", "ImaMauvais", -1, QRect(10080, 1080, 480, 480), nullptr);
    controlRow("FrmService1", "PicScore", -1, QRect(120, 6000, 2895, 1335), nullptr);
    controlRow("FrmService1", "LabScore", -1, QRect(360, 660, 2295, 495), nullptr);
    controlRow("FrmService1", "LabConsi", -1, QRect(1440, 4440, 1575, 735), "Clique sur le bon service");
    controlRow("FrmService1", "Image1", -1, QRect(840, 4440, -1, -1), nullptr);
    controlRow("FrmService1", "CmdQuit", -1, QRect(9480, 7080, 2055, 735), "Quitter");
}

void TestDromel::windowControls() {
    auto& f = Forms::get<FrmService1>();
    f.show();
    // Empty when every row matches. Otherwise the text lists the differences and becomes the
    // failure message.
    const QString differs = testing::controlDiffers(&f);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// The map window at load: the window, its looks and pictures.
void TestDromel::windowAtLoad() {
    auto& f = Forms::get<FrmService1>();
    f.show();
    QCOMPARE(f.caption(), QStringLiteral("Ostral5"));
    // The size is given in the same units as the control table and converted with px.
    QCOMPARE(f.size(), QSize(px(11955), px(7950)));
    QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(f.LabRecept.count(), 10);
    for (int k = 0; k < 10; ++k) {
        QVERIFY(f.LabRecept[k]->transparent());
        // Cursors are compared as images, since the zones must show the shared hand pointer.
        QCOMPARE(f.LabRecept[k]->cursor().pixmap().toImage(), common::pictures::handPointer().pixmap().toImage());
    }
    // LabBesoin's exact pixel geometry is checked here rather than in its control row.
    QCOMPARE(f.LabBesoin->widget()->geometry(), pxRect(420, 2955, 2425, 915));  // to the pixel
    QCOMPARE(f.LabBesoin->foreColor(), bgr(0x00FFFF));
    QCOMPARE(f.LabBesoin->backColor(), bgr(0x800080));
    QVERIFY(f.LabBesoin->font().bold());
    // The font is compared through forms::font, so both sides use the same point-to-pixel
    // conversion.
    QCOMPARE(f.LabBesoin->font().pixelSize(), forms::font(QStringLiteral("Arial"), 12, true).pixelSize());
    QCOMPARE(f.LabItem->foreColor(), bgr(0xC00000));
    QCOMPARE(f.ImaTitre2->picture().size(), QSize(186, 94));
    QCOMPARE(f.PicScore->picture().size(), QSize(193, 93));
    QCOMPARE(f.LabScore->foreColor(), bgr(0x800080));
    for (Control* c : std::initializer_list<Control*>{f.ImaTitre2, f.ImaBon, f.ImaMauvais, f.PicScore, f.LabScore})
        QVERIFY(!c->visible());
    QCOMPARE(f.LabConsi->foreColor(), bgr(0x000080));
    QVERIFY(f.CmdQuit->isEnabled());
}

// Twenty right clicks: each item in turn, the professionals' heading and
// brown label from the eleventh, the counter, then 20 / 20.
// The name written on the map under each click zone is the name of the
// zone's place: read from the map the window shows, zone by zone.
void TestDromel::mapNamesOverTheirZones() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmService1>();
    f.show();
    // Reads the form's own map picture, not the screen, so overlapping controls cannot hide the
    // tags.
    const QImage map = f.picture().toImage().convertToFormat(QImage::Format_RGB32);
    QStringList wrong;
    for (int k = 0; k < 10; ++k) {
        const QRect tag = tagUnder(map, f.LabRecept[k]->widget()->geometry());
        // A tag narrower than 20 px is taken as no name at all.
        if (tag.width() < 20) {
            wrong << QStringLiteral("zone %1: no name under it").arg(k);
            continue;
        }
        // Whichever place name renders closest to the tag's ink is taken as the name written
        // there.
        const QString read = nameWritten(map.copy(tag));
        if (read != kPlaceNames[k]) wrong << QStringLiteral("zone %1: %2, not %3").arg(k).arg(read, kPlaceNames[k]);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

void TestDromel::wholeGameAllRight() {
    testing::FakeServices fake;
    // The restart question is answered No, so the game does not start again after the twentieth
    // item.
    fake.answers = {MsgResult::No};
    auto& f = Forms::get<FrmService1>();
    f.show();
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(f.LabBesoin->caption(), kItems[i].text);
        QCOMPARE(f.LabItem->caption(), QString::number(i + 1));
        // The professions heading shows from the eleventh item, and LabBesoin's background changes
        // with it.
        QCOMPARE(f.ImaTitre2->visible(), i >= 10);
        QCOMPARE(f.LabBesoin->backColor(), bgr(i >= 10 ? 0x004080 : 0x800080));
        testing::click(f.LabRecept[kItems[i].right1]);
        // NbBon rises by one on each right click.
        QCOMPARE(ModDromel.NbBon, i + 1);
    }
    // 21 pauses: one per click, then one of 3 seconds for the score.
    QCOMPARE(fake.pauses.size(), 21);
    QCOMPARE(fake.pauses.last(), 3.0f);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QStringLiteral("Veux-tu recommencer ?"));
    QCOMPARE(fake.messages[0].title, QStringLiteral("Ostral5"));
    QVERIFY(fake.messages[0].buttons == MsgButtons::YesNo);
    QVERIFY(fake.messages[0].icon == MsgIcon::None);
    // A right answer makes no beep.
    QCOMPARE(fake.beeps, 0);
}

// The count of right answers is the code module's: a window that opens
// starts it from zero whatever an earlier run left there, and a test's
// reset clears it.
void TestDromel::scoreIsTheModulesCount() {
    testing::FakeServices fake;
    // Starts NbBon at 7 to show that showing the form resets it.
    ModDromel.NbBon = 7;
    auto& f = Forms::get<FrmService1>();
    f.show();
    QCOMPARE(ModDromel.NbBon, 0);
    testing::click(f.LabRecept[kItems[0].right1]);
    testing::click(f.LabRecept[kItems[1].right1]);
    QCOMPARE(ModDromel.NbBon, 2);
    // Unloading the window leaves the module's count as it was.
    f.unload();
    QCOMPARE(ModDromel.NbBon, 2);
    testing::resetProgram();
    QCOMPARE(ModDromel.NbBon, 0);
}

void TestDromel::allWrongScoresZero() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmService1>();
    f.show();
    QString scoreDuringPause;
    // The 3-second pause is the score pause, so the score caption is read there.
    fake.onPause = [&](float s) {
        if (s == 3.0f) scoreDuringPause = f.LabScore->caption();
    };
    fake.answers = {MsgResult::Yes};
    for (int i = 0; i < 20; ++i) testing::click(f.LabRecept[wrongZone(i)]);
    QCOMPARE(scoreDuringPause, QStringLiteral("0 / 20"));
    QCOMPARE(fake.beeps, 0);  // no sound on a wrong place
    // Twenty 2-second face pauses, then the 3-second score pause.
    QCOMPARE(fake.pauses, QList<float>(20, 2.0f) << 3.0f);
}

// One click at a given item: right or wrong.
void TestDromel::judging_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("zone");
    QTest::addColumn<bool>("right");
    // Zone numbers follow kPlaceNames: 2 is the supermarket, 6 the bakery, 0 the building site and
    // 9 the hospital.
    QTest::newRow("eat: supermarket") << 0 << 2 << true;
    QTest::newRow("eat: bakery") << 0 << 6 << true;
    QTest::newRow("eat: building site") << 0 << 0 << false;
    QTest::newRow("eat: hospital") << 0 << 9 << false;
    QTest::newRow("dress: supermarket") << 8 << 2 << true;
    QTest::newRow("dress: bakery") << 8 << 6 << false;
    QTest::newRow("baker: bakery") << 10 << 6 << true;
    QTest::newRow("baker: supermarket") << 10 << 2 << false;
    QTest::newRow("cashier: supermarket") << 18 << 2 << true;
    QTest::newRow("nurse's aide: school") << 19 << 5 << false;
}

void TestDromel::judging() {
    QFETCH(int, item);
    QFETCH(int, zone);
    QFETCH(bool, right);
    testing::FakeServices fake;
    fake.answers = {MsgResult::Yes};
    auto& f = Forms::get<FrmService1>();
    f.show();
    // Right clicks on every earlier item bring the game to `item`.
    for (int i = 0; i < item; ++i) testing::click(f.LabRecept[kItems[i].right1]);
    QCOMPARE(f.LabBesoin->caption(), kItems[item].text);
    testing::click(f.LabRecept[zone]);
    // Item 19 is the last. After it, the restart question comes in place of a next item.
    if (item < 19) {
        // Earlier right answers plus this one if right. Item 8 clicked at zone 6 is wrong, which
        // leaves NbBon at 8 and NumBesoin at 9.
        QCOMPARE(ModDromel.NbBon, item + (right ? 1 : 0));
        QCOMPARE(f.NumBesoin, item + 1);
        QCOMPARE(f.LabBesoin->caption(), kItems[item + 1].text);
    } else {
        QCOMPARE(fake.messages.size(), 1);
    }
}

// The face is painted on the window while the pause holds it, then goes.
void TestDromel::facesShownDuringPause() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmService1>();
    f.show();
    // Waits for exposure and processes events so the bare capture is of a painted window.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::processEvents();
    const QImage bare = shownAtFace(f);
    QVERIFY(!bare.isNull());
    QImage during;
    // Captures the face area during each pause, while the face is painted.
    fake.onPause = [&](float) { during = shownAtFace(f); };
    // Zone 6 is right for item 0, so the smiling face is expected.
    testing::click(f.LabRecept[6]);  // eat: bakery
    QCOMPARE(during, faceOnMap(common::pictures::smiling(32)));
    // Once the pause is over, processing events repaints the face area bare.
    QCoreApplication::processEvents();
    QCOMPARE(shownAtFace(f), bare);
    // Item 1 answers only zone 5, so zone 1 brings the sad face.
    testing::click(f.LabRecept[1]);  // learn to read: police station
    QCOMPARE(during, faceOnMap(common::pictures::sad(32)));
    QVERIFY(during != faceOnMap(common::pictures::smiling(32)));
    QCoreApplication::processEvents();
    QCOMPARE(shownAtFace(f), bare);
    QCOMPARE(fake.pauses, (QList<float>{2, 2}));
}

void TestDromel::clickOutsideZonesDoesNothing() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmService1>();
    f.show();
    // Coordinates are converted with px, as elsewhere. None of these points lies in a LabRecept
    // zone.
    testing::click(&f, QPoint(px(3000), px(3000)));   // the map between places
    testing::click(&f, QPoint(px(11500), px(2000)));  // the map's edge
    testing::click(f.LabBesoin);
    testing::click(f.LabConsi);
    // Nothing was judged: still the first item and no pause.
    QCOMPARE(f.NumBesoin, 0);
    QCOMPARE(f.LabItem->caption(), QStringLiteral("1"));
    QVERIFY(fake.pauses.isEmpty());
}

// After the twentieth click: empty item, counter at 20, the score painted
// and "Quitter" disabled for 3 seconds; Yes brings the first need back.
void TestDromel::scoreHeldThenRestart() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmService1>();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::processEvents();
    QImage scorePanel;
    bool quitEnabled = true;
    QImage itemShown;
    QString item, counter, score19;
    fake.onPause = [&](float s) {
        if (s != 3.0f) return;
        score19 = f.LabScore->caption();
        scorePanel = testing::shownPixels(&f).copy(pxRect(120, 6000, 2895, 1335));
        quitEnabled = f.CmdQuit->isEnabled();
        item = f.LabBesoin->caption();
        itemShown = testing::shownPixels(&f).copy(pxRect(420, 2955, 2425, 915));
        counter = f.LabItem->caption();
    };
    // Uses right2 so that the second right zone is tried too. Item 3 gets zone 5 while only zone 0
    // answers it, so the score is 19.
    for (int i = 0; i < 20; ++i) testing::click(f.LabRecept[i == 3 ? 5 : kItems[i].right2]);
    // The panel's words, and the score in purple inside its frame.
    const QImage drawn = pics::picture(QStringLiteral("townservices/score")).toImage();
    // The top 36 rows of the panel must match the score picture. These are its words, above the
    // score text.
    QCOMPARE(scorePanel.copy(0, 0, 193, 36).convertToFormat(QImage::Format_RGB32),
             drawn.copy(0, 0, 193, 36).convertToFormat(QImage::Format_RGB32));
    int purple = 0;
    // LabScore's rectangle, read relative to the PicScore crop.
    const QRect text = pxRect(360, 660, 2295, 495);
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            if (scorePanel.pixelColor(x, y) == bgr(0x800080)) ++purple;
    // More than 40 purple pixels inside it means the score text was painted.
    QVERIFY(purple > 40);
    QCOMPARE(score19, QStringLiteral("19 / 20"));
    QVERIFY(!quitEnabled);
    QVERIFY(item.isEmpty());
    // The item label is painted empty: brown only, no yellow letters.
    for (int y = 0; y < itemShown.height(); ++y)
        for (int x = 0; x < itemShown.width(); ++x) QVERIFY(itemShown.pixelColor(x, y) != bgr(0x00FFFF));
    // The centre shows the professions' brown background.
    QCOMPARE(itemShown.pixelColor(itemShown.width() / 2, itemShown.height() / 2), bgr(0x004080));
    QCOMPARE(counter, QStringLiteral("20"));
    QCOMPARE(fake.messages.size(), 1);
    // Yes (the fake's answer): a new game.
    QCOMPARE(f.NumBesoin, 0);
    QCOMPARE(ModDromel.NbBon, 0);
    QCOMPARE(f.LabBesoin->caption(), kItems[0].text);
    QCOMPARE(f.LabBesoin->backColor(), bgr(0x800080));
    QCOMPARE(f.LabItem->caption(), QStringLiteral("1"));
    QVERIFY(!f.ImaTitre2->visible());
    QVERIFY(!f.PicScore->visible() && !f.LabScore->visible());
    QVERIFY(f.CmdQuit->isEnabled());
    // The new game counts from zero.
    QString score;
    fake.onPause = [&](float s) { if (s == 3.0f) score = f.LabScore->caption(); };
    // Five right answers, then a wrong zone for each of the remaining fifteen, give 5 / 20.
    for (int i = 0; i < 20; ++i) testing::click(f.LabRecept[i < 5 ? kItems[i].right1 : wrongZone(i)]);
    QCOMPARE(score, QStringLiteral("5 / 20"));
}

void TestDromel::noEndsProgram() {
    testing::FakeServices fake;
    fake.answers = {MsgResult::No};
    // runScript runs the activity and plays each step in turn: the intro's OK, then twenty right
    // clicks.
    const bool ok = testing::runScript([] { shell::runActivity(dromel::activity()); },
        {[] { testing::click(Forms::get<shell::FrmIntro>().CmdOK); },
         [] {
             auto& f = Forms::get<FrmService1>();
             for (int i = 0; i < 20; ++i) testing::click(f.LabRecept[kItems[i].right1]);
         }});
    QVERIFY(ok);
    // Answering No ends the program, and the game form no longer exists.
    QVERIFY(Program::ending());
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY(!Forms::exists<FrmService1>());
}

// Clicks given during the twentieth face and during the score wait in the
// queue; none is judged, neither against an item past the last nor against
// the new game's first need.
void TestDromel::clicksQueuedAfterLastItemAreDropped() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmService1>();
    f.show();
    // Nineteen right clicks leave only the last item.
    for (int i = 0; i < 19; ++i) testing::click(f.LabRecept[kItems[i].right1]);
    QString score;
    fake.onPause = [&](float s) {
        // Zone 2 is the right answer for the first item of the new game. Had it been judged, NbBon
        // would be 1, and a judged zone 0 would move NumBesoin.
        queueClick(f.LabRecept[0]);
        queueClick(f.LabRecept[2]);
        if (s == 3.0f) score = f.LabScore->caption();
    };
    testing::click(f.LabRecept[kItems[19].right1]);
    // Cleared before the queue is processed, so judging the queued clicks posts no more clicks.
    fake.onPause = nullptr;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(score, QStringLiteral("20 / 20"));
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(f.NumBesoin, 0);
    QCOMPARE(ModDromel.NbBon, 0);
    // No extra pause shows that none of the queued clicks was judged.
    QCOMPARE(fake.pauses.size(), 21);
    QCOMPARE(f.LabBesoin->caption(), kItems[0].text);
}

// A click on the close box while the score is held does not unload the
// window under the question: Yes still starts a new game.
void TestDromel::closeBoxDuringScore() {
    testing::FakeServices fake;
    fake.answers = {MsgResult::Yes};
    auto& f = Forms::get<FrmService1>();
    f.show();
    fake.onPause = [&](float s) {
        // Posts a close-box event while the score pause is held. It is handled only once events
        // are processed.
        if (s == 3.0f) testing::postCloseBox(&f);
    };
    for (int i = 0; i < 20; ++i) testing::click(f.LabRecept[kItems[i].right1]);
    fake.onPause = nullptr;
    QCoreApplication::processEvents();
    QCOMPARE(fake.messages.size(), 1);
    // The window is still loaded and restarted, so the close box did not unload it.
    QVERIFY(f.isLoaded());
    QCOMPARE(f.NumBesoin, 0);
    QCOMPARE(f.LabBesoin->caption(), kItems[0].text);
    QVERIFY(f.CmdQuit->isEnabled());
}

void TestDromel::quitAsksFirst() {
    testing::FakeServices fake;
    fake.answers = {MsgResult::No};
    auto& f = Forms::get<FrmService1>();
    f.show();
    // Zone 2 is right for item 0, so the state becomes NumBesoin 1, NbBon 1.
    testing::click(f.LabRecept[2]);
    testing::click(f.CmdQuit);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QStringLiteral("Veux-tu vraiment quitter avant la fin ?"));
    // Its title differs from the restart question's "Ostral5".
    QCOMPARE(fake.messages[0].title, QStringLiteral("Services en ville"));
    QVERIFY(fake.messages[0].icon == MsgIcon::None);
    // After No, the window stays open and the game state is untouched.
    QVERIFY(f.isVisible());
    QCOMPARE(f.NumBesoin, 1);
    QCOMPARE(ModDromel.NbBon, 1);
    testing::click(f.CmdQuit);  // Yes
    // Passes whether the form was destroyed or only unloaded.
    QVERIFY(!Forms::exists<FrmService1>() || !Forms::get<FrmService1>().isLoaded());
}

void TestDromel::introThenGame() {
    testing::FakeServices fake;
    bool gameShown = false;
    const bool ok = testing::runScript([] { shell::runActivity(dromel::activity()); },
        {[&] {
             auto& intro = Forms::get<shell::FrmIntro>();
             // The intro's text must match this wording, with its \r\n breaks.
             QCOMPARE(intro.LabInfo->caption(),
                      QStringLiteral("Dans ma ville, je peux trouver des services pour répondre à mes besoins.\r\n"
                                     "Dans ma ville, il y a des métiers liés à ces services.\r\n"
                                     "A moi de les retrouver !"));
             testing::click(intro.CmdOK);
         },
         [&] {
             auto& f = Forms::get<FrmService1>();
             gameShown = f.isVisible();
             // Quitting from the first item ends the program with exit code 0.
             testing::click(f.CmdQuit);  // Yes
         }});
    QVERIFY(ok);
    QVERIFY(gameShown);
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 0);
}

void TestDromel::gallery() {
    testing::FakeServices fake;
    fake.answers = {MsgResult::No};
    const bool ok = testing::runScript([] { shell::runActivity(dromel::activity()); },
        {[] {
             testing::snap(&Forms::get<shell::FrmIntro>(), "Dromel", "01-intro");
             testing::click(Forms::get<shell::FrmIntro>().CmdOK);
         },
         [&] {
             auto& f = Forms::get<FrmService1>();
             testing::snap(&f, "Dromel", "02-needs");
             fake.onPause = [&](float) { testing::snap(&f, "Dromel", "03-right"); };
             // Item 0 clicked at zone 2 is right, so the snapshot shows the smiling face. Item 1
             // clicked at zone 0 below is wrong.
             testing::click(f.LabRecept[2]);
             fake.onPause = [&](float) { testing::snap(&f, "Dromel", "04-wrong"); };
             testing::click(f.LabRecept[0]);
             fake.onPause = nullptr;
             // Items 2 to 9 bring the game to item 10, the first profession.
             for (int i = 2; i < 10; ++i) testing::click(f.LabRecept[kItems[i].right1]);
             testing::snap(&f, "Dromel", "05-professionals");
             // Items 10 to 13 lead to item 14, the first caption written without the kBr line
             // break.
             for (int i = 10; i < 14; ++i) testing::click(f.LabRecept[kItems[i].right1]);
             testing::snap(&f, "Dromel", "06-two-line-item");
             fake.onPause = [&](float s) { if (s == 3.0f) testing::snap(&f, "Dromel", "07-score"); };
             // The snapshot is taken only at the 3-second score pause.
             for (int i = 14; i < 20; ++i) testing::click(f.LabRecept[kItems[i].right1]);
         }});
    QVERIFY(ok);
}

// Creates the application and runs every private slot, with init before each one.
QTEST_MAIN(TestDromel)
#include "test_dromel.moc"
