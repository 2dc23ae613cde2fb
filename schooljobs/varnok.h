// The school jobs: the twelve adults of a middle school dragged onto the
// descriptions of their jobs, in two stages of six.
#pragma once

#include "schooljobs/program.h"
#include "shell/activity.h"

namespace varnok {

class FrmMain : public forms::Form {
public:
    FrmMain();

    forms::ControlArray<forms::Image> ImaPerso;     // 0..11, one per person
    forms::ControlArray<forms::Label> LabPerso;     // 0..11
    forms::ControlArray<forms::Label> LabAttrap;    // 0..11, the dragged handles
    forms::ControlArray<forms::Image> ImaRecept;    // 0..5, one per box
    forms::ControlArray<forms::Label> LabRecep;     // 0..5
    forms::ControlArray<forms::Image> ImaCtrl;      // 0..5
    forms::ControlArray<forms::Label> LabInfo;      // 0..5
    forms::Image* ImaQuest = nullptr;
    forms::Image* ImaBon = nullptr;
    forms::Image* ImaMauvais = nullptr;
    forms::Label* Label1 = nullptr;
    forms::Image* Image1 = nullptr;
    forms::Label* LabContinu = nullptr;
    forms::CommandButton* CmdRetour = nullptr;
    forms::PictureBox* PictRetour = nullptr;
    forms::Frame* FraScore = nullptr;
    forms::Label* LabEval = nullptr;
    forms::Label* LabComm = nullptr;
    forms::CommandButton* CmdRecomm = nullptr;
    forms::CommandButton* CmdQuit = nullptr;

    int Tour = 0;        // 0 in the first stage, 1 in the second and on the result
    int NbErreurs = 0;   // wrong drops over both stages

    // The six descriptions of a stage (0 or 1), box by box.
    static QStringList descriptions(int stage);

protected:
    void design() override;
    void Form_Load() override;

private:
    void VerifierDepot(int index, forms::Control* source);
    void AfficheDescriptions1();
    void AfficheDescriptions2();
    void emptyBoxes();
    void CmdRecomm_Click();
    void CmdRetour_Click();
};

// The program's introduction and first window.
shell::Activity activity();

} // namespace varnok
