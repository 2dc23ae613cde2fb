// The apprenticeship menu and information page driven through their real
// windows, on small databases and once on the suite's own data; the
// program's pictures.
#include "apprenticeship/apprenti.h"
#include "apprenticeship/quiz.h"
#include "assets/catalogue.h"
#include "fixture.h"
#include "forms/design.h"
#include "forms/program.h"
#include "testing/testing.h"

#include <QApplication>
#include <QtTest>

using namespace forms;
using apprenti::FrmInfo;
using apprenti::FrmMenu;

namespace {

// Answer captions separate their lines with CR LF, so the expected texts and the split in
// payFormats use the same separator.
const QString CRLF = QStringLiteral("\r\n");

// Builds an expected caption from UTF-8 lines; an empty line yields two separators in a row, which
// are the blank lines seen in several answers.
QString joined(std::initializer_list<const char*> lines) {
    QStringList out;
    for (const char* l : lines) out << QString::fromUtf8(l);
    return out.join(CRLF);
}

// Opens the information page modally on its own and runs `steps` in it.
bool onInfoPage(const QList<std::function<void()>>& steps) {
    // The first lambda opens the page modally and the steps run inside it. Each caller's last step
    // closes the page so that the modal call returns, and the result is what callers check with
    // QVERIFY(ok).
    return testing::runScript([] { Forms::get<FrmInfo>().showModal(); }, steps);
}

} // namespace

class TestApprenti : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from a reset program, so windows and module state left by one test do not
    // reach the next.
    void init() { testing::resetProgram(); }

    void introductionTextAndFolder();
    void answers_data();
    void answers();
    void payFormats_data();
    void payFormats();
    void hintGoesAtFirstQuestionAndComesBackAtNextOpening();
    void onlyFirstRowCounts();
    void unreadableWageStopsProgram_data();
    void unreadableWageStopsProgram();
    void longestAnswersFitTheirLabel();
    void controls_data();
    void controls();
    void menuOpensPagesAndComesBack();
    void retourOnMenuEndsRun();
    void suiteDataPay();
    void picturesAtTheirSizes_data();
    void picturesAtTheirSizes();
    void gallery();
};

// Checks the activity's name and introduction text, then checks that saveChemin records the folder
// that is current when it runs.
void TestApprenti::introductionTextAndFolder() {
    const shell::Activity a = apprenti::activity();
    QCOMPARE(a.program, QStringLiteral("Apprenti"));
    QCOMPARE(a.introText,
             joined({"Tu sais que l'on peut préparer un CAP ou un bac professionnel par apprentissage.",
                     "Mais connais-tu bien cette forme de préparation d'un métier ?",
                     "C'est ce que ce module te propose de te faire découvrir."}));
    QTemporaryDir dir;
    const QString saved = QDir::currentPath();
    // The current folder is changed only around saveChemin and is restored before the comparison,
    // so later tests run where they began.
    QDir::setCurrent(dir.path());
    a.saveChemin();
    QDir::setCurrent(saved);
    // Comparing canonical paths makes two spellings of the temporary folder equal, even when
    // symbolic links lead to it.
    QCOMPARE(QFileInfo(apprenti::ModApprenti.Chemin).canonicalFilePath(), QFileInfo(dir.path()).canonicalFilePath());
}

