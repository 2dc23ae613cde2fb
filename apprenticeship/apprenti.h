// Apprenticeship: the menu, the information page and what they read.
#pragma once

#include "apprenticeship/program.h"
#include "shell/activity.h"

#include <QString>

namespace apprenti {

// The code module ModApprenti.
struct ProgramState {
    // The current folder when the introduction loads; the database is found there.
    QString Chemin;
    void reset() { *this = ProgramState(); }
};
inline ProgramState& ModApprenti = shell::sharedState<ProgramState>();

// Field `Taux` of the first row of table `SMIC` (the monthly minimum wage in
// euros, in ten-thousandths), read through a connection opened and closed
// within the call. A missing or unreadable database, table or field, an
// empty table or a Null `Taux` throws.
qint64 lireMontantSmic();

// The first-year pay of a 16-year-old apprentice, 25 % of the minimum wage,
// as the information page writes it: the whole part without a leading zero,
// a comma always, then at most two decimals rounded half away from zero,
// trailing zeros dropped ("335,94", "334,6", "336,").
QString salaireApprenti(qint64 smicTenThousandths);

// The information page's questions, answer colours (24-bit, red in the low
// byte) and answers; answer 8 holds the pay computed from the wage.
constexpr int kQuestions = 9;
QString question(int index);
quint32 answerColour(int index);
QString answer(int index, qint64 smicTenThousandths);

class FrmMenu : public forms::Form {
public:
    FrmMenu();
    forms::ControlArray<forms::CommandButton> CmdOption;
    forms::CommandButton* CmdAnnul = nullptr;

protected:
    void design() override;

private:
    void CmdOption_Click(int index);
};

class FrmInfo : public forms::Form {
public:
    FrmInfo();
    forms::ControlArray<forms::CommandButton> CmdOption;
    forms::Label* LabInfo = nullptr;
    forms::Frame* FraConsi = nullptr;
    forms::Label* LabConsi = nullptr;
    forms::Image* Image1 = nullptr;
    forms::CommandButton* CmdAnnul = nullptr;

    qint64 MontantSmic = 0;  // ten-thousandths of a euro

protected:
    void design() override;
    void Form_Load() override;

private:
    void CmdOption_Click(int index);
};

// The program's introduction and first window.
shell::Activity activity();

}  // namespace apprenti
