// The activity shell: the full-screen backdrop FrmFond, the introduction
// dialog FrmIntro, and the run of an activity program.
#pragma once

#include "assets/record.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/program.h"
#include "shell/program.h"

#include <functional>

namespace shell {

// What an activity program gives the shell.
struct Activity {
    QString program;                   // its record's name (kProgram)
    pics::IntroLayout intro;                 // its record's introduction dialog
    QString introText;                 // LabInfo's caption
    std::function<void()> saveChemin;  // run first by the dialog's load, where the program keeps Chemin
    std::function<void()> showFirstWindow;  // shows the first window modally
};

class FrmFond : public forms::Form {
public:
    FrmFond();
    // What the backdrop's load runs once it is shown: the modal run.
    std::function<void()> run;
    // The launcher's backdrop: design size and centred start.
    void setLauncherDesign();

protected:
    void Form_Load() override;
    void paintPicture(QPainter& p) override;
    // The pupil cannot close the backdrop (it has no frame; a window
    // manager's close key does nothing either).
    void Form_CloseBox() override {}
};

class FrmIntro : public forms::Form {
public:
    FrmIntro();
    void setActivity(const Activity& a);
    forms::Label* LabInfo = nullptr;
    forms::CommandButton* CmdOK = nullptr;
    forms::CommandButton* CmdAnnul = nullptr;

protected:
    void design() override;
    void Form_Load() override;

private:
    Activity m_activity;
};

// Runs an activity: backdrop, introduction, first window; returns when the
// run is over (the program then ends).
void runActivity(const Activity& a);
// Backdrop, then `menu` shown modally; the program ends when it returns
// (the launcher and the job dictionary).
void runWithMenu(const std::function<void()>& showMenu, bool launcherDesign);

// The common quit question; true on Yes.
bool confirmQuit(const QString& title);
extern const QString kQuitQuestion;

// Runs a whole program from main().
int activityMain(int argc, char** argv, const QString& program, const std::function<Activity()>& make);

} // namespace shell
