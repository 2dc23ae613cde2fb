// What the clue tables must hold for both stages to be playable to their
// end and readable: run at build time on the suite's data, and by the tests.
#include "checks.h"

#include "forms/twips.h"

#include <QFontMetrics>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace pellor {

namespace {

// Lower case, no accents, the joined letters apart ("boeuf" for "bœuf"):
// for comparing words.
QString plain(const QString& s) {
    QString out;
    for (const QChar c : s.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        const QChar l = c.toLower();
        if (l == u'œ') out += QStringLiteral("oe");
        else if (l == u'æ') out += QStringLiteral("ae");
        else out += l;
    }
    return out;
}

const QStringList kSmallWords = {"option", "avec", "pour", "dans", "sans", "sur"};

// The endings that make a job's name from a verb or a noun ("vendeur" from
// "vendre", "fleuriste" from "fleur").
const QStringList kTradeEndings = {"euse", "eur", "iere", "ier", "iste", "ien", "er"};

// The stems of the answer's words of four letters or more: the first five
// letters, and the word without its trade ending when four letters or more
// are left ("vend" of "vendeur", which "je vends" would give away).
QStringList stems(const QString& answer) {
    QStringList out;
    const QStringList words = plain(answer).split(QRegularExpression(QStringLiteral("[^a-z]+")), Qt::SkipEmptyParts);
    for (const QString& w : words) {
        if (w.size() < 4 || kSmallWords.contains(w)) continue;
        out << w.left(5);
        for (const QString& e : kTradeEndings) {
            if (!w.endsWith(e)) continue;
            if (w.size() - e.size() >= 4) out << w.left(w.size() - e.size());
            break;
        }
    }
    out.removeDuplicates();
    return out;
}

// Whether `title` stands in `clue` as whole words (both plain).
bool names(const QString& clue, const QString& title) {
    const QString alone = QStringLiteral("(?<![a-z])%1(?![a-z])").arg(QRegularExpression::escape(title));
    return clue.contains(QRegularExpression(alone));
}

// The titles a clue of the stage must not name: every job, and for the
// diplomas every CAP as well.
QStringList titlesNotToName(const Stage& stage, refdb::Connection& cn) {
    QStringList out;
    QStringList sources = {QStringLiteral("SELECT Intitule FROM METIERS")};
    if (&stage == &diplomasStage()) sources << QStringLiteral("SELECT Intitule FROM DPL_CAP");
    for (const QString& sql : sources) {
        refdb::Recordset rs;
        rs.open(sql, cn, refdb::Cursor::ForwardOnly);
        for (; !rs.eof(); rs.moveNext()) out << rs.field(QStringLiteral("Intitule")).textOrEmpty();
    }
    return out;
}

QStringList wordsOf(const QString& s) {
    return plain(s).split(QRegularExpression(QStringLiteral("[^a-z]+")), Qt::SkipEmptyParts);
}

// Every title the stage's list can show: the list for each first letter of
// its candidate table.
QStringList pupilList(const Stage& stage, refdb::Connection& cn) {
    const QString table = &stage == &diplomasStage() ? QStringLiteral("DPL_CAP") : QStringLiteral("METIERS");
    QStringList letters;
    refdb::Recordset all;
    all.open(QStringLiteral("SELECT Intitule FROM ") + table, cn, refdb::Cursor::ForwardOnly);
    for (; !all.eof(); all.moveNext()) letters << all.field(QStringLiteral("Intitule")).textOrEmpty().left(1).toUpper();
    letters.removeDuplicates();
    letters.removeAll(QString());
    QStringList out;
    for (const QString& letter : letters) {
        refdb::Recordset list;
        list.open(stage.candidateQuery(letter), cn, refdb::Cursor::ForwardOnly);
        for (; !list.eof(); list.moveNext()) out << list.field(QStringLiteral("Intitule")).textOrEmpty();
    }
    out.removeDuplicates();
    return out;
}

// The words of `clue` (plain) that carry a key word of `title`: a word of
// four letters or more of the title, alone or in the plural, or a word that
// begins with the stem of a trade word of the title ("toles" for Tôlier).
QStringList sharedWords(const QStringList& clue, const QString& title) {
    QStringList out;
    for (const QString& w : wordsOf(title)) {
        if (w.size() < 4 || kSmallWords.contains(w)) continue;
        QString stem;
        for (const QString& e : kTradeEndings) {
            if (!w.endsWith(e)) continue;
            if (w.size() - e.size() >= 3) stem = w.left(w.size() - e.size());
            break;
        }
        for (const QString& c : clue) {
            const bool word = c == w || c == w + u's' || c == w + u'x';
            if (word || (!stem.isEmpty() && c.startsWith(stem))) out << c;
        }
    }
    out.removeDuplicates();
    return out;
}

void warnStage(const Stage& stage, refdb::Connection& cn, QStringList& warnings) {
    const QStringList list = pupilList(stage, cn);
    refdb::Recordset rs;
    rs.open(QString::fromUtf8(stage.clueQueries[0]), cn, refdb::Cursor::ForwardOnly);
    for (; !rs.eof(); rs.moveNext()) {
        const QString answer = rs.field(QStringLiteral("Intitule")).textOrEmpty();
        const QStringList clue = wordsOf(rs.field(QStringLiteral("Commentaires")).textOrEmpty());
        QStringList found;
        for (const QString& t : list) {
            if (t == answer) continue;
            const QStringList shared = sharedWords(clue, t);
            if (!shared.isEmpty())
                found << QStringLiteral("« %1 » (%2)").arg(t, shared.join(QStringLiteral(", ")));
        }
        if (!found.isEmpty())
            warnings << QStringLiteral("%1 : l'indice de « %2 » a des mots de %3")
                            .arg(QString::fromLatin1(stage.clueTable), answer, found.join(QStringLiteral(", ")));
    }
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
    const QStringList titles = titlesNotToName(stage, cn);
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
        for (const QString& t : titles)
            if (!t.isEmpty() && names(words, plain(t)))
                problem(QStringLiteral("l'indice de « %1 » nomme « %2 »").arg(answer, t));
    }
}

