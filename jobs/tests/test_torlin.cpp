// The job dictionary driven through its real windows, against a small test
// database (and once against the suite's own data).
#include "jobs/torlin.h"

#include "assets/jobs/layout.h"
#include "assets/jobs/pictures.h"
#include "assets/lockers/pictures.h"
#include "refdb/refdb.h"
#include "refdb/tests/codetables.h"
#include "testing/testing.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QThread>
#include <QtTest>

using namespace forms;
using namespace torlin;

namespace {


// Copies every entry of the list box in display order, so a test can compare a whole list, order
// included, with one QCOMPARE; an empty box gives an empty QStringList.
QStringList items(const ListBox* l) {
    QStringList out;
    for (int i = 0; i < l->listCount(); ++i) out << l->list(i);
    return out;
}

// Clicks the item with this title, with the mouse, as a pupil would.
bool clickItem(ListBox* l, const QString& title) {
    // Scans for the first entry whose text equals the title exactly and clicks only that one. It
    // scrolls the entry into view first, so the centre of its visual rectangle lies inside the
    // viewport where a real click can land. When no entry matches it returns false and clicks
    // nothing.
    for (int i = 0; i < l->listCount(); ++i) {
        if (l->list(i) != title) continue;
        l->scrollToItem(l->item(i));
        testing::click(l->viewport(), l->visualItemRect(l->item(i)).center());
        return true;
    }
    return false;
}

// Maps a letter to its position in the 18-letter band by comparing it with each layout::letter(i),
// and returns -1 when the band lacks it. In the data below, "C" gives 2, "P" gives 13 and "T"
// gives 16.
int letterIndex(const QString& letter) {
    for (int i = 0; i < 18; ++i)
        if (QString::fromLatin1(torlin::layout::letter(i)) == letter) return i;
    return -1;
}

// Clicks `letter` in the letter band, as a pupil would; false (and nothing
// clicked) when the band has no such letter.
bool clickLetter(FrmDico& d, const QString& letter) {
    const int i = letterIndex(letter);
    // A null LabChx entry is refused like an unknown letter, so the click never reaches a control
    // that does not exist.
    if (i < 0 || !d.LabChx[i]) return false;
    testing::click(d.LabChx[i]);
    return true;
}
// QVERIFY2 returns from the enclosing function on failure. The macro therefore only works inside a
// void function or lambda, such as the script steps, and its message names the missing letter.
#define CLICK_LETTER(d, letter)                                                                                   \
    QVERIFY2(clickLetter(d, letter), qPrintable(QStringLiteral("no letter %1 in the letter band").arg(letter)))

// The letter list on its own, as the menu would show it.
void showDico() {
    // The menu is skipped here, so Chemin is set to the current directory, which init chose
    // through useDatabase, before the letter list opens modally.
    Module1.Chemin = QDir::currentPath();
    Forms::get<FrmDico>().showModal();
}

// A modal run of the letter list: clicks `letter`, opens `title`, runs
// `check` on the sheet, then goes back to the list and out.
bool withSheet(const QString& letter, const QString& title, const std::function<void(FrmFichMet&)>& check) {
    // Three script steps share the run. The first picks the letter and the job. The second checks
    // that the sheet replaced the list, then hands the sheet to check. The third confirms that the
    // list is back and closes it. The lambdas capture letter, title and check by copy.
    return testing::runScript(showDico,
        {[=] {
             auto& d = Forms::get<FrmDico>();
             CLICK_LETTER(d, letter);
             QVERIFY2(clickItem(d.ListMetier, title), qPrintable(title));
         },
         [=] {
             // The list must be hidden while the sheet shows, so the sheet is checked as the only
             // visible window of the two.
             auto& s = Forms::get<FrmFichMet>();
             QVERIFY(s.isVisible());
             QVERIFY(!Forms::get<FrmDico>().isVisible());
             check(s);
             testing::click(s.CmdRetour);
         },
         [] {
             auto& d = Forms::get<FrmDico>();
             QVERIFY(d.isVisible());
             testing::click(d.CmdRetour);
         }});
}

} // namespace


// Qt Test runs each private slot as a test. A slot ending in _data fills the table rows that the
// same-named test reads with QFETCH, once per row.
class TestTorlin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void statements();
    void lists_data();
    void lists();
    void familyThenSectorUsesTheNewMode();
    void letterBandFramesTheLetterUnderTheMouse();
    void apostropheTitleOpensItsSheet_data();
    void apostropheTitleOpensItsSheet();
    void sheetShowsTheJobAndBackKeepsTheList();
    void sectorListOpensTheSheetAndComesBack();
    void nullStudiesTextStopsTheProgram();
    void keyboardSelectionOpensTheSheet();
    void focusOnTheListOpensNothing();
    void locker_data();
    void locker();
    void lockerClickRestartsTheFiveSeconds();
    void timerStopsWhenTheSheetUnloads();
    void longTextsStayReadable();
    void menuNestingAndRetour();
    void menuCloseBoxEndsTheProgram();
    void missingDatabaseStopsTheProgram();
    void chooserCodes_data();
    void chooserCodes();
    void windowRecords_data();
    void windowRecords();
    void controlTables_data();
    void controlTables();
    void chooserBarTexts();
    void suiteData();
    void gallery();

private:
    // The working directory at start. Some tests move it (missingDatabaseStopsTheProgram,
    // suiteData, gallery), and cleanup puts it back so the next test starts in the same place.
    QString m_startDir;
};

void TestTorlin::initTestCase() {
    // Fonts are installed once for the whole run, because the tests compare font pixel sizes and
    // text metrics.
    forms::installFonts();
    m_startDir = QDir::currentPath();
}

void TestTorlin::init() {
    // Each test starts from a reset program on the small "base" database, so no window or Module1
    // field carries over from an earlier test.
    testing::resetProgram();
    testing::useDatabase(QStringLiteral("base"));
}

void TestTorlin::cleanup() {
    // The reset runs again after the test, and the directory is restored even when the test moved
    // it and failed.
    testing::resetProgram();
    QDir::setCurrent(m_startDir);
}

// The statements as the windows send them to the database.
void TestTorlin::statements() {
    // The statements are compared as exact text, so spacing and quoting count. The letter
    // statement also restricts the levels to BEP or BAC in either Niveau field, and the title
    // statement doubles each apostrophe: "Chef d'équipe l'été" becomes 'Chef d''équipe l''été'.
    QCOMPARE(statementFamille(QStringLiteral("ALI")),
             QStringLiteral("SELECT * FROM METIERS WHERE Famille1 = 'ALI' OR Famille2 = 'ALI'"));
    QCOMPARE(statementSecteur(QStringLiteral("TERT")),
             QStringLiteral("SELECT * FROM METIERS WHERE Secteur1 = 'TERT' OR Secteur2 = 'TERT'"));
    QCOMPARE(statementLettre(QStringLiteral("C")),
             QStringLiteral("SELECT * FROM METIERS WHERE LEFT(Intitule,1) = 'C' "
                            "AND (Niveau1='BEP' OR Niveau1='BAC'OR Niveau2='BEP' OR Niveau2='BAC')"));
    QCOMPARE(statementIntitule(QString::fromUtf8("Chef d'équipe l'été")),
             QString::fromUtf8("SELECT * FROM METIERS WHERE Intitule = 'Chef d''équipe l''été'"));
}

