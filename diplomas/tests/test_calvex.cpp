// The diploma browser driven through its real windows against a small test
// database, and once against the suite's own data.
#include "assets/diplomas/pictures.h"
#include "assets/lockers/pictures.h"
#include "diplomas/calvex.h"
#include "refdb/tests/codetables.h"
#include "testing/testing.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

using namespace forms;
using namespace calvex;

namespace {


// Copies every entry of the list box in order, so a whole list can be compared at once.
QStringList items(const ListBox* l) {
    QStringList out;
    for (int i = 0; i < l->listCount(); ++i) out << l->list(i);
    return out;
}

// Scrolls first so the row lies inside the viewport. Otherwise the centre of an off-screen row's
// rectangle would miss the list.
void clickRow(ListBox* l, int row) {
    l->scrollToItem(l->item(row));
    testing::click(l->viewport(), l->visualItemRect(l->item(row)).center());
}

// The sheet shown by itself with the given choice.
FrmFicheDpl& sheetFor(const QString& type, const QString& title, const QString& commentaires,
                      const QString& matieres = {}, const QString& suite = {}, const QString& kiosque = {}) {
    // Every field the sheet reads is set before it is fetched and shown, so it loads with this
    // choice. PlusDpl always gets the same two-paragraph text.
    Module1.TypeDpl = type;
    Module1.IntituleDpl = title;
    Module1.CommentairesDpl = commentaires;
    Module1.MatieresDpl = matieres;
    Module1.SuiteEtudesDpl = suite;
    Module1.KiosqueDpl = kiosque;
    Module1.PlusDpl = QString::fromUtf8("Tu trouveras des documentations sur ce diplôme \r\n\r\n"
                                         "dans le casier du kiosque : \r\n\r\n");
    auto& f = Forms::get<FrmFicheDpl>();
    f.show();
    return f;
}

// CAP titles of the test database in list order. The two hairdressing titles are 35 and 34
// characters long, either side of the title font threshold.
const QStringList kAllCap = {
    "Boulanger", "Maçon", "Agent d'assainissement radioactif", "Ebéniste", "Cuisinier",
    "Métiers de la coiffure abcdefghijkl", "Métiers de la coiffure abcdefghijk",
    "Conducteur routier de marchandises", "Fleuriste"};

} // namespace

// QtTest calls init before each slot and cleanup after it, so every test starts from a reset
// program on the test database.
class TestCalvex : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void lists_data();
    void lists();
    void capButtonsFollowTheLevel();
    void secondPassFillsParallelArrays();
    void emptyResultKeepsFormerArrays();
    void queriesOfFamilyAndSector();
    void listClickOpensSheetAndReturnKeepsSelection();
    void missingDatabaseStopsWithItsName();

    void sheetLayout_data();
    void sheetLayout();
    void titleSize_data();
    void titleSize();
    void tabColours();
    void longTextScrolls();
    void lockerShowsItsLabelForFiveSeconds();
    void lockerClickRestartsTheFullFiveSeconds();
    void lockerWithoutRowShowsEmptyLabel();
    void lockerOutOfRangeShowsNothing_data();
    void lockerOutOfRangeShowsNothing();
    void timerStopsWhenSheetUnloads();

    void introSavesCheminAndRetourEndsRun();
    void familyChooserThenListThenAnotherFamily();
    void sectorChooserHandsLongLabel();
    void menuReshownManyTimesOneRetourGoesBack();
    void closeBoxActsAsRetour();

    void clickTargetsLieOnTop();
    void chooserCodes_data();
    void chooserCodes();
    void windowRecords_data();
    void windowRecords();
    void controlTables_data();
    void controlTables();
    void chooserBarTexts();
    void pictogramsAreDistinctAtBothSizes();
    void suiteData();
    void gallery();
};

// Points Chemin at the test database "base" so each test reads the same small data.
void TestCalvex::init() {
    testing::resetProgram();
    Module1.Chemin = testing::useDatabase(QStringLiteral("base"));
}

void TestCalvex::cleanup() { testing::resetProgram(); }

// ---- Lists ----

void TestCalvex::lists_data() {
    // 0 is FrmChxDpl (by type), 1 is FrmChxDpl3 (by family) and 2 is FrmChxDpl2 (by sector).
    QTest::addColumn<int>("window");  // 0 type, 1 family, 2 sector
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("type CAP") << 0 << QString() << 0 << kAllCap;
    QTest::newRow("type Bac Pro") << 0 << QString() << 1
                                  << QStringList{"Commerce", "Cuisine", "Technicien d'usinage"};
    QTest::newRow("family ALI CAP") << 1 << "ALI" << 0 << QStringList{"Boulanger", "Cuisinier"};
    QTest::newRow("family ALI Bac Pro") << 1 << "ALI" << 1 << QStringList{"Cuisine"};
    QTest::newRow("family SOI CAP") << 1 << "SOI" << 0
                                    << QStringList{"Métiers de la coiffure abcdefghijkl",
                                                   "Métiers de la coiffure abcdefghijk"};
    // A family or sector with no diploma at that level must give an empty list, not a failure.
    QTest::newRow("family AGR Bac Pro, none") << 1 << "AGR" << 1 << QStringList{};
    QTest::newRow("sector HOTE CAP") << 2 << "HOTE" << 0 << QStringList{"Boulanger", "Cuisinier"};
    QTest::newRow("sector MECA Bac Pro") << 2 << "MECA" << 1 << QStringList{"Technicien d'usinage"};
    QTest::newRow("sector CHIMI CAP, none") << 2 << "CHIMI" << 0 << QStringList{};
}

// Checks a list window's state at load, then after a level click: list contents, TypeDpl, the
// level label and the swapped hints. A second click must rebuild the same list, not append to it.
void TestCalvex::lists() {
    QFETCH(int, window);
    QFETCH(QString, code);
    QFETCH(int, level);
    QFETCH(QStringList, titles);
    // Collects the messages the program would show, so the test can demand that none appeared.
    testing::FakeServices fake;
    Module1.LibFamille = QStringLiteral("Libellé famille");
    Module1.LibSecteur = QStringLiteral("Libellé secteur");
    // Both codes get the same value, because each window reads only the code it filters on.
    Module1.CodeFamille = code;
    Module1.CodeSecteur = code;
    FrmListeDpl* f = nullptr;
    if (window == 0) f = &Forms::get<FrmChxDpl>();
    if (window == 1) f = &Forms::get<FrmChxDpl3>();
    if (window == 2) f = &Forms::get<FrmChxDpl2>();
    f->show();
    // At load: hint frame in view, lower hint and level label hidden.
    QVERIFY(f->FraConsi->isVisible());
    QVERIFY(!f->LabConsi[1]->isVisible());
    QVERIFY(!f->ImaPtitRat->isVisible());
    QVERIFY(!f->LabDpl->isVisible());
    QCOMPARE(f->List1->listCount(), 0);
    if (window == 1) QCOMPARE(f->LabFamille->caption(), QStringLiteral("Libellé famille"));
    if (window == 2) QCOMPARE(f->LabSecteur->caption(), QStringLiteral("Libellé secteur"));

    testing::click(f->LabOptDpl[level]);
    QCOMPARE(items(f->List1), titles);
    // Level 0 stands for "CAP" and level 1 for "Bac Pro", both in TypeDpl and in the visible level
    // label.
    const QString word = level == 0 ? QStringLiteral("CAP") : QStringLiteral("Bac Pro");
    QCOMPARE(Module1.TypeDpl, word);
    QCOMPARE(f->LabDpl->caption(), word);
    QVERIFY(f->LabDpl->isVisible());
    QVERIFY(!f->FraConsi->isVisible());
    QVERIFY(f->LabConsi[1]->isVisible());
    QCOMPARE(f->LabConsi[1]->caption(), QString::fromUtf8("Clique sur un diplôme de la liste"));
    QVERIFY(f->ImaPtitRat->isVisible());
    QVERIFY(!Program::ending());
    QVERIFY(fake.messages.isEmpty());
    // The same zone again rebuilds the same list.
    testing::click(f->LabOptDpl[level]);
    QCOMPARE(items(f->List1), titles);
    QVERIFY(f->listeOpen());
}

