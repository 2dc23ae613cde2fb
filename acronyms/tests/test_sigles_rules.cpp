// The two boards' data and judging, checked against the boards' own tables:
// which dropped word is right on which slot, what the slot then shows, the
// linking words and the rows.
#include "acronyms/board.h"
#include "acronyms/pages.h"

#include "assets/acronyms/layout.h"
#include "assets/acronyms/pictures.h"
#include "testing/testing.h"

#include <QtTest>

using namespace sigles;

// Checks both boards' tables through QtTest's data-driven slots: each X_data slot fills a table,
// and X runs once per row, reading its columns with QFETCH.
class TestSiglesRules : public QObject {
    Q_OBJECT
private slots:
    void firstBoardJudging_data();
    void firstBoardJudging();
    void secondBoardJudging_data();
    void secondBoardJudging();
    void everyPoolWordFitsSomeSlot();
    void linkingWords_data();
    void linkingWords();
    void rows_data();
    void rows();
    void rowsLieOnTheirDrawnLines();
    void suiteRowIsWinnable();
    void pages_data();
    void pages();
    void pictures();
};

// Slot, dropped caption, word shown ("" = refused).
void TestSiglesRules::firstBoardJudging_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    // "Centre" is accepted on both slot 0 and slot 6, so one pool word can serve two slots.
    QTest::newRow("Centre on CFA") << 0 << "Centre" << "Centre";
    QTest::newRow("Centre on CDI") << 6 << "Centre" << "Centre";
    QTest::newRow("Formation") << 1 << "Formation" << "Formation";
    QTest::newRow("Apprentis") << 2 << "Apprentis" << "Apprentis";
    QTest::newRow("Brevet") << 3 << "Brevet" << "Brevet";
    QTest::newRow("Etudes") << 4 << "Etudes" << "Etudes";
    // On the first board, the word shown is not always the caption: "Professionnel" dropped on
    // slot 5 or slot 11 shows "Professionnelles", while "Infos" on slot 8 shows exactly as
    // dropped.
    QTest::newRow("Professionnel on BEP") << 5 << "Professionnel" << "Professionnelles";
    QTest::newRow("Documentation") << 7 << "Documentation" << "Documentation";
    QTest::newRow("Information") << 8 << "Information" << "Information";
    QTest::newRow("Certificat") << 9 << "Certificat" << "Certificat";
    QTest::newRow("Aptitudes") << 10 << "Aptitudes" << "Aptitudes";
    QTest::newRow("Professionnel on CAP") << 11 << "Professionnel" << "Professionnelles";
    QTest::newRow("prefix is enough") << 8 << "Infos" << "Infos";
    // Refusals: judging is case-sensitive ("centre"), a right word on the wrong slot is refused,
    // and the three-letter "Bre" is not taken for "Brevet".
    QTest::newRow("case counts") << 0 << "centre" << "";
    QTest::newRow("wrong word") << 0 << "Formation" << "";
    QTest::newRow("Etudes on CAP") << 10 << "Etudes" << "";
    QTest::newRow("short caption") << 3 << "Bre" << "";
}

// judge returns the word the slot then shows, or an empty string when the drop is refused.
void TestSiglesRules::firstBoardJudging() {
    QFETCH(int, slot);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QCOMPARE(firstBoard().judge(slot, caption), shown);
}

void TestSiglesRules::secondBoardJudging_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    // Unlike the first board, the second shows exactly the caption: "Professionnel" stays
    // singular, and neither the shorter "Info" nor the longer "Professionnelles" is taken.
    QTest::newRow("Lycée") << 0 << QString::fromUtf8("Lycée") << QString::fromUtf8("Lycée");
    QTest::newRow("Professionnel stays") << 1 << "Professionnel" << "Professionnel";
    QTest::newRow("Centre") << 2 << "Centre" << "Centre";
    QTest::newRow("Information") << 3 << "Information" << "Information";
    QTest::newRow("Orientation on CIO") << 4 << "Orientation" << "Orientation";
    QTest::newRow("Certificat") << 5 << "Certificat" << "Certificat";
    QTest::newRow("Formation") << 6 << "Formation" << "Formation";
    QTest::newRow("Générale") << 7 << QString::fromUtf8("Générale") << QString::fromUtf8("Générale");
    QTest::newRow("prefix is not enough") << 3 << "Info" << "";
    QTest::newRow("longer word") << 1 << "Professionnelles" << "";
    QTest::newRow("case counts") << 7 << QString::fromUtf8("générale") << "";
    // "Information" is right on slot 3 but refused on slot 4, which sits in the same CIO row, so
    // the word must match the slot itself and not just its row.
    QTest::newRow("Information on Orientation") << 4 << "Information" << "";
    // "Etudes" must be refused on every slot from 0 through 9; each row's name carries the slot
    // number, so a failure names the slot.
    for (int k = 0; k < 10; ++k)
        QTest::newRow(qPrintable(QStringLiteral("Etudes on %1").arg(k))) << k << "Etudes" << "";
}

