/*
 * Holds the scoring rules of the shared ProgramState and the small helpers the questionnaire
 * windows call. The ten family scores are named members, reached by family code and read in two
 * orders: storage order for scores and setScores, chart order for chartScores. barWidths turns the
 * chart order into bar lengths. The other helpers build a date text, a picture, a restart
 * question, a database connection and a text list. The picture and the connection both read
 * Module1.Chemin, so Chemin must be set before either is used.
 */
#include "quest.h"

#include <QDate>
#include <QLocale>
#include <QPixmap>

#include "forms/services.h"
#include "machine/picturefile.h"
#include <cmath>

namespace quest {

// Maps an exact family code to its score member. The match is case-sensitive and nothing is
// trimmed, so "com", "COM " and "" all give nullptr.
int* ProgramState::score(const QString& code) {
    int* const byCode[10] = {&ScoreCOM, &ScoreHYG, &ScoreAGR, &ScoreBA1, &ScoreBA2,
                             &ScoreMA1, &ScoreMA2, &ScoreALI, &ScoreREP, &ScoreSOI};
    static const char* const codes[10] = {"COM", "HYG", "AGR", "BA1", "BA2", "MA1", "MA2", "ALI", "REP", "SOI"};
    for (int i = 0; i < 10; ++i)
        if (code == QLatin1String(codes[i])) return byCode[i];
    return nullptr;
}

void ProgramState::addPoints(const QString& code, int points) {
    // An unknown code adds nothing. A total never drops below 0, so taking back 4 from 2 leaves 0.
    if (int* s = score(code)) *s = qMax(0, *s + points);
}

// A value-initialised array sets all ten scores to 0.
void ProgramState::clearScores() { setScores({}); }

std::array<int, 10> ProgramState::scores() const {
    return {ScoreCOM, ScoreHYG, ScoreAGR, ScoreBA1, ScoreBA2, ScoreMA1, ScoreMA2, ScoreALI, ScoreREP, ScoreSOI};
}

void ProgramState::setScores(const std::array<int, 10>& s) {
    ScoreCOM = s[0];
    ScoreHYG = s[1];
    ScoreAGR = s[2];
    ScoreBA1 = s[3];
    ScoreBA2 = s[4];
    ScoreMA1 = s[5];
    ScoreMA2 = s[6];
    ScoreALI = s[7];
    ScoreREP = s[8];
    ScoreSOI = s[9];
}

// This is the order of the results chart and the report bars, unlike scores(): index 0 is AGR, 5
// is REP and 9 is COM.
std::array<int, 10> ProgramState::chartScores() const {
    return {ScoreAGR, ScoreBA1, ScoreBA2, ScoreMA1, ScoreMA2, ScoreREP, ScoreALI, ScoreHYG, ScoreSOI, ScoreCOM};
}

std::array<int, 10> barWidths(const std::array<int, 10>& chartScores) {
    // The scale is the best score, or 10 when the best is under 5, so small totals draw short bars
    // and all-zero scores divide by 10 rather than 0. With a best of 4, the width is 4/10*6140 =
    // 2456. With a best of 7 and another score of 3, the second width is floor(3/7*6140) = 2631.
    int scoreMax = 0;
    for (int s : chartScores)
        if (s >= scoreMax) scoreMax = s;
    if (scoreMax < 5) scoreMax = 10;
    std::array<int, 10> w{};
    for (int i = 0; i < 10; ++i)
        w[i] = qMax(0, int(std::floor(double(chartScores[i]) / double(scoreMax) * 6140.0)));
    return w;
}

// Uses the default locale, so the month name follows QLocale::setDefault. With French set, 5 March
// 2004 gives "5 mars 2004".
QString reportDate(const QDate& d) { return QLocale().toString(d, QStringLiteral("d MMMM yyyy")); }

QPixmap jobPictureFile(const refdb::Value& image) {
    return machine::pictureFile(Module1.Chemin, image.text());
}

bool reprendreAuDebut(const QStringList& lines) {
    // The caller's lines come first, followed by the two fixed restart lines, all joined with
    // CRLF.
    const QString text = (lines + QStringList{QString::fromUtf8("Veux-tu reprendre au début ?"),
                                              QStringLiteral("Clique sur OUI pour recommencer ou NON pour continuer.")})
                             .join(QStringLiteral("\r\n"));
    // True only when the answer is Yes. No gives false.
    return forms::msgBox(text, forms::MsgButtons::YesNo, QStringLiteral("ATTENTION")) == forms::MsgResult::Yes;
}

refdb::Connection openBase() { return refdb::Connection(refdb::Connection::formA(Module1.Chemin)); }

QString listBlock(const QString& heading, const QString* items, int count, const QString& none) {
    const QString br = QStringLiteral("\r\n");
    // An empty list gives the heading and then the none text on the next line.
    if (count == 0) return heading + br + none;
    QString text = heading;
    for (int i = 0; i <= count; ++i) text += br + items[i];
    return text;
}

} // namespace quest
