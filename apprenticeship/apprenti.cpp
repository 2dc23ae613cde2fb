/*
 * Reads the minimum wage from the module's database, holds the nine questions and answers of the
 * information page, and builds the menu and information forms. activity() saves the current folder
 * in ModApprenti.Chemin, which lireMontantSmic later uses to open the database, and then shows the
 * menu. The menu hides itself while the information page or the first quiz runs, and shows itself
 * again once that call returns. The information page reads the wage once at load. Each question
 * click then fills its answer label with the text and colour for that index.
 */
#include "apprenti.h"

#include "assets/apprenticeship/layout.h"
#include "assets/apprenticeship/pictures.h"
#include "assets/common/pictures.h"
#include "forms/design.h"
#include "quiz.h"
#include "refdb/refdb.h"
#include "shell/kit.h"

#include <QDir>

using namespace forms;

namespace apprenti {

namespace L = layout;

// Reads the wage as a count of ten-thousandths of a euro. The connection is built from the folder
// that activity() stored in ModApprenti.Chemin, so that folder must be set before the first call.
qint64 lireMontantSmic() {
    refdb::Connection cn;
    cn.open(refdb::Connection::formA(ModApprenti.Chemin));
    refdb::Recordset rs;
    // Forward-only is enough, since only the first row's Taux is read. The recordset is closed
    // before the connection it uses.
    rs.open(QStringLiteral("SMIC"), cn, refdb::Cursor::ForwardOnly);
    const qint64 taux = rs.field(QStringLiteral("Taux")).currency4(QStringLiteral("SMIC.Taux"));
    rs.close();
    cn.close();
    return taux;
}

QString salaireApprenti(qint64 smic) {
    // A quarter of the wage is smic / 4 ten-thousandths, that is smic / 400
    // cents: rounded half away from zero, exactly.
    const bool negative = smic < 0;
    // Adding 200 before dividing by 400 rounds half up on the magnitude, and the sign is put back
    // at the end. Example: 13437800 / 400 is 33594.5, and (13437800 + 200) / 400 gives 33595
    // cents.
    const qint64 cents = ((negative ? -smic : smic) + 200) / 400;
    // Under one euro the whole part is left empty, so 50 cents gives ",5".
    QString text = cents / 100 ? QString::number(cents / 100) : QString();
    text += QLatin1Char(',');
    const int decimals = int(cents % 100);
    // When the last digit is not zero, two digits are written and a leading zero is kept (7 cents
    // gives "07"). A round tens value gives one digit (60 gives "6"). Zero gives nothing, leaving
    // "336,".
    if (decimals % 10) text += QStringLiteral("%1").arg(decimals, 2, 10, QLatin1Char('0'));
    else if (decimals) text += QString::number(decimals / 10);
    // The minus sign is added only when the rounded amount is not zero, so a small negative wage
    // that rounds to 0 cents gives "," alone.
    return negative && cents ? QLatin1Char('-') + text : text;
}

namespace {

// One question button and the colour its answer is written in, read by question() and
// answerColour().
struct Answer {
    const char* question;
    // Stored with red in the low byte; FrmInfo passes it through bgr() before setting the label
    // colour.
    quint32 colour;
};

constexpr Answer kAnswers[kQuestions] = {
    {"Quel est son but ?", 0x000080},
    {"Comment ça marche ?", 0xFF0000},
    {"Pour quelle durée  ?", 0x800080},
    {"A quel métier il prépare ?", 0x000080},
    {"A quel âge peut-on commencer ?", 0x404000},
    {"Quelles sont les démarches ?", 0x000080},
    {"Qui signe le contrat ?", 0x404000},
    {"Qu'est ce que la période d'essai ?", 0x800080},
    {"Combien on gagne ?", 0xFF0000},
};

// Joins the parts with CR-LF, so an empty part leaves a blank line in the answer.
QString lines(std::initializer_list<const char*> parts) {
    QStringList out;
    for (const char* p : parts) out << QString::fromUtf8(p);
    return out.join(QStringLiteral("\r\n"));
}

}  // namespace

// Both lookups index kAnswers directly, so index must lie in 0 to kQuestions - 1.
QString question(int index) { return QString::fromUtf8(kAnswers[index].question); }
quint32 answerColour(int index) { return kAnswers[index].colour; }

// Indexes outside 0 to 8 fall through to an empty string, and only index 8 uses smic.
QString answer(int index, qint64 smic) {
    switch (index) {
    case 0:
        return lines({"L'apprentissage a pour but de permettre à un jeune de préparer un diplôme "
                      "tel que le CAP ou le bac professionnel.",
                      "",
                      "C'est ce diplôme qui attestera par la suite que l'on "
                      "a les aptitudes pour exercer le métier auquel il a préparé."});
    case 1:
        return lines({"L'apprentissage associe un temps de formation chez un employeur "
                      "et un temps d'enseignement dans un centre de formation d'apprentis (CFA).",
                      "Pour la préparation d'un CAP, le temps passé en entreprise "
                      "est plus long que celui passé à l'école : en général, l'alternance est de 3 semaines "
                      "en entreprise pour 1 semaine à l'école."});
    case 2:
        return lines({"En général, la durée de préparation d'un CAP est de 2 années.",
                      "",
                      "Si l'on souhaite poursuivre sa formation après le CAP, on peut signer un contrat pour "
                      "préparer un bac professionnel en 2 ans également."});
    case 3:
        return lines({"Depuis longtemps, l'apprentissage est associé aux métiers de "
                      "l'artisanat, du commerce et du bâtiment.",
                      "Aujourd'hui, il prépare à tous les niveaux de formation (du CAP au "
                      "diplôme d'ingénieur).",
                      "Mais 80% des apprentis préparent des CAP, surtout dans "
                      "l'alimentation (boulangerie, pâtisserie, charcuterie, \u2026), la coiffure, "
                      "l'hôtellerie-restauration, le bâtiment. "});
    case 4:
        return lines({"",
                      "Pour signer un contrat d'apprentissage, il faut au moins avoir 16 ans "
                      "l'année de la signature du contrat (si l'on est un peu plus jeune, il faut "
                      "une dérogation qui n'est accordée que sous certaines conditions).",
                      "",
                      "On peut être apprenti jusqu'à l'âge de 25 ans."});
    case 5:
        return lines({"Dès le mois de Mars, il faut commencer à s'informer, par exemple "
                      "en participant aux Journées Portes Ouvertes des CFA.",
                      "Ensuite, entre Avril et Juillet, il faut rechercher "
                      "l'entreprise. La signature du contrat et l'inscription au CFA "
                      "doivent intervenir entre Juillet et Novembre. Par la suite, il ne sera plus "
                      "possible de rentrer en apprentissage pour l'année scolaire."});
    case 6:
        return lines({"Le contrat d'apprentissage est signé par l'employeur (le 'patron'), &"
                      "par le jeune s'il est majeur "
                      "ou ses parents s'il est mineur, et par le Directeur du CFA."});
    case 7:
        return lines({"Les 2 premiers mois d'apprentissage constituent une période "
                      "d'essai pendant laquelle le contrat d'apprentissage peut être rompu "
                      "soit par l'apprenti, soit par l'employeur. Au delà de cette période, "
                      "il faut que l'employeur et l'apprenti soient d'accord pour rompre le contrat, "
                      "sinon c'est le conseil des prud'hommes qui doit régler le litige."});
    case 8:
        // The pay comes from salaireApprenti, so a wage of 13437600 ten-thousandths reads "soit
        // 335,94 euros".
        return QString::fromUtf8("Le salaire minimum de l'apprenti est fixé en pourcentage du SMIC "
                                 "et varie selon son âge et son ancienneté dans le contrat.") +
               QStringLiteral("\r\n") +
               QString::fromUtf8("A 16 ans, un apprenti touche 25% du SMIC la première année, soit ") +
               salaireApprenti(smic) + QString::fromUtf8(" euros aujourd'hui (salaire brut).") +
               QStringLiteral("\r\n") +
               QString::fromUtf8("Un apprenti qui a 18 ans la deuxième année de son contrat touche la moitié du SMIC.");
    }
    return QString();
}

// ---- The menu ----

FrmMenu::FrmMenu()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {L::kMenuClientW, L::kMenuClientH},
            .picture = apprenticeship::pictures::menu(),
            .releasedAtUnload = true}) {
    // The control array hands the index of the clicked button to CmdOption_Click.
    CmdOption.Click = [this](int i) { CmdOption_Click(i); };
}

