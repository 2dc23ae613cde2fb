// The three diploma lists: one window design, told apart by its variant
// (which choice filters the list, where the level label lies, whether the
// CAP buttons exist).
#include "calvex.h"

#include "assets/common/pictures.h"
#include "assets/diplomas/layout.h"
#include "assets/diplomas/pictures.h"

using namespace forms;

namespace calvex {

namespace {

// The by-type window shows its level label too, above the list, so that the
// pupil sees which level is listed.
ListVariant byType() {
    // The fields are, in order, filter, level label rectangle, showLevelLabel and capButtons. Only
    // this variant has the CAP buttons, and it leaves the query unfiltered.
    return {ListVariant::Filter::None, layout::kLevelLabelByType, true, true};
}
// The family and sector lists differ only in their filter, and both put the level label at
// kLevelLabelByChoice. showLevelLabel is true in all three variants, so LabDpl always appears
// after a level choice.
ListVariant byFamily() {
    return {ListVariant::Filter::Family, layout::kLevelLabelByChoice, true, false};
}
ListVariant bySector() {
    return {ListVariant::Filter::Sector, layout::kLevelLabelByChoice, true, false};
}

// The look of LabDpl, LabFamille and LabSecteur: yellow on dark red, single
// border, centred, Arial 15.75 pt bold.
Row levelLook(Row row, const QRect& twips) {
    // Takes the row by value and returns it with the look applied, placing it at twips last, so
    // callers keep chaining, e.g. levelLook(label("LabDpl"), ...).to(LabDpl).
    return row.back(0x000080).fore(0x00FFFF).border().centred().noMnemonic().font(kArial, 15.75, Bold).at(twips);
}

// A chosen family's or sector's label: on one line, written smaller rather
// than cut off.
Row chosenLabel(const QString& name, const QRect& twips) {
    // name is the control's name, not its text; the caption is set in Form_Load from
    // Module1.LibFamille or LibSecteur.
    return levelLook(shell::fitLabel(name, shell::FitLabel::Fit::ShrinkOneLine), twips);
}

} // namespace

// The numbering does not follow the mode chooser's order: FrmChxDpl2 is the by-sector list and
// FrmChxDpl3 the by-family one.
FrmChxDpl::FrmChxDpl() : FrmListeDpl(byType()) {}
FrmChxDpl2::FrmChxDpl2() : FrmListeDpl(bySector()) {}
FrmChxDpl3::FrmChxDpl3() : FrmListeDpl(byFamily()) {}

FrmListeDpl::FrmListeDpl(const ListVariant& variant)
    : Form({.icon = common::pictures::programIcon(kProgram),
            .client = {layout::kListWidth, layout::kListHeight},
            .picture = diplomas::pictures::listWindow(),
            .releasedAtUnload = true}),
      m_variant(variant) {
    // Zone i of LabOptDpl is the level index that is passed on to level(i) and levelQuery(i).
    LabOptDpl.Click = [this](int i) { LabOptDpl_Click(i); };
}

FrmListeDpl::~FrmListeDpl() = default;

void FrmListeDpl::design() {
    Rows rows;
    for (int i = 0; i < kLevelCount; ++i)
        rows.push_back(shell::hotZone("LabOptDpl").index(i).at(layout::kLevelTab[i]).in(LabOptDpl));
    rows.insert(rows.end(), {
        listBox("List1").font(kMsSansSerif, 9.75, Bold).back(0x000000).fore(0xFFFF00).selection(0xFFFF00, 0x000000)
            .then<ListBox>([](ListBox* l) {
                // A click on the row already selected opens its sheet again.
                l->setClickOnSelected(true);
            })
            .at(layout::kList).onClick([this] { List1_Click(); }).to(List1),
        // The hint frame over the middle of the list: orange panel, hint
        // text and the mascot facing the text.
        frame("FraConsi").noBorder().back(0x000080).at(layout::kHintFrame).to(FraConsi),
        label("LabConsi2").inside("FraConsi").back(0x0080FF).at(layout::kHintPanel).to(LabConsi2),
        image("ImaPtirat").inside("FraConsi").picture(diplomas::pictures::mascotFacingLeft())
            .at(layout::kHintFrameMascot.x(), layout::kHintFrameMascot.y()).to(ImaPtirat),
        shell::hint("LabConsi", QString::fromUtf8("Clique sur un diplôme dans un rectangle bleu")).index(0)
            .inside("FraConsi").font(kComicSansMS, 12).at(layout::kHintFrameText).in(LabConsi),
        shell::mascot().at(layout::kListMascot.x(), layout::kListMascot.y()).to(ImaPtitRat),
        shell::hint("LabConsi", QString::fromUtf8("Clique sur un diplôme de la liste")).index(1)
            .at(layout::kListHint).in(LabConsi),
        levelLook(label("LabDpl"), m_variant.levelLabel).to(LabDpl),
        shell::retour(*this).at(layout::kListRetour).to(CmdRetour),
    });
    // Only the family and sector variants create LabFamille or LabSecteur, and only the by-type
    // variant (capButtons) creates CmdCourants and CmdRares. In the other variants these stay
    // null, which is why Form_Load tests each one before use.
    switch (m_variant.filter) {
    case ListVariant::Filter::Family:
        rows.insert(rows.end(), {
            label("LabTitSecteur").caption(QStringLiteral("Famille")).fore(0x0040C0).font(kArial, 12, Bold).centred()
                .transparent().at(layout::kFamilyHeading).to(LabTitSecteur),
            chosenLabel("LabFamille", layout::kFamilyLabel).to(LabFamille),
        });
        break;
    case ListVariant::Filter::Sector:
        rows.insert(rows.end(), {
            label("LabTitSecteur").caption(QStringLiteral("Secteur")).fore(0x0040C0).font(kArial, 12, Bold).centred()
                .transparent().at(layout::kSectorHeading).to(LabTitSecteur),
            chosenLabel("LabSecteur", layout::kSectorLabel).to(LabSecteur),
        });
        break;
    case ListVariant::Filter::None:
        break;
    }
    if (m_variant.capButtons)
        rows.insert(rows.end(), {
            button("CmdCourants").caption(QStringLiteral("CAP courants"))
                .tip(QString::fromUtf8("Plus de 10 établissements en France")).at(layout::kCourants)
                .onClick([this] { CmdCourants_Click(); }).to(CmdCourants),
            button("CmdRares").caption(QStringLiteral("CAP rares"))
                .tip(QString::fromUtf8("Moins de 10 établissements en France")).at(layout::kRares)
                .onClick([this] { CmdRares_Click(); }).to(CmdRares),
        });
    build(*this, rows);
}

// Until a level is picked only the hint frame shows; the level label, the lower mascot, the lower
// hint and the CAP buttons are hidden here and revealed by LabOptDpl_Click.
void FrmListeDpl::Form_Load() {
    LabDpl->setVisible(false);
    if (LabFamille) LabFamille->setCaption(Module1.LibFamille);
    if (LabSecteur) LabSecteur->setCaption(Module1.LibSecteur);
    ImaPtitRat->setVisible(false);
    LabConsi[1]->setVisible(false);
    if (CmdCourants) CmdCourants->setVisible(false);
    if (CmdRares) CmdRares->setVisible(false);
    // Each load makes a fresh connection and an unopened record set. ChargerListe dereferences
    // both, so it must not run before Form_Load.
    cnBase = std::make_unique<refdb::Connection>();
    cnBase->open(refdb::Connection::formA(Module1.Chemin));
    rsListe = std::make_unique<refdb::Recordset>();
}

// Closes the record set only when it is open (state 1), then closes the connection, and drops both
// so the next Form_Load builds new ones. Null pointers are skipped if the form never loaded.
void FrmListeDpl::Form_Unload() {
    if (rsListe && rsListe->state() == 1) rsListe->close();
    rsListe.reset();
    if (cnBase) cnBase->close();
    cnBase.reset();
}

// The code is pasted between quotes: e.g. index 0 in the family window with CodeFamille "F1" gives
// the CAP level's queryStart followed by " WHERE Famille = 'F1' ". The by-type window gets
// queryStart alone.
QString FrmListeDpl::levelQuery(int index) const {
    const QString start = level(index).queryStart;
    switch (m_variant.filter) {
    case ListVariant::Filter::Family:
        return start + QStringLiteral(" WHERE Famille = '") + Module1.CodeFamille + QStringLiteral("' ");
    case ListVariant::Filter::Sector:
        return start + QStringLiteral(" WHERE Secteur = '") + Module1.CodeSecteur + QStringLiteral("'");
    case ListVariant::Filter::None:
        break;
    }
    return start;
}

void FrmListeDpl::LabOptDpl_Click(int index) {
    FraConsi->setVisible(false);
    ImaPtitRat->setVisible(true);
    LabConsi[1]->setVisible(true);
    if (m_variant.showLevelLabel) LabDpl->setVisible(true);
    LabDpl->setCaption(level(index).word);
    Module1.TypeDpl = level(index).word;
    const QString sql = levelQuery(index);
    // Only the by-type window keeps the statement in SqlListe, and the CAP buttons later overwrite
    // it. The buttons show for index 0 only, so choosing Bac Pro hides them again.
    if (m_variant.capButtons) {
        SqlListe = sql;
        // The CAP buttons read the CAP table only: they go with the CAP level.
        const bool cap = index == 0;
        CmdCourants->setVisible(cap);
        CmdRares->setVisible(cap);
    }
    ChargerListe(sql);
}

void FrmListeDpl::CmdCourants_Click() {
    // Ignores the chosen level and reads DPL_CAP directly, split on the Courant flag;
    // CmdRares_Click does the same with FALSE.
    SqlListe = QStringLiteral("SELECT * FROM DPL_CAP WHERE Courant=TRUE");
    ChargerListe(SqlListe);
}

void FrmListeDpl::CmdRares_Click() {
    SqlListe = QStringLiteral("SELECT * FROM DPL_CAP WHERE Courant=FALSE");
    ChargerListe(SqlListe);
}

void FrmListeDpl::ChargerListe(const QString& sql) {
    // An earlier list's record set is closed first so that the same Recordset can be reopened. It
    // is opened Static, not ForwardOnly, because the second pass goes back to the first record
    // with moveFirst.
    if (rsListe->state() == 1) rsListe->close();
    rsListe->open(sql, *cnBase, refdb::Cursor::Static);
    List1->clear();
    // First pass: the titles.
    while (!rsListe->eof()) {
        List1->addItem(rsListe->field(QStringLiteral("Intitule")).text());
        rsListe->moveNext();
    }
    const int rows = List1->listCount();
    // With no rows the Tab lists are left untouched.
    if (rows == 0) return;
    // Second pass: the texts of each row, parallel to the list.
    for (QStringList* tab : {&TabIntitule, &TabCommentaires, &TabMatieres, &TabSuiteEtudes, &TabKiosque}) {
        tab->clear();
        for (int k = 0; k <= rows; ++k) tab->append(QString());
    }
    rsListe->moveFirst();
    int i = 0;
    // The check i < rows stops at the count the first pass put in List1, so no more rows are
    // filled than the list box shows.
    while (!rsListe->eof() && i < rows) {
        TabIntitule[i] = rsListe->field(QStringLiteral("Intitule")).text();
        TabCommentaires[i] = rsListe->field(QStringLiteral("Commentaires")).textOrEmpty();
        TabMatieres[i] = rsListe->field(QString::fromUtf8("Matières")).textOrEmpty();
        TabSuiteEtudes[i] = rsListe->field(QStringLiteral("SuiteEtudes")).textOrEmpty();
        TabKiosque[i] = rsListe->field(QStringLiteral("Kiosque")).textOrEmpty();
        rsListe->moveNext();
        ++i;
    }
}

void FrmListeDpl::List1_Click() {
    const int i = List1->listIndex();
    // A listIndex below 0 means nothing is selected; the bound against TabIntitule keeps the index
    // inside the parallel lists.
    if (i < 0 || i >= TabIntitule.size()) return;
    // The sheet's texts travel through Module1, so they are written before FrmFicheDpl is shown.
    Module1.IntituleDpl = TabIntitule[i];
    Module1.CommentairesDpl = TabCommentaires[i];
    Module1.MatieresDpl = TabMatieres[i];
    Module1.SuiteEtudesDpl = TabSuiteEtudes[i];
    const QString br = QStringLiteral("\r\n");
    // PlusDpl ends with two CR LF line breaks; KiosqueDpl holds the row's Kiosque field on its
    // own.
    Module1.PlusDpl = QString::fromUtf8("Tu trouveras des documentations sur ce diplôme ") + br + br +
                       QStringLiteral("dans le casier du kiosque : ") + br + br;
    Module1.KiosqueDpl = TabKiosque[i];
    // Like the choosers, the list hides while the sheet is up and shows itself again once the
    // sheet's showModal returns. Since design sets setClickOnSelected, clicking the same row
    // reopens the sheet.
    hide();
    Forms::get<FrmFicheDpl>().showModal();
    showModal();
}

} // namespace calvex
