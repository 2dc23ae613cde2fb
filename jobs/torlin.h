// The job dictionary: jobs by initial letter, by sector or by family, read
// from METIERS, each opening its job sheet with its documentation locker.
// The menu and the choosers are in torlin.cpp, the two list windows in
// lists.cpp, the sheet in sheet.cpp.
#pragma once

#include "jobs/program.h"
#include "refdb/refdb.h"
#include "shell/activity.h"
#include "shell/kit.h"

#include <memory>

namespace torlin {


// The program-wide texts through which the windows hand the pupil's
// choices on; all empty at start.
struct ProgramState {
    QString Chemin;
    QString TitreMode;
    QString LibSecteur, CodeSecteur;
    QString LibFamille, CodeFamille;
    QString IntituleMetier;
    QString CommentairesMetier;
    QString EtudesMetier;
    QString NumKiosque;
    // Back to the start of a run (tests run the program several times).
    void reset() { *this = ProgramState(); }
};
inline ProgramState& Module1 = shell::sharedState<ProgramState>();

extern const QString kTitreSecteur;  // "Secteur professionnel :"
extern const QString kTitreFamille;  // "Famille professionnelle :"

// The statements the list windows run.
QString statementFamille(const QString& code);
QString statementSecteur(const QString& code);
QString statementLettre(const QString& letter);
QString statementIntitule(const QString& intitule);  // apostrophes doubled

// The menu: the backdrop opens it directly; "Retour" ends the program.
class FrmMenu : public forms::Form {
public:
    FrmMenu();
    forms::ControlArray<forms::Label> LabOption;  // 0..2
    forms::Image* ImaPtiRat = nullptr;
    forms::Label* Etiquette1 = nullptr;
    forms::CommandButton* CmdQuit = nullptr;

protected:
    void design() override;
    void Form_Load() override;

private:
    void LabOption_Click(int index);
};

// The family chooser: ten zones over the family bars.
class FrmChxFamille : public forms::Form {
public:
    FrmChxFamille();
    forms::ControlArray<forms::Label> LabFamille;  // 0..9
    forms::Shape* Shape1 = nullptr;
    forms::Image* ImaPtiRat = nullptr;
    forms::Label* Etiquette1 = nullptr;
    forms::CommandButton* CmdRetour = nullptr;

protected:
    void design() override;

private:
    void LabFamille_Click(int index);
};

// The sector chooser: fifteen zones over the sector bars.
class FrmChxSecteur : public forms::Form {
public:
    FrmChxSecteur();
    forms::ControlArray<forms::Label> LabSecteur;  // 0..14
    forms::Image* ImaPtiRat = nullptr;
    forms::Label* Etiquette1 = nullptr;
    forms::CommandButton* CmdRetour = nullptr;

protected:
    void design() override;

private:
    void LabSecteur_Click(int index);
};

// What both list windows share: the connection, the record set and the
// opening of the job chosen in the list. Both are released at unload.
class JobList : public forms::Form {
public:
    forms::ListBox* ListMetier = nullptr;
    // The connection and the record set of the window, from its load to its
    // unload.
    std::unique_ptr<refdb::Connection> cnBase;
    std::unique_ptr<refdb::Recordset> rsListe;

protected:
    explicit JobList(const forms::WindowSpec& spec) : Form(spec) {}
    // The row of ListMetier, the same in both windows.
    forms::Row listMetier(const QRect& twips);
    void openBase();
    void fillList(const QString& statement);
    void ListMetier_Click();
    void Form_Unload() override;
};

// The jobs of the sector or family chosen in a chooser.
class FrmSecteur : public JobList {
public:
    FrmSecteur();
    forms::Label* LabTitre = nullptr;
    forms::Label* LabSecteur = nullptr;
    forms::Image* ImaPtiRat = nullptr;
    forms::Label* LabConsi = nullptr;
    forms::CommandButton* CmdRetour = nullptr;

protected:
    void design() override;
    void Form_Load() override;
};

// The jobs whose title begins with a letter clicked in the band.
class FrmDico : public JobList {
public:
    FrmDico();
    forms::ControlArray<forms::Label> LabChx;     // 0..17
    forms::Label* LabLettre = nullptr;
    forms::Frame* FraIntro = nullptr;
    forms::ControlArray<forms::Label> LabConsi;   // 0 in FraIntro, 1 under the list
    forms::ControlArray<forms::Image> ImaPtiRat;  // 0 in FraIntro, 1 under the list
    forms::CommandButton* CmdRetour = nullptr;

protected:
    void design() override;
    void Form_Load() override;

private:
    void LabChx_MouseMove(int index);
    void LabChx_Click(int index);
};

// The job sheet: title, description, diplomas and the locker. It keeps its
// instance between jobs.
class FrmFichMet : public forms::Form, public shell::LockerPanel {
public:
    FrmFichMet();
    shell::FitLabel* LabIntitule = nullptr;
    shell::FitLabel* LabComm = nullptr;
    shell::FitLabel* LabDpl = nullptr;
    forms::CommandButton* CmdRetour = nullptr;

protected:
    void design() override;
    void Form_Load() override;
};

// The program's run: the backdrop opens the menu.
void run();

} // namespace torlin