void TestSiglesRules::secondBoardJudging() {
    QFETCH(int, slot);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    // The same check as on the first board, run against the second board's table.
    QCOMPARE(secondBoard().judge(slot, caption), shown);
}

// Every pool word but the second board's "Etudes" fills some slot; every
// slot is filled by some pool word.
void TestSiglesRules::everyPoolWordFitsSomeSlot() {
    // Both directions are checked for each board: every pool word can be placed somewhere, and no
    // slot is left that no pool word can fill.
    for (const BoardDescription* d : {&firstBoard(), &secondBoard()}) {
        // Each pool holds exactly ten words.
        QCOMPARE(int(d->pool.size()), 10);
        for (const PoolWord& w : d->pool) {
            bool fits = false;
            // A word fits if judge gives a non-empty result on any slot; the loop ORs in every
            // slot rather than stopping at the first hit.
            for (int k = 0; k < int(d->wordSlots.size()); ++k) fits |= !d->judge(k, QString::fromUtf8(w.caption)).isEmpty();
            // The one expected misfit is the second board's "Etudes", the word secondBoardJudging
            // expects to be refused on every slot.
            QCOMPARE(fits, !(d == &secondBoard() && QString::fromUtf8(w.caption) == QLatin1String("Etudes")));
        }
        for (int k = 0; k < int(d->wordSlots.size()); ++k) {
            bool filled = false;
            for (const PoolWord& w : d->pool)
                filled |= d->judge(k, QString::fromUtf8(w.caption)) == QString::fromUtf8(d->wordSlots[k].word);
            // On failure, the message is the word of the slot left unfilled.
            QVERIFY2(filled, d->wordSlots[k].word);
        }
    }
}

// Board, index, caption, slots, words they must hold.
void TestSiglesRules::linkingWords_data() {
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("firstWord");
    QTest::addColumn<QString>("secondWord");
    // Row "1/4" below, for example, says the first board's linking 4 is "et d'" between slots 7
    // and 8, "Documentation" and "Information", as in "Centre de Documentation et d'Information".
    QTest::newRow("1/0") << 1 << 0 << "de" << 0 << 1 << "Centre" << "Formation";
    QTest::newRow("1/1") << 1 << 1 << "d'" << 1 << 2 << "Formation" << "Apprentis";
    QTest::newRow("1/2") << 1 << 2 << "d'" << 3 << 4 << "Brevet" << "Etudes";
    QTest::newRow("1/3") << 1 << 3 << "de" << 6 << 7 << "Centre" << "Documentation";
    QTest::newRow("1/4") << 1 << 4 << "et d'" << 7 << 8 << "Documentation" << "Information";
    QTest::newRow("1/5") << 1 << 5 << "d'" << 9 << 10 << "Certificat" << "Aptitudes";
    QTest::newRow("2/0") << 2 << 0 << "d'" << 2 << 3 << "Centre" << "Information";
    QTest::newRow("2/1") << 2 << 1 << "et d'" << 3 << 4 << "Information" << "Orientation";
    QTest::newRow("2/2") << 2 << 2 << "de" << 5 << 6 << "Certificat" << "Formation";
    QTest::newRow("2/3") << 2 << 3 << "pour l'" << 8 << 9 << "Outils" << "Orientation";
}

void TestSiglesRules::linkingWords() {
    QFETCH(int, board);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, firstWord);
    QFETCH(QString, secondWord);
    const BoardDescription& d = board == 1 ? firstBoard() : secondBoard();
    // The linking count is checked on every row: six on the first board, four on the second.
    QCOMPARE(int(d.linkings.size()), board == 1 ? 6 : 4);
    const Linking& l = d.linkings.at(index);
    QCOMPARE(QString::fromUtf8(l.caption), caption);
    QCOMPARE(l.first, first);
    QCOMPARE(l.second, second);
    // The slot indices are tied back to their words, so a renumbered slot table fails here even if
    // the indices in the linking still look valid.
    QCOMPARE(QString::fromUtf8(d.wordSlots.at(first).word), firstWord);
    QCOMPARE(QString::fromUtf8(d.wordSlots.at(second).word), secondWord);
}