// Each way in, from the menu through the real windows: what the list holds,
// its headings and its hint.
void TestTorlin::lists_data() {
    // way selects menu option 0, 1 or 2. For a letter, index is the band position; for a sector or
    // family, it is the chooser zone.
    QTest::addColumn<int>("way");      // menu option: 0 letter, 1 sector, 2 family
    QTest::addColumn<int>("index");    // letter, sector or family zone
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("titles");
    const QString conducteur = QString::fromUtf8("Conducteur d'engins de travaux publics et de carrières");
    const QString chef = QString::fromUtf8("Chef d'équipe du bâtiment");
    // The expected titles follow the order in which the database returns the rows, not
    // alphabetical order. The comparison keeps order, so "Cuisinier" comes before "Chef d'équipe
    // du bâtiment".
    QTest::newRow("letter C: BR-only jobs left out")
        << 0 << 2 << "C" << QStringList{QStringLiteral("Cuisinier"), chef, QStringLiteral("Carreleur"), conducteur};
    QTest::newRow("letter P: second level counts") << 0 << 13 << "P" << QStringList{QString::fromUtf8("Pâtissier")};
    QTest::newRow("letter T")
        << 0 << 16 << "T"
        << QStringList{QStringLiteral("Transporteur routier"), QString::fromUtf8("Tapissier décorateur"),
                       QStringLiteral("Tailleur de pierre"), QStringLiteral("Typographe")};
    // V has only jobs outside BEP and BAC, so the list stays empty, and the hint and its picture
    // must stay hidden.
    QTest::newRow("letter V: only BR jobs, empty") << 0 << 17 << "V" << QStringList{};
    QTest::newRow("letter F: a job of no known sector or family")
        << 0 << 5 << "F" << QStringList{QStringLiteral("Fleuriste")};
    QTest::newRow("sector HOTE: twin codes listed once")
        << 1 << 10 << QString::fromUtf8("Hôtellerie Restauration Alimentation")
        << QStringList{QStringLiteral("Boulanger"), QString::fromUtf8("Pâtissier"), QStringLiteral("Cuisinier")};
    QTest::newRow("sector TERT: code labels, not picture words")
        << 1 << 13 << QString::fromUtf8("Secrétariat Comptabilité Commerce")
        << QStringList{QStringLiteral("Cuisinier"), chef, QStringLiteral("Vendeur")};
    QTest::newRow("sector BATI: first or second sector")
        << 1 << 2 << QString::fromUtf8("Bâtiment Travaux publics")
        << QStringList{chef, QStringLiteral("Couvreur"), QStringLiteral("Carreleur"),
                       QStringLiteral("Tailleur de pierre"), conducteur};
    QTest::newRow("sector AGRI")
        << 1 << 0 << QStringLiteral("Agriculture Horticulture") << QStringList{QStringLiteral("Agriculteur")};
    QTest::newRow("sector CHIMI: empty") << 1 << 4 << QStringLiteral("Chimie et Matériaux") << QStringList{};
    QTest::newRow("family ALI: own label, twin codes listed once")
        << 2 << 6 << QStringLiteral("Alimentation Restauration")
        << QStringList{QStringLiteral("Boulanger"), QString::fromUtf8("Pâtissier"), QStringLiteral("Cuisinier")};
    QTest::newRow("family MA2: first or second family")
        << 2 << 4 << QString::fromUtf8("Matériaux - Artisanat")
        << QStringList{QString::fromUtf8("Tapissier décorateur"), QStringLiteral("Tailleur de pierre")};
    QTest::newRow("family COM")
        << 2 << 9 << QStringLiteral("Commerce Transport")
        << QStringList{QStringLiteral("Cuisinier"), chef, QStringLiteral("Vendeur"), QStringLiteral("Transporteur routier")};
    QTest::newRow("family HYG: empty") << 2 << 7 << QString::fromUtf8("Hygiène Entretien") << QStringList{};
}

// The step list is built to fit the way in: one step on the menu, one more on the chooser for a
// sector or family, the check on the list, one step back through the chooser when one was used,
// and finally the menu's Retour.
void TestTorlin::lists() {
    QFETCH(int, way);
    QFETCH(int, index);
    QFETCH(QString, heading);
    QFETCH(QStringList, titles);
    // fake collects the messages the program shows. At the end the test requires none.
    testing::FakeServices fake;
    QStringList seen;
    bool checked = false;
    QList<std::function<void()>> steps;
    // The steps capture locals by reference. This is sound because runScript runs them all before
    // lists returns.
    steps << [&] {
        auto& m = Forms::get<FrmMenu>();
        QVERIFY(m.isVisible());
        // The menu must have set Chemin to the folder of the "base" database before any list
        // opens.
        QCOMPARE(Module1.Chemin, QDir(testing::databaseFolder(QStringLiteral("base"))).absolutePath());
        testing::click(m.LabOption[way]);
    };
    if (way == 1) steps << [&] { testing::click(Forms::get<FrmChxSecteur>().LabSecteur[index]); };
    if (way == 2) steps << [&] { testing::click(Forms::get<FrmChxFamille>().LabFamille[index]); };
    steps << [&] {
        QVERIFY(!Forms::get<FrmMenu>().isVisible());
        if (way == 0) {
            auto& d = Forms::get<FrmDico>();
            QVERIFY(d.isVisible());
            QVERIFY(d.FraIntro->isVisible());
            // Before a letter is clicked, the heading is empty and the second hint and its picture
            // are hidden. Clicking hides the intro frame and writes the letter as the heading.
            QCOMPARE(d.LabLettre->caption(), QString());
            QVERIFY(d.LabConsi[1]->isHidden());
            QVERIFY(d.ImaPtiRat[1]->isHidden());
            testing::click(d.LabChx[index]);
            QVERIFY(d.FraIntro->isHidden());
            QCOMPARE(d.LabLettre->caption(), heading);
            seen = items(d.ListMetier);
            // The hint and its picture appear exactly when the list has at least one job. For the
            // empty V row, both stay hidden.
            QCOMPARE(d.LabConsi[1]->isVisible(), !titles.isEmpty());
            QCOMPARE(d.ImaPtiRat[1]->isVisible(), !titles.isEmpty());
            testing::click(d.CmdRetour);
        } else {
            // Choosing a zone hides the chooser, so only the sector or family list is visible.
            QVERIFY(Forms::get<FrmChxSecteur>().isHidden() && Forms::get<FrmChxFamille>().isHidden());
            auto& s = Forms::get<FrmSecteur>();
            QVERIFY(s.isVisible());
            QCOMPARE(s.LabTitre->caption(), way == 1 ? QStringLiteral("Secteur professionnel :")
                                                     : QStringLiteral("Famille professionnelle :"));
            QCOMPARE(s.LabSecteur->caption(), heading);
            seen = items(s.ListMetier);
            QCOMPARE(s.LabConsi->isVisible(), !titles.isEmpty());
            QCOMPARE(s.ImaPtiRat->isVisible(), !titles.isEmpty());
            testing::click(s.CmdRetour);
        }
        // Set only when the checks ran to the end. It is asserted after the run, so the test fails
        // if this step was never reached or returned early.
        checked = true;
    };
    // Back on the chooser, then on the menu: the program is still running.
    if (way == 1) steps << [] {
        QVERIFY(Forms::get<FrmChxSecteur>().isVisible());
        testing::click(Forms::get<FrmChxSecteur>().CmdRetour);
    };
    if (way == 2) steps << [] {
        QVERIFY(Forms::get<FrmChxFamille>().isVisible());
        testing::click(Forms::get<FrmChxFamille>().CmdRetour);
    };
    steps << [] {
        // The Retour buttons of the list and the chooser must lead back here without ending the
        // program.
        QVERIFY(!Program::ending());
        QVERIFY(Forms::get<FrmMenu>().isVisible());
        testing::click(Forms::get<FrmMenu>().CmdQuit);
    };
    QVERIFY(testing::runScript(torlin::run, steps));
    QVERIFY(checked);
    // seen was filled inside the step and is compared only after the run, so a mismatch shows both
    // lists in full.
    QCOMPARE(seen, titles);
    QVERIFY(Program::failures().isEmpty());
    QCOMPARE(Program::exitCode(), 0);
    QVERIFY(fake.messages.isEmpty());
}

// The list reads TitreMode, set anew by the menu at each visit.
void TestTorlin::familyThenSectorUsesTheNewMode() {
    // Family zone 6 (ALI) is chosen first, then sector zone 14. The second list must show the
    // sector heading and Transport Manutention's job, so the menu rewrote TitreMode between the
    // two visits.
    testing::FakeServices fake;
    QStringList sectorList;
    QString titre;
    QVERIFY(testing::runScript(torlin::run,
        {[] { testing::click(Forms::get<FrmMenu>().LabOption[2]); },
         [] { testing::click(Forms::get<FrmChxFamille>().LabFamille[6]); },
         [] { testing::click(Forms::get<FrmSecteur>().CmdRetour); },
         [] { testing::click(Forms::get<FrmChxFamille>().CmdRetour); },
         [] { testing::click(Forms::get<FrmMenu>().LabOption[1]); },
         [] { testing::click(Forms::get<FrmChxSecteur>().LabSecteur[14]); },
         [&] {
             auto& s = Forms::get<FrmSecteur>();
             titre = s.LabTitre->caption() + QLatin1Char('|') + s.LabSecteur->caption();
             sectorList = items(s.ListMetier);
             // Ending the program from inside the last step stops runScript without closing each
             // window in turn.
             Program::end();
         }}));
    QCOMPARE(titre, QStringLiteral("Secteur professionnel :|Transport Manutention"));
    QCOMPARE(sectorList, QStringList{QStringLiteral("Transporteur routier")});
    // The family chosen before is kept.
    QCOMPARE(Module1.LibFamille, QStringLiteral("Alimentation Restauration"));
    QCOMPARE(Module1.CodeFamille, QStringLiteral("ALI"));
}

