// refdbcheck: lets a teacher check a BASEOSTRAL5.MDB (the suite's own file
// or an Access file) through the same layer the programs use.
//   refdbcheck FICHIER                 the tables and their row counts
//   refdbcheck FICHIER TABLE           every row of a table
//   refdbcheck FICHIER "SELECT ..."    the rows of one statement
#include "refdb/refdb.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

QString cell(const refdb::Value& v) {
    if (v.isNull()) return QStringLiteral("\\N");
    if (v.kind() == refdb::Value::Kind::Binary) return QStringLiteral("<%1 octets>").arg(v.raw().toByteArray().size());
    QString s = v.textOrEmpty();
    s.replace(u'\\', QStringLiteral("\\\\"));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    s.replace(u'\n', QStringLiteral("\\n"));
    s.replace(u'\t', QStringLiteral("\\t"));
    return s;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() < 1 || args.size() > 2) {
        err << "usage : refdbcheck FICHIER [TABLE | \"SELECT ...\"]\n";
        return 2;
    }
    try {
        refdb::Connection cn(args[0]);
        if (args.size() == 1) {
            out << cn.path() << (cn.isAccess() ? " (base Access)" : " (base SQLite)") << "\n";
            for (const QString& table : cn.tables()) {
                refdb::Recordset rs;
                rs.open(u'[' + table + u']', cn, refdb::Cursor::Static);
                out << table << "\t" << rs.count() << "\n";
            }
            return 0;
        }
        refdb::Recordset rs;
        rs.open(args[1], cn, refdb::Cursor::ForwardOnly);
        const QStringList names = rs.fieldNames();
        out << names.join(u'\t') << "\n";
        int rows = 0;
        for (; !rs.eof(); rs.moveNext(), ++rows) {
            QStringList cells;
            for (int i = 0; i < names.size(); ++i) cells << cell(rs.field(i));
            out << cells.join(u'\t') << "\n";
        }
        out << "(" << rows << (rows > 1 ? " lignes)" : " ligne)") << "\n";
        return 0;
    } catch (const refdb::Error& e) {
        out.flush();
        err << "refdbcheck : erreur : " << e.message() << "\n";
        return 1;
    }
}
