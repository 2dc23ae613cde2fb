#include "ostral5.h"
#include "shell/kit.h"

#include "common/pictures.h"
#include "forms/services.h"
#include "launcher/layout.h"
#include "launcher/pictures.h"
#include "refdb/refdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

using namespace forms;

namespace launcher {

namespace {
const QString kCaption = QStringLiteral("Ostral5");
const QString kBr = QStringLiteral("\r\n");

} // namespace

// ---- Program start ----

std::function<QString()> programsFolder = [] { return QCoreApplication::applicationDirPath(); };

bool startProgram(const QString& name) {
    const QDir folder(programsFolder());
    QString path = folder.absoluteFilePath(name);
#ifdef Q_OS_WIN
    if (!QFileInfo::exists(path)) path += QStringLiteral(".exe");
#endif
    QString error;
    if (services().startProgram(path, QDir::currentPath(), &error)) return true;
    if (error.isEmpty()) error = QStringLiteral("Le programme n'a pas pu démarrer.");
    msgBox(QStringLiteral("Impossible de lancer le programme « %1 ».").arg(name) + kBr + kBr + error, MsgButtons::OK,
           kCaption, MsgIcon::Exclamation);
    return false;
}

// ---- FrmMenu ----

FrmMenu::FrmMenu() {
    setCaption(kCaption);
    setIcon(pics::programIcon(kCaption));
    setBorder(BorderStyle::Sizable, false, false);
    setStartPosition(StartPosition::CenterScreen);
    setClientSize(kMenuWidth, kMenuHeight);
    setPicture(pictures::mainMenu());
}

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

QColor FrmMenu::hintColor(Hint h) { return bgr(h == Hint::Invitation ? 0x0000FF : 0xFF0000); }

void FrmMenu::design() {
    LabZone.clear();
    ImaDoigt.clear();
    // Labels, shapes and images lie under the buttons in the order made:
    // the frames first, then the hot zones, so a zone takes the mouse.
    auto frame = [this](int k) {
        auto* s = new Shape(this, Shape::RoundedRectangle);
        s->name = QStringLiteral("Shape%1").arg(k);
        s->setBorderColor(bgr(0x0000C0));
        s->setBorderWidth(2);
        s->move(frameRect(k));
        return s;
    };
    Shape1 = frame(1);
    Shape2 = frame(2);
    Shape3 = frame(3);

    LabInfo = new Label(this, QStringLiteral("Label1"));
    LabInfo->name = QStringLiteral("LabInfo");
    LabInfo->setTransparent(true);
    LabInfo->setAlignment(Align::Center);
    LabInfo->setWordWrap(true);
    LabInfo->setLabelFont(forms::font(QStringLiteral("Arial"), 14.25));
    LabInfo->move(hintRect());

    for (int i = 0; i <= 2; ++i) {
        auto* f = ImaDoigt.add(i, new Image(this));
        f->name = QStringLiteral("ImaDoigt");
        f->setPicture(pictures::finger(i));
        f->move(fingerRect(i));
    }

    for (int i = 0; i <= 3; ++i) {
        // A double click on a zone is one click (and a double click, which
        // the zones ignore): one menu, or one questionnaire, not two.
        LabZone.add(i, shell::hotZone(this, zoneRect(i), QStringLiteral("LabZone")));
    }
    LabZone.MouseMove = [this](int i, int, int, float, float) { LabZone_MouseMove(i); };
    LabZone.Click = [this](int i) { LabZone_Click(i); };

    Timer1 = new Timer(this, 800, false);
    Timer1->name = QStringLiteral("Timer1");
    Timer1->Timer_ = [this] { Timer1_Timer(); };

    CmdInfo = new CommandButton(this, QStringLiteral("Informations sur le produit"));
    CmdInfo->name = QStringLiteral("CmdInfo");
    CmdInfo->move(infoButtonRect());
    CmdInfo->Click = [] { Forms::get<FrmInfo>().showModal(); };

    CmdQuit = new CommandButton(this, QStringLiteral("Quitter"));
    CmdQuit->name = QStringLiteral("CmdQuit");
    CmdQuit->setPicture(pics::door32());
    CmdQuit->move(quitButtonRect());
    CmdQuit->Click = [] { Program::end(); };
}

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
    showFinger(Etape == 1 ? 2 : Etape == 2 ? 1 : 0);
    ++Etape;
    if (Etape > 3) Etape = 1;
}

