/*
 * Runs the sorting game: FrmRange opens the database in ModuSibrat.Chemin at load, picks one of
 * three fixed orders at random, and shows the current record as a CAP card with its two drawer
 * codes kept in SecteurFiche and Secteur2Fiche. Each drop on one of the fifteen drawer labels is
 * judged against those codes, shows a face during a pause, updates the counters and moves to the
 * next record. After the twentieth drop the result window shows the right count held in the shared
 * ModuSibrat state, with its comment. Closing the result window without Quitter replays the same
 * order from its first record; Quitter ends the program. activity() gives the shell the
 * introduction and this first window.
 */
#include "sibrat.h"

#include "assets/common/pictures.h"
#include "assets/docsorting/layout.h"
#include "assets/docsorting/pictures.h"
#include "forms/design.h"
#include "forms/pause.h"
#include "forms/program.h"
#include "forms/services.h"
#include "refdb/codes.h"

#include <QDir>

using namespace forms;
using namespace docsorting;

namespace sibrat {

namespace {
// Also the prefix of the names passed to text(), so a failing read names table and field: the
// tests expect a Null second code to stop with Metiers_Sibrat.Secteur2.
const QString kTable = QStringLiteral("Metiers_Sibrat");
// Form_Load picks one of these by index n - 1; a later pass reuses the opened recordset, so it
// replays the same order.
const char* const kOrders[3] = {"SELECT * FROM Metiers_Sibrat ORDER BY Rang1",
                                "SELECT * FROM Metiers_Sibrat ORDER BY Rang2",
                                "SELECT * FROM Metiers_Sibrat ORDER BY Rang3"};
// Used by both the card label and its picture while dragging; 16, 12 is the hot spot inside the
// cursor image.
QCursor dragSheet() { return QCursor(docsorting::pictures::handWithSheet(), 16, 12); }
} // namespace

// Four bands: up to 9, 10 to 13, 14 to 16, and 17 or more. For example, 13 gives "C'est bien !"
// and 14 gives "C'est très bien !". A negative mark falls in the first band.
QString comment(int mark) {
    if (mark <= 9) return QString::fromUtf8("Ce n'est pas très brillant !");
    if (mark <= 13) return QString::fromUtf8("C'est bien !");
    if (mark <= 16) return QString::fromUtf8("C'est très bien !");
    return QString::fromUtf8("C'est excellent !");
}

// ---- The sorting window ----

FrmRange::FrmRange()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .client = {kRangeWidth, kRangeHeight},
            .picture = docsorting::pictures::sortingWindow(),
            .releasedAtUnload = true}) {
    // The drop handlers keep only the drawer index. The source control and the coordinates are
    // discarded, so the judgement depends only on which drawer received the drop.
    LabSecteur.DragOver = [this](int i, Control*, float, float, int) { LabSecteur_DragOver(i); };
    LabSecteur.DragDrop = [this](int i, Control*, float, float) { LabSecteur_DragDrop(i); };
}

void FrmRange::design() {
    // Controls are built from this table. The card label and its picture both start an automatic
    // drag with the sheet cursor. to() and in() store each built control in the member or the
    // array that the handlers read.
    Rows rows{
        label("LabDpl").at(kSheetCard).font(kArial, 11.25, Bold).fore(0x00FFFF).back(0x800080).centred().border()
            .noMnemonic().pointer(common::pictures::handPointer()).dragged(dragSheet()).to(LabDpl),
        label("LabImaDpl").at(kSheetPicture).transparent().pointer(common::pictures::handPointer()).dragged(dragSheet())
            .to(LabImaDpl),
        label("LabConsi").at(kConsi)
            .caption(QString::fromUtf8("Attrape la fiche avec la souris en maintenant appuyé le bouton gauche et "
                                       "porte-la sur le casier où elle doit être rangée"))
            .font(kMsSansSerif, 9.75, Bold).fore(0x000080).centred().wrap().transparent().to(LabConsi),
        image("ImaPtiRat").at(kMascot).picture(common::pictures::mascot32()).to(ImaPtiRat),
        label("LabIndice").at(kIndice).caption(QString::fromUtf8("Nombre de fiches classées :"))
            .font(kMsSansSerif, 9.75, Bold).fore(0x004080).transparent().to(LabIndice),
        label("LabNbrClas").at(kNbrClas).caption(QStringLiteral("0 / 20")).font(kMsSansSerif, 9.75, Bold)
            .fore(0x0000FF).transparent().to(LabNbrClas),
    };
    // Drawer i is placed by drawerRect(i). This index is the one the drag handlers receive, and it
    // selects refdb::codes::drawers[index] when a drop is judged.
    for (int i = 0; i < 15; ++i) rows.push_back(label("LabSecteur").index(i).at(drawerRect(i)).transparent().in(LabSecteur));
    // The two faces start hidden at the origin; each drop moves one of them beside the drawer it
    // landed on.
    rows.insert(rows.end(), {
        image("ImaBon").at(0, 0, kMarkSize, kMarkSize).picture(common::pictures::smiling(32)).hidden().to(ImaBon),
        image("ImaMauvais").at(0, 0, kMarkSize, kMarkSize).picture(common::pictures::sad(32)).hidden().to(ImaMauvais),
        shape("Shape1").at(kScoreFrame).shape(Shape::RoundedRectangle).borderColor(0xC00000).to(Shape1),
        label("LabTitScore").at(kTitScore).caption(QString::fromUtf8("Résultat :")).font(kArial, 9.75, Bold)
            .fore(0xC00000).align(Align::Right).transparent().to(LabTitScore),
        label("LabScore").index(0).at(kScore0).caption(QString::fromUtf8("0 fiche bien rangée"))
            .font(kArial, 11.25, Bold).fore(0x0000C0).align(Align::Right).transparent().in(LabScore),
        label("LabScore").index(1).at(kScore1).caption(QString::fromUtf8("sur 0 fiche classée"))
            .font(kArial, 11.25, Bold).fore(0xC00000).align(Align::Left).transparent().in(LabScore),
        button("CmdRetour").at(kRetour).caption(QStringLiteral("Retour")).picture(common::pictures::arrowLeft32())
            .onClick([this] { CmdRetour_Click(); }).to(CmdRetour),
    });
    build(*this, rows);
}

