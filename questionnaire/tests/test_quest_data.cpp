// The questionnaire's tables in the suite's data: counts, family codes, the
// order of the families, the jobs of the dictionary, the names fitting their
// labels and a picture for every job.
#include "assets/questionnaire/pictures.h"
#include "forms/twips.h"
#include "refdb/refdb.h"
#include "testing/testing.h"

#include <QDir>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>


namespace {

// Family codes in a fixed order: `statements` expects row i of Questionnaire to carry kFamilies[i
// % 10] (row index 13 gives "MA1"), and the 40-row job tables must follow the same cycle.
const QStringList kFamilies = {"AGR", "BA1", "BA2", "MA1", "MA2", "REP", "ALI", "HYG", "SOI", "COM"};

// One row of a job table: its Numero, the job's name, its picture file name and its family code.
struct Row {
    int numero = 0;
    QString nom, image, categorie;
};

// The suite folder comes from the OSTRAL_SUITE_DIR environment variable; when it is unset,
// qEnvironmentVariable returns an empty string and the path becomes "/BASEOSTRAL5.MDB".
QString suiteDb() { return qEnvironmentVariable("OSTRAL_SUITE_DIR") + QStringLiteral("/BASEOSTRAL5.MDB"); }

// Reads every row of the named table, sorted by Numero, over a fresh connection on each call, so
// list index i is the row that `jobTables` expects at Numero i + 1.
QList<Row> jobs(const QString& table) {
    refdb::Connection cn(suiteDb());
    refdb::Recordset rs;
    rs.open(QStringLiteral("SELECT * FROM %1 ORDER BY Numero").arg(table), cn, refdb::Cursor::Static);
    QList<Row> out;
    for (; !rs.eof(); rs.moveNext())
        out.append({int(rs.field("Numero").raw().toInt()), rs.field("Nom").text(), rs.field("Image").text(),
                    rs.field("Categorie").text()});
    return out;
}

// A dictionary job's two family codes and two training levels; a table row matches it when either
// family code equals the row's category.
struct Job {
    QString famille1, famille2, niveau1, niveau2;
};

// Keyed by the job title Intitule; if a title occurs twice, QHash::insert keeps the row read last.
QHash<QString, Job> dictionary() {
    refdb::Connection cn(suiteDb());
    refdb::Recordset rs;
    rs.open(QStringLiteral("METIERS"), cn, refdb::Cursor::ForwardOnly);
    QHash<QString, Job> out;
    for (; !rs.eof(); rs.moveNext())
        out.insert(rs.field("Intitule").text(), {rs.field("Famille1").textOrEmpty(), rs.field("Famille2").textOrEmpty(),
                                                 rs.field("Niveau1").textOrEmpty(), rs.field("Niveau2").textOrEmpty()});
    return out;
}

// Strips the 7-character "Images/" prefix ("Images/x_f.jpg" becomes "x_f.jpg") so the names
// compare directly with the Image field of the job tables; catalogue entries outside that folder
// are ignored.
QSet<QString> catalogueImages() {
    QSet<QString> names;
    for (const pics::Picture& p : questionnaire::catalogue())
        if (p.name.startsWith(QLatin1String("Images/"))) names.insert(p.name.mid(7));
    return names;
}

} // namespace

class TestQuestData : public QObject {
    Q_OBJECT
private slots:
    void statements();
    void jobTables_data();
    void jobTables();
    void girlsAndBoysSeeTheSameJobs_data();
    void girlsAndBoysSeeTheSameJobs();
    void choiceSeries_data();
    void choiceSeries();
    void jobsAreJobsOfTheDictionary();
    void textsFitTheirLabels();
    void everyImageIsDrawnAtItsSize();
};

void TestQuestData::statements() {
    refdb::Connection cn(suiteDb());
    refdb::Recordset rs;
    rs.open(QStringLiteral("SELECT * FROM Questionnaire"), cn, refdb::Cursor::Static);
    QStringList phrases;
    // i counts the rows read, so the eleventh statement (i = 10) must be in family "AGR" again.
    for (int i = 0; !rs.eof(); rs.moveNext(), ++i) {
        const QString phrase = rs.field("Phrase").text();
        QVERIFY2(rs.field("Categorie").equalsCode(kFamilies[i % 10]), qPrintable(phrase));
        // A statement must have some non-blank text and at most 40 characters.
        QVERIFY2(!phrase.trimmed().isEmpty() && phrase.size() <= 40, qPrintable(phrase));
        QVERIFY2(!phrases.contains(phrase), qPrintable(phrase));
        phrases << phrase;
    }
    // Ten families times four statements: exactly 40 rows.
    QCOMPARE(phrases.size(), 40);
}

