// The job pictures: each job's description says its trade (where, on what,
// doing what with what), and each picture is drawn as its description
// says: the woman in the girls' pictures and the man in the boys', the tool
// in a hand that reaches it, the feet on the ground or on the support, the
// worker whole in the frame, and a job's two versions the same scene.
#include "assets/questionnaire/jobscene.h"
#include "assets/questionnaire/pictures.h"
#include "testing/testing.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cmath>

using questionnaire::Hidden;
using questionnaire::JobLayout;
using questionnaire::JobScene;
using questionnaire::Prop;
using questionnaire::Setting;
using questionnaire::Support;
using questionnaire::Tool;
using questionnaire::rig::Posture;

namespace {

const QList<QSize> kSizes = {questionnaire::kJobPictureSize, questionnaire::kChoicePictureSize};

// The worker's skin: the emoji's yellow.
constexpr QRgb kSkin = qRgb(0xFF, 0xDC, 0x5D);

int distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

QString where(const QString& key, bool girl, QSize s) {
    return QStringLiteral("%1 (%2) at %3 x %4").arg(key, girl ? QStringLiteral("girl") : QStringLiteral("boy")).arg(s.width()).arg(s.height());
}

bool hasProp(const JobScene& js, Prop p) {
    for (const auto& pl : js.props)
        if (pl.prop == p) return true;
    return false;
}

QList<int> propKinds(const JobScene& js) {
    QList<int> kinds;
    for (const auto& pl : js.props)
        if (pl.prop != Prop::None) kinds << int(pl.prop);
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

double distanceToSegment(QPointF p, QLineF seg, double& along) {
    const QPointF d = seg.p2() - seg.p1();
    const double len2 = d.x() * d.x() + d.y() * d.y();
    along = len2 > 0 ? ((p - seg.p1()).x() * d.x() + (p - seg.p1()).y() * d.y()) / len2 : -1;
    const QPointF q = seg.p1() + d * std::clamp(along, 0.0, 1.0);
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

} // namespace

class TestQuestJobPictures : public QObject {
    Q_OBJECT
private slots:
    void eachJobIsDescribedAsItsTrade_data();
    void eachJobIsDescribedAsItsTrade();
    void noTwoJobsAreDescribedAlike();
    void noTwoJobPicturesLookAlike();
    void eachFileShowsItsJobAndVersion();
    void theWorkerIsOfTheVersionsSex();
    void theToolIsInTheHand();
    void theWorkerRestsOnTheGroundOrTheSupport();
    void girlAndBoyPicturesAreTheSameSceneOutsideTheWorker();
    void theWorkerIsWholeInTheFrame();
    void contactSheet();
};

void TestQuestJobPictures::eachJobIsDescribedAsItsTrade_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("support");
    QTest::addColumn<int>("posture");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("work");  // the work, the machine or the vehicle that tells the trade
    auto row = [](const char* key, Setting s, Support on, Posture posture, Tool tool, Prop work) {
        QTest::newRow(key) << int(s) << int(on) << int(posture) << int(tool) << int(work);
    };
    using enum Setting;
    const Support ground = Support::Ground;
    const Posture stand = Posture::Standing, kneel = Posture::Kneeling, sit = Posture::Seated;
    // AGR
    row("agriculteur", Field, Support::Cab, sit, Tool::Controls, Prop::Tractor);
    row("jardinier", Park, ground, stand, Tool::Shears, Prop::Hedge);
    row("eleveur", Barn, ground, stand, Tool::Pitchfork, Prop::Cow);
    row("fleuriste", FlowerShop, ground, stand, Tool::Bouquet, Prop::FlowerCounter);
    row("maraicher", VegetablePlot, ground, kneel, Tool::Lettuce, Prop::LettuceRows);
    row("bucheron", Forest, ground, stand, Tool::Chainsaw, Prop::TreeTrunk);
    // BA1
    row("macon", BuildingSite, ground, stand, Tool::Trowel, Prop::BrickWall);
    row("charpentier", BuildingSite, Support::Scaffold, stand, Tool::Hammer, Prop::RoofTruss);
    row("couvreur", Rooftops, Support::Roof, kneel, Tool::RoofTile, Prop::TiledRoof);
    row("grutier", CraneSite, Support::Cab, sit, Tool::Controls, Prop::TowerCrane);
    row("tailleur", StoneWorkshop, ground, stand, Tool::Mallet, Prop::StoneBlock);
    row("chefchantier", BuildingSite, ground, stand, Tool::Plan, Prop::Building);
    // BA2
    row("electricien", BareRoom, ground, stand, Tool::Screwdriver, Prop::Switchboard);
    row("plombier", Bathroom, ground, kneel, Tool::Spanner, Prop::Washbasin);
    row("peintre", BareRoom, ground, stand, Tool::Roller, Prop::HalfPaintedWall);
    row("carreleur", BareRoom, ground, kneel, Tool::Tile, Prop::TiledFloor);
    row("menuisier", Joinery, ground, stand, Tool::Saw, Prop::Trestles);
    row("chauffagiste", BoilerRoom, ground, stand, Tool::Spanner, Prop::Boiler);
    // MA1
    row("soudeur", WeldingBay, ground, stand, Tool::Torch, Prop::WeldingTable);
    row("operateur", FactoryHall, ground, stand, Tool::Controls, Prop::ControlDesk);
    row("tourneur", MachineShop, ground, stand, Tool::Controls, Prop::Lathe);
    row("chaudronnier", MetalShop, ground, stand, Tool::Hammer, Prop::TankShell);
    row("plasturgiste", PlasticsHall, ground, stand, Tool::Part, Prop::InjectionPress);
    row("imprimeur", PrintShop, ground, stand, Tool::PrintedSheet, Prop::PrintingPress);
    // MA2
    row("ebeniste", CabinetShop, ground, stand, Tool::VarnishBrush, Prop::ChestOfDrawers);
    row("bijoutier", JewellerShop, Support::Seat, sit, Tool::Tweezers, Prop::JewellerBench);
    row("couturier", SewingRoom, Support::Seat, sit, Tool::Fabric, Prop::SewingTable);
    row("ceramiste", PotteryStudio, Support::Seat, sit, Tool::Controls, Prop::PotteryWheel);
    row("horloger", ClockShop, ground, stand, Tool::Screwdriver, Prop::LongcaseClock);
    row("maroquinier", LeatherShop, ground, stand, Tool::Knife, Prop::LeatherBench);
    // REP
    row("mecanicien", Garage, ground, stand, Tool::Spanner, Prop::CarOnLift);
    row("carrossier", BodyShop, ground, kneel, Tool::Hammer, Prop::DentedCar);
    row("mecamoto", MotorcycleShop, ground, kneel, Tool::Spanner, Prop::Motorcycle);
    row("mecacycle", BikeShop, ground, stand, Tool::Spanner, Prop::BikeStand);
    row("electronicien", ElectronicsLab, Support::Seat, sit, Tool::SolderingIron, Prop::SolderingBench);
    row("peintreauto", PaintBooth, ground, stand, Tool::SprayGun, Prop::HalfPaintedCar);
    // ALI
    row("cuisinier", Kitchen, ground, stand, Tool::Ladle, Prop::Stove);
    row("boulanger", Bakehouse, ground, stand, Tool::Peel, Prop::BreadOven);
    row("patissier", PastryLab, ground, stand, Tool::PipingBag, Prop::CakeBench);
    row("serveur", DiningRoom, ground, stand, Tool::Plate, Prop::Customers);
    row("boucher", Butchery, ground, stand, Tool::Cleaver, Prop::ButcherBlock);
    row("poissonnier", FishStall, ground, stand, Tool::Fish, Prop::FishCounter);
    // HYG
    row("entretien", Corridor, ground, stand, Tool::Mop, Prop::CleaningTrolley);
    row("laveur", ShopFront, Support::Ladder, stand, Tool::Squeegee, Prop::ShopWindow);
    row("ramoneur", Rooftops, Support::Roof, stand, Tool::ChimneyRod, Prop::Chimney);
    row("blanchisseur", Laundry, ground, stand, Tool::Linen, Prop::Washers);
    row("gardien", Residence, ground, stand, Tool::Controls, Prop::WheelieBin);
    row("pressing", DryCleaner, ground, stand, Tool::Iron, Prop::IroningBoard);
    // SOI
    row("aidesoignant", HospitalCorridor, ground, stand, Tool::Controls, Prop::Patient);
    row("coiffeur", HairSalon, ground, stand, Tool::Scissors, Prop::Client);
    row("assmat", Nursery, Support::Seat, sit, Tool::Spoon, Prop::HighChair);
    row("estheticien", BeautySalon, Support::Seat, sit, Tool::NailBrush, Prop::ManicureTable);
    row("aidedomicile", LivingRoom, ground, stand, Tool::Tray, Prop::Armchair);
    row("ambulancier", AmbulanceBay, ground, stand, Tool::Controls, Prop::Stretcher);
    // COM
    row("vendeur", ClothesShop, ground, stand, Tool::Garment, Prop::Shopper);
    row("routier", Motorway, Support::Cab, sit, Tool::Controls, Prop::Lorry);
    row("caisse", Supermarket, Support::Seat, sit, Tool::Item, Prop::CheckoutLane);
    row("cariste", Warehouse, Support::Cab, sit, Tool::Controls, Prop::Forklift);
    row("facteur", HouseStreet, ground, stand, Tool::Letter, Prop::Letterbox);
    row("autobus", TownStreet, Support::Cab, sit, Tool::Controls, Prop::Bus);
}

void TestQuestJobPictures::eachJobIsDescribedAsItsTrade() {
    QFETCH(int, setting);
    QFETCH(int, support);
    QFETCH(int, posture);
    QFETCH(int, tool);
    QFETCH(int, work);
    const JobScene* js = questionnaire::jobScene(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(js);
    QCOMPARE(int(js->setting), setting);
    QCOMPARE(int(js->on), support);
    QCOMPARE(int(js->posture), posture);
    QCOMPARE(int(js->tool.tool), tool);
    QVERIFY2(hasProp(*js, Prop(work)), "the trade's work, machine or vehicle is not in the scene");
    QVERIFY2(QString::fromUtf8(js->doing).size() > 8, "the task is told for the reader");
}

void TestQuestJobPictures::noTwoJobsAreDescribedAlike() {
    // Two jobs in one place may share a tool or a setting, never the whole
    // scene: the things of the place differ, and so does the task.
    const QList<JobScene>& all = questionnaire::jobScenes();
    QCOMPARE(questionnaire::jobKeys().size(), all.size());
    QSet<QString> tasks;
    for (int a = 0; a < all.size(); ++a) {
        QVERIFY2(!tasks.contains(QString::fromUtf8(all[a].doing)), all[a].key);
        tasks.insert(QString::fromUtf8(all[a].doing));
        for (int b = a + 1; b < all.size(); ++b) {
            const QString pair = QStringLiteral("%1 and %2").arg(all[a].key, all[b].key);
            QVERIFY2(QLatin1String(all[a].key) != QLatin1String(all[b].key), qPrintable(pair));
            QVERIFY2(propKinds(all[a]) != propKinds(all[b]), qPrintable(pair + QStringLiteral(": the same things")));
            QVERIFY2(all[a].setting != all[b].setting || all[a].tool.tool != all[b].tool.tool ||
                         all[a].other.tool != all[b].other.tool,
                     qPrintable(pair + QStringLiteral(": the same place and tools")));
        }
    }
}

void TestQuestJobPictures::noTwoJobPicturesLookAlike() {
    // Mean difference of the colour channels (0 to 255) between two jobs'
    // choice pictures: two trades in the same room with different works
    // differ by 17 or more; one scene drawn for two jobs by 0, and one
    // barely changed (a tool swapped) by a few units.
    const QStringList keys = questionnaire::jobKeys();
    const QSize s = questionnaire::kChoicePictureSize;
    QList<QImage> pictures;
    for (const QString& key : keys) pictures << questionnaire::jobPicture(key, false, s).convertToFormat(QImage::Format_RGB32);
    for (int a = 0; a < keys.size(); ++a)
        for (int b = a + 1; b < keys.size(); ++b) {
            double sum = 0;
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x) sum += distance(pictures[a].pixel(x, y), pictures[b].pixel(x, y));
            const double d = sum / (3.0 * s.width() * s.height());
            QVERIFY2(d > 12, qPrintable(QStringLiteral("%1 and %2 differ by %3").arg(keys[a], keys[b]).arg(d, 0, 'f', 1)));
        }
}

void TestQuestJobPictures::eachFileShowsItsJobAndVersion() {
    // Images/<key>_f.jpg and choix_<key>_f.jpg are the girls' pictures of
    // that job, _g the boys', each at its size.
    const QRegularExpression name(QStringLiteral("^Images/(choix_)?([a-z]+)_([fg])\\.jpg$"));
    int files = 0;
    for (const pics::Picture& p : questionnaire::catalogue()) {
        const auto m = name.match(p.name);
        if (!m.hasMatch()) continue;
        ++files;
        const QSize s = m.captured(1).isEmpty() ? questionnaire::kJobPictureSize : questionnaire::kChoicePictureSize;
        QVERIFY2(p.draw() == questionnaire::jobPicture(m.captured(2), m.captured(3) == QLatin1String("f"), s), qPrintable(p.name));
    }
    QVERIFY(files > 0);
}

void TestQuestJobPictures::theWorkerIsOfTheVersionsSex() {
    // Where the woman's head drawn alone and the man's differ (her ponytail,
    // the hair over the forehead), the picture shows its version's head:
    // where that head is drawn, its colours; where only the other head would
    // be, not that head's colours. A tool or an arm may pass in front of a
    // little of it.
    QStringList faults;
    for (const QString& key : questionnaire::jobKeys())
        for (const QSize s : kSizes)
            for (const bool girl : {true, false}) {
                const QImage pic = questionnaire::jobPicture(key, girl, s).convertToFormat(QImage::Format_RGB32);
                const QImage own = questionnaire::jobWorkerHead(key, girl, s), other = questionnaire::jobWorkerHead(key, !girl, s);
                int differing = 0, right = 0;
                for (int y = 0; y < s.height(); ++y)
                    for (int x = 0; x < s.width(); ++x) {
                        const QRgb a = own.pixel(x, y), b = other.pixel(x, y);
                        const bool aSolid = qAlpha(a) == 255, bSolid = qAlpha(b) == 255;
                        if (!aSolid && !bSolid) continue;
                        if (aSolid && bSolid && distance(a, b) < 60) continue;
                        if (aSolid != bSolid && qAlpha(aSolid ? b : a) != 0) continue;  // an edge of the other head
                        ++differing;
                        const QRgb c = pic.pixel(x, y);
                        right += aSolid ? distance(c, a) < 30 : distance(c, b) >= 30;
                    }
                if (differing < 8 || right * 10 < differing * 6)
                    faults << where(key, girl, s) + QStringLiteral(": %1 of %2 pixels as the version's head").arg(right).arg(differing);
                if (qEnvironmentVariableIsSet("SEX_RATIOS")) qDebug() << key << girl << s << right << differing;
            }
    for (const QString& f : faults) qWarning().noquote() << f;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
}

void TestQuestJobPictures::theToolIsInTheHand() {
    // Each hand the description sends to a tool's grip or to a control
    // gets there (the arms cannot stretch), and is drawn there, over the
    // tool: the worker's skin at the hand's centre.
    QStringList faults;
    for (const QString& key : questionnaire::jobKeys())
        for (const QSize s : kSizes)
            for (const bool girl : {true, false}) {
                const JobLayout l = questionnaire::jobLayout(key, girl, s);
                const QImage pic = questionnaire::jobPicture(key, girl, s).convertToFormat(QImage::Format_RGB32);
                const QString at = where(key, girl, s);
                if (!l.holds[0] && !l.holds[1]) faults << at + QStringLiteral(": no hand at work");
                for (int h = 0; h < 2; ++h) {
                    if (!l.holds[h]) continue;
                    const double gap = std::hypot(l.hands[h].x() - l.grip[h].x(), l.hands[h].y() - l.grip[h].y());
                    if (gap > 0.5) faults << at + QStringLiteral(": hand %1 short of its grip by %2 px").arg(h).arg(gap, 0, 'f', 1);
                    if (distance(pic.pixel(l.hands[h].toPoint()), kSkin) > 30)
                        faults << at + QStringLiteral(": no hand drawn at grip %1 (%2 at %3,%4)").arg(h).arg(pic.pixel(l.hands[h].toPoint()), 0, 16).arg(l.hands[h].x()).arg(l.hands[h].y());
                }
            }
    for (const QString& f : faults) qWarning().noquote() << f;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
}

void TestQuestJobPictures::theWorkerRestsOnTheGroundOrTheSupport() {
    // Standing, bending or kneeling, the feet (and the kneeling knee) are on
    // the ground line or on the top of the support the description names;
    // seated, the hips are on the seat and the feet on its floor.
    for (const QString& key : questionnaire::jobKeys())
        for (const QSize s : kSizes) {
            const JobScene* js = questionnaire::jobScene(key);
            const JobLayout l = questionnaire::jobLayout(key, true, s);
            const QString at = where(key, true, s);
            QVERIFY2(!l.support.isNull() && l.support.length() > 0, qPrintable(at + QStringLiteral(": the support is not in the scene")));
            auto off = [&](QPointF p, QLineF seg, const char* what) {
                double along = 0;
                const double d = distanceToSegment(p, seg, along);
                return d <= 0.6 && along >= 0 && along <= 1
                           ? QString()
                           : at + QStringLiteral(": the %1 is %2 px off what it rests on").arg(QLatin1String(what)).arg(d);
            };
            if (js->on == Support::Ground)
                QCOMPARE(l.support.y1(), questionnaire::frameTransform(s).map(QPointF(0, questionnaire::kGround)).y());
            QStringList faults;
            if (js->posture == Posture::Seated)
                faults << off(l.hip, l.support, "hip") << off(l.feet[0], l.floor, "foot") << off(l.feet[1], l.floor, "foot");
            else
                faults << off(l.feet[0], l.support, "foot") << off(l.feet[1], l.support, "foot");
            if (js->posture == Posture::Kneeling) faults << off(l.knees[0], l.support, "knee");
            faults.removeAll(QString());
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        }
}

void TestQuestJobPictures::girlAndBoyPicturesAreTheSameSceneOutsideTheWorker() {
    // Outside the worker's figure (its box and a pixel of antialiasing) the
    // two versions are the same picture; inside, they differ.
    for (const QString& key : questionnaire::jobKeys())
        for (const QSize s : kSizes) {
            const QImage girl = questionnaire::jobPicture(key, true, s).convertToFormat(QImage::Format_RGB32);
            const QImage boy = questionnaire::jobPicture(key, false, s).convertToFormat(QImage::Format_RGB32);
            const QRect figure = questionnaire::jobLayout(key, true, s).figure.united(questionnaire::jobLayout(key, false, s).figure)
                                     .toAlignedRect()
                                     .adjusted(-2, -2, 2, 2);
            QVERIFY2(girl != boy, qPrintable(key));
            int outside = 0;
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x)
                    if (!figure.contains(x, y) && girl.pixel(x, y) != boy.pixel(x, y)) ++outside;
            QVERIFY2(outside == 0, qPrintable(where(key, true, s) + QStringLiteral(": %1 pixels differ outside the worker").arg(outside)));
        }
}

