// Jet statements to SQLite: a small tokenizer, so that string literals and
// bracketed names are never touched by the rewriting.
//   [name with blanks]     -> "name with blanks"
//   "text" (a Jet text)    -> 'text'
//   TRUE / YES, FALSE / NO -> (-1) / 0 (Yes/No fields hold -1 and 0, as in Jet)
//   LEFT(x, n)             -> jet_left(x, n)
// Text compares exactly with `=` (SQLite's own BINARY order, the one the
// files declare), and is ordered in French dictionary order: each ORDER BY
// term, the left side of `<`, `<=`, `>`, `>=` and BETWEEN, and the argument
// of min and max get `COLLATE FRENCH` (numbers are not affected by it).
// LIKE follows Jet's patterns (the `like` function of sqlext.cpp). A Yes/No
// field alone as a condition (`AND Courant`) needs no rewriting. Jet's `&`
// and SQL comments, which SQLite would read otherwise, are refused.
#include "refdb/detail.h"

#include <vector>

namespace refdb {

namespace {

enum class Tok { Space, String, DqString, Bracket, Ident, Number, Punct };

struct Token {
    Tok kind;
    QStringView text; // as written, in the statement
};

bool isIdentStart(QChar c) { return c.isLetter() || c == u'_' || c.unicode() >= 0x80; }
bool isIdentPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c.unicode() >= 0x80; }

[[noreturn]] void fail(const QString& why, const QString& statement) {
    throw Error(why + QStringLiteral(" dans l'instruction « ") + statement + QStringLiteral(" »"));
}

std::vector<Token> tokenize(const QString& statement) {
    const QStringView s(statement);
    static const QStringList twoCharOperators = {QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                                 QStringLiteral("!="), QStringLiteral("=="), QStringLiteral("||"),
                                                 QStringLiteral("<<"), QStringLiteral(">>")};
    std::vector<Token> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && s[i].isSpace()) ++i;
            out.push_back({Tok::Space, s.mid(start, i - start)});
        } else if (c == u'\'' || c == u'"') {
            const QChar q = c;
            ++i;
            for (;;) {
                if (i >= n) fail(QStringLiteral("Texte non terminé"), statement);
                if (s[i] == q) {
                    if (i + 1 < n && s[i + 1] == q) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            out.push_back({q == u'\'' ? Tok::String : Tok::DqString, s.mid(start, i - start)});
        } else if (c == u'[') {
            const qsizetype close = s.indexOf(u']', i + 1);
            if (close < 0) fail(QStringLiteral("Crochet non fermé"), statement);
            i = close + 1;
            out.push_back({Tok::Bracket, s.mid(start, i - start)});
        } else if (isIdentStart(c)) {
            while (i < n && isIdentPart(s[i])) ++i;
            out.push_back({Tok::Ident, s.mid(start, i - start)});
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && (s[i].isLetterOrNumber() || s[i] == u'.')) ++i;
            out.push_back({Tok::Number, s.mid(start, i - start)});
        } else if (i + 1 < n && twoCharOperators.contains(s.mid(i, 2))) {
            i += 2;
            out.push_back({Tok::Punct, s.mid(start, 2)});
        } else {
            ++i;
            out.push_back({Tok::Punct, s.mid(start, 1)});
        }
    }
    return out;
}

QString requote(QStringView inner, QChar quote) {
    QString q = inner.toString();
    q.replace(quote, QString(2, quote));
    return quote + q + quote;
}

bool is(const Token& t, const char* word) {
    const QLatin1String w(word);
    return t.kind == Tok::Ident && t.text.size() == w.size() && t.text.compare(w, Qt::CaseInsensitive) == 0;
}

bool isAnyOf(const Token& t, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (is(t, w)) return true;
    return false;
}

// Builds the SQLite text, keeping where each significant token ended so that
// a collation can be put right after an operand already written.
class Writer {
public:
    explicit Writer(qsizetype reserve) { out_.reserve(reserve); }

    void space(QStringView s) { out_ += s; }
    void token(QStringView s, size_t tokenIndex) {
        out_ += s;
        ends_.push_back(out_.size());
        tokens_.push_back(tokenIndex);
    }
    // Index (in the tokens) of the k-th last significant token written, or -1.
    qsizetype last(size_t k = 0) const { return k < tokens_.size() ? qsizetype(tokens_[tokens_.size() - 1 - k]) : -1; }
    size_t written() const { return tokens_.size(); }
    // Puts the French collation after the k-th last significant token.
    void collateAfter(size_t k) {
        const qsizetype at = ends_[ends_.size() - 1 - k];
        const QString text = QStringLiteral(" COLLATE ") + QLatin1String(detail::kCollation);
        out_.insert(at, text);
        for (qsizetype& e : ends_)
            if (e >= at) e += text.size();
    }
    const QString& text() const { return out_; }

private:
    QString out_;
    std::vector<qsizetype> ends_;
    std::vector<size_t> tokens_;
};

} // namespace