void TestQuestData::jobTables_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("labelTwips");   // width of the job's name label
    QTest::addColumn<double>("points");    // its Arial bold size
    QTest::newRow("MetiersF") << "MetiersF" << 40 << 4575 << 11.25;
    QTest::newRow("MetiersG") << "MetiersG" << 40 << 4575 << 11.25;
    QTest::newRow("Metiers2F") << "Metiers2F" << 60 << 2490 << 9.75;
    QTest::newRow("Metiers2G") << "Metiers2G" << 60 << 2490 << 9.75;
}

void TestQuestData::jobTables() {
    QFETCH(QString, table);
    QFETCH(int, rows);
    QFETCH(int, labelTwips);
    QFETCH(double, points);
    const QList<Row> all = jobs(table);
    QCOMPARE(all.size(), rows);
    // Bold Arial at the row's point size; each name's single-line advance is compared with the
    // label width converted from twips to pixels by forms::px.
    const QFontMetrics fm(forms::font(QStringLiteral("Arial"), points, true));
    const QRegularExpression fileName(QStringLiteral("^[a-z0-9_]+\\.jpg$"));
    QHash<QString, int> perFamily;
    for (int i = 0; i < all.size(); ++i) {
        const Row& r = all[i];
        // Because the rows come sorted, this requires Numero to run 1, 2, … rows with no gap and
        // no duplicate.
        QCOMPARE(r.numero, i + 1);
        QVERIFY2(kFamilies.contains(r.categorie), qPrintable(r.nom));
        QVERIFY2(fileName.match(r.image).hasMatch(), qPrintable(r.image));
        QVERIFY2(fm.horizontalAdvance(r.nom) <= forms::px(labelTwips), qPrintable(r.nom));
        ++perFamily[r.categorie];
    }
    // Each family holds rows / 10 jobs: 4 in the 40-row tables and 6 in the 60-row ones.
    for (const QString& f : kFamilies) QCOMPARE(perFamily.value(f), rows / 10);
    if (rows == 40)  // one job of each family in turn
        for (int i = 0; i < 40; ++i) QCOMPARE(all[i].categorie, kFamilies[i % 10]);
}

void TestQuestData::girlsAndBoysSeeTheSameJobs_data() {
    QTest::addColumn<QString>("girls");
    QTest::addColumn<QString>("boys");
    QTest::newRow("job pictures") << "MetiersF" << "MetiersG";
    QTest::newRow("choices") << "Metiers2F" << "Metiers2G";
}

void TestQuestData::girlsAndBoysSeeTheSameJobs() {
    QFETCH(QString, girls);
    QFETCH(QString, boys);
    const QList<Row> f = jobs(girls), g = jobs(boys);
    QCOMPARE(f.size(), g.size());
    for (int i = 0; i < f.size(); ++i) {
        QCOMPARE(f[i].categorie, g[i].categorie);
        // The same picture file stem, a girl's figure and a boy's.
        QVERIFY2(f[i].image.endsWith(QLatin1String("_f.jpg")) && g[i].image.endsWith(QLatin1String("_g.jpg")),
                 qPrintable(f[i].image + " " + g[i].image));
        // chopped(6) drops "_f.jpg" or "_g.jpg", so "x_f.jpg" and "x_g.jpg" both reduce to the
        // stem "x" and must match.
        QCOMPARE(f[i].image.chopped(6), g[i].image.chopped(6));
    }
}

void TestQuestData::choiceSeries_data() {
    QTest::addColumn<QString>("table");
    QTest::newRow("Metiers2F") << "Metiers2F";
    QTest::newRow("Metiers2G") << "Metiers2G";
}

void TestQuestData::choiceSeries() {
    QFETCH(QString, table);
    const QList<Row> all = jobs(table);
    QSet<QString> names;
    // The 60 rows are read as 20 series of three consecutive rows; series s covers indexes 3s to
    // 3s + 2 (s = 4 gives 12, 13, 14). A three-element set proves that the three families differ.
    // The loop needs at least 60 rows.
    for (int s = 0; s < 20; ++s) {
        const QSet<QString> fams{all[3 * s].categorie, all[3 * s + 1].categorie, all[3 * s + 2].categorie};
        QVERIFY2(fams.size() == 3, qPrintable(QStringLiteral("series %1").arg(s + 1)));
        for (int k = 0; k < 3; ++k) names.insert(all[3 * s + k].nom);
    }
    // The names are collected across every series, so 60 distinct names means no job appears twice
    // in the table.
    QCOMPARE(names.size(), 60);  // no job twice
}

