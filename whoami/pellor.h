// Who am I: guessing a job, then a CAP, from twenty first-person clues each.
// The jobs window and the diplomas window are one design (ClueWindow) with a
// table of what differs (Stage).
#pragma once

#include "assets/whoami/layout.h"
#include "refdb/refdb.h"
#include "shell/activity.h"
#include "whoami/program.h"

#include <QPixmap>
#include <QString>

namespace pellor {

// The code module Module1.
struct ProgramState {
    QString Chemin;  // the current folder when the introduction loads
    void reset() { *this = ProgramState(); }
};
inline ProgramState& Module1 = shell::sharedState<ProgramState>();

// The title of the quit question and of the end messages.
extern const QString kGameTitle;  // "Quel métier ? Quel diplôme ?"
constexpr int kClueCount = 20;

// What differs between the two stage windows.
struct Stage {
    const char* formName;          // "FrmMain", "FrmMain2"
    QPixmap (*picture)();          // the window's picture
    const whoami::StageLayout* layout;
    const char* listName;          // "ListMetier", "ListDpl"
    quint32 listBack, listFore;    // 24-bit, red in the low byte
    double listPoints;             // Arial, bold
    const char* consi0;
    const char* consi1;
    quint32 texteColor;
    bool hasSuite;                 // "Passer  aux diplômes >>"
    const char* clueTable;         // "Metiers_Pellor", "Dpl_Pellor"
    const char* clueQueries[4];    // by the drawn order 1 to 4
    QString (*candidateQuery)(const QString& letter);
    const char* endSecondLine;
    void (*showNext)();            // after the end message or the skip: the next stage, shown modally
};

const Stage& jobsStage();
const Stage& diplomasStage();

// The candidate queries for a letter as typed (apostrophes are doubled here).
QString jobsCandidateQuery(const QString& letter);
QString diplomasCandidateQuery(const QString& letter);
// The first line of the end message for a number of errors.
QString endFirstLine(int errors);

class ClueWindow : public forms::Form {
public:
    explicit ClueWindow(const Stage& stage);

    forms::Label* LabTexte = nullptr;
    forms::Label* LabItem = nullptr;
    forms::ControlArray<forms::Label> LabConsi;
    forms::Image* ImaDoigt = nullptr;
    forms::TextBox* Text1 = nullptr;
    forms::Label* LabAide = nullptr;
    forms::CommandButton* CmdAide = nullptr;
    forms::ListBox* List = nullptr;  // ListMetier or ListDpl
    forms::Image* ImaBon = nullptr;
    forms::Image* ImaMauvais = nullptr;
    forms::Timer* Timer1 = nullptr;
    forms::CommandButton* CmdSuite = nullptr;  // the jobs window only
    forms::CommandButton* CmdAnnul = nullptr;

    refdb::Connection cnBase;
    refdb::Recordset RsQuestions;
    refdb::Recordset rsListe;
    QString BonneReponse;
    int NumItem = 0;
    int NbErreurs = 0;
    QString Lettre;
    QString SqlListe;

protected:
    void design() override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    void Text1_KeyDown(int& keyCode, int shift);
    void Text1_Change();
    void List_Click();
    void Timer1_Timer();
    void CmdAide_Click();
    void CmdSuite_Click();
    void CmdAnnul_Click();
    void showClue();
    void restartHelpDelay();
    void goOn();
    const Stage& m_stage;
};

class FrmMain : public ClueWindow {
public:
    FrmMain();
};

class FrmMain2 : public ClueWindow {
public:
    FrmMain2();
};

// The program's introduction and first window.
shell::Activity activity();

} // namespace pellor
