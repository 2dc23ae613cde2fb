#include "torlin.h"
#include "shell/kit.h"

#include "common/pictures.h"
#include "jobs/layout.h"
#include "jobs/pictures.h"
#include "lockers/pictures.h"
#include "textfit.h"

#include <QDir>
#include <QPalette>

using namespace forms;
namespace L = torlin::layout;

namespace torlin {

QString Module1::Chemin;
QString Module1::TitreMode;
QString Module1::LibSecteur;
QString Module1::CodeSecteur;
QString Module1::LibFamille;
QString Module1::CodeFamille;
QString Module1::IntituleMetier;
QString Module1::CommentairesMetier;
QString Module1::EtudesMetier;
QString Module1::NumKiosque;

void Module1::reset() {
    Chemin.clear();
    TitreMode.clear();
    LibSecteur.clear();
    CodeSecteur.clear();
    LibFamille.clear();
    CodeFamille.clear();
    IntituleMetier.clear();
    CommentairesMetier.clear();
    EtudesMetier.clear();
    NumKiosque.clear();
}

const QString kTitreSecteur = QStringLiteral("Secteur professionnel :");
const QString kTitreFamille = QStringLiteral("Famille professionnelle :");

QString statementFamille(const QString& code) {
    return QStringLiteral("SELECT * FROM METIERS ") + QStringLiteral("WHERE Famille1 = '") + code +
           QStringLiteral("' ") + QStringLiteral("OR Famille2 = '") + code + QStringLiteral("'");
}

QString statementSecteur(const QString& code) {
    return QStringLiteral("SELECT * FROM METIERS ") + QStringLiteral("WHERE Secteur1 = '") + code +
           QStringLiteral("' ") + QStringLiteral("OR Secteur2 = '") + code + QStringLiteral("'");
}

QString statementLettre(const QString& letter) {
    return QStringLiteral("SELECT * FROM METIERS ") + QStringLiteral("WHERE LEFT(Intitule,1) = '") + letter +
           QStringLiteral("' ") +
           QStringLiteral("AND (Niveau1='BEP' OR Niveau1='BAC'OR Niveau2='BEP' OR Niveau2='BAC')");
}

QString statementIntitule(const QString& intitule) {
    QString titre = intitule;
    titre.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("SELECT * FROM METIERS ") + QStringLiteral("WHERE Intitule = '") + titre +
           QStringLiteral("'");
}

namespace {

const QString kCaption = QStringLiteral("Ostral5");


// The hint under each chooser and the menu: "Clique sur une option".
Label* optionHint(QWidget* parent, const QRect& r) {
    auto* l = new Label(parent, QStringLiteral("Clique sur une option"));
    l->name = QStringLiteral("Etiquette1");
    l->setTransparent(true);
    l->setAlignment(Align::Center);
    l->setLabelFont(forms::font(QStringLiteral("MS Sans Serif"), 12, true, true));
    l->setForeColor(bgr(0x000080));
    l->move(r);
    return l;
}

Image* mascot(QWidget* parent, const QRect& r) {
    auto* i = new Image(parent);
    i->name = QStringLiteral("ImaPtiRat");
    i->setPicture(pics::mascot32());
    i->move(r);
    return i;
}

CommandButton* retour(QWidget* parent, const QRect& r, const QString& name) {
    auto* b = new CommandButton(parent, QStringLiteral("Retour"));
    b->name = name;
    b->setPicture(pics::arrowLeft32());
    b->setButtonFont(forms::font(QStringLiteral("Arial"), 9.75));
    b->move(r);
    return b;
}

Label* zone(QWidget* parent, const QRect& r, const QString& name) { return shell::hotZone(parent, r, name); }

// "Clique sur un métier de la liste" and the like.
Label* consigne(QWidget* parent, const QString& text, const QRect& r) {
    auto* l = new Label(parent, text);
    l->name = QStringLiteral("LabConsi");
    l->setTransparent(true);
    l->setAlignment(Align::Center);
    l->setLabelFont(forms::font(QStringLiteral("Arial"), 12, true));
    l->setForeColor(bgr(0x000040));
    l->move(r);
    return l;
}

} // namespace

// ---------------------------------------------------------------- FrmMenu

FrmMenu::FrmMenu() {
    setCaption(kCaption);
    setIcon(pics::programIcon(QStringLiteral("Torlin")));
    setBorder(BorderStyle::FixedSingle);
    setClientSize(L::kMenuWidth, L::kMenuHeight);
    setStartPosition(StartPosition::CenterScreen);
    setPicture(pictures::menu());
}

void FrmMenu::design() {
    LabOption.clear();
    for (int i = 0; i < 3; ++i) LabOption.add(i, zone(this, L::menuOption(i), QStringLiteral("LabOption")));
    LabOption.Click = [this](int i) { LabOption_Click(i); };
    ImaPtiRat = mascot(this, L::kMenuMascot);
    Etiquette1 = optionHint(this, L::kMenuHint);
    CmdQuit = new CommandButton(this, QStringLiteral("Retour"));
    CmdQuit->name = QStringLiteral("CmdQuit");
    CmdQuit->setPicture(pics::arrowLeft32());
    CmdQuit->setFlat(true);
    CmdQuit->move(L::kMenuQuit);
    CmdQuit->Click = [] { Program::end(); };
}

void FrmMenu::Form_Load() { Module1::Chemin = QDir::currentPath(); }

void FrmMenu::LabOption_Click(int index) {
    hide();
    switch (index) {
    case 0:
        Forms::get<FrmDico>().showModal();
        break;
    case 1:
        Module1::TitreMode = kTitreSecteur;
        Forms::get<FrmChxSecteur>().showModal();
        break;
    case 2:
        Module1::TitreMode = kTitreFamille;
        Forms::get<FrmChxFamille>().showModal();
        break;
    }
    showModal();
}

// ---------------------------------------------------------- FrmChxFamille

FrmChxFamille::FrmChxFamille() {
    setCaption(kCaption);
    setIcon(pics::programIcon(QStringLiteral("Torlin")));
    setBorder(BorderStyle::Sizable);
    setClientSize(L::kFamWidth, L::kFamHeight);
    setStartPosition(StartPosition::CenterScreen);
    setPicture(pictures::familyChooser());
}

void FrmChxFamille::design() {
    LabFamille.clear();
    for (int i = 0; i < 10; ++i) LabFamille.add(i, zone(this, L::familyZone(i), QStringLiteral("LabFamille")));
    LabFamille.Click = [this](int i) { LabFamille_Click(i); };
    Shape1 = new Shape(this, Shape::Rectangle);
    Shape1->name = QStringLiteral("Shape1");
    Shape1->setBorderColor(bgr(0xC00000));
    Shape1->move(L::kFamShape);
    ImaPtiRat = mascot(this, L::kFamMascot);
    Etiquette1 = optionHint(this, L::kFamHint);
    CmdRetour = retour(this, L::kFamRetour, QStringLiteral("CmdRetour"));
    CmdRetour->Click = [this] { unload(); };
}

void FrmChxFamille::LabFamille_Click(int index) {
    const auto& f = refdb::codes::families.at(index);
    Module1::LibFamille = QString::fromUtf8(f.labelJobs);
    Module1::CodeFamille = QString::fromUtf8(f.code);
    hide();
    Forms::get<FrmSecteur>().showModal();
    showModal();
}

// ---------------------------------------------------------- FrmChxSecteur

FrmChxSecteur::FrmChxSecteur() {
    setCaption(kCaption);
    setIcon(pics::programIcon(QStringLiteral("Torlin")));
    setBorder(BorderStyle::Sizable);
    setClientSize(L::kSecWidth, L::kSecHeight);
    setStartPosition(StartPosition::CenterScreen);
    setPicture(pictures::sectorChooser());
}

void FrmChxSecteur::design() {
    LabSecteur.clear();
    for (int i = 0; i < 15; ++i) LabSecteur.add(i, zone(this, L::sectorZone(i), QStringLiteral("LabSecteur")));
    LabSecteur.Click = [this](int i) { LabSecteur_Click(i); };
    ImaPtiRat = mascot(this, L::kSecMascot);
    Etiquette1 = optionHint(this, L::kSecHint);
    CmdRetour = retour(this, L::kSecRetour, QStringLiteral("CmdRetour"));
    CmdRetour->Click = [this] { unload(); };
}

void FrmChxSecteur::LabSecteur_Click(int index) {
    const auto& s = refdb::codes::sectors.at(index);
    Module1::LibSecteur = QString::fromUtf8(s.label);
    Module1::CodeSecteur = QString::fromUtf8(s.code);
    hide();
    Forms::get<FrmSecteur>().showModal();
    showModal();
}

// ---------------------------------------------------------------- JobList

ListBox* JobList::makeList(QWidget* parent, const QRect& r) {
    auto* l = new ListBox(parent);
    l->name = QStringLiteral("ListMetier");
    QPalette pal = l->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, Qt::black);
        pal.setColor(group, QPalette::Window, Qt::black);
        pal.setColor(group, QPalette::Text, bgr(0x00FFFF));
    }
    l->setPalette(pal);
    l->setFont(forms::font(QStringLiteral("Arial"), 12, true));
    l->move(r);
    fitting::wrapListItems(l);
    l->Click = [this] { ListMetier_Click(); };
    // Back from a sheet, a click on the same job opens it again.
    l->setClickOnSelected(true);
    return l;
}