void FrmMenu::design() {
    // The two option buttons share the CmdOption array with indexes 0 and 1. CmdOption_Click maps
    // 0 to the information page and 1 to the first quiz.
    build(*this, {
        button("CmdOption").index(0).at(L::menuOption(0))
            .caption(QStringLiteral("M'informer sur l'apprentissage")).in(CmdOption),
        button("CmdOption").index(1).at(L::menuOption(1))
            .caption(QStringLiteral("Tester mes connaissances")).in(CmdOption),
        shell::retour(*this, QStringLiteral("CmdAnnul")).at(L::menuRetour()).to(CmdAnnul),
    });
}

// The menu stays hidden while the chosen form runs, and is shown modally again once that showModal
// call returns.
void FrmMenu::CmdOption_Click(int index) {
    hide();
    if (index == 0) Forms::get<FrmInfo>().showModal();
    else Forms::get<FrmTest0>().showModal();
    showModal();
}

// ---- The information page ----

FrmInfo::FrmInfo()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {L::kInfoClientW, L::kInfoClientH},
            .picture = apprenticeship::pictures::info(),
            .releasedAtUnload = true}) {
    CmdOption.Click = [this](int i) { CmdOption_Click(i); };
}

// The nine question buttons take indexes 0 to 8 in the CmdOption array, the same indexes that
// answer() and answerColour() use.
void FrmInfo::design() {
    Rows rows;
    for (int i = 0; i < kQuestions; ++i)
        rows.push_back(button("CmdOption").index(i).at(L::infoQuestion(i)).caption(question(i)).in(CmdOption));
    // LabConsi and Image1 are placed inside FraConsi, at coordinates relative to the frame.
    rows.insert(rows.end(), {
        label("LabInfo").at(L::infoAnswer()).transparent().centred().wrap().font(kComicSansMS, 14.25).to(LabInfo),
        frame("FraConsi").at(L::infoHint()).back(0x808000).to(FraConsi),
        label("LabConsi").inside("FraConsi").at(240, 240, 2055, 855)
            .caption(QString::fromUtf8("Clique sur une question pour consulter la réponse"))
            .transparent().centred().wrap().fore(0xFFFFFF).font(kArial, 9.75, Bold).to(LabConsi),
        image("Image1").inside("FraConsi").at(480, 1080).picture(apprenticeship::pictures::figure())
            .to(Image1),
        shell::retour(*this, QStringLiteral("CmdAnnul")).at(L::infoRetour()).to(CmdAnnul),
    });
    build(*this, rows);
}

