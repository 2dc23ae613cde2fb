/*
 * Starts the suite's activity programs and drives the launcher's windows. The main menu cycles a
 * pointing finger over its three areas on an 800 ms timer, with Etape holding the next step;
 * hovering a zone stops the timer, frames the zone and shows its finger and hint, and moving over
 * the picture clears the frames and restarts the cycle. Its zones start Quest or open the school
 * or jobs menu, each an ActivityMenu built from a table of options whose buttons call
 * startProgram. FrmInfo reads the data version from the database each time it opens. A failed
 * start or read is thrown as Failure and ends the launcher.
 */
#include "ostral5.h"
#include "shell/kit.h"

#include "assets/common/pictures.h"
#include "assets/launcher/layout.h"
#include "assets/launcher/pictures.h"
#include "forms/services.h"
#include "refdb/refdb.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

using namespace forms;

namespace launcher {

namespace {
// The Windows line break used in the hints and in the failure message; the tests compare against
// these exact characters.
const QString kBr = QStringLiteral("\r\n");
} // namespace

// ---- Program start ----

void startProgram(const QString& name) {
    // The folder comes from state.programsFolder, which defaults to the launcher's own folder and
    // is replaced by tests, so the name is never looked up on the search path.
    const QDir folder(state.programsFolder());
    QString path = folder.absoluteFilePath(name);
#ifdef Q_OS_WIN
    // A file with the bare name wins; only when it is absent is ".exe" tried.
    if (!QFileInfo::exists(path)) path += QStringLiteral(".exe");
#endif
    QString error;
    // The program runs in the launcher's current folder and is not waited for; a true result ends
    // the call at once.
    if (services().startProgram(path, QDir::currentPath(), &error)) return;
    // A failed start with no reason from the service still gets a readable one.
    if (error.isEmpty()) error = QStringLiteral("Le programme n'a pas pu démarrer.");
    // The message is the program's name, a blank line, then the reason, for example the missing
    // file's full path; the thrown Failure ends the launcher with status 1.
    throw Failure((QStringLiteral("Impossible de lancer le programme « %1 ».").arg(name) + kBr + kBr + error).toStdString());
}

// ---- FrmMenu ----

FrmMenu::FrmMenu()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {kMenuWidth, kMenuHeight},
            .picture = pictures::mainMenu()}) {
    // A double click on a zone is one click (and a double click, which the
    // zones ignore): one menu, or one questionnaire, not two.
    LabZone.MouseMove = [this](int i, int, int, float, float) { LabZone_MouseMove(i); };
    // The mouse handler drops the coordinates; only the zone's index matters.
    LabZone.Click = [this](int i) { LabZone_Click(i); };
}

// Invitation starts with two line breaks, Moi and Ecole with one, Metier with none; a value
// outside the enum yields an empty text.
QString FrmMenu::hintText(Hint h) {
    switch (h) {
    case Hint::Invitation: return kBr + kBr + QStringLiteral("Dirige la souris vers une option");
    case Hint::Moi:
        return kBr + QStringLiteral("Clique sur cette option pour explorer tes goûts, ") +
               QStringLiteral("tes intérêts en matière de profession");
    case Hint::Ecole:
        return kBr + QStringLiteral("Clique sur cette option pour découvrir des ") +
               QStringLiteral("informations sur les études, les écoles...");
    case Hint::Metier:
        return QStringLiteral("Clique sur cette option pour découvrir les ") + QStringLiteral("métiers...") +
               QStringLiteral("Tu en trouveras surement certains qui t'interressent !");
    }
    return {};
}

// The tests expect the invitation in red and every zone hint in blue.
QColor FrmMenu::hintColor(Hint h) { return bgr(h == Hint::Invitation ? 0x0000FF : 0xFF0000); }

void FrmMenu::design() {
    // Frame k, for k from 1 to 3, surrounds the area of the same number, drawn as a rounded
    // rectangle with a 2-pixel border.
    auto frame = [](const QString& name, int k) {
        return shape(name).at(frameRect(k)).shape(Shape::RoundedRectangle).borderColor(0x0000C0).borderWidth(2);
    };
    Rows rows;
    // Zones 2 and 3 are the two words of the jobs area; both lead to the same frame, finger, hint
    // and menu.
    for (int i = 0; i <= 3; ++i) rows.push_back(shell::hotZone("LabZone").index(i).at(zoneRect(i)).in(LabZone));
    rows.insert(rows.end(), {frame("Shape1", 1).to(Shape1), frame("Shape2", 2).to(Shape2), frame("Shape3", 3).to(Shape3)});
    for (int i : {2, 1, 0})
        rows.push_back(image("ImaDoigt").index(i).at(fingerRect(i)).picture(pictures::finger(i)).in(ImaDoigt));
    // The caption "Label1" is replaced by the invitation in Form_Load, and the timer stays off
    // until then, so the first finger appears one tick after load.
    rows.insert(rows.end(), {
        label("LabInfo").at(hintRect()).caption(QStringLiteral("Label1")).transparent().centred().wrap()
            .font(kArial, 14.25).to(LabInfo),
        timer("Timer1").interval(800).disabled().onTimer([this] { Timer1_Timer(); }).to(Timer1),
        button("CmdInfo").at(infoButtonRect()).caption(QStringLiteral("Informations sur le produit"))
            .onClick([] { Forms::get<FrmInfo>().showModal(); }).to(CmdInfo),
        button("CmdQuit").at(quitButtonRect()).caption(QStringLiteral("Quitter")).picture(common::pictures::door32())
            .onClick([] { Program::end(); }).to(CmdQuit),
    });
    build(*this, rows);
}

