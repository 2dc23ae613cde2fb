// The school-jobs board, driven with real mouse drags.
#include "assets/common/pictures.h"
#include "forms/design.h"
#include "schooljobs/varnok.h"
#include "testing/testing.h"

#include <QPainter>
#include <QtTest>

using namespace forms;
using varnok::FrmMain;

namespace {

const QString kBr = QStringLiteral("\r\n");

// Job names of persons 0 to 11, in index order. Persons 0–5 are right for boxes 0–5 of the first
// stage, and persons 6–11 for boxes 0–5 of the second.
const QStringList kJobs = {"Documentaliste", "Médecin scolaire", "Principal", "Directeur SEGPA",
                           "Conseiller d'orientation", "Gardien", "Conseiller d'éducation", "Agent d'entretien",
                           "Professeur", "Cuisinier", "Assistant social", "Infirmier"};

// Pixel geometry of the control's widget, relative to its parent.
QRect at(Control* c) { return c->widget()->geometry(); }

// Drops person i on box k (its name band).
void drop(FrmMain& f, int person, int box) { testing::dragDrop(f.LabAttrap[person], f.LabRecep[box]); }

// Five rounds of event processing, so that posted input, and any events it posts in turn, are
// handled before the checks.
void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Plays a whole game: each stage's persons in a given order, with wrong
// drops first where asked.
void playStage(FrmMain& f, int stage, const QList<int>& order) {
    // Person k + 6 × stage is the right person for box k. For example, stage 1 with k = 3 drops
    // person 9 on box 3. The order decides which drop comes last and so ends the stage.
    for (int k : order) drop(f, k + 6 * stage, k);
}

} // namespace

class TestVarnok : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so no test sees the board or counters left by
    // the one before.
    void init() { testing::resetProgram(); }
    void boardControls_data();
    void boardControls();
    void boardAtLoad();
    void controlTable_data();
    void controlTable();
    void rightDropHeldThenPlaced();
    void firstStageEndsWithNotice();
    void secondStagePersonIsWrongInFirstStage();
    void wrongDropOnFilledBoxKeepsItsPerson();
    void dropsElsewhereDoNothing();
    void dropOnFaceReachesItsBox();
    void results_data();
    void results();
    void recommencerResets();
    void retourAsksFirst();
    void inputQueuedDuringNoticeIsDropped();
    void clickQueuedDuringLastDropIsDropped();
    void closeBoxDuringLastDrop();
    void introThenBoard();
    void gallery();
};

// The board's control table, at load: the persons and their names, the
// boxes of the first stage, the instruction, the score frame.
void TestVarnok::boardControls_data() {
    // Sets up the data columns; each controlRow below adds one expected control, which
    // boardControls checks against the shown board.
    testing::controlColumns();
    using testing::controlRow;
    // Each person has an upper or lower row, a left edge and width (in twips) shared by its catch
    // label and its name label, and the left edge of its portrait.
    struct P { bool upper; int left, width, portraitLeft; };
    const P persons[12] = {{false, 4440, 1335, 4920}, {false, 2760, 1455, 3240}, {true, 4080, 1335, 4560},
                           {false, 7560, 1455, 8040}, {false, 720, 1815, 1320},  {false, 9240, 1575, 9840},
                           {true, 7560, 1815, 8160},  {true, 2280, 1575, 2880},  {true, 720, 1335, 1200},
                           {false, 6000, 1215, 6360}, {true, 5640, 1695, 6240},  {true, 9600, 1575, 10080}};
    for (int i = 0; i < 12; ++i) {
        const P& p = persons[i];
        // The catch label is 735 twips tall and covers the 480 portrait plus the 255 name band.
        // For an upper person: top 1440, name at 1920, 1440 + 735 = 2175 = 1920 + 255.
        const int top = p.upper ? 1440 : 2280;
        controlRow("FrmMain", "LabAttrap", i, QRect(p.left, top, p.width, 735), "");
        controlRow("FrmMain", "ImaPerso", i, QRect(p.portraitLeft, top, 480, 480), nullptr);
        controlRow("FrmMain", "LabPerso", i, QRect(p.left, p.upper ? 1920 : 2760, p.width, 255),
                   kJobs[i].toUtf8().constData());
    }
    // Left edges of the six face pictures under the boxes; their top is 4680.
    const int ctrl[6] = {240, 2160, 4080, 6120, 8160, 10080};
    // Stage-one descriptions in box order, with the "\r\n" breaks that the captions hold.
    const QStringList stage1 = {
        "Responsable du CDI. \r\nOrganise les prêts des livres, aide à la recherche des documents et au travail personnel.",
        "Effectue les visites médicales, les vaccinations obligatoires. Donne son avis pour l'orientation des élèves.",
        "Organise la vie du collège dont il est responsable : emploi du temps, conseil d'administration, conseils de classes...",
        "Est responsable de la SEGPA. Coordonne les \r\nles activités des enseignants, s'occupe de la scolarité des élèves.",
        "Aide les élèves à choisir une orientation, en les aidant à mieux se connaître, à mieux connaître les métiers et les études.",
        "Assure l'ouverture et la fermeture du collège, accueille et guide les visiteurs, s'occupe du standard téléphonique.",
    };
    for (int k = 0; k < 6; ++k) {
        controlRow("FrmMain", "ImaRecept", k, QRect(-1, -1, -1, -1), nullptr);
        controlRow("FrmMain", "LabRecep", k, QRect(-1, -1, -1, -1), "?");
        controlRow("FrmMain", "ImaCtrl", k, QRect(ctrl[k], 4680, -1, -1), nullptr);
        controlRow("FrmMain", "LabInfo", k, QRect(-1, -1, -1, -1), stage1[k].toUtf8().constData());
    }
    controlRow("FrmMain", "ImaQuest", -1, QRect(1680, 3960, 480, 480), nullptr);
    controlRow("FrmMain", "ImaBon", -1, QRect(3600, 3960, 525, 510), nullptr);
    controlRow("FrmMain", "ImaMauvais", -1, QRect(5640, 4080, 480, 480), nullptr);
    controlRow("FrmMain", "Label1", -1, QRect(1080, 3360, 7935, 375),
               "Attrape les personnages avec la souris et déplace les dans la bonne case");
    controlRow("FrmMain", "Image1", -1, QRect(360, 3360, 480, 480), nullptr);
    controlRow("FrmMain", "LabContinu", -1, QRect(9240, 3480, 2415, 375), "Bien. On continue...");
    controlRow("FrmMain", "CmdRetour", -1, QRect(9840, 7200, 1815, 615), "Retour");
    controlRow("FrmMain", "PictRetour", -1, QRect(11040, 7260, 495, 495), nullptr);
    controlRow("FrmMain", "FraScore", -1, QRect(4320, 2760, 3495, 2175), "Résultats");
    controlRow("FrmMain", "LabEval", -1, QRect(480, 360, 2655, 375), "EXCELLENT");
    controlRow("FrmMain", "LabComm", -1, QRect(480, 840, 2655, 615), nullptr);
    controlRow("FrmMain", "CmdRecomm", -1, QRect(-1, -1, -1, -1), "Recommencer");
    controlRow("FrmMain", "CmdQuit", -1, QRect(-1, -1, -1, -1), "Quitter");
}

