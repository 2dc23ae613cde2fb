// The three slider quizzes: one window design, and a table of what each
// window changes. The pupil drags a pencil along a track; a bar above it
// ends at the pencil; "Je confirme" judges the last position over the track.
#pragma once

#include "apprenticeship/program.h"
#include "forms/controls.h"
#include "forms/form.h"

#include <QObject>
#include <QString>

namespace apprenti {

struct TwipsPoint {
    int left, top;
};

struct QuizDescription {
    int number;               // 0, 1, 2: FrmTest0 ...
    int clientWidth;
    bool markLines;           // Line1(0..3) drawn by the window
    int barWidth;             // LabCtrl1 at load
    const char* barCaption;
    bool secondBar;           // LabCtrl2, the company's share
    int trackWidth;
    int pointerLeft;          // at load
    int xMax;                 // far limit of the pointer
    bool barLimit;            // the bar stops at kBarLimit, the pointer at xMax
    int lower, upper;         // right when lower < PosCurseur < upper
    const char* comment;      // shown when right; null: the design text
    TwipsPoint reponse, quit, door;
    bool payDisplay;          // the live pay in euros and francs
};

// FrmTest0, FrmTest1, FrmTest2.
extern const QuizDescription kQuizzes[3];

constexpr int kBarLimit = 8295;
constexpr int kPayDivisor = 8285;  // the bar width that stands for the whole wage

// The pay a bar of `barWidth` twips stands for, in cents: the wage times
// barWidth / 8285, rounded half to even to the cent.
qint64 payCents(qint64 smicTenThousandths, int barWidth);
// "330,87", "336": the shortest decimal text with a comma.
QString euros(qint64 cents);
// "(2170 francs)": the whole francs of the amount, rounded down.
QString francs(qint64 cents);

class QuizWindow : public forms::Form {
public:
    explicit QuizWindow(const QuizDescription& d);

    float DecalX = 0;
    float HautCurseur = 0;
    float PosCurseur = 0;
    qint64 MontantSmic = 0;  // FrmTest2: ten-thousandths of a euro

    forms::Label* LabCtrl1 = nullptr;
    forms::Label* LabCtrl2 = nullptr;  // FrmTest1
    forms::PictureBox* PicPointeur = nullptr;
    forms::Image* ImaPointeur = nullptr;
    forms::CommandButton* CmdConfirm = nullptr;
    forms::CommandButton* CmdQuit = nullptr;
    forms::PictureBox* Picture1 = nullptr;
    forms::Label* LabConsi = nullptr;
    forms::Image* Image1 = nullptr;
    forms::Frame* FraReponse = nullptr;
    forms::Label* LabBien = nullptr;
    forms::Label* LabErreur = nullptr;
    forms::Label* LabComm = nullptr;
    forms::CommandButton* CmdContinue = nullptr;
    forms::ControlArray<forms::Line> Line1;     // FrmTest0, FrmTest2
    forms::ControlArray<forms::Label> LabInfo;  // FrmTest2
    forms::Label* LabCout = nullptr;            // FrmTest2
    forms::Label* LabFranc = nullptr;           // FrmTest2

    static const QString kCommentDesign;

protected:
    void design() override;
    void Form_Load() override;
    void Form_DragDrop(forms::Control* source, float x, float y) override;
    // Shows the next window of the chain modally.
    virtual void showNext() = 0;

private:
    void ImaPointeur_MouseDown(float x);
    void PicPointeur_DragOver(float x);
    void PicPointeur_DragDrop(float x);
    void CmdConfirm_Click();
    void CmdContinue_Click();
    void CmdQuit_Click();
    void afficherSalaire();

    const QuizDescription& m_d;
};

class FrmTest0 : public QuizWindow {
public:
    FrmTest0() : QuizWindow(kQuizzes[0]) {}

protected:
    void showNext() override;
};

class FrmTest1 : public QuizWindow {
public:
    FrmTest1() : QuizWindow(kQuizzes[1]) {}

protected:
    void showNext() override;
};

class FrmTest2 : public QuizWindow {
public:
    FrmTest2() : QuizWindow(kQuizzes[2]) {}

protected:
    void showNext() override;
};

}  // namespace apprenti
