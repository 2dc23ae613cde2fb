// What the clue tables must hold for both stages to be playable to their
// end and readable: run at build time on the suite's data, and by the tests.
#include "checks.h"

#include "shell/forms/twips.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QSet>

namespace pellor {

namespace {

// Lower case, no accents: for comparing words.
QString plain(const QString& s) {
    QString out;
    for (const QChar c : s.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) out += c.toLower();
    return out;
}

const QStringList kSmallWords = {"option", "avec", "pour", "dans", "sans", "sur"};

// The stems (first five letters) of the answer's words of four letters or more.
QStringList stems(const QString& answer) {
    QStringList out;
    const QStringList words = plain(answer).split(QRegularExpression(QStringLiteral("[^a-z]+")), Qt::SkipEmptyParts);
    for (const QString& w : words)
        if (w.size() >= 4 && !kSmallWords.contains(w)) out << w.left(5);
    return out;
}

void checkStage(const Stage& stage, refdb::Connection& cn, QStringList& problems) {
    const QString table = QString::fromLatin1(stage.clueTable);
    auto problem = [&](const QString& what) { problems << table + QStringLiteral(" : ") + what; };
    QList<QStringList> orders;
    for (int k = 1; k <= 4; ++k) {
        refdb::Recordset rs;
        rs.open(QString::fromUtf8(stage.clueQueries[k - 1]), cn, refdb::Cursor::Static);
        const QString tri = QStringLiteral("Tri%1").arg(k);
        if (rs.count() != kClueCount) {
            problem(QStringLiteral("%1 lignes, il en faut %2").arg(rs.count()).arg(kClueCount));
            return;
        }
        QStringList order;
        QSet<QString> keys;
        while (!rs.eof()) {
            const refdb::Value key = rs.field(tri);
            if (key.isNull() || keys.contains(key.raw().toString()))
                problem(QStringLiteral("%1 vide ou répété à la ligne « %2 »")
                            .arg(tri, rs.field(QStringLiteral("Intitule")).textOrEmpty()));
            keys.insert(key.raw().toString());
            order << rs.field(QStringLiteral("Intitule")).textOrEmpty();
            rs.moveNext();
        }
        for (int j = 0; j < orders.size(); ++j)
            if (orders[j] == order) problem(QStringLiteral("Tri%1 et %2 donnent le même ordre").arg(j + 1).arg(tri));
        orders << order;
    }

    const QRect bubble = forms::pxRect(stage.layout->texte.x(), stage.layout->texte.y(), stage.layout->texte.width(),
                                       stage.layout->texte.height());
    const QFontMetrics fm(forms::font(QStringLiteral("Comic Sans MS"), 14.25));
    refdb::Recordset rs;
    rs.open(QString::fromUtf8(stage.clueQueries[0]), cn, refdb::Cursor::Static);
    while (!rs.eof()) {
        const refdb::Value c = rs.field(QStringLiteral("Commentaires"));
        const refdb::Value a = rs.field(QStringLiteral("Intitule"));
        rs.moveNext();
        if (c.isNull() || a.isNull() || c.text().trimmed().isEmpty() || a.text().trimmed().isEmpty()) {
            problem(QStringLiteral("un indice ou une réponse vide"));
            continue;
        }
        const QString clue = c.text(), answer = a.text();

        // The list the pupil gets for the answer's first letter holds it.
        refdb::Recordset list;
        list.open(stage.candidateQuery(answer.left(1).toUpper()), cn, refdb::Cursor::ForwardOnly);
        bool shown = false;
        for (; !list.eof() && !shown; list.moveNext())
            shown = list.field(QStringLiteral("Intitule")).textOrEmpty() == answer;
        if (!shown)
            problem(QStringLiteral("la réponse « %1 » n'est pas dans la liste que le jeu montre pour « %2 »")
                        .arg(answer, answer.left(1).toUpper()));

        const QRect need = fm.boundingRect(QRect(0, 0, bubble.width(), 10000),
                                           Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, clue);
        if (need.height() > bubble.height() || need.width() > bubble.width())
            problem(QStringLiteral("l'indice de « %1 » ne tient pas dans la bulle").arg(answer));

        const QString words = plain(clue);
        for (const QString& s : stems(answer))
            if (words.contains(s)) problem(QStringLiteral("l'indice de « %1 » contient « %2 »").arg(answer, s));
    }
}

} // namespace

QStringList clueTableProblems(refdb::Connection& cn) {
    QStringList problems;
    for (const Stage* s : {&jobsStage(), &diplomasStage()}) {
        try {
            checkStage(*s, cn, problems);
        } catch (const refdb::Error& e) {
            problems << e.message();
        }
    }
    return problems;
}

} // namespace pellor