void TestVarnok::boardControls() {
    auto& f = Forms::get<FrmMain>();
    f.show();
    // Empty when every row matches; otherwise the text lists the differences and becomes the
    // failure message.
    const QString differs = testing::controlDiffers(&f);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// The board as it opens: the window, its looks, pictures and drags.
void TestVarnok::boardAtLoad() {
    auto& f = Forms::get<FrmMain>();
    f.show();
    QCOMPARE(f.caption(), QStringLiteral("Ostral5"));
    // Twips turned into pixels at 15 twips each: 11985 × 7950 twips is 799 × 530 pixels.
    QCOMPARE(f.size(), QSize(px(11985), px(7950)));
    // The window has neither a minimize nor a maximize button.
    QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(f.LabPerso[i]->foreColor(), bgr(0x00FFFF));
        QCOMPARE(f.LabPerso[i]->backColor(), bgr(0xC00000));
        QVERIFY(f.LabPerso[i]->border());
        QVERIFY(f.LabAttrap[i]->transparent());
        // Each catch label is transparent and starts a drag on its own, which is what
        // testing::dragDrop uses.
        QVERIFY(f.LabAttrap[i]->dragMode == DragMode::Automatic);
        // Portraits are 32 × 32 pixel pictures.
        QCOMPARE(f.ImaPerso[i]->picture().size(), QSize(32, 32));
    }
    // The boxes, to the pixel.
    const QRect recept[6] = {{780, 4120, 480, 480}, {2680, 4120, 480, 480}, {4680, 4120, 480, 480},
                             {6720, 4120, 480, 480}, {8760, 4120, 480, 480}, {10680, 4125, 480, 480}};
    const QRect bands[6] = {{210, 4730, 1485, 480}, {2145, 4740, 1485, 495}, {4140, 4740, 1485, 495},
                            {6170, 4770, 1485, 495}, {8180, 4770, 1485, 495}, {10100, 4770, 1485, 495}};
    const QRect infos[6] = {{210, 5280, 1485, 1575}, {2150, 5300, 1485, 1575}, {4140, 5300, 1485, 1575},
                            {6160, 5310, 1485, 1575}, {8190, 5320, 1485, 1575}, {10110, 5320, 1485, 1575}};
    for (int k = 0; k < 6; ++k) {
        const QRect& r = recept[k];
        QCOMPARE(at(f.ImaRecept[k]), pxRect(r.x(), r.y(), r.width(), r.height()));
        const QRect& b = bands[k];
        QCOMPARE(at(f.LabRecep[k]), pxRect(b.x(), b.y(), b.width(), b.height()));
        const QRect& i = infos[k];
        QCOMPARE(at(f.LabInfo[k]), pxRect(i.x(), i.y(), i.width(), i.height()));
        // Every box starts out showing the question picture.
        QCOMPARE(f.ImaRecept[k]->picture().toImage(), f.ImaQuest->picture().toImage());
        QVERIFY(f.ImaCtrl[k]->picture().isNull());
        QCOMPARE(f.LabInfo[k]->backColor(), bgr(0x000080));
    }
    // These are hidden at load. ImaQuest and ImaMauvais serve as picture sources that the boxes
    // and faces copy.
    for (Control* c : std::initializer_list<Control*>{f.ImaQuest, f.ImaBon, f.ImaMauvais, f.LabContinu, f.FraScore})
        QVERIFY(!c->visible());
    QCOMPARE(f.ImaBon->picture().size(), QSize(35, 34));
    // Tour 0 is the first stage; no errors yet.
    QCOMPARE(f.Tour, 0);
    QCOMPARE(f.NbErreurs, 0);
}

