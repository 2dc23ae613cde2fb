/*
 * Checks the Metiers_Sibrat card table against the CAP diplomas and the jobs table, collecting
 * every problem as a message instead of stopping at the first one. cardTableProblems first reads
 * DPL_CAP for each title's sector, then asks jobSectorsOfCaps for the sectors of jobs whose
 * studies name each CAP. It then walks the card table once per ordering Rang1 to Rang3. Per-card
 * checks run on the first ordering only: the CAP exists, the drawers match, and the title fits on
 * the card. Ordering checks run on all three: keys are unique and the first twenty cards are
 * spread out and distinct.
 */
#include "checks.h"

#include "assets/docsorting/layout.h"
#include "forms/twips.h"
#include "refdb/codes.h"

#include <QFontMetrics>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace sibrat {

namespace {

// The drawers that stand for a sector of the diplomas (set A): the drawer of
// the same code, or the one the cabinet names otherwise; the hotel and food
// sector has two drawers; chemistry has none.
QStringList drawersOfSector(const QString& sector) {
    // The special cases come before the drawerIndex lookup, so these sectors never map to
    // themselves: MECA yields AUTO, and HOTE yields both HOTE and ALI.
    if (sector == u"IMPR") return {QStringLiteral("GRAPH")};
    if (sector == u"MECA") return {QStringLiteral("AUTO")};
    if (sector == u"TERT") return {QStringLiteral("COMM")};
    if (sector == u"HOTE") return {QStringLiteral("HOTE"), QStringLiteral("ALI")};
    // A sector that is itself a drawer code maps to itself; any other yields an empty list, which
    // the messages print as "aucun".
    if (refdb::codes::drawerIndex(sector) >= 0) return {sector};
    return {};
}

// The sectors of the jobs a CAP leads to: those of every job whose studies
// name it ("CAP Fleuriste", "CAP agricole Jardinier paysagiste"), by title.
QHash<QString, QStringList> jobSectorsOfCaps(const QSet<QString>& capTitles, refdb::Connection& cn) {
    QHash<QString, QStringList> out;
    QList<QPair<QRegularExpression, QString>> named;
    // Escaping makes punctuation in a title literal, and \b plus (?!\w) stop "CAP Fleuriste" from
    // matching inside a longer word; "agricole " is optional.
    for (const QString& title : capTitles)
        named.append({QRegularExpression(QStringLiteral("\\bCAP (agricole )?%1(?!\\w)").arg(QRegularExpression::escape(title)),
                                         QRegularExpression::UseUnicodePropertiesOption),
                      title});
    refdb::Recordset jobs;
    jobs.open(QStringLiteral("SELECT * FROM METIERS"), cn, refdb::Cursor::ForwardOnly);
    // One forward pass over the jobs tests every title pattern against each job's studies.
    for (; !jobs.eof(); jobs.moveNext()) {
        const QString studies = jobs.field(QStringLiteral("Etudes")).textOrEmpty();
        // A job can match several titles, and each match appends both sectors even when empty; the
        // caller drops the empty ones later.
        for (const auto& [re, title] : named)
            if (studies.contains(re))
                out[title] << jobs.field(QStringLiteral("Secteur1")).textOrEmpty()
                           << jobs.field(QStringLiteral("Secteur2")).textOrEmpty();
    }
    return out;
}

} // namespace

