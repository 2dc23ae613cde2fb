// The aptitude tests: the test menu, and for each of the three tests (figure,
// numerical, verbal) a guided example, a timed trial of twenty items and the
// review of the right answers. The three tests run on one engine: each is a
// description (TestDescription) read by three window classes.
#pragma once

#include "aptitude/program.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/services.h"
#include "shell/activity.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>
#include <functional>

namespace aptitude {

// The code module ModuTests.
struct ProgramState {
    // The current folder, taken when the menu loads; the figure test's item
    // pictures are read from its Images folder.
    QString Chemin;
    void reset() { *this = ProgramState(); }
};
inline ProgramState& ModuTests = shell::sharedState<ProgramState>();

constexpr int kItems = 20;

// What sets one test apart from the others.
struct TestDescription {
    // Trial window.
    QPixmap (*picture)();                  // the window picture
    QString consigne;                      // LabConsi
    int minutes;                           // time allowed
    QString startTitle;                    // title of the start box
    QString quitTitle;                     // title of the quit question
    std::array<int, kItems> key;           // right position 1 to 6 of items 1 to 20
    std::array<QString, kItems> why;       // the review's explanation of each item
    std::function<QPixmap(int item)> item; // the picture of item 1 to 20
    // Guided example.
    QPixmap (*examplePicture)();
    QString firstText, secondText;
    int exampleRight;                      // zone index of the right answer
    QRect exampleFace;                     // the success face, clear of what the pupil reads
    QString wrongText;                     // box after a wrong zone (no title)
    QString successText, successTitle;
};

const TestDescription& figureTest();
const TestDescription& numericalTest();
const TestDescription& verbalTest();

// The texts the engine builds from a description.
QString startText(const TestDescription& d);                  // the start box
QString chronoText(int minutes, int seconds);                 // "01:42"
QString finishedText(int right, const QString& chrono);       // after the twentieth answer
QString timeUpText(const TestDescription& d, int right);      // when the time is out
extern const QString kReviewQuestion;                         // "Veux-tu voir les bonnes réponses ?"
extern const QString kReviewTitle;                            // "Tests - réponses"
extern const QString kEndTitle;                               // "Test terminé"

// --- Test menu ---
class FrmMenu : public forms::Form {
public:
    FrmMenu();
    forms::ControlArray<forms::CommandButton> CmdNum, CmdIntrus, CmdVerbal;
    forms::CommandButton* CmdRetour = nullptr;
    forms::Label* LabConsi = nullptr;
    forms::Image* ImaPtiRat = nullptr;
    forms::PictureBox* Picture1 = nullptr;

protected:
    void design() override;
    void Form_Load() override;

private:
    // Shows a test window modally with the menu hidden, then the menu again.
    void open(const std::function<void()>& showWindow);
    void offerTrial(const TestDescription& d, const std::function<void()>& showTrial);
};

// --- Timed trial (FrmFigure and its twins) ---
class TrialWindow : public forms::Form {
public:
    explicit TrialWindow(const TestDescription& d);
    const TestDescription& description() const { return m_d; }

    forms::Image* ImaItem = nullptr;
    forms::ControlArray<forms::Label> LabRecept;
    forms::Label* LabCompteur = nullptr;
    forms::Label* LabNbrItem = nullptr;
    forms::Label* LabChrono = nullptr;
    forms::Timer* Timer1 = nullptr;
    forms::Image* ImaBon = nullptr;
    forms::Image* ImaMauvais = nullptr;
    forms::Label* LabConsi = nullptr;
    forms::Image* Image1 = nullptr;
    forms::CommandButton* CmdRetour = nullptr;
    forms::PictureBox* PicQuit = nullptr;

    int NumItem = 0;
    int NumReponse = 0;
    int NbBonnes = 0;
    int Minutes = 0;
    int Secondes = 0;
    forms::MsgResult Reponse = forms::MsgResult::No;   // the reply to the review question

protected:
    void design() override;
    void Form_Load() override;
    // Shows the review of this test modally.
    virtual void showReview() = 0;

private:
    void LabRecept_MouseMove(int index);
    void LabRecept_Click(int index);
    void VerifierReponse();
    void Timer1_Timer();
    void quitQuestion();
    void endOfTest(const QString& text);

    const TestDescription& m_d;
    bool m_asking = false;      // the quit question is open
    bool m_timeUp = false;      // the time ran out while it was
};

// --- Review of the right answers (FrmFigureRep and its twins) ---
class ReviewWindow : public forms::Form {
public:
    explicit ReviewWindow(const TestDescription& d);

    forms::Image* ImaItem = nullptr;
    forms::ControlArray<forms::Label> LabRecept;
    forms::Label* LabCompteur = nullptr;
    forms::Label* LabNbrItem = nullptr;
    forms::Label* LabChrono = nullptr;
    forms::PictureBox* PictPointeur = nullptr;
    forms::Label* LabRep = nullptr;
    forms::CommandButton* CmdSuivant = nullptr;
    forms::CommandButton* CmdRetour = nullptr;
    forms::PictureBox* PicQuit = nullptr;

    int NumItem = 0;
    int BonnePosition = 0;

protected:
    void design() override;
    void Form_Load() override;

private:
    void CmdSuivant_Click();
    void AfficherCorrection();
    void EncadrerReponse(int position);
    void quitQuestion();

    const TestDescription& m_d;
};

// --- Guided example (FrmFigure0 and its twins) ---
class ExampleWindow : public forms::Form {
public:
    explicit ExampleWindow(const TestDescription& d);

    forms::Frame* FraInfo = nullptr;
    forms::Label* LabInfo = nullptr;
    forms::CommandButton* CmdSuite = nullptr;
    forms::Timer* Timer1 = nullptr;
    forms::ControlArray<forms::Image> ImaRecept;
    forms::Image* ImaPtitRat = nullptr;
    forms::Line* Line1 = nullptr;
    forms::Label* LabConsi = nullptr;
    forms::Image* ImaBon = nullptr;
    forms::CommandButton* CmdRetour = nullptr;
    forms::PictureBox* PicQuit = nullptr;

    quint8 Etape = 0;

protected:
    void design() override;
    void Form_Load() override;

private:
    void Timer1_Timer();
    void ImaRecept_MouseMove(int index);
    void ImaRecept_Click(int index);

    const TestDescription& m_d;
};

class FrmFigure : public TrialWindow {
public:
    FrmFigure() : TrialWindow(figureTest()) {}
protected:
    void showReview() override;
};
class FrmNum : public TrialWindow {
public:
    FrmNum() : TrialWindow(numericalTest()) {}
protected:
    void showReview() override;
};
class FrmVerbal : public TrialWindow {
public:
    FrmVerbal() : TrialWindow(verbalTest()) {}
protected:
    void showReview() override;
};

class FrmFigureRep : public ReviewWindow {
public:
    FrmFigureRep() : ReviewWindow(figureTest()) {}
};
class FrmNumRep : public ReviewWindow {
public:
    FrmNumRep() : ReviewWindow(numericalTest()) {}
};
class FrmVerbalRep : public ReviewWindow {
public:
    FrmVerbalRep() : ReviewWindow(verbalTest()) {}
};

class FrmFigure0 : public ExampleWindow {
public:
    FrmFigure0() : ExampleWindow(figureTest()) {}
};
class FrmNum0 : public ExampleWindow {
public:
    FrmNum0() : ExampleWindow(numericalTest()) {}
};
class FrmVerbal0 : public ExampleWindow {
public:
    FrmVerbal0() : ExampleWindow(verbalTest()) {}
};

// The program's introduction and first window.
shell::Activity activity();

} // namespace aptitude
