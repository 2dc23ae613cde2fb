/*
 * Wraps one database field value with its kind and the name of the field it came from, and
 * converts it to text, money, dates and truth values. The from… factories store the raw value
 * under a kind. The readers text, picturePath, currency4 and shortDate throw Error naming the
 * field when the value is Null or can't be converted. textOrEmpty, prefixed, isTrue and equalsCode
 * return a value for Null instead of throwing. Text forms follow French settings: decimal comma,
 * dd/MM/yyyy dates, Vrai/Faux; currency is kept as an integer count of ten-thousandths.
 */
#include "refdb/refdb.h"

#include <QLocale>

#include <cmath>
#include <utility>

namespace refdb {

namespace {

// Values shown as text use the French regional settings, as the programs'
// conversions do on a French system: decimal comma, no digit grouping.
const QLocale& french() {
    // Built once, on the first call, and shared by every later conversion.
    static const QLocale l = [] {
        QLocale f(QLocale::French, QLocale::France);
        // Without this option a large real would be written with grouping, as "1 234,5" instead of
        // "1234,5".
        f.setNumberOptions(QLocale::OmitGroupSeparator);
        return f;
    }();
    return l;
}

// v counts ten-thousandths: 12500 gives "1" plus ",25" = "1,25"; 30000 gives "3" with no decimals;
// -5 gives "-0,0005".
QString currencyText(qint64 v) {
    const bool negative = v < 0;
    // Negating in unsigned arithmetic gives the magnitude even for the smallest qint64, whose
    // signed negation would overflow.
    const quint64 a = negative ? quint64(0) - quint64(v) : quint64(v);
    QString s = QString::number(a / 10000);
    quint64 frac = a % 10000;
    if (frac) {
        // Padding to four digits keeps leading zeros: a fraction of 500 becomes "0500", then
        // trailing zeros are cut to "05".
        QString decimals = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (decimals.endsWith(u'0')) decimals.chop(1);
        s += french().decimalPoint() + decimals;
    }
    return negative ? u'-' + s : s;
}

// A value at exactly midnight is shown as a date only; any other time adds " HH:mm:ss".
QString dateText(const QDateTime& d) {
    QString s = d.date().toString(QStringLiteral("dd/MM/yyyy"));
    if (d.time() != QTime(0, 0)) s += u' ' + d.time().toString(QStringLiteral("HH:mm:ss"));
    return s;
}

} // namespace

// origin is the field name used in error messages when the caller passes no name of its own.
Value::Value(Kind kind, QVariant v, const QString& origin) : kind_(kind), v_(std::move(v)), origin_(origin) {}

Value Value::fromText(const QString& s, const QString& origin) { return Value(Kind::Text, s, origin); }
Value Value::fromInteger(qint64 i, const QString& origin) { return Value(Kind::Integer, i, origin); }
Value Value::fromReal(double d, const QString& origin) { return Value(Kind::Real, d, origin); }
Value Value::fromCurrency(qint64 c, const QString& origin) { return Value(Kind::Currency, c, origin); }
Value Value::fromDate(const QDateTime& d, const QString& origin) { return Value(Kind::Date, d, origin); }
Value Value::fromBoolean(bool b, const QString& origin) { return Value(Kind::Boolean, b, origin); }
Value Value::fromBinary(const QByteArray& b, const QString& origin) { return Value(Kind::Binary, b, origin); }
Value Value::fromNull(const QString& origin) { return Value(Kind::Null, QVariant(), origin); }

// A non-empty what takes the place of origin_ in the message; kindName is the French word for what
// the caller tried to read.
void Value::throwNull(const QString& what, const char* kindName) const {
    const QString name = what.isEmpty() ? origin_ : what;
    throw Error(
        QStringLiteral("Valeur Null dans le champ « %1 » (lu comme %2)").arg(name, QString::fromUtf8(kindName)));
}

QString Value::text(const QString& what) const {
    if (isNull()) throwNull(what, "texte");
    return textOrEmpty();
}

QString Value::textOrEmpty() const {
    switch (kind_) {
        case Kind::Null: return QString();
        case Kind::Text: return v_.toString();
        case Kind::Integer: return QString::number(v_.toLongLong());
        // Up to 15 significant digits with the French comma, so 2.5 is written "2,5".
        case Kind::Real: return french().toString(v_.toDouble(), 'g', 15);
        case Kind::Currency: return currencyText(v_.toLongLong());
        case Kind::Date: return dateText(v_.toDateTime());
        case Kind::Boolean: return v_.toBool() ? QStringLiteral("Vrai") : QStringLiteral("Faux");
        // Each byte becomes one character.
        case Kind::Binary: return QString::fromLatin1(v_.toByteArray());
    }
    // Reached only if kind_ holds a value outside the listed kinds.
    return QString();
}

// For a Null value only the prefix is returned.
QString Value::prefixed(const QString& prefix) const { return prefix + textOrEmpty(); }

QString Value::picturePath(const QString& folder, const QString& what) const {
    if (isNull()) throwNull(what, "chemin d'image");
    return folder + textOrEmpty();
}

// Returns ten-thousandths. Integer 3 gives 30000; Real 1.23456 gives nearbyint(12345.6) = 12346;
// Text " 2,5 " becomes "2.5" and gives 25000; Boolean true gives -10000. Date and Binary, like
// unreadable text, end in the error below.
qint64 Value::currency4(const QString& what) const {
    const QString name = what.isEmpty() ? origin_ : what;
    auto fromDouble = [&](double d) -> qint64 {
        const double scaled = std::nearbyint(d * 10000.0);
        // 9.2e18 stays under the qint64 maximum (about 9.22e18), so the cast below can't overflow.
        if (!std::isfinite(scaled) || std::fabs(scaled) > 9.2e18)
            throw Error(QStringLiteral("Montant hors limites dans le champ « %1 »").arg(name));
        return static_cast<qint64>(scaled);
    };
    switch (kind_) {
        // throwNull always throws, so this case never falls through to the next one.
        case Kind::Null: throwNull(what, "montant");
        case Kind::Currency: return v_.toLongLong();
        case Kind::Integer: return v_.toLongLong() * 10000;
        case Kind::Real: return fromDouble(v_.toDouble());
        case Kind::Boolean: return v_.toBool() ? -10000 : 0;
        case Kind::Text: {
            QString s = v_.toString().trimmed();
            s.replace(u',', u'.');
            bool ok = false;
            const double d = s.toDouble(&ok);
            if (ok) return fromDouble(d);
            break;
        }
        default: break;
    }
    throw Error(QStringLiteral("Le champ « %1 » ne contient pas un montant : « %2 »").arg(name, textOrEmpty()));
}

QString Value::shortDate(const QString& what) const {
    const QString name = what.isEmpty() ? origin_ : what;
    if (kind_ == Kind::Null) throwNull(what, "date");
    // The time part is dropped.
    if (kind_ == Kind::Date) return v_.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    if (kind_ == Kind::Text) {
        const QString s = v_.toString().trimmed();
        // Only the first ten characters are read, so text in yyyy-MM-dd form followed by a time
        // still parses. If that fails, dd/MM/yyyy is tried.
        QDate d = QDate::fromString(s.left(10), Qt::ISODate);
        if (!d.isValid()) d = QDate::fromString(s.left(10), QStringLiteral("dd/MM/yyyy"));
        if (d.isValid()) return d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    throw Error(QStringLiteral("Le champ « %1 » ne contient pas une date : « %2 »").arg(name, textOrEmpty()));
}

bool Value::isTrue() const {
    switch (kind_) {
        case Kind::Boolean: return v_.toBool();
        case Kind::Integer: return v_.toLongLong() != 0;
        case Kind::Real:
        // For Currency the stored integer is read as a double, so any non-zero amount is true.
        case Kind::Currency: return v_.toDouble() != 0;
        case Kind::Text: {
            const QString s = v_.toString().trimmed();
            // Accepts "True" or "Vrai" in any case, or exactly "-1" or "1", after trimming.
            return s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                   s.compare(QLatin1String("Vrai"), Qt::CaseInsensitive) == 0 || s == u"-1" || s == u"1";
        }
        // Null, Date and Binary are always false.
        default: return false;
    }
}

bool Value::equalsCode(const QString& code) const {
    // Null never matches, not even an empty code.
    if (kind_ == Kind::Null) return false;
    return textOrEmpty() == code;
}

QVariant Value::raw() const {
    // Currency goes back to whole units: 12500 becomes 1.25.
    if (kind_ == Kind::Currency) return double(v_.toLongLong()) / 10000.0;
    return v_;
}

} // namespace refdb
