// Jet statements to SQLite: a small tokenizer, so that string literals and
// bracketed names are never touched by the rewriting.
//   [name with blanks]   -> "name with blanks"
//   "text" (a Jet text)  -> 'text'
//   TRUE / FALSE         -> 1 / 0 (Yes/No fields hold 1 and 0)
//   LEFT(x, n)           -> (jet_left(x, n) COLLATE FRENCH), so that `=` on
//                           it ignores case like a text field does
// A Yes/No field alone as a condition (`AND Courant`) needs no rewriting.
#include "refdb/detail.h"

#include <vector>

namespace refdb {

namespace {

enum class Tok { Space, String, DqString, Bracket, Ident, Number, Punct };

struct Token {
  Tok kind;
  QString text;  // as written
};

bool isIdentStart(QChar c) { return c.isLetter() || c == u'_' || c.unicode() >= 0x80; }
bool isIdentPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c.unicode() >= 0x80; }

[[noreturn]] void fail(const QString& why, const QString& statement) {
  throw Error(why + QStringLiteral(" dans l'instruction « ") + statement + QStringLiteral(" »"));
}

std::vector<Token> tokenize(const QString& s) {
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
        if (i >= n) fail(QStringLiteral("Texte non terminé"), s);
        if (s[i] == q) {
          if (i + 1 < n && s[i + 1] == q) { i += 2; continue; }
          ++i;
          break;
        }
        ++i;
      }
      out.push_back({q == u'\'' ? Tok::String : Tok::DqString, s.mid(start, i - start)});
    } else if (c == u'[') {
      const qsizetype close = s.indexOf(u']', i + 1);
      if (close < 0) fail(QStringLiteral("Crochet non fermé"), s);
      i = close + 1;
      out.push_back({Tok::Bracket, s.mid(start, i - start)});
    } else if (isIdentStart(c)) {
      while (i < n && isIdentPart(s[i])) ++i;
      out.push_back({Tok::Ident, s.mid(start, i - start)});
    } else if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
      while (i < n && (s[i].isLetterOrNumber() || s[i] == u'.')) ++i;
      out.push_back({Tok::Number, s.mid(start, i - start)});
    } else {
      ++i;
      out.push_back({Tok::Punct, QString(c)});
    }
  }
  return out;
}

QString requote(const QString& inner, QChar quote) {
  QString q = inner;
  q.replace(quote, QString(2, quote));
  return quote + q + quote;
}

}  // namespace

QString translateJetSql(const QString& statement) {
  const std::vector<Token> toks = tokenize(statement);
  auto nextSignificant = [&](size_t i) -> const Token* {
    for (size_t j = i + 1; j < toks.size(); ++j)
      if (toks[j].kind != Tok::Space) return &toks[j];
    return nullptr;
  };

  const Token* first = toks.empty() ? nullptr
                       : toks[0].kind == Tok::Space ? nextSignificant(0)
                                                    : &toks[0];
  if (!first || first->kind != Tok::Ident ||
      first->text.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0)
    throw Error(QStringLiteral("Instruction non prise en charge (seules les requêtes SELECT "
                               "et les noms de tables sont lus) : « ") +
                statement + QStringLiteral(" »"));

  QString out;
  out.reserve(statement.size() + 32);
  std::vector<bool> parens;  // true: this parenthesis closes a LEFT( call
  bool leftPending = false;
  for (size_t i = 0; i < toks.size(); ++i) {
    const Token& t = toks[i];
    switch (t.kind) {
      case Tok::Space:
      case Tok::String:
      case Tok::Number:
        out += t.text;
        break;
      case Tok::DqString:
        out += requote(t.text.mid(1, t.text.size() - 2).replace(QStringLiteral("\"\""),
                                                                 QStringLiteral("\"")),
                       u'\'');
        break;
      case Tok::Bracket:
        out += requote(t.text.mid(1, t.text.size() - 2), u'"');
        break;
      case Tok::Ident: {
        const Token* next = nextSignificant(i);
        const bool call = next && next->kind == Tok::Punct && next->text == u"(";
        if (!call && t.text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) {
          out += u'1';
        } else if (!call && t.text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
          out += u'0';
        } else if (call && t.text.compare(QLatin1String("LEFT"), Qt::CaseInsensitive) == 0) {
          out += QStringLiteral("(jet_left");
          leftPending = true;
        } else {
          out += t.text;
        }
        break;
      }
      case Tok::Punct:
        if (t.text == u"(") {
          parens.push_back(leftPending);
          leftPending = false;
          out += u'(';
        } else if (t.text == u")") {
          if (parens.empty()) fail(QStringLiteral("Parenthèse fermante en trop"), statement);
          const bool closesLeft = parens.back();
          parens.pop_back();
          out += u')';
          if (closesLeft)
            out += QStringLiteral(" COLLATE ") + QLatin1String(detail::kCollation) + u')';
        } else if (t.text == u";") {
          if (nextSignificant(i))
            fail(QStringLiteral("Une seule instruction est permise"), statement);
        } else {
          out += t.text;
        }
        break;
    }
  }
  if (!parens.empty()) fail(QStringLiteral("Parenthèse non fermée"), statement);
  return out;
}

}  // namespace refdb