// Board, row, acronym, the words its slots must read.
void TestSiglesRules::rows_data() {
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("acronym");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("CFA") << 1 << 0 << "CFA" << QStringList{"Centre", "Formation", "Apprentis"};
    QTest::newRow("BEP") << 1 << 1 << "BEP" << QStringList{"Brevet", "Etudes", "Professionnelles"};
    QTest::newRow("CDI") << 1 << 2 << "CDI" << QStringList{"Centre", "Documentation", "Information"};
    QTest::newRow("CAP") << 1 << 3 << "CAP" << QStringList{"Certificat", "Aptitudes", "Professionnelles"};
    QTest::newRow("LP") << 2 << 0 << "LP" << QStringList{QString::fromUtf8("Lycée"), "Professionnel"};
    QTest::newRow("CIO") << 2 << 1 << "CIO" << QStringList{"Centre", "Information", "Orientation"};
    QTest::newRow("CFG") << 2 << 2 << "CFG" << QStringList{"Certificat", "Formation", QString::fromUtf8("Générale")};
    QTest::newRow("suite") << 2 << 3 << "OSTRAL" << QStringList{"Outils", "Orientation"};
}

void TestSiglesRules::rows() {
    QFETCH(int, board);
    QFETCH(int, row);
    QFETCH(QString, acronym);
    QFETCH(QStringList, words);
    const BoardDescription& d = board == 1 ? firstBoard() : secondBoard();
    // acronyms is indexed by row, the same index that rowSlots takes.
    QCOMPARE(QString::fromUtf8(d.acronyms[row]), acronym);
    QStringList held;
    // rowSlots gives the row's slot indices, and held lists their words in that order; the
    // QStringList comparison is order-sensitive, so "Brevet, Etudes, Professionnelles" in any
    // other order fails.
    for (int k : d.rowSlots(row)) held << QString::fromUtf8(d.wordSlots[k].word);
    QCOMPARE(held, words);
}

// Each slot's word label sits on its row's drawn line, right of the equals
// sign; each drop zone covers its word label and marker.
void TestSiglesRules::rowsLieOnTheirDrawnLines() {
    for (const BoardDescription* d : {&firstBoard(), &secondBoard()}) {
        // Each board has its own line table, kRows1 or kRows2, indexed by each slot's row.
        const acronyms::RowLine* lines = d == &firstBoard() ? acronyms::kRows1 : acronyms::kRows2;
        for (const Slot& s : d->wordSlots) {
            // The word label's top must equal the row line's top exactly.
            QCOMPARE(s.motTop, lines[s.row].top);
            // Neither the drop zone nor the word label may start left of the line's firstLeft.
            QVERIFY(s.deposeLeft >= lines[s.row].firstLeft);
            QVERIFY(s.motLeft >= lines[s.row].firstLeft);
            // The zone's height is a fixed 735 here, not taken from the slot; the marker is
            // checked as a 240 by 240 square inside it.
            const QRect zone(s.deposeLeft, s.deposeTop, s.deposeWidth, 735);
            QVERIFY(zone.contains(QRect(s.markLeft, s.markTop, 240, 240)));
            // QRect::right() is left + width - 1, so the zone must end strictly before kInfoLeft.
            QVERIFY(zone.right() < acronyms::kInfoLeft);
        }
    }
}

// The suite's row: its first word is the pool's word 2 and is new to the
// pool; its second word already serves another slot and fits after "pour l'".
void TestSiglesRules::suiteRowIsWinnable() {
    const BoardDescription& d = secondBoard();
    // Slots 8 and 9 hold the suite's row, row 3 "OSTRAL" in rows_data.
    const QString first = QString::fromUtf8(d.wordSlots[8].word), second = QString::fromUtf8(d.wordSlots[9].word);
    QCOMPARE(QString::fromUtf8(d.pool[2].caption), first);
    // The first word appears in none of slots 0 to 7, so slot 8 is the only slot holding it.
    for (int k = 0; k < 8; ++k) QVERIFY(QString::fromUtf8(d.wordSlots[k].word) != first);
    // The second word must be one of the two words the board already uses elsewhere.
    QVERIFY(second == QLatin1String("Orientation") || second == QLatin1String("Information"));
    // Judging each of the two slots with its own word must give that word back, so the row can be
    // completed.
    QCOMPARE(d.judge(8, first), first);
    QCOMPARE(d.judge(9, second), second);
}

