// The launcher driven through its real windows: the finger cycle, the hot
// zones and hints, the two activity menus, program start (faked and with
// real processes), the information window on a small database, and the end.
#include "launcher/ostral5.h"

#include "assets/common/pictures.h"
#include "assets/launcher/layout.h"
#include "forms/program.h"
#include "forms/services.h"
#include "refdb/builder.h"
#include "testing/testing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace forms;
using launcher::FrmInfo;
using launcher::FrmMenu;
using launcher::FrmMenuEcole;
using launcher::FrmMenuMetier;

namespace {

// The programs the launcher starts: Quest from the main menu's zone MOI,
// the others from the activity menus' tables.
QStringList startedPrograms() {
    QStringList programs = {QStringLiteral("Quest")};
    for (const auto* menu : {&launcher::jobsOptions(), &launcher::schoolOptions()})
        for (const launcher::MenuOption& o : *menu) programs << o.program;
    return programs;
}

// An option of an activity menu as the menu's window table gives it, keyed
// by the program it starts: its button's caption and place, and its icon
// box's index and place (twips).
struct ExpectedOption {
    const char* program;
    const char* caption;
    QRect button;
    int iconIndex;
    QRect icon;
};
// The options of each menu, in the order of their buttons' indexes; a
// program taken out of a menu leaves its row here too.
const QList<ExpectedOption> kJobsMenu = {
    {"Torlin", "    Le Torlin", {560, 3380, 2775, 720}, 0, {840, 3480, 495, 495}},
    {"Varnok", "             Les métiers du collège", {760, 5540, 2775, 720}, 2, {840, 5640, 495, 495}},
    {"Pellor", "          Quel métier ? Quel diplôme ?  ", {4410, 7120, 2775, 720}, 1, {4560, 7200, 495, 495}},
    {"Organigramme", "             L'organigramme", {7920, 5400, 2775, 720}, 3, {8040, 5520, 495, 495}},
    {"Dromel", "            Services en ville", {7800, 3140, 2775, 720}, 4, {7920, 3240, 495, 495}},
};
const QList<ExpectedOption> kSchoolMenu = {
    {"Mirtal", "          Après la 3ème", {600, 3600, 2295, 735}, 0, {720, 3720, 480, 480}},
    {"Calvex", "            La boite à diplôme", {1320, 2280, 2295, 735}, 1, {1440, 2400, 480, 480}},
    {"Sibrat", "            Le classement de la doc", {3120, 1200, 2295, 735}, 2, {3240, 1320, 480, 480}},
    {"Sigles", "            Le jeu des sigles", {6120, 1200, 2295, 735}, 3, {6240, 1320, 480, 480}},
    {"Apprenti", "            L'apprentissage", {8640, 2280, 2295, 735}, 4, {8760, 2400, 480, 480}},
    {"Tests", "            Les tests d'aptitudes", {9120, 3600, 2295, 735}, 5, {9240, 3720, 480, 480}},
};

// A suite folder of stand-in programs; each records, in `log`, its name, its
// current folder and its number of arguments. The launcher looks its
// programs up there while the object lives.
struct SuiteFolder {
    QTemporaryDir dir;
    QString log;
    explicit SuiteFolder(const QStringList& programs = startedPrograms()) {
        log = dir.filePath(QStringLiteral("started.txt"));
        for (const QString& name : programs) add(name);
        launcher::state.programsFolder = [this] { return dir.path(); };
    }
    ~SuiteFolder() { launcher::state.reset(); }
    void add(const QString& name, const QString& extra = QString()) const {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("#!/bin/sh\n%1echo \"%2|$PWD|$#\" >> '%3'\n").arg(extra, name, log).toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList lines() const {
        QFile f(log);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

// The real services (process start included), with message boxes recorded
// instead of shown; the real ones come back when the object goes.
struct RealServices {
    explicit RealServices(QList<forms::MessageRequest>& messages) {
        forms::resetServices();
        forms::services().messageBox = [&messages](const forms::MessageRequest& r) {
            messages << r;
            return forms::MsgResult::OK;
        };
    }
    ~RealServices() { forms::resetServices(); }
};

// Runs in another current folder while the object lives.
struct CurrentFolder {
    QString saved = QDir::currentPath();
    explicit CurrentFolder(const QString& to) { QDir::setCurrent(to); }
    ~CurrentFolder() { QDir::setCurrent(saved); }
};

// Writes BASEOSTRAL5.MDB into `folder` with a Version table of the given rows
// ("version TAB date" lines, "\N" for Null).
void writeVersionDb(const QString& folder, const QStringList& rows) {
    QTemporaryDir src;
    const QString tsv = src.filePath(QStringLiteral("version.tsv"));
    QFile f(tsv);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#table\tVersion\nVersion\tDate MAJ\nTEXT\tDATE\n");
    for (const QString& r : rows) f.write((r + QLatin1Char('\n')).toUtf8());
    f.close();
    refdb::buildDatabase({tsv}, QDir(folder).filePath(QStringLiteral("BASEOSTRAL5.MDB")));
}

// Which fingers are shown, by index.
QList<int> fingersShown(FrmMenu& m) {
    QList<int> out;
    for (int i = 0; i <= 2; ++i)
        if (m.ImaDoigt[i]->visible()) out << i;
    return out;
}

QList<bool> framesShown(FrmMenu& m) { return {m.Shape1->visible(), m.Shape2->visible(), m.Shape3->visible()}; }

// The button of `menu` that starts `program` (the tests name options by
// their program, so a menu that loses a row keeps its other tests).
CommandButton* optionFor(launcher::ActivityMenu& menu, const QString& program) {
    for (int i : menu.CmdOption.indexes())
        if (menu.programOf(i) == program) return menu.CmdOption[i];
    qFatal("no option starts %s", qPrintable(program));
}

const QString kInvitation = QStringLiteral("\r\n\r\nDirige la souris vers une option");
// A point of the main menu's picture away from every control.
const QPoint kBackground(330, 60);

} // namespace

class TestOstral5 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        forms::installFonts();
        QApplication::setFont(forms::defaultFont());
    }
    void init() { testing::resetProgram(); }