void TestQuestData::jobsAreJobsOfTheDictionary() {
    const QHash<QString, Job> dict = dictionary();
    // Only the boys' tables are checked against the dictionary; their names must equal a
    // dictionary title exactly.
    for (const QString& table : {QStringLiteral("MetiersG"), QStringLiteral("Metiers2G")})
        for (const Row& r : jobs(table)) {
            QVERIFY2(dict.contains(r.nom), qPrintable(r.nom));
            const Job j = dict.value(r.nom);
            QVERIFY2(j.famille1 == r.categorie || j.famille2 == r.categorie, qPrintable(r.nom));
            const QStringList vocational{QStringLiteral("BEP"), QStringLiteral("BAC")};
            // At least one of the job's two levels must be BEP or BAC.
            QVERIFY2(vocational.contains(j.niveau1) || vocational.contains(j.niveau2), qPrintable(r.nom));
        }
    // The girls' names are the same jobs: the dictionary's title or a
    // feminine form of it, at the same Numero.
    const QList<Row> f = jobs(QStringLiteral("MetiersF")), g = jobs(QStringLiteral("MetiersG"));
    // The girls' and boys' names at the same index must share their first three characters; the
    // loop indexes g by f's size, so MetiersG needs at least as many rows.
    for (int i = 0; i < f.size(); ++i)
        QVERIFY2(f[i].nom.left(3) == g[i].nom.left(3), qPrintable(f[i].nom + " / " + g[i].nom));
}

namespace {
// The height a wrapped text takes in a label of the given width (twips).
int wrappedHeight(const QFont& f, int widthTwips, const QString& text) {
    // The 100000-pixel height leaves the rectangle unbounded in practice, so the returned height
    // is the full wrapped, centred text and not one clipped to a box.
    return QFontMetrics(f)
        .boundingRect(QRect(0, 0, forms::px(widthTwips), 100000), Qt::TextWordWrap | Qt::AlignHCenter, text)
        .height();
}
} // namespace

void TestQuestData::textsFitTheirLabels() {
    refdb::Connection cn(suiteDb());
    refdb::Recordset rs;
    // The statements in the statement box.
    rs.open(QStringLiteral("Questionnaire"), cn, refdb::Cursor::Static);
    const QFont statement = forms::font(QStringLiteral("Comic Sans MS"), 18);
    for (; !rs.eof(); rs.moveNext())
        QVERIFY2(wrappedHeight(statement, 5895, rs.field("Phrase").text()) <= forms::px(1455), qPrintable(rs.field("Phrase").text()));
    rs.close();
    // The families in the description window's panels, and on the first
    // report page all ten joined.
    rs.open(QStringLiteral("[Familles professionnelles]"), cn, refdb::Cursor::Static);
    const QFont title = forms::font(QStringLiteral("Comic Sans MS"), 15.75);
    const QFont panel = forms::font(QStringLiteral("Comic Sans MS"), 12);
    QString page;
    int rows = 0;
    for (; !rs.eof(); rs.moveNext(), ++rows) {
        const QString name = rs.field("Intitule").text();
        // A family title must fit on one line of the 7575-twip title label.
        QVERIFY2(QFontMetrics(title).horizontalAdvance(name) <= forms::px(7575), qPrintable(name));
        QVERIFY2(wrappedHeight(panel, 3615, rs.field("Description").text()) <= forms::px(3015), qPrintable(name));
        QVERIFY2(wrappedHeight(panel, 3015, rs.field("Metiers").text()) <= forms::px(2895), qPrintable(name));
        // Builds the report page as one "name : description" line per family, each ended by CRLF.
        page += name + QStringLiteral(" : ") + rs.field("Description").text() + QStringLiteral("\r\n");
    }
    QCOMPARE(rows, 10);
    page += QStringLiteral("\r\n");
    // The ten joined lines plus a trailing blank line must wrap into a 9735 × 5895-twip area in MS
    // Sans Serif 8.25.
    QVERIFY(wrappedHeight(forms::font(QStringLiteral("MS Sans Serif"), 8.25), 9735, page) <= forms::px(5895));
}

void TestQuestData::everyImageIsDrawnAtItsSize() {
    const QSet<QString> drawn = catalogueImages();
    QSet<QString> named;
    for (const QString& t : {QStringLiteral("MetiersF"), QStringLiteral("MetiersG")})
        for (const Row& r : jobs(t)) named.insert(r.image);
    for (const QString& t : {QStringLiteral("Metiers2F"), QStringLiteral("Metiers2G")})
        for (const Row& r : jobs(t)) named.insert(r.image);
    // This loop reports each named picture missing from the catalogue by name; the QCOMPARE that
    // follows also catches pictures the catalogue draws but no table names.
    for (const QString& n : named) QVERIFY2(drawn.contains(n), qPrintable(n));
    QCOMPARE(drawn, named);  // nothing drawn that no table names
    for (const pics::Picture& p : questionnaire::catalogue()) {
        if (!p.name.startsWith(QLatin1String("Images/"))) continue;
        const QImage img = p.draw();
        // A name containing "choix_" is a choice picture and must be drawn at the choice size; any
        // other name under Images/ must be drawn at the job picture size.
        const QSize want = p.name.contains(QLatin1String("choix_")) ? questionnaire::kChoicePictureSize
                                                                     : questionnaire::kJobPictureSize;
        QCOMPARE(img.size(), want);
    }
}

QTEST_MAIN(TestQuestData)
#include "test_quest_data.moc"