// Every control of the window, the persons, the boxes and the result frame
// with what it holds, as the window's control table places them.
void TestVarnok::controlTable_data() {
    testing::controlColumns();
    using testing::controlRow;
    // Places go through whole pixels (15 twips each).
    auto grid = [](int l, int t, int w, int h) {
        return QRect(twips(px(l)), twips(px(t)), twips(px(w)), twips(px(h)));
    };
    const char* stage1[6] = {
        "Responsable du CDI. \r\nOrganise les prêts des livres, aide à la recherche des documents et au travail "
        "personnel.",
        "Effectue les visites médicales, les vaccinations obligatoires. Donne son avis pour l'orientation des élèves.",
        "Organise la vie du collège dont il est responsable : emploi du temps, conseil d'administration, conseils de "
        "classes...",
        "Est responsable de la SEGPA. Coordonne les \r\nles activités des enseignants, s'occupe de la scolarité des "
        "élèves.",
        "Aide les élèves à choisir une orientation, en les aidant à mieux se connaître, à mieux connaître les métiers "
        "et les études.",
        "Assure l'ouverture et la fermeture du collège, accueille et guide les visiteurs, s'occupe du standard "
        "téléphonique."};
    controlRow("FrmMain", "ImaPerso", 0, grid(4920, 2280, 480, 480), "");
    controlRow("FrmMain", "LabPerso", 0, grid(4440, 2760, 1335, 255), "Documentaliste");
    controlRow("FrmMain", "LabAttrap", 0, grid(4440, 2280, 1335, 735), "");
    controlRow("FrmMain", "ImaPerso", 1, grid(3240, 2280, 480, 480), "");
    controlRow("FrmMain", "LabPerso", 1, grid(2760, 2760, 1455, 255), "Médecin scolaire");
    controlRow("FrmMain", "LabAttrap", 1, grid(2760, 2280, 1455, 735), "");
    controlRow("FrmMain", "ImaPerso", 2, grid(4560, 1440, 480, 480), "");
    controlRow("FrmMain", "LabPerso", 2, grid(4080, 1920, 1335, 255), "Principal");
    controlRow("FrmMain", "LabAttrap", 2, grid(4080, 1440, 1335, 735), "");
    controlRow("FrmMain", "ImaPerso", 3, grid(8040, 2280, 480, 480), "");
    controlRow("FrmMain", "LabPerso", 3, grid(7560, 2760, 1455, 255), "Directeur SEGPA");
    controlRow("FrmMain", "LabAttrap", 3, grid(7560, 2280, 1455, 735), "");
    controlRow("FrmMain", "ImaPerso", 4, grid(1320, 2280, 480, 480), "");
    controlRow("FrmMain", "LabPerso", 4, grid(720, 2760, 1815, 255), "Conseiller d'orientation");
    controlRow("FrmMain", "LabAttrap", 4, grid(720, 2280, 1815, 735), "");
    controlRow("FrmMain", "ImaPerso", 5, grid(9840, 2280, 480, 480), "");
    controlRow("FrmMain", "LabPerso", 5, grid(9240, 2760, 1575, 255), "Gardien");
    controlRow("FrmMain", "LabAttrap", 5, grid(9240, 2280, 1575, 735), "");
    controlRow("FrmMain", "ImaPerso", 6, grid(8160, 1440, 480, 480), "");
    controlRow("FrmMain", "LabPerso", 6, grid(7560, 1920, 1815, 255), "Conseiller d'éducation");
    controlRow("FrmMain", "LabAttrap", 6, grid(7560, 1440, 1815, 735), "");
    controlRow("FrmMain", "ImaPerso", 7, grid(2880, 1440, 480, 480), "");
    controlRow("FrmMain", "LabPerso", 7, grid(2280, 1920, 1575, 255), "Agent d'entretien");
    controlRow("FrmMain", "LabAttrap", 7, grid(2280, 1440, 1575, 735), "");
    controlRow("FrmMain", "ImaPerso", 8, grid(1200, 1440, 480, 480), "");
    controlRow("FrmMain", "LabPerso", 8, grid(720, 1920, 1335, 255), "Professeur");
    controlRow("FrmMain", "LabAttrap", 8, grid(720, 1440, 1335, 735), "");
    controlRow("FrmMain", "ImaPerso", 9, grid(6360, 2280, 480, 480), "");
    controlRow("FrmMain", "LabPerso", 9, grid(6000, 2760, 1215, 255), "Cuisinier");
    controlRow("FrmMain", "LabAttrap", 9, grid(6000, 2280, 1215, 735), "");
    controlRow("FrmMain", "ImaPerso", 10, grid(6240, 1440, 480, 480), "");
    controlRow("FrmMain", "LabPerso", 10, grid(5640, 1920, 1695, 255), "Assistant social");
    controlRow("FrmMain", "LabAttrap", 10, grid(5640, 1440, 1695, 735), "");
    controlRow("FrmMain", "ImaPerso", 11, grid(10080, 1440, 480, 480), "");
    controlRow("FrmMain", "LabPerso", 11, grid(9600, 1920, 1575, 255), "Infirmier");
    controlRow("FrmMain", "LabAttrap", 11, grid(9600, 1440, 1575, 735), "");
    controlRow("FrmMain", "ImaRecept", 0, grid(780, 4120, 480, 480), "");
    controlRow("FrmMain", "ImaRecept", 1, grid(2680, 4120, 480, 480), "");
    controlRow("FrmMain", "ImaRecept", 2, grid(4680, 4120, 480, 480), "");
    controlRow("FrmMain", "ImaRecept", 3, grid(6720, 4120, 480, 480), "");
    controlRow("FrmMain", "ImaRecept", 4, grid(8760, 4120, 480, 480), "");
    controlRow("FrmMain", "ImaRecept", 5, grid(10680, 4125, 480, 480), "");
    controlRow("FrmMain", "LabRecep", 0, grid(210, 4730, 1485, 480), "?");
    controlRow("FrmMain", "LabRecep", 1, grid(2145, 4740, 1485, 495), "?");
    controlRow("FrmMain", "LabRecep", 2, grid(4140, 4740, 1485, 495), "?");
    controlRow("FrmMain", "LabRecep", 3, grid(6170, 4770, 1485, 495), "?");
    controlRow("FrmMain", "LabRecep", 4, grid(8180, 4770, 1485, 495), "?");
    controlRow("FrmMain", "LabRecep", 5, grid(10100, 4770, 1485, 495), "?");
    controlRow("FrmMain", "ImaCtrl", 0, grid(240, 4680, 495, 495), "");
    controlRow("FrmMain", "ImaCtrl", 1, grid(2160, 4680, 495, 495), "");
    controlRow("FrmMain", "ImaCtrl", 2, grid(4080, 4680, 495, 495), "");
    controlRow("FrmMain", "ImaCtrl", 3, grid(6120, 4680, 495, 495), "");
    controlRow("FrmMain", "ImaCtrl", 4, grid(8160, 4680, 495, 495), "");
    controlRow("FrmMain", "ImaCtrl", 5, grid(10080, 4680, 495, 495), "");
    controlRow("FrmMain", "LabInfo", 0, grid(210, 5280, 1485, 1575), stage1[0]);
    controlRow("FrmMain", "LabInfo", 1, grid(2150, 5300, 1485, 1575), stage1[1]);
    controlRow("FrmMain", "LabInfo", 2, grid(4140, 5300, 1485, 1575), stage1[2]);
    controlRow("FrmMain", "LabInfo", 3, grid(6160, 5310, 1485, 1575), stage1[3]);
    controlRow("FrmMain", "LabInfo", 4, grid(8190, 5320, 1485, 1575), stage1[4]);
    controlRow("FrmMain", "LabInfo", 5, grid(10110, 5320, 1485, 1575), stage1[5]);
    controlRow("FrmMain", "ImaQuest", -1, grid(1680, 3960, 480, 480), "");
    controlRow("FrmMain", "ImaBon", -1, grid(3600, 3960, 525, 510), "");
    controlRow("FrmMain", "ImaMauvais", -1, grid(5640, 4080, 480, 480), "");
    controlRow("FrmMain", "Label1", -1, grid(1080, 3360, 7935, 375),
               "Attrape les personnages avec la souris et déplace les dans la bonne case",
               testing::look(kMsSansSerif, 9.75, Bold, 0x000080));
    controlRow("FrmMain", "Image1", -1, grid(360, 3360, 480, 480), "");
    controlRow("FrmMain", "LabContinu", -1, grid(9240, 3480, 2415, 375), "Bien. On continue...",
               testing::look(kArial, 12, Bold | Italic, 0xC00000));
    controlRow("FrmMain", "CmdRetour", -1, grid(9840, 7200, 1815, 615), "Retour");
    controlRow("FrmMain", "PictRetour", -1, grid(11040, 7260, 495, 495), "");
    controlRow("FrmMain", "FraScore", -1, grid(4320, 2760, 3495, 2175), "Résultats");
    controlRow("FrmMain", "LabEval", -1, grid(480, 360, 2655, 375), "EXCELLENT", testing::look(kArial, 12, Bold, 0x0000FF));
    // This is the caption the table holds; results checks the text that replaces it at the end of
    // a game.
    controlRow("FrmMain", "LabComm", -1, grid(480, 840, 2655, 615), "Tu as réussi sans erreur",
               testing::look(kArial, 12, Regular, 0x00FFFF));
    controlRow("FrmMain", "CmdRecomm", -1, grid(240, 1680, 1455, 375), "Recommencer");
    controlRow("FrmMain", "CmdQuit", -1, grid(1920, 1680, 1335, 375), "Quitter");
}