// The common/rare buttons exist only for the CAP level. In the test data the rare list has 3
// titles and the common list 6, which sum to the 9 of kAllCap.
void TestCalvex::capButtonsFollowTheLevel() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmChxDpl>();
    f.show();
    QVERIFY(!f.CmdCourants->isVisible());
    QVERIFY(!f.CmdRares->isVisible());
    testing::click(f.LabOptDpl[0]);
    QVERIFY(f.CmdCourants->isVisible());
    QVERIFY(f.CmdRares->isVisible());
    QCOMPARE(f.CmdCourants->toolTip(), QString::fromUtf8("Plus de 10 établissements en France"));
    QCOMPARE(f.CmdRares->toolTip(), QString::fromUtf8("Moins de 10 établissements en France"));
    testing::click(f.CmdRares);
    QCOMPARE(items(f.List1), (QStringList{"Agent d'assainissement radioactif", "Ebéniste",
                                          "Conducteur routier de marchandises"}));
    // SqlListe keeps the last query, so the exact filter text can be checked.
    QCOMPARE(f.SqlListe, QStringLiteral("SELECT * FROM DPL_CAP WHERE Courant=FALSE"));
    testing::click(f.CmdCourants);
    QCOMPARE(f.List1->listCount(), 6);
    QCOMPARE(f.List1->list(0), QStringLiteral("Boulanger"));
    QCOMPARE(Module1.TypeDpl, QStringLiteral("CAP"));
    // Bac Pro: the CAP buttons go, so no CAP can be listed as "Bac Pro".
    testing::click(f.LabOptDpl[1]);
    QVERIFY(!f.CmdCourants->isVisible());
    QVERIFY(!f.CmdRares->isVisible());
    QCOMPARE(f.SqlListe, QStringLiteral("SELECT * FROM DPL_BPRO"));
    QCOMPARE(Module1.TypeDpl, QStringLiteral("Bac Pro"));
    // CAP again brings them back.
    testing::click(f.LabOptDpl[0]);
    QVERIFY(f.CmdCourants->isVisible());
}

// Each parallel array has one entry per list row plus a trailing empty entry. Entry i belongs to
// list row i, and null columns read back as empty strings.
void TestCalvex::secondPassFillsParallelArrays() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmChxDpl>();
    f.show();
    testing::click(f.LabOptDpl[0]);
    const int n = f.List1->listCount();
    for (const QStringList* tab : {&f.TabIntitule, &f.TabCommentaires, &f.TabMatieres, &f.TabSuiteEtudes,
                                   &f.TabKiosque}) {
        QCOMPARE(tab->size(), n + 1);
        QVERIFY(tab->last().isEmpty());
    }
    for (int i = 0; i < n; ++i) QCOMPARE(f.TabIntitule[i], f.List1->list(i));
    QCOMPARE(f.TabCommentaires[0], QStringLiteral("Fabrique le pain.\r\nEt les viennoiseries."));
    QCOMPARE(f.TabKiosque[0], QStringLiteral("10"));
    // Null texts and locker read as empty texts.
    QCOMPARE(f.TabSuiteEtudes[2], QString());
    QCOMPARE(f.TabCommentaires[5], QString());
    QCOMPARE(f.TabKiosque[5], QString());
    QCOMPARE(f.TabMatieres[2], QString());
}

// ALI at CAP fills two titles plus the trailing empty entry. AGR at Bac Pro then finds no row: the
// list empties but the arrays keep the ALI entries.
void TestCalvex::emptyResultKeepsFormerArrays() {
    testing::FakeServices fake;
    Module1.CodeFamille = QStringLiteral("ALI");
    auto& f = Forms::get<FrmChxDpl3>();
    f.show();
    testing::click(f.LabOptDpl[0]);
    QCOMPARE(f.TabIntitule.size(), 3);
    Module1.CodeFamille = QStringLiteral("AGR");
    testing::click(f.LabOptDpl[1]);
    QCOMPARE(f.List1->listCount(), 0);
    QCOMPARE(f.TabIntitule, (QStringList{"Boulanger", "Cuisinier", ""}));
    QVERIFY(f.LabConsi[1]->isVisible());
    QVERIFY(!Program::ending());
}

// Exact strings: the family query ends with a space after the closing quote, the sector query does
// not, and the type window has no WHERE at level 1.
void TestCalvex::queriesOfFamilyAndSector() {
    Module1.CodeFamille = QStringLiteral("BA1");
    Module1.CodeSecteur = QStringLiteral("BATI");
    QCOMPARE(Forms::get<FrmChxDpl3>().levelQuery(0), QStringLiteral("SELECT * FROM DPL_CAP WHERE Famille = 'BA1' "));
    QCOMPARE(Forms::get<FrmChxDpl2>().levelQuery(1), QStringLiteral("SELECT * FROM DPL_BPRO WHERE Secteur = 'BATI'"));
    QCOMPARE(Forms::get<FrmChxDpl>().levelQuery(1), QStringLiteral("SELECT * FROM DPL_BPRO"));
}

// runScript starts the modal list, then runs each step in turn while a window waits. Counting the
// sheets proves both sheet steps ran. After Retour the list must still hold row 2 selected among
// all nine titles.
void TestCalvex::listClickOpensSheetAndReturnKeepsSelection() {
    testing::FakeServices fake;
    auto& list = Forms::get<FrmChxDpl>();
    int sheets = 0;
    const bool ok = testing::runScript([&] { list.showModal(); },
        {[&] {
             testing::click(list.LabOptDpl[0]);
             clickRow(list.List1, 2);  // the title with an apostrophe
         },
         [&] {
             auto& s = Forms::get<FrmFicheDpl>();
             QVERIFY(s.isVisible());
             QVERIFY(!list.isVisible());
             ++sheets;
             QCOMPARE(s.LabIntitule->caption(), QStringLiteral("Agent d'assainissement radioactif"));
             QCOMPARE(s.LabTypDpl->caption(), QStringLiteral("CAP"));
             QCOMPARE(s.LabCommentaire->caption(), QString::fromUtf8("Décontamine."));
             QCOMPARE(Module1.KiosqueDpl, QStringLiteral("7"));
             QCOMPARE(Module1.PlusDpl, QString::fromUtf8("Tu trouveras des documentations sur ce diplôme \r\n\r\n"
                                                          "dans le casier du kiosque : \r\n\r\n"));
             testing::click(s.CmdRetour);
         },
         [&] {
             QVERIFY(list.isVisible());
             // Retour may either unload the sheet or only hide it; both are accepted.
             QVERIFY(!Forms::exists<FrmFicheDpl>() || !Forms::get<FrmFicheDpl>().isVisible());
             QCOMPARE(list.List1->listIndex(), 2);
             QCOMPARE(list.List1->listCount(), kAllCap.size());
             // The same row clicked again opens its sheet again.
             clickRow(list.List1, 2);
         },
         [&] {
             auto& s = Forms::get<FrmFicheDpl>();
             QVERIFY(s.isVisible());
             ++sheets;
             QCOMPARE(s.LabIntitule->caption(), QStringLiteral("Agent d'assainissement radioactif"));
             s.close();  // the close box acts as Retour
         },
         [&] {
             QVERIFY(list.isVisible());
             testing::click(list.CmdRetour);
         }});
    // ok must be true, meaning runScript reports the whole script ran.
    QVERIFY(ok);
    QCOMPARE(sheets, 2);
    QVERIFY(!Forms::exists<FrmChxDpl>());
    QVERIFY(fake.messages.isEmpty());
}

// Chemin points at an empty temporary folder, so the database file is missing. Showing the list
// must end the program with a nonzero code and a failure naming the file.
void TestCalvex::missingDatabaseStopsWithItsName() {
    testing::FakeServices fake;
    QTemporaryDir empty;
    Module1.Chemin = empty.path();
    Forms::get<FrmChxDpl>().show();
    QVERIFY(Program::ending());
    QVERIFY(Program::exitCode() != 0);
    QVERIFY(!Program::failures().isEmpty());
    QVERIFY2(Program::failures().first().contains(QStringLiteral("BASEOSTRAL5.MDB")),
             qPrintable(Program::failures().first()));
}

// ---- Sheet ----

void TestCalvex::sheetLayout_data() {
    QTest::addColumn<QString>("type");
    // Minus one means no tab is clicked, so only the load layout is checked.
    QTest::addColumn<int>("tab");  // -1: at load
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("top");
    QTest::addColumn<double>("points");
    // These rows trace the 400-character threshold, one character either side, at load and for
    // each tab.
    QTest::newRow("load, 399") << "CAP" << -1 << 399 << 3720 << 12.0;
    QTest::newRow("load, 400") << "CAP" << -1 << 400 << 2640 << 10.0;
    QTest::newRow("load, empty") << "CAP" << -1 << 0 << 3720 << 12.0;
    QTest::newRow("Présentation, 400") << "CAP" << 0 << 400 << 2640 << 10.0;
    // Matières of a CAP is placed by length but always ends at 10 points: 399 characters give top
    // 3720 with 10 points.
    QTest::newRow("Matières CAP, 399") << "CAP" << 1 << 399 << 3720 << 10.0;
    QTest::newRow("Matières CAP, 400") << "CAP" << 1 << 400 << 2640 << 10.0;
    QTest::newRow("Matières Bac Pro, 20") << "Bac Pro" << 1 << 20 << 2520 << 10.0;
    QTest::newRow("Matières Bac Pro, 900") << "Bac Pro" << 1 << 900 << 2520 << 10.0;
    // Lower-case "cap" fails the exact comparison, so it gets the fixed top 2520.
    QTest::newRow("Matières cap in lower case") << "cap" << 1 << 20 << 2520 << 10.0;
    QTest::newRow("Matières empty") << "CAP" << 1 << 0 << 3720 << 10.0;
    QTest::newRow("Poursuite, 399") << "Bac Pro" << 2 << 399 << 3720 << 12.0;
    QTest::newRow("Poursuite, 400") << "Bac Pro" << 2 << 400 << 2640 << 10.0;
    // The fixed PlusDpl text of sheetFor is far under 400 characters, so this row gives top 3720
    // and 12 points.
    QTest::newRow("Pour en savoir plus") << "CAP" << 3 << 0 << 3720 << 12.0;
}

