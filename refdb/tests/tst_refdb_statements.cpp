// Every statement the programs run, on a small database built by makedb
// from the fixtures, with its result; and the file left untouched.
#include "refdb/refdb.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

using refdb::Connection;
using refdb::Cursor;
using refdb::Recordset;

namespace {

// One test case: the name becomes the QTest row tag, source is the statement passed to
// Recordset::open, field names the column read from each row, and expected lists that column's
// values in order; an empty list means the statement must give no rows.
struct Statement {
    const char* name;
    QString source;
    const char* field;
    QStringList expected;
};

// Splits on '|' and drops empty parts, so split("") gives an empty list and no expected value can
// contain '|'; "Jardinier|Maçon|Vendeur" gives three entries.
QStringList split(const char* s) { return QString::fromUtf8(s).split(u'|', Qt::SkipEmptyParts); }

// Builds the DPL_CAP filter on Famille by pasting the code between quotes as given and ending with
// a space; capFamily("ALI") gives SELECT * FROM DPL_CAP WHERE Famille = 'ALI' followed by a space.
QString capFamily(const char* code) {
    return QStringLiteral("SELECT * FROM DPL_CAP") + QStringLiteral(" WHERE Famille = '") + QString::fromUtf8(code) +
           QStringLiteral("' ");
}
// Same shape as capFamily, on Secteur, with no space after the closing quote.
QString capSector(const char* code) {
    return QStringLiteral("SELECT * FROM DPL_CAP") + QStringLiteral(" WHERE Secteur = '") + QString::fromUtf8(code) +
           u'\'';
}
// Matches the first character of Intitule, keeps only rows where Courant holds, and sorts by
// Intitule; the letter is pasted as given, so the apostrophe row passes it already doubled as
// "''".
QString capLetter(const QString& letter) {
    return QStringLiteral("SELECT * FROM DPL_CAP ") + QStringLiteral("WHERE LEFT(Intitule,1) = '") + letter +
           QStringLiteral("' AND Courant ") + QStringLiteral("ORDER BY Intitule");
}
// A job matches when either family column holds the code; a row whose two columns both hold it is
// still selected once, which the SOI row checks.
QString jobFamily(const char* code) {
    const QString c = QString::fromUtf8(code);
    return QStringLiteral("SELECT * FROM METIERS ") + QStringLiteral("WHERE Famille1 = '") + c + QStringLiteral("' ") +
           QStringLiteral("OR Famille2 = '") + c + u'\'';
}
// Same as jobFamily, on the two sector columns.
QString jobSector(const char* code) {
    const QString c = QString::fromUtf8(code);
    return QStringLiteral("SELECT * FROM METIERS ") + QStringLiteral("WHERE Secteur1 = '") + c + QStringLiteral("' ") +
           QStringLiteral("OR Secteur2 = '") + c + u'\'';
}
// Has no ORDER BY, so the expected lists follow table order, e.g. Plombier before Pâtissier for P.
QString jobLetter(const QString& letter) {
    return QStringLiteral("SELECT * FROM METIERS ") + QStringLiteral("WHERE LEFT(Intitule,1) = '") + letter +
           QStringLiteral("' ") +
           QStringLiteral("AND (Niveau1='BEP' OR Niveau1='BAC'OR Niveau2='BEP' OR Niveau2='BAC')");
}
// Doubles each apostrophe, so Chef d'équipe becomes 'Chef d''équipe' inside the literal.
QString jobTitle(QString title) {
    title.replace(u'\'', QStringLiteral("''"));
    return QStringLiteral("SELECT * FROM METIERS ") + QStringLiteral("WHERE Intitule = '") + title + u'\'';
}
// Doubles apostrophes like jobTitle, so a lone ' becomes a well-formed '''' literal that matches
// nothing; only Niveau1 is tested for the three levels, and rows are sorted by Intitule.
QString whoAmIJobs(QString letter) {
    letter.replace(u'\'', QStringLiteral("''"));
    return QStringLiteral("SELECT * FROM METIERS ") + QStringLiteral("WHERE LEFT(Intitule,1) = '") + letter +
           QStringLiteral("' ") + QStringLiteral("AND (Niveau1 = 'BR' OR Niveau1 = 'BEP' OR Niveau1 = 'BAC') ") +
           QStringLiteral("ORDER BY Intitule");
}

// Shared by two rows, one opening the table through SELECT and one by its bare bracketed name, so
// both forms must give the same list.
const QStringList kFamilies = split(
    "Agriculture|Gros oeuvre|Second oeuvre|Industrie|Artisanat|Maintenance|Alimentation|Hygiène|"
    "Soins|Commerce");
// DPL_CAP titles in table order, as an unsorted SELECT returns them.
const QStringList kAllCaps = split(
    "Pâtissier|Plombier|Électricien|Ebéniste|Esthétique cosmétique|agent polyvalent de "
    "restauration|Boulanger|Emailleur|Peintre|Jardinier paysagiste");

// Builds a fresh list on each call; everyStatement_data and readOnly both iterate it, so a row
// added here is checked against its expected list and through both cursors on two connections.
std::vector<Statement> statements() {
    // The expectations fix the comparison rules: = and LEFT compare exactly, so case and accents
    // matter (AGR finds nothing when the table holds agr, e matches no title), while ORDER BY,
    // min, max and >= / < follow French order, where É sorts among the E titles and lower-case
    // agent comes first; LIKE ignores case but not accents.
    return {
        {"launcher Version", QStringLiteral("Version"), "Version", split("Essai 1.0")},
        {"apprenticeship SMIC", QStringLiteral("SMIC"), "Taux", split("1766,92")},
        {"questionnaire statements", QStringLiteral("SELECT * FROM Questionnaire"), "Phrase",
         split("Soigner un animal|Monter un mur|Vendre des fleurs")},
        {"job pictures girls", QStringLiteral("SELECT * FROM MetiersF ORDER BY Numero"), "Nom",
         split("Jardinier|Maçon|Vendeur")},
        {"job pictures boys", QStringLiteral("SELECT * FROM MetiersG ORDER BY Numero"), "Nom",
         split("Jardinier|Maçon|Vendeur")},
        {"three jobs girls", QStringLiteral("SELECT * FROM Metiers2F ORDER BY Numero"), "Nom",
         split("Métier 1|Métier 2|Métier 3|Métier 4|Métier 5|Métier 6")},
        {"three jobs boys", QStringLiteral("SELECT * FROM Metiers2G ORDER BY Numero"), "Nom",
         split("Métier 1|Métier 2|Métier 3|Métier 4|Métier 5|Métier 6")},
        {"results chart families", QStringLiteral("SELECT * FROM [Familles professionnelles]"), "Intitule", kFamilies},
        {"report page families", QStringLiteral("[Familles professionnelles]"), "Intitule", kFamilies},
        {"print switch", QStringLiteral("Impression"), "Impression", split("Vrai")},
        {"all CAP", QStringLiteral("SELECT * FROM DPL_CAP"), "Intitule", kAllCaps},
        {"all Bac Pro", QStringLiteral("SELECT * FROM DPL_BPRO"), "Intitule", split("Commerce|Cuisine")},
        {"all BEP", QStringLiteral("SELECT * FROM DPL_BEP"), "Intitule", split("Vente action marchande")},
        {"CAP of a family", capFamily("ALI"), "Intitule",
         split("Pâtissier|agent polyvalent de restauration|Boulanger")},
        {"CAP of a family, none", capFamily("HYG"), "Intitule", {}},
        {"CAP of a family, code in small letters in the table", capFamily("AGR"), "Intitule", {}},
        {"CAP of a sector, code in small letters in the table", capSector("AGRI"), "Intitule", {}},
        {"Bac Pro of a family", QStringLiteral("SELECT * FROM DPL_BPRO WHERE Famille = 'ALI' "), "Intitule",
         split("Cuisine")},
        {"CAP of a sector", capSector("BATI"), "Intitule", split("Plombier|Peintre")},
        {"CAP courants", QStringLiteral("SELECT * FROM DPL_CAP WHERE Courant=TRUE"), "Intitule",
         split("Pâtissier|Plombier|Électricien|Ebéniste|Esthétique cosmétique|agent polyvalent de "
               "restauration|Boulanger|Peintre|Jardinier paysagiste")},
        {"CAP rares", QStringLiteral("SELECT * FROM DPL_CAP WHERE Courant=FALSE"), "Intitule", split("Emailleur")},
        {"who am I CAP E", capLetter(QStringLiteral("E")), "Intitule", split("Ebéniste|Esthétique cosmétique")},
        {"who am I CAP e (exact: no title begins with e)", capLetter(QStringLiteral("e")), "Intitule", {}},
        {"who am I CAP P (French order)", capLetter(QStringLiteral("P")), "Intitule",
         split("Pâtissier|Peintre|Plombier")},
        {"who am I CAP A (a title in small letters is not an A)", capLetter(QStringLiteral("A")), "Intitule", {}},
        {"who am I CAP É (accents count)", capLetter(QStringLiteral("É")), "Intitule", split("Électricien")},
        {"who am I CAP apostrophe", capLetter(QStringLiteral("''")), "Intitule", {}},
        {"jobs of a family, same code twice", jobFamily("SOI"), "Intitule", split("Aide-soignant|Esthéticien")},
        {"jobs of a family", jobFamily("BA2"), "Intitule", split("Electricien|Plombier|Peintre")},
        {"jobs of a sector", jobSector("BATI"), "Intitule", split("Chef d'équipe|Electricien|Plombier|Peintre")},
        {"jobs of a sector, none", jobSector("IMPR"), "Intitule", {}},
        {"job dictionary letter E", jobLetter(QStringLiteral("E")), "Intitule", split("Electricien|Esthéticien")},
        {"job dictionary letter P (table order)", jobLetter(QStringLiteral("P")), "Intitule",
         split("Plombier|Pâtissier|Peintre")},
        {"job dictionary letter V", jobLetter(QStringLiteral("V")), "Intitule", {}},
        {"job by title with apostrophe", jobTitle(QStringLiteral("Chef d'équipe")), "Intitule", split("Chef d'équipe")},
        {"job by title, exact", jobTitle(QStringLiteral("chef D'ÉQUIPE")), "Intitule", {}},
        {"who am I jobs P", whoAmIJobs(QStringLiteral("P")), "Intitule", split("Pâtissier|Peintre|Plombier")},
        {"who am I jobs E", whoAmIJobs(QStringLiteral("E")), "Intitule", split("Ebéniste|Electricien|Esthéticien")},
        {"who am I jobs apostrophe", whoAmIJobs(QStringLiteral("'")), "Intitule", {}},
        // Jet forms a teacher may type in the checker tool.
        {"LIKE, Jet's *", QStringLiteral("SELECT * FROM METIERS WHERE Intitule LIKE 'P*'"), "Intitule",
         split("Plombier|Pâtissier|Peintre")},
        {"LIKE, SQL's %", QStringLiteral("SELECT * FROM METIERS WHERE Intitule LIKE 'P%'"), "Intitule",
         split("Plombier|Pâtissier|Peintre")},
        {"LIKE, Jet's ?", QStringLiteral("SELECT * FROM METIERS WHERE Intitule LIKE 'P?intre'"), "Intitule",
         split("Peintre")},
        {"LIKE, case ignored, accents count", QStringLiteral("SELECT * FROM DPL_CAP WHERE Intitule LIKE 'é*'"),
         "Intitule", split("Électricien")},
        {"LIKE, Jet's #", QStringLiteral("SELECT * FROM [Code Onisep] WHERE [Numéro kiosque] LIKE '1#'"),
         "Kiosque libellé",
         split("Casier 10|Casier 11|Casier 12|Casier 13|Casier 14|Casier 15|Casier 16|Casier 17|Casier 18")},
        {"LIKE, Jet's [!list]", QStringLiteral("SELECT * FROM [Code Onisep] WHERE [Numéro kiosque] LIKE '[!1-6]'"),
         "Kiosque libellé", split("Bâtiment et travaux publics|Casier 8|Casier 9")},
        {"LIKE, a wildcard between brackets is itself",
         QStringLiteral("SELECT * FROM METIERS WHERE Intitule LIKE '*[*]*' OR Intitule LIKE '[?]'"),
         "Intitule",
         {}},
        {"Jet's True is -1", QStringLiteral("SELECT * FROM DPL_CAP WHERE Courant = -1"), "Intitule",
         split("Pâtissier|Plombier|Électricien|Ebéniste|Esthétique cosmétique|agent polyvalent de "
               "restauration|Boulanger|Peintre|Jardinier paysagiste")},
        {"Jet's No", QStringLiteral("SELECT * FROM DPL_CAP WHERE Courant = No"), "Intitule", split("Emailleur")},
        {"Jet's Yes", QStringLiteral("SELECT * FROM DPL_BPRO WHERE Courant = Yes"), "Intitule",
         split("Commerce|Cuisine")},
        {"min in French order", QStringLiteral("SELECT min(Intitule) AS Intitule FROM DPL_CAP"), "Intitule",
         split("agent polyvalent de restauration")},
        {"max in French order", QStringLiteral("SELECT max(Intitule) AS Intitule FROM DPL_CAP"), "Intitule",
         split("Plombier")},
        {"text between letters, French order",
         QStringLiteral("SELECT * FROM DPL_CAP WHERE Intitule >= 'E' AND Intitule < 'F' ORDER BY Intitule"), "Intitule",
         split("Ebéniste|Électricien|Emailleur|Esthétique cosmétique")},
        {"DISTINCT codes, exact", QStringLiteral("SELECT DISTINCT Famille FROM DPL_CAP ORDER BY Famille"), "Famille",
         split("agr|ALI|BA2|MA1|MA2|SOI")},
        {"locker label", QStringLiteral("SELECT * FROM [Code Onisep] WHERE [Numéro kiosque] ='") + u'7' + u'\'',
         "Kiosque libellé", split("Bâtiment et travaux publics")},
        {"clues jobs 1", QStringLiteral("SELECT * FROM Metiers_Pellor ORDER BY Tri1"), "Intitule",
         split("Boulanger|Plombier|Peintre")},
        {"clues jobs 2", QStringLiteral("SELECT * FROM Metiers_Pellor ORDER BY Tri2"), "Intitule",
         split("Plombier|Peintre|Boulanger")},
        {"clues jobs 3", QStringLiteral("SELECT * FROM  Metiers_Pellor ORDER BY Tri3"), "Intitule",
         split("Peintre|Boulanger|Plombier")},
        {"clues jobs 4", QStringLiteral("SELECT * FROM Metiers_Pellor ORDER BY Tri4"), "Intitule",
         split("Plombier|Peintre|Boulanger")},
        {"clues diplomas 1", QStringLiteral("SELECT * FROM Dpl_Pellor ORDER BY Tri1"), "Intitule",
         split("Boulanger|Plombier|Peintre")},
        {"clues diplomas 2", QStringLiteral("SELECT * FROM Dpl_Pellor ORDER BY Tri2"), "Intitule",
         split("Plombier|Peintre|Boulanger")},
        {"clues diplomas 3", QStringLiteral("SELECT * FROM  Dpl_Pellor ORDER BY Tri3"), "Intitule",
         split("Peintre|Boulanger|Plombier")},
        {"clues diplomas 4", QStringLiteral("SELECT * FROM Dpl_Pellor ORDER BY Tri4"), "Intitule",
         split("Plombier|Peintre|Boulanger")},
        {"sorting cards 1", QStringLiteral("SELECT * FROM Metiers_Sibrat ORDER BY Rang1"), "Intitule",
         split("Peintre|Boulanger|Fleuriste")},
        {"sorting cards 2", QStringLiteral("SELECT * FROM Metiers_Sibrat ORDER BY Rang2"), "Intitule",
         split("Boulanger|Fleuriste|Peintre")},
        {"sorting cards 3", QStringLiteral("SELECT * FROM Metiers_Sibrat ORDER BY Rang3"), "Intitule",
         split("Fleuriste|Peintre|Boulanger")},
    };
}

// Collects the field's text from the current row until eof, advancing each time; it starts
// wherever the cursor stands, so a set already at its end gives an empty list, and an empty set
// gives one at once.
QStringList readAll(Recordset& rs, const char* field) {
    QStringList out;
    while (!rs.eof()) {
        out << rs.field(QString::fromUtf8(field)).text();
        rs.moveNext();
    }
    return out;
}

// SHA-256 of the whole file; an unreadable file gives an empty array.
QByteArray digest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// QTest runs each private slot as a test, in declaration order; the _data slot feeds the test of
// the same name without the suffix.
class TestStatements : public QObject {
    Q_OBJECT
private slots:
    // One row per Statement; the field name is stored as a QString because that is the declared
    // column type, and turned back into UTF-8 for readAll.
    void everyStatement_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("expected");
        for (const Statement& s : statements())
            QTest::newRow(s.name) << s.source << QString::fromUtf8(s.field) << s.expected;
    }

