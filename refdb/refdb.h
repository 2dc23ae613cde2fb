// Read-only access to the suite's reference database BASEOSTRAL5.MDB.
//
// The file is either the suite's own SQLite database (built from data/*.tsv
// by makedb) or a real Access file (Jet 3 or Jet 4) that a school already has;
// the two are told apart by the file header and give the same results.
// Statements are written in the Jet dialect the programs use and run on SQLite.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <stdexcept>
#include <vector>

#include "refdb/codes.h"

namespace refdb {

// Every failure of the layer: the message is in French and names the file,
// table, field or statement concerned; the programs show it and stop.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

enum class Cursor { Static, ForwardOnly };

// One field value of the current row, with the conversions the readers use.
class Value {
public:
    enum class Kind { Null, Text, Integer, Real, Currency, Date, Boolean, Binary };

    Value() = default;
    static Value fromText(const QString& s, const QString& origin = {});
    static Value fromInteger(qint64 v, const QString& origin = {});
    static Value fromReal(double v, const QString& origin = {});
    static Value fromCurrency(qint64 tenThousandths, const QString& origin = {});
    static Value fromDate(const QDateTime& d, const QString& origin = {});
    static Value fromBoolean(bool b, const QString& origin = {});
    static Value fromBinary(const QByteArray& b, const QString& origin = {});
    static Value fromNull(const QString& origin = {});

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    // "TABLE.Field" (or the field name alone) the value was read from.
    const QString& origin() const { return origin_; }

    // Kind "text": the value as text; Null throws an Error naming `what`
    // (the value's own origin when `what` is empty).
    QString text(const QString& what = {}) const;
    // Kind "text or empty": "" joined with the value; Null gives "".
    QString textOrEmpty() const;
    // Kind "prefixed text": prefix joined with the value; Null gives the prefix.
    QString prefixed(const QString& prefix) const;
    // Kind "picture path": folder joined with the value (a file name); Null
    // throws, since the folder alone is no picture.
    QString picturePath(const QString& folder, const QString& what = {}) const;
    // Kind "currency": the amount times 10000, exact; Null throws.
    qint64 currency4(const QString& what = {}) const;
    // Kind "date": dd/MM/yyyy (the French short date); Null throws.
    QString shortDate(const QString& what = {}) const;
    // Kind "Yes/No test": equal to True; Null counts as not equal.
    bool isTrue() const;
    // Kind "code comparison": exact, case-sensitive; Null counts as not equal.
    bool equalsCode(const QString& code) const;
    // Kind "label value": unconverted; Null gives an invalid QVariant.
    // Currency comes as a double in euros, dates as QDateTime.
    QVariant raw() const;

private:
    Value(Kind kind, QVariant v, const QString& origin);
    [[noreturn]] void throwNull(const QString& what, const char* kindName) const;
    Kind kind_ = Kind::Null;
    QVariant v_;
    QString origin_;
};

namespace detail {
struct Database;
}

// An open, read-only connection. Closing it (or destroying it) does not
// invalidate record sets still open on it: they keep the file open until
// they are closed in turn.
class Connection {
public:
    // The three ways the programs name the file. The system they come from
    // writes "\BASEOSTRAL5.MDB"; here the separator is '/'.
    static QString formA(const QString& chemin); // Chemin + "/BASEOSTRAL5.MDB"
    static QString formB();                      // current folder, read now
    static QString formC();                      // bare name, resolved when opened

    Connection() = default;
    explicit Connection(const QString& path);
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    void open(const QString& path);
    void close();
    bool isOpen() const { return static_cast<bool>(db_); }
    // The file actually opened (absolute path).
    QString path() const;
    // True when the file is a real Access file (its tables copied in memory).
    bool isAccess() const;
    // The user tables, in the file's order.
    QStringList tables() const;

private:
    friend class Recordset;
    std::shared_ptr<detail::Database> db_;
};

class Recordset {
public:
    Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    ~Recordset();

    // Source: a SELECT statement in the Jet dialect, or a table name, bare or
    // between brackets. Throws when already open (close it first).
    void open(const QString& source, Connection& connection, Cursor cursor);
    bool eof() const;
    Value field(const QString& name) const;
    void moveNext();
    void movePrevious(); // static cursors only
    void moveFirst();    // static cursors only
    int state() const;   // 1 open, 0 closed
    void close();

    int count() const; // rows of a static set; -1 for a forward-only set
    QStringList fieldNames() const;
    Value field(int index) const;
    const QString& source() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The documentation-locker lookup: the label of the locker `numero` in
// table `Code Onisep`, read through a connection of its own (form B) opened
// and closed within the call; an empty text when no row has that number.
// A Null label throws, as converting it to text would.
QString LibelleKiosque(const QString& numero);

// Turns a Jet statement into the SQLite one that is run (exposed for tests
// and for the checker tool). Throws Error naming the statement when it is
// not one the layer supports.
QString translateJetSql(const QString& statement);

} // namespace refdb