QString translateJetSql(const QString& statement) {
    const std::vector<Token> toks = tokenize(statement);
    auto nextSignificant = [&](size_t i) -> const Token* {
        for (size_t j = i + 1; j < toks.size(); ++j)
            if (toks[j].kind != Tok::Space) return &toks[j];
        return nullptr;
    };

    const Token* first = toks.empty() ? nullptr : toks[0].kind == Tok::Space ? nextSignificant(0) : &toks[0];
    if (!first || !is(*first, "SELECT"))
        throw Error(QStringLiteral("Instruction non prise en charge (seules les requêtes SELECT "
                                   "et les noms de tables sont lus) : « ") +
                    statement + QStringLiteral(" »"));

    Writer w(statement.size() + 64);
    // The k-th last significant token written, or null.
    auto written = [&](size_t k) -> const Token* {
        const qsizetype i = w.last(k);
        return i < 0 ? nullptr : &toks[size_t(i)];
    };
    // Collates the operand that ends with the k-th last token written, unless
    // it carries a collation already or there is none.
    auto collateOperand = [&](size_t k) {
        const Token* operand = written(k);
        if (!operand || (operand->kind == Tok::Punct && operand->text != u")")) return;
        if (const Token* before = written(k + 1); before && is(*before, "COLLATE")) return;
        w.collateAfter(k);
    };

    // One ORDER BY list being written, at the parenthesis depth it lies at.
    struct OrderBy {
        size_t depth;
        size_t termStart;      // significant tokens written when the term began
        bool termOver = false; // after ASC, DESC or NULLS
    };
    std::vector<OrderBy> orders;
    auto endTerm = [&] {
        OrderBy& o = orders.back();
        if (!o.termOver && w.written() > o.termStart) collateOperand(0);
        o.termOver = true;
    };

    std::vector<bool> parens; // true: this parenthesis closes a min( or max( call
    bool minMaxPending = false;
    for (size_t i = 0; i < toks.size(); ++i) {
        const Token& t = toks[i];
        if (t.kind == Tok::Space) {
            w.space(t.text);
            continue;
        }
        const Token* next = nextSignificant(i);
        const bool call = t.kind == Tok::Ident && next && next->kind == Tok::Punct && next->text == u"(";
        const Token* prev = written(0);
        const bool qualified = (prev && prev->kind == Tok::Punct && prev->text == u".") ||
                               (next && next->kind == Tok::Punct && next->text == u".");

        // Where an ORDER BY term ends.
        if (!orders.empty() && orders.back().depth == parens.size()) {
            if (t.kind == Tok::Punct && (t.text == u"," || t.text == u")" || t.text == u";")) {
                endTerm();
                if (t.text == u",") {
                    orders.back().termStart = w.written() + 1;
                    orders.back().termOver = false;
                } else {
                    orders.pop_back();
                }
            } else if (isAnyOf(t, {"ASC", "DESC", "NULLS"})) {
                endTerm();
            } else if (isAnyOf(t, {"LIMIT", "OFFSET", "ROWS", "RANGE", "GROUPS"})) {
                endTerm();
                orders.pop_back();
            }
        }

        switch (t.kind) {
            case Tok::Space: break;
            case Tok::String:
            case Tok::Number: w.token(t.text, i); break;
            case Tok::DqString:
                w.token(requote(t.text.mid(1, t.text.size() - 2)
                                    .toString()
                                    .replace(QStringLiteral("\"\""), QStringLiteral("\"")),
                                u'\''),
                        i);
                break;
            case Tok::Bracket: w.token(requote(t.text.mid(1, t.text.size() - 2), u'"'), i); break;
            case Tok::Ident:
                if (!call && !qualified && isAnyOf(t, {"TRUE", "YES"})) {
                    w.token(QStringLiteral("(-1)"), i);
                } else if (!call && !qualified && isAnyOf(t, {"FALSE", "NO"})) {
                    w.token(QStringLiteral("0"), i);
                } else if (call && is(t, "LEFT")) {
                    w.token(QStringLiteral("jet_left"), i);
                } else if (is(t, "BETWEEN")) {
                    collateOperand(prev && is(*prev, "NOT") ? 1 : 0);
                    w.token(t.text, i);
                } else {
                    w.token(t.text, i);
                    if (call && isAnyOf(t, {"MIN", "MAX"})) minMaxPending = true;
                    if (is(t, "BY") && prev && is(*prev, "ORDER")) orders.push_back({parens.size(), w.written()});
                }
                break;
            case Tok::Punct:
                if (t.text == u"(") {
                    parens.push_back(minMaxPending);
                    minMaxPending = false;
                    w.token(t.text, i);
                } else if (t.text == u")") {
                    if (parens.empty()) fail(QStringLiteral("Parenthèse fermante en trop"), statement);
                    if (parens.back() && prev && prev->text != u"(") collateOperand(0);
                    parens.pop_back();
                    w.token(t.text, i);
                } else if (t.text == u";") {
                    if (next) fail(QStringLiteral("Une seule instruction est permise"), statement);
                } else if (t.text == u"<" || t.text == u"<=" || t.text == u">" || t.text == u">=") {
                    collateOperand(0);
                    w.token(t.text, i);
                } else if (t.text == u"&") {
                    fail(QStringLiteral("L'opérateur & (concaténation de Jet) n'est pas pris en charge"), statement);
                } else if ((t.text == u"-" || t.text == u"/") && i + 1 < toks.size() &&
                           toks[i + 1].text.startsWith(t.text == u"-" ? u'-' : u'*')) {
                    fail(QStringLiteral("Les commentaires (-- et /*) ne font pas partie du SQL de Jet"), statement);
                } else {
                    w.token(t.text, i);
                }
                break;
        }
    }
    if (!parens.empty()) fail(QStringLiteral("Parenthèse non fermée"), statement);
    while (!orders.empty()) {
        endTerm();
        orders.pop_back();
    }
    return w.text();
}

} // namespace refdb
