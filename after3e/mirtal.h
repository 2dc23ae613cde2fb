// After the third year: the year placement board.
#pragma once

#include "after3e/program.h"
#include "shell/activity.h"

namespace mirtal {


class FrmMain : public forms::Form {
public:
    FrmMain();

    forms::ControlArray<forms::PictureBox> PicSource;  // 1..5
    forms::ControlArray<forms::PictureBox> PicCible;   // 1..5
    forms::PictureBox* PicPoint = nullptr;
    forms::PictureBox* PicBon = nullptr;
    forms::PictureBox* PicMauvais = nullptr;
    forms::PictureBox* PicSCore = nullptr;
    forms::Label* LabScore = nullptr;
    forms::CommandButton* CmdRecom = nullptr;
    forms::CommandButton* CmdQuit = nullptr;
    forms::CommandButton* CmdRetour = nullptr;
    forms::Label* LabTitre = nullptr;
    forms::Label* LabConsi = nullptr;
    forms::Image* Image1 = nullptr;

    int NbPlace = 0;
    int NbErreurs = 0;
    int NbTotal = 0;

    // The result text for a number of errors.
    static QString scoreText(int errors);

protected:
    void design() override;
    void Form_Load() override;

private:
    void PicCible_DragDrop(int index, forms::Control* source);
    void AfficherScore();
    void CmdRecom_Click();
    bool m_placed[6] = {};
};

// The program's introduction and first window.
shell::Activity activity();

} // namespace mirtal