void TestCalvex::sheetLayout() {
    QFETCH(QString, type);
    QFETCH(int, tab);
    QFETCH(int, length);
    QFETCH(int, top);
    QFETCH(double, points);
    testing::FakeServices fake;
    // Each run of ten x is replaced by nine x and a space, keeping the length while giving word
    // breaks. For example, 25 characters become "xxxxxxxxx xxxxxxxxx xxxxx".
    const QString text = QString(length, QLatin1Char('x')).replace(QRegularExpression(QStringLiteral("x{9}x")),
                                                                   QStringLiteral("xxxxxxxxx "));
    QCOMPARE(text.size(), length);
    // The long text goes only to the field the tab shows. For tabs 1 to 3 the presentation is the
    // five-character "court". Locker "3" is in range, so tab 3 shows a pictogram.
    auto& s = sheetFor(type, QStringLiteral("Diplôme"), tab <= 0 ? text : QStringLiteral("court"),
                       tab == 1 ? text : QString(), tab == 2 ? text : QString(), QStringLiteral("3"));
    if (tab >= 0) testing::click(s.LabOption[tab]);
    QCOMPARE(s.LabCommentaire->top(), top);
    QCOMPARE(s.commentairePoints(), points);
    // Left edge and width stay fixed whatever the length or tab; only top and size change.
    QCOMPARE(s.LabCommentaire->left(), 3720);
    QCOMPARE(s.LabCommentaire->width(), 6855);
    const QString expected = tab == 3 ? Module1.PlusDpl : text;
    QCOMPARE(s.LabCommentaire->caption(), expected);
    // The pictogram is shown on tab 3 and on no other tab or at load.
    QCOMPARE(s.ImaKiosque->isVisible(), tab == 3);
    QVERIFY(!s.CadCommad->isVisible());
}

// The 34-character title stays at 14 points; the 35-character one drops to 12.
void TestCalvex::titleSize_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("points");
    QTest::newRow("34") << QStringLiteral("Métiers de la coiffure abcdefghijk") << 14.0;
    QTest::newRow("35") << QStringLiteral("Métiers de la coiffure abcdefghijkl") << 12.0;
}

void TestCalvex::titleSize() {
    QFETCH(QString, title);
    QFETCH(double, points);
    auto& s = sheetFor(QStringLiteral("CAP"), title, QString());
    QCOMPARE(s.LabIntitule->caption(), title);
    // Pixel sizes are compared, taken from forms::font with the same arguments as the sheet.
    QCOMPARE(s.LabIntitule->font().pixelSize(), forms::font(QStringLiteral("Arial"), points, true).pixelSize());
}

// At load all tabs keep their design colour 0xC00000. After a click the chosen tab gets 0x0000FF
// and the other three get 0xFF0000, each through bgr.
void TestCalvex::tabColours() {
    auto& s = sheetFor(QStringLiteral("CAP"), QStringLiteral("Boulanger"), QStringLiteral("Pain"));
    for (int i = 0; i < 4; ++i) QCOMPARE(s.LabOption[i]->foreColor(), bgr(0xC00000));
    testing::click(s.LabOption[2]);
    for (int i = 0; i < 4; ++i) QCOMPARE(s.LabOption[i]->foreColor(), i == 2 ? bgr(0x0000FF) : bgr(0xFF0000));
    testing::click(s.LabOption[0]);
    QCOMPARE(s.LabOption[0]->foreColor(), bgr(0x0000FF));
    QCOMPARE(s.LabOption[2]->foreColor(), bgr(0xFF0000));
}