void FrmRange::Form_Load() {
    ImaBon->setVisible(false);
    ImaMauvais->setVisible(false);
    cnBase.open(refdb::Connection::formA(ModuSibrat.Chemin));
    // For rnd() in [0, 1), n falls in 1..3: 0.0 gives 1, 0.5 gives int(2.5) = 2, and 0.99 gives
    // int(3.97) = 3.
    const int n = int(rnd() * 3 + 1);
    rsFiches.open(QString::fromLatin1(kOrders[n - 1]), cnBase, refdb::Cursor::Static);
    // The twenty sheets of a pass are all there, each with its two codes,
    // before the first is shown: the program stops now, naming the table
    // and the field, rather than in the middle of a pass.
    if (rsFiches.count() < kPassLength)
        throw Failure(QString::fromUtf8("La table %1 contient %2 fiches : il en faut %3.")
                          .arg(kTable)
                          .arg(rsFiches.count())
                          .arg(kPassLength)
                          .toStdString());
    // The values read here are thrown away; only a failing read matters. The count check above
    // guarantees twenty records, so moveNext never runs past the end inside this loop.
    for (int i = 0; i < kPassLength; ++i) {
        rsFiches.field(QStringLiteral("Secteur")).text(kTable + QStringLiteral(".Secteur"));
        rsFiches.field(QStringLiteral("Secteur2")).text(kTable + QStringLiteral(".Secteur2"));
        rsFiches.moveNext();
    }
    // The loop left the cursor on the twenty-first record, or past the end if there are exactly
    // twenty, so the pass starts again from the first.
    rsFiches.moveFirst();
    showSheet();
    // NbBienRange is shared with FrmResult, so each new load of this window must start it at zero.
    NbClasse = 0;
    ModuSibrat.NbBienRange = 0;
}

// The recordset is closed before the connection it was opened on.
void FrmRange::Form_Unload() {
    rsFiches.close();
    cnBase.close();
}

// The cursor must be on a valid record when this is called. The two codes stored here are the only
// ones LabSecteur_DragDrop compares against.
void FrmRange::showSheet() {
    // A record without a title shows "CAP " alone.
    LabDpl->setCaption(rsFiches.field(QStringLiteral("Intitule")).prefixed(QStringLiteral("CAP ")));
    SecteurFiche = rsFiches.field(QStringLiteral("Secteur")).text(kTable + QStringLiteral(".Secteur"));
    Secteur2Fiche = rsFiches.field(QStringLiteral("Secteur2")).text(kTable + QStringLiteral(".Secteur2"));
}

// Frames only the drawer under the drag and clears the frames of the other fourteen. The frame
// stays after the drag leaves all drawers, until the next DragOver or until a drop clears it.
void FrmRange::LabSecteur_DragOver(int index) {
    for (int i = 0; i < 15; ++i) LabSecteur[i]->setBorder(i == index);
}