void TestVarnok::controlTable() {
    // The fake records pauses, beeps and messages, supplies queued answers, and calls onPause at
    // each pause, so the tests can look at the board while a face is shown.
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    const QString wrong = testing::controlDiffers(&f);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// The smiling face for 2 seconds, the person still in the pool; then the
// person is in the box and gone from the pool.
void TestVarnok::rightDropHeldThenPlaced() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    // The window must be painted before shownPixels can grab real pixels.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::processEvents();
    // The face is drawn at ImaCtrl[2]'s top-left corner, at the smiling picture's size of 35 × 34.
    const QRect place(at(f.ImaCtrl[2]).topLeft(), QSize(35, 34));
    // The expected face is the board's pixels before the drop with the smiling picture painted
    // over them, so any transparent parts keep the background.
    QImage expected = testing::shownPixels(&f).copy(place);
    {
        QPainter p(&expected);
        p.drawPixmap(0, 0, pics::picture(QStringLiteral("schooljobs/smiling")));
    }
    QImage face;
    bool inPool = false;
    // Runs during the pause, while the face is up and the person is still in the pool.
    fake.onPause = [&](float) {
        face = testing::shownPixels(&f).copy(place);
        inPool = f.LabPerso[2]->isVisible();
    };
    drop(f, 2, 2);
    // A right drop makes exactly one pause, of 2 seconds.
    QCOMPARE(fake.pauses, QList<float>{2});
    QVERIFY(inPool);
    QVERIFY(!face.isNull());
    QCOMPARE(face, expected);
    // Once the pause ends, the face is cleared and the box takes the person's name, portrait and
    // place.
    QVERIFY(f.ImaCtrl[2]->picture().isNull());
    QCOMPARE(f.LabRecep[2]->caption(), QStringLiteral("Principal"));
    QCOMPARE(f.ImaRecept[2]->picture().toImage(), pics::picture(QStringLiteral("schooljobs/person2")).toImage());
    QVERIFY(!f.ImaPerso[2]->isVisible() && !f.LabPerso[2]->isVisible() && !f.LabAttrap[2]->isVisible());
    QCOMPARE(fake.beeps, 0);
}

