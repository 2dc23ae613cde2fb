// makedb: the text sources become the database read by the layer, and a
// malformed source fails the build naming its file and line.
#include "refdb/refdb.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using refdb::Connection;
using refdb::Cursor;
using refdb::Recordset;

namespace {

// Writes the bytes exactly as given, with no encoding or line-ending change, and returns the full
// path, which tests pass to makedb and then look for in its error messages.
QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content);
    return path;
}

// Result of one makedb run: the exit code, or -1 when the process did not exit normally, plus
// everything it wrote to standard error.
struct Run {
    int code;
    QString err;
};

// Runs the builder named by REFDB_MAKEDB with up to 30 s to finish; a crash gives -1, so it cannot
// be mistaken for success (0) or a refused source (1).
Run makedb(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(REFDB_MAKEDB), args);
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

// Runs the sqlite3 command-line tool; its output, or a failure naming what it said.
struct Sqlite3 {
    int code;
    QByteArray out;
    QString err;
};
// The tool gets -batch and -bail, so the first failing statement stops the script with a non-zero
// exit code; args name the file and optionally a dot command such as .dump.
Sqlite3 sqlite3Tool(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(QStringLiteral("sqlite3"), QStringList{QStringLiteral("-batch"), QStringLiteral("-bail")} + args);
    // Fails with its own message when the tool is not on the path, so the calling QVERIFY2 prints
    // that message instead of an empty one.
    if (!p.waitForStarted(10000)) return {-1, {}, QStringLiteral("sqlite3 cannot be started")};
    p.write(input);
    // Closing standard input gives the tool end of input, so it runs the script and exits instead
    // of waiting for more commands.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

// Quotes a table or column name as an SQL identifier by doubling inner quotes: Table vide becomes
// "Table vide", and a"b becomes "a""b".
QString sqlName(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// Every row of every table of a file, read through the layer, as text.
QStringList everything(const QString& path) {
    QStringList out;
    Connection cn(path);
    for (const QString& table : cn.tables()) {
        Recordset rs;
        // The brackets let names with spaces, such as Table vide, be opened as a table.
        rs.open(u'[' + table + u']', cn, Cursor::Static);
        out << table + u':' + rs.fieldNames().join(u',');
        for (; !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.fieldNames().size(); ++i) {
                const refdb::Value v = rs.field(i);
                // Each cell is written as its kind number, '=' and its text, so a null and an
                // empty text, or a type change with the same text, compare as different.
                cells << QString::number(int(v.kind())) + u'=' + v.textOrEmpty();
            }
            out << cells.join(u'|');
        }
    }
    return out;
}

const QByteArray kHeader =
    "#table\tEssai\nNom\tNombre\tPrix\tJour\tOui\tReel\n"
    "TEXT\tINTEGER\tCURRENCY\tDATE\tBOOLEAN\tREAL\n";

} // namespace

class TestBuilder : public QObject {
    Q_OBJECT
private slots:
    // The source starts with a UTF-8 byte order mark and holds a comment line, a blank line and a
    // CRLF ending, none of which may become a row, so exactly 3 rows are expected.
    void roundTrip() {
        QTemporaryDir dir;
        const QString src = write(dir, QStringLiteral("essai.tsv"),
                                  "\xEF\xBB\xBF" + kHeader +
                                      "# a comment line\n"
                                      "Deux\\nlignes\t-42\t1766.92\t2024-02-29\tTrue\t0.5\r\n"
                                      "\n"
                                      "\\N\t\\N\t\\N\t\\N\t\\N\t\\N\n"
                                      "tab\\there \\\\ back\t7\t3\t1999-12-31\tFalse\t-12\n");
        // A source with a header only, and a table name containing a space.
        const QString other = write(dir, QStringLiteral("vide.tsv"), "#table\tTable vide\nA\nTEXT\n");
        const QString out = dir.filePath(QStringLiteral("BASEOSTRAL5.MDB"));
        // The output path comes first, then the sources in order.
        const Run r = makedb({out, src, other});
        QVERIFY2(r.code == 0, qPrintable(r.err));

        Connection cn(out);
        QCOMPARE(cn.tables(), QStringList({QStringLiteral("Essai"), QStringLiteral("Table vide")}));
        Recordset rs;
        rs.open(QStringLiteral("Essai"), cn, Cursor::Static);
        QCOMPARE(rs.count(), 3);
        // The escape \n in the source reads back as a CR LF pair.
        QCOMPARE(rs.field(QStringLiteral("Nom")).text(), QStringLiteral("Deux\r\nlignes"));
        QCOMPARE(rs.field(QStringLiteral("Nombre")).text(), QStringLiteral("-42"));
        // Currency is read back scaled by 10000: 1766.92 × 10000 = 17669200.
        QCOMPARE(rs.field(QStringLiteral("Prix")).currency4(), qint64(17669200));
        // The ISO date 2024-02-29, a leap day, reads back as dd/MM/yyyy.
        QCOMPARE(rs.field(QStringLiteral("Jour")).shortDate(), QStringLiteral("29/02/2024"));
        QVERIFY(rs.field(QStringLiteral("Oui")).isTrue());
        // The REAL 0.5 reads back as text with a decimal comma.
        QCOMPARE(rs.field(QStringLiteral("Reel")).text(), QStringLiteral("0,5"));
        rs.moveNext();
        // The row of \N markers gives null in every one of the six columns.
        for (const QString& f : rs.fieldNames()) QVERIFY(rs.field(f).isNull());
        rs.moveNext();
        QCOMPARE(rs.field(QStringLiteral("Nom")).text(), QStringLiteral("tab\there \\ back"));
        QVERIFY(!rs.field(QStringLiteral("Oui")).isTrue());
        // An integer-looking currency: 3 × 10000 = 30000.
        QCOMPARE(rs.field(QStringLiteral("Prix")).currency4(), qint64(30000));
        rs.close();
        rs.open(QStringLiteral("[Table vide]"), cn, Cursor::Static);
        // A table with no rows opens already at end of file.
        QVERIFY(rs.eof());
    }

