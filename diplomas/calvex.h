// The diploma browser: the mode, family and sector choosers, the three
// diploma lists (by type, by family, by sector) and the diploma sheet.
#pragma once

#include "refdb/refdb.h"
#include "shell/activity.h"
#include "shell/kit.h"

#include <QStringList>
#include <memory>

class QScrollBar;

namespace calvex {

inline const QString kProgram = QStringLiteral("Calvex");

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
inline ProgramState Module1;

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
    // By family / by sector only.
    forms::Label* LabTitSecteur = nullptr;
    forms::Label* LabFamille = nullptr;
    forms::Label* LabSecteur = nullptr;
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

// The sheet's text panel: a word-wrapped label that, when its text runs
// past the bottom of the blue panel, shows a scroll bar and scrolls with it
// and with the mouse wheel.
class TextPanel : public forms::Label {
public:
    explicit TextPanel(QWidget* parent);
    // The lowest point (twips, in the window) the text may reach.
    void setBottomLimit(int twips);
    // Whether the text, at its current font and place, needs scrolling.
    bool overflows() const;
    int scrollOffset() const;
    QScrollBar* scrollBar() const { return m_bar; }
    // Lays the scroll bar out again (after a caption, font or place change).
    void relayout();

protected:
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent*) override;

private:
    int visibleHeight() const;
    int textHeight() const;
    int m_bottomLimit = 0;
    QScrollBar* m_bar = nullptr;
};

class FrmFicheDpl : public forms::Form {
public:
    FrmFicheDpl();
    forms::Label* LabTypDpl = nullptr;
    forms::Label* LabIntitule = nullptr;
    TextPanel* LabCommentaire = nullptr;
    forms::ControlArray<forms::Label> LabOption;  // 0..3, the tabs
    forms::Image* ImaKiosque = nullptr;
    forms::ControlArray<forms::Image> ImaPicto;   // 0..17, never shown
    forms::Frame* CadCommad = nullptr;
    forms::Label* EtiCommad = nullptr;
    forms::Timer* Minuterie1 = nullptr;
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
    void ImaKiosque_Click();
    void Minuterie1_Timer();
    void AjusterCommentaire(const QString& text);
    void setCommentaireSize(double points);
    void setCommentaire(const QString& text);
    double m_commentairePoints = 12;
};

// The program's introduction and first window.
shell::Activity activity();

} // namespace calvex