// The wage is read once per load and kept in MontantSmic, so each answer click formats it without
// opening the database.
void FrmInfo::Form_Load() { MontantSmic = lireMontantSmic(); }

void FrmInfo::CmdOption_Click(int index) {
    // The hint frame is hidden at the first click, and nothing here shows it again while the page
    // stays open.
    FraConsi->setVisible(false);
    LabInfo->setForeColor(bgr(answerColour(index)));
    LabInfo->setCaption(answer(index, MontantSmic));
}

// ---- The program ----

shell::Activity activity() {
    shell::Activity a;
    a.program = kProgram;
    // The introduction layout comes from kRecord in program.h.
    a.intro = *kRecord.intro;
    a.introText = QString::fromUtf8("Tu sais que l'on peut préparer un CAP ou un bac professionnel par apprentissage.") +
                  QStringLiteral("\r\n") +
                  QString::fromUtf8("Mais connais-tu bien cette forme de préparation d'un métier ?") +
                  QStringLiteral("\r\n") +
                  QString::fromUtf8("C'est ce que ce module te propose de te faire découvrir.");
    // lireMontantSmic opens the database in this folder, so the folder must be saved before the
    // information page or the pay quiz loads.
    a.saveChemin = [] { ModApprenti.Chemin = QDir::currentPath(); };
    // The menu is the first window, and its CmdOption_Click leads on to the other forms.
    a.showFirstWindow = [] { Forms::get<FrmMenu>().showModal(); };
    return a;
}

}  // namespace apprenti