void TestTorlin::letterBandFramesTheLetterUnderTheMouse() {
    // The letter list is shown non-modally here, so the test can move the mouse over the band
    // without a script.
    testing::FakeServices fake;
    auto& d = Forms::get<FrmDico>();
    Module1.Chemin = QDir::currentPath();
    d.show();
    QVERIFY(Program::failures().isEmpty());
    // At first no letter has a frame. Afterwards exactly one letter, the one last under the mouse,
    // is framed.
    for (int i = 0; i < 18; ++i) QVERIFY(!d.LabChx[i]->border());
    testing::moveTo(d.LabChx[3]);
    for (int i = 0; i < 18; ++i) QCOMPARE(d.LabChx[i]->border(), i == 3);
    testing::moveTo(d.LabChx[17]);
    for (int i = 0; i < 18; ++i) QCOMPARE(d.LabChx[i]->border(), i == 17);
    // Leaving the band keeps the frame.
    testing::moveTo(&d, QPoint(20, 500));
    QVERIFY(d.LabChx[17]->border());
    // unload closes the non-modal list before the test ends.
    d.unload();
}

void TestTorlin::apostropheTitleOpensItsSheet_data() {
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("etudes");
    // Both titles hold an apostrophe, which the title query must double for the sheet to find its
    // row.
    QTest::newRow("one apostrophe") << "C" << QString::fromUtf8("Chef d'équipe du bâtiment")
                                    << QString::fromUtf8("Bac pro Technicien du bâtiment");
    QTest::newRow("long title, apostrophe") << "C"
                                            << QString::fromUtf8("Conducteur d'engins de travaux publics et de carrières")
                                            << QString::fromUtf8("CAP Conducteur d'engins");
}

void TestTorlin::apostropheTitleOpensItsSheet() {
    QFETCH(QString, letter);
    QFETCH(QString, title);
    QFETCH(QString, etudes);
    testing::FakeServices fake;
    QString shown, dpl;
    QVERIFY(withSheet(letter, title, [&](FrmFichMet& s) {
        shown = s.LabIntitule->caption();
        dpl = s.LabDpl->caption();
    }));
    QCOMPARE(shown, title);
    // The studies text may hold further lines after the expected diploma, so only its start is
    // compared.
    QVERIFY2(dpl.startsWith(etudes), qPrintable(dpl));
    QVERIFY(Program::failures().isEmpty());
}

// Two jobs in a row: each sheet shows its own texts and pictogram, and the
// list comes back unchanged with its selection.
void TestTorlin::sheetShowsTheJobAndBackKeepsTheList() {
    testing::FakeServices fake;
    QStringList before, after;
    QVERIFY(testing::runScript(showDico,
        {[&] {
             auto& d = Forms::get<FrmDico>();
             // The titles are read before and after the sheet so that returning can be shown to
             // leave the list untouched.
             CLICK_LETTER(d, QStringLiteral("T"));
             before = items(d.ListMetier);
             QVERIFY(clickItem(d.ListMetier, QStringLiteral("Transporteur routier")));
         },
         [] {
             auto& s = Forms::get<FrmFichMet>();
             QCOMPARE(s.LabIntitule->caption(), QStringLiteral("Transporteur routier"));
             QCOMPARE(s.LabComm->caption(), QString::fromUtf8("Il conduit un camion sur les routes d'Europe."));
             QCOMPARE(s.LabDpl->caption(), QStringLiteral("CAP Conducteur routier"));
             // Transporteur routier has locker 18, so its pictogram is number 18 drawn at 30
             // pixels.
             QCOMPARE(s.ImaKiosque->picture().toImage(), lockers::pictures::pictogram(18, 30).toImage());
             // The locker label starts hidden on each load of the sheet.
             QVERIFY(s.CadCommad->isHidden());
             testing::click(s.CmdRetour);
         },
         [&] {
             auto& d = Forms::get<FrmDico>();
             after = items(d.ListMetier);
             // The list's text is its selected entry, so the job just opened is still selected on
             // return.
             QCOMPARE(d.ListMetier->text(), QStringLiteral("Transporteur routier"));
             QCOMPARE(d.LabLettre->caption(), QStringLiteral("T"));
             QVERIFY(clickItem(d.ListMetier, QStringLiteral("Typographe")));
         },
         [] {
             auto& s = Forms::get<FrmFichMet>();
             QCOMPARE(s.LabIntitule->caption(), QStringLiteral("Typographe"));
             QCOMPARE(s.LabDpl->caption(), QStringLiteral("Bac pro Production graphique"));
             // Typographe has an empty locker number (see locker_data), so no pictogram is shown.
             QVERIFY(s.ImaKiosque->picture().isNull());
             testing::click(s.CmdRetour);
         },
         [] { testing::click(Forms::get<FrmDico>().CmdRetour); }}));
    QCOMPARE(after, before);
    // Line breaks in the studies text reach the label.
    QString dpl;
    // A second modal run on letter B shows that the CR LF pair stored in Boulanger's studies
    // reaches the label unchanged.
    QVERIFY(withSheet(QStringLiteral("B"), QStringLiteral("Boulanger"),
                      [&](FrmFichMet& s) { dpl = s.LabDpl->caption(); }));
    QCOMPARE(dpl, QStringLiteral("CAP Boulanger\r\nBP Boulanger"));
}

// The sector list opens its jobs the same way: a title with an apostrophe,
// then back to the unchanged list, and a second job at once.
void TestTorlin::sectorListOpensTheSheetAndComesBack() {
    testing::FakeServices fake;
    const QString chef = QString::fromUtf8("Chef d'équipe du bâtiment");
    QStringList before, after;
    QString first, second, secondEtudes, again;
    QVERIFY(testing::runScript(torlin::run,
        {[] { testing::click(Forms::get<FrmMenu>().LabOption[1]); },
         [] { testing::click(Forms::get<FrmChxSecteur>().LabSecteur[2]); },
         [&] {
             auto& s = Forms::get<FrmSecteur>();
             before = items(s.ListMetier);
             QVERIFY(clickItem(s.ListMetier, chef));
         },
         [&] {
             auto& f = Forms::get<FrmFichMet>();
             QVERIFY(f.isVisible());
             QVERIFY(!Forms::get<FrmSecteur>().isVisible());
             first = f.LabIntitule->caption();
             QCOMPARE(f.LabComm->caption(), QString::fromUtf8("Il dirige l'équipe d'un chantier."));
             // The chef's job has locker 3, so pictogram 3 is shown.
             QCOMPARE(f.ImaKiosque->picture().toImage(), lockers::pictures::pictogram(3, 30).toImage());
             testing::click(f.CmdRetour);
         },
         [&] {
             auto& s = Forms::get<FrmSecteur>();
             QVERIFY(s.isVisible());
             after = items(s.ListMetier);
             QCOMPARE(s.ListMetier->text(), chef);
             QCOMPARE(s.LabSecteur->caption(), QString::fromUtf8("Bâtiment Travaux publics"));
             QVERIFY(clickItem(s.ListMetier, QStringLiteral("Couvreur")));
         },
         [&] {
             auto& f = Forms::get<FrmFichMet>();
             second = f.LabIntitule->caption();
             secondEtudes = f.LabDpl->caption();
             testing::click(f.CmdRetour);
         },
         // The job still selected opens again with a click.
         [&] { QVERIFY(clickItem(Forms::get<FrmSecteur>().ListMetier, QStringLiteral("Couvreur"))); },
         [&] {
             auto& f = Forms::get<FrmFichMet>();
             QVERIFY(f.isVisible());
             again = f.LabIntitule->caption();
             testing::click(f.CmdRetour);
         },
         [] { testing::click(Forms::get<FrmSecteur>().CmdRetour); },
         [] { testing::click(Forms::get<FrmChxSecteur>().CmdRetour); },
         [] { testing::click(Forms::get<FrmMenu>().CmdQuit); }}));
    QCOMPARE(first, chef);
    QCOMPARE(second, QStringLiteral("Couvreur"));
    QCOMPARE(secondEtudes, QStringLiteral("CAP Couvreur"));
    QCOMPARE(again, QStringLiteral("Couvreur"));
    QCOMPARE(after, before);
    QVERIFY(Program::failures().isEmpty());
    QCOMPARE(Program::exitCode(), 0);
}