// Words of a clue that tell nothing of a trade: the clues' grammar, and the
// words every CAP clue opens with ("Ce CAP m'apprend à faire", "me prépare").
const QStringList kCommonWords = {
    "les",    "des",     "une",    "aux",     "cap",   "apprend", "prepare", "sais",   "faire", "fais",
    "fait",   "sur",     "sous",   "pour",    "par",   "avec",    "sans",    "dans",   "chez",  "vers",
    "entre",  "derriere", "devant", "grace",  "travers", "puis",  "mais",    "que",    "qui",   "dont",
    "mon",    "mes",     "ton",    "tes",     "son",   "ses",     "leur",    "leurs",  "notre", "nos",
    "votre",  "vos",     "ces",    "cet",     "cette", "tout",    "tous",    "toute",  "toutes", "chaque",
    "pas",    "plus",    "tres",   "bien",    "aussi", "comme",   "est",     "sont",   "suis"};

// A word cut to what its plural and its verb's forms share: "tuile" for
// "tuiles", "pos" for "pose" and "poser", "tond" for "tonds" and "tondre".
QString wordStem(QString w) {
    if (w.size() > 3 && (w.endsWith(u's') || w.endsWith(u'x'))) w.chop(1);
    for (const char* e : {"er", "re", "e"}) {
        const QLatin1String ending(e);
        if (w.endsWith(ending) && w.size() - ending.size() >= 3) {
            w.chop(ending.size());
            break;
        }
    }
    return w;
}

// The trade words of a clue (plain), each with its stem, once a stem, in the
// clue's order.
struct TradeWords {
    QStringList words, stems;
};

TradeWords tradeWords(const QString& clue) {
    TradeWords out;
    for (const QString& w : wordsOf(clue)) {
        if (w.size() < 3 || kCommonWords.contains(w)) continue;
        const QString stem = wordStem(w);
        if (out.stems.contains(stem)) continue;
        out.words << w;
        out.stems << stem;
    }
    return out;
}

// The words of `clue` whose stems stand in `other`.
QStringList sharedTradeWords(const TradeWords& clue, const TradeWords& other) {
    QStringList out;
    for (int k = 0; k < clue.stems.size(); ++k)
        if (other.stems.contains(clue.stems[k])) out << clue.words[k];
    return out;
}

QString wordList(const QStringList& words) {
    return words.isEmpty() ? QStringLiteral("aucun") : words.join(QStringLiteral(", "));
}

} // namespace

