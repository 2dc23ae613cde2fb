// Document sorting: CAP sheets from the database filed into fifteen
// drawers, each drop judged at once, the pass marked out of 20.
#pragma once

#include "docsorting/program.h"
#include "refdb/refdb.h"
#include "shell/activity.h"

namespace sibrat {

// The code module ModuSibrat.
struct ProgramState {
    QString Chemin;       // the current folder when the introduction loads
    int NbBienRange = 0;  // sheets filed in a right drawer during the pass
    void reset() { *this = ProgramState(); }
};
inline ProgramState& ModuSibrat = shell::sharedState<ProgramState>();

constexpr int kPassLength = 20;

// The comment of a mark out of 20.
QString comment(int mark);

class FrmRange : public forms::Form {
public:
    FrmRange();

    forms::Label* LabDpl = nullptr;
    forms::Label* LabImaDpl = nullptr;
    forms::Label* LabConsi = nullptr;
    forms::Image* ImaPtiRat = nullptr;
    forms::Label* LabIndice = nullptr;
    forms::Label* LabNbrClas = nullptr;
    forms::ControlArray<forms::Label> LabSecteur;
    forms::Image* ImaBon = nullptr;
    forms::Image* ImaMauvais = nullptr;
    forms::Shape* Shape1 = nullptr;
    forms::Label* LabTitScore = nullptr;
    forms::ControlArray<forms::Label> LabScore;
    forms::CommandButton* CmdRetour = nullptr;

    refdb::Connection cnBase;
    refdb::Recordset rsFiches;
    QString SecteurFiche;
    QString Secteur2Fiche;
    int NbClasse = 0;

protected:
    void design() override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    void showSheet();
    void LabSecteur_DragOver(int index);
    void LabSecteur_DragDrop(int index);
    void CmdRetour_Click();
};

class FrmResult : public forms::Form {
public:
    FrmResult();

    forms::Label* LabNote = nullptr;
    forms::Label* LabCommentaire = nullptr;
    forms::CommandButton* CmdRecom = nullptr;
    forms::CommandButton* CmdQuit = nullptr;

protected:
    void design() override;
    void Form_Load() override;
};

// The program's introduction and first window.
shell::Activity activity();

} // namespace sibrat
