// The acronyms game: two boards of school acronyms whose words the pupil
// drags into place, and the explanation page of each acronym.
#pragma once

#include "acronyms/program.h"
#include "board.h"
#include "shell/activity.h"

namespace sigles {

// The code module ModuSigles.
struct ProgramState {
    // The acronym whose explanation page is to open (set by a click on a
    // row's information sign).
    QString SigleChoisi;
    void reset() { *this = ProgramState(); }
};
inline ProgramState& ModuSigles = shell::sharedState<ProgramState>();

class FrmEcran1 : public BoardWindow {
public:
    FrmEcran1() : BoardWindow(firstBoard()) {}
protected:
    void showNext() override;
};

class FrmEcran2 : public BoardWindow {
public:
    FrmEcran2() : BoardWindow(secondBoard()) {}
};

// The explanation page of the acronym SigleChoisi.
class FrmInfo : public forms::Form {
public:
    FrmInfo();
    forms::Label* LabTitr = nullptr;
    forms::Label* LabMessage = nullptr;
    forms::CommandButton* CmdOK = nullptr;
    // Opens next in the middle of `board`.
    void centreOn(const QWidget& board);

protected:
    void design() override;
    void Form_Load() override;
};

// The program's introduction and first window.
shell::Activity activity();

} // namespace sigles
