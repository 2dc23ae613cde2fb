/*
 * Runs the pencil-dragging quizzes of the apprenticeship module. Each QuizWindow is built from one
 * QuizDescription. The player grabs the pencil on the track, a bar follows it while it is dragged,
 * and "Je confirme" checks the last drag position against the description's open range. Since the
 * pencil is hidden during the drag, a ReleaseWatch brings it back after any mouse release. The pay
 * quiz also turns the bar width into a monthly pay in euros and francs, using the wage read at
 * load. A right answer then leads, through "Continuer" and showNext, to the next test window.
 */
#include "quiz.h"

#include "apprenti.h"
#include "assets/apprenticeship/layout.h"
#include "assets/apprenticeship/pictures.h"
#include "assets/common/pictures.h"
#include "forms/design.h"
#include "forms/pause.h"
#include "forms/services.h"
#include "shell/activity.h"
#include "steps.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <cmath>

using namespace forms;

namespace apprenti {

namespace L = layout;

// LabComm starts with this text. CmdConfirm_Click replaces it only when the quiz has a comment, so
// quiz 1, whose comment is null, shows this one.
const QString QuizWindow::kCommentDesign = QString::fromUtf8(
    "Sur un mois, le temps passé au CFA (à l'école) est à peu près d'une semaine, pour 3 semaines en entreprise.");

// There is one entry per quiz. A right answer is a drag position strictly between lower and upper,
// and xMax is the furthest left edge of the pencil. Only quiz 2 shows the pay, and only quiz 1 has
// the company bar and no mark lines.
const QuizDescription kQuizzes[3] = {
    {.number = 0,
     .clientWidth = L::kQuizClientW[0],
     .markLines = true,
     .barWidth = 855,
     .barCaption = "",
     .secondBar = false,
     .trackWidth = L::kTrackWidth[0],
     .pointerLeft = 600,
     .xMax = 8160,
     .barLimit = true,
     .lower = 3600,
     .upper = 4500,
     .comment = "En règle générale, il faut 2 ans pour préparer un CAP, au CFA "
                "comme au lycée professionnel.",
     .reponse = {2400, 4320},
     .quit = {8280, 5760},
     .door = {9600, 5800},
     .payDisplay = false},
    {.number = 1,
     .clientWidth = L::kQuizClientW[1],
     .markLines = false,
     .barWidth = 4215,
     .barCaption = "Ecole",
     .secondBar = true,
     .trackWidth = L::kTrackWidth[1],
     .pointerLeft = 3960,
     .xMax = 7900,
     .barLimit = false,
     .lower = 1440,
     .upper = 2240,
     .comment = nullptr,
     .reponse = {2520, 4080},
     .quit = {7800, 5760},
     .door = {9120, 5800},
     .payDisplay = false},
    {.number = 2,
     .clientWidth = L::kQuizClientW[2],
     .markLines = true,
     .barWidth = 735,
     .barCaption = "",
     .secondBar = false,
     .trackWidth = L::kTrackWidth[2],
     .pointerLeft = 480,
     .xMax = 8160,
     .barLimit = true,
     .lower = 1440,
     .upper = 2240,
     .comment = "La première année, le salaire de l'apprenti est de 25% "
                "du SMIC.",
     .reponse = {2400, 4320},
     .quit = {9000, 5640},
     .door = {10320, 5640},
     .payDisplay = true},
};

qint64 payCents(qint64 smic, int barWidth) {
    // Multiplies the wage in euros by the bar width over kPayDivisor, so a bar exactly kPayDivisor
    // wide stands for the whole wage.
    const double amount = double(smic) / 10000.0 * (double(barWidth) / kPayDivisor);
    // std::nearbyint uses the current rounding mode, which by default rounds halves to even, so
    // 12.5 cents becomes 12.
    return qint64(std::nearbyint(amount * 100.0));  // half to even
}

QString euros(qint64 cents) {
    // Integer division truncates toward zero, so the whole part of -5 cents is "0".
    QString text = QString::number(cents / 100);
    const int decimals = int(std::llabs(cents % 100));
    // Whole euros get no comma, so 33600 cents gives "336", unlike salaireApprenti's "336,".
    if (decimals == 0) return text;
    // From -1 to -99 cents the whole part carries no sign, so it is replaced with "-0"; -5 cents
    // then gives "-0,05".
    if (cents < 0 && cents > -100) text = QStringLiteral("-0");
    // Two digits when the last one is not zero (12345 gives "123,45"), otherwise one (12340 gives
    // "123,4").
    if (decimals % 10) return text + QLatin1Char(',') + QStringLiteral("%1").arg(decimals, 2, 10, QLatin1Char('0'));
    return text + QLatin1Char(',') + QString::number(decimals / 10);
}

QString francs(qint64 cents) {
    const double amount = double(cents) / 100.0;
    // Multiplies the euros by 6.56 and floors the result: 33594 cents gives 335.94 × 6.56 =
    // 2203.7664, shown as "(2203 francs)".
    return QLatin1Char('(') + QString::number(qint64(std::floor(amount * 6.56))) + QStringLiteral(" francs)");
}

namespace {

// The pencil is hidden while it is dragged; whatever ends the drag (a
// release on the track, the window, another control or outside the
// window), it comes back once the drop has been handled.
class ReleaseWatch : public QObject {
public:
    // The filter is installed on the application, so a release is seen wherever it happens.
    explicit ReleaseWatch(std::function<void()> done) : m_done(std::move(done)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Only the first release counts, and the filter is removed at once so later releases no
        // longer reach this watch.
        if (e->type() == QEvent::MouseButtonRelease && !m_fired) {
            m_fired = true;
            qApp->removeEventFilter(this);
            // Deferring to the event loop lets the pending drop handlers run before done. The
            // watch then deletes itself, since nothing else here keeps it.
            QTimer::singleShot(0, this, [this] {
                m_done();
                deleteLater();
            });
        }
        // Returning false lets the release go on to its target, so the drop itself still happens.
        return false;
    }

private:
    std::function<void()> m_done;
    bool m_fired = false;
};

}  // namespace

QuizWindow::QuizWindow(const QuizDescription& d)
    : Form({.icon = common::pictures::programIcon(kProgram),
            .border = BorderStyle::Sizable,
            .client = {d.clientWidth, L::kQuizClientH},
            .picture = apprenticeship::pictures::quiz(d.number),
            .releasedAtUnload = true}),
      m_d(d) {}

// The first bar starts at the track's left edge with the description's width, and
// PicPointeur_DragOver resizes it as the pencil moves.
void QuizWindow::design() {
    const int bar = L::kBarTop, barH = L::kBarHeight;
    Rows rows{
        label("LabCtrl1").at(L::kTrackLeft, bar, m_d.barWidth, barH).caption(QString::fromUtf8(m_d.barCaption))
            .back(0x00FFFF).fore(0xC00000).font(kMsSansSerif, 13.5, Bold).centred().to(LabCtrl1),
    };
    // Only quiz 1 has the company bar, which PicPointeur_DragOver keeps following the right edge
    // of the school bar.
    if (m_d.secondBar)
        rows.push_back(label("LabCtrl2").at(5040, bar, 4095, barH).caption(QStringLiteral("Entreprise"))
                           .back(0x800000).fore(0x00FFFF).font(kMsSansSerif, 13.5, Bold).centred().to(LabCtrl2));
    if (m_d.markLines)
        for (int i = 0; i < 4; ++i)
            rows.push_back(line("Line1").index(i).points(L::kMarks[i], L::kMarkTop, L::kMarks[i], L::kMarkBottom)
                               .borderWidth(2).then<Line>([](Line* l) { l->setColor(bgr(0x808000)); }).in(Line1));
    // Drags over or onto the track are handled only when their source is the pencil.
    rows.insert(rows.end(), {
        pictureBox("PicPointeur").at(L::kTrackLeft, L::kTrackTop, m_d.trackWidth, L::kTrackHeight).noBorder()
            .picture(apprenticeship::pictures::track())
            .onDragOver([this](Control* src, float x, float, int) { if (src == ImaPointeur) PicPointeur_DragOver(x); })
            .onDragDrop([this](Control* src, float x, float) { if (src == ImaPointeur) PicPointeur_DragDrop(x); })
            .to(PicPointeur),
        image("ImaPointeur").inside("PicPointeur").at(m_d.pointerLeft, 0)
            .picture(apprenticeship::pictures::pencil()).pointer(common::pictures::handPointer())
            .then<Image>([](Image* i) { i->setDragIcon(common::pictures::handPointer()); })
            .onMouseDown([this](int, int, float x, float) { ImaPointeur_MouseDown(x); }).to(ImaPointeur),
        button("CmdConfirm").at(4200, 5520, 1695, 375).caption(QStringLiteral("Je confirme")).disabled()
            .onClick([this] { CmdConfirm_Click(); }).to(CmdConfirm),
        button("CmdQuit").at(m_d.quit.left, m_d.quit.top, 1935, 615).caption(QStringLiteral("Quitter"))
            .onClick([this] { CmdQuit_Click(); }).to(CmdQuit),
        pictureBox("Picture1").at(m_d.door.left, m_d.door.top, 495, 495).noBorder()
            .picture(apprenticeship::pictures::door()).to(Picture1),
        label("LabConsi").at(840, 5640, 2655, 495).caption(QStringLiteral("Attrape le crayon-curseur avec la souris"))
            .transparent().centred().font(kMsSansSerif, 9.75, Bold).to(LabConsi),
        image("Image1").at(240, 5640).picture(apprenticeship::pictures::figure()).to(Image1),
        frame("FraReponse").at(m_d.reponse.left, m_d.reponse.top, 5535, 1215).back(0x808000).hidden().to(FraReponse),
        label("LabBien").inside("FraReponse").at(120, 240, 1935, 375).caption(QStringLiteral("TRES BIEN"))
            .back(0x00FF00).fore(0xC00000).border().centred().font(kArial, 12, Bold).to(LabBien),
        label("LabErreur").inside("FraReponse").at(1560, 360, 2295, 375).caption(QStringLiteral("ERREUR"))
            .back(0x0000FF).fore(0x00FFFF).border().centred().font(kArial, 12, Bold).to(LabErreur),
        label("LabComm").inside("FraReponse").at(2280, 240, 3135, 735).caption(kCommentDesign)
            .transparent().fore(0xFFFFFF).wrap().to(LabComm),
        button("CmdContinue").inside("FraReponse").at(360, 720, 1575, 375).caption(QStringLiteral("Continuer"))
            .onClick([this] { CmdContinue_Click(); }).to(CmdContinue),
    });
    // Only the pay quiz adds the euro and franc labels, which afficherSalaire fills.
    if (m_d.payDisplay)
        rows.insert(rows.end(), {
            label("LabInfo").index(0).at(9960, 3240, 735, 255).caption(QStringLiteral("soit"))
                .transparent().centred().fore(0x800080).font(kArial, 9.75, Bold).in(LabInfo),
            label("LabCout").at(L::payLabel()).caption(QStringLiteral("0"))
                .back(0xFFFF00).fore(0x0000C0).border().centred().font(kArial, 14.25).to(LabCout),
            label("LabInfo").index(1).at(9840, 3840, 855, 495).caption(QStringLiteral("euros par mois"))
                .transparent().centred().wrap().fore(0x800080).font(kArial, 9.75, Bold).in(LabInfo),
            // Before the first move, the francs of nothing.
            label("LabFranc").at(9840, 4440, 1095, 255).caption(francs(0))
                .transparent().centred().fore(0x400040).to(LabFranc),
        });
    build(*this, rows);
}

// Confirm stays off and the answer frame stays hidden until the pencil is moved. The wage is read
// only for the pay quiz, as afficherSalaire needs it.
void QuizWindow::Form_Load() {
    CmdConfirm->setEnabled(false);
    FraReponse->setVisible(false);
    if (m_d.payDisplay) MontantSmic = lireMontantSmic();
}

void QuizWindow::ImaPointeur_MouseDown(float x) {
    CmdConfirm->setEnabled(false);
    // Confirm is switched off first, so a grab without a move cannot be confirmed.
    ImaPointeur->drag();
    // The watch shows the pencil again after the release, wherever it lands. QPointer skips this
    // if the window has been destroyed in the meantime.
    new ReleaseWatch([w = QPointer<QuizWindow>(this)] {
        if (w && w->ImaPointeur) w->ImaPointeur->setVisible(true);
    });
    ImaPointeur->setVisible(false);
    // DecalX is added to the drop position in PicPointeur_DragDrop, and HautCurseur keeps the
    // pencil's row for every later move.
    DecalX = x;
    HautCurseur = float(ImaPointeur->top());
}

void QuizWindow::PicPointeur_DragOver(float x) {
    // PosCurseur keeps the raw position, even past xMax, and is the value CmdConfirm_Click tests.
    PosCurseur = x;
    // Past xMax the pencil is pinned at xMax and nothing else changes: the bar, the pay and
    // confirm keep their previous state.
    if (x > m_d.xMax) {
        ImaPointeur->move(m_d.xMax, int(HautCurseur));
        return;
    }
    // The pencil stays on the track: left of its edge it is held there.
    const int left = qMax(0, int(std::lround(x)));
    ImaPointeur->move(left, int(HautCurseur));
    ImaPointeur->setVisible(true);
    // The bar width follows the pencil's left edge, offset by the constants here. With barLimit
    // set it stops at kBarLimit, and the pencil is pinned at xMax.
    int width = left - 3100 + L::kBarTop;
    if (m_d.barLimit && width > kBarLimit) {
        width = kBarLimit;
        ImaPointeur->move(m_d.xMax, int(HautCurseur));
    }
    LabCtrl1->resize(width, LabCtrl1->height());
    if (m_d.secondBar) {
        // The second bar starts at the right edge of the first and ends at kBarsEnd, with its
        // width floored at zero.
        const int start = LabCtrl1->width() + LabCtrl1->left();
        LabCtrl2->move(start, LabCtrl2->top(), qMax(0, L::kBarsEnd - start), LabCtrl2->height());
    }
    // The pay follows the bar width that has just been set.
    if (m_d.payDisplay) afficherSalaire();
    CmdConfirm->setEnabled(true);
}

void QuizWindow::PicPointeur_DragDrop(float x) {
    // Where it was grabbed, kept on the track.
    const int left = qBound(0, int(std::lround(DecalX + x)), m_d.xMax);
    // Example: with DecalX at 30, a drop at 500 puts the left edge at 530.
    ImaPointeur->move(left, int(HautCurseur));
    ImaPointeur->setVisible(true);
    CmdConfirm->setEnabled(true);
    CmdConfirm->refresh();
}

void QuizWindow::Form_DragDrop(Control* source, float, float) {
    // A drop on the window rather than the track only brings the pencil back; the bar and confirm
    // are left as they are.
    if (source == ImaPointeur) ImaPointeur->setVisible(true);
}

void QuizWindow::afficherSalaire() {
    // The pay is worked out from the first bar's current width, not from the pencil position.
    const qint64 cents = payCents(MontantSmic, LabCtrl1->width());
    LabCout->setCaption(euros(cents));
    LabFranc->setCaption(francs(cents));
}

void QuizWindow::CmdConfirm_Click() {
    // The track is hidden while the verdict shows, so the pencil cannot be grabbed in the
    // meantime.
    PicPointeur->setVisible(false);
    // Both bounds are strict. For quiz 0, a position of 4000 is right, while 3600 and 4500 are
    // wrong.
    if (PosCurseur > m_d.lower && PosCurseur < m_d.upper) {
        if (m_d.comment) LabComm->setCaption(QString::fromUtf8(m_d.comment));
        CmdConfirm->setEnabled(false);
        LabBien->setVisible(true);
        LabComm->setVisible(true);
        CmdContinue->setVisible(true);
        LabErreur->setVisible(false);
        FraReponse->setVisible(true);
        refresh();
        return;
    }
    // On a wrong answer the track comes back for another try, and confirm stays off until the next
    // move. ERREUR shows for two seconds before the frame is hidden.
    beep();
    PicPointeur->setVisible(true);
    CmdConfirm->setEnabled(false);
    LabBien->setVisible(false);
    LabComm->setVisible(false);
    CmdContinue->setVisible(false);
    LabErreur->setVisible(true);
    FraReponse->setVisible(true);
    refresh();
    Pause(2);
    if (FraReponse) FraReponse->setVisible(false);
}

void QuizWindow::CmdContinue_Click() {
    // The next quiz is shown modally from here, and this window is unloaded only after that call
    // returns.
    hide();
    showNext();
    unload();
}

void QuizWindow::CmdQuit_Click() {
    // The window is unloaded only if the player confirms quitting.
    if (shell::confirmQuit(QStringLiteral("Tests sur l'apprentissage"))) unload();
}

// The quizzes chain from 0 to 1, 2 and 3, each one opened by the one before when "Continuer" is
// clicked.
void FrmTest0::showNext() { Forms::get<FrmTest1>().showModal(); }
void FrmTest1::showNext() { Forms::get<FrmTest2>().showModal(); }
void FrmTest2::showNext() { Forms::get<FrmTest3>().showModal(); }

}  // namespace apprenti
