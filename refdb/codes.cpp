/*
 * Looks up the shared code tables by exact code and reads a text's leading number as Val does;
 * pictogramIndex turns a locker number into a pictogram index through that reading.
 */
#include "refdb/codes.h"

#include <cmath>

namespace refdb::codes {

namespace {
template <typename Table>
int indexOf(const Table& table, const QString& code) {
    // Linear scan: the first entry whose code matches wins, and -1 means no entry matched.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (code == QLatin1String(table[i].code)) return static_cast<int>(i);
    return -1;
}
} // namespace

int familyIndex(const QString& code) { return indexOf(families, code); }
int sectorIndex(const QString& code) { return indexOf(sectors, code); }
int drawerIndex(const QString& code) { return indexOf(drawers, code); }

double leadingNumber(const QString& text) {
    // Val ignores blanks, tabs and line feeds anywhere in the number.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') s.append(c);

    qsizetype i = 0;
    const qsizetype n = s.size();
    QString number;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) number.append(s[i++]);
    bool digits = false;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        number.append(s[i++]);
        digits = true;
    }
    if (i < n && s[i] == u'.') {
        number.append(s[i++]);
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            number.append(s[i++]);
            digits = true;
        }
    }
    if (!digits) return 0.0;
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        QString exponent = QStringLiteral("e");
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) exponent.append(s[j++]);
        bool expDigits = false;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            exponent.append(s[j++]);
            expDigits = true;
        }
        if (expDigits) number.append(exponent);
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    // A number too large for a double, such as "1e999", gives 0.
    return ok && std::isfinite(v) ? v : 0.0;
}

std::optional<int> pictogramIndex(const QString& lockerNumber) {
    const double v = leadingNumber(lockerNumber) - 1.0;
    if (!(v > -1.0 && v < lockerCount + 0.0)) return std::nullopt; // quick range guard
    const double r = std::nearbyint(v);                            // default rounding mode: halves to even
    // Rounding can leave the range the guard let through: "18.5" gives 17.5, which rounds to 18
    // and so no pictogram, while "2.5" gives 1.5, which rounds to 2.
    if (r < 0 || r > lockerCount - 1) return std::nullopt;
    return static_cast<int>(r);
}

} // namespace refdb::codes