// Each row gives a question button's index, its caption, the answer's colour (passed through bgr
// when compared) and the full answer. Row 8 expects 335,94 because answers() supplies a wage of
// 1343.77, whose quarter is 335.9425.
void TestApprenti::answers_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Quel est son but ?" << 0x000080u
        << joined({"L'apprentissage a pour but de permettre à un jeune de préparer un diplôme tel que le CAP ou le "
                   "bac professionnel.", "",
                   "C'est ce diplôme qui attestera par la suite que l'on a les aptitudes pour exercer le métier auquel "
                   "il a préparé."});
    QTest::newRow("1") << 1 << QString::fromUtf8("Comment ça marche ?") << 0xFF0000u
        << joined({"L'apprentissage associe un temps de formation chez un employeur et un temps d'enseignement dans "
                   "un centre de formation d'apprentis (CFA).",
                   "Pour la préparation d'un CAP, le temps passé en entreprise est plus long que celui passé à "
                   "l'école : en général, l'alternance est de 3 semaines en entreprise pour 1 semaine à l'école."});
    QTest::newRow("2") << 2 << QString::fromUtf8("Pour quelle durée  ?") << 0x800080u
        << joined({"En général, la durée de préparation d'un CAP est de 2 années.", "",
                   "Si l'on souhaite poursuivre sa formation après le CAP, on peut signer un contrat pour préparer un "
                   "bac professionnel en 2 ans également."});
    QTest::newRow("3") << 3 << QString::fromUtf8("A quel métier il prépare ?") << 0x000080u
        << joined({"Depuis longtemps, l'apprentissage est associé aux métiers de l'artisanat, du commerce et du "
                   "bâtiment.",
                   "Aujourd'hui, il prépare à tous les niveaux de formation (du CAP au diplôme d'ingénieur).",
                   "Mais 80% des apprentis préparent des CAP, surtout dans l'alimentation (boulangerie, pâtisserie, "
                   "charcuterie, \xE2\x80\xA6), la coiffure, l'hôtellerie-restauration, le bâtiment. "});
    QTest::newRow("4") << 4 << QString::fromUtf8("A quel âge peut-on commencer ?") << 0x404000u
        << joined({"",
                   "Pour signer un contrat d'apprentissage, il faut au moins avoir 16 ans l'année de la signature du "
                   "contrat (si l'on est un peu plus jeune, il faut une dérogation qui n'est accordée que sous "
                   "certaines conditions).", "",
                   "On peut être apprenti jusqu'à l'âge de 25 ans."});
    QTest::newRow("5") << 5 << QString::fromUtf8("Quelles sont les démarches ?") << 0x000080u
        << joined({"Dès le mois de Mars, il faut commencer à s'informer, par exemple en participant aux Journées "
                   "Portes Ouvertes des CFA.",
                   "Ensuite, entre Avril et Juillet, il faut rechercher l'entreprise. La signature du contrat et "
                   "l'inscription au CFA doivent intervenir entre Juillet et Novembre. Par la suite, il ne sera plus "
                   "possible de rentrer en apprentissage pour l'année scolaire."});
    QTest::newRow("6") << 6 << QStringLiteral("Qui signe le contrat ?") << 0x404000u
        << joined({"Le contrat d'apprentissage est signé par l'employeur (le 'patron'), &par le jeune s'il est majeur "
                   "ou ses parents s'il est mineur, et par le Directeur du CFA."});
    QTest::newRow("7") << 7 << QString::fromUtf8("Qu'est ce que la période d'essai ?") << 0x800080u
        << joined({"Les 2 premiers mois d'apprentissage constituent une période d'essai pendant laquelle le contrat "
                   "d'apprentissage peut être rompu soit par l'apprenti, soit par l'employeur. Au delà de cette "
                   "période, il faut que l'employeur et l'apprenti soient d'accord pour rompre le contrat, sinon "
                   "c'est le conseil des prud'hommes qui doit régler le litige."});
    QTest::newRow("8") << 8 << QStringLiteral("Combien on gagne ?") << 0xFF0000u
        << joined({"Le salaire minimum de l'apprenti est fixé en pourcentage du SMIC et varie selon son âge et son "
                   "ancienneté dans le contrat.",
                   "A 16 ans, un apprenti touche 25% du SMIC la première année, soit 335,94 euros aujourd'hui "
                   "(salaire brut).",
                   "Un apprenti qui a 18 ans la deuxième année de son contrat touche la moitié du SMIC."});
}

void TestApprenti::answers() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(quint32, colour);
    QFETCH(QString, text);
    testing::FakeServices fake;
    // The wage table must be readable, because opening the page reads it and an unreadable wage
    // stops the program instead.
    fixture::SmicFolder db({QStringLiteral("1343.77")});
    const bool ok = onInfoPage({[&] {
        auto& info = Forms::get<FrmInfo>();
        QCOMPARE(info.CmdOption[index]->caption(), caption);
        // The answer label stays empty until a question is clicked.
        QCOMPARE(info.LabInfo->caption(), QString());
        testing::click(info.CmdOption[index]);
        QCOMPARE(info.LabInfo->caption(), text);
        QCOMPARE(info.LabInfo->foreColor(), bgr(colour));
        // A second click shows the same again.
        testing::click(info.CmdOption[index]);
        QCOMPARE(info.LabInfo->caption(), text);
        // Answer 6 holds an ampersand before "par", which the label draws as an access key.
        if (index == 6) {
            // The ampersand marks an access key: the pupil reads no ampersand.
            QVERIFY(!info.LabInfo->grab().isNull());
            QImage shown = info.LabInfo->grab().toImage();
            info.LabInfo->setCaption(QString(text).remove(QLatin1Char('&')));
            QImage plain = info.LabInfo->grab().toImage();
            info.LabInfo->setCaption(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
            QImage withAmpersand = info.LabInfo->grab().toImage();
            // Differing from the doubled-ampersand rendering shows that no literal ampersand is
            // drawn; differing from the stripped text shows that the underline is drawn.
            QVERIFY(shown != withAmpersand);
            QVERIFY(shown != plain);  // the underline of the p
        }
        // Closing the page ends the modal call, so onInfoPage can return.
        testing::click(info.CmdAnnul);
    }});
    QVERIFY(ok);
}