    void loadShowsInvitationThenFingerCycles();
    void hoverZone_data();
    void hoverZone();
    void hoverFreezesAndBackgroundResumesFromStepReached();
    void zoneToZoneLeavesBothFramesUntilBackground();
    void moiTwiceStartsTwoQuestionnaires();
    void moiDoubleClickStartsOneQuestionnaire();
    void menuOption_data();
    void menuOption();
    void iconBoxesStartNothingAndShowTheirProgram();
    void menuIsItsTable();
    void submenuCloseBoxAndRetourLeaveMainMenuAsItWas();
    void missingProgramStopsLauncher_data();
    void missingProgramStopsLauncher();
    void realProcessesStartInCurrentFolderWithoutArguments();
    void realStartIgnoresSearchPath();
    void menuControls_data();
    void menuControls();
    void infoControls_data();
    void infoControls();
    void infoShowsVersionAndReadsAgain();
    void infoFailureStopsLauncher_data();
    void infoFailureStopsLauncher();
    void closeBoxEndsLikeQuitter_data();
    void closeBoxEndsLikeQuitter();
    void programIconsAreDistinct();
    void gallery();
};

void TestOstral5::loadShowsInvitationThenFingerCycles() {
    testing::FakeServices fake;
    auto& m = Forms::get<FrmMenu>();
    m.show();
    QCOMPARE(m.caption(), QStringLiteral("Ostral5"));
    QCOMPARE(m.LabInfo->caption(), kInvitation);
    QCOMPARE(m.LabInfo->foreColor(), QColor(255, 0, 0));
    QCOMPARE(framesShown(m), (QList<bool>{false, false, false}));
    // No finger before the first tick, 800 ms after the load.
    QVERIFY(fingersShown(m).isEmpty());
    QVERIFY(m.Timer1->enabled());
    QCOMPARE(m.Timer1->interval(), 800);
    QCOMPARE(m.Etape, 1);
    // MOI, L'ECOLE, the job area, and round again.
    const QList<int> expected = {2, 1, 0, 2, 1, 0, 2};
    for (int finger : expected) {
        m.Timer1->fire();
        QCOMPARE(fingersShown(m), QList<int>{finger});
    }
    QCOMPARE(m.Etape, 2);
    // The hint does not move with the finger.
    QCOMPARE(m.LabInfo->caption(), kInvitation);
}

void TestOstral5::hoverZone_data() {
    QTest::addColumn<int>("zone");
    QTest::addColumn<QList<bool>>("frames");
    QTest::addColumn<int>("finger");
    QTest::addColumn<QString>("hint");
    const QString moi = QStringLiteral(
        "\r\nClique sur cette option pour explorer tes goûts, tes intérêts en matière de profession");
    const QString ecole = QStringLiteral(
        "\r\nClique sur cette option pour découvrir des informations sur les études, les écoles...");
    const QString metier = QStringLiteral(
        "Clique sur cette option pour découvrir les métiers...Tu en trouveras surement certains qui t'interressent !");
    QTest::newRow("MOI") << 0 << QList<bool>{true, false, false} << 2 << moi;
    QTest::newRow("L'ECOLE") << 1 << QList<bool>{false, true, false} << 1 << ecole;
    QTest::newRow("ET MON METIER") << 2 << QList<bool>{false, false, true} << 0 << metier;
    QTest::newRow("FUTUR") << 3 << QList<bool>{false, false, true} << 0 << metier;
}

void TestOstral5::hoverZone() {
    QFETCH(int, zone);
    QFETCH(QList<bool>, frames);
    QFETCH(int, finger);
    QFETCH(QString, hint);
    testing::FakeServices fake;
    auto& m = Forms::get<FrmMenu>();
    m.show();
    m.Timer1->fire();
    testing::moveTo(m.LabZone[zone]);
    QCOMPARE(framesShown(m), frames);
    QCOMPARE(fingersShown(m), QList<int>{finger});
    QCOMPARE(m.LabInfo->caption(), hint);
    QCOMPARE(m.LabInfo->foreColor(), QColor(0, 0, 255));
    QVERIFY(!m.Timer1->enabled());
    // The frame is dark red, rounded, around the words.
    auto* shape = zone == 0 ? m.Shape1 : zone == 1 ? m.Shape2 : m.Shape3;
    QCOMPARE(shape->borderColor(), QColor(0xC0, 0, 0));
    QVERIFY(shape->widget()->geometry().contains(m.LabZone[zone]->widget()->geometry().center()));
    // The zone shows the pointing hand.
    const QCursor pointer = m.LabZone[zone]->widget()->cursor();
    QCOMPARE(pointer.shape(), Qt::BitmapCursor);
    QCOMPARE(pointer.pixmap().toImage(), common::pictures::handPointer().pixmap().toImage());
    // Nothing is started by hovering.
    QVERIFY(fake.started.isEmpty());
}

void TestOstral5::hoverFreezesAndBackgroundResumesFromStepReached() {
    testing::FakeServices fake;
    auto& m = Forms::get<FrmMenu>();
    m.show();
    m.Timer1->fire();  // MOI
    m.Timer1->fire();  // L'ECOLE; the job area is next
    QCOMPARE(m.Etape, 3);
    testing::moveTo(m.LabZone[0]);
    QCOMPARE(fingersShown(m), QList<int>{2});
    QVERIFY(!m.Timer1->enabled());
    QCOMPARE(m.Etape, 3);
    // Back over the picture: no frame, the invitation, the timer on again;
    // the finger stays until the next tick, which goes on from the step reached.
    testing::moveTo(&m, kBackground);
    QCOMPARE(framesShown(m), (QList<bool>{false, false, false}));
    QCOMPARE(m.LabInfo->caption(), kInvitation);
    QCOMPARE(m.LabInfo->foreColor(), QColor(255, 0, 0));
    QVERIFY(m.Timer1->enabled());
    QCOMPARE(fingersShown(m), QList<int>{2});
    m.Timer1->fire();
    QCOMPARE(fingersShown(m), QList<int>{0});
    QCOMPARE(m.Etape, 1);
    // Further moves over the picture keep the cycle going.
    testing::moveTo(&m, kBackground + QPoint(5, 5));
    QVERIFY(m.Timer1->enabled());
    m.Timer1->fire();
    QCOMPARE(fingersShown(m), QList<int>{2});
}

void TestOstral5::zoneToZoneLeavesBothFramesUntilBackground() {
    testing::FakeServices fake;
    auto& m = Forms::get<FrmMenu>();
    m.show();
    testing::moveTo(m.LabZone[1]);
    testing::moveTo(m.LabZone[0]);
    QCOMPARE(framesShown(m), (QList<bool>{true, true, false}));
    QCOMPARE(fingersShown(m), QList<int>{2});
    testing::moveTo(m.LabZone[3]);
    QCOMPARE(framesShown(m), (QList<bool>{true, true, true}));
    QCOMPARE(fingersShown(m), QList<int>{0});
    testing::moveTo(&m, kBackground);
    QCOMPARE(framesShown(m), (QList<bool>{false, false, false}));
}

void TestOstral5::moiTwiceStartsTwoQuestionnaires() {
    testing::FakeServices fake;
    SuiteFolder suite;
    auto& m = Forms::get<FrmMenu>();
    m.show();
    testing::click(m.LabZone[0]);
    testing::click(m.LabZone[0]);
    const QString entry = suite.path(QStringLiteral("Quest")) + QLatin1Char('|') + QDir::currentPath();
    QCOMPARE(fake.started, (QStringList{entry, entry}));
    QVERIFY(fake.messages.isEmpty());
    QVERIFY(m.isVisible());
    QVERIFY(!Program::ending());
}

void TestOstral5::moiDoubleClickStartsOneQuestionnaire() {
    testing::FakeServices fake;
    SuiteFolder suite;
    auto& m = Forms::get<FrmMenu>();
    m.show();
    // A double click through the window system: press, release, then the
    // second press arrives as a double click. On a zone that is one click.
    QWidget* zone = m.LabZone[0]->widget();
    const QPoint at = zone->mapTo(&m, zone->rect().center());
    QTest::mouseDClick(m.windowHandle(), Qt::LeftButton, {}, at);
    const QString entry = suite.path(QStringLiteral("Quest")) + QLatin1Char('|') + QDir::currentPath();
    QCOMPARE(fake.started, QStringList{entry});
    // Two separate clicks still start two.
    QTest::mouseClick(m.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(fake.started, (QStringList{entry, entry}));
}

void TestOstral5::menuOption_data() {
    QTest::addColumn<int>("zone");  // the main menu's zone that opens the menu
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("program");
    // The jobs menu opens from both words of its area, ET MON METIER and FUTUR.
    for (int i = 0; i < kJobsMenu.size(); ++i)
        QTest::addRow("jobs %d", i) << (i % 2 ? 3 : 2) << i << QString::fromUtf8(kJobsMenu[i].caption)
                                    << QString::fromLatin1(kJobsMenu[i].program);
    for (int i = 0; i < kSchoolMenu.size(); ++i)
        QTest::addRow("school %d", i) << 1 << i << QString::fromUtf8(kSchoolMenu[i].caption)
                                      << QString::fromLatin1(kSchoolMenu[i].program);
}

void TestOstral5::menuOption() {
    QFETCH(int, zone);
    QFETCH(int, option);
    QFETCH(QString, caption);
    QFETCH(QString, program);
    testing::FakeServices fake;
    SuiteFolder suite;
    auto& m = Forms::get<FrmMenu>();
    m.show();
    launcher::ActivityMenu* menu = nullptr;
    bool mainStillShown = false;
    const bool ok = testing::runScript([&] { testing::click(m.LabZone[zone]); },
        {[&] {
             if (zone == 1) menu = &Forms::get<FrmMenuEcole>();
             else menu = &Forms::get<FrmMenuMetier>();
             QVERIFY(menu->isVisible());
             QCOMPARE(menu->caption(), zone == 1 ? QStringLiteral("Ostral5") : QStringLiteral("Ostral"));
             QCOMPARE(menu->CmdOption[option]->caption(), caption);
             // Every button of the jobs menu, "Retour" included, in MS Sans
             // Serif 9.75 pt; the school menu's in the default font.
             const QFont expected = zone == 1 ? forms::defaultFont()
                                              : forms::font(QStringLiteral("MS Sans Serif"), 9.75);
             QCOMPARE(menu->CmdOption[option]->widget()->font(), expected);
             QCOMPARE(menu->CmdRetour->widget()->font(), expected);
             // Twice: two copies; the menu stays open.
             testing::click(menu->CmdOption[option]);
             testing::click(menu->CmdOption[option]);
             QVERIFY(menu->isVisible());
             mainStillShown = m.isVisible();
             testing::click(menu->CmdRetour);
         }});
    QVERIFY(ok);
    const QString entry = suite.path(program) + QLatin1Char('|') + QDir::currentPath();
    QCOMPARE(fake.started, (QStringList{entry, entry}));
    QVERIFY(fake.messages.isEmpty());
    QVERIFY(mainStillShown);
    QVERIFY(m.isVisible());
    QVERIFY(!menu->isLoaded());
    QVERIFY(!Program::ending());
}

void TestOstral5::iconBoxesStartNothingAndShowTheirProgram() {
    testing::FakeServices fake;
    SuiteFolder suite;
    auto& jobs = Forms::get<FrmMenuMetier>();
    jobs.show();
    auto& school = Forms::get<FrmMenuEcole>();
    school.show();
    auto check = [&](launcher::ActivityMenu& menu, PictureBox* box, int option) {
        // The box lies over the left end of its button and holds that
        // button's program icon.
        const QRect b = menu.CmdOption[option]->widget()->geometry();
        const QRect r = box->widget()->geometry();
        QVERIFY(b.contains(r.center()));
        QVERIFY(r.center().x() < b.left() + b.width() / 3);
        const QImage icon = common::pictures::programIcon(menu.programOf(option)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage shown = box->picture().toImage().convertToFormat(QImage::Format_ARGB32);
        const int ox = (shown.width() - 32) / 2, oy = (shown.height() - 32) / 2;
        // An opaque pixel of the icon is drawn as it is.
        bool compared = false;
        for (int y = 0; y < 32 && !compared; ++y)
            for (int x = 0; x < 32 && !compared; ++x)
                if (qAlpha(icon.pixel(x, y)) == 255) {
                    QCOMPARE(shown.pixel(ox + x, oy + y), icon.pixel(x, y));
                    compared = true;
                }
        QVERIFY(compared);
        testing::click(box);
    };
    // One box a button, each over its own.
    auto checkAll = [&](launcher::ActivityMenu& menu, const ControlArray<PictureBox>& boxes) {
        QCOMPARE(boxes.count(), menu.CmdOption.count());
        for (int option : menu.CmdOption.indexes()) {
            PictureBox* over = nullptr;
            for (PictureBox* box : boxes.items())
                if (menu.CmdOption[option]->widget()->geometry().contains(box->widget()->geometry().center()))
                    over = box;
            QVERIFY(over);
            check(menu, over, option);
        }
    };
    checkAll(jobs, jobs.PictOption);
    checkAll(school, school.PicOption);
    QVERIFY(fake.started.isEmpty());
    QVERIFY(fake.messages.isEmpty());
    // Clicks on the bare pictures start nothing either.
    testing::click(&jobs, QPoint(380, 330));
    testing::click(&school, QPoint(400, 400));
    QVERIFY(fake.started.isEmpty());
}

namespace {
// A menu of seven options, its icon boxes numbered backwards.
QList<launcher::MenuOption> sevenOptions() {
    const QStringList programs = startedPrograms();
    QList<launcher::MenuOption> options;
    for (int i = 0; i < 7; ++i)
        options << launcher::MenuOption{QStringLiteral("Option %1").arg(i), programs[i % programs.size()],
                                        QRect(120, 120 + 600 * i, 2295, 495), QRect(240, 120 + 600 * i, 480, 480),
                                        6 - i};
    return options;
}
class SevenMenu : public launcher::ActivityMenu {
public:
    SevenMenu() : ActivityMenu({.client = {4000, 4560}}, sevenOptions(), QRect(2520, 3720, 1215, 495), 0) {}
    forms::ControlArray<PictureBox> PicOption;

protected:
    void design() override {
        Rows rows = buttonRows();
        for (Row& r : iconRows(QStringLiteral("PicOption"), PicOption)) rows.push_back(std::move(r));
        build(*this, rows);
    }
};
} // namespace

// A menu is its table: a button and an icon box a row, whatever the number
// of rows, each box with its row's index and place.
void TestOstral5::menuIsItsTable() {
    testing::FakeServices fake;
    SuiteFolder suite;
    auto& menu = Forms::get<SevenMenu>();
    menu.show();
    QCOMPARE(menu.CmdOption.indexes(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(menu.PicOption.indexes(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(menu.CmdOption[i]->caption(), QStringLiteral("Option %1").arg(i));
        QCOMPARE(menu.PicOption[6 - i]->widget()->geometry(), pxRect(240, 120 + 600 * i, 480, 480));
    }
    testing::click(menu.CmdOption[6]);
    QCOMPARE(fake.started, QStringList{suite.path(menu.programOf(6)) + QLatin1Char('|') + QDir::currentPath()});
    menu.unload();
}

void TestOstral5::submenuCloseBoxAndRetourLeaveMainMenuAsItWas() {
    testing::FakeServices fake;
    auto& m = Forms::get<FrmMenu>();
    m.show();
    m.Timer1->fire();
    bool ecoleOpen = false, metierOpen = false, mainCovered = false;
    testing::moveTo(m.LabZone[1]);
    const bool ok = testing::runScript([&] { testing::click(m.LabZone[1]); },
        {[&] {
             ecoleOpen = Forms::get<FrmMenuEcole>().isVisible();
             // The main menu cannot be used meanwhile.
             mainCovered = QApplication::activeModalWidget() == &Forms::get<FrmMenuEcole>();
             Forms::get<FrmMenuEcole>().close();
         }});
    QVERIFY(ok);
    QVERIFY(ecoleOpen);
    QVERIFY(mainCovered);
    QVERIFY(!Forms::get<FrmMenuEcole>().isLoaded());
    // Back on the main menu, pointing at L'ECOLE as before.
    QCOMPARE(framesShown(m), (QList<bool>{false, true, false}));
    QCOMPARE(fingersShown(m), QList<int>{1});
    QVERIFY(!m.Timer1->enabled());
    QVERIFY(m.isVisible());

    testing::moveTo(m.LabZone[3]);
    const bool ok2 = testing::runScript([&] { testing::click(m.LabZone[3]); },
        {[&] {
             metierOpen = Forms::get<FrmMenuMetier>().isVisible();
             testing::click(Forms::get<FrmMenuMetier>().CmdRetour);
         }});
    QVERIFY(ok2);
    QVERIFY(metierOpen);
    QCOMPARE(framesShown(m), (QList<bool>{false, true, true}));
    QCOMPARE(fingersShown(m), QList<int>{0});
    // The next move over the picture restarts the cycle.
    testing::moveTo(&m, kBackground);
    QVERIFY(m.Timer1->enabled());
    QVERIFY(!Program::ending());
    QVERIFY(fake.started.isEmpty());
}

// A program missing from the launcher's folder stops the launcher with the
// failure's message naming it; what it started before keeps running.
void TestOstral5::missingProgramStopsLauncher_data() {
    QTest::addColumn<bool>("fromSchoolMenu");
    QTest::newRow("main menu, Quest") << false;
    QTest::newRow("school menu") << true;
}

void TestOstral5::missingProgramStopsLauncher() {
    QFETCH(bool, fromSchoolMenu);
    testing::FakeServices fake;
    // Two programs of the school menu: one there, one not (and no Quest).
    const QString present = launcher::schoolOptions()[0].program;
    const QString absent = fromSchoolMenu ? launcher::schoolOptions()[1].program : QStringLiteral("Quest");
    SuiteFolder suite(QStringList{present});
    bool wentOn = false;
    testing::runScript(launcher::run,
        {[&] { testing::click(Forms::get<FrmMenu>().LabZone[1]); },
         [&] {
             // One program started first, from the school menu.
             auto& e = Forms::get<FrmMenuEcole>();
             testing::click(optionFor(e, present));
             if (fromSchoolMenu) {
                 testing::click(optionFor(e, absent));
             } else {
                 testing::click(e.CmdRetour);
                 testing::click(Forms::get<FrmMenu>().LabZone[0]);
             }
         },
         [&] {
             // A launcher that went on would reach this step.
             wentOn = true;
             Program::end();
         }});
    QVERIFY(!wentOn);
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 1);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QStringLiteral("Impossible de lancer le programme « ") + absent +
                                        QStringLiteral(" ».\r\n\r\nLe fichier du programme est introuvable : ") +
                                        suite.path(absent));
    QVERIFY(fake.messages[0].icon == MsgIcon::Critical);
    QCOMPARE(fake.started, QStringList{suite.path(present) + QLatin1Char('|') + QDir::currentPath()});
}

void TestOstral5::realProcessesStartInCurrentFolderWithoutArguments() {
    QList<forms::MessageRequest> messages;
    RealServices real(messages);
    SuiteFolder suite;
    // Two programs of the jobs menu, the first taking its time: the
    // launcher does not wait for it.
    const QString slow = launcher::jobsOptions().last().program;
    const QString other = launcher::jobsOptions().first().program;
    suite.add(slow, QStringLiteral("sleep 1\n"));
    QTemporaryDir elsewhere;
    CurrentFolder cd(elsewhere.path());
    const QString here = QDir::currentPath();

    auto& m = Forms::get<FrmMenu>();
    m.show();
    testing::click(m.LabZone[0]);
    testing::click(m.LabZone[0]);
    const bool ok = testing::runScript([&] { testing::click(m.LabZone[2]); },
        {[&] {
             auto& j = Forms::get<FrmMenuMetier>();
             QElapsedTimer t;
             t.start();
             testing::click(optionFor(j, slow));
             QVERIFY(t.elapsed() < 900);
             testing::click(optionFor(j, other));
             testing::click(j.CmdRetour);
         }});
    QVERIFY(ok);
    QTRY_COMPARE_WITH_TIMEOUT(suite.lines().size(), 4, 10000);
    QStringList lines = suite.lines();
    lines.sort();
    QStringList expected = {slow + "|" + here + "|0", other + "|" + here + "|0", "Quest|" + here + "|0",
                            "Quest|" + here + "|0"};
    expected.sort();
    QCOMPARE(lines, expected);
    QVERIFY(messages.isEmpty());

    // A file that is there but cannot run: the failure names it.
    QFile::setPermissions(suite.path(other), QFile::ReadOwner | QFile::WriteOwner);
    try {
        launcher::startProgram(other);
        QFAIL("a program that cannot run was started");
    } catch (const Failure& f) {
        QVERIFY2(QString::fromUtf8(f.what()).startsWith(QStringLiteral("Impossible de lancer le programme « ") + other +
                                                        QStringLiteral(" ».")),
                 f.what());
    }
}

void TestOstral5::realStartIgnoresSearchPath() {
    QList<forms::MessageRequest> messages;
    RealServices real(messages);
    SuiteFolder suite(QStringList{launcher::schoolOptions().first().program});
    // A Quest on the search path, none in the launcher's folder.
    SuiteFolder onPath(QStringList{"Quest"});
    launcher::state.programsFolder = [&] { return suite.dir.path(); };
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", onPath.dir.path().toUtf8() + ':' + savedPath);
    bool started = true;
    try {
        launcher::startProgram(QStringLiteral("Quest"));
    } catch (const Failure& f) {
        started = false;
        QVERIFY2(QString::fromUtf8(f.what()).contains(QStringLiteral("« Quest »")), f.what());
    }
    qputenv("PATH", savedPath);
    QVERIFY(!started);
    QTest::qWait(300);
    QVERIFY(onPath.lines().isEmpty());
}

// The control tables of the main menu and the two activity menus: every
// control's place (twips), caption and, where the table gives it, font.
void TestOstral5::menuControls_data() {
    testing::controlColumns();
    using testing::controlRow;
    // The main menu, as it is once loaded (the hint in red).
    controlRow("FrmMenu", "LabZone", 0, QRect(1080, 4560, 1935, 975), "");
    controlRow("FrmMenu", "LabZone", 1, QRect(1200, 2520, 2895, 975), "");
    controlRow("FrmMenu", "LabZone", 2, QRect(4320, 600, 4575, 855), "");
    controlRow("FrmMenu", "LabZone", 3, QRect(5520, 1320, 2055, 615), "");
    controlRow("FrmMenu", "Shape1", -1, QRect(960, 4440, 2055, 1095), nullptr);
    controlRow("FrmMenu", "Shape2", -1, QRect(1200, 2400, 2895, 1215), nullptr);
    controlRow("FrmMenu", "Shape3", -1, QRect(4320, 480, 4695, 1455), nullptr);
    controlRow("FrmMenu", "ImaDoigt", 2, QRect(3720, 4560, 1005, 540), nullptr);
    controlRow("FrmMenu", "ImaDoigt", 1, QRect(4080, 3000, 915, 630), nullptr);
    controlRow("FrmMenu", "ImaDoigt", 0, QRect(6480, 1920, 495, 870), nullptr);
    controlRow("FrmMenu", "LabInfo", -1, QRect(5520, 3480, 3375, 2055), "\r\n\r\nDirige la souris vers une option",
               testing::look(QStringLiteral("Arial"), 14.25, Regular, 0x0000FF));
    controlRow("FrmMenu", "CmdInfo", -1, QRect(480, 6480, 2175, 375), "Informations sur le produit");
    controlRow("FrmMenu", "CmdQuit", -1, QRect(8520, 6000, 1575, 855), "Quitter");
    // The jobs menu: its buttons in MS Sans Serif 9.75 pt.
    const QString jobs = testing::look(QStringLiteral("MS Sans Serif"), 9.75, Regular);
    for (int i = 0; i < kJobsMenu.size(); ++i)
        controlRow("FrmMenuMetier", "CmdOption", i, kJobsMenu[i].button, kJobsMenu[i].caption, jobs);
    controlRow("FrmMenuMetier", "CmdRetour", -1, QRect(9120, 7440, 1815, 735), "Retour", jobs);
    for (const ExpectedOption& o : kJobsMenu) controlRow("FrmMenuMetier", "PictOption", o.iconIndex, o.icon, nullptr);
    // The school menu: its buttons in the default font.
    for (int i = 0; i < kSchoolMenu.size(); ++i)
        controlRow("FrmMenuEcole", "CmdOption", i, kSchoolMenu[i].button, kSchoolMenu[i].caption);
    controlRow("FrmMenuEcole", "CmdRetour", -1, QRect(9720, 6360, 1815, 735), "Retour");
    for (const ExpectedOption& o : kSchoolMenu) controlRow("FrmMenuEcole", "PicOption", o.iconIndex, o.icon, nullptr);
}

void TestOstral5::menuControls() {
    QFETCH(QString, window);
    testing::FakeServices fake;
    Form* shown = window == QStringLiteral("FrmMenu")         ? static_cast<Form*>(&Forms::get<FrmMenu>())
                  : window == QStringLiteral("FrmMenuMetier") ? static_cast<Form*>(&Forms::get<FrmMenuMetier>())
                                                              : static_cast<Form*>(&Forms::get<FrmMenuEcole>());
    shown->show();
    const QString differs = testing::controlDiffers(shown);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// The information window's control table.
void TestOstral5::infoControls_data() {
    testing::controlColumns();
    using testing::controlRow;
    controlRow("FrmInfo", "Image1", -1, QRect(120, 120, 750, 750), nullptr);
    controlRow("FrmInfo", "LabInfo", 10, QRect(1560, 360, 5655, 255),
               "Logiciel d'aide à l'orientation vers les formations professionnelles de niveau V");
    controlRow("FrmInfo", "LabInfo", 8, QRect(1560, 600, 735, 255), "Version :");
    controlRow("FrmInfo", "LabVersion", -1, QRect(2280, 600, 1575, 255), nullptr);
    controlRow("FrmInfo", "LabInfo", 9, QRect(1560, 840, 2895, 255), "Date dernière mise à jour des données :");
    controlRow("FrmInfo", "LabDateMaj", -1, QRect(4440, 840, 1455, 255), nullptr);
    controlRow("FrmInfo", "Command1", -1, QRect(6360, 2280, 735, 375), "OK");
}

void TestOstral5::infoControls() {
    testing::FakeServices fake;
    QTemporaryDir folder;
    writeVersionDb(folder.path(), {QStringLiteral("5.2\t2005-03-15")});
    CurrentFolder cd(folder.path());
    auto& info = Forms::get<FrmInfo>();
    info.show();
    QVERIFY(fake.messages.isEmpty());
    const QString differs = testing::controlDiffers(&info);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void TestOstral5::infoShowsVersionAndReadsAgain() {
    testing::FakeServices fake;
    QTemporaryDir folder;
    writeVersionDb(folder.path(), {QStringLiteral("5.2\t2005-03-15")});
    CurrentFolder cd(folder.path());
    auto& m = Forms::get<FrmMenu>();
    m.show();
    QString version1, date1, version2, date2;
    const bool ok = testing::runScript([&] { testing::click(m.CmdInfo); },
        {[&] {
             auto& info = Forms::get<FrmInfo>();
             QVERIFY(info.isVisible());
             QCOMPARE(info.caption(), QStringLiteral("Ostral5"));
             QCOMPARE(info.LabInfo[10]->caption(),
                      QStringLiteral("Logiciel d'aide à l'orientation vers les formations professionnelles de niveau V"));
             QCOMPARE(info.LabInfo[8]->caption(), QStringLiteral("Version :"));
             QCOMPARE(info.LabInfo[9]->caption(), QStringLiteral("Date dernière mise à jour des données :"));
             QCOMPARE(info.LabVersion->foreColor(), QColor(0, 0, 0x80));
             version1 = info.LabVersion->caption();
             date1 = info.LabDateMaj->caption();
             testing::click(info.Command1);
         }});
    QVERIFY(ok);
    QCOMPARE(version1, QStringLiteral("5.2"));
    QCOMPARE(date1, QStringLiteral("15/03/2005"));
    QVERIFY(!Forms::exists<FrmInfo>() || !Forms::get<FrmInfo>().isLoaded());
    // The data change between two openings: the second opening reads them anew.
    writeVersionDb(folder.path(), {QStringLiteral("5.3\t2006-11-02")});
    const bool ok2 = testing::runScript([&] { testing::click(m.CmdInfo); },
        {[&] {
             auto& info = Forms::get<FrmInfo>();
             version2 = info.LabVersion->caption();
             date2 = info.LabDateMaj->caption();
             info.close();  // the close box
         }});
    QVERIFY(ok2);
    QCOMPARE(version2, QStringLiteral("5.3"));
    QCOMPARE(date2, QStringLiteral("02/11/2006"));
    QVERIFY(fake.messages.isEmpty());
    QVERIFY(m.isVisible());
    QVERIFY(!Program::ending());
}

void TestOstral5::infoFailureStopsLauncher_data() {
    // "none"; "text": a text file; "damaged": the pages after the first
    // overwritten; "rows": a Version table of `rows`.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message"); // %1: the database's full path
    QTest::newRow("no database in the current folder") << "none" << QStringList() << "Fichier introuvable : « %1 »";
    QTest::newRow("not a database") << "text" << QStringList()
                                    << "Ce fichier n'est ni une base SQLite ni une base Access : « %1 »";
    QTest::newRow("damaged database") << "damaged" << QStringList() << "Base de données endommagée : « %1 »";
    QTest::newRow("empty table") << "rows" << QStringList()
                                 << "Aucun enregistrement courant (fin du jeu d'enregistrements) : lecture du champ "
                                    "« Version.Version » dans « Version »";
    QTest::newRow("Null date") << "rows" << QStringList{QStringLiteral("5.2\t\\N")}
                               << "Valeur Null dans le champ « Version.Date MAJ » (lu comme date)";
    QTest::newRow("Null version") << "rows" << QStringList{QStringLiteral("\\N\t2005-03-15")}
                                  << "Valeur Null dans le champ « Version.Version » (lu comme texte)";
}

// A database the information window cannot read stops the launcher: the
// message names what failed, as a failure's message, and the launcher
// ends with status 1 without showing the window.
void TestOstral5::infoFailureStopsLauncher() {
    QFETCH(QString, file);
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    testing::FakeServices fake;
    QTemporaryDir folder;
    const QString db = folder.filePath(QStringLiteral("BASEOSTRAL5.MDB"));
    if (file == QStringLiteral("rows")) writeVersionDb(folder.path(), rows);
    if (file == QStringLiteral("text")) {
        QFile f(db);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("pas une base de données ").repeated(200));
    }
    if (file == QStringLiteral("damaged")) {
        writeVersionDb(folder.path(), {QStringLiteral("5.2\t2005-03-15")});
        QFile f(db);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.size() > 4096 && f.seek(4096));
        f.write(QByteArray("pas une page ").repeated((f.size() - 4096) / 13));
    }
    CurrentFolder cd(folder.path());
    // A launcher that went on would reach the second step.
    bool wentOn = false;
    testing::runScript(launcher::run, {[&] { testing::click(Forms::get<FrmMenu>().CmdInfo); },
                                       [&] {
                                           wentOn = true;
                                           testing::click(Forms::get<FrmMenu>().CmdQuit);
                                       }});
    QVERIFY(!wentOn);
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 1);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, message.arg(QDir::toNativeSeparators(db)));
    QVERIFY(fake.messages[0].icon == MsgIcon::Critical);
    QVERIFY(!Forms::exists<FrmInfo>() || !Forms::get<FrmInfo>().isVisible());
    QVERIFY(fake.started.isEmpty());
}

void TestOstral5::closeBoxEndsLikeQuitter_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("close box") << true;
    QTest::newRow("Quitter") << false;
}

void TestOstral5::closeBoxEndsLikeQuitter() {
    QFETCH(bool, closeBox);
    testing::FakeServices fake;
    bool backdropShown = false, menuShown = false;
    const bool ok = testing::runScript(launcher::run,
        {[&] {
             auto& fond = Forms::get<shell::FrmFond>();
             auto& m = Forms::get<FrmMenu>();
             backdropShown = fond.isVisible();
             menuShown = m.isVisible();
             if (closeBox) m.close();
             else testing::click(m.CmdQuit);
         }});
    QVERIFY(ok);
    QVERIFY(backdropShown);
    QVERIFY(menuShown);
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 0);
    QVERIFY(fake.messages.isEmpty());
    QVERIFY(fake.started.isEmpty());
}