// A Null studies text cannot be shown: the program stops with a message
// naming the field, and no sheet opens.
void TestTorlin::nullStudiesTextStopsTheProgram() {
    testing::FakeServices fake;
    bool sheetShown = false;
    QVERIFY(testing::runScript(showDico,
        {[&] {
             auto& d = Forms::get<FrmDico>();
             // Under L the base holds only Laveur de vitres, whose Etudes field is Null.
             CLICK_LETTER(d, QStringLiteral("L"));
             QCOMPARE(items(d.ListMetier), QStringList{QStringLiteral("Laveur de vitres")});
             QVERIFY(clickItem(d.ListMetier, QStringLiteral("Laveur de vitres")));
             // exists is asked first, so get is only called on a sheet that already exists.
             sheetShown = Forms::exists<FrmFichMet>() && Forms::get<FrmFichMet>().isVisible();
         }}));
    QVERIFY(!sheetShown);
    QVERIFY(Program::ending());
    // The stop sets exit code 1 and shows exactly one message, which names the Etudes field.
    QCOMPARE(Program::exitCode(), 1);
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY2(fake.messages.first().text.contains(QStringLiteral("Etudes")), qPrintable(fake.messages.first().text));
}

void TestTorlin::keyboardSelectionOpensTheSheet() {
    testing::FakeServices fake;
    QString first, second;
    QVERIFY(testing::runScript(showDico,
        {[&] {
             auto& d = Forms::get<FrmDico>();
             // The C list starts with Cuisinier and then "Chef d'équipe du bâtiment".
             CLICK_LETTER(d, QStringLiteral("C"));
             QVERIFY(clickItem(d.ListMetier, QStringLiteral("Cuisinier")));
         },
         [&] {
             first = Forms::get<FrmFichMet>().LabIntitule->caption();
             testing::click(Forms::get<FrmFichMet>().CmdRetour);
         },
         [] {
             auto& d = Forms::get<FrmDico>();
             // With Cuisinier still selected, Down moves the selection to the next entry. The
             // sheet must then open for "Chef d'équipe du bâtiment" with no click.
             d.ListMetier->setFocus();
             QTest::keyClick(d.ListMetier, Qt::Key_Down);
         },
         [&] {
             second = Forms::get<FrmFichMet>().LabIntitule->caption();
             Program::end();
         }}));
    QCOMPARE(first, QStringLiteral("Cuisinier"));
    QCOMPARE(second, QString::fromUtf8("Chef d'équipe du bâtiment"));
}

// The list taking the keyboard focus (the window shown, or Tab) selects
// nothing and opens no sheet.
void TestTorlin::focusOnTheListOpensNothing() {
    testing::FakeServices fake;
    bool sheetOpened = true;
    int row = 0;
    QVERIFY(testing::runScript(torlin::run,
        {[] { testing::click(Forms::get<FrmMenu>().LabOption[1]); },
         [] { testing::click(Forms::get<FrmChxSecteur>().LabSecteur[10]); },
         [&] {
             auto& s = Forms::get<FrmSecteur>();
             QVERIFY(s.ListMetier->listCount() > 0);
             // Focus is moved to Retour first, so that giving it to the list with Tab is a real
             // focus change.
             s.CmdRetour->setFocus(Qt::OtherFocusReason);
             s.ListMetier->setFocus(Qt::TabFocusReason);
             // Delivers the focus events before the state is read.
             QApplication::processEvents();
             sheetOpened = Forms::exists<FrmFichMet>() && Forms::get<FrmFichMet>().isVisible();
             row = s.ListMetier->listIndex();
             Program::end();
         }}));
    QVERIFY(!sheetOpened);
    // listIndex -1 means that no entry was selected.
    QCOMPARE(row, -1);
}

// The locker: pictogram n - 1 for locker n, the label from `Code Onisep`
// for five seconds; no pictogram and no label outside 1 to 18.
void TestTorlin::locker_data() {
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("title");
    // 0 means no pictogram is expected. Locker 19 lies outside 1 to 18, and an empty number gives
    // none either. Locker 17 has a pictogram but no row for its label, so the label is empty.
    QTest::addColumn<int>("locker");     // 0: none shown
    QTest::addColumn<QString>("label");
    QTest::newRow("locker 1") << "A" << "Agriculteur" << 1 << QStringLiteral("Agriculture, animaux, espaces verts");
    QTest::newRow("locker 18") << "T" << "Transporteur routier" << 18 << QStringLiteral("Transport, logistique");
    QTest::newRow("locker 17, no row: empty label") << "T" << QString::fromUtf8("Tapissier décorateur") << 17
                                                     << QString();
    QTest::newRow("locker 19: nothing") << "T" << "Tailleur de pierre" << 0 << QString();
    QTest::newRow("empty number: nothing") << "T" << "Typographe" << 0 << QString();
}

void TestTorlin::locker() {
    QFETCH(QString, letter);
    QFETCH(QString, title);
    QFETCH(int, locker);
    QFETCH(QString, label);
    testing::FakeServices fake;
    bool ran = false;
    QVERIFY(withSheet(letter, title, [&](FrmFichMet& s) {
        // From locker n the sheet shows pictogram ImaPicto[n - 1]. For example, locker 18 shows
        // ImaPicto[17], which must also equal pictogram 18 at 30 pixels.
        QVERIFY(s.CadCommad->isHidden());
        QVERIFY(s.Minuterie1->enabled());  // running from the load
        if (locker > 0) {
            QCOMPARE(s.ImaKiosque->picture().toImage(), s.ImaPicto[locker - 1]->picture().toImage());
            QCOMPARE(s.ImaKiosque->picture().toImage(), lockers::pictures::pictogram(locker, 30).toImage());
        } else {
            QVERIFY(s.ImaKiosque->picture().isNull());
        }
        // Clicking the pictogram shows the label frame and starts the timer at 5000 ms. fire runs
        // the tick directly, without waiting, which hides the frame and stops the timer. With no
        // pictogram, the click shows nothing.
        testing::click(s.ImaKiosque);
        if (locker > 0) {
            QVERIFY(s.CadCommad->isVisible());
            QCOMPARE(s.EtiCommad->caption(), label);
            QVERIFY(s.Minuterie1->enabled());
            QCOMPARE(s.Minuterie1->interval(), 5000);
            s.Minuterie1->fire();
            QVERIFY(s.CadCommad->isHidden());
            QVERIFY(!s.Minuterie1->enabled());
            // A second click shows it again for five seconds.
            testing::click(s.ImaKiosque);
            QVERIFY(s.CadCommad->isVisible());
            QVERIFY(s.Minuterie1->enabled());
            s.Minuterie1->fire();
            QVERIFY(s.CadCommad->isHidden());
        } else {
            QVERIFY(s.CadCommad->isHidden());
        }
        ran = true;
    }));
    QVERIFY(ran);
    QVERIFY(Program::failures().isEmpty());
}

void TestTorlin::lockerClickRestartsTheFiveSeconds() {
    testing::FakeServices fake;
    int afterWait = -1, afterSecondClick = -1;
    QVERIFY(withSheet(QStringLiteral("A"), QStringLiteral("Agriculteur"), [&](FrmFichMet& s) {
        testing::click(s.ImaKiosque);
        // msleep blocks the thread, so no event is served, while the timer's clock keeps running.
        // After 1.5 s about 3500 ms remain, so at most 4000 is allowed.
        QThread::msleep(1500);  // the timer's count goes on; no event is served
        afterWait = s.Minuterie1->remainingTime();
        testing::click(s.ImaKiosque);
        // The second click restarts the count, so more than 4500 ms must remain.
        afterSecondClick = s.Minuterie1->remainingTime();
        QVERIFY(s.CadCommad->isVisible());
    }));
    QVERIFY2(afterWait >= 0 && afterWait <= 4000, qPrintable(QString::number(afterWait)));
    QVERIFY2(afterSecondClick > 4500, qPrintable(QString::number(afterSecondClick)));
}

