#include "chart.h"

#include "common/pictures.h"
#include "organigr1.h"
#include "orgcharts/pictures.h"
#include "shell/forms/dragdrop.h"
#include "shell/forms/program.h"
#include "shell/forms/services.h"

#include <QMouseEvent>
#include <QPainter>

using namespace forms;

namespace organigramme {

const QString kErreur = QStringLiteral("ERREUR");
const QString kErreurService = QStringLiteral("ERREUR de SERVICE");
const QString kErreurPosition = QStringLiteral("La position dans le service est inexacte");
const QString kInstruction = QString::fromUtf8(
    "A l'aide de la souris (en maintenant le bouton gauche appuyé), déplace et repose les métiers dans "
    "l'organigramme dans l'ordre des responsabilités lorsque les rectangles sont reliés");

int ChartDescription::labelCount() const {
    int n = 0;
    for (const Group& g : groups) n += int(g.jobs.size());
    return n;
}

const Group* ChartDescription::group(const QString& code) const {
    for (const Group& g : groups)
        if (QLatin1String(g.code) == code) return &g;
    return nullptr;
}

namespace {

// A button drawn flat, in the window-background colour.
CommandButton* flatButton(QWidget* parent, const QString& caption) {
    auto* b = new CommandButton(parent, caption);
    b->setFlat(true);
    b->setBackColor(sysColor(SysColor::WindowBackground));
    return b;
}

const QFont& windowFont() {
    static const QFont f = forms::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    return f;
}

void greenLabel(Label* l) {
    l->setBorder(true);
    l->setAlignment(Align::Center);
    l->setWordWrap(true);
    l->setLabelFont(windowFont());
    l->setForeColor(bgr(ChartWindow::kWhite));
    l->setBackColor(bgr(ChartWindow::kGreen));
}

} // namespace

ChartWindow::ChartWindow(const ChartDescription& description) : m_d(description) {
    setObjectName(QLatin1String(m_d.formName));
    setCaption(QStringLiteral("Ostral5"));
    setIcon(pics::programIcon(QStringLiteral("Organigramme")));
    setBorder(BorderStyle::FixedSingle);
    setClientSize(m_d.clientWidth, m_d.clientHeight);
    setStartPosition(StartPosition::CenterScreen);
    setFont(windowFont());
    setPicture(pictures::background());
}

ControlArray<Label>& ChartWindow::jobLabels(const QString& code) {
    if (code == QLatin1String("Chef")) return EtiMChef;
    if (code == QLatin1String("SEV")) return EtiMEV;
    if (code == QLatin1String("ST")) return EtiMT;
    if (code == QLatin1String("SSL")) return EtiMSL;
    if (code == QLatin1String("SMS")) return EtiMMS;
    if (code == QLatin1String("SC")) return EtiMC;
    if (code == QLatin1String("CUI")) return EtiMCUI;
    if (code == QLatin1String("HOT")) return EtiMHOT;
    if (code == QLatin1String("RES")) return EtiMRES;
    throw Failure("Groupe inconnu : " + code.toStdString());
}

ControlArray<Label>& ChartWindow::boxes(const QString& code) {
    if (code == QLatin1String("Chef"))
        return QLatin1String(m_d.chefBoxesName) == QLatin1String("EtiSChef") ? EtiSChef : EtiChef;
    if (code == QLatin1String("SEV")) return EtiSEV;
    if (code == QLatin1String("ST")) return EtiST;
    if (code == QLatin1String("SSL")) return EtiSSL;
    if (code == QLatin1String("SMS")) return EtiSMS;
    if (code == QLatin1String("SC")) return EtiSC;
    if (code == QLatin1String("CUI")) return EtiSCUI;
    if (code == QLatin1String("HOT")) return EtiSHOT;
    if (code == QLatin1String("RES")) return EtiSRES;
    throw Failure("Groupe inconnu : " + code.toStdString());
}

void ChartWindow::design() {
    for (auto* a : {&EtiMChef, &EtiMEV, &EtiMT, &EtiMSL, &EtiMMS, &EtiMC, &EtiMCUI, &EtiMHOT, &EtiMRES, &EtiChef,
                    &EtiSChef, &EtiSEV, &EtiST, &EtiSSL, &EtiSMS, &EtiSC, &EtiSCUI, &EtiSHOT, &EtiSRES, &Service})
        a->clear();
    lignes.clear();
    Etiquette9 = EtiTitre = nullptr;
    ComSuivant = nullptr;

    // The connecting lines, under everything else.
    for (const Connector& c : m_d.lines) {
        auto* l = new Line(this);
        l->name = QLatin1String(c.name);
        l->index = c.index;
        l->setColor(sysColor(SysColor::WindowText));
        l->setPoints(c.x1, c.y1, c.x2, c.y2);
        lignes << l;
    }

    // The service boxes.
    const QFont serviceFont = forms::font(QStringLiteral("MS Sans Serif"), m_d.serviceFontPoints, true);
    for (int i = 0; i < int(m_d.services.size()); ++i) {
        const ServiceBox& s = m_d.services[size_t(i)];
        auto* b = Service.add(i, new Label(this, QString::fromUtf8(s.caption)));
        b->name = QStringLiteral("Service");
        b->setBorder(true);
        b->setAlignment(Align::Center);
        b->setWordWrap(true);
        b->setLabelFont(serviceFont);
        b->setForeColor(bgr(0x00C0C0));
        b->setBackColor(bgr(0x800080));
        b->move(s.left, s.top, s.width, 495);
    }
    Service.DragDrop = [this](int, Control* source, float, float) { refuser(source); };

    // The boxes of the chart, empty.
    for (const Group& g : m_d.groups) {
        const QString code = QLatin1String(g.code);
        auto& arr = boxes(code);
        for (int i = 0; i < int(g.jobs.size()); ++i) {
            const Job& j = g.jobs[size_t(i)];
            auto* b = arr.add(i, new Label(this));
            b->name = code == QLatin1String("Chef") ? QLatin1String(m_d.chefBoxesName)
                                                    : QStringLiteral("EtiS") + code;
            greenLabel(b);
            b->move(j.boxLeft, j.boxTop, j.boxWidth ? j.boxWidth : m_d.labelWidth, 495);
        }
        arr.DragDrop = [this, code](int k, Control* source, float, float) { juger(code, k, source); };
    }

    // Title and instruction line.
    auto* titre = new Label(this, QString::fromUtf8(m_d.title));
    titre->name = QLatin1String(m_d.titleName);
    titre->setBorder(true);
    titre->setAlignment(Align::Center);
    titre->setWordWrap(true);
    titre->setLabelFont(forms::font(QStringLiteral("Arial"), 14.25, true));
    titre->setForeColor(bgr(0xC00000));
    titre->setBackColor(bgr(0x80FFFF));
    titre->move(m_d.titleRect.left, m_d.titleRect.top, m_d.titleRect.width, m_d.titleRect.height);
    if (titre->name == QLatin1String("EtiTitre")) EtiTitre = titre;
    else Etiquette9 = titre;

    Etiquette8 = new Label(this, kInstruction);
    Etiquette8->name = QStringLiteral("Etiquette8");
    Etiquette8->setTransparent(true);
    Etiquette8->setAlignment(Align::Center);
    Etiquette8->setWordWrap(true);
    Etiquette8->setLabelFont(forms::font(QStringLiteral("Arial"), 8.25, true, true));
    Etiquette8->setForeColor(bgr(0x0000C0));
    Etiquette8->move(m_d.instructionLeft, 2880, 9495, 375);

    // The error display: the red frame behind "ERREUR", the position line.
    ShapErreur = new Shape(this, Shape::RoundedRectangle);
    ShapErreur->name = QStringLiteral("ShapErreur");
    ShapErreur->setFill(bgr(0x0000FF));
    ShapErreur->setBorderColor(bgr(0x0000FF));
    ShapErreur->move(m_d.shapErreur.left, m_d.shapErreur.top, 1695, 735);
    ShapErreur->setVisible(false);

    EtiErreur = new Label(this, kErreur);
    EtiErreur->name = QStringLiteral("EtiErreur");
    EtiErreur->setAlignment(Align::Center);
    EtiErreur->setWordWrap(true);
    EtiErreur->setLabelFont(forms::font(QStringLiteral("Arial"), 12, true));
    EtiErreur->setForeColor(bgr(0x00FFFF));
    EtiErreur->setBackColor(bgr(0x0000FF));
    EtiErreur->move(m_d.etiErreur.left, m_d.etiErreur.top, 1335, 375);
    EtiErreur->setVisible(false);

    EtiErr2 = new Label(this, kErreurPosition);
    EtiErr2->name = QStringLiteral("EtiErr2");
    EtiErr2->setTransparent(true);
    EtiErr2->setAlignment(Align::Center);
    EtiErr2->setWordWrap(true);
    EtiErr2->setLabelFont(forms::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    EtiErr2->setForeColor(bgr(0xFF0000));
    EtiErr2->move(m_d.etiErr2.left, m_d.etiErr2.top, 2535, 615);
    EtiErr2->setVisible(false);

    // The exit picture.
    Dessin1 = new Image(this);
    Dessin1->name = QStringLiteral("Dessin1");
    Dessin1->setPicture(m_d.exitPicture == ExitPicture::Stop ? pictures::stopSign32() : pictures::doorFin32());
    Dessin1->move(m_d.dessin1.left, m_d.dessin1.top, 480, 480);
    Dessin1->Click = [this] { Dessin1_Click(); };

    // The job labels of the pool, on top of the drawn controls.
    for (const Group& g : m_d.groups) {
        const QString code = QLatin1String(g.code);
        auto& arr = jobLabels(code);
        for (int i = 0; i < int(g.jobs.size()); ++i) {
            const Job& j = g.jobs[size_t(i)];
            auto* l = arr.add(i, new Label(this, QString::fromUtf8(j.caption)));
            l->name = code == QLatin1String("Chef") ? QStringLiteral("EtiMChef")
                      : code == QLatin1String("SEV") ? QStringLiteral("EtiMEV")
                      : code == QLatin1String("ST")  ? QStringLiteral("EtiMT")
                      : code == QLatin1String("SSL") ? QStringLiteral("EtiMSL")
                      : code == QLatin1String("SMS") ? QStringLiteral("EtiMMS")
                      : code == QLatin1String("SC")  ? QStringLiteral("EtiMC")
                                                     : QStringLiteral("EtiM") + code;
            greenLabel(l);
            l->move(j.labelLeft, j.labelTop, m_d.labelWidth, 495);
            l->dragMode = DragMode::Automatic;
            l->setMousePointer(pics::handPointer());
            l->setDragIcon(pics::dragCard());
        }
        arr.DragOver = [this, code](int i, Control* source, float, float, int) { marquer(code, i, source); };
        arr.DragDrop = [this](int, Control* source, float, float) { refuser(source); };
    }

    if (m_d.hasSuivant) {
        ComSuivant = flatButton(this, QStringLiteral("Suivant"));
        ComSuivant->name = QStringLiteral("ComSuivant");
        ComSuivant->move(m_d.suivant.left, m_d.suivant.top, m_d.suivant.width, m_d.suivant.height);
        ComSuivant->Click = [this] { suivant(); };
    }

    // The result frame, over the pool and the top of the chart.
    CadScore = new Frame(this);
    CadScore->name = QStringLiteral("CadScore");
    CadScore->setBackColor(bgr(0xC0C000));
    CadScore->move(m_d.cadScore.left, m_d.cadScore.top, 3615, 2175);
    EtiScore = new Label(CadScore);
    EtiScore->name = QStringLiteral("EtiScore");
    EtiScore->setAlignment(Align::Center);
    EtiScore->setWordWrap(true);
    EtiScore->setLabelFont(windowFont());
    EtiScore->setForeColor(bgr(0x00FFFF));
    EtiScore->setBackColor(bgr(0xFF00FF));
    EtiScore->move(720, 360, 2175, 975);
    CmdRecom = flatButton(CadScore, QStringLiteral("Recommencer"));
    CmdRecom->name = QStringLiteral("CmdRecom");
    CmdRecom->move(240, 1680, 1575, 375);
    CmdRecom->Click = [this] { CmdRecom_Click(); };
    CmdSuite = flatButton(CadScore, QString::fromUtf8(m_d.cmdSuiteCaption));
    CmdSuite->name = QStringLiteral("CmdSuite");
    CmdSuite->move(2160, 1680, 1215, 375);
    CmdSuite->Click = [this] { suivant(); };
}

void ChartWindow::Form_Load() {
    ServiceChoisi.clear();
    IndexChoisi = 0;
    CouleurFond = 0;
    CouleurTexte = 0;
    NbMetiers = qint16(m_d.labelCount());
    NbErreurs = 0;
    NbPlaces = 0;
    EtiErreur->setVisible(false);
    CadScore->setVisible(false);
    ShapErreur->setVisible(false);
}

// A drag passing over a job label: the label under the pointer is the
// dragged one when their captions match (no two labels share one).
void ChartWindow::marquer(const QString& code, int index, Control* source) {
    auto* dragged = dynamic_cast<Label*>(source);
    Label* under = jobLabels(code)[index];
    if (!dragged || !under || under->caption() != dragged->caption()) return;
    CouleurFond = kGreen;
    CouleurTexte = kWhite;
    dragged->setForeColor(bgr(kRed));
    dragged->setBackColor(bgr(kWhite));
    ServiceChoisi = code;
    IndexChoisi = qint16(index);
}

// The colours given back after a failed drop: those of the last marking,
// or the label's own white on green when none has happened yet.
void ChartWindow::rendreCouleurs(Label* dragged) {
    const bool marked = CouleurFond != 0 || CouleurTexte != 0;
    dragged->setForeColor(bgr(marked ? CouleurTexte : kWhite));
    dragged->setBackColor(bgr(marked ? CouleurFond : kGreen));
    dragged->refresh();
}

void ChartWindow::refuser(Control* source) {
    beep();
    if (auto* dragged = dynamic_cast<Label*>(source)) rendreCouleurs(dragged);
}

void ChartWindow::Form_DragDrop(Control* source, float, float) { refuser(source); }

void ChartWindow::juger(const QString& code, int k, Control* source) {
    auto* dragged = dynamic_cast<Label*>(source);
    if (!dragged) return;
    Label* box = boxes(code)[k];
    const Group* g = m_d.group(code);
    if (ServiceChoisi != code || !box->caption().isEmpty()) {
        ErreurService(code);
        finErreur(dragged);
    } else if (g->ordered && k != IndexChoisi) {
        ErreurPosition();
        finErreur(dragged);
    } else {
        box->setCaption(dragged->caption());
        dragged->setVisible(false);
        ++NbPlaces;
    }
    if (NbPlaces == NbMetiers) afficherResultat(code == QLatin1String("Chef"));
}

void ChartWindow::ErreurService(const QString& code) {
    beep();
    // The caption is set at each display, so that only a service error on a
    // box under the technical service reads "ERREUR de SERVICE".
    EtiErreur->setCaption(m_d.serviceCaptionOnST && code == QLatin1String("ST") ? kErreurService : kErreur);
    fitErrorCaption();
    if (m_d.errorStyle == ErrorStyle::Framed) {
        ShapErreur->setVisible(true);
        ShapErreur->refresh();
    }
    EtiErreur->setVisible(true);
    EtiErreur->refresh();
    Pause(m_d.serviceErrorSeconds);
    if (m_d.errorStyle == ErrorStyle::Framed) ShapErreur->setVisible(false);
    EtiErreur->setVisible(false);
}

// "ERREUR de SERVICE" needs two lines: the label then grows downwards to
// show both; "ERREUR" keeps the label's own height.
void ChartWindow::fitErrorCaption() {
    const QFontMetrics fm(EtiErreur->font());
    const int needed = fm.boundingRect(QRect(0, 0, px(1335), 10000), Qt::TextWordWrap | Qt::AlignHCenter,
                                       EtiErreur->displayText()).height();
    EtiErreur->resize(1335, qMax(375, twips(needed + 2)));
}

void ChartWindow::ErreurPosition() {
    beep();
    EtiErreur->setCaption(kErreur);
    fitErrorCaption();
    if (m_d.errorStyle == ErrorStyle::Framed) {
        ShapErreur->setVisible(true);
        ShapErreur->refresh();
    }
    EtiErreur->setVisible(true);
    EtiErreur->refresh();
    EtiErr2->setVisible(true);
    EtiErr2->refresh();
    Pause(m_d.positionErrorSeconds);
    if (m_d.errorStyle == ErrorStyle::Framed) ShapErreur->setVisible(false);
    EtiErreur->setVisible(false);
    EtiErr2->setVisible(false);
}

void ChartWindow::finErreur(Label* dragged) {
    rendreCouleurs(dragged);
    ++NbErreurs;
}

QString ChartWindow::scoreText(int errors, bool chef) {
    const QString cr = QStringLiteral("\r");
    const QString lead = chef ? QString() : cr;
    if (errors == 0) return lead + QStringLiteral("Aucune erreur !") + cr + cr + QStringLiteral("EXCELLENT");
    if (errors == 1) return cr + QStringLiteral("1 seule erreur !") + cr + cr + QStringLiteral("PAS MAL");
    return lead + QLatin1Char(' ') + QString::number(errors) + QStringLiteral(" erreurs") + cr + cr +
           QStringLiteral("PEUT MIEUX FAIRE !");
}

void ChartWindow::afficherResultat(bool chef) {
    CadScore->setVisible(true);
    EtiScore->setVisible(true);
    EtiScore->setCaption(scoreText(NbErreurs, chef));
    if (NbErreurs == 0) {
        switch (m_d.recomAtZero) {
        case RecomAtZero::Hidden: CmdRecom->setVisible(false); break;
        case RecomAtZero::Unchanged: break;
        case RecomAtZero::HiddenUnlessChef:
            if (!chef) CmdRecom->setVisible(false);
            break;
        }
    } else {
        CmdRecom->setVisible(true);
    }
    CmdSuite->setVisible(true);
}

void ChartWindow::CmdRecom_Click() {
    EtiErreur->setVisible(false);
    CadScore->setVisible(false);
    EtiScore->setVisible(false);
    CmdRecom->setVisible(false);
    CmdSuite->setVisible(false);
    for (const Group& g : m_d.groups) {
        const QString code = QLatin1String(g.code);
        for (Label* l : jobLabels(code).items()) {
            l->setForeColor(bgr(kWhite));
            l->setBackColor(bgr(kGreen));
            l->setVisible(true);
        }
        for (Label* b : boxes(code).items()) b->setCaption(QString());
    }
    NbErreurs = 0;
    NbPlaces = 0;
}

// "Suivant" and "Continuer": the next window, once this one is unloaded;
// on the last window "Quitter" ends the program.
void ChartWindow::suivant() {
    if (m_d.lastWindow) {
        Program::end();
        return;
    }
    unload();
    showNext();
}

void ChartWindow::Dessin1_Click() {
    if (m_d.exitPicture == ExitPicture::Fin) {
        Program::end();
        return;
    }
    if (msgBox(QStringLiteral("Veux-tu vraiment quitter avant la fin ?"), MsgButtons::YesNo, QStringLiteral("Abandon"),
               MsgIcon::Question) == MsgResult::Yes)
        Program::end();
}

} // namespace organigramme