void FrmMenu::LabZone_MouseMove(int index) {
    if (index == 0) Shape1->setVisible(true);
    else if (index == 1) Shape2->setVisible(true);
    else Shape3->setVisible(true);
    Timer1->setEnabled(false);
    showFinger(index == 0 ? 2 : index == 1 ? 1 : 0);
    showHint(index == 0 ? Hint::Moi : index == 1 ? Hint::Ecole : Hint::Metier);
}

void FrmMenu::Form_MouseMove(int, int, float, float) {
    Shape1->setVisible(false);
    Shape2->setVisible(false);
    Shape3->setVisible(false);
    showHint(Hint::Invitation);
    // A timer already running keeps its count: moving the mouse about the
    // picture does not hold the finger back.
    if (!Timer1->enabled()) Timer1->setEnabled(true);
}

void FrmMenu::LabZone_Click(int index) {
    if (index == 0) startProgram(QStringLiteral("Quest"));
    else if (index == 1) Forms::get<FrmMenuEcole>().showModal();
    else Forms::get<FrmMenuMetier>().showModal();
}

// ---- Activity menus ----

ActivityMenu::ActivityMenu(QList<Option> options, const QRect& retour)
    : m_options(std::move(options)), m_retour(retour) {
    setIcon(pics::programIcon(kCaption));
    setBorder(BorderStyle::Sizable, false, false);
    setStartPosition(StartPosition::CenterScreen);
}

QString ActivityMenu::programOf(int index) const {
    return index >= 0 && index < m_options.size() ? m_options[index].program : QString();
}

void ActivityMenu::designOptions(const QFont& font) {
    CmdOption.clear();
    for (int i = 0; i < m_options.size(); ++i) {
        auto* b = CmdOption.add(i, new CommandButton(this, m_options[i].caption));
        b->name = QStringLiteral("CmdOption");
        b->setButtonFont(font);
        b->move(m_options[i].button);
    }
    CmdOption.Click = [this](int i) { CmdOption_Click(i); };
    CmdRetour = new CommandButton(this, QStringLiteral("Retour"));
    CmdRetour->name = QStringLiteral("CmdRetour");
    CmdRetour->setButtonFont(font);
    CmdRetour->setPicture(pics::arrowLeft32());
    CmdRetour->move(m_retour);
    CmdRetour->Click = [this] { unload(); };
}

PictureBox* ActivityMenu::iconBox(const QRect& box, const QString& program) {
    auto* pic = new PictureBox(this);
    pic->setBorder(false);
    pic->move(box);
    // The 32 x 32 icon in the middle of its box.
    const QPixmap icon = pics::programIcon(program);
    QPixmap face(pic->QWidget::size());
    face.fill(sysColor(SysColor::ButtonFace));
    {
        QPainter p(&face);
        p.drawPixmap((face.width() - icon.width()) / 2, (face.height() - icon.height()) / 2, icon);
    }
    pic->setPicture(face);
    return pic;
}

void ActivityMenu::CmdOption_Click(int index) {
    const QString program = programOf(index);
    if (!program.isEmpty()) startProgram(program);
}

FrmMenuMetier::FrmMenuMetier()
    : ActivityMenu({{QStringLiteral("    Le Torlin"), QStringLiteral("Torlin"), jobsOptionRect(0)},
                    {QStringLiteral("             Les métiers du collège"), QStringLiteral("Varnok"), jobsOptionRect(1)},
                    {QStringLiteral("          Quel métier ? Quel diplôme ?  "), QStringLiteral("Pellor"),
                     jobsOptionRect(2)},
                    {QStringLiteral("             L'organigramme"), QStringLiteral("Organigramme"), jobsOptionRect(3)},
                    {QStringLiteral("            Services en ville"), QStringLiteral("Dromel"), jobsOptionRect(4)}},
                   jobsRetourRect()) {
    setCaption(QStringLiteral("Ostral"));
    setClientSize(kJobsWidth, kJobsHeight);
    setPicture(pictures::jobsMenu());
}

void FrmMenuMetier::design() {
    designOptions(forms::font(QStringLiteral("MS Sans Serif"), 9.75));
    PictOption.clear();
    for (int i = 0; i < 5; ++i) {
        auto* box = PictOption.add(i, iconBox(jobsIconRect(i), programOf(jobsIconOption(i))));
        box->name = QStringLiteral("PictOption");
    }
}