void TestTorlin::timerStopsWhenTheSheetUnloads() {
    testing::FakeServices fake;
    // QPointer turns null when the timer object is deleted, so the check below passes whether
    // unloading deleted the timer or only stopped it.
    QPointer<Timer> timer;
    QVERIFY(withSheet(QStringLiteral("A"), QStringLiteral("Agriculteur"), [&](FrmFichMet& s) {
        testing::click(s.ImaKiosque);
        timer = s.Minuterie1;
    }));
    QVERIFY(!timer || !timer->enabled());
    // The sheet keeps its instance between jobs.
    QVERIFY(Forms::exists<FrmFichMet>());
    // The sheet's instance still exists between jobs, but it is no longer loaded.
    QVERIFY(!Forms::get<FrmFichMet>().isLoaded());
}

// The longest texts are either shown whole in a smaller size or scroll;
// long titles wrap in the list instead of being cut.
void TestTorlin::longTextsStayReadable() {
    testing::FakeServices fake;
    const QString title = QString::fromUtf8("Conducteur d'engins de travaux publics et de carrières");
    QVERIFY(testing::runScript(showDico,
        {[&] {
             auto& d = Forms::get<FrmDico>();
             CLICK_LETTER(d, QStringLiteral("C"));
             auto* item = d.ListMetier->findItems(title, Qt::MatchExactly).value(0);
             QVERIFY(item);
             const QRect r = d.ListMetier->visualItemRect(item);
             const QFontMetrics fm(d.ListMetier->font());
             // A title that wraps takes at least two font lines in height and no more than the
             // viewport in width, so it is never cut at the right.
             QVERIFY2(r.height() >= 2 * fm.height(), "the long title wraps onto two lines");
             QVERIFY(r.width() <= d.ListMetier->viewport()->width());
             QVERIFY(clickItem(d.ListMetier, title));
         },
         [] {
             auto& s = Forms::get<FrmFichMet>();
             for (Label* l : {s.LabComm, s.LabDpl}) {
                 auto* fit = dynamic_cast<shell::FitLabel*>(l);
                 QVERIFY(fit);
                 const QFont f = fit->shownFont();
                 // FitLabel may shrink a text, but never below kLeastPixels.
                 QVERIFY(f.pixelSize() >= shell::FitLabel::kLeastPixels);
                 // The height of the text is measured at the shown font in the width left beside
                 // the scroll bar, plus two pixels, when the bar is shown.
                 const int barW = fit->scrolls() ? fit->scrollBar()->width() + 2 : 0;
                 const int h = QFontMetrics(f)
                                   .boundingRect(QRect(0, 0, fit->QWidget::width() - barW, 100000),
                                                 Qt::AlignHCenter | Qt::TextWordWrap, fit->displayText())
                                   .height();
                 if (fit->scrolls()) {
                     // Everything can be reached with the bar or the wheel.
                     QVERIFY(fit->scrollBar()->isVisible());
                     // When scrolling, the bar's range is the text height minus the label height.
                     // One wheel notch down (-120) must move it off 0.
                     QCOMPARE(fit->scrollBar()->maximum(), h - fit->QWidget::height());
                     QWheelEvent wheel(QPointF(20, 20), fit->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                     QApplication::sendEvent(fit, &wheel);
                     QVERIFY(fit->scrollBar()->value() > 0);
                 } else {
                     QVERIFY2(h <= fit->QWidget::height(), qPrintable(fit->name + QStringLiteral(" %1 > %2 at %3px").arg(h).arg(fit->QWidget::height()).arg(f.pixelSize())));
                     // A text that fits without scrolling must have been drawn below the design
                     // size of 16 pixels.
                     QVERIFY(f.pixelSize() < 16);  // shrunk to fit
                 }
             }
             // A short text keeps the design size.
             testing::click(s.CmdRetour);
         },
         [] { QVERIFY(clickItem(Forms::get<FrmDico>().ListMetier, QStringLiteral("Cuisinier"))); },
         [] {
             auto& s = Forms::get<FrmFichMet>();
             auto* fit = dynamic_cast<shell::FitLabel*>(s.LabComm);
             // Cuisinier's short description keeps 12 points, which is 16 pixels at 4/3 pixels per
             // point, and shows no bar.
             QCOMPARE(fit->shownFont().pixelSize(), 16);  // 12 points
             QVERIFY(!fit->scrolls());
             QVERIFY(fit->scrollBar()->isHidden());
             Program::end();
         }}));
}

// A menu shown again several times: one "Retour" of a chooser goes back to
// the menu, and "Retour" on the menu ends the program at once.
void TestTorlin::menuNestingAndRetour() {
    testing::FakeServices fake;
    int depthBefore = 0, depthAfter = 0;
    bool chooserBack = false;
    QVERIFY(testing::runScript(torlin::run,
        {[&] {
             // The menu starts at modal depth 1. Each visit shows it again on top, so the depth
             // grows.
             depthBefore = Forms::get<FrmMenu>().modalDepth();
             testing::click(Forms::get<FrmMenu>().LabOption[0]);
         },
         [] { testing::click(Forms::get<FrmDico>().CmdRetour); },
         [] { testing::click(Forms::get<FrmMenu>().LabOption[2]); },
         [] { testing::click(Forms::get<FrmChxFamille>().LabFamille[0]); },
         [] { testing::click(Forms::get<FrmSecteur>().CmdRetour); },
         [] { testing::click(Forms::get<FrmChxFamille>().LabFamille[1]); },
         [] { testing::click(Forms::get<FrmSecteur>().CmdRetour); },
         [&] {
             // The chooser, shown again twice, goes back to the menu at once.
             QVERIFY(Forms::get<FrmChxFamille>().modalDepth() >= 2);
             testing::click(Forms::get<FrmChxFamille>().CmdRetour);
         },
         [&] {
             chooserBack = Forms::get<FrmMenu>().isVisible() && !Forms::get<FrmChxFamille>().isVisible();
             testing::click(Forms::get<FrmMenu>().LabOption[1]);
         },
         [] { Forms::get<FrmChxSecteur>().close(); },  // close box: back to the menu
         [&] {
             auto& m = Forms::get<FrmMenu>();
             QVERIFY(m.isVisible());
             depthAfter = m.modalDepth();
             testing::click(m.CmdQuit);
         }}));
    QVERIFY(chooserBack);
    QCOMPARE(depthBefore, 1);
    QVERIFY(depthAfter > depthBefore);
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 0);
    QVERIFY(!Forms::get<FrmMenu>().isVisible());
    // The choosers keep their instance.
    QVERIFY(Forms::exists<FrmChxFamille>());
    QVERIFY(fake.messages.isEmpty());
}

void TestTorlin::menuCloseBoxEndsTheProgram() {
    testing::FakeServices fake;
    QVERIFY(testing::runScript(torlin::run,
        {[] { testing::click(Forms::get<FrmMenu>().LabOption[0]); },
         [] { testing::click(Forms::get<FrmDico>().CmdRetour); },
         [] { Forms::get<FrmMenu>().close(); }}));
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 0);
    QVERIFY(fake.messages.isEmpty());
}

void TestTorlin::missingDatabaseStopsTheProgram() {
    testing::FakeServices fake;
    QTemporaryDir empty;
    // An empty temporary folder becomes the working directory, so opening the letter list finds no
    // BASEOSTRAL5.MDB. cleanup restores the directory afterwards.
    QDir::setCurrent(empty.path());
    QVERIFY(testing::runScript(torlin::run, {[] { testing::click(Forms::get<FrmMenu>().LabOption[0]); }}));
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 1);
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY2(fake.messages.first().text.contains(QStringLiteral("BASEOSTRAL5.MDB")),
             qPrintable(fake.messages.first().text));
}

