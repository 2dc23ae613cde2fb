/*
 * Checks every code field of a fixed list of tables against the code tables in refdb::codes and
 * collects one French message per refused value. tables() says which fields of each table hold
 * family or sector codes and which field titles a row. codeProblems reads each table forward only,
 * takes each row's title and coded fields, and asks known() about each code. A refdb::Error thrown
 * while a table is read adds one line naming that table, and the remaining tables are still
 * checked.
 */
#include "codecheck.h"

#include "refdb/codes.h"

namespace codecheck {

namespace {

// Which code table a field's value must be found in: the family codes or the sector codes.
enum class Kind { Family, Sector };

struct Field {
    const char* name;
    Kind kind;
    // When true an empty text is accepted; a null value is refused either way.
    bool mayBeEmpty;
};

struct Table {
    const char* name;
    const char* title;  // the field that names a row
    QList<Field> fields;
};

const QList<Table>& tables() {
    // Built once, on the first call, and kept from then on; every Categorie field is checked as a
    // family code.
    static const QList<Table> all = {
        {"DPL_CAP", "Intitule", {{"Famille", Kind::Family, false}, {"Secteur", Kind::Sector, false}}},
        {"DPL_BEP", "Intitule", {{"Famille", Kind::Family, false}, {"Secteur", Kind::Sector, false}}},
        {"DPL_BPRO", "Intitule", {{"Famille", Kind::Family, false}, {"Secteur", Kind::Sector, false}}},
        {"METIERS",
         "Intitule",
         {{"Secteur1", Kind::Sector, false},
          {"Secteur2", Kind::Sector, true},
          {"Famille1", Kind::Family, false},
          {"Famille2", Kind::Family, true}}},
        {"Questionnaire", "Phrase", {{"Categorie", Kind::Family, false}}},
        {"MetiersF", "Nom", {{"Categorie", Kind::Family, false}}},
        {"MetiersG", "Nom", {{"Categorie", Kind::Family, false}}},
        {"Metiers2F", "Nom", {{"Categorie", Kind::Family, false}}},
        {"Metiers2G", "Nom", {{"Categorie", Kind::Family, false}}},
    };
    return all;
}

// A code is known when the matching refdb::codes index lookup returns zero or more.
bool known(Kind kind, const QString& code) {
    return kind == Kind::Family ? refdb::codes::familyIndex(code) >= 0 : refdb::codes::sectorIndex(code) >= 0;
}

} // namespace

QStringList codeProblems(refdb::Connection& cn) {
    QStringList problems;
    for (const Table& t : tables()) {
        const QString table = QString::fromLatin1(t.name);
        try {
            refdb::Recordset rs;
            rs.open(QStringLiteral("SELECT * FROM ") + table, cn, refdb::Cursor::ForwardOnly);
            // Rows are counted from 1 in reading order, which is the number the messages show.
            for (int row = 1; !rs.eof(); rs.moveNext(), ++row) {
                const QString title = rs.field(QString::fromLatin1(t.title)).textOrEmpty();
                for (const Field& f : t.fields) {
                    const refdb::Value v = rs.field(QString::fromLatin1(f.name));
                    const QString code = v.textOrEmpty();
                    // Skips the field only when it is non-null and either known or an allowed
                    // empty second code, so an empty Secteur2 passes, an empty Secteur1 passes
                    // only if known() accepts the empty text, and a null Famille2 is refused even
                    // though it may be empty.
                    if (!v.isNull() && ((code.isEmpty() && f.mayBeEmpty) || known(f.kind, code))) continue;
                    // A null value is printed as \N rather than as its empty text, so it can be
                    // told apart from an empty code.
                    problems << QStringLiteral("%1, ligne %2 (« %3 ») : %4 « %5 » n'est pas un code de %6")
                                    .arg(table)
                                    .arg(row)
                                    .arg(title, QString::fromLatin1(f.name), v.isNull() ? QStringLiteral("\\N") : code,
                                         f.kind == Kind::Family ? QStringLiteral("famille") : QStringLiteral("secteur"));
                }
            }
        } catch (const refdb::Error& e) {
            problems << table + QStringLiteral(" : ") + e.message();
        }
    }
    return problems;
}

} // namespace codecheck
