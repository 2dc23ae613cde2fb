// The layer's own behaviour: connection forms, cursors, conversions, errors,
// the Jet rewriting, the French collation, the code tables and the locker
// lookup.
#include "refdb/builder.h"
#include "refdb/detail.h"
#include "refdb/refdb.h"
#include "refdb/tests/codetables.h"
#include "testing/bounded.h"
#include "testing/unprivileged.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using refdb::Connection;
using refdb::Cursor;
using refdb::Error;
using refdb::Recordset;
using refdb::Value;

// Registers refdb::Value as a metatype so that a QTest data column of that type, as in
// conversions_data, can carry it to QFETCH.
Q_DECLARE_METATYPE(refdb::Value)

namespace {

// The reference database path comes from the build through REFDB_TEST_DB; kDbDir is its folder,
// which tests make current when a bare file name must resolve to that database.
const QString kDb = QStringLiteral(REFDB_TEST_DB);
const QString kDbDir = QFileInfo(kDb).absolutePath();
// Access files used only as raw bytes: errors() cuts them at multiples of 2048 bytes (nwind) or
// 4096 bytes (the dates file), and hugeFileRefusedUnread uses nwind's opening bytes.
const QString kNwind = QStringLiteral(REFDB_ACCESS_DIR "/nwind.mdb");
const QString kDates = QStringLiteral(REFDB_ACCESS_DIR "/DateTestDatabase.mdb");

// A connection opened on `path` in a child process, stopped if it outlives
// 10 s or its memory grows by `growth`; `said` is the error's message, or
// "opened".
testing::Bounded openInChild(const QString& path, QByteArray* said, qint64 growth = qint64(512) << 20) {
    // Only the Connection's construction is tested: on success it is destroyed at once and the
    // child answers "opened". The 10000 ms limit and `growth` go straight to runBounded, and the
    // child's answer comes back through `said`.
    return testing::runBounded(
        [&] {
            try {
                Connection cn(path);
            } catch (const Error& e) {
                return QByteArray(e.what());
            }
            return QByteArray("opened");
        },
        said, 10000, growth);
}

// Restores the current folder when a test ends.
struct CurrentFolder {
    // The member initialiser runs before the constructor body, so `saved` captures the folder
    // before setCurrent changes it. Because QCOMPARE and QVERIFY return from the test on failure,
    // the destructor still puts the folder back.
    QString saved = QDir::currentPath();
    explicit CurrentFolder(const QString& to) { QDir::setCurrent(to); }
    ~CurrentFolder() { QDir::setCurrent(saved); }
};

// Always writes under the fixed name BASEOSTRAL5.MDB and truncates any earlier copy, so several
// cases can reuse one folder and every message names that file. The results of open and write are
// not checked here.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("BASEOSTRAL5.MDB"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
}

// A negative `limit` reads the whole file. Otherwise at most `limit` bytes are read, which is how
// errors() makes cut copies, such as the first 1500 bytes of the database.
QByteArray fileBytes(const QString& path, qint64 limit = -1) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return limit < 0 ? f.readAll() : f.read(limit);
}

// Opens and reads everything (every row, every field) of a source.
void readEverything(const QString& path, const QString& source) {
    // Uses a forward-only cursor and reads each field with textOrEmpty, so Null cells do not
    // throw. Every row is visited, so damage reached only deep in a table still raises its Error.
    Connection cn(path);
    Recordset rs;
    rs.open(source, cn, Cursor::ForwardOnly);
    for (; !rs.eof(); rs.moveNext())
        for (int i = 0; i < rs.fieldNames().size(); ++i) rs.field(i).textOrEmpty();
}