// Resets the cycle to MOI and shows no finger and no frame; the timer is switched on last.
void FrmMenu::Form_Load() {
    Shape1->setVisible(false);
    Shape2->setVisible(false);
    Shape3->setVisible(false);
    Etape = 1;
    showHint(Hint::Invitation);
    for (int i = 0; i <= 2; ++i) ImaDoigt[i]->setVisible(false);
    Timer1->setEnabled(true);
}

void FrmMenu::showHint(Hint h) {
    LabInfo->setCaption(hintText(h));
    LabInfo->setForeColor(hintColor(h));
}

void FrmMenu::showFinger(int index) {
    for (int i = 0; i <= 2; ++i) ImaDoigt[i]->setVisible(i == index);
}

void FrmMenu::Timer1_Timer() {
    // Etape 1 shows finger 2 (MOI), 2 shows finger 1 (L'ECOLE), 3 shows finger 0 (the jobs area);
    // then it advances and wraps, so 3 becomes 4 and then 1.
    showFinger(Etape == 1 ? 2 : Etape == 2 ? 1 : 0);
    ++Etape;
    if (Etape > 3) Etape = 1;
}

// Only this zone's frame is shown and none is hidden, so frames build up from zone to zone until
// the mouse reaches the picture; Etape is left as it was so the cycle can resume from there.
void FrmMenu::LabZone_MouseMove(int index) {
    if (index == 0) Shape1->setVisible(true);
    else if (index == 1) Shape2->setVisible(true);
    else Shape3->setVisible(true);
    Timer1->setEnabled(false);
    showFinger(index == 0 ? 2 : index == 1 ? 1 : 0);
    showHint(index == 0 ? Hint::Moi : index == 1 ? Hint::Ecole : Hint::Metier);
}

// Reached only when the mouse moves over the form itself, away from the zones.
void FrmMenu::Form_MouseMove(int, int, float, float) {
    Shape1->setVisible(false);
    Shape2->setVisible(false);
    Shape3->setVisible(false);
    showHint(Hint::Invitation);
    // A timer already running keeps its count: moving the mouse about the
    // picture does not hold the finger back.
    if (!Timer1->enabled()) Timer1->setEnabled(true);
}

// Zone 0 starts Quest, zone 1 opens the school menu, and any other zone opens the jobs menu; after
// a menu closes, the frames, finger and stopped timer stay as the hover left them.
void FrmMenu::LabZone_Click(int index) {
    if (index == 0) startProgram(QStringLiteral("Quest"));
    else if (index == 1) Forms::get<FrmMenuEcole>().showModal();
    else Forms::get<FrmMenuMetier>().showModal();
}

// ---- Activity menus ----

ActivityMenu::ActivityMenu(const WindowSpec& spec, QList<MenuOption> options, const QRect& retour, double fontPoints)
    : Form(spec), m_options(std::move(options)), m_retour(retour), m_fontPoints(fontPoints) {
    CmdOption.Click = [this](int i) { CmdOption_Click(i); };
}

// Out of range returns an empty name, which CmdOption_Click treats as nothing to start.
QString ActivityMenu::programOf(int index) const {
    return index >= 0 && index < m_options.size() ? m_options[index].program : QString();
}

// Button i is row i of the table and Retour comes last; a positive fontPoints sets every row,
// Retour included, to MS Sans Serif, while 0 keeps the default font.
Rows ActivityMenu::buttonRows() {
    Rows rows;
    for (int i = 0; i < m_options.size(); ++i)
        rows.push_back(button("CmdOption").index(i).at(m_options[i].button).caption(m_options[i].caption).in(CmdOption));
    rows.push_back(shell::retour(*this).at(m_retour).to(CmdRetour));
    if (m_fontPoints > 0)
        for (Row& r : rows) r.font(kMsSansSerif, m_fontPoints);
    return rows;
}