void JobList::openBase() {
    cnBase = std::make_unique<refdb::Connection>(refdb::Connection::formA(Module1::Chemin));
    rsListe = std::make_unique<refdb::Recordset>();
}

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
    if (!rsListe || !cnBase) return;
    Module1::IntituleMetier = ListMetier->text();
    rsListe->close();
    rsListe->open(statementIntitule(Module1::IntituleMetier), *cnBase, refdb::Cursor::ForwardOnly);
    Module1::CommentairesMetier = rsListe->field(QStringLiteral("Commentaires")).text(QStringLiteral("METIERS.Commentaires"));
    Module1::EtudesMetier = rsListe->field(QStringLiteral("Etudes")).text(QStringLiteral("METIERS.Etudes"));
    Module1::NumKiosque =
        rsListe->field(QString::fromUtf8("Numéro kiosque")).text(QString::fromUtf8("METIERS.Numéro kiosque"));
    hide();
    Forms::get<FrmFichMet>().showModal();
    showModal();
}

void JobList::Form_Unload() {
    if (rsListe && rsListe->state() == 1) rsListe->close();
    rsListe.reset();
    if (cnBase) cnBase->close();
    cnBase.reset();
    release();
}

// ------------------------------------------------------------- FrmSecteur

FrmSecteur::FrmSecteur() {
    setCaption(kCaption);
    setIcon(pics::programIcon(QStringLiteral("Torlin")));
    setBorder(BorderStyle::Sizable);
    setClientSize(L::kListWidth, L::kListHeight);
    setStartPosition(StartPosition::CenterScreen);
    setPicture(pictures::sectorList());
}