void TestVarnok::firstStageEndsWithNotice() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::processEvents();
    // Fills five boxes and leaves box 2, so that the next drop is the one that ends the stage;
    // Tour is still 0.
    playStage(f, 0, {5, 0, 3, 1, 4});
    QCOMPARE(f.Tour, 0);
    QImage notice;
    fake.onPause = [&](float) {
        if (f.LabContinu->isVisible()) notice = testing::shownPixels(&f).copy(at(f.LabContinu));
    };
    drop(f, 2, 2);
    // Seven 2-second pauses: the five earlier faces, the last drop's face, and the notice.
    QCOMPARE(fake.pauses, QList<float>(7, 2.0f));
    // The notice was painted: dark blue letters on the board.
    int blue = 0;
    // Counts the pixels in the notice's letter colour; more than 30 means text was painted, not
    // just the background.
    for (int y = 0; y < notice.height(); ++y)
        for (int x = 0; x < notice.width(); ++x)
            if (notice.pixelColor(x, y) == bgr(0xC00000)) ++blue;
    QVERIFY(blue > 30);
    QVERIFY(!f.LabContinu->isVisible());
    QCOMPARE(f.Tour, 1);
    const QStringList stage2 = {
        "Est chargé du contrôle de la présence des élèves, de la discipline. Aide les élèves dans leur vie quotidienne au collège.",
        "Entretient les locaux, les maintient propres, assure le service à la cantine, nettoie la cour et s'occupe des espaces verts...",
        "Enseigne une ou plusieurs disciplines, aide et conseille les élèves, participe aux conseils de classes...",
        "Participe à l'élaboration des menus, prépare les plats pour les élèves et les professeurs à la cantine.",
        "Aide les élèves à résoudre leurs problèmes personnels, au collège ou dans leur famille. Donne son avis dans l'équipe éducative.",
        "Assure les soins d'urgence, aide le médecin dans le suivi des dossiers médicaux, organise des séances d'information sur la santé.",
    };
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(f.LabRecep[k]->caption(), QStringLiteral("?"));
        QCOMPARE(f.ImaRecept[k]->picture().toImage(), f.ImaQuest->picture().toImage());
        QCOMPARE(f.LabInfo[k]->caption(), stage2[k]);
    }
    // Stage-one persons 0–5 have left the pool; only persons 6–11 remain.
    for (int i = 0; i < 12; ++i) QCOMPARE(f.LabAttrap[i]->isVisible(), i >= 6);
    // The second stage is judged with persons 6 to 11.
    drop(f, 0 + 6, 0);
    QCOMPARE(f.LabRecep[0]->caption(), QStringLiteral("Conseiller d'éducation"));
    QCOMPARE(f.NbErreurs, 0);
}