// Boxes take their index and place from each row's iconIndex and icon, independent of the button
// order; the stable sort creates them in index order.
Rows ActivityMenu::iconRows(const QString& name, ControlArray<PictureBox>& boxes) {
    // Made in the order of the boxes' indexes.
    QList<MenuOption> byIndex = m_options;
    std::ranges::stable_sort(byIndex, {}, &MenuOption::iconIndex);
    Rows rows;
    for (const MenuOption& o : byIndex) {
        // The 32 x 32 icon in the middle of its box.
        const QPixmap icon = common::pictures::programIcon(o.program);
        // The box is filled with the button face colour and the icon is centred in it: a
        // 40-pixel-wide box with a 32-pixel icon puts the icon at x = 4.
        QPixmap face(px(o.icon.width()), px(o.icon.height()));
        face.fill(sysColor(SysColor::ButtonFace));
        {
            // The painter lives in its own block so painting is finished before face is handed to
            // the row.
            QPainter p(&face);
            p.drawPixmap((face.width() - icon.width()) / 2, (face.height() - icon.height()) / 2, icon);
        }
        rows.push_back(pictureBox(name).index(o.iconIndex).at(o.icon).noBorder().picture(face).in(boxes));
    }
    return rows;
}

// Each click starts another process, so two clicks start two copies.
void ActivityMenu::CmdOption_Click(int index) {
    const QString program = programOf(index);
    if (!program.isEmpty()) startProgram(program);
}

// The jobs menu alone sets its own caption and a 9.75 pt button font.
FrmMenuMetier::FrmMenuMetier()
    : ActivityMenu({.caption = QStringLiteral("Ostral"),
                    .icon = common::pictures::programIcon(kProgram),
                    .border = BorderStyle::Sizable,
                    .client = {kJobsWidth, kJobsHeight},
                    .picture = pictures::jobsMenu()},
                   jobsOptions(), jobsRetourRect(), 9.75) {}

void FrmMenuMetier::design() {
    Rows rows = buttonRows();
    for (Row& r : iconRows(QStringLiteral("PictOption"), PictOption)) rows.push_back(std::move(r));
    build(*this, rows);
}

// No caption and a font size of 0, so the window shows the default caption and its buttons use the
// default font.
FrmMenuEcole::FrmMenuEcole()
    : ActivityMenu({.icon = common::pictures::programIcon(kProgram),
                    .border = BorderStyle::Sizable,
                    .client = {kSchoolWidth, kSchoolHeight},
                    .picture = pictures::schoolMenu()},
                   schoolOptions(), schoolRetourRect(), 0) {}

void FrmMenuEcole::design() {
    // Buttons first, then the icon boxes appended after them.
    Rows rows = buttonRows();
    for (Row& r : iconRows(QStringLiteral("PicOption"), PicOption)) rows.push_back(std::move(r));
    build(*this, rows);
}

// ---- FrmInfo ----

FrmInfo::FrmInfo()
    : Form({.icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::FixedDialog,
            .client = {kInfoWidth, kInfoHeight},
            .showInTaskbar = false,
            .releasedAtUnload = true}) {}

// Fixed places in twips; the LabInfo rows use indexes 10, 8 and 9 as the array's fixed slots.
void FrmInfo::design() {
    build(*this, {
        image("Image1").at(120, 120, 750, 750).picture(common::pictures::logo50()).to(Image1),
        label("LabInfo").index(10).at(1560, 360, 5655, 255)
            .caption(QStringLiteral("Logiciel d'aide à l'orientation vers les formations professionnelles de niveau V"))
            .in(LabInfo),
        label("LabInfo").index(8).at(1560, 600, 735, 255).caption(QStringLiteral("Version :")).in(LabInfo),
        label("LabVersion").at(2280, 600, 1575, 255).caption(QStringLiteral("Label1")).fore(0x800000).to(LabVersion),
        label("LabInfo").index(9).at(1560, 840, 2895, 255)
            .caption(QStringLiteral("Date dernière mise à jour des données :")).in(LabInfo),
        label("LabDateMaj").at(4440, 840, 1455, 255).caption(QStringLiteral("Label1")).fore(0x800000).to(LabDateMaj),
        button("Command1").at(6360, 2280, 735, 375).caption(QStringLiteral("OK")).onClick([this] { unload(); })
            .to(Command1),
    });
}

void FrmInfo::Form_Load() {
    // The data version and date of the table Version, read from the file
    // named without a folder (so found in the current folder). A database
    // that cannot be read (missing, damaged, the table empty, a Null field)
    // is a failure of the launcher: its message names what failed and the
    // launcher ends, as every program of the suite does.
    refdb::Connection cn(refdb::Connection::formC());
    refdb::Recordset rs;
    // A static cursor on the whole Version table; only its current row is read.
    rs.open(QStringLiteral("Version"), cn, refdb::Cursor::Static);
    // The second argument is the name shown in a failure message, for example on a Null value or
    // an empty table.
    LabVersion->setCaption(rs.field(QStringLiteral("Version")).text(QStringLiteral("Version.Version")));
    // Shown as a day/month/year short date, for example 2005-03-15 becomes 15/03/2005.
    LabDateMaj->setCaption(rs.field(QStringLiteral("Date MAJ")).shortDate(QStringLiteral("Version.Date MAJ")));
    rs.close();
    cn.close();
}

// ---- Run ----

void run() {
    // The main menu is shown modally from within shell::runWithMenu; closing it or clicking
    // Quitter ends the program.
    shell::runWithMenu([] { Forms::get<FrmMenu>().showModal(); }, true);
}

} // namespace launcher