QStringList cardTableProblems(refdb::Connection& cn) {
    QStringList problems;
    auto problem = [&](const QString& what) { problems << QStringLiteral("Metiers_Sibrat : ") + what; };
    try {
        QSet<QString> capTitles;
        QHash<QString, QString> capSector;
        refdb::Recordset caps;
        caps.open(QStringLiteral("SELECT * FROM DPL_CAP"), cn, refdb::Cursor::ForwardOnly);
        for (; !caps.eof(); caps.moveNext()) {
            const QString title = caps.field(QStringLiteral("Intitule")).textOrEmpty();
            capTitles.insert(title);
            // With duplicate titles in DPL_CAP, insert replaces the value, so the last row's
            // sector wins.
            capSector.insert(title, caps.field(QStringLiteral("Secteur")).textOrEmpty());
        }
        // A second drawer is the one of a sector of the CAP's own jobs.
        QHash<QString, QStringList> jobSectors;
        // A failure here is reported but does not abort; jobSectors stays empty, so second drawers
        // are checked against the CAP's own sector only.
        try {
            jobSectors = jobSectorsOfCaps(capTitles, cn);
        } catch (const refdb::Error& e) {
            problems << e.message();
        }

        const QRect card = forms::pxRect(docsorting::kSheetCard.x(), docsorting::kSheetCard.y(),
                                         docsorting::kSheetCard.width(), docsorting::kSheetCard.height());
        const QFontMetrics fm(forms::font(QStringLiteral("Arial"), 11.25, true));
        QList<QSet<QString>> firstTwenty;
        for (int k = 1; k <= 3; ++k) {
            refdb::Recordset rs;
            rs.open(QStringLiteral("SELECT * FROM Metiers_Sibrat ORDER BY Rang%1").arg(k), cn, refdb::Cursor::Static);
            // A count outside 30 to 40 returns at once, skipping the remaining orderings.
            if (rs.count() < 30 || rs.count() > 40) {
                problem(QStringLiteral("%1 fiches, il en faut de 30 à 40").arg(rs.count()));
                return problems;
            }
            const QString rang = QStringLiteral("Rang%1").arg(k);
            QSet<QString> keys, first, drawers;
            for (int row = 0; !rs.eof(); rs.moveNext(), ++row) {
                const QString title = rs.field(QStringLiteral("Intitule")).textOrEmpty();
                const refdb::Value key = rs.field(rang);
                // Keys are compared by their raw value as a string, and the key is recorded even
                // when it repeats.
                if (key.isNull() || keys.contains(key.raw().toString()))
                    problem(QStringLiteral("%1 vide ou répété pour « %2 »").arg(rang, title));
                keys.insert(key.raw().toString());
                const refdb::Value s1 = rs.field(QStringLiteral("Secteur"));
                const refdb::Value s2 = rs.field(QStringLiteral("Secteur2"));
                // Only Secteur counts toward the spread of the first twenty; Secteur2 is ignored
                // there.
                if (row < 20) {
                    first.insert(title);
                    if (!s1.isNull()) drawers.insert(s1.textOrEmpty());
                }
                // The sets above are already filled for this ordering, so skipping here only
                // avoids repeating the per-card messages.
                if (k > 1) continue;  // the cards themselves, once
                if (!capTitles.contains(title)) problem(QStringLiteral("« %1 » n'est pas un CAP de DPL_CAP").arg(title));
                // The else branch runs only when Secteur is a valid drawer, and only for titles
                // known in DPL_CAP.
                if (s1.isNull() || refdb::codes::drawerIndex(s1.text()) < 0)
                    problem(QStringLiteral("« %1 » : Secteur n'est pas un casier").arg(title));
                // The card's drawer is the one of its CAP's own sector.
                else if (const QStringList own = drawersOfSector(capSector.value(title));
                         capTitles.contains(title) && !own.contains(s1.text()))
                    problem(QStringLiteral("« %1 » : casier %2, alors que le CAP est du secteur %3 (casier %4)")
                                .arg(title, s1.text(), capSector.value(title),
                                     own.isEmpty() ? QStringLiteral("aucun") : own.join(QStringLiteral(" ou "))));
                // Secteur2 may be an empty string but not null; a non-empty value must be a
                // drawer.
                if (s2.isNull() || (!s2.text().isEmpty() && refdb::codes::drawerIndex(s2.text()) < 0)) {
                    problem(QStringLiteral("« %1 » : Secteur2 n'est ni un casier ni vide").arg(title));
                } else if (!s2.text().isEmpty() && capTitles.contains(title)) {
                    // A second drawer scores a point: it must be one of the CAP's
                    // sector or of a job it leads to.
                    QStringList sectors = {capSector.value(title)};
                    sectors += jobSectors.value(title);
                    sectors.removeDuplicates();
                    // Drops the empty sectors from CAPs without a sector and from jobs' blank
                    // Secteur2 fields.
                    sectors.removeAll(QString());
                    QStringList own;
                    for (const QString& sector : sectors) own += drawersOfSector(sector);
                    own.removeDuplicates();
                    if (!own.contains(s2.text()))
                        problem(QStringLiteral("« %1 » : second casier %2, alors que le CAP et ses métiers sont des "
                                               "secteurs %3 (casiers %4)")
                                    .arg(title, s2.text(), sectors.join(QStringLiteral(", ")),
                                         own.isEmpty() ? QStringLiteral("aucun") : own.join(QStringLiteral(", "))));
                }
                // A height of 10000 leaves only the width, less two pixels, to limit wrapping; the
                // text measured is the title as drawn, with its "CAP " prefix.
                const QRect need = fm.boundingRect(QRect(0, 0, card.width() - 2, 10000),
                                                   Qt::AlignHCenter | Qt::TextWordWrap, QStringLiteral("CAP ") + title);
                // With a line spacing of 18, any height over 37 fails, which means a third line.
                if (need.height() > 2 * fm.lineSpacing() + 1 || need.height() > card.height() - 2)
                    problem(QStringLiteral("« %1 » ne tient pas sur deux lignes de la fiche").arg(title));
            }
            // At least 10 distinct drawers must appear among the first twenty cards of each
            // ordering.
            if (drawers.size() < 10)
                problem(QStringLiteral("les 20 premières fiches de %1 ne vont que dans %2 casiers").arg(rang).arg(drawers.size()));
            // The comparison is of sets, so the order within the twenty does not matter; Rang3 is
            // compared with both Rang1 and Rang2.
            for (int j = 0; j < firstTwenty.size(); ++j)
                if (firstTwenty[j] == first)
                    problem(QStringLiteral("Rang%1 et %2 donnent les mêmes 20 premières fiches").arg(j + 1).arg(rang));
            firstTwenty << first;
        }
    } catch (const refdb::Error& e) {
        // An error here ends the check but keeps the problems already found.
        problems << e.message();
    }
    return problems;
}

} // namespace sibrat