    // Each row gives a source, the 1-based line where makedb must report it, and a fragment its
    // message must contain; header lines are 1 to 3, so rows start at 4.
    void malformed_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no header") << QByteArray("Nom\nTEXT\nx\n") << 1 << QStringLiteral("#table");
        QTest::newRow("unknown type") << QByteArray("#table\tT\nA\tB\nTEXT\tSTRING\n") << 3 << QStringLiteral("STRING");
        QTest::newRow("types count") << QByteArray("#table\tT\nA\tB\nTEXT\n") << 3
                                     << QStringLiteral("1 types pour 2 champs");
        // A and a count as the same field, reported on the names line, 2.
        QTest::newRow("duplicate field") << QByteArray("#table\tT\nA\ta\nTEXT\tTEXT\n") << 2
                                         << QStringLiteral("en double");
        QTest::newRow("missing types") << QByteArray("#table\tT\nA\n") << 3 << QStringLiteral("types");
        QTest::newRow("too few fields") << kHeader + "a\t1\t1\t2024-01-01\tTrue\n"
                                        << 4 << QStringLiteral("5 champs au lieu de 6");
        QTest::newRow("too many fields") << kHeader + "a\t1\t1\t2024-01-01\tTrue\t1\tx\n"
                                         << 4 << QStringLiteral("7 champs au lieu de 6");
        QTest::newRow("bad integer") << kHeader + "a\t1.5\t1\t2024-01-01\tTrue\t1\n" << 4 << QStringLiteral("Nombre");
        // Currency takes only a dot as decimal mark; 1,5 is refused.
        QTest::newRow("bad currency") << kHeader + "a\t1\t1,5\t2024-01-01\tTrue\t1\n" << 4 << QStringLiteral("Prix");
        // More than four decimals is refused, since currency keeps four.
        QTest::newRow("five decimals") << kHeader + "a\t1\t1.12345\t2024-01-01\tTrue\t1\n"
                                       << 4 << QStringLiteral("Prix");
        // 2023 has no 29 February.
        QTest::newRow("bad date") << kHeader + "a\t1\t1\t2023-02-29\tTrue\t1\n" << 4 << QStringLiteral("Jour");
        // Only ISO dates are read; dd/MM/yyyy is refused.
        QTest::newRow("French date") << kHeader + "a\t1\t1\t01/09/2024\tTrue\t1\n" << 4 << QStringLiteral("Jour");
        // Booleans are True or False; Vrai is refused.
        QTest::newRow("bad boolean") << kHeader + "a\t1\t1\t2024-01-01\tVrai\t1\n" << 4 << QStringLiteral("Oui");
        QTest::newRow("bad real") << kHeader + "a\t1\t1\t2024-01-01\tTrue\tun\n" << 4 << QStringLiteral("Reel");
        QTest::newRow("bad escape") << kHeader + "a\\x\t1\t1\t2024-01-01\tTrue\t1\n"
                                    << 4 << QStringLiteral("échappement");
        // Latin-1 bytes that are not valid UTF-8.
        QTest::newRow("not UTF-8") << kHeader + "\xE9t\xE9\t1\t1\t2024-01-01\tTrue\t1\n"
                                   << 4 << QStringLiteral("UTF-8");
        QTest::newRow("after good rows") << kHeader + "a\t1\t1\t2024-01-01\tTrue\t1\n# note\n\nb\t2\n"
                                         << 7 << QStringLiteral("champs");
    }

    // The build fails, names file and line, and leaves the previous database.
    void malformed() {
        QFETCH(QByteArray, content);
        QFETCH(int, line);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString good = write(dir, QStringLiteral("bon.tsv"), "#table\tBon\nA\nTEXT\nx\n");
        const QString out = dir.filePath(QStringLiteral("BASEOSTRAL5.MDB"));
        // First builds a good database, so the failing run below has a previous file to leave
        // untouched.
        QCOMPARE(makedb({out, good}).code, 0);
        const QString bad = write(dir, QStringLiteral("mauvais.tsv"), content);
        const Run r = makedb({out, good, bad});
        QCOMPARE(r.code, 1);
        // The message must contain the bad file's path, a colon, the line number and a colon.
        QVERIFY2(r.err.contains(QStringLiteral("%1:%2:").arg(bad).arg(line)), qPrintable(r.err));
        QVERIFY2(r.err.contains(reason), qPrintable(r.err));
        Connection cn(out);
        // The good database still holds only its own table, Bon.
        QCOMPARE(cn.tables(), QStringList{QStringLiteral("Bon")});
        // No .tmp file beside the output is left by the failed build.
        QVERIFY(!QFile::exists(out + QStringLiteral(".tmp")));
    }

    void ordinaryTools_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("test database") << QStringLiteral(REFDB_TEST_DB);
        QTest::newRow("suite database") << QStringLiteral(REFDB_SUITE_DB);
    }

    // A built file opens in SQLite's own tool: text columns in WHERE, ORDER BY,
    // DISTINCT, min and max; VACUUM and an index on a copy; and its .dump read
    // into a new file gives the same tables, which the layer reads the same.
    void ordinaryTools() {
        QFETCH(QString, file);
        QVERIFY2(QFile::exists(file), qPrintable(file));
        QByteArray queries;
        QString textColumn, textTable;
        {
            Connection cn(file);
            for (const QString& table : cn.tables()) {
                Recordset rs;
                rs.open(u'[' + table + u']', cn, Cursor::Static);
                for (const QString& column : rs.fieldNames()) {
                    const QString t = sqlName(table), c = sqlName(column);
                    // Five queries for each column go into one script; with -bail, a single
                    // failing query fails the whole run.
                    queries += QStringLiteral(
                                   "SELECT count(*) FROM %1 WHERE %2 = (SELECT %2 FROM %1 LIMIT 1);\n"
                                   "SELECT %2 FROM %1 ORDER BY %2 LIMIT 1;\n"
                                   "SELECT count(*) FROM (SELECT DISTINCT %2 FROM %1);\n"
                                   "SELECT min(%2), max(%2) FROM %1 WHERE %2 > '';\n"
                                   "SELECT count(*) FROM %1 GROUP BY %2 HAVING %2 < 'M' LIMIT 1;\n")
                                   .arg(t, c)
                                   .toUtf8();
                    // The first column whose first-row value has Text kind is kept for the index;
                    // the recordset is still on its first row because it is never moved.
                    if (textColumn.isEmpty() && !rs.eof() && rs.field(column).kind() == refdb::Value::Kind::Text) {
                        textTable = t;
                        textColumn = c;
                    }
                }
            }
        }
        QVERIFY(!textColumn.isEmpty());
        // -readonly keeps the fixture unchanged while the queries run.
        const Sqlite3 read = sqlite3Tool({QStringLiteral("-readonly"), file}, queries);
        QVERIFY2(read.code == 0 && read.err.isEmpty(), qPrintable(read.err));

        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("copie.db"));
        QVERIFY(QFile::copy(file, copy));
        // The copy may keep the source file's read-only mode; owner read and write let CREATE
        // INDEX and VACUUM change it.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const Sqlite3 mend =
            sqlite3Tool({copy}, QStringLiteral("CREATE INDEX essai ON %1(%2); VACUUM; PRAGMA integrity_check;")
                                    .arg(textTable, textColumn)
                                    .toUtf8());
        QVERIFY2(mend.code == 0 && mend.err.isEmpty(), qPrintable(mend.err));
        // integrity_check prints ok when the file is sound; trimming drops the newline.
        QCOMPARE(mend.out.trimmed(), QByteArray("ok"));

        const Sqlite3 dump = sqlite3Tool({file, QStringLiteral(".dump")});
        QVERIFY2(dump.code == 0 && dump.err.isEmpty(), qPrintable(dump.err));
        const QString restored = dir.filePath(QStringLiteral("BASEOSTRAL5.MDB"));
        // The .dump SQL text is run into a fresh file named like the real database.
        const Sqlite3 load = sqlite3Tool({restored}, dump.out);
        QVERIFY2(load.code == 0 && load.err.isEmpty(), qPrintable(load.err));
        const QStringList original = everything(file);
        // More than one line means at least one table header line plus a row.
        QVERIFY(original.size() > 1);
        QCOMPARE(everything(restored), original);
        // The index and VACUUM must not change what the layer reads.
        QCOMPARE(everything(copy), original);
    }

    void dictionaryOrder_data() {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<int>("line"); // 0: accepted
        QTest::addColumn<QString>("reason");
        // Accents and case do not change the order here: Ebéniste, école, Électricien and
        // Esthéticien sort as plain E words.
        QTest::newRow("in order") << QByteArray("Ebéniste\nécole\nÉlectricien\nEsthéticien\nPâtissier\nPeintre\n") << 0
                                  << QString();
        QTest::newRow("swapped pair") << QByteArray("Installateur\nInséminateur\n") << 5
                                      << QStringLiteral("« Inséminateur » doit venir avant « Installateur »");
        QTest::newRow("second run") << QByteArray("Agent\nVitrier\n# added later\nAjusteur\n") << 7
                                    << QStringLiteral("« Ajusteur » doit venir avant « Vitrier »");
        QTest::newRow("accent is not a letter of its own")
            << QByteArray("Pâtissier\nPeintre\nÉlectricien\n") << 6 << QStringLiteral("« Électricien »");
        // A repeated title is refused at its second occurrence.
        QTest::newRow("same title twice") << QByteArray("Peintre\nPeintre\n") << 5 << QStringLiteral("Peintre");
    }

    // A table listed without sorting is refused when a title is out of French
    // dictionary order; other tables keep any order.
    void dictionaryOrder() {
        QFETCH(QByteArray, rows);
        QFETCH(int, line);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString listed = write(dir, QStringLiteral("metiers.tsv"), "#table\tMETIERS\nIntitule\nTEXT\n" + rows);
        // Autre is out of order (Z then A) but is not named after --ordered, so it is accepted.
        const QString other = write(dir, QStringLiteral("autre.tsv"), "#table\tAutre\nIntitule\nTEXT\nZ\nA\n");
        const QString out = dir.filePath(QStringLiteral("BASEOSTRAL5.MDB"));
        // The --ordered option and its table name come before the output path.
        const Run r = makedb({QStringLiteral("--ordered"), QStringLiteral("METIERS"), out, listed, other});
        if (line == 0) {
            QVERIFY2(r.code == 0, qPrintable(r.err));
            return;
        }
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("%1:%2:").arg(listed).arg(line)), qPrintable(r.err));
        QVERIFY2(r.err.contains(reason), qPrintable(r.err));
        // With no previous database, a refused build leaves no output file at all.
        QVERIFY(!QFile::exists(out));
        // The same sources are built when the table is not named.
        QCOMPARE(makedb({out, listed, other}).code, 0);
    }

    // Naming with --ordered a table that no source defines fails, and the message names that
    // table.
    void orderedTableMissing() {
        QTemporaryDir dir;
        const QString other = write(dir, QStringLiteral("autre.tsv"), "#table\tAutre\nIntitule\nTEXT\nA\n");
        const Run r = makedb(
            {QStringLiteral("--ordered"), QStringLiteral("DPL_CAP"), dir.filePath(QStringLiteral("x.mdb")), other});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("DPL_CAP")), qPrintable(r.err));
    }

    void sameTableTwice() {
        QTemporaryDir dir;
        const QString a = write(dir, QStringLiteral("a.tsv"), "#table\tMETIERS\nA\nTEXT\n");
        const QString b = write(dir, QStringLiteral("b.tsv"), "#table\tmetiers\nA\nTEXT\n");
        const Run r = makedb({dir.filePath(QStringLiteral("x.mdb")), a, b});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(b + QStringLiteral(":1:")) && r.err.contains(a), qPrintable(r.err));
    }
};

QTEST_GUILESS_MAIN(TestBuilder)
#include "tst_refdb_builder.moc"
