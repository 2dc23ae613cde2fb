// The job dictionary's two list windows: the jobs of a sector or family
// (FrmSecteur) and the jobs by initial letter (FrmDico).
#include "torlin.h"

#include "assets/common/pictures.h"
#include "assets/jobs/layout.h"
#include "assets/jobs/pictures.h"


using namespace forms;
namespace L = torlin::layout;

namespace torlin {

// Matches jobs whose first or second family is the code. The code is pasted between quotes as it
// stands.
QString statementFamille(const QString& code) {
    return QStringLiteral("SELECT * FROM METIERS ") + QStringLiteral("WHERE Famille1 = '") + code +
           QStringLiteral("' ") + QStringLiteral("OR Famille2 = '") + code + QStringLiteral("'");
}

QString statementSecteur(const QString& code) {
    return QStringLiteral("SELECT * FROM METIERS ") + QStringLiteral("WHERE Secteur1 = '") + code +
           QStringLiteral("' ") + QStringLiteral("OR Secteur2 = '") + code + QStringLiteral("'");
}

// Lists jobs whose title begins with the letter, and only those with BEP or BAC as their first or
// second level.
QString statementLettre(const QString& letter) {
    return QStringLiteral("SELECT * FROM METIERS ") + QStringLiteral("WHERE LEFT(Intitule,1) = '") + letter +
           QStringLiteral("' ") +
           QStringLiteral("AND (Niveau1='BEP' OR Niveau1='BAC'OR Niveau2='BEP' OR Niveau2='BAC')");
}

// Each single quote in the title is doubled so that it stays inside the quoted SQL literal. For
// example, "Chef d'équipe" becomes 'Chef d''équipe'.
QString statementIntitule(const QString& intitule) {
    QString titre = intitule;
    titre.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("SELECT * FROM METIERS ") + QStringLiteral("WHERE Intitule = '") + titre +
           QStringLiteral("'");
}

namespace {

// "Clique sur un métier de la liste" and the like: Arial 12 pt bold, very
// dark red.
Row consigne(const QString& text, const QRect& twips) {
    return shell::hint("LabConsi", text).font(kArial, 12, Bold).fore(0x000040).at(twips);
}

} // namespace

// ---------------------------------------------------------------- JobList

Row JobList::listMetier(const QRect& twips) {
    return listBox("ListMetier").at(twips).back(0x000000).fore(0x00FFFF).font(kArial, 12, Bold)
        .then<ListBox>([](ListBox* l) {
            l->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            // Back from a sheet, a click on the same job opens it again.
            l->setClickOnSelected(true);
        })
        .onClick([this] { ListMetier_Click(); })
        .to(ListMetier);
}

// Each call replaces the connection and gives a new, unopened recordset. It must run before
// fillList or a click, which is why both forms call it in Form_Load.
void JobList::openBase() {
    cnBase = std::make_unique<refdb::Connection>(refdb::Connection::formA(Module1.Chemin));
    rsListe = std::make_unique<refdb::Recordset>();
}

// Expects rsListe to be closed. It is opened forward-only, the list is emptied, and one item is
// added per row, in the order the rows come. The recordset is left open at its end.
void JobList::fillList(const QString& statement) {
    rsListe->open(statement, *cnBase, refdb::Cursor::ForwardOnly);
    ListMetier->clear();
    while (!rsListe->eof()) {
        ListMetier->addItem(rsListe->field(QStringLiteral("Intitule")).text(QStringLiteral("METIERS.Intitule")));
        rsListe->moveNext();
    }
}

// Opens the job chosen in the list: its texts into the program-wide
// variables, then its sheet; the list shows itself again afterwards.
void JobList::ListMetier_Click() {
    // Before openBase or after Form_Unload, both pointers are null and the click does nothing.
    if (!rsListe || !cnBase) return;
    Module1.IntituleMetier = ListMetier->text();
    // The list's recordset is reused for the single-job lookup. The widget keeps its items, but
    // rsListe now holds the chosen job, and only its first row is read.
    rsListe->close();
    rsListe->open(statementIntitule(Module1.IntituleMetier), *cnBase, refdb::Cursor::ForwardOnly);
    Module1.CommentairesMetier = rsListe->field(QStringLiteral("Commentaires")).text(QStringLiteral("METIERS.Commentaires"));
    Module1.EtudesMetier = rsListe->field(QStringLiteral("Etudes")).text(QStringLiteral("METIERS.Etudes"));
    Module1.NumKiosque =
        rsListe->field(QString::fromUtf8("Numéro kiosque")).text(QString::fromUtf8("METIERS.Numéro kiosque"));
    // The list hides while the sheet is modal and reopens modally when the sheet closes. That is
    // why a click on the already selected item must still fire.
    hide();
    Forms::get<FrmFichMet>().showModal();
    showModal();
}

void JobList::Form_Unload() {
    // The recordset is closed only when state() reports 1, the same test FrmDico makes before
    // refilling. Both pointers are then reset, so later clicks return early.
    if (rsListe && rsListe->state() == 1) rsListe->close();
    rsListe.reset();
    if (cnBase) cnBase->close();
    cnBase.reset();
}

// ------------------------------------------------------------- FrmSecteur

FrmSecteur::FrmSecteur()
    : JobList({.icon = common::pictures::programIcon(kProgram),
               .border = BorderStyle::Sizable,
               .client = {L::kListWidth, L::kListHeight},
               .picture = jobs::pictures::sectorList(),
               .releasedAtUnload = true}) {}

void FrmSecteur::design() {
    build(*this, {
        label("LabTitre").at(L::kListTitre).back(0xFFFF00).fore(0xFF0000).border().centred().to(LabTitre),
        label("LabSecteur").at(L::kListSecteur).transparent().centred().font(kArial, 20.25, Bold).fore(0x0000C0)
            .to(LabSecteur),
        listMetier(L::kListBox),
        shell::mascot("ImaPtiRat").at(L::kListMascot).to(ImaPtiRat),
        consigne(QString::fromUtf8("Clique sur un métier de la liste"), L::kListHint).to(LabConsi),
        shell::retour(*this).font(kArial, 9.75).at(L::kListRetour).to(CmdRetour),
    });
}

void FrmSecteur::Form_Load() {
    LabTitre->setCaption(Module1.TitreMode);
    openBase();
    QString statement;
    // Any mode other than kTitreSecteur is taken as a family listing, using the family's label and
    // code.
    if (Module1.TitreMode != kTitreSecteur) {
        LabSecteur->setCaption(Module1.LibFamille);
        statement = statementFamille(Module1.CodeFamille);
    } else {
        LabSecteur->setCaption(Module1.LibSecteur);
        statement = statementSecteur(Module1.CodeSecteur);
    }
    fillList(statement);
    // The hint and the mascot appear only when the query found at least one job.
    const bool any = ListMetier->listCount() > 0;
    LabConsi->setVisible(any);
    ImaPtiRat->setVisible(any);
}

// ---------------------------------------------------------------- FrmDico

FrmDico::FrmDico()
    : JobList({.icon = common::pictures::programIcon(kProgram),
               .client = {L::kDicoWidth, L::kDicoHeight},
               .picture = jobs::pictures::letterList(),
               .releasedAtUnload = true}) {
    // The letter zones form one indexed array, so each handler receives the zone's index.
    LabChx.MouseMove = [this](int i, int, int, float, float) { LabChx_MouseMove(i); };
    LabChx.Click = [this](int i) { LabChx_Click(i); };
}

void FrmDico::design() {
    Rows rows;
    // There is one borderless hot zone per letter, each placed by letterZone(i) and stored at
    // index i of LabChx.
    for (int i = 0; i < L::kLetterCount; ++i)
        rows.push_back(shell::hotZone("LabChx").index(i).noBorder().at(L::letterZone(i)).in(LabChx));
    rows.insert(rows.end(), {
        label("LabLettre").at(L::kDicoLettre).transparent().centred().font(kArial, 26.25, Bold).fore(0x00FFFF)
            .to(LabLettre),
        frame("FraIntro").back(0x0080FF).at(L::kDicoIntro).to(FraIntro),
        consigne(QStringLiteral("Clique sur une lettre"), L::kDicoIntroHint).index(0).inside("FraIntro").in(LabConsi),
        shell::mascot("ImaPtiRat").index(0).inside("FraIntro").at(L::kDicoIntroMascot).in(ImaPtiRat),
        listMetier(L::kDicoBox),
        consigne(QString::fromUtf8("Clique sur un métier de la liste"), L::kDicoHint).index(1).in(LabConsi),
        shell::mascot("ImaPtiRat").index(1).at(L::kDicoMascot).in(ImaPtiRat),
        shell::retour(*this).font(kArial, 9.75).at(L::kDicoRetour).to(CmdRetour),
    });
    build(*this, rows);
}

void FrmDico::Form_Load() {
    // The first hint lies over the empty list.
    FraIntro->zOrderTop();
    LabConsi[1]->setVisible(false);
    ImaPtiRat[1]->setVisible(false);
    // The list stays empty until a letter is clicked; only the connection is opened here.
    openBase();
}

void FrmDico::LabChx_MouseMove(int index) { shell::frameOnly(LabChx, index); }

void FrmDico::LabChx_Click(int index) {
    // The intro frame is hidden on the first letter click and is never shown again in this window.
    FraIntro->setVisible(false);
    const QString letter = QString::fromLatin1(L::letter(index));
    LabLettre->setCaption(letter);
    const QString statement = statementLettre(letter);
    // The previous letter's query, or the job lookup from a click, may still be open. It must be
    // closed before fillList reopens rsListe.
    if (rsListe->state() == 1) rsListe->close();
    fillList(statement);
    const bool any = ListMetier->listCount() > 0;
    LabConsi[1]->setVisible(any);
    ImaPtiRat[1]->setVisible(any);
}

} // namespace torlin