void FrmRange::LabSecteur_DragDrop(int index) {
    resetScreenPointer();
    // Plain, case-sensitive QString equality: a sheet coded "agri" is judged wrong in the AGRI
    // drawer, and a code that belongs to no drawer can never be right.
    const QString code = QString::fromLatin1(refdb::codes::drawers[index].code);
    const bool right = code == SecteurFiche || code == Secteur2Fiche;
    // The beep comes before the face appears.
    if (!right) beep();
    Image* mark = right ? ImaBon : ImaMauvais;
    Label* zone = LabSecteur[index];
    // The face sits kMarkOffset to the right of the drawer's left edge, at its top.
    mark->move(zone->left() + kMarkOffset, zone->top());
    mark->setVisible(true);
    // The face is painted now, so it shows during the pause that follows.
    mark->refresh();
    Pause(2);
    mark->setVisible(false);
    if (right) {
        // The right count lives in the shared state that FrmResult reads. The caption is singular
        // for 0 and 1, so 1 gives "1 fiche bien rangée" and 2 gives "2 fiches bien rangées".
        const int n = ++ModuSibrat.NbBienRange;
        LabScore[0]->setCaption(QString::number(n) + QString::fromUtf8(n <= 1 ? " fiche bien rangée" : " fiches bien rangées"));
    }
    // Every drop on a drawer counts as filed, whether it is right or wrong.
    ++NbClasse;
    LabNbrClas->setCaption(QString::number(NbClasse) + QStringLiteral(" / 20"));
    LabScore[1]->setCaption(QStringLiteral(" sur ") + QString::number(NbClasse) +
                            QString::fromUtf8(NbClasse <= 1 ? " fiche classée" : " fiches classées"));
    // The next record is read only while the pass goes on, so the twentieth drop never reads or
    // shows a twenty-first card.
    if (NbClasse < kPassLength) {
        rsFiches.moveNext();
        showSheet();
    }
    // Clears the frame that DragOver set on this drawer.
    zone->setBorder(false);
    if (NbClasse < kPassLength) return;

    // The pass is over: what was given during the last pause does not reach
    // the result window.
    endOfStage();
    // Modal: this handler waits here until the result window closes, whether through Recommencer
    // or through its close box.
    Forms::get<FrmResult>().showModal();
    // After Quitter, or if this window was unloaded meanwhile, no member is touched.
    if (Program::ending() || !isLoaded()) return;
    // Recommencer replays the same order from its first record, with every counter and score
    // caption back at zero.
    rsFiches.moveFirst();
    showSheet();
    NbClasse = 0;
    ModuSibrat.NbBienRange = 0;
    LabNbrClas->setCaption(QStringLiteral("0 / 20"));
    LabScore[0]->setCaption(QString::fromUtf8("0 fiche bien rangée"));
    LabScore[1]->setCaption(QString::fromUtf8(" sur 0 fiche classée"));
}

// Unloads only if the shared confirmation is answered yes; the string is the title of the question
// box.
void FrmRange::CmdRetour_Click() {
    if (shell::confirmQuit(QStringLiteral("Le classement de la doc"))) unload();
}

// ---- The result window ----

FrmResult::FrmResult()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .client = {kResultWidth, kResultHeight},
            .picture = docsorting::pictures::resultWindow()}) {}

// Recommencer only unloads this window, which hands control back to FrmRange's drop handler;
// Quitter ends the whole program.
void FrmResult::design() {
    build(*this, {
        label("LabNote").at(kNote).font(kArial, 18, Bold).fore(0x0000C0).centred().transparent().to(LabNote),
        label("LabCommentaire").at(kCommentaire).font(kComicSansMS, 14.25, Bold).fore(0x0040C0).centred()
            .transparent().noMnemonic().to(LabCommentaire),
        button("CmdRecom").at(kRecom).caption(QStringLiteral("Recommencer")).onClick([this] { unload(); })
            .to(CmdRecom),
        button("CmdQuit").at(kQuit).caption(QStringLiteral("Quitter")).onClick([] { Program::end(); }).to(CmdQuit),
    });
}

// Reads the shared count at each load, so the window shows the pass just finished. For example, 15
// shows "15 / 20" and "C'est très bien !".
void FrmResult::Form_Load() {
    LabNote->setCaption(QString::number(ModuSibrat.NbBienRange) + QStringLiteral(" / 20"));
    LabCommentaire->setCaption(comment(ModuSibrat.NbBienRange));
}

// Gives the shell the intro layout and text, a hook that records the current folder, and the
// sorting window as the first window to show modally.
shell::Activity activity() {
    shell::Activity a;
    a.program = kProgram;
    a.intro = *kRecord.intro;
    a.introText = QString::fromUtf8("Monsieur le Documentaliste est débordé !") + QStringLiteral("\r\n\r\n") +
                  QString::fromUtf8("Veux-tu l'aider à ranger les documents qu'il vient de recevoir ") +
                  QString::fromUtf8("dans les casiers de rangement des diplômes ?");
    // Form_Load opens the database from the folder stored here.
    a.saveChemin = [] { ModuSibrat.Chemin = QDir::currentPath(); };
    a.showFirstWindow = [] { Forms::get<FrmRange>().showModal(); };
    return a;
}

} // namespace sibrat