// Forty sentences overflow the panel. The presentation is long, Matières is short and the
// further-studies text is twice the long one.
void TestCalvex::longTextScrolls() {
    QString longText;
    for (int i = 1; i <= 40; ++i)
        longText += QStringLiteral("Phrase %1 d'un texte bien trop long pour tenir dans le panneau. ").arg(i);
    auto& s = sheetFor(QStringLiteral("CAP"), QStringLiteral("Long"), longText, QStringLiteral("court"),
                       longText + longText);
    QVERIFY(s.LabCommentaire->scrolls());
    QScrollBar* bar = s.LabCommentaire->scrollBar();
    QVERIFY(bar->isVisible());
    // The bar stays within the blue panel and reaches the end of the text.
    QVERIFY(s.LabCommentaire->y() + bar->geometry().bottom() <= forms::px(7050));
    QVERIFY(bar->maximum() > 0);
    // An angle delta of (0, -120) is one wheel notch toward the end of the text.
    QWheelEvent wheel(QPointF(50, 50), s.LabCommentaire->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(s.LabCommentaire, &wheel);
    QVERIFY(s.LabCommentaire->scrollOffset() > 0);
    // Another long text starts at its top.
    testing::click(s.LabOption[2]);
    QVERIFY(bar->isVisible());
    QCOMPARE(s.LabCommentaire->scrollOffset(), 0);
    QApplication::sendEvent(s.LabCommentaire, &wheel);
    QVERIFY(s.LabCommentaire->scrollOffset() > 0);
    // A short text shows no bar.
    testing::click(s.LabOption[1]);
    QVERIFY(!s.LabCommentaire->scrolls());
    QVERIFY(!bar->isVisible());
    QCOMPARE(s.LabCommentaire->scrollOffset(), 0);
}

// Locker "10" maps to the hidden pictogram at index 9, so index is the number minus one. The
// pictogram is drawn at 50 pixels.
void TestCalvex::lockerShowsItsLabelForFiveSeconds() {
    auto& s = sheetFor(QStringLiteral("CAP"), QStringLiteral("Boulanger"), QStringLiteral("Pain"), {}, {},
                       QStringLiteral("10"));
    QVERIFY(s.Minuterie1->enabled());
    QCOMPARE(s.Minuterie1->interval(), 5000);
    QVERIFY(!s.ImaKiosque->isVisible());
    testing::click(s.LabOption[3]);
    QVERIFY(s.ImaKiosque->isVisible());
    QCOMPARE(s.ImaKiosque->picture().toImage(), s.ImaPicto[9]->picture().toImage());
    QCOMPARE(s.ImaKiosque->picture().toImage(), lockers::pictures::pictogram(10, 50).toImage());
    QCOMPARE(s.ImaPicto[9]->picture().size(), QSize(50, 50));
    QVERIFY(!s.ImaPicto[9]->isVisible());
    // The first tick after the load hides nothing and stops the timer.
    s.Minuterie1->fire();
    QVERIFY(!s.Minuterie1->enabled());
    // Clicking the pictogram shows the frame with the locker's label and re-enables the timer.
    testing::click(s.ImaKiosque);
    QVERIFY(s.CadCommad->isVisible());
    QCOMPARE(s.CadCommad->caption(), QString::fromUtf8("L'intitulé du kiosque :"));
    QCOMPARE(s.EtiCommad->caption(), QString::fromUtf8("Hôtellerie, restauration, alimentation"));
    QVERIFY(s.Minuterie1->enabled());
    // Another tab hides the pictogram, not the label.
    testing::click(s.LabOption[1]);
    QVERIFY(!s.ImaKiosque->isVisible());
    QVERIFY(s.CadCommad->isVisible());
    s.Minuterie1->fire();
    QVERIFY(!s.CadCommad->isVisible());
    QVERIFY(!s.Minuterie1->enabled());
}

// The first remaining time follows a 1200 ms wait. After the click it must be at least 4700 and
// have grown by at least 600. For example, 3800 before and 5000 after is a gain of 1200.
void TestCalvex::lockerClickRestartsTheFullFiveSeconds() {
    auto& s = sheetFor(QStringLiteral("CAP"), QStringLiteral("Maçon"), QStringLiteral("Murs"), {}, {},
                       QStringLiteral("3"));
    testing::click(s.LabOption[3]);
    // The timer may round its 5 s by a few percent; a restart still gains
    // back the time waited.
    for (int round = 0; round < 2; ++round) {
        QTest::qWait(1200);
        const int before = s.Minuterie1->remainingTime();
        testing::click(s.ImaKiosque);
        const int after = s.Minuterie1->remainingTime();
        QVERIFY2(after >= 4700 && after - before >= 600, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
        QVERIFY(s.CadCommad->isVisible());
    }
    QCOMPARE(s.EtiCommad->caption(), QString::fromUtf8("Bâtiment, travaux publics"));
}

// Locker 17 is in range, so the pictogram shows. The test database has no label for it, so the
// frame shows an empty label and the program goes on.
void TestCalvex::lockerWithoutRowShowsEmptyLabel() {
    auto& s = sheetFor(QStringLiteral("CAP"), QStringLiteral("Conducteur"), QStringLiteral("Route"), {}, {},
                       QStringLiteral("17"));
    testing::click(s.LabOption[3]);
    QVERIFY(s.ImaKiosque->isVisible());
    testing::click(s.ImaKiosque);
    QVERIFY(s.CadCommad->isVisible());
    QCOMPARE(s.EtiCommad->caption(), QString());
    QVERIFY(!Program::ending());
}

// Empty, zero, above 18, negative and non-numeric values all count as having no pictogram.
void TestCalvex::lockerOutOfRangeShowsNothing_data() {
    QTest::addColumn<QString>("kiosque");
    QTest::newRow("empty") << QString();
    QTest::newRow("0") << QStringLiteral("0");
    QTest::newRow("19") << QStringLiteral("19");
    QTest::newRow("-3") << QStringLiteral("-3");
    QTest::newRow("text") << QStringLiteral("casier");
}

void TestCalvex::lockerOutOfRangeShowsNothing() {
    QFETCH(QString, kiosque);
    auto& s = sheetFor(QStringLiteral("CAP"), QStringLiteral("Coiffure"), QStringLiteral("Coiffe"), {}, {}, kiosque);
    testing::click(s.LabOption[3]);
    QCOMPARE(s.LabCommentaire->caption(), Module1.PlusDpl);
    QVERIFY(!s.ImaKiosque->isVisible());
    QVERIFY(!s.CadCommad->isVisible());
    QVERIFY(!Program::ending());
}

// The QPointer goes null once the timer object is deleted. The raw pointer is read only while the
// QPointer is still set. Flushing deferred deletes must then destroy the timer with the unloaded
// sheet.
void TestCalvex::timerStopsWhenSheetUnloads() {
    auto& s = sheetFor(QStringLiteral("CAP"), QStringLiteral("Boulanger"), QStringLiteral("Pain"), {}, {},
                       QStringLiteral("10"));
    testing::click(s.LabOption[3]);
    testing::click(s.ImaKiosque);
    QPointer<QObject> timer = s.Minuterie1;
    QVERIFY(s.Minuterie1->enabled());
    auto* t = s.Minuterie1;
    testing::click(s.CmdRetour);
    QVERIFY(!Forms::exists<FrmFicheDpl>());
    QVERIFY(!timer || !t->enabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!timer);
}

// ---- Navigation ----

void TestCalvex::introSavesCheminAndRetourEndsRun() {
    // Chemin is cleared so the test can see the intro set it to the current folder. OK leads to
    // the mode chooser, and its Retour ends the run with exit code 0.
    testing::FakeServices fake;
    Module1.Chemin.clear();
    bool modeShown = false;
    const bool ok = testing::runScript([] { shell::runActivity(calvex::activity()); },
        {[&] {
             auto& intro = Forms::get<shell::FrmIntro>();
             QCOMPARE(intro.LabInfo->caption(),
                      QString::fromUtf8("Ce module va te permettre de découvrir les nombreux diplômes professionnels "
                                        "qui existent, du CAP au Bac Professionnel."));
             QCOMPARE(Module1.Chemin, QDir::currentPath());
             testing::click(intro.CmdOK);
         },
         [&] {
             auto& m = Forms::get<FrmChxMode>();
             modeShown = m.isVisible();
             QCOMPARE(m.LabConsi->caption(), QStringLiteral("Clique sur une option"));
             testing::click(m.CmdRetour);
         }});
    QVERIFY(ok);
    QVERIFY(modeShown);
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 0);
    QVERIFY(fake.messages.isEmpty());
}

// Zone 6 chooses ALI and zone 1 chooses BA1. Retour unloads the list, so the second family gets a
// fresh, empty list with its hint frame. The chosen family code outlives the return to the mode
// chooser.
void TestCalvex::familyChooserThenListThenAnotherFamily() {
    testing::FakeServices fake;
    const bool ok = testing::runScript([] { shell::runActivity(calvex::activity()); },
        {[] { testing::click(Forms::get<shell::FrmIntro>().CmdOK); },
         [] { testing::click(Forms::get<FrmChxMode>().LabOption[1]); },
         [] {
             QVERIFY(!Forms::get<FrmChxMode>().isVisible());
             testing::click(Forms::get<FrmChxFamille>().LabFamille[6]);
         },
         [] {
             auto& l = Forms::get<FrmChxDpl3>();
             QVERIFY(l.isVisible());
             QVERIFY(!Forms::get<FrmChxFamille>().isVisible());
             QCOMPARE(Module1.LibFamille, QStringLiteral("Alimentation"));
             QCOMPARE(Module1.CodeFamille, QStringLiteral("ALI"));
             QCOMPARE(l.LabFamille->caption(), QStringLiteral("Alimentation"));
             QCOMPARE(l.LabTitSecteur->caption(), QStringLiteral("Famille"));
             testing::click(l.LabOptDpl[0]);
             QCOMPARE(items(l.List1), (QStringList{"Boulanger", "Cuisinier"}));
             testing::click(l.CmdRetour);
         },
         [] {
             QVERIFY(Forms::get<FrmChxFamille>().isVisible());
             QVERIFY(!Forms::exists<FrmChxDpl3>());
             testing::click(Forms::get<FrmChxFamille>().LabFamille[1]);
         },
         [] {
             // A fresh list with the new family.
             auto& l = Forms::get<FrmChxDpl3>();
             QCOMPARE(l.LabFamille->caption(), QString::fromUtf8("Bâtiment Gros Oeuvre"));
             QCOMPARE(Module1.CodeFamille, QStringLiteral("BA1"));
             QCOMPARE(l.List1->listCount(), 0);
             QVERIFY(l.FraConsi->isVisible());
             testing::click(l.LabOptDpl[0]);
             QCOMPARE(items(l.List1), QStringList{"Maçon"});
             testing::click(l.CmdRetour);
         },
         [] { testing::click(Forms::get<FrmChxFamille>().CmdRetour); },
         [] {
             QVERIFY(Forms::get<FrmChxMode>().isVisible());
             // The family stays chosen while the pupil browses by type.
             testing::click(Forms::get<FrmChxMode>().LabOption[0]);
         },
         [] {
             QCOMPARE(Module1.CodeFamille, QStringLiteral("BA1"));
             testing::click(Forms::get<FrmChxDpl>().CmdRetour);
         },
         [] { testing::click(Forms::get<FrmChxMode>().CmdRetour); }});
    QVERIFY(ok);
    QVERIFY(Program::ending());
    QVERIFY(fake.messages.isEmpty());
}

// Zone 13 hands TERT and its long label; zone 4 hands CHIMI, which has no CAP.
void TestCalvex::sectorChooserHandsLongLabel() {
    testing::FakeServices fake;
    auto& chooser = Forms::get<FrmChxSecteur>();
    const bool ok = testing::runScript([&] { chooser.showModal(); },
        {[&] { testing::click(chooser.LabSecteur[13]); },
         [&] {
             auto& l = Forms::get<FrmChxDpl2>();
             QCOMPARE(Module1.LibSecteur, QString::fromUtf8("Secrétariat Comptabilité Commerce"));
             QCOMPARE(Module1.CodeSecteur, QStringLiteral("TERT"));
             QCOMPARE(l.LabSecteur->caption(), QString::fromUtf8("Secrétariat Comptabilité Commerce"));
             // The long label is written on one line, whole.
             QVERIFY(QFontMetrics(l.LabSecteur->shownFont()).horizontalAdvance(l.LabSecteur->caption()) <
                     l.LabSecteur->QWidget::width());
             QCOMPARE(l.LabTitSecteur->caption(), QStringLiteral("Secteur"));
             testing::click(l.LabOptDpl[1]);
             QCOMPARE(items(l.List1), QStringList{"Commerce"});
             testing::click(l.CmdRetour);
         },
         [&] {
             QVERIFY(chooser.isVisible());
             testing::click(chooser.LabSecteur[4]);
         },
         [&] {
             QCOMPARE(Module1.CodeSecteur, QStringLiteral("CHIMI"));
             auto& l = Forms::get<FrmChxDpl2>();
             testing::click(l.LabOptDpl[0]);
             QCOMPARE(items(l.List1), QStringList{});
             testing::click(l.CmdRetour);
         },
         [&] { testing::click(chooser.CmdRetour); }});
    QVERIFY(ok);
    QVERIFY(fake.messages.isEmpty());
}

// The mode chooser is shown again after each of the three choosers. Its modal depth must reach at
// least four, yet one Retour must still end the program and unload the intro.
void TestCalvex::menuReshownManyTimesOneRetourGoesBack() {
    testing::FakeServices fake;
    int modeShows = 0;
    const bool ok = testing::runScript([] { shell::runActivity(calvex::activity()); },
        {[] { testing::click(Forms::get<shell::FrmIntro>().CmdOK); },
         [] { testing::click(Forms::get<FrmChxMode>().LabOption[0]); },
         [] { testing::click(Forms::get<FrmChxDpl>().CmdRetour); },
         [] { testing::click(Forms::get<FrmChxMode>().LabOption[2]); },
         [] { testing::click(Forms::get<FrmChxSecteur>().CmdRetour); },
         [] { testing::click(Forms::get<FrmChxMode>().LabOption[1]); },
         [] { Forms::get<FrmChxFamille>().close(); },
         [&] {
             auto& m = Forms::get<FrmChxMode>();
             QVERIFY(m.isVisible());
             modeShows = m.modalDepth();
             testing::click(m.CmdRetour);
         }});
    QVERIFY(ok);
    QVERIFY(modeShows >= 4);
    QVERIFY(Program::ending());
    QVERIFY(!Forms::exists<shell::FrmIntro>());
}

// Closing the mode chooser by its close box ends the program with no message.
void TestCalvex::closeBoxActsAsRetour() {
    testing::FakeServices fake;
    const bool ok = testing::runScript([] { shell::runActivity(calvex::activity()); },
        {[] { testing::click(Forms::get<shell::FrmIntro>().CmdOK); },
         [] { Forms::get<FrmChxMode>().close(); }});
    QVERIFY(ok);
    QVERIFY(Program::ending());
    QVERIFY(fake.messages.isEmpty());
}

// ---- What the mouse reaches ----

// A control the pupil clicks must be what lies under the mouse at its
// centre: no other control (a transparent label, the text panel) covers it.
void TestCalvex::clickTargetsLieOnTop() {
    testing::FakeServices fake;
    QStringList covered;
    // Maps the target's centre into window coordinates and asks which widget lies there. The
    // target itself or one of its children counts as reached; anything else is recorded with its
    // name and class.
    auto check = [&](QWidget* window, QWidget* target, const QString& what) {
        const QPoint at = target->mapTo(window, target->rect().center());
        QWidget* under = window->childAt(at);
        if (under != target && !target->isAncestorOf(under))
            covered << QStringLiteral("%1 covered by %2").arg(what, under ? under->objectName() + QLatin1Char('/') +
                                                                               under->metaObject()->className()
                                                                         : QStringLiteral("nothing"));
    };
    {
        auto& m = Forms::get<FrmChxMode>();
        m.show();
        for (int i = 0; i < 3; ++i) check(&m, m.LabOption[i], QStringLiteral("mode zone %1").arg(i));
        check(&m, m.CmdRetour, QStringLiteral("mode Retour"));
        auto& f = Forms::get<FrmChxFamille>();
        f.show();
        for (int i = 0; i < 10; ++i) check(&f, f.LabFamille[i], QStringLiteral("family zone %1").arg(i));
        check(&f, f.CmdRetour, QStringLiteral("family Retour"));
        auto& s = Forms::get<FrmChxSecteur>();
        s.show();
        for (int i = 0; i < 15; ++i) check(&s, s.LabSecteur[i], QStringLiteral("sector zone %1").arg(i));
        check(&s, s.CmdRetour, QStringLiteral("sector Retour"));
    }
    Module1.CodeFamille = QStringLiteral("ALI");
    Module1.CodeSecteur = QStringLiteral("HOTE");
    // Codes are set first because the family and sector lists filter on them.
    for (FrmListeDpl* l : std::initializer_list<FrmListeDpl*>{&Forms::get<FrmChxDpl>(), &Forms::get<FrmChxDpl3>(),
                                                               &Forms::get<FrmChxDpl2>()}) {
        l->show();
        for (int i = 0; i < 2; ++i) check(l, l->LabOptDpl[i], QStringLiteral("list level %1").arg(i));
        testing::click(l->LabOptDpl[0]);
        check(l, l->List1->viewport(), QStringLiteral("list"));
        check(l, l->CmdRetour, QStringLiteral("list Retour"));
        // Only a window whose pointer is set is checked for the CAP buttons.
        if (l->CmdCourants) {
            check(l, l->CmdCourants, QStringLiteral("CAP courants"));
            check(l, l->CmdRares, QStringLiteral("CAP rares"));
        }
    }
    // Both an empty text and a 900-character one are tried, since a long text moves the panel up
    // to 2640 and adds a scroll bar.
    for (const QString& text : {QString(), QString(900, QLatin1Char('x'))}) {
        auto& s = sheetFor(QStringLiteral("CAP"), QStringLiteral("Boulanger"), text, {}, {}, QStringLiteral("2"));
        for (int i = 0; i < 4; ++i) check(&s, s.LabOption[i], QStringLiteral("tab %1").arg(i));
        check(&s, s.CmdRetour, QStringLiteral("sheet Retour"));
        testing::click(s.LabOption[3]);
        check(&s, s.ImaKiosque, QStringLiteral("locker"));
        testing::click(s.ImaKiosque);
        check(&s, s.EtiCommad, QStringLiteral("locker label"));
        // Unloaded so the next sheetFor loads the sheet again with the new text.
        s.unload();
    }
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(u'\n')));
}

