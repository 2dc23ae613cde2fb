// The three diploma lists: one window design, told apart by its variant
// (which choice filters the list, where the level label lies, whether the
// CAP buttons exist).
#include "calvex.h"

#include "common/pictures.h"
#include "diplomas/layout.h"
#include "diplomas/pictures.h"
#include "forms/twips.h"

#include <QListWidget>
#include <QMouseEvent>

using namespace forms;

namespace calvex {

namespace {


// The by-type window shows its level label too, above the list, so that the
// pupil sees which level is listed.
ListVariant byType() {
    return {ListVariant::Filter::None, layout::kLevelLabelByType, true, true};
}
ListVariant byFamily() {
    return {ListVariant::Filter::Family, layout::kLevelLabelByChoice, true, false};
}
ListVariant bySector() {
    return {ListVariant::Filter::Sector, layout::kLevelLabelByChoice, true, false};
}

// The look of LabDpl, LabFamille and LabSecteur: yellow on dark red, single
// border, centred, Arial 15.75 pt bold.
void levelLook(Label* l) {
    l->setBackColor(bgr(0x000080));
    l->setForeColor(bgr(0x00FFFF));
    l->setBorder(true);
    l->setAlignment(Align::Center);
    l->setUseMnemonic(false);
    l->setLabelFont(forms::font(QStringLiteral("Arial"), 15.75, true));
}

// A chosen family's or sector's label on one line: a label longer than its
// box is written smaller rather than cut off.
void fitCaption(Label* l, const QString& text) {
    double points = 15.75;
    const int room = l->QWidget::width() - 6;
    QFont f = forms::font(QStringLiteral("Arial"), points, true);
    while (points > 9 && QFontMetrics(f).horizontalAdvance(text) > room) {
        points -= 0.75;
        f = forms::font(QStringLiteral("Arial"), points, true);
    }
    l->setLabelFont(f);
    l->setCaption(text);
}

} // namespace

FrmChxDpl::FrmChxDpl() : FrmListeDpl(byType()) {}
FrmChxDpl2::FrmChxDpl2() : FrmListeDpl(bySector()) {}
FrmChxDpl3::FrmChxDpl3() : FrmListeDpl(byFamily()) {}

FrmListeDpl::FrmListeDpl(const ListVariant& variant) : m_variant(variant) {
    setCaption(QStringLiteral("Ostral5"));
    setIcon(pics::programIcon(QStringLiteral("Calvex")));
    setBorder(BorderStyle::FixedSingle);
    setClientSize(layout::kListWidth, layout::kListHeight);
    setStartPosition(StartPosition::CenterScreen);
    setPicture(pictures::listWindow());
}

FrmListeDpl::~FrmListeDpl() = default;

Label* FrmListeDpl::makeLevelLabel(const QRect& r) {
    auto* l = new Label(this);
    levelLook(l);
    l->move(r);
    return l;
}

void FrmListeDpl::design() {
    LabOptDpl.clear();
    LabConsi.clear();

    for (int i = 0; i < kLevelCount; ++i) {
        auto* z = LabOptDpl.add(i, new Label(this));
        z->name = QStringLiteral("LabOptDpl");
        z->setTransparent(true);
        z->setMousePointer(pics::handPointer());
        z->move(layout::kLevelTab[i]);
    }
    LabOptDpl.Click = [this](int i) { LabOptDpl_Click(i); };

    List1 = new ListBox(this);
    List1->name = QStringLiteral("List1");
    List1->setFont(forms::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    QPalette pal = List1->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, bgr(0xFFFF00));
    pal.setColor(QPalette::Highlight, bgr(0xFFFF00));
    pal.setColor(QPalette::HighlightedText, Qt::black);
    List1->setPalette(pal);
    List1->setWordWrap(true);
    List1->move(layout::kList);
    List1->Click = [this] { List1_Click(); };
    // A click on the row already selected opens its sheet again.
    List1->setClickOnSelected(true);

    ImaPtitRat = new Image(this);
    ImaPtitRat->name = QStringLiteral("ImaPtitRat");
    ImaPtitRat->setPicture(pics::mascot32());
    ImaPtitRat->move(layout::kListMascot.x(), layout::kListMascot.y());

    auto* lower = LabConsi.add(1, new Label(this, QString::fromUtf8("Clique sur un diplôme de la liste")));
    lower->name = QStringLiteral("LabConsi");
    lower->setTransparent(true);
    lower->setAlignment(Align::Center);
    lower->setLabelFont(forms::font(QStringLiteral("Arial"), 11.25, true));
    lower->setForeColor(bgr(0x000080));
    lower->move(layout::kListHint);

    LabDpl = makeLevelLabel(m_variant.levelLabel);
    LabDpl->name = QStringLiteral("LabDpl");

    switch (m_variant.filter) {
    case ListVariant::Filter::Family:
    case ListVariant::Filter::Sector: {
        const bool family = m_variant.filter == ListVariant::Filter::Family;
        LabTitSecteur = new Label(this, family ? QStringLiteral("Famille") : QStringLiteral("Secteur"));
        LabTitSecteur->name = QStringLiteral("LabTitSecteur");
        LabTitSecteur->setTransparent(true);
        LabTitSecteur->setAlignment(Align::Center);
        LabTitSecteur->setForeColor(bgr(0x0040C0));
        LabTitSecteur->setLabelFont(forms::font(QStringLiteral("Arial"), 12, true));
        LabTitSecteur->move(family ? layout::kFamilyHeading : layout::kSectorHeading);
        auto* chosen = makeLevelLabel(family ? layout::kFamilyLabel : layout::kSectorLabel);
        (family ? LabFamille : LabSecteur) = chosen;
        chosen->name = family ? QStringLiteral("LabFamille") : QStringLiteral("LabSecteur");
        break;
    }
    case ListVariant::Filter::None:
        break;
    }

    if (m_variant.capButtons) {
        CmdCourants = new CommandButton(this, QStringLiteral("CAP courants"));
        CmdCourants->name = QStringLiteral("CmdCourants");
        CmdCourants->setToolTip(QString::fromUtf8("Plus de 10 établissements en France"));
        CmdCourants->move(layout::kCourants);
        CmdCourants->Click = [this] { CmdCourants_Click(); };
        CmdRares = new CommandButton(this, QStringLiteral("CAP rares"));
        CmdRares->name = QStringLiteral("CmdRares");
        CmdRares->setToolTip(QString::fromUtf8("Moins de 10 établissements en France"));
        CmdRares->move(layout::kRares);
        CmdRares->Click = [this] { CmdRares_Click(); };
    }

    // The hint frame over the middle of the list: orange panel, hint text
    // and the mascot facing the text.
    FraConsi = new Frame(this);
    FraConsi->name = QStringLiteral("FraConsi");
    FraConsi->setBorder(false);
    FraConsi->setBackColor(bgr(0x000080));
    FraConsi->move(layout::kHintFrame);
    LabConsi2 = new Label(FraConsi);
    LabConsi2->name = QStringLiteral("LabConsi2");
    LabConsi2->setBackColor(bgr(0x0080FF));
    LabConsi2->move(layout::kHintPanel);
    ImaPtirat = new Image(FraConsi);
    ImaPtirat->name = QStringLiteral("ImaPtirat");
    ImaPtirat->setPicture(pictures::mascotFacingLeft());
    ImaPtirat->move(layout::kHintFrameMascot.x(), layout::kHintFrameMascot.y());
    auto* inFrame = LabConsi.add(0, new Label(FraConsi, QString::fromUtf8("Clique sur un diplôme dans un rectangle bleu")));
    inFrame->name = QStringLiteral("LabConsi");
    inFrame->setTransparent(true);
    inFrame->setAlignment(Align::Center);
    inFrame->setForeColor(bgr(0x000080));
    inFrame->setLabelFont(forms::font(QStringLiteral("Comic Sans MS"), 12));
    inFrame->move(layout::kHintFrameText);

    CmdRetour = new CommandButton(this, QStringLiteral("Retour"));
    CmdRetour->name = QStringLiteral("CmdRetour");
    CmdRetour->setPicture(pics::arrowLeft32());
    CmdRetour->move(layout::kListRetour);
    CmdRetour->Click = [this] { unload(); };
}

void FrmListeDpl::Form_Load() {
    LabDpl->setVisible(false);
    if (LabFamille) fitCaption(LabFamille, Module1::LibFamille);
    if (LabSecteur) fitCaption(LabSecteur, Module1::LibSecteur);
    ImaPtitRat->setVisible(false);
    LabConsi[1]->setVisible(false);
    if (CmdCourants) CmdCourants->setVisible(false);
    if (CmdRares) CmdRares->setVisible(false);
    cnBase = std::make_unique<refdb::Connection>();
    cnBase->open(refdb::Connection::formA(Module1::Chemin));
    rsListe = std::make_unique<refdb::Recordset>();
}

void FrmListeDpl::Form_Unload() {
    if (rsListe && rsListe->state() == 1) rsListe->close();
    rsListe.reset();
    if (cnBase) cnBase->close();
    cnBase.reset();
    release();
}

QString FrmListeDpl::levelQuery(int index) const {
    const QString start = level(index).queryStart;
    switch (m_variant.filter) {
    case ListVariant::Filter::Family:
        return start + QStringLiteral(" WHERE Famille = '") + Module1::CodeFamille + QStringLiteral("' ");
    case ListVariant::Filter::Sector:
        return start + QStringLiteral(" WHERE Secteur = '") + Module1::CodeSecteur + QStringLiteral("'");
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
    Module1::TypeDpl = level(index).word;
    const QString sql = levelQuery(index);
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
    SqlListe = QStringLiteral("SELECT * FROM DPL_CAP WHERE Courant=TRUE");
    ChargerListe(SqlListe);
}

void FrmListeDpl::CmdRares_Click() {
    SqlListe = QStringLiteral("SELECT * FROM DPL_CAP WHERE Courant=FALSE");
    ChargerListe(SqlListe);
}

void FrmListeDpl::ChargerListe(const QString& sql) {
    if (rsListe->state() == 1) rsListe->close();
    rsListe->open(sql, *cnBase, refdb::Cursor::Static);
    List1->clear();
    // First pass: the titles.
    while (!rsListe->eof()) {
        List1->addItem(rsListe->field(QStringLiteral("Intitule")).text());
        rsListe->moveNext();
    }
    const int rows = List1->listCount();
    if (rows == 0) return;
    // Second pass: the texts of each row, parallel to the list.
    for (QStringList* tab : {&TabIntitule, &TabCommentaires, &TabMatieres, &TabSuiteEtudes, &TabKiosque}) {
        tab->clear();
        for (int k = 0; k <= rows; ++k) tab->append(QString());
    }
    rsListe->moveFirst();
    int i = 0;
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
    if (i < 0 || i >= TabIntitule.size()) return;
    Module1::IntituleDpl = TabIntitule[i];
    Module1::CommentairesDpl = TabCommentaires[i];
    Module1::MatieresDpl = TabMatieres[i];
    Module1::SuiteEtudesDpl = TabSuiteEtudes[i];
    const QString br = QStringLiteral("\r\n");
    Module1::PlusDpl = QString::fromUtf8("Tu trouveras des documentations sur ce diplôme ") + br + br +
                       QStringLiteral("dans le casier du kiosque : ") + br + br;
    Module1::KiosqueDpl = TabKiosque[i];
    hide();
    Forms::get<FrmFicheDpl>().showModal();
    showModal();
}

} // namespace calvex