void TestQuestJobPictures::theWorkerIsWholeInTheFrame() {
    // The whole figure is inside the picture (a counter or a cab's door may
    // hide the lower part, as the description says), nothing of it cut by
    // the top edge: the row under the frame line holds no skin.
    for (const QString& key : questionnaire::jobKeys())
        for (const QSize s : kSizes)
            for (const bool girl : {true, false}) {
                const JobLayout l = questionnaire::jobLayout(key, girl, s);
                const QString at = where(key, girl, s);
                const QRectF frame(0, 1, s.width(), s.height() - 1);
                QVERIFY2(frame.contains(l.visible), qPrintable(at + QStringLiteral(": the worker goes out of the picture")));
                if (questionnaire::jobScene(key)->hidden == Hidden::Nothing) QCOMPARE(l.visible, l.figure);
                QVERIFY2(l.head.top() >= 1, qPrintable(at + QStringLiteral(": the head is cut")));
                const QImage pic = questionnaire::jobPicture(key, girl, s).convertToFormat(QImage::Format_RGB32);
                for (int x = 1; x < s.width() - 1; ++x)
                    QVERIFY2(distance(pic.pixel(x, 1), kSkin) > 24, qPrintable(at + QStringLiteral(": a figure at x = %1").arg(x)));
            }
}

void TestQuestJobPictures::contactSheet() {
    // Every job picture, the girls' on one sheet and the boys' on another,
    // at each size, for the gallery.
    const QStringList keys = questionnaire::jobKeys();
    for (const QSize s : kSizes)
        for (const bool girl : {true, false}) {
            const int perRow = 6;
            QImage sheet(perRow * (s.width() + 4), ((keys.size() + perRow - 1) / perRow) * (s.height() + 4), QImage::Format_RGB32);
            sheet.fill(Qt::white);
            QPainter p(&sheet);
            for (int i = 0; i < keys.size(); ++i)
                p.drawImage((i % perRow) * (s.width() + 4), (i / perRow) * (s.height() + 4), questionnaire::jobPicture(keys[i], girl, s));
            p.end();
            QLabel l;
            l.setPixmap(QPixmap::fromImage(sheet));
            l.resize(sheet.size());
            testing::snap(&l, QStringLiteral("Quest"),
                          QStringLiteral("%1-pictures-%2").arg(s == questionnaire::kJobPictureSize ? "job" : "choice", girl ? "girls" : "boys"));
        }
}

QTEST_MAIN(TestQuestJobPictures)
#include "test_quest_jobpictures.moc"