// Each row shows a quarter of the wage. 1337.70 gives 334.425, shown as 334,43 by rounding half
// away from zero; 1338.40 gives 334.6 with no trailing zero; 1344 gives 336 and a bare comma; 2
// gives 0.5 as ",5"; 0.0196 gives 0.0049, which rounds to nothing and leaves only the comma;
// 1823.0312 gives 455.7578, shown as 455,76.
void TestApprenti::payFormats_data() {
    QTest::addColumn<QString>("taux");
    QTest::addColumn<QString>("amount");
    QTest::newRow("1343,77") << "1343.77" << "335,94";
    QTest::newRow("1337,70 half away from zero") << "1337.70" << "334,43";
    QTest::newRow("1338,40 one decimal") << "1338.40" << "334,6";
    QTest::newRow("1344 whole, bare comma") << "1344" << "336,";
    QTest::newRow("2 no leading zero") << "2" << ",5";
    QTest::newRow("0,04") << "0.04" << ",01";
    QTest::newRow("0,0196 rounds to nothing") << "0.0196" << ",";
    QTest::newRow("1823,0312 four decimals") << "1823.0312" << "455,76";
}

void TestApprenti::payFormats() {
    QFETCH(QString, taux);
    QFETCH(QString, amount);
    testing::FakeServices fake;
    fixture::SmicFolder db({taux});
    const bool ok = onInfoPage({[&] {
        auto& info = Forms::get<FrmInfo>();
        testing::click(info.CmdOption[8]);
        // The amount sits on the second line of answer 8; value(1) yields an empty string instead
        // of failing when the split finds fewer lines.
        const QString line = info.LabInfo->caption().split(CRLF).value(1);
        QCOMPARE(line, QString::fromUtf8("A 16 ans, un apprenti touche 25% du SMIC la première année, soit ") + amount +
                           QStringLiteral(" euros aujourd'hui (salaire brut)."));
        testing::click(info.CmdAnnul);
    }});
    QVERIFY(ok);
}

// The hint frame shows at each opening and goes away at the first question, and the wage is read
// once per opening.
void TestApprenti::hintGoesAtFirstQuestionAndComesBackAtNextOpening() {
    testing::FakeServices fake;
    fixture::SmicFolder db({QStringLiteral("1344")});
    bool ok = onInfoPage({[&] {
        auto& info = Forms::get<FrmInfo>();
        QVERIFY(info.FraConsi->visible());
        QCOMPARE(info.LabConsi->caption(), QString::fromUtf8("Clique sur une question pour consulter la réponse"));
        testing::click(info.CmdOption[8]);
        QVERIFY(!info.FraConsi->visible());
        QVERIFY(info.LabInfo->caption().contains(QStringLiteral("soit 336, euros")));
        testing::click(info.CmdOption[0]);
        QVERIFY(!info.FraConsi->visible());
        QCOMPARE(info.LabInfo->foreColor(), bgr(0x000080));
        // A new wage in the database counts only at the next opening.
        fixture::SmicFolder other({QStringLiteral("1338.40")});
        testing::click(info.CmdOption[8]);
        QVERIFY(info.LabInfo->caption().contains(QStringLiteral("soit 336, euros")));
        testing::click(info.CmdAnnul);
        // Retour unloads the page rather than only hiding it.
        QVERIFY(!Forms::exists<FrmInfo>());
    }});
    QVERIFY(ok);
    // This is built before the second opening, so that opening reads 1338.40 and shows 334,6.
    fixture::SmicFolder changed({QStringLiteral("1338.40")});
    ok = onInfoPage({[&] {
        auto& info = Forms::get<FrmInfo>();
        QVERIFY(info.FraConsi->visible());
        testing::click(info.CmdOption[8]);
        QVERIFY(info.LabInfo->caption().contains(QStringLiteral("soit 334,6 euros")));
        // The close box must unload the page just as Retour does, which is checked after the
        // script.
        info.close();  // the close box
    }});
    QVERIFY(ok);
    QVERIFY(!Forms::exists<FrmInfo>());
}

