// The step-ordering board: nine steps into an apprenticeship, dragged onto
// nine slots along a time line of months.
#pragma once

#include "apprenticeship/program.h"
#include "forms/controls.h"
#include "forms/form.h"

#include <QString>
#include <QStringList>

namespace apprenti {

// The steps' captions, by label index, and the captions each slot accepts.
QString stepCaption(int label);
QStringList acceptedCaptions(int slot);

// The two result texts for a number of errors.
QString resultGrade(int errors);
QString resultComment(int errors);

class FrmTest3 : public forms::Form {
public:
    FrmTest3();

    qint16 NbBonnes = 0;
    qint16 NbErreurs = 0;

    forms::ControlArray<forms::Label> LabEtiq;
    forms::ControlArray<forms::Label> LabDepose;
    forms::ControlArray<forms::Image> ImaLab;
    forms::Image* ImaBon = nullptr;
    forms::Image* ImaMauvais = nullptr;
    forms::Image* ImaPoint = nullptr;
    forms::Label* LabConsi = nullptr;
    forms::Image* Image1 = nullptr;
    forms::Shape* Shape1 = nullptr;
    forms::Frame* FraResult = nullptr;
    forms::ControlArray<forms::Label> LabResult;
    forms::CommandButton* CmdRecomm = nullptr;
    forms::CommandButton* CmdContinue = nullptr;
    forms::CommandButton* CmdQuit = nullptr;
    forms::Image* ImaInfo = nullptr;

protected:
    void design() override;
    void Form_Load() override;

private:
    void LabDepose_DragDrop(int slot, forms::Control* source);
    enum class Counted { No, Yes };
    void accepter(int slot);
    void refuser(int slot, Counted counted);
    void terminer();
    void CmdRecomm_Click();
    void CmdQuit_Click();
};

}  // namespace apprenti