void FrmSecteur::design() {
    LabTitre = new Label(this);
    LabTitre->name = QStringLiteral("LabTitre");
    LabTitre->setBackColor(bgr(0xFFFF00));
    LabTitre->setForeColor(bgr(0xFF0000));
    LabTitre->setBorder(true);
    LabTitre->setAlignment(Align::Center);
    LabTitre->move(L::kListTitre);

    LabSecteur = new Label(this);
    LabSecteur->name = QStringLiteral("LabSecteur");
    LabSecteur->setTransparent(true);
    LabSecteur->setAlignment(Align::Center);
    LabSecteur->setLabelFont(forms::font(QStringLiteral("Arial"), 20.25, true));
    LabSecteur->setForeColor(bgr(0x0000C0));
    LabSecteur->move(L::kListSecteur);

    ListMetier = makeList(this, L::kListBox);
    ImaPtiRat = mascot(this, L::kListMascot);
    LabConsi = consigne(this, QString::fromUtf8("Clique sur un métier de la liste"), L::kListHint);
    CmdRetour = retour(this, L::kListRetour, QStringLiteral("CmdRetour"));
    CmdRetour->Click = [this] { unload(); };
}

void FrmSecteur::Form_Load() {
    LabTitre->setCaption(Module1::TitreMode);
    openBase();
    QString statement;
    if (Module1::TitreMode != kTitreSecteur) {
        LabSecteur->setCaption(Module1::LibFamille);
        statement = statementFamille(Module1::CodeFamille);
    } else {
        LabSecteur->setCaption(Module1::LibSecteur);
        statement = statementSecteur(Module1::CodeSecteur);
    }
    fillList(statement);
    const bool any = ListMetier->listCount() > 0;
    LabConsi->setVisible(any);
    ImaPtiRat->setVisible(any);
}