// Only the first row is read: 1337.70 gives 334,43, whereas 2000 would give 500.
void TestApprenti::onlyFirstRowCounts() {
    testing::FakeServices fake;
    fixture::SmicFolder db({QStringLiteral("1337.70"), QStringLiteral("2000")});
    const bool ok = onInfoPage({[&] {
        auto& info = Forms::get<FrmInfo>();
        testing::click(info.CmdOption[8]);
        QVERIFY(info.LabInfo->caption().contains(QStringLiteral("soit 334,43 euros")));
        testing::click(info.CmdAnnul);
    }});
    QVERIFY(ok);
}

// Each case leaves one piece of the wage unreadable: the file, every row, the value (Null) or the
// field Taux, the table then having only Montant. The named column is what the single message must
// mention.
void TestApprenti::unreadableWageStopsProgram_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("noFile");
    QTest::addColumn<bool>("noField");
    QTest::addColumn<QString>("named");
    QTest::newRow("no database") << QStringList() << true << false << "BASEOSTRAL5.MDB";
    QTest::newRow("empty table") << QStringList() << false << false << "SMIC";
    QTest::newRow("Null wage") << QStringList{QStringLiteral("\\N")} << false << false << "Taux";
    QTest::newRow("no field Taux") << QStringList{QStringLiteral("1344")} << false << true << "Taux";
}

void TestApprenti::unreadableWageStopsProgram() {
    QFETCH(QStringList, rows);
    QFETCH(bool, noFile);
    QFETCH(bool, noField);
    QFETCH(QString, named);
    testing::FakeServices fake;
    fixture::SmicFolder db(rows, noFile, noField);
    auto& menu = Forms::get<FrmMenu>();
    bool pageShown = false;
    // The result of runScript is not checked, since the program ends from inside the menu.
    testing::runScript([&] { menu.showModal(); },
                       {[&] {
                            testing::click(menu.CmdOption[0]);
                            pageShown = Forms::exists<FrmInfo>() && Forms::get<FrmInfo>().isVisible();
                        }});
    // The page must not appear, and the program must be ending with exactly one message, which is
    // printed if it lacks the name.
    QVERIFY(!pageShown);
    QVERIFY(Program::ending());
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY2(fake.messages[0].text.contains(named), qPrintable(fake.messages[0].text));
}

// Every answer, with the amount given by a very large wage, must wrap within LabInfo's text area.
void TestApprenti::longestAnswersFitTheirLabel() {
    testing::FakeServices fake;
    fixture::SmicFolder db({QStringLiteral("123456.78")});  // the widest amount a wage may give
    const bool ok = onInfoPage({[&] {
        auto& info = Forms::get<FrmInfo>();
        for (int i = 0; i < apprenti::kQuestions; ++i) {
            testing::click(info.CmdOption[i]);
            const QFontMetrics fm(info.LabInfo->font());
            const QRect area = info.LabInfo->textRect();
            // The label's displayed text is measured with word wrap, centring and access-key
            // handling inside that area, and its height is compared with the area's height.
            const QRect used = fm.boundingRect(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap |
                                                         Qt::TextShowMnemonic, info.LabInfo->displayText());
            QVERIFY2(used.height() <= area.height(),
                     qPrintable(QStringLiteral("answer %1 needs %2 px, the label has %3")
                                    .arg(i).arg(used.height()).arg(area.height())));
        }
        testing::click(info.CmdAnnul);
    }});
    QVERIFY(ok);
}