FrmMenuEcole::FrmMenuEcole()
    : ActivityMenu({{QStringLiteral("          Après la 3ème"), QStringLiteral("Mirtal"), schoolOptionRect(0)},
                    {QStringLiteral("            La boite à diplôme"), QStringLiteral("Calvex"), schoolOptionRect(1)},
                    {QStringLiteral("            Le classement de la doc"), QStringLiteral("Sibrat"),
                     schoolOptionRect(2)},
                    {QStringLiteral("            Le jeu des sigles"), QStringLiteral("Sigles"), schoolOptionRect(3)},
                    {QStringLiteral("            L'apprentissage"), QStringLiteral("Apprenti"), schoolOptionRect(4)},
                    {QStringLiteral("            Les tests d'aptitudes"), QStringLiteral("Tests"), schoolOptionRect(5)}},
                   schoolRetourRect()) {
    setCaption(kCaption);
    setClientSize(kSchoolWidth, kSchoolHeight);
    setPicture(pictures::schoolMenu());
}

void FrmMenuEcole::design() {
    designOptions(forms::defaultFont());
    PicOption.clear();
    for (int i = 0; i < 6; ++i) {
        auto* box = PicOption.add(i, iconBox(schoolIconRect(i), programOf(i)));
        box->name = QStringLiteral("PicOption");
    }
}

// ---- FrmInfo ----

FrmInfo::FrmInfo() {
    setCaption(kCaption);
    setIcon(pics::programIcon(kCaption));
    setBorder(BorderStyle::FixedDialog, false, false);
    setShowInTaskbar(false);
    setStartPosition(StartPosition::CenterScreen);
    setClientSize(kInfoWidth, kInfoHeight);
}

void FrmInfo::design() {
    LabInfo.clear();
    Image1 = new Image(this);
    Image1->name = QStringLiteral("Image1");
    Image1->setPicture(pics::logo50());
    Image1->move(120, 120, 750, 750);

    auto label = [this](const QString& caption, const QRect& r) {
        auto* l = new Label(this, caption);
        l->move(r);
        return l;
    };
    LabInfo.add(10, label(QStringLiteral("Logiciel d'aide à l'orientation vers les formations professionnelles de niveau V"),
                          {1560, 360, 5655, 255}))->name = QStringLiteral("LabInfo");
    LabInfo.add(8, label(QStringLiteral("Version :"), {1560, 600, 735, 255}))->name = QStringLiteral("LabInfo");
    LabVersion = label(QStringLiteral("Label1"), {2280, 600, 1575, 255});
    LabVersion->name = QStringLiteral("LabVersion");
    LabVersion->setForeColor(bgr(0x800000));
    LabInfo.add(9, label(QStringLiteral("Date dernière mise à jour des données :"), {1560, 840, 2895, 255}))->name =
        QStringLiteral("LabInfo");
    LabDateMaj = label(QStringLiteral("Label1"), {4440, 840, 1455, 255});
    LabDateMaj->name = QStringLiteral("LabDateMaj");
    LabDateMaj->setForeColor(bgr(0x800000));

    Command1 = new CommandButton(this, QStringLiteral("OK"));
    Command1->name = QStringLiteral("Command1");
    Command1->move(6360, 2280, 735, 375);
    Command1->Click = [this] { unload(); };
}

void FrmInfo::Form_Load() {
    // The data version and date of the table Version, read from the file
    // named without a folder (so found in the current folder). A database
    // that cannot be read closes this window only: the launcher goes on.
    try {
        refdb::Connection cn(refdb::Connection::formC());
        refdb::Recordset rs;
        rs.open(QStringLiteral("Version"), cn, refdb::Cursor::Static);
        LabVersion->setCaption(rs.field(QStringLiteral("Version")).text(QStringLiteral("Version.Version")));
        LabDateMaj->setCaption(rs.field(QStringLiteral("Date MAJ")).shortDate(QStringLiteral("Version.Date MAJ")));
        rs.close();
        cn.close();
    } catch (const std::exception& e) {
        msgBox(QStringLiteral("Les informations sur les données ne peuvent pas être lues.") + kBr + kBr +
                   QString::fromUtf8(e.what()),
               MsgButtons::OK, kCaption, MsgIcon::Exclamation);
        unload();
    }
}

void FrmInfo::Form_Unload() { release(); }

// ---- Run ----

void run() {
    shell::runWithMenu([] { Forms::get<FrmMenu>().showModal(); }, true);
}

} // namespace launcher
