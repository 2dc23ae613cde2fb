// The chart engine shared by the five workplace windows: a pool of job
// labels to drag onto the empty boxes of an organisation chart, each drop
// judged at once, and a graded result. A window is described as data
// (ChartDescription); the engine makes the window's rows from its
// description and holds all of its behaviour.
#pragma once

#include "organigr1.h"
#include "forms/controls.h"
#include "forms/design.h"
#include "forms/form.h"

#include <QList>
#include <QString>
#include <vector>

namespace organigramme {

// How a window shows a wrong drop.
enum class ErrorStyle {
    Plain,   // "ERREUR" alone (and the position line)
    Framed,  // "ERREUR" on a red rounded frame (and the position line)
};

// What a result with no error does with "Recommencer".
enum class RecomAtZero {
    Hidden,            // always hidden
    Unchanged,         // left as it is
    HiddenUnlessChef,  // hidden, unless the completing drop is on the management box
};

enum class ExitPicture {
    Stop,  // a STOP sign that asks before ending the program
    Fin,   // a door marked FIN that ends the program at once
};

// Positions and sizes in twips.
struct TwipsPoint { int left, top; };
struct TwipsRect { int left, top, width, height; };

// A service box of the chart (a drop on it is refused).
struct ServiceBox {
    const char* caption;  // exact, leading blanks included
    int left, top, width;
};

// One job: its label in the pool and its box in the chart.
struct Job {
    const char* caption;
    int labelLeft, labelTop;
    int boxLeft, boxTop;
    int boxWidth = 0;  // 0: the window's label width
};

// A group: job labels and boxes sharing a code. In an ordered group label
// i belongs in box i; in a free group any label fits any empty box.
struct Group {
    const char* code;  // "Chef", "SEV", "ST", "SSL", "SMS", "SC", "CUI", "HOT", "RES"
    int service;       // index of the service box it hangs under; -1 for "Chef"
    bool ordered;
    std::vector<Job> jobs;
};

// A connecting line of the chart (drawing only).
struct Connector {
    const char* name;  // "Ligne1" ...
    int index;         // index in its line array, -1 for a single line
    int x1, y1, x2, y2;
};

struct ChartDescription {
    const char* formName;       // "FrmClg" ...
    const char* title;          // the workplace's name
    const char* titleName;      // "Etiquette9" (hotel-restaurant: "EtiTitre")
    const char* chefBoxesName;  // "EtiChef" (hotel-restaurant: "EtiSChef")
    int clientWidth, clientHeight;
    TwipsRect titleRect;
    int instructionLeft;        // Etiquette8
    TwipsPoint etiErreur, etiErr2, shapErreur, cadScore;
    bool hasSuivant;
    TwipsRect suivant;          // ComSuivant, when there is one
    TwipsPoint dessin1;
    int labelWidth;             // job labels and boxes
    double serviceFontPoints;   // MS Sans Serif, bold
    ErrorStyle errorStyle;
    int serviceErrorSeconds, positionErrorSeconds;
    bool serviceCaptionOnST;    // "ERREUR de SERVICE" for a service error on an "ST" box
    RecomAtZero recomAtZero;
    const char* cmdSuiteCaption;
    bool lastWindow;            // "Quitter" ends the program
    ExitPicture exitPicture;
    std::vector<ServiceBox> services;
    std::vector<Group> groups;
    std::vector<Connector> lines;

    int labelCount() const;
    const Group* group(const QString& code) const;
};

// The five workplaces, in the order of the chain.
const ChartDescription& collegeChart();
const ChartDescription& mairieChart();
const ChartDescription& hotelChart();
const ChartDescription& chantierChart();
const ChartDescription& magasinChart();
const QList<const ChartDescription*>& allCharts();

// The captions the engine writes.
extern const QString kErreur;           // "ERREUR"
extern const QString kErreurService;    // "ERREUR de SERVICE"
extern const QString kErreurPosition;   // "La position dans le service est inexacte"
extern const QString kInstruction;      // Etiquette8

class ChartWindow : public forms::Form {
public:
    explicit ChartWindow(const ChartDescription& description);
    const ChartDescription& description() const { return m_d; }

    // Window-level state, reset at each load.
    QString ServiceChoisi;    // group code of the label marked last
    qint16 IndexChoisi = 0;   // its index in its group's label array
    qint16 NbErreurs = 0;
    qint16 NbPlaces = 0;
    qint16 NbMetiers = 0;
    quint32 CouleurFond = 0;   // given back after a failed drop
    quint32 CouleurTexte = 0;

    // Job-label arrays, by group.
    forms::ControlArray<forms::Label> EtiMChef, EtiMEV, EtiMT, EtiMSL, EtiMMS, EtiMC, EtiMCUI, EtiMHOT, EtiMRES;
    // Box arrays, by group (the management boxes are EtiChef, or EtiSChef
    // in the hotel-restaurant).
    forms::ControlArray<forms::Label> EtiChef, EtiSChef, EtiSEV, EtiST, EtiSSL, EtiSMS, EtiSC, EtiSCUI, EtiSHOT,
        EtiSRES;
    forms::ControlArray<forms::Label> Service;
    forms::Label* Etiquette9 = nullptr;  // the title (hotel-restaurant: EtiTitre)
    forms::Label* EtiTitre = nullptr;
    forms::Label* Etiquette8 = nullptr;
    forms::Label* EtiErreur = nullptr;
    forms::Label* EtiErr2 = nullptr;
    forms::Shape* ShapErreur = nullptr;
    forms::Frame* CadScore = nullptr;
    forms::Label* EtiScore = nullptr;
    forms::CommandButton* CmdRecom = nullptr;
    forms::CommandButton* CmdSuite = nullptr;
    forms::CommandButton* ComSuivant = nullptr;  // none on the last window
    forms::Image* Dessin1 = nullptr;
    // The connecting lines (Ligne1, Ligne2(0) ...) are drawing only: no
    // member names them.

    forms::ControlArray<forms::Label>& jobLabels(const QString& code);
    forms::ControlArray<forms::Label>& boxes(const QString& code);
    forms::Label* titleLabel() const { return Etiquette9 ? Etiquette9 : EtiTitre; }

    // The graded result for a number of errors; `chef` when the completing
    // drop was on a management box.
    static QString scoreText(int errors, bool chef);

    static constexpr quint32 kGreen = 0x008000, kWhite = 0xFFFFFF, kRed = 0x0000FF;

protected:
    void design() override;
    void Form_Load() override;
    void Form_DragDrop(forms::Control* source, float x, float y) override;
    // Shows the next window of the chain modally (not on the last window).
    virtual void showNext() {}

private:
    forms::Rows rows();
    void marquer(const QString& code, int index, forms::Control* source);
    void refuser(forms::Control* source);
    void juger(const QString& code, int k, forms::Control* source);
    void ErreurService(const QString& code);
    void ErreurPosition();
    void showError(const QString& caption, bool position, int seconds);
    void fitErrorCaption();
    void finErreur(forms::Label* dragged);
    void rendreCouleurs(forms::Label* dragged);
    void afficherResultat(bool chef);
    void CmdRecom_Click();
    void suivant();
    void Dessin1_Click();

    const ChartDescription& m_d;
};

} // namespace organigramme
