// The interests questionnaire: identification, 40 statements, 40 job
// pictures, 20 choices among three jobs, the results chart with the family
// descriptions, and the three report pages that are previewed and printed.
#pragma once

#include "forms/design.h"
#include "questionnaire/program.h"
#include "refdb/refdb.h"
#include "shell/activity.h"

#include <array>

namespace quest {

// The title of the questionnaire's questions and warnings.
inline const QString kTitre = QString::fromUtf8("Questionnaire d'intérêts");

// What the stages hand on to one another: the code module Module1.
struct ProgramState {
    QString Chemin;
    int ScoreCOM = 0, ScoreHYG = 0, ScoreAGR = 0, ScoreBA1 = 0, ScoreBA2 = 0, ScoreMA1 = 0, ScoreMA2 = 0,
        ScoreALI = 0, ScoreREP = 0, ScoreSOI = 0;
    QString Sexe;     // "", "Garcon" or "Fille"
    QString Prenom;
    quint8 NumFamille = 0;
    std::array<QString, 11> IntituleFamille, DescriptionFamille, MetiersFamille;
    // Answer lists: items in slots 1 up to their count, slot 0 never filled.
    std::array<QString, 41> ActivBeaucoup, ActivUnPeu, ActivPasDuTout, ActivSaisPas;
    int NbBeaucoup = 0, NbUnPeu = 0, NbPasDuTout = 0, NbSaisPas = 0;
    std::array<QString, 41> MetierOui, MetierNon, MetierSaisPas;
    int NbOui = 0, NbNon = 0, NbMetierSaisPas = 0;
    std::array<QString, 21> MetierChoisi, MetiersAutres;
    QString NumChoix;

    // Everything empty and 0, as at the program's start.
    void reset() { *this = ProgramState(); }

    // The score of a family code (exact comparison with COM, HYG, AGR, BA1,
    // BA2, MA1, MA2, ALI, REP, SOI in this order); null for any other text.
    int* score(const QString& code);
    // Adds (or takes back) points; a code of no family changes nothing, and
    // no score goes below 0.
    void addPoints(const QString& code, int points);
    void clearScores();
    // The ten scores in the order COM HYG AGR BA1 BA2 MA1 MA2 ALI REP SOI.
    std::array<int, 10> scores() const;
    void setScores(const std::array<int, 10>& s);
    // The ten scores in chart order (AGR BA1 BA2 MA1 MA2 REP ALI HYG SOI COM).
    std::array<int, 10> chartScores() const;
};
inline ProgramState& Module1 = shell::sharedState<ProgramState>();

// The chart rule of the results and of the first report page: the scale is
// the best score, 10 below 5; a bar is Int(score / scale * 6140) twips, and
// never below 0.
std::array<int, 10> barWidths(const std::array<int, 10>& chartScores);

// "5 mars 2004" in the system's language.
QString reportDate(const QDate& d);

// The warning box of the statements and the job pictures ("ATTENTION",
// Yes and No): its own lines, then "Veux-tu reprendre au début ?" and
// "Clique sur OUI pour recommencer ou NON pour continuer.", one a line;
// true when the pupil chooses to start again.
bool reprendreAuDebut(const QStringList& lines);

// Opens the database of the program's folder.
refdb::Connection openBase();
// The picture file a job table names, from the Images folder of `Chemin`
// (the windows' `CheminImages`); a missing or unreadable file (or no name)
// stops the program naming it.
QPixmap jobPictureFile(const refdb::Value& image);

class FrmIdent : public forms::Form {
public:
    FrmIdent();
    forms::ControlArray<forms::Label> LabIdent;
    forms::TextBox* TxbNom = nullptr;
    forms::CommandButton* CmdSuite = nullptr;
    forms::Label* LabConsi = nullptr;
    forms::Image* ImaPtiRat = nullptr;

protected:
    void design() override;

private:
    void LabIdent_Click(int index);
    void CmdSuite_Click();
};

class FrmQuest : public forms::Form {
public:
    FrmQuest();
    forms::Label* LabQuest = nullptr;
    forms::Label* LabNumItem = nullptr;
    forms::Label* LabTotItem = nullptr;
    forms::ControlArray<forms::Label> LabReponse;
    forms::Label* LabSaisPas = nullptr;
    forms::ControlArray<forms::Image> PicSmiley;
    forms::Label* LabRectif = nullptr;
    forms::Label* LabConsi = nullptr;
    forms::Image* ImaPtiRat = nullptr;
    forms::CommandButton* CmdQuit = nullptr;

    int NumItem = 0;
    int DernierPoints = 0;
    int CptPasDuTout = 0;
    int CptSaisPas = 0;
    QString DerniereRep;

protected:
    void design() override;
    void Form_Load() override;
    void Form_Unload() override;
    void Form_MouseMove(int, int, float, float) override;

private:
    void LabReponse_Click(int index);
    void LabSaisPas_Click();
    void LabRectif_Click();
    void CompterPoints(const QString& answer);
    bool Avertir(const QString& firstLine);
    void Recommencer();
    void Suivante();
    void showNumber();
    refdb::Connection cnBase;
    refdb::Recordset rsBase;
};

class FrmMetier : public forms::Form {
public:
    FrmMetier();
    forms::Image* PicMetier = nullptr;
    forms::Label* LabMetier = nullptr;
    forms::Label* LabNumImage = nullptr;
    forms::Label* LabTotImage = nullptr;
    forms::ControlArray<forms::Label> LabReponse;
    forms::Label* LabRectif = nullptr;
    forms::CommandButton* CmdQuit = nullptr;