void TestOstral5::programIconsAreDistinct() {
    QSet<QByteArray> seen;
    for (const QString& p : startedPrograms() + QStringList{"Ostral5"}) {
        const QImage img = common::pictures::programIcon(p).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(img.size(), QSize(32, 32));
        QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        QVERIFY2(!seen.contains(bytes), qPrintable(p));
        seen.insert(bytes);
    }
}

void TestOstral5::gallery() {
    testing::FakeServices fake;
    SuiteFolder suite;
    QTemporaryDir folder;
    writeVersionDb(folder.path(), {QStringLiteral("2024.1\t2024-09-01")});
    CurrentFolder cd(folder.path());
    const QString P = QStringLiteral("Ostral5");
    const bool ok = testing::runScript(launcher::run,
        {[&] {
             auto& m = Forms::get<FrmMenu>();
             testing::snap(&Forms::get<shell::FrmFond>(), P, "00-backdrop");
             testing::snap(&m, P, "01-menu-inviting");
             m.Timer1->fire();
             testing::snap(&m, P, "02-menu-finger-moi");
             m.Timer1->fire();
             testing::snap(&m, P, "03-menu-finger-ecole");
             m.Timer1->fire();
             testing::snap(&m, P, "04-menu-finger-metier");
             testing::moveTo(m.LabZone[0]);
             testing::snap(&m, P, "05-menu-pointing-moi");
             testing::moveTo(&m, kBackground);
             testing::moveTo(m.LabZone[1]);
             testing::snap(&m, P, "06-menu-pointing-ecole");
             testing::moveTo(&m, kBackground);
             testing::moveTo(m.LabZone[3]);
             testing::snap(&m, P, "07-menu-pointing-metier");
             testing::click(m.LabZone[2]);
         },
         [&] {
             testing::snap(&Forms::get<FrmMenuMetier>(), P, "08-jobs-menu");
             testing::click(Forms::get<FrmMenuMetier>().CmdRetour);
             testing::click(Forms::get<FrmMenu>().LabZone[1]);
         },
         [&] {
             testing::snap(&Forms::get<FrmMenuEcole>(), P, "09-school-menu");
             testing::click(Forms::get<FrmMenuEcole>().CmdRetour);
             testing::click(Forms::get<FrmMenu>().CmdInfo);
         },
         [&] {
             testing::snap(&Forms::get<FrmInfo>(), P, "10-info");
             testing::click(Forms::get<FrmInfo>().Command1);
             testing::click(Forms::get<FrmMenu>().CmdQuit);
         }});
    QVERIFY(ok);
    QVERIFY(fake.messages.isEmpty());
    // The pictures alone, at full size, and the fingers.
    const QString dir = QFileInfo(testing::snap(&Forms::get<shell::FrmFond>(), P, "00-backdrop")).absolutePath();
    const QStringList programs = startedPrograms() + QStringList{"Ostral5"};
    QImage icons(int(programs.size()) * 40, 44, QImage::Format_ARGB32);
    icons.fill(QColor(0xEC, 0xE9, 0xD8));
    {
        QPainter p(&icons);
        int x = 4;
        for (const QString& name : programs) {
            p.drawPixmap(x, 6, common::pictures::programIcon(name));
            x += 40;
        }
    }
    icons.save(dir + QStringLiteral("/11-program-icons.png"));
}

QTEST_MAIN(TestOstral5)
#include "test_ostral5.moc"