QStringList pairProblems(const QList<CluePair>& pairs) {
    QList<TradeWords> jobs, diplomas;
    for (const CluePair& p : pairs) {
        jobs << tradeWords(p.jobClue);
        diplomas << tradeWords(p.diplomaClue);
    }
    QStringList problems;
    // The clue of row `i` of one table against every clue of the other: the
    // row that shares the most words with it must be its pair, alone.
    auto judge = [&](int i, const QList<TradeWords>& mine, const QList<TradeWords>& theirs,
                     const char* table, const char* theirKind, auto answer, auto theirAnswer) {
        const QStringList own = sharedTradeWords(mine[i], theirs[i]);
        int rival = -1;
        QStringList rivalWords;
        for (int k = 0; k < theirs.size(); ++k) {
            if (k == i) continue;
            const QStringList shared = sharedTradeWords(mine[i], theirs[k]);
            if (shared.size() >= own.size() && (rival < 0 || shared.size() > rivalWords.size())) {
                rival = k;
                rivalWords = shared;
            }
        }
        if (rival < 0) return;
        if (rivalWords.isEmpty()) {
            problems << QStringLiteral("%1 : l'indice de « %2 » n'a aucun mot de l'indice de son %3 « %4 »")
                            .arg(QLatin1String(table), answer(pairs[i]), QString::fromUtf8(theirKind),
                                 theirAnswer(pairs[i]));
            return;
        }
        problems << QStringLiteral("%1 : l'indice de « %2 » a %3 de mots de l'indice du %4 « %5 » (%6) que de "
                                   "celui de son %4 « %7 » (%8)")
                        .arg(QLatin1String(table), answer(pairs[i]),
                             rivalWords.size() > own.size() ? QStringLiteral("plus") : QStringLiteral("autant"),
                             QString::fromUtf8(theirKind), theirAnswer(pairs[rival]), wordList(rivalWords),
                             theirAnswer(pairs[i]), wordList(own));
    };
    auto job = [](const CluePair& p) { return p.job; };
    auto diploma = [](const CluePair& p) { return p.diploma; };
    for (int i = 0; i < pairs.size(); ++i) {
        judge(i, jobs, diplomas, "Metiers_Pellor", "CAP", job, diploma);
        judge(i, diplomas, jobs, "Dpl_Pellor", "métier", diploma, job);
    }
    return problems;
}

QStringList cluePairProblems(refdb::Connection& cn) {
    QStringList problems;
    try {
        // Each table's rows by Tri1: the answer and the clue.
        auto rows = [&cn](const Stage& stage) {
            QMap<qlonglong, QPair<QString, QString>> out;
            refdb::Recordset rs;
            rs.open(QString::fromUtf8(stage.clueQueries[0]), cn, refdb::Cursor::ForwardOnly);
            for (; !rs.eof(); rs.moveNext())
                out.insert(rs.field(QStringLiteral("Tri1")).raw().toLongLong(),
                           {rs.field(QStringLiteral("Intitule")).textOrEmpty(),
                            rs.field(QStringLiteral("Commentaires")).textOrEmpty()});
            return out;
        };
        const auto jobs = rows(jobsStage());
        const auto diplomas = rows(diplomasStage());
        QList<CluePair> pairs;
        for (auto it = jobs.cbegin(); it != jobs.cend(); ++it) {
            if (!diplomas.contains(it.key())) {
                problems << QStringLiteral("Metiers_Pellor : « %1 » (Tri1 %2) n'a pas de CAP du même Tri1")
                                .arg(it->first, QString::number(it.key()));
                continue;
            }
            const auto& d = diplomas[it.key()];
            pairs << CluePair{it->first, it->second, d.first, d.second};
        }
        for (auto it = diplomas.cbegin(); it != diplomas.cend(); ++it)
            if (!jobs.contains(it.key()))
                problems << QStringLiteral("Dpl_Pellor : « %1 » (Tri1 %2) n'a pas de métier du même Tri1")
                                .arg(it->first, QString::number(it.key()));
        problems += pairProblems(pairs);
    } catch (const refdb::Error& e) {
        problems << e.message();
    }
    return problems;
}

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

QStringList clueNeighbourWarnings(refdb::Connection& cn) {
    QStringList warnings;
    for (const Stage* s : {&jobsStage(), &diplomasStage()}) {
        try {
            warnStage(*s, cn, warnings);
        } catch (const refdb::Error&) {
            // A table the game cannot read is the problems' business.
        }
    }
    return warnings;
}

} // namespace pellor