void TestVarnok::secondStagePersonIsWrongInFirstStage() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    QImage face;
    fake.onPause = [&](float) { face = f.ImaCtrl[0]->picture().toImage(); };
    // Person 6 belongs to the second stage, so on this stage's box 0 the drop is wrong.
    drop(f, 6, 0);  // the education adviser, on the first stage's box 0
    drop(f, 1, 0);
    // Each wrong drop beeps, counts one error and shows a 2-second face.
    QCOMPARE(fake.beeps, 2);
    QCOMPARE(f.NbErreurs, 2);
    QCOMPARE(fake.pauses, (QList<float>{2, 2}));
    // The face taken during the last pause is the "wrong" picture.
    QCOMPARE(face, f.ImaMauvais->picture().toImage());
    QVERIFY(f.ImaCtrl[0]->picture().isNull());
    QCOMPARE(f.LabRecep[0]->caption(), QStringLiteral("?"));
    QCOMPARE(f.ImaRecept[0]->picture().toImage(), f.ImaQuest->picture().toImage());
    // Wrongly dropped persons go back to the pool.
    QVERIFY(f.LabAttrap[6]->isVisible() && f.LabAttrap[1]->isVisible());
}

void TestVarnok::wrongDropOnFilledBoxKeepsItsPerson() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    drop(f, 4, 4);
    // Person 3 on the already-filled box 4 counts an error; the box keeps person 4.
    drop(f, 3, 4);
    QCOMPARE(f.NbErreurs, 1);
    QCOMPARE(f.LabRecep[4]->caption(), QStringLiteral("Conseiller d'orientation"));
    QCOMPARE(f.ImaRecept[4]->picture().toImage(), pics::picture(QStringLiteral("schooljobs/person4")).toImage());
    QVERIFY(f.LabAttrap[3]->isVisible());
}

void TestVarnok::dropsElsewhereDoNothing() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    // Drops on a description, on another person, on an empty point of the board and on the
    // instruction are not judged: no error, beep or pause.
    testing::dragDrop(f.LabAttrap[0], f.LabInfo[0]);
    testing::dragDrop(f.LabAttrap[0], f.LabAttrap[9]);
    testing::dragDrop(f.LabAttrap[0], &f, QPoint(px(11700), px(3900)));
    testing::dragDrop(f.LabAttrap[0], f.Label1);
    QCOMPARE(f.NbErreurs, 0);
    QCOMPARE(fake.beeps, 0);
    QVERIFY(fake.pauses.isEmpty());
    QVERIFY(f.LabAttrap[0]->isVisible());
    QCOMPARE(f.LabRecep[0]->caption(), QStringLiteral("?"));
}

void TestVarnok::dropOnFaceReachesItsBox() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    // Dropping on a box's face picture or box picture counts as dropping on that box.
    testing::dragDrop(f.LabAttrap[3], f.ImaCtrl[3]);
    QCOMPARE(f.LabRecep[3]->caption(), QStringLiteral("Directeur SEGPA"));
    // Person 5 on box 1's picture is wrong and counts.
    testing::dragDrop(f.LabAttrap[5], f.ImaRecept[1]);
    QCOMPARE(f.NbErreurs, 1);
    testing::dragDrop(f.LabAttrap[1], f.ImaRecept[1]);
    QCOMPARE(f.LabRecep[1]->caption(), QStringLiteral("Médecin scolaire"));
}

void TestVarnok::results_data() {
    // Each pair, for example {7, 2}, is one wrong drop of person 7 on box 2; the second-stage
    // person is wrong in the first stage.
    QTest::addColumn<QList<int>>("wrong");  // (person, box) pairs dropped wrong in the first stage
    QTest::addColumn<QString>("eval");
    QTest::addColumn<QString>("comment");
    QTest::newRow("none") << QList<int>{} << "EXCELLENT" << "Tu as réussi sans aucune erreur !";
    QTest::newRow("one") << QList<int>{7, 2} << "TRES BIEN" << "Tu as réussi malgré 1 erreur.";
    QTest::newRow("three") << QList<int>{0, 1, 11, 5, 2, 3} << "TRES BIEN" << "Tu as réussi malgré 3 erreurs.";
}

void TestVarnok::results() {
    QFETCH(QList<int>, wrong);
    QFETCH(QString, eval);
    QFETCH(QString, comment);
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    // The wrong drops come first, while every box is still empty.
    for (int i = 0; i + 1 < wrong.size(); i += 2) drop(f, wrong[i], wrong[i + 1]);
    playStage(f, 0, {0, 1, 2, 3, 4, 5});
    // Leaves box 4 of stage two: results must not show yet, and Retour still works.
    playStage(f, 1, {3, 1, 5, 0, 2});
    QVERIFY(!f.FraScore->isVisible());
    QVERIFY(f.CmdRetour->isEnabled());
    // The game's last right drop shows the results and disables Retour; Tour stays at 1.
    playStage(f, 1, {4});
    QVERIFY(f.FraScore->isVisible());
    QCOMPARE(f.LabEval->caption(), eval);
    QCOMPARE(f.LabComm->caption(), comment);
    QVERIFY(!f.CmdRetour->isEnabled());
    QCOMPARE(f.Tour, 1);
    for (int i = 0; i < 12; ++i) QVERIFY(!f.LabAttrap[i]->isVisible());
    // Each wrong pair counts exactly one error and one beep.
    QCOMPARE(f.NbErreurs, int(wrong.size() / 2));
    QCOMPARE(fake.beeps, int(wrong.size() / 2));
}