// ---------------------------------------------------------------- FrmDico

FrmDico::FrmDico() {
    setCaption(kCaption);
    setIcon(pics::programIcon(QStringLiteral("Torlin")));
    setBorder(BorderStyle::FixedSingle);
    setClientSize(L::kDicoWidth, L::kDicoHeight);
    setStartPosition(StartPosition::CenterScreen);
    setPicture(pictures::letterList());
}

void FrmDico::design() {
    LabChx.clear();
    LabConsi.clear();
    ImaPtiRat.clear();
    for (int i = 0; i < L::kLetterCount; ++i) {
        auto* z = LabChx.add(i, zone(this, L::letterZone(i), QStringLiteral("LabChx")));
        z->setBorder(false);
    }
    LabChx.MouseMove = [this](int i, int, int, float, float) { LabChx_MouseMove(i); };
    LabChx.Click = [this](int i) { LabChx_Click(i); };

    LabLettre = new Label(this);
    LabLettre->name = QStringLiteral("LabLettre");
    LabLettre->setTransparent(true);
    LabLettre->setAlignment(Align::Center);
    LabLettre->setLabelFont(forms::font(QStringLiteral("Arial"), 26.25, true));
    LabLettre->setForeColor(bgr(0x00FFFF));
    LabLettre->move(L::kDicoLettre);

    // The list first: the orange intro frame lies over it.
    ListMetier = makeList(this, L::kDicoBox);

    FraIntro = new Frame(this);
    FraIntro->name = QStringLiteral("FraIntro");
    FraIntro->setBackColor(bgr(0x0080FF));
    FraIntro->move(L::kDicoIntro);
    auto* hint0 = consigne(FraIntro, QStringLiteral("Clique sur une lettre"), L::kDicoIntroHint);
    LabConsi.add(0, hint0);
    ImaPtiRat.add(0, mascot(FraIntro, L::kDicoIntroMascot));

    LabConsi.add(1, consigne(this, QString::fromUtf8("Clique sur un métier de la liste"), L::kDicoHint));
    ImaPtiRat.add(1, mascot(this, L::kDicoMascot));

    CmdRetour = retour(this, L::kDicoRetour, QStringLiteral("CmdRetour"));
    CmdRetour->Click = [this] { unload(); };
}

void FrmDico::Form_Load() {
    LabConsi[1]->setVisible(false);
    ImaPtiRat[1]->setVisible(false);
    openBase();
}

void FrmDico::LabChx_MouseMove(int index) {
    for (auto* z : LabChx.items()) z->setBorder(false);
    LabChx[index]->setBorder(true);
}

void FrmDico::LabChx_Click(int index) {
    FraIntro->setVisible(false);
    const QString letter = QString::fromLatin1(L::letter(index));
    LabLettre->setCaption(letter);
    const QString statement = statementLettre(letter);
    if (rsListe->state() == 1) rsListe->close();
    fillList(statement);
    const bool any = ListMetier->listCount() > 0;
    LabConsi[1]->setVisible(any);
    ImaPtiRat[1]->setVisible(any);
}

// ------------------------------------------------------------- FrmFichMet

FrmFichMet::FrmFichMet() {
    setCaption(kCaption);
    setIcon(pics::programIcon(QStringLiteral("Torlin")));
    setBorder(BorderStyle::Sizable);
    setClientSize(L::kSheetWidth, L::kSheetHeight);
    setStartPosition(StartPosition::CenterScreen);
    setPicture(pictures::sheet());
}