// Each zone of the family and sector choosers, through the menu: the code
// and the job dictionary's label of its row of the code tables, handed to
// the list, whose heading and query use them.
void TestTorlin::chooserCodes_data() {
    QTest::addColumn<bool>("family");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");
    // Ten family zones and fifteen sector zones. For families the expected label is the jobs
    // column of codetables, and for sectors it is the label column.
    for (int i = 0; i < 10; ++i) {
        const auto& row = codetables::families[i];
        QTest::addRow("family %d %s", i, row.code) << true << i << QString::fromUtf8(row.code)
                                                   << QString::fromUtf8(row.jobs);
    }
    for (int i = 0; i < 15; ++i) {
        const auto& row = codetables::sectors[i];
        QTest::addRow("sector %d %s", i, row.code) << false << i << QString::fromUtf8(row.code)
                                                   << QString::fromUtf8(row.label);
    }
}

void TestTorlin::chooserCodes() {
    QFETCH(bool, family);
    QFETCH(int, zone);
    QFETCH(QString, code);
    QFETCH(QString, label);
    testing::FakeServices fake;
    QString codeHanded, labelHanded, heading, labelShown;
    QVERIFY(testing::runScript(torlin::run,
        {[&] { testing::click(Forms::get<FrmMenu>().LabOption[family ? 2 : 1]); },
         [&] { testing::click(family ? Forms::get<FrmChxFamille>().LabFamille[zone]
                                     : Forms::get<FrmChxSecteur>().LabSecteur[zone]); },
         [&] {
             auto& s = Forms::get<FrmSecteur>();
             // The code and the label are read from Module1, where the chooser hands them to the
             // list.
             codeHanded = family ? Module1.CodeFamille : Module1.CodeSecteur;
             labelHanded = family ? Module1.LibFamille : Module1.LibSecteur;
             heading = s.LabTitre->caption();
             labelShown = s.LabSecteur->caption();
             Program::end();
         }}));
    QCOMPARE(codeHanded, code);
    QCOMPARE(labelHanded, label);
    QCOMPARE(heading, family ? QStringLiteral("Famille professionnelle :") : QStringLiteral("Secteur professionnel :"));
    QCOMPARE(labelShown, label);
    // QString::arg fills both %1 markers with the same code, so the expected statement tests
    // Famille1 or Famille2, or Secteur1 or Secteur2, against one code.
    QCOMPARE(family ? statementFamille(codeHanded) : statementSecteur(codeHanded),
             family ? QStringLiteral("SELECT * FROM METIERS WHERE Famille1 = '%1' OR Famille2 = '%1'").arg(code)
                    : QStringLiteral("SELECT * FROM METIERS WHERE Secteur1 = '%1' OR Secteur2 = '%1'").arg(code));
}

namespace {

// A window of the program as it opens, by its name.
Form& opened(const QString& window) {
    // The branches fall through on purpose. Any name other than the four choosers and the letter
    // list gets the sector fields set, and any name beyond FrmSecteur also gets Boulanger's job
    // fields and returns the sheet. These values are the captions that controlTables_data expects.
    Module1.Chemin = QDir::currentPath();
    if (window == QLatin1String("FrmMenu")) return Forms::get<FrmMenu>();
    if (window == QLatin1String("FrmChxFamille")) return Forms::get<FrmChxFamille>();
    if (window == QLatin1String("FrmChxSecteur")) return Forms::get<FrmChxSecteur>();
    if (window == QLatin1String("FrmDico")) return Forms::get<FrmDico>();
    Module1.TitreMode = QStringLiteral("Secteur professionnel :");
    Module1.LibSecteur = QStringLiteral("Transport Manutention");
    Module1.CodeSecteur = QStringLiteral("TRAN");
    if (window == QLatin1String("FrmSecteur")) return Forms::get<FrmSecteur>();
    Module1.IntituleMetier = QStringLiteral("Boulanger");
    Module1.CommentairesMetier = QStringLiteral("Il fait le pain.");
    Module1.EtudesMetier = QStringLiteral("CAP Boulanger");
    Module1.NumKiosque = QStringLiteral("10");
    return Forms::get<FrmFichMet>();
}

} // namespace

void TestTorlin::windowRecords_data() {
    QTest::addColumn<QString>("window");
    // Client sizes in twips. sizable marks a resizable frame.
    QTest::addColumn<QSize>("client");  // twips
    QTest::addColumn<bool>("sizable");
    QTest::newRow("FrmMenu") << "FrmMenu" << QSize(9825, 6660) << false;
    QTest::newRow("FrmChxFamille") << "FrmChxFamille" << QSize(11730, 7830) << true;
    QTest::newRow("FrmChxSecteur") << "FrmChxSecteur" << QSize(12000, 6870) << true;
    QTest::newRow("FrmSecteur") << "FrmSecteur" << QSize(11955, 8250) << true;
    QTest::newRow("FrmDico") << "FrmDico" << QSize(11940, 8250) << false;
    QTest::newRow("FrmFichMet") << "FrmFichMet" << QSize(11100, 7290) << true;
}

void TestTorlin::windowRecords() {
    QFETCH(QString, window);
    QFETCH(QSize, client);
    QFETCH(bool, sizable);
    testing::FakeServices fake;
    Form& f = opened(window);
    f.show();
    QCOMPARE(f.caption(), QStringLiteral("Ostral5"));
    // px converts twips to pixels, so the window's size must match the recorded client area.
    QCOMPARE(f.size(), QSize(px(client.width()), px(client.height())));
    // No window offers a minimise or a maximise button.
    QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // A fixed frame keeps its size; a resizable one may be resized.
    QCOMPARE(f.minimumSize() != f.maximumSize(), sizable);
}