// ---- Code tables, window records, control tables, bar words ----

// Each zone of the family and sector choosers: the code and the label of
// its row of the code tables, handed to the list, whose query and label use
// them.
void TestCalvex::chooserCodes_data() {
    // Families compare with the row's diplomas field, sectors with its label field.
    QTest::addColumn<bool>("family");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");
    for (int i = 0; i < 10; ++i) {
        const auto& row = codetables::families[i];
        QTest::addRow("family %d %s", i, row.code) << true << i << QString::fromUtf8(row.code)
                                                   << QString::fromUtf8(row.diplomas);
    }
    for (int i = 0; i < 15; ++i) {
        const auto& row = codetables::sectors[i];
        QTest::addRow("sector %d %s", i, row.code) << false << i << QString::fromUtf8(row.code)
                                                   << QString::fromUtf8(row.label);
    }
}

void TestCalvex::chooserCodes() {
    QFETCH(bool, family);
    QFETCH(int, zone);
    QFETCH(QString, code);
    QFETCH(QString, label);
    testing::FakeServices fake;
    // The cast gives both branches of the conditional one type.
    Form* chooser = family ? static_cast<Form*>(&Forms::get<FrmChxFamille>()) : &Forms::get<FrmChxSecteur>();
    QString codeHanded, labelHanded, labelShown, query;
    const bool ok = testing::runScript([&] { chooser->showModal(); },
        {[&] { testing::click(family ? Forms::get<FrmChxFamille>().LabFamille[zone]
                                     : Forms::get<FrmChxSecteur>().LabSecteur[zone]); },
         [&] {
             FrmListeDpl& list = family ? static_cast<FrmListeDpl&>(Forms::get<FrmChxDpl3>()) : Forms::get<FrmChxDpl2>();
             codeHanded = family ? Module1.CodeFamille : Module1.CodeSecteur;
             labelHanded = family ? Module1.LibFamille : Module1.LibSecteur;
             labelShown = (family ? list.LabFamille : list.LabSecteur)->caption();
             query = list.levelQuery(0);
             testing::click(list.CmdRetour);
         },
         [&] { chooser->unload(); }});
    QVERIFY(ok);
    QCOMPARE(codeHanded, code);
    QCOMPARE(labelHanded, label);
    QCOMPARE(labelShown, label);
    // Family and sector queries differ only by the trailing space after the family code.
    QCOMPARE(query, family ? QStringLiteral("SELECT * FROM DPL_CAP WHERE Famille = '") + code + QStringLiteral("' ")
                           : QStringLiteral("SELECT * FROM DPL_CAP WHERE Secteur = '") + code + QStringLiteral("'"));
}

namespace {

// A window of the program as it opens, by its name.
Form& opened(const QString& window) {
    // The three choosers need no prior choice. The lists need a family and a sector set before
    // they are fetched. Any other name falls through to the sheet.
    if (window == QLatin1String("FrmChxMode")) return Forms::get<FrmChxMode>();
    if (window == QLatin1String("FrmChxFamille")) return Forms::get<FrmChxFamille>();
    if (window == QLatin1String("FrmChxSecteur")) return Forms::get<FrmChxSecteur>();
    Module1.CodeFamille = QStringLiteral("ALI");
    Module1.LibFamille = QStringLiteral("Alimentation");
    Module1.CodeSecteur = QStringLiteral("HOTE");
    Module1.LibSecteur = QString::fromUtf8("Hôtellerie Restauration Alimentation");
    if (window == QLatin1String("FrmChxDpl")) return Forms::get<FrmChxDpl>();
    if (window == QLatin1String("FrmChxDpl3")) return Forms::get<FrmChxDpl3>();
    if (window == QLatin1String("FrmChxDpl2")) return Forms::get<FrmChxDpl2>();
    return sheetFor(QStringLiteral("CAP"), QStringLiteral("Boulanger"), QStringLiteral("Pain"));
}

} // namespace

