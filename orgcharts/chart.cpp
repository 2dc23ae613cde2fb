/*
 * Builds an organisation-chart drag-and-drop exercise window from a ChartDescription and runs it.
 * rows() turns the description's groups, services, title, score frame and connector lines into
 * controls, and the constructor wires each group's drag events to marquer, refuser and juger.
 * Dragging over a job label records its group code and index in ServiceChoisi and IndexChoisi;
 * dropping on a box is judged against that record, either placing the caption or showing a timed
 * error and counting it. Once NbPlaces reaches NbMetiers the score frame appears, CmdRecom resets
 * the round, and suivant or Dessin1 moves on or ends. Form_Load must run before play, since it
 * zeroes the counters and sets NbMetiers.
 */
#include "chart.h"

#include "assets/common/pictures.h"
#include "assets/orgcharts/pictures.h"
#include "forms/program.h"
#include "forms/services.h"
#include "organigr1.h"
#include "shell/activity.h"

using namespace forms;

namespace organigramme {

const QString kErreur = QStringLiteral("ERREUR");
const QString kErreurService = QStringLiteral("ERREUR de SERVICE");
const QString kErreurPosition = QStringLiteral("La position dans le service est inexacte");
const QString kInstruction = QString::fromUtf8(
    "A l'aide de la souris (en maintenant le bouton gauche appuyé), déplace et repose les métiers dans "
    "l'organigramme dans l'ordre des responsabilités lorsque les rectangles sont reliés");

// Form_Load uses this sum as the number of placements that finishes the round; for example, groups
// of 3 and 4 jobs give 7.
int ChartDescription::labelCount() const {
    int n = 0;
    for (const Group& g : groups) n += int(g.jobs.size());
    return n;
}

// Linear search returning the first group whose code matches, or nullptr when none does.
const Group* ChartDescription::group(const QString& code) const {
    for (const Group& g : groups)
        if (QLatin1String(g.code) == code) return &g;
    return nullptr;
}

namespace {

// The job-label array and the box array of each group code.
struct GroupArrays {
    const char* code;
    const char* labels;
    const char* boxes;  // the management boxes: as the window's description names them
    // Pointers to ChartWindow members. jobLabels and boxes dereference them on `this`, so one
    // table serves every window.
    ControlArray<Label> ChartWindow::*labelArray;
    ControlArray<Label> ChartWindow::*boxArray;
};

// Nine codes. The labels and boxes strings are the control names rows() gives the controls it
// builds.
const GroupArrays kGroupArrays[] = {
    {"Chef", "EtiMChef", "EtiChef", &ChartWindow::EtiMChef, &ChartWindow::EtiChef},
    {"SEV", "EtiMEV", "EtiSEV", &ChartWindow::EtiMEV, &ChartWindow::EtiSEV},
    {"ST", "EtiMT", "EtiST", &ChartWindow::EtiMT, &ChartWindow::EtiST},
    {"SSL", "EtiMSL", "EtiSSL", &ChartWindow::EtiMSL, &ChartWindow::EtiSSL},
    {"SMS", "EtiMMS", "EtiSMS", &ChartWindow::EtiMMS, &ChartWindow::EtiSMS},
    {"SC", "EtiMC", "EtiSC", &ChartWindow::EtiMC, &ChartWindow::EtiSC},
    {"CUI", "EtiMCUI", "EtiSCUI", &ChartWindow::EtiMCUI, &ChartWindow::EtiSCUI},
    {"HOT", "EtiMHOT", "EtiSHOT", &ChartWindow::EtiMHOT, &ChartWindow::EtiSHOT},
    {"RES", "EtiMRES", "EtiSRES", &ChartWindow::EtiMRES, &ChartWindow::EtiSRES},
};

// A code missing from kGroupArrays throws Failure naming it. Because the constructor and rows()
// call this for every group, such a description fails when the window is built.
const GroupArrays& arraysOf(const QString& code) {
    for (const GroupArrays& g : kGroupArrays)
        if (QLatin1String(g.code) == code) return g;
    throw Failure("Groupe inconnu : " + code.toStdString());
}

// Height of every job label, box and service label, in the same units as the .at positions.
constexpr int kBoxHeight = 495;

// A job label or a box: white on green, bordered, centred and wrapped, in
// the window's font.
Row greenLabel(const QString& name) {
    return label(name).border().centred().wrap().font(kMsSansSerif, 8.25, Bold)
        .fore(ChartWindow::kWhite).back(ChartWindow::kGreen);
}

// A button drawn flat, in the window-background colour.
Row flatButton(const QString& name) { return button(name).flat().back(SysColor::WindowBackground); }

} // namespace

// Only drops on boxes are judged. Drops on service labels or job labels go to refuser, which beeps
// and restores colours without counting an error.
ChartWindow::ChartWindow(const ChartDescription& description)
    : Form({.icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::FixedSingle,
            .client = {description.clientWidth, description.clientHeight},
            .picture = orgcharts::pictures::background()}),
      m_d(description) {
    setObjectName(QLatin1String(m_d.formName));
    setFont(forms::font(kMsSansSerif, 8.25, true));
    Service.DragDrop = [this](int, Control* source, float, float) { refuser(source); };
    for (const Group& g : m_d.groups) {
        const QString code = QLatin1String(g.code);
        // code is captured by value, so each group's handlers keep their own code after the loop
        // moves on.
        jobLabels(code).DragOver = [this, code](int i, Control* source, float, float, int) {
            marquer(code, i, source);
        };
        jobLabels(code).DragDrop = [this](int, Control* source, float, float) { refuser(source); };
        boxes(code).DragDrop = [this, code](int k, Control* source, float, float) { juger(code, k, source); };
    }
}

// Throws through arraysOf for a code outside kGroupArrays.
ControlArray<Label>& ChartWindow::jobLabels(const QString& code) { return this->*arraysOf(code).labelArray; }

ControlArray<Label>& ChartWindow::boxes(const QString& code) {
    // The Chef boxes live in EtiSChef instead of the table's EtiChef when the description names
    // them so. This matches the name rows() picks for the Chef boxes.
    if (code == QLatin1String("Chef") && QLatin1String(m_d.chefBoxesName) == QLatin1String("EtiSChef")) return EtiSChef;
    return this->*arraysOf(code).boxArray;
}

void ChartWindow::design() { build(*this, rows()); }

// The window's controls in the order of the engine's control table, each
// read from the window's description; the red frame is made before
// "ERREUR" so that it lies behind it.
Rows ChartWindow::rows() {
    Rows rows;
    for (const Group& g : m_d.groups) {
        const QString code = QLatin1String(g.code);
        // Each label's control index is its position in the group's jobs, which is the index
        // marquer later stores in IndexChoisi.
        for (int i = 0; i < int(g.jobs.size()); ++i) {
            const Job& j = g.jobs[size_t(i)];
            rows.push_back(greenLabel(QLatin1String(arraysOf(code).labels)).index(i)
                               .at(j.labelLeft, j.labelTop, m_d.labelWidth, kBoxHeight)
                               .caption(QString::fromUtf8(j.caption))
                               .pointer(common::pictures::handPointer()).dragged(common::pictures::dragCard()).in(jobLabels(code)));
        }
    }
    for (const Group& g : m_d.groups) {
        const QString code = QLatin1String(g.code);
        const QString name = code == QLatin1String("Chef") ? QLatin1String(m_d.chefBoxesName)
                                                           : QLatin1String(arraysOf(code).boxes);
        for (int i = 0; i < int(g.jobs.size()); ++i) {
            const Job& j = g.jobs[size_t(i)];
            // A zero boxWidth falls back to the shared label width; for example, boxWidth 0 with
            // labelWidth 1800 gives 1800.
            rows.push_back(greenLabel(name).index(i)
                               .at(j.boxLeft, j.boxTop, j.boxWidth ? j.boxWidth : m_d.labelWidth, kBoxHeight)
                               .in(boxes(code)));
        }
    }
    for (int i = 0; i < int(m_d.services.size()); ++i) {
        const ServiceBox& s = m_d.services[size_t(i)];
        rows.push_back(label("Service").index(i).at(s.left, s.top, s.width, kBoxHeight)
                           .caption(QString::fromUtf8(s.caption)).border().centred().wrap()
                           .font(kMsSansSerif, m_d.serviceFontPoints, Bold).fore(0x00C0C0).back(0x800080)
                           .in(Service));
    }
    const TwipsRect& t = m_d.titleRect;
    // The description's title name decides which member, EtiTitre or Etiquette9, receives the
    // title label.
    const bool etiTitre = QLatin1String(m_d.titleName) == QLatin1String("EtiTitre");
    rows.insert(rows.end(), {
        label(QLatin1String(m_d.titleName)).at(t.left, t.top, t.width, t.height)
            .caption(QString::fromUtf8(m_d.title)).border().centred().wrap()
            .font(kArial, 14.25, Bold).fore(0xC00000).back(0x80FFFF).to(etiTitre ? EtiTitre : Etiquette9),
        label("Etiquette8").at(m_d.instructionLeft, 2880, 9495, 375).caption(kInstruction)
            .transparent().centred().wrap().font(kArial, 8.25, Bold | Italic).fore(0x0000C0).to(Etiquette8),
        shape("ShapErreur").at(m_d.shapErreur.left, m_d.shapErreur.top, 1695, 735).shape(Shape::RoundedRectangle)
            .fill(0x0000FF).borderColor(0x0000FF).hidden().to(ShapErreur),
        label("EtiErreur").at(m_d.etiErreur.left, m_d.etiErreur.top, 1335, 375).caption(kErreur).centred().wrap()
            .font(kArial, 12, Bold).fore(0x00FFFF).back(0x0000FF).hidden().to(EtiErreur),
        label("EtiErr2").at(m_d.etiErr2.left, m_d.etiErr2.top, 2535, 615).caption(kErreurPosition)
            .transparent().centred().wrap().font(kMsSansSerif, 9.75, Bold).fore(0xFF0000).hidden().to(EtiErr2),
        frame("CadScore").at(m_d.cadScore.left, m_d.cadScore.top, 3615, 2175).back(0xC0C000).to(CadScore),
        label("EtiScore").inside("CadScore").at(720, 360, 2175, 975).centred().wrap()
            .font(kMsSansSerif, 8.25, Bold).fore(0x00FFFF).back(0xFF00FF).to(EtiScore),
        flatButton("CmdRecom").inside("CadScore").at(240, 1680, 1575, 375).caption(QStringLiteral("Recommencer"))
            .onClick([this] { CmdRecom_Click(); }).to(CmdRecom),
        flatButton("CmdSuite").inside("CadScore").at(2160, 1680, 1215, 375)
            .caption(QString::fromUtf8(m_d.cmdSuiteCaption)).onClick([this] { suivant(); }).to(CmdSuite),
    });
    // ComSuivant exists only when the description asks for it, and it calls suivant just like
    // CmdSuite.
    if (m_d.hasSuivant) {
        const TwipsRect& r = m_d.suivant;
        rows.push_back(flatButton("ComSuivant").at(r.left, r.top, r.width, r.height)
                           .caption(QStringLiteral("Suivant")).onClick([this] { suivant(); }).to(ComSuivant));
    }
    // exitPicture also decides, in Dessin1_Click, whether a click ends the program at once or asks
    // first.
    rows.push_back(image("Dessin1").at(m_d.dessin1.left, m_d.dessin1.top, 480, 480)
                       .picture(m_d.exitPicture == ExitPicture::Stop ? orgcharts::pictures::stopSign32() : orgcharts::pictures::doorFin32())
                       .onClick([this] { Dessin1_Click(); }).to(Dessin1));
    for (const Connector& c : m_d.lines)
        rows.push_back(line(QLatin1String(c.name)).index(c.index).points(c.x1, c.y1, c.x2, c.y2)
                           .fore(SysColor::WindowText));
    return rows;
}

// Zero in both colour fields means no marking has happened since load, which rendreCouleurs relies
// on.
void ChartWindow::Form_Load() {
    ServiceChoisi.clear();
    IndexChoisi = 0;
    CouleurFond = 0;
    CouleurTexte = 0;
    // The round ends when this many drops have succeeded.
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
    // Does nothing when the source is not a label, there is no label at that index, or the
    // captions differ, so the previous marking stands.
    if (!dragged || !under || under->caption() != dragged->caption()) return;
    CouleurFond = kGreen;
    CouleurTexte = kWhite;
    dragged->setForeColor(bgr(kRed));
    dragged->setBackColor(bgr(kWhite));
    // Records what juger will compare the next drop against.
    ServiceChoisi = code;
    IndexChoisi = qint16(index);
}

// The colours given back after a failed drop: those of the last marking,
// or the label's own white on green when none has happened yet.
void ChartWindow::rendreCouleurs(Label* dragged) {
    // Both fields zero means no marker has run since Form_Load or Load; CmdRecom_Click does not
    // clear them.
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

// The drop is checked in three steps. A drop on another group's box, or on a box that already has
// a caption, is a service error. In a group marked ordered, a drop on a box whose index differs
// from the marked label's is a position error; for example, SEV label 2 dropped on SEV box 1.
// Otherwise the caption moves into the box, the label is hidden and NbPlaces grows by one.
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
    // Checked after every drop, but only a successful placement changes NbPlaces. chef tells
    // whether the finishing drop landed on a Chef box.
    if (NbPlaces == NbMetiers) {
        // Input given during an error's pause, before the result was ever
        // shown, must not press its buttons.
        endOfStage();
        afficherResultat(code == QLatin1String("Chef"));
    }
}

void ChartWindow::ErreurService(const QString& code) {
    // The caption is set at each display, so that only a service error on a
    // box under the technical service reads "ERREUR de SERVICE".
    showError(m_d.serviceCaptionOnST && code == QLatin1String("ST") ? kErreurService : kErreur, false,
              m_d.serviceErrorSeconds);
}

// A wrong rank shows plain "ERREUR" plus the position line.
void ChartWindow::ErreurPosition() { showError(kErreur, true, m_d.positionErrorSeconds); }

// A beep, then "ERREUR" (in the framed style on its red frame) and, for a
// wrong rank, the position line, each repainted before the pause holds
// them on screen; then hidden again.
void ChartWindow::showError(const QString& caption, bool position, int seconds) {
    // Pause blocks for the given seconds while the error stays shown. EtiErr2 is hidden afterwards
    // even when it was never shown.
    beep();
    EtiErreur->setCaption(caption);
    fitErrorCaption();
    const bool framed = m_d.errorStyle == ErrorStyle::Framed;
    if (framed) {
        ShapErreur->setVisible(true);
        ShapErreur->refresh();
    }
    EtiErreur->setVisible(true);
    EtiErreur->refresh();
    if (position) {
        EtiErr2->setVisible(true);
        EtiErr2->refresh();
    }
    Pause(seconds);
    if (framed) ShapErreur->setVisible(false);
    EtiErreur->setVisible(false);
    EtiErr2->setVisible(false);
}

// "ERREUR de SERVICE" needs two lines: the label then grows downwards to
// show both; "ERREUR" keeps the label's own height.
void ChartWindow::fitErrorCaption() {
    // Measures the wrapped caption's height in pixels at the label's 1335 width, then converts it
    // back with a 2-pixel margin and a floor of 375.
    const QFontMetrics fm(EtiErreur->font());
    const int needed = fm.boundingRect(QRect(0, 0, px(1335), 10000), Qt::TextWordWrap | Qt::AlignHCenter,
                                       EtiErreur->displayText()).height();
    EtiErreur->resize(1335, qMax(375, twips(needed + 2)));
}

void ChartWindow::finErreur(Label* dragged) {
    rendreCouleurs(dragged);
    ++NbErreurs;
}

// "\r" separates lines. chef drops the leading blank line for zero or several errors, while one
// error always starts with it. For example, 3 errors off the Chef group give "\r 3 erreurs\r\rPEUT
// MIEUX FAIRE !".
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
    // With no errors, the description's recomAtZero decides whether Recommencer stays visible.
    // After any error it is always shown.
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

// Restores every job label to white on green, empties every box and zeroes both counters.
// ServiceChoisi and the marking colours are kept.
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
    // The current window is unloaded before the next one is shown.
    unload();
    showNext();
}

void ChartWindow::Dessin1_Click() {
    // The door picture ends the program at once; the stop sign asks first and ends only on Yes.
    if (m_d.exitPicture == ExitPicture::Fin) {
        Program::end();
        return;
    }
    if (msgBox(shell::kQuitQuestion, MsgButtons::YesNo, QStringLiteral("Abandon"), MsgIcon::Question) == MsgResult::Yes)
        Program::end();
}

} // namespace organigramme