void TestVarnok::recommencerResets() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    // Person 9 is the second stage's person for box 3, so this drop is wrong: one error before the
    // game is played.
    drop(f, 9, 0);
    playStage(f, 0, {0, 1, 2, 3, 4, 5});
    playStage(f, 1, {0, 1, 2, 3, 4, 5});
    QVERIFY(f.FraScore->isVisible());
    // Recommencer hides the results and restores stage one, persons, boxes and counters.
    testing::click(f.CmdRecomm);
    QVERIFY(!f.FraScore->isVisible());
    QVERIFY(f.CmdRetour->isEnabled());
    QCOMPARE(f.Tour, 0);
    QCOMPARE(f.NbErreurs, 0);
    for (int i = 0; i < 12; ++i)
        QVERIFY(f.ImaPerso[i]->isVisible() && f.LabPerso[i]->isVisible() && f.LabAttrap[i]->isVisible());
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(f.LabRecep[k]->caption(), QStringLiteral("?"));
        QCOMPARE(f.ImaRecept[k]->picture().toImage(), f.ImaQuest->picture().toImage());
        QVERIFY(f.LabInfo[k]->caption() == FrmMain::descriptions(0)[k]);
    }
    QVERIFY(f.LabInfo[0]->caption().startsWith(QStringLiteral("Responsable du CDI.")));
    // A new game, judged from its first stage.
    playStage(f, 0, {0, 1, 2, 3, 4, 5});
    playStage(f, 1, {0, 1, 2, 3, 4, 5});
    QCOMPARE(f.LabEval->caption(), QStringLiteral("EXCELLENT"));
    testing::click(f.CmdQuit);
    QVERIFY(!Forms::exists<FrmMain>() || !Forms::get<FrmMain>().isLoaded());
}

void TestVarnok::retourAsksFirst() {
    testing::FakeServices fake;
    // The first question is answered No.
    fake.answers = {MsgResult::No};
    auto& f = Forms::get<FrmMain>();
    f.show();
    drop(f, 0, 0);
    // Retour asks before leaving; on No the board and the placed person stay.
    testing::click(f.CmdRetour);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QStringLiteral("Veux-tu vraiment quitter avant la fin ?"));
    QCOMPARE(fake.messages[0].title, QStringLiteral("Les métiers du collège"));
    QVERIFY(fake.messages[0].icon == MsgIcon::None);
    QVERIFY(f.isVisible());
    QCOMPARE(f.LabRecep[0]->caption(), QStringLiteral("Documentaliste"));
    testing::click(f.CmdRetour);  // Yes
    QVERIFY(!Forms::exists<FrmMain>() || !Forms::get<FrmMain>().isLoaded());
}

// Input given while the notice shows would act on the second stage, which
// the pupil has not seen yet: it is dropped. Inside a stage, input given
// during a face is handled after it.
void TestVarnok::inputQueuedDuringNoticeIsDropped() {
    testing::FakeServices fake;
    // No is queued in case Retour asked; the test expects it to go unused until the second stage.
    fake.answers = {MsgResult::No};
    auto& f = Forms::get<FrmMain>();
    f.show();
    playStage(f, 0, {0, 1, 2, 3, 4});
    // During the notice's pause, a click on Retour and a drag of person 6 onto box 0 are posted;
    // both must be discarded.
    fake.onPause = [&](float) {
        if (!f.LabContinu->isVisible()) return;
        testing::postClick(f.CmdRetour);
        testing::postDragDrop(f.LabAttrap[6], f.LabRecep[0]);
    };
    drop(f, 5, 5);
    fake.onPause = nullptr;
    settle();
    QCOMPARE(f.Tour, 1);
    QVERIFY(fake.messages.isEmpty());
    // Six faces plus the notice; the discarded input added no pause and made no placement.
    QCOMPARE(fake.pauses.size(), 7);
    QCOMPARE(f.LabRecep[0]->caption(), QStringLiteral("?"));
    QVERIFY(f.LabAttrap[6]->visible());
    // A drag given during a face of the second stage is judged after it.
    bool posted = false;
    // Posts a single drag, at the first pause of the next drop.
    fake.onPause = [&](float) {
        if (posted) return;
        posted = true;
        testing::postDragDrop(f.LabAttrap[7], f.ImaRecept[1]);
    };
    // A right drop; person 7 dropped on box 1's picture during its face is placed after it, adding
    // the second face, for 9 pauses in all.
    drop(f, 6, 0);
    settle();
    QCOMPARE(f.LabRecep[1]->caption(), QStringLiteral("Agent d'entretien"));
    QCOMPARE(fake.pauses.size(), 9);
    // A click on Retour during a stage-two face is handled afterwards: the queued No keeps the
    // board.
    fake.onPause = [&](float) { testing::postClick(f.CmdRetour); };
    drop(f, 8, 2);
    fake.onPause = nullptr;
    settle();
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].title, QStringLiteral("Les métiers du collège"));
    QVERIFY(f.isVisible());
}

