// Real Access files (Jet 3 and Jet 4) read through the layer, checked
// against what mdbtools' own mdb-export prints for the same tables.
#include "refdb/detail.h"
#include "refdb/refdb.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>

using refdb::Connection;
using refdb::Cursor;
using refdb::Recordset;
using refdb::Value;

namespace {

// The fixtures' folder, given at build time by REFDB_ACCESS_DIR.
const QString kDir = QStringLiteral(REFDB_ACCESS_DIR);
const QString kNwind = kDir + QStringLiteral("/nwind.mdb");
const QString kDates = kDir + QStringLiteral("/DateTestDatabase.mdb");

// mdb-export's rows: fields split on 0x1F, rows on 0x1E, no quoting; an
// empty field is either Null or an empty text.
QList<QStringList> exportTable(const QString& file, const QString& table) {
    // Asks mdb-export for no header row, no quoting, 0x1F and 0x1E as separators, binary fields
    // stripped and dates as yyyy-mm-dd hh:mm:ss, the layout mismatch compares against.
    QProcess p;
    p.start(
        QStringLiteral("mdb-export"),
        {QStringLiteral("-H"), QStringLiteral("-Q"), QStringLiteral("-d"), QStringLiteral("\x1f"), QStringLiteral("-R"),
         QStringLiteral("\x1e"), QStringLiteral("-b"), QStringLiteral("strip"), QStringLiteral("-D"),
         QStringLiteral("%Y-%m-%d %H:%M:%S"), QStringLiteral("-T"), QStringLiteral("%Y-%m-%d %H:%M:%S"), file, table});
    // A failure only warns; the rows read so far are still returned, and an empty result makes the
    // caller's check fail.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qWarning("mdb-export %s %s: %s", qPrintable(file), qPrintable(table),
                 qPrintable(p.errorString() + u' ' + QString::fromUtf8(p.readAllStandardError())));
    QList<QStringList> rows;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // SkipEmptyParts drops the empty piece after the final row separator; fields are split without
    // it, so an empty field stays an empty string.
    for (const QString& line : out.split(QChar(0x1e), Qt::SkipEmptyParts)) rows << line.split(QChar(0x1f));
    return rows;
}

// One cell of ours against mdb-export's text for it; empty when they agree.
QString mismatch(const Value& v, const QString& expected) {
    using K = Value::Kind;
    // Each kind is compared in the form mdb-export prints it, and our own rendering is returned on
    // a difference so the failure shows both.
    switch (v.kind()) {
        // Null agrees only with an empty field; an empty text is judged by the Text case.
        case K::Null: return expected.isEmpty() ? QString() : QStringLiteral("Null");
        case K::Text: return v.text() == expected ? QString() : v.text();
        case K::Integer: return QString::number(v.raw().toLongLong()) == expected ? QString() : v.textOrEmpty();
        // mdb-export prints Yes/No fields as 1 or 0.
        case K::Boolean: return (v.isTrue() ? u"1" : u"0") == expected ? QString() : v.textOrEmpty();
        case K::Currency:
            // Currency compares exactly in ten-thousandths: "39.00" becomes 390000, as currency4
            // gives.
            return std::llround(expected.toDouble() * 10000) == v.currency4() ? QString() : v.textOrEmpty();
        case K::Real: {
            const double a = v.raw().toDouble(), b = expected.toDouble();
            // Relative tolerance of one millionth, absolute below 1: against 0.05 the gap may be
            // 1e-6, against 5000 it may be 0.005.
            return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b)) ? QString() : v.textOrEmpty();
        }
        case K::Date: {
            const QString ours = v.raw().toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // mdb-export cannot print dates before 1900 or after 2100 (it shows day 0).
            if (expected.contains(QLatin1String("-00 "))) return QString();
            return ours == expected ? QString() : ours;
        }
        // Binary fields always agree here.
        case K::Binary: return QString(); // stripped by mdb-export
    }
    // Reached only for a kind outside the enumeration.
    return QStringLiteral("?");
}

} // namespace