void TestSiglesRules::pages_data() {
    QTest::addColumn<QString>("sigle");
    QTest::addColumn<QString>("text");
    // The heading and the body of each page are separated by a blank line written as two CR LF
    // pairs.
    const QString br = QStringLiteral("\r\n\r\n");
    QTest::newRow("CFA") << "CFA" << QString::fromUtf8(
        "CFA = Centre de Formation d'Apprentis") + br + QString::fromUtf8(
        "Les CFA sont les centres où l'on suit les cours lorsque l'on prépare son diplôme par apprentissage");
    QTest::newRow("BEP") << "BEP" << QString::fromUtf8("BEP = Brevet d'Etudes Professionnelles") + br +
        QString::fromUtf8("Le BEP est un diplôme professionnel qui se prépare en 2 ans, soit en lycée professionnel, "
                          "soit en CFA lorsque l'on est apprenti.");
    QTest::newRow("CDI") << "CDI" << QString::fromUtf8("CDI = Centre de Documentation et d'Information") + br +
        QString::fromUtf8("Le CDI est le lieu, au collège, où l'on peut trouver des livres, des documents, par "
                          "exemple sur les métiers et les écoles.");
    QTest::newRow("CAP") << "CAP" << QString::fromUtf8("CAP = Certificat d'Aptitudes professionnelles") + br +
        QString::fromUtf8("Le CAP est le premier diplôme professionnel que l'on peut préparer après la 3ème.Sa "
                          "préparation dure 2 ans, parfois 3, en lycée professionnel ou au CFA.");
    QTest::newRow("LP") << "LP" << QString::fromUtf8("LP = Lycée Professionnel") + br +
        QString::fromUtf8("C'est le lycée des métiers. En général, chaque LP prépare plusieurs diplômes (CAP, BEP, "
                          "Bac professionnel). La scolarité se déroule un peu comme au collège pour les horaires, "
                          "mais avec beaucoup de cours pratiques et des stages en entreprise.");
    QTest::newRow("CIO") << "CIO" << QString::fromUtf8("CIO = Centre d'Information et d'Orientation") + br +
        QString::fromUtf8("Le CIO est un lieu où l'on peut s'informer sur les métiers, sur les écoles. On peut y "
                          "rencontrer des conseillers d'orientation-psychologues, pour être aidé dans ses projets "
                          "scolaires et professionnels.");
    QTest::newRow("CFG") << "CFG" << QString::fromUtf8("CFG = Certificat de Formation Générale") + br +
        QString::fromUtf8("Le CFG est le premier niveau de diplôme de formation générale de l'Education Nationale. "
                          "Il certifie que l'on a les capacités de base pour s'insérer dans la société et  pour "
                          "commencer sa formation professionnelle.");
    // Lookup is case-sensitive: "cap" gets a null QString, as does an acronym with no page.
    QTest::newRow("case counts") << "cap" << QString();
    QTest::newRow("unknown") << "BTS" << QString();
}

void TestSiglesRules::pages() {
    QFETCH(QString, sigle);
    QFETCH(QString, text);
    // explanation returns the whole page text for an acronym: heading, blank line, body.
    QCOMPARE(explanation(sigle), text);
}

// Every picture of the boards and the page, at the size its control shows.
void TestSiglesRules::pictures() {
    // The expected pixel size of each picture, keyed by its catalogue name.
    const QHash<QString, QSize> sizes = {
        {"acronyms/board1", {800, 600}}, {"acronyms/board2", {800, 600}}, {"acronyms/page", {507, 293}},
        {"acronyms/point", {16, 16}},    {"acronyms/good", {15, 15}},     {"acronyms/bad", {15, 15}},
        {"acronyms/smile", {32, 32}},    {"acronyms/info", {32, 32}}};
    const pics::Catalogue c = acronyms::catalogue();
    // The count check catches a catalogue with more or fewer entries than this table; the contains
    // check below catches any unknown name.
    QCOMPARE(c.size(), sizes.size());
    // Pictures are written under the directory named by OSTRAL_GALLERY_DIR; neither mkpath's nor
    // save's result is checked, so a failed write does not fail the test.
    const QString dir = qEnvironmentVariable("OSTRAL_GALLERY_DIR") + QStringLiteral("/Sigles/pictures");
    QDir().mkpath(dir);
    for (const pics::Picture& p : c) {
        QVERIFY2(sizes.contains(p.name), qPrintable(p.name));
        // draw renders the picture, and its size must match the table.
        const QImage img = p.draw();
        QCOMPARE(img.size(), sizes.value(p.name));
        // section(1) drops the "acronyms/" part, so "acronyms/board1" is saved as "board1.png".
        img.save(dir + QLatin1Char('/') + p.name.section(QLatin1Char('/'), 1) + QStringLiteral(".png"));
    }
}

// QTEST_MAIN supplies main, creating the application object and running every private slot in
// declaration order.
QTEST_MAIN(TestSiglesRules)
#include "test_sigles_rules.moc"
