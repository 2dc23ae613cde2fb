/*
 * Runs the two stages of the clue game, jobs then CAPs, in one window class, ClueWindow, each
 * stage set by its own Stage table. Form_Load opens the database in Module1.Chemin, draws one of
 * four clue orders and checks that twenty clues can be read; showClue shows the current row's clue
 * and keeps its title in BonneReponse. A letter typed in Text1 fills the list through the stage's
 * candidate query, and each list choice is judged against BonneReponse. After the twentieth right
 * answer the end message appears and goOn either shows the next stage modally or unloads the
 * window; Timer1 reveals the help button once per clue.
 */
#include "pellor.h"

#include "assets/common/pictures.h"
#include "assets/whoami/pictures.h"
#include "forms/design.h"
#include "forms/pause.h"
#include "forms/program.h"
#include "forms/services.h"

#include <QDir>
#include <QSignalBlocker>

using namespace forms;

namespace pellor {

// Shared by the quit question and both end messages; the tests compare it with their own copy of
// the text.
const QString kGameTitle = QString::fromUtf8("Quel métier ? Quel diplôme ?");

// The praise depends on the error count: 0 or 1 gives "TRES BIEN. 1 erreur.", 2 to 9 gives "BIEN.
// Seulement 9 erreurs.", and 10 or more gives only the count, as "10 erreurs.". Only the first
// band takes the singular.
QString endFirstLine(int errors) {
    const QString n = QString::number(errors);
    if (errors <= 1) return QStringLiteral("TRES BIEN. ") + n + QStringLiteral(" erreur.");
    if (errors <= 9) return QStringLiteral("BIEN. Seulement ") + n + QStringLiteral(" erreurs.");
    return n + QStringLiteral(" erreurs.");
}

namespace {
// The letter as it goes into the statement: between apostrophes, each of
// its own apostrophes doubled, nothing else changed.
QString literal(const QString& letter) {
    // A copy is needed because replace changes the string it is called on and the argument is
    // const.
    QString s = letter;
    return s.replace(QLatin1Char('\''), QStringLiteral("''"));
}
} // namespace

// Lists the jobs whose title's first character equals the whole typed text, at level BR, BEP or
// BAC only, in title order. The test is =, not LIKE, so % or _ match only themselves, and any text
// longer than one character matches no title. For an apostrophe the condition reads
// LEFT(Intitule,1) = ''''.
QString jobsCandidateQuery(const QString& letter) {
    return QStringLiteral("SELECT * FROM METIERS ") + QStringLiteral("WHERE LEFT(Intitule,1) = '") + literal(letter) +
           QStringLiteral("' ") + QStringLiteral("AND (Niveau1 = 'BR' OR Niveau1 = 'BEP' OR Niveau1 = 'BAC') ") +
           QStringLiteral("ORDER BY Intitule");
}

// Same shape over DPL_CAP, keeping only the rows whose Courant column is true.
QString diplomasCandidateQuery(const QString& letter) {
    return QStringLiteral("SELECT * FROM DPL_CAP ") + QStringLiteral("WHERE LEFT(Intitule,1) = '") + literal(letter) +
           QStringLiteral("' AND Courant ") + QStringLiteral("ORDER BY Intitule");
}

// The stage is held by reference, so it must outlive the window; the function-local statics of
// jobsStage and diplomasStage do.
ClueWindow::ClueWindow(const Stage& stage)
    : Form({.icon = common::pictures::programIcon(kProgram),
            .client = {whoami::kClientWidth, whoami::kClientHeight},
            .picture = stage.picture(),
            .releasedAtUnload = true}),
      m_stage(stage) {
    setObjectName(QString::fromLatin1(stage.formName));
}

// The layout pointer is dereferenced without a check, so every Stage must set it.
void ClueWindow::design() {
    const whoami::StageLayout& l = *m_stage.layout;
    using namespace whoami;
    // Each .to(...) stores the built control in the member of that name, and .in(LabConsi) puts it
    // in the array at its index; the handlers capture this and call the members below.
    build(*this, {
        label("LabTexte").at(l.texte).font(kComicSansMS, 14.25).fore(m_stage.texteColor).centred().wrap()
            .transparent().noMnemonic().to(LabTexte),
        label("LabItem").at(kItemRect).caption(QStringLiteral("1 / 20")).font(kArial, 9.75, Bold).fore(0xC00000)
            .transparent().to(LabItem),
        label("LabConsi").index(0).at(l.consi0).caption(QString::fromUtf8(m_stage.consi0))
            .font(kMsSansSerif, 9.75, Bold).fore(0x0000C0).align(Align::Right).wrap().transparent().in(LabConsi),
        label("LabConsi").index(1).at(l.consi1).caption(QString::fromUtf8(m_stage.consi1))
            .font(kMsSansSerif, 9.75, Bold).fore(0x0000C0).align(Align::Right).wrap().transparent().in(LabConsi),
        image("ImaDoigt").at(l.doigt.x(), l.doigt.y(), kDoigtWidth, kDoigtHeight)
            .picture(whoami::pictures::hand()).to(ImaDoigt),
        textBox("Text1").at(l.text1.x(), l.text1.y(), kText1Size, kText1Size).back(0x000000).fore(0x00FFFF)
            .font(kArial, 15.75, Bold)
            .then<TextBox>([](TextBox* t) { t->setAlignment(Qt::AlignCenter); })
            .to(Text1),
        label("LabAide").at(l.aide.x(), l.aide.y(), kAideWidth, kAideHeight)
            .caption(QString::fromUtf8("Je te donne la 1ère lettre")).font(kMsSansSerif, 8.25, Bold).fore(0x400040)
            .centred().wrap().transparent().hidden().to(LabAide),
        button("CmdAide").at(l.cmdAide.x(), l.cmdAide.y(), kCmdAideWidth, kCmdAideHeight)
            .caption(QStringLiteral("Aide")).hidden().onClick([this] { CmdAide_Click(); }).to(CmdAide),
        listBox(QString::fromLatin1(m_stage.listName)).at(l.list).back(m_stage.listBack).fore(m_stage.listFore)
            .font(kArial, m_stage.listPoints, Bold)
            .onClick([this] { List_Click(); }).to(List),
        image("ImaBon").at(l.faces.x(), l.faces.y(), kFaceSize, kFaceSize)
            .picture(whoami::pictures::smiling()).hidden().to(ImaBon),
        image("ImaMauvais").at(l.faces.x(), l.faces.y(), kFaceSize, kFaceSize)
            .picture(whoami::pictures::sad()).hidden().to(ImaMauvais),
        timer("Timer1").interval(8000).onTimer([this] { Timer1_Timer(); }).to(Timer1),
    });
    // Only a stage with hasSuite gets the skip button, so in the diplomas window CmdSuite stays
    // null.
    if (m_stage.hasSuite)
        build(*this, {button("CmdSuite").at(kSuiteRect).caption(QString::fromUtf8("Passer  aux diplômes >>"))
                          .onClick([this] { CmdSuite_Click(); }).to(CmdSuite)});
    build(*this, {button("CmdAnnul").at(kAnnulRect).caption(QStringLiteral("Quitter"))
                      .picture(common::pictures::arrowLeft32()).onClick([this] { CmdAnnul_Click(); }).to(CmdAnnul)});
    // These hooks are set after build, once Text1 points at the built box. KeyDown runs before a
    // key's text goes in, which lets it empty the box first.
    Text1->KeyDown = [this](int& key, int shift) { Text1_KeyDown(key, shift); };
    Text1->Change = [this] { Text1_Change(); };
}

// Each load starts the stage afresh: faces and help hidden, errors at zero.
void ClueWindow::Form_Load() {
    LabAide->setVisible(false);
    CmdAide->setVisible(false);
    ImaBon->setVisible(false);
    ImaMauvais->setVisible(false);
    NbErreurs = 0;

    // The folder is the one that activity()'s saveChemin stored when the introduction loaded.
    cnBase.open(refdb::Connection::formA(Module1.Chemin));

    // For rnd() values from 0 up to but not including 1, k runs from 1 to 4: 0.6 gives 0.6·4+1 =
    // 3.4, truncated to 3, so the Tri3 statement is opened.
    const int k = int(rnd() * 4 + 1);
    // A static cursor, so moveFirst can return to the first clue after the check below.
    RsQuestions.open(QString::fromUtf8(m_stage.clueQueries[k - 1]), cnBase, refdb::Cursor::Static);
    // Every clue of the stage is there and readable before the first is
    // shown: a short or incomplete table stops the program now, naming it,
    // not in the middle of the stage.
    const QString table = QString::fromLatin1(m_stage.clueTable);
    // The count is tested before the loop, which reads exactly twenty rows.
    if (RsQuestions.count() < kClueCount)
        throw Failure(QString::fromUtf8("La table %1 contient %2 indices : il en faut %3.")
                          .arg(table)
                          .arg(RsQuestions.count())
                          .arg(kClueCount)
                          .toStdString());
    // Reads both fields of each of the twenty rows, passing the table-qualified field name; the
    // tests expect a Null clue to stop the program with a failure naming the table. Rows after the
    // twentieth are never read or played.
    for (int i = 0; i < kClueCount; ++i) {
        RsQuestions.field(QStringLiteral("Commentaires")).text(table + QStringLiteral(".Commentaires"));
        RsQuestions.field(QStringLiteral("Intitule")).text(table + QStringLiteral(".Intitule"));
        RsQuestions.moveNext();
    }
    // Back to the first row so that showClue starts at clue 1.
    RsQuestions.moveFirst();

    NumItem = 1;
    showClue();
    Text1->setFocus();
}

// rsListe is opened only after the first letter, so it is closed only when its state is 1, the
// same test Text1_Change makes.
void ClueWindow::Form_Unload() {
    RsQuestions.close();
    if (rsListe.state() == 1) rsListe.close();
    cnBase.close();
}

// Shows the current row of RsQuestions; the counter always reads out of 20, matching kClueCount.
void ClueWindow::showClue() {
    LabItem->setCaption(QString::number(NumItem) + QStringLiteral(" / 20"));
    LabTexte->setCaption(RsQuestions.field(QStringLiteral("Commentaires")).text());
    BonneReponse = RsQuestions.field(QStringLiteral("Intitule")).text();
}

// Turning the timer off and on again restarts its full interval, so each clue gets its own delay
// before help.
void ClueWindow::restartHelpDelay() {
    Timer1->setEnabled(false);
    Timer1->setEnabled(true);
}

// Any key, letter or not, empties the box. A letter then becomes the box's whole text, while
// Shift, an arrow or Backspace leaves it empty and the list refills with nothing.
void ClueWindow::Text1_KeyDown(int&, int) { Text1->setText(QString()); }

// Runs for every change of the box, including the empty text left by Text1_KeyDown.
void ClueWindow::Text1_Change() {
    const QString upper = Text1->text().toUpper();
    // The return keeps the query from running twice: setText re-enters this method with the
    // upper-case text, which passes this test. Typing "é" leaves "É" in the box.
    if (upper != Text1->text()) {
        // The box's new text comes back here and fills the list.
        Text1->setText(upper);
        return;
    }
    // Lettre and SqlListe keep the last letter and statement on the window.
    Lettre = Text1->text();
    SqlListe = m_stage.candidateQuery(Lettre);
    // The previous list's cursor is closed before the same member opens again.
    if (rsListe.state() == 1) rsListe.close();
    rsListe.open(SqlListe, cnBase, refdb::Cursor::Static);
    // Refilling the list is no choice of the pupil's: it raises no click.
    const QSignalBlocker quiet(List);
    List->clear();
    // Adds every candidate in the query's title order.
    while (!rsListe.eof()) {
        List->addItem(rsListe.field(QStringLiteral("Intitule")).text());
        rsListe.moveNext();
    }
}

// Arrow keys that move the list's selection also come here; the choice judged is the list's
// current text.
void ClueWindow::List_Click() {
    // A click queued during the last clue's pause finds the stage over.
    if (NumItem > kClueCount) return;
    if (List->text() != BonneReponse) {
        // A wrong choice counts one error and keeps the same clue, letter and list.
        ++NbErreurs;
        ImaMauvais->setVisible(true);
        // refresh paints the face at once, because Pause blocks for two seconds before it is
        // hidden again.
        ImaMauvais->refresh();
        Pause(2);
        ImaMauvais->setVisible(false);
        Text1->setFocus();
        return;
    }
    ImaBon->setVisible(true);
    ImaBon->refresh();
    Pause(2);
    ImaBon->setVisible(false);
    // A right choice moves the clue cursor and the counter together; the letter and the list stay
    // as they were.
    RsQuestions.moveNext();
    ++NumItem;
    // NumItem reaches 21 only after the twentieth right answer. The timer stops first, so the help
    // button cannot appear behind the end message.
    if (NumItem == kClueCount + 1) {
        Timer1->setEnabled(false);
        endOfStage();
        // With 2 errors in the jobs stage the message reads "BIEN. Seulement 2 erreurs.", then a
        // CR LF, then "Et maintenant, quel CAP ?...".
        msgBox(endFirstLine(NbErreurs) + QStringLiteral("\r\n") + QString::fromUtf8(m_stage.endSecondLine),
               MsgButtons::OK, kGameTitle);
        goOn();
        return;
    }
    showClue();
    // The help button and its notice belong to one clue, so both are hidden before the next clue's
    // delay starts.
    CmdAide->setVisible(false);
    LabAide->setVisible(false);
    restartHelpDelay();
    Text1->setFocus();
}

// Shared by the end of a stage and by the skip button.
void ClueWindow::goOn() {
    if (!m_stage.showNext) {
        unload();
        return;
    }
    // This window stays loaded while the next stage runs modally, so its timer stops before the
    // window hides; otherwise the help button could be revealed meanwhile.
    Timer1->setEnabled(false);
    hide();
    // Returns only once the next stage's window is closed; this window is unloaded after.
    m_stage.showNext();
    unload();
}

// Fires once per clue: the timer turns itself off, and restartHelpDelay turns it back on at the
// next clue.
void ClueWindow::Timer1_Timer() {
    CmdAide->setVisible(true);
    Timer1->setEnabled(false);
}

void ClueWindow::CmdAide_Click() {
    // Setting the text runs Text1_Change, which fills the list for the answer's letter: for
    // Électricien the box shows É. Help adds no error.
    Text1->setText(BonneReponse.left(1));
    // The notice stays until the next clue, so that the pupil can read it.
    LabAide->setVisible(true);
    LabAide->refresh();
    Text1->setFocus();
}

// Moves to the next stage with no end message and no score.
void ClueWindow::CmdSuite_Click() { goOn(); }

void ClueWindow::CmdAnnul_Click() {
    if (shell::confirmQuit(kGameTitle)) unload();
    else Text1->setFocus();  // the pupil goes on typing letters
}

// Each window class only picks its Stage.
FrmMain::FrmMain() : ClueWindow(jobsStage()) {}
FrmMain2::FrmMain2() : ClueWindow(diplomasStage()) {}

// Built on the first call and kept for the program's life, as ClueWindow's reference needs.
const Stage& jobsStage() {
    // clueQueries is indexed by the drawn k minus 1; the clue-order tests compare these statements
    // character for character, spaces included.
    static const Stage s{
        .formName = "FrmMain",
        .picture = whoami::pictures::jobsStage,
        .layout = &whoami::kJobsLayout,
        .listName = "ListMetier",
        .listBack = 0x808000, .listFore = 0x00FFFF, .listPoints = 12,
        .consi0 = "Tape la première lettre du métier",
        .consi1 = "Puis clique sur le métier décrit",
        .texteColor = 0x008000,
        .hasSuite = true,
        .clueTable = "Metiers_Pellor",
        .clueQueries = {"SELECT * FROM Metiers_Pellor ORDER BY Tri1", "SELECT * FROM Metiers_Pellor ORDER BY Tri2",
                        "SELECT * FROM  Metiers_Pellor ORDER BY Tri3", "SELECT * FROM Metiers_Pellor ORDER BY Tri4"},
        .candidateQuery = jobsCandidateQuery,
        .endSecondLine = "Et maintenant, quel CAP ?...",
        .showNext = [] { Forms::get<FrmMain2>().showModal(); },
    };
    return s;
}

const Stage& diplomasStage() {
    // showNext is null, so goOn only unloads this window after the diplomas end message.
    static const Stage s{
        .formName = "FrmMain2",
        .picture = whoami::pictures::diplomasStage,
        .layout = &whoami::kDiplomasLayout,
        .listName = "ListDpl",
        .listBack = 0x000080, .listFore = 0xFFFF00, .listPoints = 9.75,
        .consi0 = "Tape la première lettre du CAP",
        .consi1 = "Puis clique sur le CAP correspondant",
        .texteColor = 0xC00000,
        .hasSuite = false,
        .clueTable = "Dpl_Pellor",
        .clueQueries = {"SELECT * FROM Dpl_Pellor ORDER BY Tri1", "SELECT * FROM Dpl_Pellor ORDER BY Tri2",
                        "SELECT * FROM  Dpl_Pellor ORDER BY Tri3", "SELECT * FROM Dpl_Pellor ORDER BY Tri4"},
        .candidateQuery = diplomasCandidateQuery,
        .endSecondLine = "Fin de l'exercice.",
        .showNext = nullptr,
    };
    return s;
}

// Gives the shell the introduction's layout from kRecord and its text, the step that saves the
// current folder, and the first window to show.
shell::Activity activity() {
    shell::Activity a;
    a.program = kProgram;
    // intro is dereferenced, so kRecord must set it.
    a.intro = *kRecord.intro;
    a.introText = QString::fromUtf8("Des personnes vont décrire leur métier en quelques mots.") +
                  QStringLiteral("\r\n") +
                  QString::fromUtf8("A toi de trouver le nom du métier qu'elles exercent... et de trouver ") +
                  QString::fromUtf8("le diplôme correspondant à ce métier.");
    // The stored folder is where Form_Load later opens the database.
    a.saveChemin = [] { Module1.Chemin = QDir::currentPath(); };
    // Opens the jobs stage modally; the diplomas stage is reached from it through showNext.
    a.showFirstWindow = [] { Forms::get<FrmMain>().showModal(); };
    return a;
}

} // namespace pellor