class TestAccess : public QObject {
    Q_OBJECT
private slots:
    // The files are part of the repository and the set-up installs mdbtools:
    // either missing is a failure, never a reason to skip.
    void initTestCase() {
        QVERIFY2(QFile::exists(kNwind), qPrintable(kNwind));
        QVERIFY2(QFile::exists(kDates), qPrintable(kDates));
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("mdb-export")).isEmpty(),
                 "mdb-export (package mdbtools) is not installed");
    }

    // One row per table: the nine tables of nwind.mdb, one with a non-ASCII name, and the single
    // table of the dates file.
    void everyTableAsMdbExport_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        for (const char* t : {"Order Details", "Orders", "Products", "Shippers", "Categories", "Customers", "Employees",
                              "Suppliers", "Umsätze"})
            QTest::newRow(t) << kNwind << QString::fromUtf8(t);
        QTest::newRow("DateTest") << kDates << QStringLiteral("DateTest");
    }

    // Every row and field of every table, in stored order, as mdb-export gives them.
    void everyTableAsMdbExport() {
        QFETCH(QString, file);
        QFETCH(QString, table);
        const QList<QStringList> expected = exportTable(file, table);
        QVERIFY(!expected.isEmpty());
        Connection cn(file);
        QVERIFY(cn.isAccess());
        Recordset rs;
        // The name goes between brackets so that names with spaces, such as "Order Details", are
        // accepted as a source.
        rs.open(u'[' + table + u']', cn, Cursor::Static);
        // Counts are compared first, so the loop below never indexes past expected.
        QCOMPARE(rs.count(), expected.size());
        const int columns = int(rs.fieldNames().size());
        // Rows are paired by position, which assumes the layer returns the stored order that
        // mdb-export prints.
        for (int row = 0; !rs.eof(); rs.moveNext(), ++row) {
            QCOMPARE(expected[row].size(), columns);
            for (int c = 0; c < columns; ++c) {
                const QString bad = mismatch(rs.field(c), expected[row][c]);
                if (!bad.isEmpty())
                    QFAIL(qPrintable(QStringLiteral("%1 row %2 field %3: ours « %4 », mdb-export « %5 »")
                                         .arg(table)
                                         .arg(row)
                                         .arg(rs.fieldNames()[c], bad, expected[row][c])));
            }
        }
    }

    // Checks the kind chosen for each Access field type and one conversion of each. These cover a
    // currency of 39 read as 390000, a Yes/No, an integer, a French short date, a memo keeping its
    // CRLF, a picture as bytes and a real.
    void kindsOfFields() {
        Connection cn(kNwind);
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM Products WHERE ProductID = 17"), cn, Cursor::Static);
        QCOMPARE(rs.count(), 1);
        QCOMPARE(rs.field(QStringLiteral("ProductName")).text(), QStringLiteral("Alice Mutton"));
        QCOMPARE(rs.field(QStringLiteral("UnitPrice")).kind(), Value::Kind::Currency);
        QCOMPARE(rs.field(QStringLiteral("UnitPrice")).currency4(), qint64(390000));
        QCOMPARE(rs.field(QStringLiteral("Discontinued")).kind(), Value::Kind::Boolean);
        QVERIFY(rs.field(QStringLiteral("Discontinued")).isTrue());
        QCOMPARE(rs.field(QStringLiteral("UnitsInStock")).kind(), Value::Kind::Integer);
        rs.close();
        rs.open(QStringLiteral("SELECT * FROM Employees WHERE EmployeeID = 1"), cn, Cursor::Static);
        QCOMPARE(rs.field(QStringLiteral("BirthDate")).shortDate(), QStringLiteral("08/12/1948"));
        QCOMPARE(rs.field(QStringLiteral("Address")).text(), QStringLiteral("507 - 20th Ave. E.\r\nApt. 2A"));
        QVERIFY(rs.field(QStringLiteral("Photo")).raw().toByteArray().size() > 1000);
        rs.close();
        rs.open(QStringLiteral("SELECT * FROM [Order Details] WHERE OrderID = 10248 AND ProductID = 11"), cn,
                Cursor::Static);
        QCOMPARE(rs.field(QStringLiteral("Discount")).kind(), Value::Kind::Real);
        QCOMPARE(rs.field(QStringLiteral("Quantity")).textOrEmpty(), QStringLiteral("12"));
    }

    void statementsOnAccess_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        // Counts from the tables themselves (mdb-export).
        QTest::newRow("bracketed table") << QStringLiteral("[Umsätze]") << 830 << QString();
        QTest::newRow("bracketed in SELECT")
            << QStringLiteral("SELECT * FROM [Order Details] WHERE [OrderID] = 10248") << 3 << QString();
        // A bare Yes/No field as the whole condition must act as a test for True.
        QTest::newRow("Yes/No alone") << QStringLiteral("SELECT * FROM Products WHERE CategoryID = 1 AND Discontinued")
                                      << 1 << QStringLiteral("Guaraná Fantástica");
        QTest::newRow("Yes/No TRUE") << QStringLiteral("SELECT * FROM Products WHERE Discontinued=TRUE") << 8
                                     << QString();
        // TRUE and FALSE together cover all 77 products (8 + 69); -1, Jet's True, must select the
        // same 8 as TRUE.
        QTest::newRow("Yes/No FALSE") << QStringLiteral("SELECT * FROM Products WHERE Discontinued=FALSE") << 69
                                      << QString();
        QTest::newRow("Yes/No = -1") << QStringLiteral("SELECT * FROM Products WHERE Discontinued = -1") << 8
                                     << QString();
        QTest::newRow("text = exact") << QStringLiteral("SELECT * FROM Customers WHERE City = 'Marseille'") << 1
                                      << QStringLiteral("Bon app'");
        // `=` compares exactly, so a different case finds nothing, whereas LIKE below ignores case
        // and finds the same 9 rows as LEFT = 'C'.
        QTest::newRow("text = exact, case counts")
            << QStringLiteral("SELECT * FROM Customers WHERE City = 'MARSEILLE'") << 0 << QString();
        QTest::newRow("LEFT, French order")
            << QStringLiteral("SELECT * FROM Products WHERE LEFT(ProductName,1) = 'C' ORDER BY ProductName") << 9
            << QStringLiteral("Camembert Pierrot");
        QTest::newRow("LIKE, Jet's *, case ignored")
            << QStringLiteral("SELECT * FROM Products WHERE ProductName LIKE 'c*' ORDER BY ProductName") << 9
            << QStringLiteral("Camembert Pierrot");
        // A doubled apostrophe inside a literal stands for one: 'Bon app''' is the text Bon app'.
        QTest::newRow("apostrophe") << QStringLiteral("SELECT * FROM Customers WHERE CompanyName = 'Bon app'''") << 1
                                    << QStringLiteral("Bon app'");
    }

    void statementsOnAccess() {
        QFETCH(QString, source);
        QFETCH(int, rows);
        QFETCH(QString, first);
        Connection cn(kNwind);
        Recordset rs;
        rs.open(source, cn, Cursor::Static);
        QCOMPARE(rs.count(), rows);
        // first is checked only where given, against ProductName for product statements and
        // CompanyName for customer ones.
        if (!first.isEmpty()) {
            const QString field = rs.fieldNames().contains(QStringLiteral("ProductName"))
                                      ? QStringLiteral("ProductName")
                                      : QStringLiteral("CompanyName");
            QCOMPARE(rs.field(field).text(), first);
        }
    }

    // French order on accented names: "Côte de Blaye" among the C's.
    void frenchOrderOnAccess() {
        Connection cn(kNwind);
        Recordset rs;
        // Read to the end through a forward-only cursor.
        rs.open(QStringLiteral("SELECT ProductName FROM Products WHERE LEFT(ProductName,1)='C' "
                               "ORDER BY ProductName"),
                cn, Cursor::ForwardOnly);
        QStringList names;
        for (; !rs.eof(); rs.moveNext()) names << rs.field(QStringLiteral("ProductName")).text();
        // Accents weigh only after base letters, so "Côte" sorts as "Cote", after "Chocolade" and
        // last of the C's.
        QCOMPARE(names.last(), QStringLiteral("Côte de Blaye"));
        QVERIFY(names.indexOf(QStringLiteral("Chocolade")) < names.indexOf(QStringLiteral("Côte de Blaye")));
    }

    // Dates outside 1900-2100, which mdb-export cannot print.
    void farDates() {
        Connection cn(kDates);
        Recordset rs;
        // Ordering by IDCol fixes the expected list; years such as 0633 keep four digits in
        // shortDate.
        rs.open(QStringLiteral("SELECT * FROM DateTest ORDER BY IDCol"), cn, Cursor::Static);
        QStringList dates;
        for (; !rs.eof(); rs.moveNext()) dates << rs.field(QStringLiteral("DateCol")).shortDate();
        QCOMPARE(dates, QStringList({QStringLiteral("02/12/2021"), QStringLiteral("01/01/9999"),
                                     QStringLiteral("01/01/1899"), QStringLiteral("01/01/0633"),
                                     QStringLiteral("02/12/2021"), QStringLiteral("02/12/2021")}));
    }

    // Two connections on the same file, with a static and a forward-only record set open at once,
    // must leave its bytes unchanged; the hash is taken before and after.
    void fileUntouched() {
        QFile f(kNwind);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        f.close();
        {
            Connection a(kNwind), b(kNwind);
            Recordset r1, r2;
            r1.open(QStringLiteral("Orders"), a, Cursor::Static);
            r2.open(QStringLiteral("Orders"), b, Cursor::ForwardOnly);
            // Both first rows come from the same stored table, so they must agree.
            QCOMPARE(r1.field(QStringLiteral("OrderID")).textOrEmpty(),
                     r2.field(QStringLiteral("OrderID")).textOrEmpty());
        }
        // The block has ended, destroying both record sets and connections before the file is
        // hashed again.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256), before);
    }

    // libmdb copies the bytes read when the connection opened, not the file
    // named (which may have been replaced since): given nwind's bytes under
    // the other file's name, it gives nwind's tables.
    void copiesTheBytesReadAtOpen() {
        QFile f(kNwind);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray nwind = f.readAll();
        // With the dates file's name but nwind's bytes, the image must equal nwind's and differ
        // from the dates file's: the bytes passed decide, not the name.
        const QByteArray fromBytes = refdb::detail::loadAccessImage(kDates, nwind, 20000);
        QVERIFY(!fromBytes.isEmpty());
        QCOMPARE(fromBytes, refdb::detail::loadAccessImage(kNwind, 20000));
        QVERIFY(fromBytes != refdb::detail::loadAccessImage(kDates, 20000));
    }
};

// Builds main without a GUI application; the moc include is needed because TestAccess is declared
// in this .cpp.
QTEST_GUILESS_MAIN(TestAccess)
#include "tst_refdb_access.moc"