// An SQLite file of `rows` rows of about 1 KB each in table T(n, t): `mark`
// begins each text, so that two files tell their rows apart.
QByteArray largeFile(const QTemporaryDir& dir, const char* mark, int rows) {
    // The file is named after `mark`, so "A" gives A.sqlite next to B.sqlite in the same folder,
    // and neither overwrites the other.
    const QString path = dir.filePath(QString::fromLatin1(mark) + QStringLiteral(".sqlite"));
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    // The BEGIN sent with the CREATE puts all inserts in one transaction, committed after the
    // loop.
    sqlite3_exec(db, "CREATE TABLE T (n INTEGER, t TEXT); BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO T VALUES (?, ?)", -1, &st, nullptr);
    for (int i = 0; i < rows; ++i) {
        // For example, row 12 with mark "A" stores "A12" followed by 1000 'A' characters, about 1
        // KB. So 5000 rows pass the 4 MB that fileRewrittenWhileOpen checks.
        const QByteArray text = mark + QByteArray::number(i) + QByteArray(1000, mark[0]);
        sqlite3_bind_int(st, 1, i);
        // SQLITE_TRANSIENT makes SQLite copy the text, because `text` is destroyed at the end of
        // each loop pass, before the statement is finalised.
        sqlite3_bind_text(st, 2, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        // Resetting lets the same prepared statement be bound and stepped again for the next row.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // Returns the file's bytes. Callers write them under the database name with writeFile, and the
    // .sqlite file stays in `dir`.
    return fileBytes(path);
}

// Each row becomes "n t", for example "4999 A4999AAA…". Fields are read with text(), which throws
// on a Null, so a Null cell fails the test instead of being skipped.
QStringList rowsOf(Connection& cn, const QString& source) {
    QStringList rows;
    Recordset rs;
    rs.open(source, cn, Cursor::ForwardOnly);
    for (; !rs.eof(); rs.moveNext())
        rows << rs.field(QStringLiteral("n")).text() + u' ' + rs.field(QStringLiteral("t")).text();
    return rows;
}

} // namespace

// QTest runs each private slot in turn. A slot with a matching _data slot runs once per data row.
class TestLayer : public QObject {
    Q_OBJECT
private slots:
    void connectionForms() {
        // formA joins a folder to the fixed file name, formC is the bare name, and formB (below)
        // prefixes the current folder.
        QCOMPARE(Connection::formA(QStringLiteral("/suite")), QStringLiteral("/suite/BASEOSTRAL5.MDB"));
        QCOMPARE(Connection::formC(), QStringLiteral("BASEOSTRAL5.MDB"));
        {
            CurrentFolder here(kDbDir);
            QCOMPARE(Connection::formB(), kDbDir + QStringLiteral("/BASEOSTRAL5.MDB"));
            // The bare name is resolved when the Connection opens, so path() reports the absolute
            // file in kDbDir.
            Connection c(Connection::formC()); // resolved against the current folder
            QCOMPARE(c.path(), kDb);
        }
        // In an empty temporary folder the bare name finds nothing. The error must start with
        // "Fichier introuvable" and contain the folder, which shows the name was made absolute
        // before the failure was reported.
        QTemporaryDir elsewhere;
        CurrentFolder there(elsewhere.path());
        try {
            Connection c(Connection::formC());
            QFAIL("opened a file that is not there");
        } catch (const Error& e) {
            QVERIFY(e.message().startsWith(QStringLiteral("Fichier introuvable")));
            QVERIFY(e.message().contains(elsewhere.path()));
        }
    }

    // The name is not case-sensitive where the file comes from.
    void fileNameCase() {
        // The copy has a lower-case name while formA asks for upper case, and it must still open.
        // isAccess is false because the copied database is not an Access file.
        QTemporaryDir dir;
        QVERIFY(QFile::copy(kDb, dir.filePath(QStringLiteral("baseostral5.mdb"))));
        Connection c(Connection::formA(dir.path()));
        QVERIFY(c.isOpen());
        QVERIFY(!c.isAccess());
    }

    void staticCursor() {
        Connection cn(kDb);
        Recordset rs;
        // state() is 0 while closed and 1 once open. The same values are checked after close()
        // below.
        QCOMPARE(rs.state(), 0);
        rs.open(QStringLiteral("SELECT * FROM Metiers2F ORDER BY Numero"), cn, Cursor::Static);
        QCOMPARE(rs.state(), 1);
        QCOMPARE(rs.field(QStringLiteral("nom")).text(), QStringLiteral("Métier 1")); // names ignore case
        rs.moveNext();
        rs.moveNext();
        QCOMPARE(rs.field(QStringLiteral("Nom")).text(), QStringLiteral("Métier 3"));
        rs.movePrevious();
        QCOMPARE(rs.field(QStringLiteral("Nom")).text(), QStringLiteral("Métier 2"));
        while (!rs.eof()) rs.moveNext();
        rs.movePrevious(); // from the end back onto the last row
        QCOMPARE(rs.field(QStringLiteral("Nom")).text(), QStringLiteral("Métier 6"));
        rs.moveFirst();
        QCOMPARE(rs.field(QStringLiteral("Nom")).text(), QStringLiteral("Métier 1"));
        // The set keeps its rows after the connection is closed.
        cn.close();
        rs.moveNext();
        QCOMPARE(rs.field(QStringLiteral("Nom")).text(), QStringLiteral("Métier 2"));
        rs.close();
        QCOMPARE(rs.state(), 0);
        rs.close(); // closing twice does no harm
    }

    void forwardOnlyCursor() {
        Connection cn(kDb);
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM MetiersF ORDER BY Numero"), cn, Cursor::ForwardOnly);
        // A forward-only set reports -1 as its count, since its rows are not counted in advance.
        QCOMPARE(rs.count(), -1);
        QCOMPARE(rs.field(QStringLiteral("Nom")).text(), QStringLiteral("Jardinier"));
        // Moving backward on a forward-only set throws instead of doing nothing.
        QVERIFY_THROWS_EXCEPTION(Error, rs.movePrevious());
        QVERIFY_THROWS_EXCEPTION(Error, rs.moveFirst());
        rs.moveNext();
        rs.moveNext();
        QCOMPARE(rs.field(QStringLiteral("Nom")).text(), QStringLiteral("Vendeur"));
        // Unlike the static case, this set is closed after reading has begun, yet it still reaches
        // the end.
        cn.close(); // a forward-only set still reads on
        rs.moveNext();
        QVERIFY(rs.eof());
        // Moving past the end throws, once eof() is already true.
        QVERIFY_THROWS_EXCEPTION(Error, rs.moveNext());
        // Reopening needs a close first.
        Connection again(kDb);
        // Opening a set that is still open throws, even on another connection; "SMIC" is opened as
        // a bare table name.
        QVERIFY_THROWS_EXCEPTION(Error, rs.open(QStringLiteral("SMIC"), again, Cursor::ForwardOnly));
        rs.close();
        rs.open(QStringLiteral("SMIC"), again, Cursor::ForwardOnly);
        QCOMPARE(rs.state(), 1);
    }

    void moves() {
        // Moving a Connection leaves the source closed. Moving a Recordset leaves the source in
        // state 0 while the target keeps its current row, here from the bare table "Version".
        Connection a(kDb);
        Connection b(std::move(a));
        QVERIFY(!a.isOpen());
        QVERIFY(b.isOpen());
        Recordset r1;
        r1.open(QStringLiteral("Version"), b, Cursor::Static);
        Recordset r2(std::move(r1));
        QCOMPARE(r1.state(), 0);
        QCOMPARE(r2.field(QStringLiteral("Version")).text(), QStringLiteral("Essai 1.0"));
    }

    void conversions_data() {
        // Each row holds a value, the text every reader must give (French style, decimal comma),
        // and whether isTrue holds.
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("yes");
        QTest::newRow("text") << Value::fromText(QStringLiteral("Maçon")) << QStringLiteral("Maçon") << false;
        QTest::newRow("integer") << Value::fromInteger(-12) << QStringLiteral("-12") << true;
        QTest::newRow("real") << Value::fromReal(2.5) << QStringLiteral("2,5") << true;
        // Currency is a count of ten-thousandths: 17669200 / 10000 = 1766.92, shown "1766,92".
        // Trailing zeros are dropped, so 13440000 gives "1344", and -5 gives "-0,0005".
        QTest::newRow("currency") << Value::fromCurrency(17669200) << QStringLiteral("1766,92") << true;
        QTest::newRow("currency whole") << Value::fromCurrency(13440000) << QStringLiteral("1344") << true;
        QTest::newRow("currency negative") << Value::fromCurrency(-5) << QStringLiteral("-0,0005") << true;
        // Dates are shown day/month/year with leading zeros, so 1 September 2024 is "01/09/2024".
        // The time part is not shown.
        QTest::newRow("date") << Value::fromDate(QDateTime(QDate(2024, 9, 1), QTime(0, 0)))
                              << QStringLiteral("01/09/2024") << false;
        // Booleans read as "Vrai" or "Faux". In these rows isTrue holds for true and for every
        // nonzero number, and not for text, a date or false.
        QTest::newRow("true") << Value::fromBoolean(true) << QStringLiteral("Vrai") << true;
        QTest::newRow("false") << Value::fromBoolean(false) << QStringLiteral("Faux") << false;
    }

    void conversions() {
        QFETCH(Value, value);
        QFETCH(QString, text);
        QFETCH(bool, yes);
        QCOMPARE(value.text(), text);
        QCOMPARE(value.textOrEmpty(), text);
        // Both prefixed and picturePath just join their argument and the value's text, and the
        // expected strings are built the same way.
        QCOMPARE(value.prefixed(QStringLiteral("CAP ")), QStringLiteral("CAP ") + text);
        QCOMPARE(value.picturePath(QStringLiteral("/suite/Images/")), QStringLiteral("/suite/Images/") + text);
        QCOMPARE(value.isTrue(), yes);
        QVERIFY(value.raw().isValid());
    }

    void nullValue() {
        // A Null value carries its origin, the "table.field" it came from. Each failing read must
        // quote that origin in its message.
        const Value v = Value::fromNull(QStringLiteral("METIERS.Commentaires"));
        QVERIFY(v.isNull());
        // textOrEmpty and prefixed accept a Null, giving an empty text and the bare prefix.
        // equalsCode is false even against an empty code.
        QCOMPARE(v.textOrEmpty(), QString());
        QCOMPARE(v.prefixed(QStringLiteral("CAP ")), QStringLiteral("CAP "));
        QVERIFY(!v.isTrue());
        QVERIFY(!v.equalsCode(QString()));
        QVERIFY(!v.raw().isValid());
        // These four readers must all refuse a Null, each with an Error naming
        // METIERS.Commentaires.
        for (const auto& read :
             std::vector<std::function<void()>>{[&] { v.text(); }, [&] { v.currency4(); }, [&] { v.shortDate(); },
                                                [&] { v.picturePath(QStringLiteral("/suite/Images/")); }}) {
            try {
                read();
                QFAIL("a Null was read as a value");
            } catch (const Error& e) {
                QVERIFY2(e.message().contains(QStringLiteral("METIERS.Commentaires")), e.what());
            }
        }
    }

    void currencyAndDates() {
        // currency4 converts to ten-thousandths from every kind: 1343.77 gives 13437700, the
        // integer 1344 gives 13440000, and the French text "1337,70" gives 13377000. Text that is
        // not a number throws.
        QCOMPARE(Value::fromReal(1343.77).currency4(), qint64(13437700));
        QCOMPARE(Value::fromInteger(1344).currency4(), qint64(13440000));
        QCOMPARE(Value::fromText(QStringLiteral("1337,70")).currency4(), qint64(13377000));
        QVERIFY_THROWS_EXCEPTION(Error, Value::fromText(QStringLiteral("beaucoup")).currency4());
        // shortDate parses year-month-day text, including the leap day 2024-02-29, and rejects
        // text that is not a date.
        QCOMPARE(Value::fromText(QStringLiteral("2024-02-29")).shortDate(), QStringLiteral("29/02/2024"));
        QVERIFY_THROWS_EXCEPTION(Error, Value::fromText(QStringLiteral("hier")).shortDate());
        // equalsCode is an exact, case-sensitive comparison: "com" does not match "COM".
        QVERIFY(Value::fromText(QStringLiteral("COM")).equalsCode(QStringLiteral("COM")));
        QVERIFY(!Value::fromText(QStringLiteral("com")).equalsCode(QStringLiteral("COM")));
    }

    void errors_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("mentions");
        // `i` numbers the rows in the order they are declared, and errors() uses it as an index
        // into its `cases` vector. The two lists must therefore keep the same order and length.
        int i = 0;
        auto row = [&](const char* name, QStringList mentions) { QTest::newRow(name) << i++ << mentions; };
        row("missing file", {QStringLiteral("Fichier introuvable : « /nulle/part/BASEOSTRAL5.MDB »")});
        row("neither SQLite nor Access",
            {QStringLiteral("ni une base SQLite ni une base Access"), QStringLiteral("BASEOSTRAL5.MDB")});
        row("empty file", {QStringLiteral("ni une base SQLite ni une base Access")});
        row("truncated SQLite", {QStringLiteral("endommagée"), QStringLiteral("BASEOSTRAL5.MDB")});
        row("truncated Access", {QStringLiteral("tronqué"), QStringLiteral("BASEOSTRAL5.MDB")});
        row("Access cut at a page", {QStringLiteral("Access"), QStringLiteral("BASEOSTRAL5.MDB")});
        // The file is cut after 780 pages of 2048 bytes. The message must give the table « Umsätze
        // » and the numbers 380 and 830 alongside the file name.
        row("Jet 3 cut after 780 pages: a table read short",
            {QStringLiteral("tronqué"), QStringLiteral("« Umsätze »"), QStringLiteral("380"), QStringLiteral("830"),
             QStringLiteral("BASEOSTRAL5.MDB")});
        // Cut after 757 pages of 2048 bytes, the same table is read with no rows, and its message
        // keeps 830 but not 380.
        row("Jet 3 cut after 757 pages: a table read empty",
            {QStringLiteral("tronqué"), QStringLiteral("« Umsätze »"), QStringLiteral("830"),
             QStringLiteral("BASEOSTRAL5.MDB")});
        row("Jet 4 cut after 19 pages: a table read empty",
            {QStringLiteral("tronqué"), QStringLiteral("« DateTest »"), QStringLiteral("BASEOSTRAL5.MDB")});
        row("folder", {QStringLiteral("BASEOSTRAL5.MDB"), QStringLiteral("c'est un dossier")});
        row("missing table in statement", {QStringLiteral("Table introuvable"), QStringLiteral("PERSONNE"),
                                           QStringLiteral("SELECT * FROM PERSONNE")});
        row("missing table by name", {QStringLiteral("Table introuvable"), QStringLiteral("PERSONNE")});
        row("missing field in statement", {QStringLiteral("Champ introuvable"), QStringLiteral("Bidule")});
        row("missing field read",
            {QStringLiteral("Champ introuvable"), QStringLiteral("Bidule"), QStringLiteral("SELECT * FROM METIERS")});
        row("syntax", {QStringLiteral("Instruction invalide"), QStringLiteral("SELECT * FROM METIERS WHERE")});
        row("not a SELECT", {QStringLiteral("non prise en charge"), QStringLiteral("DELETE FROM METIERS")});
        row("two statements",
            {QStringLiteral("Une seule instruction"), QStringLiteral("SELECT 1; DELETE FROM METIERS")});
        row("unterminated text", {QStringLiteral("Texte non terminé")});
        row("Jet & concatenation",
            {QStringLiteral("&"), QStringLiteral("concaténation"), QStringLiteral("Intitule & Famille")});
        row("comment", {QStringLiteral("commentaires"), QStringLiteral("1--1")});
        row("ESCAPE", {QStringLiteral("ESCAPE")});
        row("LIKE pattern", {QStringLiteral("motif LIKE invalide"), QStringLiteral("[A-")});
        // The origin in the message is the table and field of the Null cell, "Code Onisep.Kiosque
        // libellé".
        row("Null read as text", {QStringLiteral("Valeur Null"), QStringLiteral("Code Onisep.Kiosque libellé")});
        row("field at end of file",
            {QStringLiteral("Aucun enregistrement courant"), QStringLiteral("METIERS.Intitule")});
        // Reading the first row of an empty set must report that it is empty and quote the filter
        // value zzz.
        row("first of an empty set", {QStringLiteral("vide"), QStringLiteral("zzz")});
        row("operation on a closed set", {QStringLiteral("fermé")});
    }

    // Every failure is an Error whose message names what failed.
    void errors() {
        QFETCH(int, which);
        QFETCH(QStringList, mentions);
        // Each data row gets a fresh folder, so writeFile's fixed name never holds a previous
        // row's bytes.
        QTemporaryDir dir;
        const QString select = QStringLiteral("SELECT * FROM METIERS");
        const std::vector<std::function<void()>> cases = {
            [&] { Connection c(QStringLiteral("/nulle/part/BASEOSTRAL5.MDB")); },
            [&] { Connection c(writeFile(dir, "Ceci n'est pas une base de données.\n")); },
            [&] { Connection c(writeFile(dir, QByteArray())); },
            [&] { readEverything(writeFile(dir, fileBytes(kDb, 1500)), select); },
            [&] { Connection c(writeFile(dir, fileBytes(kNwind, 5000))); },
            [&] {
                // Three Jet pages (6144 bytes) are enough to list tables. Each table is then read
                // by its bracketed name to reach the cut.
                Connection c(writeFile(dir, fileBytes(kNwind, 2048 * 3)));
                for (const QString& t : c.tables()) readEverything(c.path(), u'[' + t + u']');
            },
            [&] { Connection c(writeFile(dir, fileBytes(kNwind, 2048 * 780))); },
            [&] { Connection c(writeFile(dir, fileBytes(kNwind, 2048 * 757))); },
            [&] { Connection c(writeFile(dir, fileBytes(kDates, 4096 * 19))); },
            [&] {
                QDir(dir.path()).mkdir(QStringLiteral("BASEOSTRAL5.MDB"));
                Connection c(dir.filePath(QStringLiteral("BASEOSTRAL5.MDB")));
            },
            [&] { readEverything(kDb, QStringLiteral("SELECT * FROM PERSONNE")); },
            [&] { readEverything(kDb, QStringLiteral("PERSONNE")); },
            [&] { readEverything(kDb, QStringLiteral("SELECT * FROM METIERS WHERE Bidule = 'x'")); },
            [&] {
                Connection c(kDb);
                Recordset rs;
                rs.open(select, c, Cursor::Static);
                // Looking up an unknown field name on an open set throws at once, without a value
                // being read.
                rs.field(QStringLiteral("Bidule"));
            },
            [&] { readEverything(kDb, QStringLiteral("SELECT * FROM METIERS WHERE")); },
            [&] { readEverything(kDb, QStringLiteral("DELETE FROM METIERS")); },
            [&] { readEverything(kDb, QStringLiteral("SELECT 1; DELETE FROM METIERS")); },
            [&] { readEverything(kDb, QStringLiteral("SELECT * FROM METIERS WHERE Intitule = 'abc")); },
            [&] { readEverything(kDb, QStringLiteral("SELECT Intitule & Famille FROM DPL_CAP")); },
            [&] { readEverything(kDb, QStringLiteral("SELECT * FROM METIERS WHERE 1--1")); },
            [&] { readEverything(kDb, QStringLiteral("SELECT * FROM METIERS WHERE Intitule LIKE 'a!%' ESCAPE '!'")); },
            [&] { readEverything(kDb, QStringLiteral("SELECT * FROM METIERS WHERE Intitule LIKE '[A-'")); },
            [&] {
                Connection c(kDb);
                Recordset rs;
                rs.open(QStringLiteral("SELECT * FROM [Code Onisep] WHERE [Numéro kiosque] ='20'"), c, Cursor::Static);
                rs.field(QStringLiteral("Kiosque libellé")).text();
            },
            [&] {
                Connection c(kDb);
                Recordset rs;
                rs.open(QStringLiteral("SELECT * FROM METIERS WHERE Intitule = 'zzz'"), c, Cursor::ForwardOnly);
                // A forward-only set with no rows is already at its end, so asking for a field
                // reports that there is no current record.
                rs.field(QStringLiteral("Intitule"));
            },
            [&] {
                Connection c(kDb);
                Recordset rs;
                rs.open(QStringLiteral("SELECT * FROM METIERS WHERE Intitule = 'zzz'"), c, Cursor::Static);
                // The same empty filter on a static set throws on moveFirst instead.
                rs.moveFirst();
            },
            [&] {
                Recordset rs;
                // A set that was never opened counts as closed.
                rs.moveNext();
            },
        };
        // Guards against a data row with no matching case in the vector.
        QVERIFY(which < int(cases.size()));
        try {
            cases[size_t(which)]();
            // QFAIL returns from the test, so a case that does not throw fails. Only Error is
            // caught; any other exception leaves the test.
            QFAIL("no error");
        } catch (const Error& e) {
            for (const QString& m : mentions) QVERIFY2(e.message().contains(m), e.what());
        }
    }

    void messagesInFrench_data() {
        QTest::addColumn<QString>("damage");  // of a copy of the suite's database, or empty
        QTest::addColumn<QString>("source");  // read through the layer, or empty
        QTest::addColumn<QString>("message"); // %1: the file
        // Every damage row expects this one message, with %1 replaced by the damaged copy's path.
        const QString damaged = QStringLiteral("Base de données endommagée : « %1 »");
        // Damage that the catalogue alone does not show: the file opened
        // without a word before its structure was checked.
        QTest::newRow("free-page count") << QStringLiteral("free pages") << QString() << damaged;
        QTest::newRow("kind of a table's first page") << QStringLiteral("root page") << QString() << damaged;
        QTest::newRow("cell offset on a table's first page")
            << QStringLiteral("cell offset") << QStringLiteral("METIERS") << damaged;
        // Damage SQLite names in English.
        QTest::newRow("page count") << QStringLiteral("page count") << QString() << damaged;
        QTest::newRow("cut at half") << QStringLiteral("cut") << QString() << damaged;
        // A file whose size is not its pages': SQLite alone reads the
        // missing bytes as zeros.
        QTest::newRow("cut by 1 byte") << QStringLiteral("cut 1") << QStringLiteral("Version") << damaged;
        QTest::newRow("cut by 17 bytes") << QStringLiteral("cut 17") << QStringLiteral("Version") << damaged;
        QTest::newRow("cut by a whole page") << QStringLiteral("cut 4096") << QStringLiteral("Version") << damaged;
        QTest::newRow("one byte added") << QStringLiteral("added 1") << QStringLiteral("Version") << damaged;
        QTest::newRow("a whole page added") << QStringLiteral("added 4096") << QStringLiteral("Version") << damaged;
        QTest::newRow("three whole pages added") << QStringLiteral("added 12288") << QStringLiteral("Version") << damaged;
        const QString in = QStringLiteral(" dans l'instruction « %2 » sur « %1 »");
        QTest::newRow("incomplete") << QString() << QStringLiteral("SELECT * FROM METIERS WHERE")
                                    << QStringLiteral("Instruction invalide (instruction incomplète)") + in;
        QTest::newRow("syntax") << QString() << QStringLiteral("SELECT * FROM METIERS WHERE Intitule = = 'A'")
                                << QStringLiteral("Instruction invalide (erreur de syntaxe près de « = »)") + in;
        QTest::newRow("ambiguous field") << QString() << QStringLiteral("SELECT Intitule FROM METIERS, DPL_CAP")
                                         << QStringLiteral("Champ ambigu : « Intitule »") + in;
        QTest::newRow("unknown function") << QString() << QStringLiteral("SELECT MID(Intitule, 2) FROM METIERS")
                                          << QStringLiteral("Fonction inconnue : « MID »") + in;
        QTest::newRow("LEFT without its length")
            << QString() << QStringLiteral("SELECT LEFT(Intitule) FROM METIERS")
            << QStringLiteral("Instruction invalide (nombre d'arguments incorrect pour « LEFT »)") + in;
        QTest::newRow("unknown reason") << QString() << QStringLiteral("SELECT * FROM METIERS LIMIT 'deux'")
                                        << QStringLiteral("Instruction invalide") + in;
    }

    // What reaches the pupil is French, with no English reason from SQLite;
    // a damaged database is refused when it opens, naming the file.
    void messagesInFrench() {
        QFETCH(QString, damage);
        QFETCH(QString, source);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = kDb;
        if (!damage.isEmpty()) {
            // Damage is made on REFDB_SUITE_DB. It must exceed 100 pages of 4096 bytes, so the
            // header offsets, the root page and the halving all fall inside the file.
            QByteArray bytes = fileBytes(QStringLiteral(REFDB_SUITE_DB));
            QVERIFY(bytes.size() > 100 * 4096);
            // The first page of table METIERS, from the catalogue.
            sqlite3* raw = nullptr;
            QCOMPARE(sqlite3_open_v2(REFDB_SUITE_DB, &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(raw, "SELECT rootpage FROM sqlite_master WHERE name = 'METIERS'", -1, &st, nullptr);
            QCOMPARE(sqlite3_step(st), SQLITE_ROW);
            // sqlite_master numbers pages from 1, so page p starts at (p - 1) * 4096. For example,
            // root page 3 starts at byte 8192, assuming the 4096-byte pages used throughout.
            const qsizetype root = (sqlite3_column_int(st, 0) - 1) * 4096;
            sqlite3_finalize(st);
            sqlite3_close_v2(raw);
            // In the SQLite header, bytes 36 to 39 hold the free-page count, big-endian, so
            // flipping the low bit of byte 39 changes the count by one.
            if (damage == QStringLiteral("free pages")) bytes[39] = char(bytes[39] ^ 1);
            // A b-tree page's first byte gives its kind, so flipping a bit there makes METIERS'
            // root page a different or invalid kind.
            if (damage == QStringLiteral("root page")) bytes[root] = char(bytes[root] ^ 1);
            // Bytes 5 and 6 of a b-tree page header give where cell content starts. Flipping 0x04
            // in the high byte moves that start by 1024 bytes.
            if (damage == QStringLiteral("cell offset")) bytes[root + 5] = char(bytes[root + 5] ^ 0x04);
            // Bytes 28 to 31 of the header hold the database size in pages. Flipping 0x40 in byte
            // 30 changes it by 16384 pages.
            if (damage == QStringLiteral("page count")) bytes[30] = char(bytes[30] ^ 0x40);
            if (damage == QStringLiteral("cut")) bytes.truncate(bytes.size() / 2);
            // "cut 17" removes the last 17 bytes, and "added 4096" appends 4096 zero bytes, so the
            // file size no longer matches its page count.
            if (damage.startsWith(QStringLiteral("cut "))) bytes.chop(damage.mid(4).toInt());
            if (damage.startsWith(QStringLiteral("added "))) bytes.append(QByteArray(damage.mid(6).toInt(), '\0'));
            path = writeFile(dir, bytes);
        }
        try {
            // Rows with an empty source must fail in the constructor alone; the others may open
            // and then fail while reading.
            Connection cn(path);
            if (!source.isEmpty()) readEverything(path, source);
            QFAIL("no error");
        } catch (const Error& e) {
            // arg fills %1 with the path and %2 with the statement. In the damage templates, which
            // have no %2, the empty source is simply unused.
            QCOMPARE(e.message(), message.arg(path, source));
        }
    }

    // A file the user may not read says so. As root every file can be read:
    // the opening is then tried by a child that has left root.
    void fileNotAllowed() {
        QTemporaryDir dir;
        // A copy of the database in a temporary folder is made unreadable, leaving the suite's own
        // file untouched.
        const QString path = writeFile(dir, fileBytes(kDb));
        QVERIFY(testing::makeUnreadable(dir.path(), path));
        QByteArray said;
        // The child's Error text comes back in `said` and must equal the full French refusal, not
        // merely contain it.
        QVERIFY2(testing::runUnprivileged(
                     [&] {
                         try {
                             Connection cn(path);
                         } catch (const Error& e) {
                             return QByteArray(e.what());
                         }
                         return QByteArray("opened");
                     },
                     &said),
                 "the child could not leave root");
        QCOMPARE(QString::fromUtf8(said),
                 QStringLiteral("Impossible d'ouvrir le fichier « %1 » : lecture non autorisée").arg(path));
    }

    void hugeFileRefusedUnread_data() {
        QTest::addColumn<QString>("start");    // the file's first bytes: "suite", "nwind" or "text"
        QTest::addColumn<QString>("message");  // %1: the file
        QTest::newRow("the suite's database lengthened to 1 GB")
            << QStringLiteral("suite") << QStringLiteral("Base de données endommagée : « %1 »");
        QTest::newRow("an Access file of 1 GB")
            << QStringLiteral("nwind") << QStringLiteral("Impossible d'ouvrir la base « %1 » : fichier trop volumineux (1024 Mo)");
        QTest::newRow("1 GB of text") << QStringLiteral("text")
                                      << QStringLiteral("Ce fichier n'est ni une base SQLite ni une base Access : « %1 »");
    }

    // A file of 1 GB in the database's place is refused from its first bytes
    // and its size, without being read in: the opening is tried in a child,
    // stopped if its memory grows by 64 MB or it has not answered in 10 s.
    void hugeFileRefusedUnread() {
        QFETCH(QString, start);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Three kinds of opening bytes: the whole suite database, the whole nwind file, or 400
        // copies of a 25-byte line (10000 bytes) of plain text.
        const QByteArray first = start == QStringLiteral("suite")   ? fileBytes(QStringLiteral(REFDB_SUITE_DB))
                                 : start == QStringLiteral("nwind") ? fileBytes(kNwind)
                                                                    : QByteArray("Ceci n'est pas une base.\n").repeated(400);
        const QString path = writeFile(dir, first);
        // 1 << 30 bytes is 1024 MiB, the "1024 Mo" the Access row's message must state.
        QVERIFY(QFile::resize(path, qint64(1) << 30));  // sparse: no disk taken
        QByteArray said;
        // A 64 MB memory limit, 64 << 20 bytes, much less than the 1 GB file, so a layer that read
        // the file in would be stopped.
        const testing::Bounded outcome = openInChild(path, &said, qint64(64) << 20);
        // Anything but Returned means the child was stopped or failed, and describe() gives which,
        // as the failure text.
        QVERIFY2(outcome == testing::Bounded::Returned, testing::describe(outcome));
        QCOMPARE(QString::fromUtf8(said), message.arg(path));
    }

    void notAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message"); // %1: the file
        const QString impossible = QStringLiteral("Impossible d'ouvrir le fichier « %1 » : lecture impossible");
        QTest::newRow("named pipe") << QStringLiteral("pipe") << impossible;
        QTest::newRow("link to /dev/zero") << QStringLiteral("zero") << impossible;
        QTest::newRow("link to a terminal") << QStringLiteral("tty") << impossible;
        QTest::newRow("folder") << QStringLiteral("folder")
                                << QStringLiteral("Impossible d'ouvrir la base « %1 » : c'est un dossier, pas un fichier");
    }

    // Only a regular file is read: a named pipe, a device or a folder in its
    // place is refused at once, without waiting on it or reading it. The
    // opening is tried in a child, stopped if it has not answered.
    void notAFile() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("BASEOSTRAL5.MDB"));
        const QByteArray name = QFile::encodeName(path);
        // Opening a FIFO for reading blocks until a writer appears, so a layer that opened it
        // would hang until the child's 10 s limit.
        if (kind == QStringLiteral("pipe")) QCOMPARE(mkfifo(name.constData(), 0644), 0);
        // A link to /dev/zero would yield zeros without end if it were read.
        if (kind == QStringLiteral("zero")) QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        if (kind == QStringLiteral("tty")) QVERIFY(QFile::link(QStringLiteral("/dev/tty"), path));
        if (kind == QStringLiteral("folder")) QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("BASEOSTRAL5.MDB")));
        QByteArray said;
        // The default 512 MB growth limit applies, since these kinds are refused by their type and
        // not by their size.
        const testing::Bounded outcome = openInChild(path, &said);
        QVERIFY2(outcome == testing::Bounded::Returned, testing::describe(outcome));
        QCOMPARE(QString::fromUtf8(said), message.arg(path));
    }

    // A file rewritten in place while a connection is open (the suite's file
    // mended or replaced while the programs run): the connection goes on
    // reading the file whole as it was when it opened, never rows of the new
    // file under the old one's. The file is larger than SQLite's page cache,
    // so that not every page is already in memory.
    void fileRewrittenWhileOpen() {
        QTemporaryDir dir;
        // Two files of the same layout: the new one's pages fit where the
        // old one's were, so that reading some pages of each gives rows.
        const QByteArray before = largeFile(dir, "A", 5000);
        const QByteArray after = largeFile(dir, "B", 5000);
        QVERIFY(before.size() > 4 * 1024 * 1024);
        // Equal sizes let the new bytes cover the old ones exactly, with no stale tail left
        // behind.
        QCOMPARE(after.size(), before.size());
        const QString path = writeFile(dir, before);
        const QString source = QStringLiteral("SELECT n, t FROM T ORDER BY n");
        try {
            Connection cn(path);
            // The whole table is read once through cn before the rewrite, to compare against the
            // reads after it.
            const QStringList first = rowsOf(cn, source);
            QCOMPARE(first.size(), 5000);
            QVERIFY(first[4999].startsWith(QStringLiteral("4999 A4999")));
            {
                // ReadWrite without Truncate writes over the same file from its first byte. The
                // file stays the same, and only its contents change.
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadWrite)); // the same file, its bytes replaced
                QCOMPARE(f.write(after), after.size());
            }
            QCOMPARE(fileBytes(path), after);
            // Both a full scan and a range near the end must still give the old rows.
            QCOMPARE(rowsOf(cn, source), first);
            QCOMPARE(rowsOf(cn, QStringLiteral("SELECT n, t FROM T WHERE n >= 4990 ORDER BY n")), first.mid(4990));
            // A connection opened now reads the new file.
            Connection now(path);
            const QStringList rows = rowsOf(now, source);
            QCOMPARE(rows.size(), 5000);
            QVERIFY(rows[0].startsWith(QStringLiteral("0 B0")));
        } catch (const Error& e) {
            QFAIL(e.what());
        }
    }

    // A source opened again, while open or after, reads from its first row
    // as the first time; each open set keeps its own place.
    void sameSourceOpenedAgain() {
        Connection cn(kDb);
        const QString source = QStringLiteral("SELECT * FROM METIERS ORDER BY Intitule");
        // Reads up to `n` titles from the current place and leaves the cursor after them. A
        // negative `n` reads to the end.
        auto titles = [&](Recordset& rs, int n) {
            QStringList out;
            for (; !rs.eof() && n != 0; rs.moveNext(), --n) out << rs.field(QStringLiteral("Intitule")).text();
            return out;
        };
        Recordset all;
        all.open(source, cn, Cursor::Static);
        // The expected order comes from a static set. More than six titles keeps every slice below
        // non-empty.
        const QStringList expected = titles(all, -1);
        QVERIFY(expected.size() > 6);
        Recordset first, second;
        // Two forward-only sets on the same text and connection are interleaved: first reads three
        // titles, second two, and first then continues from the fourth.
        first.open(source, cn, Cursor::ForwardOnly);
        QCOMPARE(titles(first, 3), expected.mid(0, 3));
        second.open(source, cn, Cursor::ForwardOnly);
        QCOMPARE(titles(second, 2), expected.mid(0, 2));
        QCOMPARE(titles(first, -1), expected.mid(3));
        first.close();
        first.open(source, cn, Cursor::ForwardOnly);
        QCOMPARE(titles(first, -1), expected);
        // Reopening `first` from the start does not move `second`, which goes on with titles three
        // and four.
        QCOMPARE(titles(second, 2), expected.mid(2, 2));
        second.close(); // in the middle of its rows
        second.open(source, cn, Cursor::ForwardOnly);
        QCOMPARE(titles(second, -1), expected);
        first.close();
        first.open(source, cn, Cursor::ForwardOnly);
        QCOMPARE(titles(first, 1), expected.mid(0, 1));
        first.close();
        first.open(source, cn, Cursor::ForwardOnly);
        QCOMPARE(titles(first, -1), expected);
        Recordset again;
        again.open(source, cn, Cursor::Static);
        // A static set opened after all these reopenings counts every row and reads them in the
        // same order.
        QCOMPARE(again.count(), expected.size());
        QCOMPARE(titles(again, -1), expected);
    }

    // The same statement texts on files of different schemas, in one
    // process, one connection after another and side by side: each file
    // gives its own fields, kinds, origins, rows and errors, also when a
    // file of another schema replaces one at the same path.
    void sameStatementsOnOtherFiles() {
        QTemporaryDir dir;
        // Writes the tab-separated text, with a "#table" line, a names line, a kinds line and then
        // rows. It builds a database under name/BASEOSTRAL5.MDB, removing any earlier one first,
        // and returns its path.
        auto build = [&](const QString& name, const QByteArray& tsv) {
            const QString source = dir.filePath(name + QStringLiteral(".tsv"));
            QFile f(source);
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(tsv);
            f.close();
            QDir(dir.path()).mkpath(name);
            const QString out = dir.filePath(name + QStringLiteral("/BASEOSTRAL5.MDB"));
            QFile::remove(out);
            refdb::buildDatabase({source}, out);
            return out;
        };
        // `a` and `c` share table Essai (Nom TEXT, Prix CURRENCY). `b` names its table ESSAI, with
        // Code INTEGER, Nom TEXT and Jour DATE, and has no Prix.
        const QString a =
            build(QStringLiteral("a"), "#table\tEssai\nNom\tPrix\nTEXT\tCURRENCY\nPomme\t1.5\nabricot\t2\n");
        const QString b =
            build(QStringLiteral("b"), "#table\tESSAI\nCode\tNom\tJour\nINTEGER\tTEXT\tDATE\n7\tZèbre\t2024-02-29\n");
        const QString sameSchemaAsA =
            build(QStringLiteral("c"), "#table\tEssai\nNom\tPrix\nTEXT\tCURRENCY\nCerise\t3.25\n");
        const QString all = QStringLiteral("SELECT * FROM Essai ORDER BY Nom");
        const QString renamed = QStringLiteral("SELECT Nom AS N FROM Essai");
        const QString price = QStringLiteral("SELECT Prix FROM Essai");

        struct Read {
            QStringList names, kinds, origins, rows;
        };
        // Names come from the set. Kind and origin are taken from the first row only, and each row
        // becomes its cells' texts joined by '|'.
        auto read = [](Connection& cn, const QString& source, Cursor cursor) {
            Read r;
            Recordset rs;
            rs.open(source, cn, cursor);
            r.names = rs.fieldNames();
            for (; !rs.eof(); rs.moveNext()) {
                QStringList cells;
                for (int i = 0; i < r.names.size(); ++i) {
                    const Value v = rs.field(i);
                    if (r.rows.isEmpty()) {
                        r.kinds << QString::number(int(v.kind()));
                        r.origins << v.origin();
                    }
                    cells << v.textOrEmpty();
                }
                r.rows << cells.join(u'|');
            }
            return r;
        };
        // Returns the Error's message, or an empty text if the read succeeded.
        auto fails = [&](Connection& cn, const QString& source) {
            try {
                read(cn, source, Cursor::Static);
            } catch (const Error& e) {
                return e.message();
            }
            return QString();
        };
        // Kinds are compared as the enum's numbers, written as text so they sit in a QStringList.
        const QString text = QString::number(int(Value::Kind::Text));
        const QString currency = QString::number(int(Value::Kind::Currency));
        const QString integer = QString::number(int(Value::Kind::Integer));
        const QString date = QString::number(int(Value::Kind::Date));

        auto checkA = [&](Connection& cn, Cursor cursor) {
            const Read r = read(cn, all, cursor);
            QCOMPARE(r.names, QStringList({QStringLiteral("Nom"), QStringLiteral("Prix")}));
            QCOMPARE(r.kinds, QStringList({text, currency}));
            QCOMPARE(r.origins, QStringList({QStringLiteral("Essai.Nom"), QStringLiteral("Essai.Prix")}));
            // The French order puts "abricot" before "Pomme" despite the capital. Price 2 is shown
            // "2" and 1.5 is shown "1,5".
            QCOMPARE(r.rows, QStringList({QStringLiteral("abricot|2"), QStringLiteral("Pomme|1,5")}));
            // A lower-case bare table name must open the same table, with the same field names.
            QCOMPARE(read(cn, QStringLiteral("essai"), cursor).names, r.names);
            QCOMPARE(read(cn, price, cursor).rows, QStringList({QStringLiteral("1,5"), QStringLiteral("2")}));
        };
        auto checkB = [&](Connection& cn, Cursor cursor) {
            const Read r = read(cn, all, cursor);
            QCOMPARE(r.names, QStringList({QStringLiteral("Code"), QStringLiteral("Nom"), QStringLiteral("Jour")}));
            QCOMPARE(r.kinds, QStringList({integer, text, date}));
            QCOMPARE(r.origins, QStringList({QStringLiteral("ESSAI.Code"), QStringLiteral("ESSAI.Nom"),
                                             QStringLiteral("ESSAI.Jour")}));
            QCOMPARE(r.rows, QStringList({QStringLiteral("7|Zèbre|29/02/2024")}));
            QCOMPARE(read(cn, QStringLiteral("essai"), cursor).names, r.names);
            // An aliased column still reports the origin of the field it came from, ESSAI.Nom.
            QCOMPARE(read(cn, renamed, cursor).origins, QStringList({QStringLiteral("ESSAI.Nom")}));
            QVERIFY2(fails(cn, price).startsWith(QStringLiteral("Champ introuvable : « Prix »")),
                     qPrintable(fails(cn, price)));
        };

        // Static runs twice, before and after ForwardOnly, so anything kept from earlier
        // connections would show in the repeated pass.
        for (const Cursor cursor : {Cursor::Static, Cursor::ForwardOnly, Cursor::Static}) {
            {
                Connection cn(a);
                checkA(cn, cursor);
            }
            {
                Connection cn(b);
                checkB(cn, cursor);
            }
            // Three files open side by side, with reads interleaved between them, must not mix up
            // fields or rows.
            Connection first(a), second(b), third(sameSchemaAsA);
            checkB(second, cursor);
            checkA(first, cursor);
            QCOMPARE(read(third, all, cursor).rows, QStringList({QStringLiteral("Cerise|3,25")}));
            checkB(second, cursor);
        }

        // Another schema at the first file's path.
        const QString replaced = build(QStringLiteral("a"), "#table\tEssai\nNom\tPrix\nINTEGER\tTEXT\n5\tgratuit\n");
        QCOMPARE(replaced, a);
        Connection cn(a);
        const Read r = read(cn, all, Cursor::Static);
        QCOMPARE(r.names, QStringList({QStringLiteral("Nom"), QStringLiteral("Prix")}));
        QCOMPARE(r.kinds, QStringList({integer, text}));
        QCOMPARE(r.rows, QStringList({QStringLiteral("5|gratuit")}));
        // Even a forward-only read of Prix alone must report the new schema's kind.
        QCOMPARE(read(cn, price, Cursor::ForwardOnly).kinds, QStringList({text}));
    }

    void jetRewriting_data() {
        QTest::addColumn<QString>("jet");
        QTest::addColumn<QString>("sqlite");
        // Bracketed names become double-quoted identifiers, accents and spaces kept.
        QTest::newRow("brackets") << QStringLiteral("SELECT * FROM [Code Onisep] WHERE [Numéro kiosque] ='7'")
                                  << QStringLiteral("SELECT * FROM \"Code Onisep\" WHERE \"Numéro kiosque\" ='7'");
        // TRUE and Yes become (-1), and false and No become 0, in any case. A word after a dot, as
        // in t.No, is a name and stays. "-No" becomes "-0".
        QTest::newRow("TRUE") << QStringLiteral("SELECT * FROM DPL_CAP WHERE Courant=TRUE")
                              << QStringLiteral("SELECT * FROM DPL_CAP WHERE Courant=(-1)");
        QTest::newRow("false") << QStringLiteral("select * from DPL_CAP where Courant = false")
                               << QStringLiteral("select * from DPL_CAP where Courant = 0");
        QTest::newRow("Yes, No") << QStringLiteral("SELECT * FROM t WHERE a = Yes OR b=-No OR t.No = 2")
                                 << QStringLiteral("SELECT * FROM t WHERE a = (-1) OR b=-0 OR t.No = 2");
        // LEFT used as a function, in any case and with or without a space before its bracket,
        // becomes jet_left, nested calls included.
        QTest::newRow("LEFT, exact =") << QStringLiteral("SELECT * FROM METIERS WHERE LEFT(Intitule,1) = 'E'")
                                       << QStringLiteral("SELECT * FROM METIERS WHERE jet_left(Intitule,1) = 'E'");
        QTest::newRow("nested LEFT") << QStringLiteral("SELECT Left (Left(a,2), 1) FROM t")
                                     << QStringLiteral("SELECT jet_left (jet_left(a,2), 1) FROM t");
        // Each ORDER BY term gets COLLATE FRENCH, placed before DESC, ASC or NULLS FIRST. A term
        // that already has a COLLATE keeps it, and LIMIT ends the list.
        QTest::newRow("ORDER BY") << QStringLiteral("SELECT * FROM METIERS WHERE a = 'x' ORDER BY Intitule")
                                  << QStringLiteral(
                                         "SELECT * FROM METIERS WHERE a = 'x' ORDER BY Intitule COLLATE FRENCH");
        QTest::newRow("ORDER BY terms")
            << QStringLiteral(
                   "SELECT * FROM t ORDER BY 2, [a b] DESC, LEFT(c,1) ASC, d COLLATE NOCASE, e NULLS FIRST LIMIT 3")
            << QStringLiteral(
                   "SELECT * FROM t ORDER BY 2 COLLATE FRENCH, \"a b\" COLLATE FRENCH DESC, "
                   "jet_left(c,1) COLLATE FRENCH ASC, d COLLATE NOCASE, e COLLATE FRENCH NULLS FIRST LIMIT 3");
        // Subqueries are rewritten too, and the final semicolon is dropped.
        QTest::newRow("ORDER BY in a subquery")
            << QStringLiteral("SELECT * FROM (SELECT * FROM t ORDER BY a) ORDER BY b;")
            << QStringLiteral("SELECT * FROM (SELECT * FROM t ORDER BY a COLLATE FRENCH) ORDER BY b COLLATE FRENCH");
        // Ordering comparisons and NOT BETWEEN put COLLATE FRENCH after their left operand; <> is
        // left alone.
        QTest::newRow("order comparisons")
            << QStringLiteral(
                   "SELECT * FROM t WHERE a < 'b' AND c>=d AND (e) <= 1 AND f NOT BETWEEN 'x' AND 'y' AND g <> h")
            << QStringLiteral(
                   "SELECT * FROM t WHERE a COLLATE FRENCH < 'b' AND c COLLATE FRENCH>=d AND (e) COLLATE FRENCH <= 1 "
                   "AND f COLLATE FRENCH NOT BETWEEN 'x' AND 'y' AND g <> h");
        // min and max put COLLATE FRENCH after their only or last argument; count is untouched.
        QTest::newRow("min, max") << QStringLiteral("SELECT min(Intitule), MAX(LEFT(a,1)), max(a, b), count(*) FROM t")
                                  << QStringLiteral(
                                         "SELECT min(Intitule COLLATE FRENCH), MAX(jet_left(a,1) COLLATE FRENCH), "
                                         "max(a, b COLLATE FRENCH), count(*) FROM t");
        // Quoted text, including doubled quotes, passes through unchanged, even when it contains
        // LEFT(, TRUE or brackets.
        QTest::newRow("literals untouched") << QStringLiteral("SELECT * FROM t WHERE a = 'LEFT(x,1) TRUE [b] ''c'''")
                                            << QStringLiteral("SELECT * FROM t WHERE a = 'LEFT(x,1) TRUE [b] ''c'''");
        QTest::newRow("bracketed keyword untouched")
            << QStringLiteral("SELECT [True], [Left] FROM t") << QStringLiteral("SELECT \"True\", \"Left\" FROM t");
        // LEFT followed by JOIN is a join, not a function, so it stays.
        QTest::newRow("LEFT JOIN") << QStringLiteral("SELECT * FROM t LEFT JOIN u ON t.a = u.a")
                                   << QStringLiteral("SELECT * FROM t LEFT JOIN u ON t.a = u.a");
        // Jet's double-quoted text becomes single-quoted SQL text, with its apostrophe doubled.
        QTest::newRow("Jet double-quoted text") << QStringLiteral("SELECT * FROM t WHERE a = \"l'eau\"")
                                                << QStringLiteral("SELECT * FROM t WHERE a = 'l''eau'");
        QTest::newRow("operator words in texts and names")
            << QStringLiteral("SELECT * FROM t WHERE [a<b] = 'ORDER BY x' AND \"Yes\" = [No]")
            << QStringLiteral("SELECT * FROM t WHERE \"a<b\" = 'ORDER BY x' AND 'Yes' = \"No\"");
        QTest::newRow("final semicolon") << QStringLiteral("SELECT * FROM t;") << QStringLiteral("SELECT * FROM t");
    }

    void jetRewriting() {
        QFETCH(QString, jet);
        QFETCH(QString, sqlite);
        // translateJetSql is called on text alone, with no database opened.
        QCOMPARE(refdb::translateJetSql(jet), sqlite);
    }

    // French dictionary order: letters, then accents, then case; only
    // identical texts are equal, as with `=`.
    void frenchCollation() {
        using refdb::detail::frenchCompare;
        // The list must be strictly increasing. "agr" before "AGR" shows lower case first at the
        // case level, and "Ebéniste" before "école" shows letters (b before c) outweigh the
        // accent.
        const QStringList order = {
            QStringLiteral("abricot"),     QStringLiteral("agr"),       QStringLiteral("AGR"),
            QStringLiteral("Ebéniste"),    QStringLiteral("école"),     QStringLiteral("Électricien"),
            QStringLiteral("Esthéticien"), QStringLiteral("Pâtissier"), QStringLiteral("Peintre"),
            QStringLiteral("Plombier"),    QStringLiteral("zèbre")};
        for (qsizetype i = 0; i + 1 < order.size(); ++i) {
            QVERIFY2(frenchCompare(order[i], order[i + 1]) < 0, qPrintable(order[i] + u' ' + order[i + 1]));
            QVERIFY2(frenchCompare(order[i + 1], order[i]) > 0, qPrintable(order[i] + u' ' + order[i + 1]));
        }
        // Equality requires identical texts: a case difference or an accent makes the results
        // non-zero.
        QCOMPARE(frenchCompare(QStringLiteral("Chef d'équipe"), QStringLiteral("Chef d'équipe")), 0);
        QVERIFY(frenchCompare(QStringLiteral("Chef d'équipe"), QStringLiteral("CHEF D'ÉQUIPE")) != 0);
        QVERIFY(frenchCompare(QStringLiteral("e"), QStringLiteral("é")) != 0);
        // Texts the dictionary cannot tell apart (é written as e and an accent)
        // are still different texts.
        const QString composed = QStringLiteral("\u00e9cole"), decomposed = QStringLiteral("e\u0301cole");
        // Composed and decomposed é differ, and the comparison stays antisymmetric, so sorting is
        // consistent.
        QVERIFY(frenchCompare(composed, decomposed) != 0);
        QCOMPARE(frenchCompare(composed, decomposed), -frenchCompare(decomposed, composed));
    }

    // The shortcut for codes made of ASCII letters and digits orders them as
    // the collator itself does.
    void collationShortcut() {
        // The reference is a case-sensitive French collator, against which frenchCompare's results
        // are checked.
        QCollator collator(QLocale(QLocale::French, QLocale::France));
        collator.setCaseSensitivity(Qt::CaseSensitive);
        // A fixed seed gives the same 3000 pairs on every run, so a failure can be reproduced.
        QRandomGenerator random(20240901);
        const QString alphabet = QStringLiteral("09AZaz15BCbcMmQ");
        auto word = [&] {
            QString w;
            // bounded(1, 6) excludes 6, so words have one to five characters drawn from the ASCII
            // alphabet.
            for (int n = int(random.bounded(1, 6)); n > 0; --n)
                w += alphabet[int(random.bounded(int(alphabet.size())))];
            return w;
        };
        for (int i = 0; i < 3000; ++i) {
            const QString a = word(), b = word();
            // Identical words are expected to compare 0 directly, and only signs are compared,
            // since collator magnitudes are arbitrary.
            const int expected = a == b ? 0 : collator.compare(a, b);
            const int got = refdb::detail::frenchCompare(a, b);
            QVERIFY2((expected < 0) == (got < 0) && (expected > 0) == (got > 0), qPrintable(a + u' ' + b));
        }
    }

    void codeTables() {
        using namespace refdb::codes;
        QStringList codes;
        // The family codes, in table order, must form exactly this sequence of ten.
        for (const auto& f : families) codes << QString::fromUtf8(f.code);
        QCOMPARE(codes.join(u' '), QStringLiteral("AGR BA1 BA2 MA1 MA2 REP ALI HYG SOI COM"));
        // Index 6 is ALI, whose diploma and job labels differ in wording.
        QCOMPARE(QString::fromUtf8(families[6].labelDiplomas), QStringLiteral("Alimentation"));
        QCOMPARE(QString::fromUtf8(families[6].labelJobs), QStringLiteral("Alimentation Restauration"));
        // familyIndex is case-sensitive, returning -1 for a code it does not know.
        QCOMPARE(familyIndex(QStringLiteral("COM")), 9);
        QCOMPARE(familyIndex(QStringLiteral("com")), -1);
        QCOMPARE(sectorIndex(QStringLiteral("TRAN")), 14);
        // None of these four codes is a drawer, so each gives -1.
        for (const char* setA : {"CHIMI", "IMPR", "MECA", "TERT"}) QCOMPARE(drawerIndex(QString::fromUtf8(setA)), -1);
        QCOMPARE(drawerIndex(QStringLiteral("GRAPH")), 6);
        QCOMPARE(QString::fromUtf8(levelBacPro.label), QStringLiteral("Bac Pro"));
    }

    // Every row of the three code tables, index by index, with each
    // program's wording of the labels.
    void familyRows_data() {
        QTest::addColumn<int>("index");
        // One data row per family, named with its index and code.
        for (int i = 0; i < 10; ++i) QTest::addRow("%d %s", i, codetables::families[i].code) << i;
    }

    void familyRows() {
        QFETCH(int, index);
        // at() checks the index, so a table shorter than ten rows fails instead of reading beyond
        // it.
        const auto& row = refdb::codes::families.at(index);
        const auto& want = codetables::families[index];
        QCOMPARE(QString::fromUtf8(row.code), QString::fromUtf8(want.code));
        QCOMPARE(QString::fromUtf8(row.labelDiplomas), QString::fromUtf8(want.diplomas));
        QCOMPARE(QString::fromUtf8(row.labelJobs), QString::fromUtf8(want.jobs));
        QCOMPARE(QString::fromUtf8(row.labelReport), QString::fromUtf8(want.report));
        // familyIndex must invert the table, giving back each row's own index.
        QCOMPARE(refdb::codes::familyIndex(QString::fromUtf8(want.code)), index);
    }

    void sectorRows_data() {
        QTest::addColumn<bool>("drawer");
        QTest::addColumn<int>("index");
        // Fifteen sectors and fifteen drawers, with one flag choosing which table is checked.
        for (int i = 0; i < 15; ++i) QTest::addRow("sector %d %s", i, codetables::sectors[i].code) << false << i;
        for (int i = 0; i < 15; ++i) QTest::addRow("drawer %d %s", i, codetables::drawers[i].code) << true << i;
    }

    void sectorRows() {
        QFETCH(bool, drawer);
        QFETCH(int, index);
        const auto& row = (drawer ? refdb::codes::drawers : refdb::codes::sectors).at(index);
        const auto& want = (drawer ? codetables::drawers : codetables::sectors)[index];
        QCOMPARE(QString::fromUtf8(row.code), QString::fromUtf8(want.code));
        QCOMPARE(QString::fromUtf8(row.label), QString::fromUtf8(want.label));
        const QString code = QString::fromUtf8(want.code);
        // The matching lookup must find each code at its own index.
        QCOMPARE(drawer ? refdb::codes::drawerIndex(code) : refdb::codes::sectorIndex(code), index);
    }

    void pictograms_data() {
        QTest::addColumn<QString>("locker");
        QTest::addColumn<int>("index"); // -1: no pictogram
        // An index is the locker number minus one, so 1 to 18 give 0 to 17, while 19 and 0 give
        // none.
        QTest::newRow("1") << QStringLiteral("1") << 0;
        QTest::newRow("7") << QStringLiteral("7") << 6;
        QTest::newRow("18") << QStringLiteral("18") << 17;
        QTest::newRow("19") << QStringLiteral("19") << -1;
        QTest::newRow("0") << QStringLiteral("0") << -1;
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("letters") << QStringLiteral("abc") << -1;
        // Inner blanks are ignored, so " 1 2 " reads as 12, index 11. "4b" keeps its leading 4,
        // index 3.
        QTest::newRow("blanks") << QStringLiteral(" 1 2 ") << 11;
        QTest::newRow("leading number") << QStringLiteral("4b") << 3;
        // The result matches the number minus one, rounded half to even: 3.5 - 1 = 2.5 gives 2,
        // 2.5 - 1 = 1.5 gives 2, and 0.5 - 1 = -0.5 gives 0.
        QTest::newRow("half to even down") << QStringLiteral("3.5") << 2;
        QTest::newRow("half to even up") << QStringLiteral("2.5") << 2;
        QTest::newRow("half at zero") << QStringLiteral("0.5") << 0;
        QTest::newRow("negative") << QStringLiteral("-3") << -1;
    }

    void pictograms() {
        QFETCH(QString, locker);
        QFETCH(int, index);
        // value_or(-1) maps an empty optional, meaning no pictogram, to the data's -1.
        QCOMPARE(refdb::codes::pictogramIndex(locker).value_or(-1), index);
    }

    void lockerLookup() {
        // LibelleKiosque finds the database from the current folder, so `here` makes that kDbDir.
        CurrentFolder here(kDbDir);
        // The same call is made twice, and the second must give the same label.
        QCOMPARE(refdb::LibelleKiosque(QStringLiteral("7")), QStringLiteral("Bâtiment et travaux publics"));
        QCOMPARE(refdb::LibelleKiosque(QStringLiteral("7")), QStringLiteral("Bâtiment et travaux publics"));
        QCOMPARE(refdb::LibelleKiosque(QStringLiteral("19")), QString());
        QCOMPARE(refdb::LibelleKiosque(QString()), QString());
        // A locker value containing an apostrophe is matched as plain text, and "'" alone matches
        // no row.
        QCOMPARE(refdb::LibelleKiosque(QStringLiteral("7'")), QStringLiteral("Casier à apostrophe"));
        QCOMPARE(refdb::LibelleKiosque(QStringLiteral("'")), QString());
        // A row whose label is Null throws, unlike a missing row, which gives empty text.
        QVERIFY_THROWS_EXCEPTION(Error, refdb::LibelleKiosque(QStringLiteral("20"))); // Null label
        // The folder is read at each call.
        QTemporaryDir elsewhere;
        // The folder holds no database, so the lookup throws; `here` restores the folder when the
        // test ends.
        QDir::setCurrent(elsewhere.path());
        QVERIFY_THROWS_EXCEPTION(Error, refdb::LibelleKiosque(QStringLiteral("7")));
    }
};

// QTEST_GUILESS_MAIN supplies a main that creates a QCoreApplication and runs TestLayer's slots.
QTEST_GUILESS_MAIN(TestLayer)
#include "tst_refdb_layer.moc"