// Every control of the control tables: its place (twips; -1 where the
// table gives none), its caption and its look.
void TestTorlin::controlTables_data() {
    // In these rows the third argument is the array index, with -1 for a control that is not part
    // of an array. The look strings come from testing::look and are reused across windows.
    testing::controlColumns();
    using testing::controlRow;
    const QString option = testing::look(kMsSansSerif, 12, Bold | Italic, 0x000080);
    const QString consigne = testing::look(kArial, 12, Bold, 0x000040);
    const QString retour = testing::look(kArial, 9.75, Regular);
    // The menu.
    controlRow("FrmMenu", "LabOption", 0, QRect(1920, 2520, 6255, 735), "");
    controlRow("FrmMenu", "LabOption", 1, QRect(1800, 3600, 6255, 735), "");
    controlRow("FrmMenu", "LabOption", 2, QRect(1800, 4680, 6255, 735), "");
    controlRow("FrmMenu", "ImaPtiRat", -1, QRect(960, 5640, 480, 480), "");
    controlRow("FrmMenu", "Etiquette1", -1, QRect(1320, 5760, 3015, 375), "Clique sur une option", option);
    controlRow("FrmMenu", "CmdQuit", -1, QRect(7560, 5760, 1815, 735), "Retour");
    // The family chooser.
    const int familyTops[10] = {2160, 3000, 3960, 5040, 6000, 2160, 3000, 3960, 4920, 6000};
    const int familyLefts[10] = {720, 720, 720, 840, 840, 6000, 6000, 6000, 6120, 6120};
    for (int i = 0; i < 10; ++i)
        controlRow("FrmChxFamille", "LabFamille", i, QRect(familyLefts[i], familyTops[i], 4575, 615), "");
    controlRow("FrmChxFamille", "Shape1", -1, QRect(600, 1920, 10575, 5055), "");
    controlRow("FrmChxFamille", "ImaPtiRat", -1, QRect(840, 7080, 480, 480), "");
    controlRow("FrmChxFamille", "Etiquette1", -1, QRect(1560, 7080, 3015, 375), "Clique sur une option", option);
    controlRow("FrmChxFamille", "CmdRetour", -1, QRect(9360, 7080, 1815, 735), "Retour", retour);
    // The sector chooser.
    const QPoint sectors[15] = {{360, 2280},  {360, 3000},  {240, 3840},  {240, 4680},  {240, 5400},
                                {4320, 2280}, {4320, 3000}, {4320, 3840}, {4320, 4560}, {4320, 5400},
                                {8280, 2280}, {8280, 3000}, {8280, 3840}, {8160, 4560}, {8160, 5400}};
    for (int i = 0; i < 15; ++i)
        controlRow("FrmChxSecteur", "LabSecteur", i, QRect(sectors[i], QSize(3495, 495)), "");
    controlRow("FrmChxSecteur", "ImaPtiRat", -1, QRect(960, 6240, 480, 480), "");
    controlRow("FrmChxSecteur", "Etiquette1", -1, QRect(1320, 6240, 3015, 375), "Clique sur une option", option);
    controlRow("FrmChxSecteur", "CmdRetour", -1, QRect(9960, 6120, 1815, 735), "Retour", retour);
    // The sector or family list.
    controlRow("FrmSecteur", "LabTitre", -1, QRect(4560, 1320, 2895, 255), "Secteur professionnel :");
    controlRow("FrmSecteur", "LabSecteur", -1, QRect(840, 1680, 10455, 615), "Transport Manutention",
        testing::look(kArial, 20.25, Bold, 0x0000C0));
    controlRow("FrmSecteur", "ListMetier", -1, QRect(3360, 2760, 5175, 4335), "", testing::look(kArial, 12, Bold));
    controlRow("FrmSecteur", "ImaPtiRat", -1, QRect(3240, 7440, 480, 480), "");
    controlRow("FrmSecteur", "LabConsi", -1, QRect(3720, 7560, 3855, 375), "Clique sur un métier de la liste", consigne);
    controlRow("FrmSecteur", "CmdRetour", -1, QRect(9840, 7440, 1815, 735), "Retour", retour);
    // The list by letter.
    const int letterLefts[18] = {840,  1440, 2040, 2640, 3240, 3720, 4320, 4920,  5520,
                                 6000, 6480, 7200, 7800, 8400, 9000, 9600, 10200, 10800};
    for (int i = 0; i < 18; ++i) {
        // Most letters are 615 twips wide. Letters 8, 9 and 17 are 495, and letter 10 is 735.
        const int width = (i == 8 || i == 9 || i == 17) ? 495 : i == 10 ? 735 : 615;
        controlRow("FrmDico", "LabChx", i, QRect(letterLefts[i], 1560, width, 855), "");
    }
    controlRow("FrmDico", "LabLettre", -1, QRect(2640, 2880, 495, 495), "", testing::look(kArial, 26.25, Bold, 0x00FFFF));
    controlRow("FrmDico", "FraIntro", -1, QRect(4320, 3480, 3375, 1215), "");
    controlRow("FrmDico", "LabConsi", 0, QRect(240, 360, 2055, 735), "Clique sur une lettre", consigne);
    controlRow("FrmDico", "ImaPtiRat", 0, QRect(2520, 360, 480, 480), "");
    controlRow("FrmDico", "ListMetier", -1, QRect(3360, 2760, 5175, 4335), "", testing::look(kArial, 12, Bold));
    controlRow("FrmDico", "LabConsi", 1, QRect(3720, 7560, 3855, 375), "Clique sur un métier de la liste", consigne);
    controlRow("FrmDico", "ImaPtiRat", 1, QRect(3240, 7440, 480, 480), "");
    controlRow("FrmDico", "CmdRetour", -1, QRect(9720, 7440, 1815, 735), "Retour", retour);
    // The job sheet.
    controlRow("FrmFichMet", "LabIntitule", -1, QRect(960, 1680, 9015, 495), "Boulanger",
        testing::look(kArial, 15.75, Bold, 0x0000C0));
    const QString text = testing::look(kComicSansMS, 12, Regular, 0x800080);
    controlRow("FrmFichMet", "LabComm", -1, QRect(1200, 2880, 5295, 3015), "Il fait le pain.", text);
    controlRow("FrmFichMet", "LabDpl", -1, QRect(7080, 3000, 2775, 2775), "CAP Boulanger", text);
    controlRow("FrmFichMet", "ImaKiosque", -1, QRect(5400, 6240, 450, 450), "");
    // The table gives no place for the 18 pictograms, only their size.
    for (int k = 0; k < 18; ++k) controlRow("FrmFichMet", "ImaPicto", k, QRect(-1, -1, 450, 450), "");
    controlRow("FrmFichMet", "CadCommad", -1, QRect(4080, 5160, 4455, 975),
        "Tu trouveras plus d'informations dans  le kiosque :");
    controlRow("FrmFichMet", "EtiCommad", -1, QRect(120, 240, 4215, 615), "Etiquette2",
        testing::look(kMsSansSerif, 9.75, Bold, 0x800080));
    controlRow("FrmFichMet", "CmdRetour", -1, QRect(8400, 6360, 1815, 735), "Retour", retour);
}

void TestTorlin::controlTables() {
    QFETCH(QString, window);
    testing::FakeServices fake;
    // controlDiffers returns one text describing every control that differs from its row, and an
    // empty text when all match.
    Form& f = opened(window);
    f.show();
    const QString wrong = testing::controlDiffers(&f);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// The words of the menu's and the choosers' bars, zone by zone, as the
// windows show them (shorter than the code tables' labels for some sectors).
void TestTorlin::chooserBarTexts() {
    // The bar texts come from the drawing code without opening a window.
    QCOMPARE(jobs::drawings::menuBarTexts(),
             (QStringList{"Par le Torlin", "Par secteur professionnel", "Par famille professionnelle"}));
    QCOMPARE(jobs::drawings::familyBarTexts(),
             (QStringList{"Agriculture Horticulture", QString::fromUtf8("Bâtiment Gros oeuvre"),
                          QString::fromUtf8("Bâtiment Second oeuvre"), QString::fromUtf8("Matériaux - Industrie"),
                          QString::fromUtf8("Matériaux - Artisanat"), QString::fromUtf8("Réparation Maintenance"),
                          "Alimentation Restauration", QString::fromUtf8("Hygiène Entretien"),
                          "Soins Services aux personnes", "Commerce Transport"}));
    QStringList sectorBars;
    for (const char* words : codetables::sectorBars) sectorBars << QString::fromUtf8(words);
    QCOMPARE(jobs::drawings::sectorBarTexts(), sectorBars);
}

// The suite's own data: every way in lists what the table holds, and a
// job of every letter opens with its locker and its label.
void TestTorlin::suiteData() {
    // The test runs only when OSTRAL_SUITE_DIR names a folder holding BASEOSTRAL5.MDB, and is
    // skipped otherwise.
    const QString suite = qEnvironmentVariable("OSTRAL_SUITE_DIR");
    if (suite.isEmpty() || !QFileInfo::exists(suite + QStringLiteral("/BASEOSTRAL5.MDB")))
        QSKIP("the suite's database is not built");
    QDir::setCurrent(suite);
    struct Job {
        QString title, s1, s2, f1, f2, n1, n2, kiosque;
    };
    QList<Job> jobs;
    {
        refdb::Connection cn(refdb::Connection::formA(suite));
        refdb::Recordset rs;
        // Every METIERS row is read once, forward only. textOrEmpty turns Null fields into empty
        // text, so they compare as empty.
        rs.open(QStringLiteral("METIERS"), cn, refdb::Cursor::ForwardOnly);
        auto t = [&](const char* f) { return rs.field(QString::fromUtf8(f)).textOrEmpty(); };
        while (!rs.eof()) {
            jobs << Job{t("Intitule"), t("Secteur1"), t("Secteur2"), t("Famille1"), t("Famille2"),
                        t("Niveau1"),  t("Niveau2"),  t("Numéro kiosque")};
            rs.moveNext();
        }
    }
    QVERIFY(!jobs.isEmpty());
    // Keeps the titles that pass the filter, in table order, which is the order the lists are
    // expected to show.
    auto expected = [&](const std::function<bool(const Job&)>& keep) {
        QStringList out;
        for (const auto& j : jobs)
            if (keep(j)) out << j.title;
        return out;
    };
    // A job is listed by letter only with BEP or BAC in Niveau1 or Niveau2.
    auto upper = [](const QString& n) { return n == QLatin1String("BEP") || n == QLatin1String("BAC"); };

    testing::FakeServices fake;
    QList<std::function<void()>> steps;
    QStringList mismatches;
    // Letters: the list, then the first and last job of each.
    steps << [] { testing::click(Forms::get<FrmMenu>().LabOption[0]); };
    for (int i = 0; i < 18; ++i) {
        const QString letter = QString::fromLatin1(torlin::layout::letter(i));
        const QStringList want =
            expected([&](const Job& j) { return j.title.startsWith(letter) && (upper(j.n1) || upper(j.n2)); });
        // Each step captures its letter and expected list by copy. mismatches is filled rather
        // than failing at once, so one run reports every letter, sector and family that differs.
        steps << [&, i, letter, want] {
            auto& d = Forms::get<FrmDico>();
            testing::click(d.LabChx[i]);
            if (items(d.ListMetier) != want) mismatches << QStringLiteral("lettre ") + letter;
            const QString misread = testing::listMisreads(d.ListMetier);
            if (!misread.isEmpty()) mismatches << QStringLiteral("lettre ") + letter + QStringLiteral(": ") + misread;
        };
        // The set drops a duplicate when the first and last jobs are the same. For an empty list
        // both values are empty strings, which are skipped.
        for (const QString& title : QSet<QString>{want.value(0), want.value(want.size() - 1)}) {
            if (title.isEmpty()) continue;
            steps << [title] { clickItem(Forms::get<FrmDico>().ListMetier, title); };
            steps << [&, title] {
                auto& s = Forms::get<FrmFichMet>();
                // The sheet is wrong when its title differs, when the locker number gives no
                // pictogram index, or when no pictogram is shown. The label is then opened and
                // must not be empty.
                const auto idx = refdb::codes::pictogramIndex(Module1.NumKiosque);
                if (s.LabIntitule->caption() != title || !idx || s.ImaKiosque->picture().isNull())
                    mismatches << QStringLiteral("fiche ") + title;
                testing::click(s.ImaKiosque);
                if (s.EtiCommad->caption().isEmpty()) mismatches << QStringLiteral("casier ") + title;
                testing::click(s.CmdRetour);
            };
        }
    }
    steps << [] { testing::click(Forms::get<FrmDico>().CmdRetour); };
    // Sectors and families.
    for (int way = 1; way <= 2; ++way) {
        // Fifteen sectors on option 1 and ten families on option 2. Each list is compared with the
        // table's first or second code.
        const int n = way == 1 ? 15 : 10;
        for (int i = 0; i < n; ++i) {
            const QString code = QString::fromUtf8(way == 1 ? refdb::codes::sectors[i].code : refdb::codes::families[i].code);
            const QStringList want = expected([&](const Job& j) {
                return way == 1 ? (j.s1 == code || j.s2 == code) : (j.f1 == code || j.f2 == code);
            });
            steps << [way] { testing::click(Forms::get<FrmMenu>().LabOption[way]); };
            steps << [way, i] {
                if (way == 1) testing::click(Forms::get<FrmChxSecteur>().LabSecteur[i]);
                else testing::click(Forms::get<FrmChxFamille>().LabFamille[i]);
            };
            steps << [&, code, want] {
                auto& s = Forms::get<FrmSecteur>();
                if (items(s.ListMetier) != want) mismatches << code;
                const QString misread = testing::listMisreads(s.ListMetier);
                if (!misread.isEmpty()) mismatches << code + QStringLiteral(": ") + misread;
                testing::click(s.CmdRetour);
            };
            steps << [way] {
                if (way == 1) testing::click(Forms::get<FrmChxSecteur>().CmdRetour);
                else testing::click(Forms::get<FrmChxFamille>().CmdRetour);
            };
        }
    }
    steps << [] { testing::click(Forms::get<FrmMenu>().CmdQuit); };
    // The whole tour runs in one script with a 120000 ms limit.
    QVERIFY(testing::runScript(torlin::run, steps, 120000));
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral(", "))));
    QVERIFY2(Program::failures().isEmpty(), qPrintable(Program::failures().join(QStringLiteral("; "))));
    QCOMPARE(Program::exitCode(), 0);
}