    // Each statement gives its rows in the expected order, through both
    // cursor kinds; a static set also reads the same rows again from the first.
    void everyStatement() {
        QFETCH(QString, source);
        QFETCH(QString, field);
        QFETCH(QStringList, expected);
        // Each row opens its own Connection on the database path given by REFDB_TEST_DB.
        Connection cn(QStringLiteral(REFDB_TEST_DB));
        Recordset forward;
        // A forward-only set is read once, from the first row to eof.
        forward.open(source, cn, Cursor::ForwardOnly);
        QCOMPARE(readAll(forward, field.toUtf8().constData()), expected);

        Recordset fixed;
        fixed.open(source, cn, Cursor::Static);
        // A static set must know its row count up front, and the count must match the expected
        // length, including zero.
        QCOMPARE(fixed.count(), expected.size());
        QCOMPARE(readAll(fixed, field.toUtf8().constData()), expected);
        // A second pass after moveFirst must give the same list, showing a static set can be
        // rewound after reaching eof; rows expecting no results skip it.
        if (!expected.isEmpty()) {
            fixed.moveFirst();
            QCOMPARE(readAll(fixed, field.toUtf8().constData()), expected);
        }
    }

    void fieldsOfTheReadRows() {
        // Opens through Connection::formA with the folder that holds the test database, not the
        // file path itself.
        Connection cn(Connection::formA(QFileInfo(QStringLiteral(REFDB_TEST_DB)).absolutePath()));
        Recordset rs;
        rs.open(QStringLiteral("Version"), cn, Cursor::Static);
        // shortDate renders the stored date as dd/MM/yyyy.
        QCOMPARE(rs.field(QStringLiteral("Date MAJ")).shortDate(), QStringLiteral("01/09/2024"));
        rs.close();
        rs.open(QStringLiteral("SMIC"), cn, Cursor::ForwardOnly);
        // currency4 gives the amount scaled by 10000 as an integer: 1766,92 × 10000 = 17669200.
        QCOMPARE(rs.field(QStringLiteral("Taux")).currency4(), qint64(17669200));
        rs.close();
        rs.open(QStringLiteral("Impression"), cn, Cursor::ForwardOnly);
        // The stored value reads as Vrai through text; isTrue gives it as a boolean.
        QVERIFY(rs.field(QStringLiteral("Impression")).isTrue());
        rs.close();
        rs.open(QStringLiteral("SELECT * FROM Questionnaire"), cn, Cursor::Static);
        // equalsCode is exact: the stored AGR matches AGR but not agr.
        QVERIFY(rs.field(QStringLiteral("Categorie")).equalsCode(QStringLiteral("AGR")));
        QVERIFY(!rs.field(QStringLiteral("Categorie")).equalsCode(QStringLiteral("agr")));
        rs.close();
        // The first row of DPL_CAP in table order, Pâtissier.
        rs.open(QStringLiteral("SELECT * FROM DPL_CAP"), cn, Cursor::Static);
        // A memo line break is CR LF; an empty and a Null subject list both show empty.
        QCOMPARE(rs.field(QStringLiteral("Commentaires")).textOrEmpty(),
                 QStringLiteral("Fait des gâteaux.\r\nEt des tartes."));
        QCOMPARE(rs.field(QStringLiteral("Kiosque")).textOrEmpty(), QStringLiteral("10"));
        // On the second row Matières is Null, and textOrEmpty turns that Null into an empty
        // QString.
        rs.moveNext();
        QVERIFY(rs.field(QStringLiteral("Matières")).isNull());
        QCOMPARE(rs.field(QStringLiteral("Matières")).textOrEmpty(), QString());
        rs.close();
        // Built with jobTitle, so the doubled apostrophe in the statement reads back as one
        // apostrophe in the data.
        rs.open(jobTitle(QStringLiteral("Chef d'équipe")), cn, Cursor::ForwardOnly);
        QCOMPARE(rs.field(QStringLiteral("Commentaires")).text(), QStringLiteral("Dirige l'équipe."));
        QCOMPARE(rs.field(QStringLiteral("Numéro kiosque")).text(), QStringLiteral("3"));
        rs.close();
        rs.open(QStringLiteral("SELECT * FROM Metiers_Sibrat ORDER BY Rang1"), cn, Cursor::Static);
        // prefixed puts the given text before the field's text: "CAP " + "Peintre".
        QCOMPARE(rs.field(QStringLiteral("Intitule")).prefixed(QStringLiteral("CAP ")), QStringLiteral("CAP Peintre"));
        QCOMPARE(rs.field(QStringLiteral("Secteur2")).text(), QString()); // empty, not Null
    }

