// The acronym boards: four acronyms, one per row, each followed by empty
// slots for the words it stands for, and a pool of words to drag into them.
// A right word settles in its slot, a wrong one is refused; linking words
// show between two filled neighbours, and a completed row shows a smiling
// face and then an information sign that opens the acronym's page. The two
// boards are one design: each is described as data (BoardDescription) and
// BoardWindow holds all of the behaviour.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

#include <QString>
#include <vector>

namespace sigles {

// How a board judges a dropped word against a slot's expected entry.
enum class Judging {
    Prefix,        // its first four letters equal the slot's prefix
    WholeCaption,  // its whole caption equals the slot's word
};

// Positions in twips.
struct Slot {
    int row;
    const char* expected;  // MotAttendu: a four-letter prefix or a whole word
    const char* word;      // the word the slot holds once filled
    int deposeLeft, deposeTop, deposeWidth;  // LabDepose (drop zone)
    int motLeft, motTop, motWidth;           // LabMot (the word shown)
    int markLeft, markTop;                   // ImaLab (question mark, faces)
};

// A linking word, shown between two slots once both hold their words.
struct Linking {
    const char* caption;
    int first, second;  // slot indexes
    int left, top, width;
};

struct PoolWord {
    const char* caption;
    int left, top, width;
};

// A pool caption shown under another word once placed.
struct ShownAs {
    const char* caption;
    const char* shown;
};

struct TwipsRect { int left, top, width, height; };

struct BoardDescription {
    const char* formName;                 // "FrmEcran1", "FrmEcran2"
    int clientWidth, clientHeight;
    Judging judging;
    std::vector<ShownAs> shownAs;
    const char* const* acronyms;          // the four rows' acronyms, as drawn
    const int* infoTops;                  // ImaInfo, rows 0-3
    std::vector<Slot> wordSlots;
    std::vector<Linking> linkings;
    std::vector<PoolWord> pool;
    TwipsRect labConsi;
    int image1Left, image1Top;
    bool hasSuite;                        // "Suite >>>" to the second board
    bool releasedAtUnload;                // the window's instance goes with its unload
    TwipsRect cmdQuit;
    bool quitArrow;                       // "Quitter" with the red left arrow
    bool quitSilentlyWhenComplete;        // no question once every row is done
    int picture;                          // the board picture's number

    // The word slot `slot` shows for a dropped caption; empty when the
    // caption is wrong for it.
    QString judge(int slot, const QString& caption) const;
    // The slots of row r, in order.
    std::vector<int> rowSlots(int row) const;
};

const BoardDescription& firstBoard();
const BoardDescription& secondBoard();

class BoardWindow : public forms::Form {
public:
    explicit BoardWindow(const BoardDescription& description);

    // Per row: 0 while incomplete, -1 once its completion has been shown.
    qint16 SigleTrouve[4] = {};

    forms::ControlArray<forms::Label> LabDepose;   // drop zone of each slot
    forms::ControlArray<forms::Label> LabMot;      // word held by each slot
    forms::ControlArray<forms::Image> ImaLab;      // marker of each slot
    forms::ControlArray<forms::Label> LabLiaison;  // linking words
    forms::ControlArray<forms::Image> ImaInfo;     // information sign of each row
    forms::ControlArray<forms::Label> LabEtiq;     // the pool
    forms::Shape* Shape1 = nullptr;
    forms::Image* ImaPoint = nullptr;
    forms::Image* ImaBon = nullptr;
    forms::Image* ImaMauvais = nullptr;
    forms::Image* ImaSmile = nullptr;
    forms::Image* ImaInter = nullptr;
    forms::Label* LabConsi = nullptr;
    forms::Image* Image1 = nullptr;
    forms::CommandButton* CmdSuite = nullptr;  // first board only
    forms::CommandButton* CmdQuit = nullptr;

protected:
    void design() override;
    void Form_Load() override;
    // "Suite >>>": the next board, shown in place of this one.
    virtual void showNext() {}

private:
    void LabDepose_DragDrop(int index, forms::Control* source);
    void examineRows();
    bool holdsItsWord(int slot) const;
    bool boardComplete() const;
    void ImaInfo_Click(int row);
    void CmdSuite_Click();
    void CmdQuit_Click();

    const BoardDescription& m_d;
};

} // namespace sigles
