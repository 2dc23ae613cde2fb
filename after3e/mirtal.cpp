#include "mirtal.h"

#include "common/pictures.h"
#include "forms/pause.h"
#include "forms/services.h"
#include "mirtal/layout.h"
#include "mirtal/pictures.h"

using namespace forms;

namespace mirtal {

FrmMain::FrmMain() {
    setCaption(QStringLiteral("Ostral5"));
    setIcon(pics::programIcon(QStringLiteral("Mirtal")));
    setBorder(BorderStyle::FixedSingle);
    setClientSize(kClientWidth, kClientHeight);
    setStartPosition(StartPosition::CenterScreen);
    setPicture(pictures::board());
}

QString FrmMain::scoreText(int errors) {
    const QString br = QStringLiteral("\r\n");
    if (errors == 0) return br + QStringLiteral("Aucune erreur !") + br + br + QStringLiteral("EXCELLENT");
    if (errors == 1) return br + QStringLiteral("1 seule erreur !") + br + br + QStringLiteral("PAS MAL");
    return br + QString::number(errors) + QStringLiteral(" erreurs") + br + br + QStringLiteral("PEUT MIEUX FAIRE !");
}

void FrmMain::design() {
    PicSource.clear();
    PicCible.clear();
    LabTitre = new Label(this, QStringLiteral("Choix du niveau"));
    LabTitre->setTransparent(true);
    LabTitre->setAlignment(Align::Center);
    LabTitre->setLabelFont(forms::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    LabTitre->setForeColor(bgr(0x000080));
    LabTitre->move(titleRect().x(), titleRect().y(), titleRect().width(), titleRect().height());

    LabConsi = new Label(this, QString::fromUtf8(
        "A l'aide de la souris, porte les étiquettes ci dessus à leur bonne place sur le schéma"));
    LabConsi->setTransparent(true);
    LabConsi->setAlignment(Align::Center);
    LabConsi->setWordWrap(true);
    LabConsi->setLabelFont(forms::font(QStringLiteral("Arial"), 9.75, true));
    LabConsi->setForeColor(bgr(0x000080));
    LabConsi->move(hintRect().x(), hintRect().y(), hintRect().width(), hintRect().height());

    Image1 = new Image(this);
    Image1->setPicture(pics::mascot32());
    Image1->move(225, 7200);

    for (int k = 1; k <= 5; ++k) {
        auto* src = PicSource.add(k, new PictureBox(this));
        src->name = QStringLiteral("PicSource");
        src->move(kSourceLeft, kSourceTop[k], kSourceWidth, kSourceHeight);
        src->setAutoSize(true);
        src->setPicture(pictures::yearLabel(k));
        src->dragMode = DragMode::Automatic;
        src->setDragIcon(QCursor(pictures::yearLabel(k), 75, 20));
        src->setMousePointer(pics::handPointer());

        const QRect s = slotRect(k);
        auto* slot = PicCible.add(k, new PictureBox(this));
        slot->name = QStringLiteral("PicCible");
        slot->setBorder(false);
        slot->setBackColor(pictures::slotSurround());
        slot->move(s.x(), s.y(), s.width(), s.height());
        slot->setPicture(pictures::questionMark());
    }
    PicCible.DragDrop = [this](int index, Control* source, float, float) { PicCible_DragDrop(index, source); };

    auto hidden = [this](const QPixmap& pm) {
        auto* b = new PictureBox(this);
        b->setAutoSize(true);
        b->setPicture(pm);
        b->setVisible(false);
        return b;
    };
    PicPoint = hidden(pictures::questionMark());
    PicBon = hidden(pictures::smiling());
    PicMauvais = hidden(pictures::sad());

    const QRect sr = scoreRect();
    PicSCore = new PictureBox(this);
    PicSCore->move(sr.x(), sr.y(), sr.width(), sr.height());
    PicSCore->setPicture(pictures::scorePanel());
    LabScore = new Label(PicSCore);
    LabScore->setBackColor(bgr(0x800080));
    LabScore->setForeColor(bgr(0x00FFFF));
    LabScore->setBorder(true);
    LabScore->setAlignment(Align::Center);
    LabScore->setWordWrap(true);
    LabScore->setLabelFont(forms::font(QStringLiteral("Arial"), 12, true));
    LabScore->move(450, 300, 3240, 1290);
    CmdRecom = new CommandButton(PicSCore, QStringLiteral("Recommencer"));
    CmdRecom->move(375, 1800, 1740, 390);
    CmdRecom->Click = [this] { CmdRecom_Click(); };
    CmdQuit = new CommandButton(PicSCore, QStringLiteral("Quitter"));
    CmdQuit->move(2400, 1800, 1440, 390);
    CmdQuit->Click = [this] { unload(); };

    const QRect rr = retourRect();
    CmdRetour = new CommandButton(this, QStringLiteral("Retour"));
    CmdRetour->setPicture(pics::arrowLeft32());
    CmdRetour->move(rr.x(), rr.y(), rr.width(), rr.height());
    CmdRetour->Click = [this] { unload(); };
}

void FrmMain::Form_Load() {
    PicSCore->setVisible(false);
    NbErreurs = 0;
    NbPlace = 0;
    NbTotal = 5;
    for (bool& b : m_placed) b = false;
}

void FrmMain::Form_Unload() { release(); }

void FrmMain::PicCible_DragDrop(int index, Control* source) {
    auto* slot = PicCible[index];
    if (source && PicSource.contains(source) && source->index == index) {
        slot->setPicture(PicBon->picture());
        slot->refresh();
        Pause(2);
        auto* label = PicSource[index];
        slot->setPicture(label->picture());
        label->setVisible(false);
        m_placed[index] = true;
        ++NbPlace;
    } else {
        beep();
        ++NbErreurs;
        // A slot that already holds its label gets it back after the sad face.
        const QPixmap before = m_placed[index] ? PicSource[index]->picture() : PicPoint->picture();
        slot->setPicture(PicMauvais->picture());
        slot->refresh();
        Pause(1);
        slot->setPicture(before);
    }
    if (NbPlace == NbTotal) AfficherScore();
}

void FrmMain::AfficherScore() {
    PicSCore->setVisible(true);
    LabScore->setCaption(scoreText(NbErreurs));
    CmdRecom->setVisible(true);
    CmdQuit->setVisible(true);
}

void FrmMain::CmdRecom_Click() {
    NbErreurs = 0;
    NbPlace = 0;
    for (int k = 1; k <= 5; ++k) {
        PicSource[k]->move(kSourceLeft, kSourceTop[k]);
        PicSource[k]->setVisible(true);
        PicCible[k]->setPicture(PicPoint->picture());
        m_placed[k] = false;
    }
    PicSCore->setVisible(false);
}

shell::Activity activity() {
    shell::Activity a;
    a.program = QStringLiteral("Mirtal");
    a.introText = QString::fromUtf8("Connais-tu bien les différentes voies d'études professionnelles après la 3ème ?") +
                  QStringLiteral("\r\n\r\n") +
                  QString::fromUtf8("Tu vas pouvoir tester tes connaissances en ce domaine ?");
    a.showFirstWindow = [] { Forms::get<FrmMain>().showModal(); };
    return a;
}

} // namespace mirtal