    // The file is neither written, locked nor touched, and nothing is created
    // beside it, even when every statement has run through both cursors.
    void readOnly() {
        // QTemporaryDir deletes the folder and its contents when it goes out of scope.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("BASEOSTRAL5.MDB"));
        // Works on a copy in a private folder, so its hash, date and neighbours can be watched
        // without touching the fixture.
        QVERIFY(QFile::copy(QStringLiteral(REFDB_TEST_DB), path));
        // Owner and group get read permission only, so opening the copy for writing fails for a
        // non-root user.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        // Hash, modification time and folder listing are taken before any connection opens, to
        // compare afterwards.
        const QByteArray before = digest(path);
        const QDateTime mtime = QFileInfo(path).lastModified();
        const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        {
            // Both connections stay open for the whole block, so each statement runs with two
            // readers on the file at once.
            Connection a(path), b(path); // two readers at once
            for (const Statement& s : statements()) {
                Recordset r1, r2;
                r1.open(s.source, a, Cursor::Static);
                r2.open(s.source, b, Cursor::ForwardOnly);
                // Compares the two cursor kinds with each other rather than with expected, which
                // everyStatement already checks.
                QCOMPARE(readAll(r2, s.field), readAll(r1, s.field));
            }
            // Checked while the connections are still open, so a lock or work file kept only while
            // open would show here.
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
        }
        // The connections have closed at the end of the block; content, date and listing must all
        // be as before.
        QCOMPARE(digest(path), before);
        QCOMPARE(QFileInfo(path).lastModified(), mtime);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    }

