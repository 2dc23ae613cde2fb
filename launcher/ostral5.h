// The launcher: the main menu with its hot zones, hints and pointing finger,
// the jobs and school menus that start the activity programs, and the
// product information window.
#pragma once

#include "assets/launcher/layout.h"
#include "forms/design.h"
#include "launcher/program.h"
#include "shell/activity.h"

#include <QCoreApplication>
#include <functional>

namespace launcher {


// The launcher's program-wide state.
struct ProgramState {
    // The folder the activity programs are looked up in: the launcher's own
    // (never the search path). Tests point it at a folder of their own.
    std::function<QString()> programsFolder = [] { return QCoreApplication::applicationDirPath(); };
    // Back to the start of a run (tests run the program several times).
    void reset() { *this = ProgramState(); }
};
inline ProgramState& state = shell::sharedState<ProgramState>();

// Starts the activity program `name` (a bare file name) from the programs'
// folder as a separate process, with no argument, in the current folder,
// without waiting for it. When it cannot be started (missing from the
// folder, or not a program that runs), the launcher stops: the failure's
// message names the program and the reason (forms::Failure, shown by
// Program::guard); the programs it started before keep running.
void startProgram(const QString& name);

class FrmMenu : public forms::Form {
public:
    FrmMenu();

    // The hints shown in LabInfo.
    enum class Hint { Invitation, Moi, Ecole, Metier };
    static QString hintText(Hint h);
    static QColor hintColor(Hint h);

    forms::ControlArray<forms::Label> LabZone;   // 0 MOI, 1 L'ECOLE, 2 ET MON METIER, 3 FUTUR
    forms::Shape* Shape1 = nullptr;              // frame around MOI
    forms::Shape* Shape2 = nullptr;              // frame around L'ECOLE
    forms::Shape* Shape3 = nullptr;              // frame around ET MON METIER FUTUR
    forms::ControlArray<forms::Image> ImaDoigt;  // 0 under FUTUR, 1 by L'ECOLE, 2 by MOI
    forms::Label* LabInfo = nullptr;
    forms::Timer* Timer1 = nullptr;
    forms::CommandButton* CmdInfo = nullptr;
    forms::CommandButton* CmdQuit = nullptr;

    // The area whose finger the next tick shows: 1 MOI, 2 L'ECOLE, 3 the job.
    int Etape = 1;

protected:
    void design() override;
    void Form_Load() override;
    void Form_MouseMove(int button, int shift, float x, float y) override;

private:
    void Timer1_Timer();
    void LabZone_MouseMove(int index);
    void LabZone_Click(int index);
    void showHint(Hint h);
    void showFinger(int index);
};

// The two activity menus: option buttons with the icon of the program each
// starts laid over their left end, and "Retour". Each menu is its table of
// options (assets/launcher/layout.h): one button and one icon box a row.
class ActivityMenu : public forms::Form {
public:
    forms::ControlArray<forms::CommandButton> CmdOption;
    forms::CommandButton* CmdRetour = nullptr;
    // The program started by option i; empty for any other index.
    QString programOf(int index) const;

protected:
    // `fontPoints`: the buttons' MS Sans Serif size; 0 for the default font.
    ActivityMenu(const forms::WindowSpec& spec, QList<MenuOption> options, const QRect& retour, double fontPoints);
    // The option buttons and "Retour", in the order of the menu's table.
    forms::Rows buttonRows();
    // The borderless icon boxes `name` of the table's rows, each holding its
    // program's icon.
    forms::Rows iconRows(const QString& name, forms::ControlArray<forms::PictureBox>& boxes);

private:
    void CmdOption_Click(int index);
    QList<MenuOption> m_options;
    QRect m_retour;
    double m_fontPoints;
};

class FrmMenuMetier : public ActivityMenu {
public:
    FrmMenuMetier();
    forms::ControlArray<forms::PictureBox> PictOption;

protected:
    void design() override;
};

class FrmMenuEcole : public ActivityMenu {
public:
    FrmMenuEcole();
    forms::ControlArray<forms::PictureBox> PicOption;

protected:
    void design() override;
};

class FrmInfo : public forms::Form {
public:
    FrmInfo();
    forms::Image* Image1 = nullptr;
    forms::ControlArray<forms::Label> LabInfo;  // 8 "Version :", 9 the date's caption, 10 the purpose
    forms::Label* LabVersion = nullptr;
    forms::Label* LabDateMaj = nullptr;
    forms::CommandButton* Command1 = nullptr;

protected:
    void design() override;
    void Form_Load() override;
};

// The launcher's run: the backdrop, then the main menu; ends when the main
// menu closes.
void run();

} // namespace launcher