// Every window, with a list filled and a sheet open, for the gallery; on
// the suite's data when it is built.
void TestTorlin::gallery() {
    const QString suite = qEnvironmentVariable("OSTRAL_SUITE_DIR");
    // On the suite's data when it is built, otherwise on the "base" database chosen by init.
    const bool real = !suite.isEmpty() && QFileInfo::exists(suite + QStringLiteral("/BASEOSTRAL5.MDB"));
    if (real) QDir::setCurrent(suite);
    testing::FakeServices fake;
    const QString P = QStringLiteral("Torlin");
    QVERIFY(testing::runScript(torlin::run,
        {[&] {
             testing::snap(&Forms::get<shell::FrmFond>(), P, "00-backdrop");
             testing::snap(&Forms::get<FrmMenu>(), P, "01-menu");
             testing::click(Forms::get<FrmMenu>().LabOption[0]);
         },
         [&] {
             auto& d = Forms::get<FrmDico>();
             testing::snap(&d, P, "02-letters-start");
             testing::moveTo(d.LabChx[2]);
             testing::click(d.LabChx[2]);
             testing::snap(&d, P, "03-letters-C");
             // Opens the second job of the C list, or the first when it holds only one.
             clickItem(d.ListMetier, d.ListMetier->list(qMin(1, d.ListMetier->listCount() - 1)));
         },
         [&] {
             auto& s = Forms::get<FrmFichMet>();
             testing::snap(&s, P, "04-sheet");
             testing::click(s.ImaKiosque);
             testing::snap(&s, P, "05-sheet-locker-label");
             testing::click(s.CmdRetour);
         },
         [&] {
             auto& d = Forms::get<FrmDico>();
             // The job with the longest description.
             QString longest;
             int most = -1;
             // Reads the database the menu opened and keeps the listed job (BEP or BAC) with the
             // longest description whose first letter is in the band. Because the comparison is
             // strict, the first job wins a tie.
             refdb::Connection cn(refdb::Connection::formA(Module1.Chemin));
             refdb::Recordset rs;
             rs.open(QStringLiteral("METIERS"), cn, refdb::Cursor::ForwardOnly);
             while (!rs.eof()) {
                 const QString c = rs.field(QStringLiteral("Commentaires")).textOrEmpty();
                 const QString t = rs.field(QStringLiteral("Intitule")).textOrEmpty();
                 const QString n1 = rs.field(QStringLiteral("Niveau1")).textOrEmpty();
                 const QString n2 = rs.field(QStringLiteral("Niveau2")).textOrEmpty();
                 const bool listed = QStringList{"BEP", "BAC"}.contains(n1) || QStringList{"BEP", "BAC"}.contains(n2);
                 if (listed && letterIndex(t.left(1)) >= 0 && c.size() > most) {
                     most = c.size();
                     longest = t;
                 }
                 rs.moveNext();
             }
             rs.close();
             CLICK_LETTER(d, longest.left(1));
             clickItem(d.ListMetier, longest);
         },
         [&] {
             auto& s = Forms::get<FrmFichMet>();
             testing::snap(&s, P, "06-sheet-longest-description");
             testing::click(s.CmdRetour);
         },
         [] { testing::click(Forms::get<FrmDico>().CmdRetour); },
         [&] {
             testing::click(Forms::get<FrmMenu>().LabOption[1]);
         },
         [&] {
             auto& c = Forms::get<FrmChxSecteur>();
             testing::snap(&c, P, "07-sector-chooser");
             // Sector zone 10 and family zone 6 are the HOTE and ALI lists checked in lists_data.
             testing::click(c.LabSecteur[10]);
         },
         [&] {
             auto& s = Forms::get<FrmSecteur>();
             testing::snap(&s, P, "08-sector-list");
             testing::click(s.CmdRetour);
         },
         [] { testing::click(Forms::get<FrmChxSecteur>().CmdRetour); },
         [] { testing::click(Forms::get<FrmMenu>().LabOption[2]); },
         [&] {
             auto& c = Forms::get<FrmChxFamille>();
             testing::snap(&c, P, "09-family-chooser");
             testing::click(c.LabFamille[6]);
         },
         [&] {
             auto& s = Forms::get<FrmSecteur>();
             testing::snap(&s, P, "10-family-list");
             testing::click(s.CmdRetour);
         },
         [] { testing::click(Forms::get<FrmChxFamille>().CmdRetour); },
         [] { testing::click(Forms::get<FrmMenu>().CmdQuit); }}));
    QVERIFY(Program::failures().isEmpty());
}

// QTEST_MAIN creates the application and runs every test slot. The moc file is included because
// TestTorlin is declared in this .cpp file with Q_OBJECT.
QTEST_MAIN(TestTorlin)
#include "test_torlin.moc"