void FrmFichMet::design() {
    ImaPicto.clear();
    // A title too long for one line is drawn smaller, on two lines.
    LabIntitule = new fitting::FitLabel(this);
    LabIntitule->name = QStringLiteral("LabIntitule");
    LabIntitule->setTransparent(true);
    LabIntitule->setAlignment(Align::Center);
    LabIntitule->setLabelFont(forms::font(QStringLiteral("Arial"), 15.75, true));
    LabIntitule->setForeColor(bgr(0x0000C0));
    LabIntitule->move(L::kSheetIntitule);

    auto text = [this](const QString& name, const QRect& r) {
        auto* l = new fitting::FitLabel(this);
        l->name = name;
        l->setTransparent(true);
        l->setAlignment(Align::Center);
        l->setWordWrap(true);
        l->setLabelFont(forms::font(QStringLiteral("Comic Sans MS"), 12));
        l->setForeColor(bgr(0x800080));
        l->move(r);
        return l;
    };
    LabComm = text(QStringLiteral("LabComm"), L::kSheetComm);
    LabDpl = text(QStringLiteral("LabDpl"), L::kSheetDpl);

    ImaKiosque = new Image(this);
    ImaKiosque->name = QStringLiteral("ImaKiosque");
    ImaKiosque->setStretch(true);
    ImaKiosque->setMousePointer(pics::handPointer());
    ImaKiosque->move(L::kSheetKiosque);
    ImaKiosque->Click = [this] { ImaKiosque_Click(); };

    for (int i = 0; i < refdb::codes::lockerCount; ++i) {
        auto* p = ImaPicto.add(i, new Image(this));
        p->name = QStringLiteral("ImaPicto");
        p->setStretch(true);
        p->setPicture(lockers::pictogram(i + 1, 30));
        p->move(0, i * 450, 450, 450);
        p->setVisible(false);
    }

    CadCommad = new Frame(this, QStringLiteral("Tu trouveras plus d'informations dans  le kiosque :"));
    CadCommad->name = QStringLiteral("CadCommad");
    CadCommad->setFlat(true);
    CadCommad->setBackColor(bgr(0xE0E0E0));
    CadCommad->setForeColor(bgr(0x800000));
    CadCommad->move(L::kSheetCadre);
    EtiCommad = new Label(CadCommad, QStringLiteral("Etiquette2"));
    EtiCommad->name = QStringLiteral("EtiCommad");
    EtiCommad->setBackColor(bgr(0xE0E0E0));
    EtiCommad->setForeColor(bgr(0x800080));
    EtiCommad->setAlignment(Align::Center);
    EtiCommad->setLabelFont(forms::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    EtiCommad->move(L::kSheetEtiquette);

    Minuterie1 = new Timer(this, 5000, true);
    Minuterie1->name = QStringLiteral("Minuterie1");
    Minuterie1->Timer_ = [this] { Minuterie1_Timer(); };

    CmdRetour = retour(this, L::kSheetRetour, QStringLiteral("CmdRetour"));
    CmdRetour->Click = [this] { unload(); };
}

void FrmFichMet::Form_Load() {
    CadCommad->setVisible(false);
    LabIntitule->setCaption(Module1::IntituleMetier);
    LabComm->setCaption(Module1::CommentairesMetier);
    LabDpl->setCaption(Module1::EtudesMetier);
    // A locker number outside 1 to 18 (or none) has no pictogram: the sheet
    // then shows none and the click shows nothing.
    const auto index = refdb::codes::pictogramIndex(Module1::NumKiosque);
    m_hasLocker = index.has_value();
    ImaKiosque->setPicture(m_hasLocker ? ImaPicto[*index]->picture() : QPixmap());
    ImaKiosque->setMousePointer(m_hasLocker ? pics::handPointer() : QCursor());
}

void FrmFichMet::ImaKiosque_Click() {
    if (!m_hasLocker) return;
    CadCommad->setVisible(true);
    EtiCommad->setCaption(refdb::LibelleKiosque(Module1::NumKiosque));
    // Turning the timer on restarts its count: the label stays five full
    // seconds after the last click.
    Minuterie1->setEnabled(true);
}

void FrmFichMet::Minuterie1_Timer() {
    CadCommad->setVisible(false);
    Minuterie1->setEnabled(false);
}

// The sheet keeps its instance; its timer stops with the window.
void FrmFichMet::Form_Unload() { Minuterie1->setEnabled(false); }

// ------------------------------------------------------------------- run

void run() {
    shell::runWithMenu([] { Forms::get<FrmMenu>().showModal(); }, false);
}

} // namespace torlin
