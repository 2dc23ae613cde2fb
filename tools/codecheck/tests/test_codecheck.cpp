// The build's code check on a small database with misspelt codes, and on
// the suite's own data.
#include "refdb/builder.h"
#include "tools/codecheck/codecheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes the text as UTF-8, and stops the whole test run when the file cannot be opened.
void writeTable(const QString& path, const QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    f.write(text.toUtf8());
}

} // namespace

class TestCodeCheck : public QObject {
    Q_OBJECT
private slots:
    void suiteDataHasOnlyKnownCodes();
    void everyUnknownCodeNamedWithItsRow();
};

void TestCodeCheck::suiteDataHasOnlyKnownCodes() {
    // Needs OSTRAL_SUITE_DIR to name the folder that holds the built BASEOSTRAL5.MDB; on failure
    // every problem is printed, one a line.
    refdb::Connection cn(qEnvironmentVariable("OSTRAL_SUITE_DIR") + QStringLiteral("/BASEOSTRAL5.MDB"));
    const QStringList problems = codecheck::codeProblems(cn);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestCodeCheck::everyUnknownCodeNamedWithItsRow() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Each source is laid out as a #table line, the field names, their types, then the rows, all
    // separated by tabs.
    const QString dpl = QStringLiteral("Intitule\tFamille\tSecteur\nTEXT\tTEXT\tTEXT\n");
    // The picture tables carry Categorie as their fourth field; Metiers2G below is written without
    // it.
    const QString pics = QStringLiteral("Numero\tNom\tImage\tCategorie\nINTEGER\tTEXT\tTEXT\tTEXT\n");
    // Each refused code misses in one way: lower case (ba2, hote), a trailing space (SOI ), an
    // invented code (BAIT, IMPRIM, BA3), an empty first code, or \N for a null; every other code
    // must be accepted.
    const QList<QPair<QString, QString>> sources = {
        {"cap", "#table\tDPL_CAP\n" + dpl + "Boulanger\tALI\tHOTE\nMaçon\tBA1\tBAIT\nSoudeur\tMA1\tCHIMI\n"},
        {"bep", "#table\tDPL_BEP\n" + dpl + "Électrotechnique\tba2\tELEC\n"},
        {"bpro", "#table\tDPL_BPRO\n" + dpl + "Commerce\tCOM\tTERT\nCuisine\tALI\thote\n"},
        {"metiers", "#table\tMETIERS\nIntitule\tSecteur1\tSecteur2\tFamille1\tFamille2\nTEXT\tTEXT\tTEXT\tTEXT\tTEXT\n"
                    "Boucher\tHOTE\t\tALI\t\nCoiffeur\tSOIN\tTERT\tSOI \tCOM\nPeintre\tBATI\tIMPRIM\tBA2\tMA2\n"
                    "Fleuriste\t\tTERT\tAGR\tCOM\nHorloger\tART\tART\t\tMA2\n"},
        {"questionnaire", "#table\tQuestionnaire\nPhrase\tCategorie\nTEXT\tTEXT\nSoigner des animaux\tAGR\n"
                          "Vendre des fleurs\t\\N\n"},
        {"mf", "#table\tMetiersF\n" + pics + "1\tFleuriste\tf1.jpg\tCOM\n"},
        {"mg", "#table\tMetiersG\n" + pics + "1\tMaçon\tg1.jpg\tBA1\n2\tPlombier\tg2.jpg\tBA3\n"},
        {"m2f", "#table\tMetiers2F\n" + pics + "1\tInfirmière\tcf1.jpg\tSOI\n"},
        {"m2g", "#table\tMetiers2G\nNumero\tNom\tImage\nINTEGER\tTEXT\tTEXT\n1\tCuisinier\tcg1.jpg\n"},
    };
    QStringList files;
    // One .tsv file per table, named after its key, in the temporary folder that is removed
    // together with dir.
    for (const auto& [name, text] : sources) {
        files << dir.filePath(name + QStringLiteral(".tsv"));
        writeTable(files.last(), text);
    }
    const QString db = dir.filePath(QStringLiteral("BASEOSTRAL5.MDB"));
    refdb::buildDatabase(files, db);
    refdb::Connection cn(db);
    const QStringList problems = codecheck::codeProblems(cn);
    // Listed in the order codeProblems yields them: tables in the order of its list, rows in
    // reading order, fields in their declared order. The Coiffeur line shows two spaces because
    // the trailing space of SOI sits before the closing guillemet's space.
    const QStringList expected = {
        QString::fromUtf8("DPL_CAP, ligne 2 (« Maçon ») : Secteur « BAIT » n'est pas un code de secteur"),
        QString::fromUtf8("DPL_BEP, ligne 1 (« Électrotechnique ») : Famille « ba2 » n'est pas un code de famille"),
        QString::fromUtf8("DPL_BPRO, ligne 2 (« Cuisine ») : Secteur « hote » n'est pas un code de secteur"),
        QString::fromUtf8("METIERS, ligne 2 (« Coiffeur ») : Famille1 « SOI  » n'est pas un code de famille"),
        QString::fromUtf8("METIERS, ligne 3 (« Peintre ») : Secteur2 « IMPRIM » n'est pas un code de secteur"),
        // A second code may be empty, a first one may not.
        QString::fromUtf8("METIERS, ligne 4 (« Fleuriste ») : Secteur1 «  » n'est pas un code de secteur"),
        QString::fromUtf8("METIERS, ligne 5 (« Horloger ») : Famille1 «  » n'est pas un code de famille"),
        QString::fromUtf8("Questionnaire, ligne 2 (« Vendre des fleurs ») : Categorie « \\N » n'est pas un code de "
                          "famille"),
        QString::fromUtf8("MetiersG, ligne 2 (« Plombier ») : Categorie « BA3 » n'est pas un code de famille"),
    };
    // Only the leading messages are compared word for word; the last one carries refdb's own error
    // text, so it is checked below by its prefix and its field name.
    QCOMPARE(problems.mid(0, expected.size()), expected);
    // The table without its field is named, and nothing else is refused.
    QCOMPARE(problems.size(), expected.size() + 1);
    // The missing-field message must start with the table name and the separator that codeProblems
    // puts before the error text.
    QVERIFY2(problems.last().startsWith(QStringLiteral("Metiers2G : ")), qPrintable(problems.last()));
    QVERIFY2(problems.last().contains(QStringLiteral("Categorie")), qPrintable(problems.last()));
}

QTEST_GUILESS_MAIN(TestCodeCheck)
#include "test_codecheck.moc"
