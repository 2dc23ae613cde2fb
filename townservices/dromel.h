// The town services: twenty needs and professionals, each found by a click
// on its place on the town map.
#pragma once

#include "townservices/program.h"
#include "shell/activity.h"

#include <array>

namespace dromel {

constexpr int kItemCount = 20;

// The code module ModDromel.
struct ProgramState {
    int NbBon = 0;  // right answers in the current game
    void reset() { *this = ProgramState(); }
};
inline ProgramState& ModDromel = shell::sharedState<ProgramState>();

// One item: its text and the one or two places that answer it.
struct Item {
    QString Besoin;
    int Reponse1;
    int Reponse2;
};
// The twenty items in their fixed order, and an empty one after the last.
std::array<Item, kItemCount + 1> InitBesoins();

class FrmService1 : public forms::Form {
public:
    FrmService1();

    forms::ControlArray<forms::Label> LabRecept;  // 0..9, one per place
    forms::Label* LabBesoin = nullptr;
    forms::Label* LabItem = nullptr;
    forms::Label* LabTotItem = nullptr;
    forms::Image* ImaTitre2 = nullptr;
    forms::Image* ImaBon = nullptr;
    forms::Image* ImaMauvais = nullptr;
    forms::PictureBox* PicScore = nullptr;
    forms::Label* LabScore = nullptr;
    forms::Label* LabConsi = nullptr;
    forms::Image* Image1 = nullptr;
    forms::CommandButton* CmdQuit = nullptr;

    int NumBesoin = 0;  // the current item; kItemCount once the last is answered

protected:
    void design() override;
    void Form_Load() override;

private:
    void LabRecept_Click(int index);
    void CmdQuit_Click();
    void startGame();
    std::array<Item, kItemCount + 1> m_items;
};

// The program's introduction and first window.
shell::Activity activity();

} // namespace dromel
