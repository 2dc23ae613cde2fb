// The suite's own data, as the programs read it: the lists read without
// sorting come in French dictionary order, each job's levels agree with the
// diplomas its studies text names, every letter of the job dictionary lists
// jobs, and running text carries the accents French requires on capitals.
#include "refdb/detail.h"
#include "refdb/refdb.h"

#include <QRegularExpression>
#include <QtTest>

using refdb::Connection;
using refdb::Cursor;
using refdb::Recordset;

namespace {

const QString kDb = QStringLiteral(OSTRAL_REFERENCE_DB);

QStringList column(const QString& source, const QString& field) {
  Connection cn(kDb);
  Recordset rs;
  rs.open(source, cn, Cursor::ForwardOnly);
  QStringList out;
  for (; !rs.eof(); rs.moveNext()) out << rs.field(field).text();
  return out;
}

// Level of the diplomas a studies text names: CAP level (national level 3),
// baccalaureate level and above (level 4 and up).
const QRegularExpression kCapLevel(
    QStringLiteral("\\bCAP\\b|\\bBEPA?\\b|\\bCPJEPS\\b|[Dd]iplôme d'État d'accompagnant éducatif et social"));
const QRegularExpression kBacLevel(
    QStringLiteral("\\b[Bb]ac\\b|\\bBP\\b|\\bBMA\\b|\\bBTM\\b|\\bBTSA?\\b|\\bDN MADE\\b|\\bBPJEPS\\b|"
                   "[Dd]iplôme d'État(?! d'accompagnant éducatif)|\\bBUT\\b|ingénieur"));

}  // namespace

class TestData : public QObject {
  Q_OBJECT
 private slots:
  void listedInDictionaryOrder_data() {
    QTest::addColumn<QString>("table");
    for (const QString& t : QStringLiteral(OSTRAL_LISTED_TABLES).split(u','))
      QTest::newRow(qPrintable(t)) << t;
  }

  // A list read without ORDER BY reads as the same list sorted by title.
  void listedInDictionaryOrder() {
    QFETCH(QString, table);
    const QStringList stored = column(QStringLiteral("SELECT * FROM ") + table, QStringLiteral("Intitule"));
    QVERIFY(stored.size() > 10);
    QCOMPARE(stored, column(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY Intitule"),
                            QStringLiteral("Intitule")));
    for (qsizetype i = 1; i < stored.size(); ++i)
      QVERIFY2(refdb::detail::frenchCompare(stored[i - 1], stored[i]) < 0, qPrintable(stored[i]));
  }

  // The job dictionary's letter band, with its own statement: each letter
  // lists at least three jobs, in dictionary order.
  void everyLetterListsJobs() {
    for (const char* letter : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "L", "M", "N", "O", "P", "R", "S",
                               "T", "V"}) {
      const QStringList jobs = column(
          QStringLiteral("SELECT * FROM METIERS ") + QStringLiteral("WHERE LEFT(Intitule,1) = '") +
              QLatin1String(letter) + QStringLiteral("' ") +
              QStringLiteral("AND (Niveau1='BEP' OR Niveau1='BAC'OR Niveau2='BEP' OR Niveau2='BAC')"),
          QStringLiteral("Intitule"));
      QVERIFY2(jobs.size() >= 3, letter);
      QStringList sorted = jobs;
      std::sort(sorted.begin(), sorted.end(),
                [](const QString& a, const QString& b) { return refdb::detail::frenchCompare(a, b) < 0; });
      QCOMPARE(jobs, sorted);
    }
  }

  // Niveau1 is the usual entry level, Niveau2 the highest level the usual
  // path leads to; both agree with the diplomas the studies text names.
  void jobLevelsAgreeWithStudies() {
    Connection cn(kDb);
    Recordset rs;
    rs.open(QStringLiteral("METIERS"), cn, Cursor::ForwardOnly);
    const QStringList levels = {QStringLiteral("BR"), QStringLiteral("BEP"), QStringLiteral("BAC")};
    QStringList wrong;
    for (; !rs.eof(); rs.moveNext()) {
      const QString title = rs.field(QStringLiteral("Intitule")).text();
      const QString first = rs.field(QStringLiteral("Niveau1")).text();
      const QString last = rs.field(QStringLiteral("Niveau2")).text();
      const QString studies = rs.field(QStringLiteral("Etudes")).text();
      const bool cap = kCapLevel.match(studies).hasMatch(), bac = kBacLevel.match(studies).hasMatch();
      QString why;
      if (!levels.contains(first) || !levels.contains(last)) why = QStringLiteral("unknown level");
      else if (levels.indexOf(first) > levels.indexOf(last)) why = QStringLiteral("Niveau1 above Niveau2");
      else if (first == u"BEP" && !cap) why = QStringLiteral("Niveau1 BEP, no CAP named");
      else if (first == u"BAC" && !bac) why = QStringLiteral("Niveau1 BAC, no baccalaureate-level diploma named");
      else if (last == u"BEP" && (!cap || bac)) why = QStringLiteral("Niveau2 BEP, but the path goes elsewhere");
      else if (last == u"BAC" && !bac) why = QStringLiteral("Niveau2 BAC, no baccalaureate-level diploma named");
      else if (last == u"BR" && (cap || bac)) why = QStringLiteral("Niveau2 BR, but a diploma is named");
      if (!why.isEmpty()) wrong << title + QStringLiteral(" (") + first + u' ' + last + QStringLiteral("): ") + why;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
  }

  // Capitals keep their accents in running text ("d'État", "À l'hôpital");
  // titles keep their unaccented initial, which the letter band relies on.
  void accentsOnCapitals() {
    const QRegularExpression missing(QStringLiteral("\\bd'Etat\\b|(^|[.!?] )A (l'|la |le |les |bord\\b)"));
    const QList<QPair<QString, QStringList>> texts = {
        {QStringLiteral("METIERS"), {QStringLiteral("Commentaires"), QStringLiteral("Etudes")}},
        {QStringLiteral("DPL_CAP"), {QStringLiteral("Commentaires"), QStringLiteral("Matières"), QStringLiteral("SuiteEtudes")}},
        {QStringLiteral("DPL_BPRO"), {QStringLiteral("Commentaires"), QStringLiteral("Matières"), QStringLiteral("SuiteEtudes")}},
        {QStringLiteral("DPL_BEP"), {QStringLiteral("Commentaires"), QStringLiteral("Matières"), QStringLiteral("SuiteEtudes")}},
        {QStringLiteral("[Familles professionnelles]"), {QStringLiteral("Description"), QStringLiteral("Metiers")}}};
    QStringList found;
    for (const auto& [table, fields] : texts)
      for (const QString& field : fields)
        for (const QString& text : column(table, field))
          if (const auto m = missing.match(text); m.hasMatch())
            found << table + u'.' + field + QStringLiteral(": ") + text.mid(qMax(0, int(m.capturedStart()) - 20), 50);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
  }
};

QTEST_GUILESS_MAIN(TestData)
#include "tst_data.moc"