// Client sizes are in twips and are compared after conversion by px.
void TestCalvex::windowRecords_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("client");  // twips
    QTest::newRow("FrmChxMode") << "FrmChxMode" << QSize(9465, 6585);
    QTest::newRow("FrmChxFamille") << "FrmChxFamille" << QSize(11310, 7725);
    QTest::newRow("FrmChxSecteur") << "FrmChxSecteur" << QSize(11940, 7155);
    QTest::newRow("FrmChxDpl") << "FrmChxDpl" << QSize(10935, 8400);
    QTest::newRow("FrmChxDpl3") << "FrmChxDpl3" << QSize(10935, 8400);
    QTest::newRow("FrmChxDpl2") << "FrmChxDpl2" << QSize(10935, 8400);
    QTest::newRow("FrmFicheDpl") << "FrmFicheDpl" << QSize(11310, 7995);
}

void TestCalvex::windowRecords() {
    QFETCH(QString, window);
    QFETCH(QSize, client);
    testing::FakeServices fake;
    Form& f = opened(window);
    f.show();
    // Every window carries the same caption.
    QCOMPARE(f.caption(), QStringLiteral("Ostral5"));
    QCOMPARE(f.size(), QSize(px(client.width()), px(client.height())));
    // No minimise or maximise box.
    QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

// Every control of the control tables: its place (twips; -1 where the
// table gives none), its caption and its look.
void TestCalvex::controlTables_data() {
    // Each controlRow gives window, control, index (minus one if none), a rectangle in twips
    // (minus one where not checked), caption and look.
    testing::controlColumns();
    using testing::controlRow;
    // Hint and level looks are shared by several windows below.
    const QString hint = testing::look(kArial, 11.25, Bold, 0x000080);
    const QString level = testing::look(kArial, 15.75, Bold, 0x00FFFF);
    // The mode chooser.
    const int optionTops[3] = {1800, 3120, 4440};
    // The three mode zones are 1320 twips apart.
    for (int i = 0; i < 3; ++i) controlRow("FrmChxMode", "LabOption", i, QRect(960, optionTops[i], 6975, 975), "");
    controlRow("FrmChxMode", "LabConsi", -1, QRect(960, 5760, 1815, 615), "Clique sur une option", hint);
    controlRow("FrmChxMode", "ImaPtitRat", -1, QRect(240, 5760, -1, -1), "");
    controlRow("FrmChxMode", "CmdRetour", -1, QRect(7200, 5760, 1695, 735), "Retour");
    // The family chooser.
    const QRect families[10] = {{840, 2040, 4455, 615}, {840, 3000, 4455, 615},  {840, 3960, 4455, 615},
                                {840, 5040, 4455, 495}, {840, 5880, 4455, 615},  {6000, 2160, 4455, 495},
                                {6000, 3000, 4575, 615}, {6000, 3960, 4575, 615}, {6120, 4920, 4455, 615},
                                {6120, 6000, 4455, 615}};
    for (int i = 0; i < 10; ++i) controlRow("FrmChxFamille", "LabFamille", i, families[i], "");
    controlRow("FrmChxFamille", "LabConsi", -1, QRect(1920, 6840, 1815, 615), "Clique sur une option", hint);
    controlRow("FrmChxFamille", "ImaPtitRat", -1, QRect(1440, 6960, -1, -1), "");
    controlRow("FrmChxFamille", "CmdRetour", -1, QRect(9000, 6840, 1695, 735), "Retour");
    // The sector chooser.
    const QRect sectors[15] = {{360, 2280, 3495, 495},  {360, 3000, 3495, 495},  {360, 3840, 3495, 495},
                               {240, 4680, 3495, 375},  {360, 5400, 3495, 495},  {4320, 2280, 3495, 495},
                               {4320, 3120, 3495, 375}, {4320, 3840, 3495, 375}, {4320, 4680, 3495, 375},
                               {4320, 5400, 3495, 375}, {8280, 2280, 3495, 495}, {8160, 3120, 3495, 375},
                               {8160, 3840, 3495, 495}, {8160, 4680, 3495, 375}, {8160, 5400, 3495, 495}};
    for (int i = 0; i < 15; ++i) controlRow("FrmChxSecteur", "LabSecteur", i, sectors[i], "");
    controlRow("FrmChxSecteur", "LabConsi", -1, QRect(1560, 6360, 1815, 615), "Clique sur une option", hint);
    controlRow("FrmChxSecteur", "ImaPtitRat", -1, QRect(840, 6360, -1, -1), "");
    controlRow("FrmChxSecteur", "CmdRetour", -1, QRect(9720, 6240, 1695, 735), "Retour");
    // The three lists: what they share, then what one of them has.
    for (const char* w : {"FrmChxDpl", "FrmChxDpl3", "FrmChxDpl2"}) {
        controlRow(w, "LabOptDpl", 0, QRect(3000, 1440, 1335, 735), "");
        controlRow(w, "LabOptDpl", 1, QRect(6480, 1440, 2175, 735), "");
        controlRow(w, "List1", -1, QRect(1800, 2760, 7815, 4380), "", testing::look(kMsSansSerif, 9.75, Bold));
        controlRow(w, "FraConsi", -1, QRect(4080, 3720, 3375, 1335), "");
        controlRow(w, "LabConsi2", -1, QRect(120, 120, 3135, 1095), "");
        controlRow(w, "ImaPtirat", -1, QRect(2400, 360, -1, -1), "");
        controlRow(w, "LabConsi", 0, QRect(240, 120, 2055, 1095), "Clique sur un diplôme dans un rectangle bleu",
            testing::look(kComicSansMS, 12, Regular, 0x000080));
        controlRow(w, "ImaPtitRat", -1, QRect(360, 7560, -1, -1), "");
        controlRow(w, "LabConsi", 1, QRect(1080, 7560, 2415, 615), "Clique sur un diplôme de la liste", hint);
        controlRow(w, "CmdRetour", -1, QRect(8640, 7560, 1695, 735), "Retour");
    }
    controlRow("FrmChxDpl", "LabDpl", -1, QRect(4440, 2280, 2415, 495), "", level);
    controlRow("FrmChxDpl3", "LabDpl", -1, QRect(1560, 2400, 2415, 375), "", level);
    controlRow("FrmChxDpl2", "LabDpl", -1, QRect(1560, 2400, 2415, 375), "", level);
    // The family and sector windows put different captions at the same title slot, 120 twips
    // apart.
    controlRow("FrmChxDpl3", "LabTitSecteur", -1, QRect(3960, 2400, 975, 255), "Famille", testing::look(kArial, 12, Bold, 0x0040C0));
    controlRow("FrmChxDpl3", "LabFamille", -1, QRect(4920, 2400, 4815, 375), "Alimentation", level);
    controlRow("FrmChxDpl2", "LabTitSecteur", -1, QRect(4080, 2400, 975, 255), "Secteur", testing::look(kArial, 12, Bold, 0x0040C0));
    controlRow("FrmChxDpl2", "LabSecteur", -1, QRect(5160, 2400, 4575, 375), "Hôtellerie Restauration Alimentation", level);
    controlRow("FrmChxDpl", "CmdCourants", -1, QRect(1680, 2280, 1215, 255), "CAP courants");
    controlRow("FrmChxDpl", "CmdRares", -1, QRect(3000, 2280, 1095, 255), "CAP rares");
    // The sheet (the text panel's top is set by the length of its text).
    controlRow("FrmFicheDpl", "LabTypDpl", -1, QRect(960, 1440, 2175, 375), "CAP", testing::look(kArial, 14.25, Bold, 0x00FFFF));
    controlRow("FrmFicheDpl", "LabIntitule", -1, QRect(3720, 1440, 6855, 615), "Boulanger");
    controlRow("FrmFicheDpl", "LabCommentaire", -1, QRect(3720, -1, 6855, 4575), "Pain");
    const char* tabs[4] = {"Présentation", "Matières", "Poursuite d'études", "Pour en savoir plus"};
    // The tabs are not evenly spaced: gaps of 900, 840 and 960 twips.
    const int tabTops[4] = {2700, 3600, 4440, 5400};
    for (int i = 0; i < 4; ++i)
        controlRow("FrmFicheDpl", "LabOption", i, QRect(600, tabTops[i], 2535, 375), tabs[i],
            testing::look(kArial, 11.25, Bold, 0xC00000));
    controlRow("FrmFicheDpl", "ImaKiosque", -1, QRect(6840, 4680, 780, 780), "");
    // Only the size is checked; the place comes from the locker look's hiddenAt.
    for (int k = 0; k < 18; ++k) controlRow("FrmFicheDpl", "ImaPicto", k, QRect(-1, -1, 750, 750), "");
    controlRow("FrmFicheDpl", "CadCommad", -1, QRect(6240, 5520, 4455, 975), "L'intitulé du kiosque :");
    controlRow("FrmFicheDpl", "EtiCommad", -1, QRect(120, 240, 4215, 615), "", testing::look(kMsSansSerif, 9.75, Bold, 0x800080));
    controlRow("FrmFicheDpl", "LabConsi", -1, QRect(1200, 6240, 1815, 615), "Clique sur une option", hint);
    controlRow("FrmFicheDpl", "ImaPtitRat", -1, QRect(720, 6360, -1, -1), "");
    controlRow("FrmFicheDpl", "CmdRetour", -1, QRect(9120, 7200, 1695, 735), "Retour");
}

// controlDiffers describes every control that departs from the rows of this window; an empty
// result means all match.
void TestCalvex::controlTables() {
    QFETCH(QString, window);
    testing::FakeServices fake;
    Form& f = opened(window);
    f.show();
    const QString wrong = testing::controlDiffers(&f);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// The words of the chooser pictures' bars, zone by zone, as the windows
// show them (shorter than the code tables' labels for some sectors).
void TestCalvex::chooserBarTexts() {
    // Expected words of the three bars, compared in zone order.
    QCOMPARE(diplomas::drawings::modeBarTexts(),
             (QStringList{QString::fromUtf8("Par Type de diplôme"), "Par famille professionnelle", "Par secteur professionnel"}));
    QCOMPARE(diplomas::drawings::familyBarTexts(),
             (QStringList{"Agriculture Horticulture", QString::fromUtf8("Bâtiment Gros oeuvre"),
                          QString::fromUtf8("Bâtiment Second oeuvre"), QString::fromUtf8("Matériaux - Industrie"),
                          QString::fromUtf8("Matériaux - Artisanat"), QString::fromUtf8("Réparation Maintenance"),
                          "Alimentation", QString::fromUtf8("Hygiène Entretien"), "Soins Services aux personnes",
                          "Commerce Transport"}));
    QStringList sectorBars;
    // Sector bar words come from codetables::sectorBars rather than from a literal list.
    for (const char* words : codetables::sectorBars) sectorBars << QString::fromUtf8(words);
    QCOMPARE(diplomas::drawings::sectorBarTexts(), sectorBars);
}

// ---- Pictograms ----

void TestCalvex::pictogramsAreDistinctAtBothSizes() {
    // Each of the 18 pictograms is checked at 50 and at 30 pixels. It must be square at that size
    // and draw more than 20 colours, and no two may be equal at the same size.
    for (int size : {50, 30}) {
        QList<QImage> seen;
        for (int n = 1; n <= 18; ++n) {
            const QImage img = lockers::pictures::pictogram(n, size).toImage();
            QCOMPARE(img.size(), QSize(size, size));
            // Not a blank square: the figure draws many colours.
            QSet<QRgb> colours;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) colours.insert(img.pixel(x, y));
            QVERIFY2(colours.size() > 20, qPrintable(QStringLiteral("locker %1 at %2").arg(n).arg(size)));
            for (const QImage& other : seen) QVERIFY(other != img);
            seen << img;
        }
    }
    // Numbers outside 1 to 18 give a null pixmap.
    QVERIFY(lockers::pictures::pictogram(0, 50).isNull());
    QVERIFY(lockers::pictures::pictogram(19, 50).isNull());
}

// ---- The suite's own data ----

void TestCalvex::suiteData() {
    // Runs only when the environment variable names a folder holding BASEOSTRAL5.MDB; otherwise it
    // is skipped.
    const QString suite = qEnvironmentVariable("OSTRAL_SUITE_DIR");
    if (suite.isEmpty() || !QFileInfo::exists(suite + QStringLiteral("/BASEOSTRAL5.MDB")))
        QSKIP("the suite's database is not built");
    testing::FakeServices fake;
    QDir::setCurrent(suite);
    Module1.Chemin = suite;
    refdb::Connection cn(refdb::Connection::formA(suite));
    // Counts the rows of a query straight from the database, as the reference the lists are
    // checked against.
    auto count = [&](const QString& sql) {
        refdb::Recordset rs;
        rs.open(sql, cn, refdb::Cursor::Static);
        return rs.count();
    };
    int diplomas = 0, scrolled = 0, longest = 0;
    // Every list reads right: each title whole and as one, no two alike.
    QStringList misread;
    // Misreadings are collected rather than failing at once, so every bad list is reported
    // together.
    auto readsRight = [&](FrmListeDpl& f, const QString& which) {
        const QString wrong = testing::listMisreads(f.List1);
        if (!wrong.isEmpty()) misread << which + QStringLiteral(": ") + wrong;
    };
    auto checkList = [&](FrmListeDpl& f, int level, const QString& sql) {
        testing::click(f.LabOptDpl[level]);
        // A click that ends the program reports its failures at once.
        QVERIFY2(!Program::ending(), qPrintable(Program::failures().join(u'\n')));
        QCOMPARE(f.List1->listCount(), count(sql));
        readsRight(f, sql);
    };
    // By type, both levels, and the common and rare CAP.
    {
        auto& f = Forms::get<FrmChxDpl>();
        f.show();
        checkList(f, 0, QStringLiteral("SELECT * FROM DPL_CAP"));
        QVERIFY(f.List1->listCount() > 0);
        testing::click(f.CmdCourants);
        const int courants = f.List1->listCount();
        readsRight(f, QStringLiteral("CAP courants"));
        testing::click(f.CmdRares);
        readsRight(f, QStringLiteral("CAP rares"));
        // Common and rare CAP must add up to the whole CAP table.
        QCOMPARE(courants + f.List1->listCount(), count(QStringLiteral("SELECT * FROM DPL_CAP")));
        checkList(f, 1, QStringLiteral("SELECT * FROM DPL_BPRO"));
        QVERIFY(f.List1->listCount() > 0);
        f.unload();
    }
    // Every family and every sector, both levels: each diploma is listed
    // once under its family and once under its sector.
    for (int level = 0; level < 2; ++level) {
        const QString table = level == 0 ? QStringLiteral("DPL_CAP") : QStringLiteral("DPL_BPRO");
        int byFamily = 0, bySector = 0;
        for (const auto& fam : refdb::codes::families) {
            Module1.CodeFamille = QString::fromUtf8(fam.code);
            auto& f = Forms::get<FrmChxDpl3>();
            f.show();
            testing::click(f.LabOptDpl[level]);
            byFamily += f.List1->listCount();
            readsRight(f, table + QLatin1Char(' ') + Module1.CodeFamille);
            f.unload();
        }
        for (const auto& sec : refdb::codes::sectors) {
            Module1.CodeSecteur = QString::fromUtf8(sec.code);
            auto& f = Forms::get<FrmChxDpl2>();
            f.show();
            testing::click(f.LabOptDpl[level]);
            bySector += f.List1->listCount();
            readsRight(f, table + QLatin1Char(' ') + Module1.CodeSecteur);
            f.unload();
        }
        const int all = count(QStringLiteral("SELECT * FROM ") + table);
        QVERIFY2(byFamily == all, qPrintable(QStringLiteral("%1: %2 of %3 by family").arg(table).arg(byFamily).arg(all)));
        QVERIFY2(bySector == all, qPrintable(QStringLiteral("%1: %2 of %3 by sector").arg(table).arg(bySector).arg(all)));
    }
    QVERIFY2(misread.isEmpty(), qPrintable(misread.join(u'\n')));
    // Every sheet of both levels: every tab readable, every locker known.
    for (int level = 0; level < 2; ++level) {
        auto& f = Forms::get<FrmChxDpl>();
        f.show();
        testing::click(f.LabOptDpl[level]);
        const int n = f.List1->listCount();
        for (int i = 0; i < n; ++i) {
            // Copies entry i of the list's parallel arrays into the fields the sheet reads.
            // PlusDpl only needs some text.
            Module1.TypeDpl = level == 0 ? QStringLiteral("CAP") : QStringLiteral("Bac Pro");
            Module1.IntituleDpl = f.TabIntitule[i];
            Module1.CommentairesDpl = f.TabCommentaires[i];
            Module1.MatieresDpl = f.TabMatieres[i];
            Module1.SuiteEtudesDpl = f.TabSuiteEtudes[i];
            Module1.KiosqueDpl = f.TabKiosque[i];
            Module1.PlusDpl = QStringLiteral("x\r\n\r\ny\r\n\r\n");
            auto& s = Forms::get<FrmFicheDpl>();
            s.show();
            // The title fits its box.
            const QRect titleBox = s.LabIntitule->rect();
            // Word-wrapped, the title must need no more than its box height plus 2 pixels.
            const QRect need = QFontMetrics(s.LabIntitule->font())
                                   .boundingRect(titleBox, Qt::AlignHCenter | Qt::TextWordWrap, s.LabIntitule->caption());
            QVERIFY2(need.height() <= titleBox.height() + 2, qPrintable(s.LabIntitule->caption()));
            for (int tab = 0; tab < 4; ++tab) {
                testing::click(s.LabOption[tab]);
                longest = qMax(longest, int(s.LabCommentaire->caption().size()));
                if (s.LabCommentaire->scrolls()) {
                    ++scrolled;
                    QVERIFY(s.LabCommentaire->scrollBar()->isVisible());
                }
            }
            // Every diploma must have a locker from 1 to 18 and a non-empty label for it.
            QVERIFY2(s.ImaKiosque->isVisible(), qPrintable(f.TabIntitule[i] + " / " + f.TabKiosque[i]));
            testing::click(s.ImaKiosque);
            QVERIFY2(!s.EtiCommad->caption().isEmpty(), qPrintable(f.TabKiosque[i]));
            s.unload();
            ++diplomas;
        }
        f.unload();
    }
    QVERIFY(diplomas > 0);
    // Every locker's label fits the locker frame.
    auto& s = sheetFor(QStringLiteral("CAP"), QStringLiteral("Casiers"), QString());
    testing::click(s.LabOption[3]);
    // Clicking the tab again makes the sheet read the new locker number. Each label must fit the
    // frame's label in both height and width.
    for (int n = 1; n <= 18; ++n) {
        Module1.KiosqueDpl = QString::number(n);
        testing::click(s.LabOption[3]);
        testing::click(s.ImaKiosque);
        const QRect box = s.EtiCommad->rect();
        const QRect need = QFontMetrics(s.EtiCommad->shownFont())
                               .boundingRect(box, Qt::AlignHCenter | Qt::TextWordWrap, s.EtiCommad->caption());
        QVERIFY2(!s.EtiCommad->caption().isEmpty() && need.height() <= box.height() && need.width() <= box.width(),
                 qPrintable(s.EtiCommad->caption()));
    }
    QVERIFY(fake.messages.isEmpty());
    // Summary line: number of sheets, longest text and number of scrolled texts.
    qInfo("%d sheets, longest text %d characters, %d texts scrolled", diplomas, longest, scrolled);
}

// ---- Gallery ----

void TestCalvex::gallery() {
    testing::FakeServices fake;
    const QString suite = qEnvironmentVariable("OSTRAL_SUITE_DIR");
    // With the suite's data present the snapshots show real diplomas; otherwise they use the test
    // database from init.
    const bool real = !suite.isEmpty() && QFileInfo::exists(suite + QStringLiteral("/BASEOSTRAL5.MDB"));
    if (real) QDir::setCurrent(suite);
    const QString P = QStringLiteral("Calvex");
    // Snaps each tab of the sheet in turn, and the locker label only when the pictogram is shown,
    // then returns to the list.
    auto snapSheetTabs = [&](const QString& prefix) {
        auto& s = Forms::get<FrmFicheDpl>();
        testing::snap(&s, P, prefix + QStringLiteral("-0-presentation"));
        testing::click(s.LabOption[1]);
        testing::snap(&s, P, prefix + QStringLiteral("-1-matieres"));
        testing::click(s.LabOption[2]);
        testing::snap(&s, P, prefix + QStringLiteral("-2-poursuite"));
        testing::click(s.LabOption[3]);
        testing::snap(&s, P, prefix + QStringLiteral("-3-savoir-plus"));
        if (s.ImaKiosque->isVisible()) {
            testing::click(s.ImaKiosque);
            testing::snap(&s, P, prefix + QStringLiteral("-4-casier"));
        }
        testing::click(s.CmdRetour);
    };
    // The diploma with the longest presentation, to show the longest text.
    auto longestRow = [](FrmListeDpl& l) {
        // Strict comparison keeps the first row when two presentations are equally long.
        int best = 0;
        for (int i = 0; i < l.List1->listCount(); ++i)
            if (l.TabCommentaires[i].size() > l.TabCommentaires[best].size()) best = i;
        return best;
    };
    const bool ok = testing::runScript([] { shell::runActivity(calvex::activity()); },
        {[&] {
             testing::snap(&Forms::get<shell::FrmIntro>(), P, "01-intro");
             testing::click(Forms::get<shell::FrmIntro>().CmdOK);
         },
         [&] {
             testing::snap(&Forms::get<shell::FrmFond>(), P, "00-backdrop");
             testing::snap(&Forms::get<FrmChxMode>(), P, "02-mode");
             testing::click(Forms::get<FrmChxMode>().LabOption[0]);
         },
         [&] {
             auto& l = Forms::get<FrmChxDpl>();
             testing::snap(&l, P, "03-type-at-load");
             testing::click(l.LabOptDpl[0]);
             testing::snap(&l, P, "04-type-cap");
             testing::click(l.CmdRares);
             testing::snap(&l, P, "05-type-cap-rares");
             // The level click brings back the full CAP list after the rare filter.
             testing::click(l.LabOptDpl[0]);
             clickRow(l.List1, longestRow(l));
         },
         [&] { snapSheetTabs(QStringLiteral("06-sheet-cap")); },
         [&] {
             auto& l = Forms::get<FrmChxDpl>();
             testing::click(l.LabOptDpl[1]);
             testing::snap(&l, P, "07-type-bacpro");
             clickRow(l.List1, longestRow(l));
         },
         [&] { snapSheetTabs(QStringLiteral("08-sheet-bacpro")); },
         [&] { testing::click(Forms::get<FrmChxDpl>().CmdRetour); },
         [&] { testing::click(Forms::get<FrmChxMode>().LabOption[1]); },
         [&] {
             testing::snap(&Forms::get<FrmChxFamille>(), P, "09-families");
             testing::click(Forms::get<FrmChxFamille>().LabFamille[6]);
         },
         [&] {
             auto& l = Forms::get<FrmChxDpl3>();
             testing::snap(&l, P, "10-family-at-load");
             testing::click(l.LabOptDpl[0]);
             testing::snap(&l, P, "11-family-cap");
             testing::click(l.CmdRetour);
         },
         [&] { testing::click(Forms::get<FrmChxFamille>().CmdRetour); },
         [&] { testing::click(Forms::get<FrmChxMode>().LabOption[2]); },
         [&] {
             testing::snap(&Forms::get<FrmChxSecteur>(), P, "12-sectors");
             testing::click(Forms::get<FrmChxSecteur>().LabSecteur[10]);
         },
         [&] {
             auto& l = Forms::get<FrmChxDpl2>();
             testing::click(l.LabOptDpl[1]);
             testing::snap(&l, P, "13-sector-bacpro");
             testing::click(l.CmdRetour);
         },
         [&] { testing::click(Forms::get<FrmChxSecteur>().CmdRetour); },
         [&] { testing::click(Forms::get<FrmChxMode>().CmdRetour); }});
    QVERIFY(ok);
    if (real) {
        // The longest locker label of the suite's data, on a new run.
        testing::resetProgram();
        auto& s = sheetFor(QStringLiteral("CAP"), QStringLiteral("Boulanger"), QString(), {}, {}, QStringLiteral("2"));
        testing::click(s.LabOption[3]);
        testing::click(s.ImaKiosque);
        testing::snap(&s, P, QStringLiteral("14-sheet-longest-locker-label"));
        s.unload();
    }
    // The 18 pictograms at both sizes, on one sheet.
    QImage board(18 * 56 + 8, 100, QImage::Format_RGB32);
    board.fill(Qt::white);
    QPainter p(&board);
    for (int n = 1; n <= 18; ++n) {
        p.drawPixmap(8 + (n - 1) * 56, 8, lockers::pictures::pictogram(n, 50));
        p.drawPixmap(18 + (n - 1) * 56, 64, lockers::pictures::pictogram(n, 30));
    }
    p.end();
    // Output goes to the folder named by the environment variable, else to "gallery" under the
    // current folder.
    QString dir = qEnvironmentVariable("OSTRAL_GALLERY_DIR");
    if (dir.isEmpty()) dir = QDir::current().absoluteFilePath(QStringLiteral("gallery"));
    QDir().mkpath(dir + QStringLiteral("/Calvex"));
    QVERIFY(board.save(dir + QStringLiteral("/Calvex/20-lockers.png")));
}

QTEST_MAIN(TestCalvex)
#include "test_calvex.moc"
