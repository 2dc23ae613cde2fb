// The diploma browser: the mode, family and sector choosers, the three
// diploma lists (by type, by family, by sector) and the diploma sheet.
#pragma once

#include "diplomas/program.h"
#include "refdb/refdb.h"
#include "shell/activity.h"
#include "shell/kit.h"

#include <QStringList>
#include <memory>

namespace calvex {


// The program's public strings, through which the windows hand the pupil's
// choices on. Empty at start; each keeps its last value until overwritten.
struct ProgramState {
    QString Chemin;
    QString TypeDpl;
    QString IntituleDpl;
    QString CommentairesDpl;
    QString MatieresDpl;
    QString SuiteEtudesDpl;
    QString PlusDpl;
    QString KiosqueDpl;
    QString LibFamille;
    QString CodeFamille;
    QString LibSecteur;
    QString CodeSecteur;
    // Back to the start of a run (tests run the program several times).
    void reset() { *this = ProgramState(); }
};
inline ProgramState& Module1 = shell::sharedState<ProgramState>();

// The two levels the lists offer: zone 0 CAP, zone 1 Bac Pro.
struct Level {
    QString word;        // TypeDpl and the level label
    QString queryStart;  // "SELECT * FROM <table>"
};
const Level& level(int index);
constexpr int kLevelCount = 2;

// ---- Mode chooser ----
class FrmChxMode : public forms::Form {
public:
    FrmChxMode();
    forms::ControlArray<forms::Label> LabOption;  // 0 type, 1 family, 2 sector
    forms::Label* LabConsi = nullptr;
    forms::Image* ImaPtitRat = nullptr;
    forms::CommandButton* CmdRetour = nullptr;

protected:
    void design() override;

private:
    void LabOption_Click(int index);
};

// ---- Family chooser ----
class FrmChxFamille : public forms::Form {
public:
    FrmChxFamille();
    forms::ControlArray<forms::Label> LabFamille;  // 0..9
    forms::Label* LabConsi = nullptr;
    forms::Image* ImaPtitRat = nullptr;
    forms::CommandButton* CmdRetour = nullptr;

protected:
    void design() override;

private:
    void LabFamille_Click(int index);
};

// ---- Sector chooser ----
class FrmChxSecteur : public forms::Form {
public:
    FrmChxSecteur();
    forms::ControlArray<forms::Label> LabSecteur;  // 0..14
    forms::Label* LabConsi = nullptr;
    forms::Image* ImaPtitRat = nullptr;
    forms::CommandButton* CmdRetour = nullptr;

protected:
    void design() override;

private:
    void LabSecteur_Click(int index);
};

// ---- The diploma lists: one design, three windows ----

// What sets the three list windows apart.
struct ListVariant {
    enum class Filter { None, Family, Sector };
    Filter filter = Filter::None;
    QRect levelLabel;       // LabDpl, twips
    bool showLevelLabel;    // LabDpl shown after a level choice
    bool capButtons;        // CmdCourants / CmdRares
};

class FrmListeDpl : public forms::Form {
public:
    explicit FrmListeDpl(const ListVariant& variant);
    ~FrmListeDpl() override;

    forms::ControlArray<forms::Label> LabOptDpl;  // 0 CAP, 1 Bac Pro
    forms::ListBox* List1 = nullptr;
    forms::Frame* FraConsi = nullptr;
    forms::Label* LabConsi2 = nullptr;
    forms::Image* ImaPtirat = nullptr;
    forms::ControlArray<forms::Label> LabConsi;   // 0 in the frame, 1 below the list
    forms::Image* ImaPtitRat = nullptr;
    forms::Label* LabDpl = nullptr;
    forms::CommandButton* CmdRetour = nullptr;
    // By family / by sector only; the chosen label is written smaller
    // rather than cut off.
    forms::Label* LabTitSecteur = nullptr;
    shell::FitLabel* LabFamille = nullptr;
    shell::FitLabel* LabSecteur = nullptr;
    // By type only.
    forms::CommandButton* CmdCourants = nullptr;
    forms::CommandButton* CmdRares = nullptr;

    // By type only: the query ChargerListe runs.
    QString SqlListe;
    // Parallel to List1: element i belongs to row i (one more element than rows).
    QStringList TabIntitule, TabCommentaires, TabMatieres, TabSuiteEtudes, TabKiosque;

    const ListVariant& variant() const { return m_variant; }
    // The statement a level choice runs in this window.
    QString levelQuery(int index) const;
    // Whether the record set is open (state 1).
    bool listeOpen() const { return rsListe && rsListe->state() == 1; }

protected:
    void design() override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    void LabOptDpl_Click(int index);
    void CmdCourants_Click();
    void CmdRares_Click();
    void List1_Click();
    void ChargerListe(const QString& sql);

    ListVariant m_variant;
    std::unique_ptr<refdb::Connection> cnBase;
    std::unique_ptr<refdb::Recordset> rsListe;
};

// By type of diploma: every diploma of the level, or the common or rare CAP.
class FrmChxDpl : public FrmListeDpl {
public:
    FrmChxDpl();
};
// By sector: the diplomas of the level in CodeSecteur.
class FrmChxDpl2 : public FrmListeDpl {
public:
    FrmChxDpl2();
};
// By family: the diplomas of the level in CodeFamille.
class FrmChxDpl3 : public FrmListeDpl {
public:
    FrmChxDpl3();
};

// ---- The diploma sheet ----

class FrmFicheDpl : public forms::Form, public shell::LockerPanel {
public:
    FrmFicheDpl();
    forms::Label* LabTypDpl = nullptr;
    forms::Label* LabIntitule = nullptr;
    // The tab's text; a text too long for the blue panel scrolls.
    shell::FitLabel* LabCommentaire = nullptr;
    forms::ControlArray<forms::Label> LabOption;  // 0..3, the tabs
    forms::Label* LabConsi = nullptr;
    forms::Image* ImaPtitRat = nullptr;
    forms::CommandButton* CmdRetour = nullptr;

    // Font size of the text panel, in points.
    double commentairePoints() const;

protected:
    void design() override;
    void Form_Load() override;

private:
    void LabOption_Click(int index);
    void AjusterCommentaire(const QString& text);
    void setCommentaireSize(double points);
    void setCommentaire(const QString& text);
    double m_commentairePoints = 12;
};

// The program's introduction and first window.
shell::Activity activity();

} // namespace calvex