// The control tables of the menu and of the information page.
void TestApprenti::controls_data() {
    testing::controlColumns();
    using testing::controlRow;
    // Rectangles are in twips, and the index -1 marks a control that belongs to no array.
    controlRow("FrmMenu", "CmdOption", 0, QRect(5400, 1680, 2775, 735), "M'informer sur l'apprentissage");
    controlRow("FrmMenu", "CmdOption", 1, QRect(5400, 2760, 2775, 735), "Tester mes connaissances");
    controlRow("FrmMenu", "CmdAnnul", -1, QRect(6360, 4320, 1815, 735), "Retour");
    const char* questions[] = {"Quel est son but ?", "Comment ça marche ?", "Pour quelle durée  ?",
                               "A quel métier il prépare ?", "A quel âge peut-on commencer ?",
                               "Quelles sont les démarches ?", "Qui signe le contrat ?",
                               "Qu'est ce que la période d'essai ?", "Combien on gagne ?"};
    // Question button i sits at top 2520 + 480·i, so the ninth (i = 8) is at 6360.
    for (int i = 0; i < 9; ++i)
        controlRow("FrmInfo", "CmdOption", i, QRect(240, 2520 + 480 * i, 2775, 375), questions[i]);
    controlRow("FrmInfo", "LabInfo", -1, QRect(3600, 3000, 6135, 3615), "");
    controlRow("FrmInfo", "FraConsi", -1, QRect(3840, 3360, 2535, 1695), "");
    controlRow("FrmInfo", "LabConsi", -1, QRect(240, 240, 2055, 855),
               "Clique sur une question pour consulter la réponse",
               testing::look(QStringLiteral("Arial"), 9.75, forms::Bold, 0xFFFFFF));
    controlRow("FrmInfo", "Image1", -1, QRect(480, 1080, -1, -1), nullptr);
    controlRow("FrmInfo", "CmdAnnul", -1, QRect(8280, 7320, 1815, 735), "Retour");
}

// The database is needed because opening the information page reads the wage; the window under
// test is chosen by the row's window name.
void TestApprenti::controls() {
    QFETCH(QString, window);
    testing::FakeServices fake;
    fixture::SmicFolder db({QStringLiteral("1343.77")});
    Form& f = window == QStringLiteral("FrmMenu") ? static_cast<Form&>(Forms::get<FrmMenu>())
                                                  : static_cast<Form&>(Forms::get<FrmInfo>());
    f.show();
    // An empty string means every row matched; otherwise the differences are printed with the
    // failure.
    const QString differs = testing::controlDiffers(&f);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// Walks from menu to page, back to menu, to the first quiz and back to menu, recording after each
// step which window is showing.
void TestApprenti::menuOpensPagesAndComesBack() {
    testing::FakeServices fake;
    fixture::SmicFolder db({QStringLiteral("1344")});
    auto& menu = Forms::get<FrmMenu>();
    QStringList seen;
    const bool ok = testing::runScript([&] { menu.showModal(); },
        {[&] {
             QCOMPARE(menu.CmdOption[0]->caption(), QStringLiteral("M'informer sur l'apprentissage"));
             QCOMPARE(menu.CmdOption[1]->caption(), QStringLiteral("Tester mes connaissances"));
             QCOMPARE(menu.CmdAnnul->caption(), QStringLiteral("Retour"));
             testing::click(menu.CmdOption[0]);
         },
         [&] {
             // The menu must be hidden while the page is showing.
             if (!menu.isVisible() && Forms::get<FrmInfo>().isVisible()) seen << QStringLiteral("info");
             testing::click(Forms::get<FrmInfo>().CmdAnnul);
         },
         [&] {
             if (menu.isVisible()) seen << QStringLiteral("menu");
             testing::click(menu.CmdOption[1]);
         },
         [&] {
             if (!menu.isVisible() && Forms::get<apprenti::FrmTest0>().isVisible()) seen << QStringLiteral("quiz");
             // Closing FrmTest0 by its close box must bring the menu back without any message and
             // must unload the quiz.
             Forms::get<apprenti::FrmTest0>().close();  // the close box, without a question
         },
         [&] {
             if (menu.isVisible()) seen << QStringLiteral("menu");
             QVERIFY(!Forms::exists<apprenti::FrmTest0>());
             testing::click(menu.CmdAnnul);
         }});
    QVERIFY(ok);
    // The order proves that each window replaced the previous one and that the menu came back each
    // time.
    QCOMPARE(seen, (QStringList{"info", "menu", "quiz", "menu"}));
    QVERIFY(fake.messages.isEmpty());
    QVERIFY(!Forms::exists<FrmMenu>());
}

void TestApprenti::retourOnMenuEndsRun() {
    // The whole program: introduction, OK, the menu opened and left several
    // times; one "Retour" (or the close box) ends the run.
    for (bool closeBox : {false, true}) {
        // The reset is done inside the loop because init runs once per test function, not once per
        // pass.
        testing::resetProgram();
        testing::FakeServices fake;
        fixture::SmicFolder db({QStringLiteral("1344")});
        // Counting the steps proves that all six ran, so the final Retour or close box was
        // reached.
        int steps = 0;
        const bool ok = testing::runScript([] { shell::runActivity(apprenti::activity()); },
            {[&] { testing::click(Forms::get<shell::FrmIntro>().CmdOK); ++steps; },
             [&] { testing::click(Forms::get<FrmMenu>().CmdOption[0]); ++steps; },
             [&] { testing::click(Forms::get<FrmInfo>().CmdAnnul); ++steps; },
             [&] { testing::click(Forms::get<FrmMenu>().CmdOption[0]); ++steps; },
             [&] { testing::click(Forms::get<FrmInfo>().CmdAnnul); ++steps; },
             [&] {
                 auto& menu = Forms::get<FrmMenu>();
                 QVERIFY(menu.isVisible());
                 QVERIFY(!Forms::get<shell::FrmIntro>().isVisible());
                 if (closeBox) menu.close();
                 else testing::click(menu.CmdAnnul);
                 ++steps;
             }});
        QVERIFY(ok);
        QCOMPARE(steps, 6);
        // Ending from the menu also unloads the introduction window.
        QVERIFY(!Forms::exists<shell::FrmIntro>());
    }
}

void TestApprenti::suiteDataPay() {
    // The suite's own wage table: the page reads it and writes its quarter.
    testing::FakeServices fake;
    // Only Chemin is pointed at the suite's folder; the current folder is left as it is.
    apprenti::ModApprenti.Chemin = fixture::suiteFolder();
    const bool ok = onInfoPage({[&] {
        auto& info = Forms::get<FrmInfo>();
        testing::click(info.CmdOption[8]);
        // 455,76 is the quarter of 1823.0312, the same wage as the last payFormats row; on failure
        // the caption is printed.
        QVERIFY2(info.LabInfo->caption().contains(QStringLiteral("soit 455,76 euros")), qPrintable(info.LabInfo->caption()));
        testing::snap(&info, QStringLiteral("Apprenti"), QStringLiteral("11-info-pay-suite-data"));
        testing::click(info.CmdAnnul);
    }});
    QVERIFY(ok);
}

// Expected sizes in pixels of each picture found under apprenticeship/.
void TestApprenti::picturesAtTheirSizes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("menu") << "menu" << QSize(625, 493);
    QTest::newRow("info") << "info" << QSize(800, 600);
    QTest::newRow("quiz0") << "quiz0" << QSize(778, 474);
    QTest::newRow("quiz1") << "quiz1" << QSize(778, 474);
    QTest::newRow("quiz2") << "quiz2" << QSize(778, 474);
    QTest::newRow("pencil") << "pencil" << QSize(23, 80);
    QTest::newRow("steps") << "steps" << QSize(798, 558);
    QTest::newRow("tick") << "tick" << QSize(15, 15);
    QTest::newRow("cross") << "cross" << QSize(15, 15);
    QTest::newRow("point") << "point" << QSize(16, 16);
    QTest::newRow("figure") << "figure" << QSize(32, 32);
    QTest::newRow("door") << "door" << QSize(32, 32);
}