// A click on the close box during the last drop's face does not unload the
// board under the drop's handler: the result shows.
void TestVarnok::closeBoxDuringLastDrop() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    playStage(f, 0, {0, 1, 2, 3, 4, 5});
    playStage(f, 1, {0, 1, 2, 3, 4});
    // The close box is posted while the game's last face is up.
    fake.onPause = [&](float) { testing::postCloseBox(&f); };
    drop(f, 11, 5);
    fake.onPause = nullptr;
    settle();
    // The board is still loaded and the results are shown, so the close request did not end the
    // game mid-drop.
    QVERIFY(f.isLoaded());
    QVERIFY(f.FraScore->isVisible());
    QCOMPARE(f.LabEval->caption(), QStringLiteral("EXCELLENT"));
    // Afterwards the close box unloads the board as ever.
    testing::postCloseBox(&f);
    settle();
    QVERIFY(!Forms::exists<FrmMain>());
}

// A click given during the last drop's face would land on the result's
// buttons: it is dropped.
void TestVarnok::clickQueuedDuringLastDropIsDropped() {
    testing::FakeServices fake;
    auto& f = Forms::get<FrmMain>();
    f.show();
    // Person 8 belongs to the second stage, so on box 0 this drop is one error.
    drop(f, 8, 0);
    playStage(f, 0, {0, 1, 2, 3, 4, 5});
    playStage(f, 1, {0, 1, 2, 3, 4});
    // A click on Recommencer posted during the last face would reset the game; the results and the
    // one error must remain.
    fake.onPause = [&](float) { testing::postClick(f.CmdRecomm); };
    drop(f, 11, 5);
    fake.onPause = nullptr;
    settle();
    QVERIFY(f.FraScore->isVisible());
    QCOMPARE(f.LabComm->caption(), QStringLiteral("Tu as réussi malgré 1 erreur."));
    QCOMPARE(f.NbErreurs, 1);
}

void TestVarnok::introThenBoard() {
    testing::FakeServices fake;
    bool shown = false;
    // The script runs the activity and acts first on the intro, then on the board; ok reports that
    // the run went through.
    const bool ok = testing::runScript([] { shell::runActivity(varnok::activity()); },
        {[&] {
             auto& intro = Forms::get<shell::FrmIntro>();
             QCOMPARE(intro.LabInfo->caption(),
                      QStringLiteral("Au collège, tu rencontres beaucoup d'adultes qui travaillent.\r\n"
                                     "Mais connais-tu bien les métiers de ces personnes ? \r\n\r\n"
                                     "A toi de tester ta connaissance de ces métiers."));
             // OK on the intro opens the board.
             testing::click(intro.CmdOK);
         },
         [&] {
             auto& f = Forms::get<FrmMain>();
             shown = f.isVisible();
             testing::click(f.CmdRetour);  // Yes
         }});
    QVERIFY(ok);
    QVERIFY(shown);
    // Leaving the board ends the program with exit code 0.
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 0);
}

void TestVarnok::gallery() {
    testing::FakeServices fake;
    const bool ok = testing::runScript([] { shell::runActivity(varnok::activity()); },
        {[] {
             // Saves a picture of the window under the program's name and the step's name.
             testing::snap(&Forms::get<shell::FrmIntro>(), "Varnok", "01-intro");
             testing::click(Forms::get<shell::FrmIntro>().CmdOK);
         },
         [&] {
             auto& f = Forms::get<FrmMain>();
             testing::snap(&f, "Varnok", "02-board");
             // Taken during the pause, so the snapshot shows the face.
             fake.onPause = [&](float) { testing::snap(&f, "Varnok", "03-right-drop"); };
             drop(f, 1, 1);
             fake.onPause = [&](float) { testing::snap(&f, "Varnok", "04-wrong-drop"); };
             // Person 7 on box 0 is wrong: the game's single error.
             drop(f, 7, 0);
             fake.onPause = nullptr;
             // With person 1 already placed, this makes four boxes filled.
             playStage(f, 0, {0, 2, 3});
             testing::snap(&f, "Varnok", "05-four-placed");
             fake.onPause = [&](float) {
                 if (f.LabContinu->isVisible()) testing::snap(&f, "Varnok", "06-notice");
             };
             // Filling boxes 4 and 5 ends the stage; the notice is taken while it shows.
             playStage(f, 0, {4, 5});
             fake.onPause = nullptr;
             testing::snap(&f, "Varnok", "07-second-stage");
             // A right second stage after one error gives the one-error result.
             playStage(f, 1, {0, 1, 2, 3, 4, 5});
             testing::snap(&f, "Varnok", "08-result-one-error");
             testing::click(f.CmdRecomm);
             playStage(f, 0, {0, 1, 2, 3, 4, 5});
             playStage(f, 1, {0, 1, 2, 3, 4, 5});
             testing::snap(&f, "Varnok", "09-result-no-error");
             testing::click(f.CmdQuit);
         }});
    QVERIFY(ok);
}

// Builds main, which creates the application and runs every slot of TestVarnok.
QTEST_MAIN(TestVarnok)
#include "test_varnok.moc"