    int NumImage = 0;
    int DernierPoints = 0;
    int CptNon = 0;
    int CptSaisPas = 0;
    QString DerniereRep;
    std::array<int, 10> SauvScore{};

protected:
    void design() override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    void LabReponse_Click(int index);
    void LabRectif_Click();
    // Files and scores the answer; false when the stage was restarted.
    bool TraiterReponse(const QString& answer);
    void Recommencer();
    void showJob();
    refdb::Connection cnBase;
    refdb::Recordset rsBase;
};

class FrmMetier2 : public forms::Form {
public:
    FrmMetier2();
    forms::ControlArray<forms::Image> ImaMetier;
    forms::ControlArray<forms::Label> LabMetier;
    forms::Label* LabNumSerie = nullptr;
    forms::Label* LabTotSerie = nullptr;
    forms::Label* LabRectif = nullptr;
    forms::CommandButton* CmdQuit = nullptr;

    int NumSerie = 0;
    std::array<QString, 4> CategMetier;
    quint8 DernierChoix = 0;

protected:
    void design() override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    void ImaMetier_Click(int index);
    void LabRectif_Click();
    void AjouterPointsFamille(quint8 index);
    void RetirerPointsFamille(quint8 index);
    void AfficherSerie();
    refdb::Connection cnBase;
    refdb::Recordset rsBase;
    bool m_hasCategorie = false;
};

class FrmResultat : public forms::Form {
public:
    FrmResultat();
    forms::ControlArray<forms::Label> LabResult;
    forms::ControlArray<forms::Label> LabFamille;
    forms::Label* LabConsi = nullptr;
    forms::Image* Image1 = nullptr;
    forms::ControlArray<forms::CommandButton> CmdImprim;
    forms::ControlArray<forms::PictureBox> PicImpr;
    forms::CommandButton* CmdQuit = nullptr;

protected:
    void design() override;
    void Form_Load() override;

private:
    void CmdImprim_Click(int index);
    void imprimerTout();
    bool m_printing = false;
};

class FrmDescription : public forms::Form {
public:
    FrmDescription();
    forms::Label* LabFamille = nullptr;
    forms::Label* LabDescription = nullptr;
    forms::Label* LabMetier = nullptr;
    forms::CommandButton* CmdOK = nullptr;

protected:
    void design() override;
    void Form_Load() override;
};

// The three report pages: one design, with the differences of each page.
struct PageDesign {
    int number;                 // 1, 2, 3
    QSize sheet;                // design client size, twips
    QRect imprim, suite, retour;  // suite empty on page 3
    QPoint notice;              // FraMessImpr
    int dateTop;
};
const PageDesign& pageDesign(int number);

class ReportPage : public forms::Form {
public:
    explicit ReportPage(int number);
    const PageDesign& page() const { return m_page; }

    forms::ControlArray<forms::Image> Image1;
    forms::Label* LabPrenom = nullptr;
    forms::Label* LabDate = nullptr;
    forms::CommandButton* CmdImprim = nullptr;
    forms::CommandButton* CmdSuite = nullptr;
    forms::CommandButton* CmdRetour = nullptr;
    forms::Frame* FraMessImpr = nullptr;
    forms::Label* LabMessImpr = nullptr;

    // The page as it is printed: its content at full size, whatever the
    // screen shows, without the buttons and the notice.
    QImage pageImage();
    // Hides the page's buttons ("Imprimer cette page", "Retour", "Suite >>").
    void hideButtons();

protected:
    void design() override;
    void Form_Load() override;
    // The page's own controls, after the common frame.
    virtual forms::Rows pageRows() = 0;
    // The page's own content, after the header texts.
    virtual void remplir() = 0;
    // The next page's preview (pages 1 and 2).
    virtual void suite() {}

private:
    void CmdImprim_Click();
    void showButtons();
    PageDesign m_page;
    bool m_printing = false;
};

class FrmImpr : public ReportPage {
public:
    FrmImpr();
    forms::Shape* Shape1 = nullptr;
    forms::ControlArray<forms::Label> LabTitrInter;
    forms::ControlArray<forms::Line> Line1;
    forms::ControlArray<forms::Label> LabFamille;
    forms::ControlArray<forms::Label> LabResult;
    forms::Label* LabCommentaire = nullptr;

protected:
    forms::Rows pageRows() override;
    void remplir() override;
    void suite() override;

private:
    refdb::Connection cnBase;
    refdb::Recordset rsBase;
};

class FrmImpr2 : public ReportPage {
public:
    FrmImpr2();
    forms::Label* LabTitr = nullptr;
    forms::Shape* Shape1 = nullptr;
    forms::Label* LabReponse1 = nullptr;
    forms::Label* LabReponse2 = nullptr;
    forms::Label* LabReponse3 = nullptr;

protected:
    forms::Rows pageRows() override;
    void remplir() override;
    void suite() override;
};

class FrmImpr3 : public ReportPage {
public:
    FrmImpr3();
    forms::Label* LabTitr = nullptr;
    forms::ControlArray<forms::Shape> Shape1;
    forms::ControlArray<forms::Label> LabReponse;

protected:
    forms::Rows pageRows() override;
    void remplir() override;
};

// A list block of the report: the heading, then one line per slot from 0 to
// the count, or the placeholder when the count is 0.
QString listBlock(const QString& heading, const QString* items, int count, const QString& none);

// The program's introduction and first window.
shell::Activity activity();

} // namespace quest