    // Another process reads the file while this one holds it open.
    void twoProcesses() {
        // The parent opens a forward-only set and keeps it open across the fork.
        Connection cn(QStringLiteral(REFDB_TEST_DB));
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM METIERS"), cn, Cursor::ForwardOnly);
        // fork gives the child a copy of this process, including the open connection.
        const pid_t pid = fork();
        if (pid == 0) {
            // Exit code 1 if anything throws, 2 if the count is wrong, 0 if the 11 METIERS rows
            // are read.
            int code = 1;
            try {
                // The child opens its own Connection rather than using the one it inherited.
                Connection other(QStringLiteral(REFDB_TEST_DB));
                Recordset r;
                r.open(QStringLiteral("SELECT * FROM METIERS"), other, Cursor::Static);
                code = r.count() == 11 ? 0 : 2;
            } catch (...) {}
            // _exit ends the child without running atexit handlers or static destructors, so the
            // child stops without running QTest's shutdown.
            _exit(code);
        }
        // Only the parent reaches here, since the child always calls _exit; a failed fork gives
        // -1.
        QVERIFY(pid > 0);
        int status = 0;
        // Blocks until the child ends, then checks it exited normally with code 0.
        waitpid(pid, &status, 0);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // The parent's set must still sit on its first row after the child's read.
        QCOMPARE(rs.field(QStringLiteral("Intitule")).text(), QStringLiteral("Aide-soignant"));
    }
};

// Supplies main with a QCoreApplication and no GUI; the moc include provides the meta-object code
// for the Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(TestStatements)
#include "tst_refdb_statements.moc"