void TestApprenti::picturesAtTheirSizes() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QPixmap pm = pics::picture(QStringLiteral("apprenticeship/") + name);
    QCOMPARE(pm.size(), size);
}

// Runs the whole program once and saves snapshots of the introduction, the menu, the hint page and
// six answers, numbered in the order they are taken.
void TestApprenti::gallery() {
    testing::FakeServices fake;
    fixture::SmicFolder db({QStringLiteral("1343.77")});
    const QString P = QStringLiteral("Apprenti");
    const bool ok = testing::runScript([] { shell::runActivity(apprenti::activity()); },
        {[&] {
             testing::snap(&Forms::get<shell::FrmIntro>(), P, "00-introduction");
             testing::click(Forms::get<shell::FrmIntro>().CmdOK);
         },
         [&] {
             testing::snap(&Forms::get<FrmMenu>(), P, "01-menu");
             testing::click(Forms::get<FrmMenu>().CmdOption[0]);
         },
         [&] {
             auto& info = Forms::get<FrmInfo>();
             testing::snap(&info, P, "02-info-hint");
             for (int i : {0, 4, 5, 6, 7, 8}) {
                 testing::click(info.CmdOption[i]);
                 testing::snap(&info, P, QStringLiteral("03-info-answer-%1").arg(i));
             }
             testing::click(info.CmdAnnul);
         },
         [&] { testing::click(Forms::get<FrmMenu>().CmdAnnul); }});
    QVERIFY(ok);
}

// QTEST_MAIN builds the application and runs every private slot, calling init before each one.
QTEST_MAIN(TestApprenti)
#include "test_apprenti.moc"
