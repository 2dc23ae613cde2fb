// The diploma browser's public strings, its introduction and its three
// choosers (mode, family, sector).
#include "calvex.h"
#include "shell/kit.h"

#include "common/pictures.h"
#include "diplomas/layout.h"
#include "diplomas/pictures.h"
#include "forms/twips.h"

#include <QDir>

using namespace forms;

namespace calvex {

void Module1::clear() {
    for (QString* s : {&Chemin, &TypeDpl, &IntituleDpl, &CommentairesDpl, &MatieresDpl, &SuiteEtudesDpl,
                       &PlusDpl, &KiosqueDpl, &LibFamille, &CodeFamille, &LibSecteur, &CodeSecteur})
        s->clear();
}

const Level& level(int index) {
    static const Level levels[kLevelCount] = {
        {QString::fromUtf8(refdb::codes::levelCap.label),
         QStringLiteral("SELECT * FROM ") + QString::fromUtf8(refdb::codes::levelCap.table)},
        {QString::fromUtf8(refdb::codes::levelBacPro.label),
         QStringLiteral("SELECT * FROM ") + QString::fromUtf8(refdb::codes::levelBacPro.table)},
    };
    return levels[qBound(0, index, kLevelCount - 1)];
}

namespace {


Label* zone(QWidget* parent, const QRect& r) { return shell::hotZone(parent, r); }

// "Clique sur une option": dark red, Arial 11.25 pt bold, centred.
Label* hint(QWidget* parent, const QString& text, const QRect& r) {
    auto* l = new Label(parent, text);
    l->name = QStringLiteral("LabConsi");
    l->setTransparent(true);
    l->setAlignment(Align::Center);
    l->setLabelFont(forms::font(QStringLiteral("Arial"), 11.25, true));
    l->setForeColor(bgr(0x000080));
    l->move(r);
    return l;
}

Image* mascot(QWidget* parent, const QPoint& at) {
    auto* i = new Image(parent);
    i->name = QStringLiteral("ImaPtitRat");
    i->setPicture(pics::mascot32());
    i->move(at.x(), at.y());
    return i;
}

CommandButton* retour(Form* parent, const QRect& r) {
    auto* b = new CommandButton(parent, QStringLiteral("Retour"));
    b->name = QStringLiteral("CmdRetour");
    b->setPicture(pics::arrowLeft32());
    b->move(r);
    b->Click = [parent] { parent->unload(); };
    return b;
}

void chooserDesign(Form* f, int w, int h, const QPixmap& picture) {
    f->setCaption(QStringLiteral("Ostral5"));
    f->setIcon(pics::programIcon(QStringLiteral("Calvex")));
    f->setBorder(BorderStyle::FixedSingle);
    f->setClientSize(w, h);
    f->setStartPosition(StartPosition::CenterScreen);
    f->setPicture(picture);
}

} // namespace

// ---- Mode chooser ----

FrmChxMode::FrmChxMode() {
    chooserDesign(this, layout::kModeWidth, layout::kModeHeight, pictures::modeChooser());
}

void FrmChxMode::design() {
    LabOption.clear();
    for (int i = 0; i < 3; ++i) {
        auto* z = LabOption.add(i, zone(this, layout::modeOption(i)));
        z->name = QStringLiteral("LabOption");
    }
    LabOption.Click = [this](int i) { LabOption_Click(i); };
    LabConsi = hint(this, QStringLiteral("Clique sur une option"), layout::kModeHint);
    ImaPtitRat = mascot(this, layout::kModeMascot);
    CmdRetour = retour(this, layout::kModeRetour);
}

void FrmChxMode::LabOption_Click(int index) {
    hide();
    switch (index) {
    case 0: Forms::get<FrmChxDpl>().showModal(); break;
    case 1: Forms::get<FrmChxFamille>().showModal(); break;
    case 2: Forms::get<FrmChxSecteur>().showModal(); break;
    }
    showModal();
}

void FrmChxMode::Form_Unload() { release(); }

// ---- Family chooser ----

FrmChxFamille::FrmChxFamille() {
    chooserDesign(this, layout::kFamilyWidth, layout::kFamilyHeight, pictures::familyChooser());
}

void FrmChxFamille::design() {
    LabFamille.clear();
    for (int i = 0; i < int(layout::kFamilyZone.size()); ++i) {
        auto* z = LabFamille.add(i, zone(this, layout::kFamilyZone[i]));
        z->name = QStringLiteral("LabFamille");
    }
    LabFamille.Click = [this](int i) { LabFamille_Click(i); };
    LabConsi = hint(this, QStringLiteral("Clique sur une option"), layout::kFamilyHint);
    ImaPtitRat = mascot(this, layout::kFamilyMascot);
    CmdRetour = retour(this, layout::kFamilyRetour);
}

void FrmChxFamille::LabFamille_Click(int index) {
    const auto& family = refdb::codes::families.at(index);
    Module1::LibFamille = QString::fromUtf8(family.labelDiplomas);
    Module1::CodeFamille = QString::fromUtf8(family.code);
    hide();
    Forms::get<FrmChxDpl3>().showModal();
    showModal();
}

// ---- Sector chooser ----

FrmChxSecteur::FrmChxSecteur() {
    chooserDesign(this, layout::kSectorWidth, layout::kSectorHeight, pictures::sectorChooser());
}

void FrmChxSecteur::design() {
    LabSecteur.clear();
    for (int i = 0; i < int(layout::kSectorZone.size()); ++i) {
        auto* z = LabSecteur.add(i, zone(this, layout::kSectorZone[i]));
        z->name = QStringLiteral("LabSecteur");
    }
    LabSecteur.Click = [this](int i) { LabSecteur_Click(i); };
    LabConsi = hint(this, QStringLiteral("Clique sur une option"), layout::kSectorHint);
    ImaPtitRat = mascot(this, layout::kSectorMascot);
    CmdRetour = retour(this, layout::kSectorRetour);
}

void FrmChxSecteur::LabSecteur_Click(int index) {
    const auto& sector = refdb::codes::sectors.at(index);
    Module1::LibSecteur = QString::fromUtf8(sector.label);
    Module1::CodeSecteur = QString::fromUtf8(sector.code);
    hide();
    Forms::get<FrmChxDpl2>().showModal();
    showModal();
}

// ---- The program ----

shell::Activity activity() {
    shell::Activity a;
    a.program = QStringLiteral("Calvex");
    a.introText = QString::fromUtf8("Ce module va te permettre de découvrir ") +
                  QString::fromUtf8("les nombreux diplômes professionnels qui existent, du CAP au Bac Professionnel.");
    a.saveChemin = [] { Module1::Chemin = QDir::currentPath(); };
    a.showFirstWindow = [] { Forms::get<FrmChxMode>().showModal(); };
    return a;
}

} // namespace calvex
