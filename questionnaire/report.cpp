/*
 * Builds, previews and prints the three report pages. ReportPage lays out the common frame from
 * each page's PageDesign and adds the page's own controls through pageRows. On load it fills the
 * date and first name, then remplir fills the rest from Module1 and, on page 1, from the family
 * table. On pages 1 and 2, Suite opens the next page modally. Printing renders a page to an image
 * and sends it to the default printer, either from the page's own button or for all three pages
 * unseen from the results window; m_printing flags guard against repeated clicks.
 */
#include "quest.h"

#include "assets/questionnaire/pictures.h"

#include "assets/questionnaire/layout.h"
#include "forms/design.h"
#include "forms/pause.h"
#include "forms/services.h"
#include "machine/printing.h"

#include <QCoreApplication>
#include <QDate>
#include <QPainter>
#include <QPointer>
#include <QTimer>

using namespace forms;

namespace quest {

namespace {
const QString kBr = QStringLiteral("\r\n");
const QString kCannotPrint = QStringLiteral("Impossible d'imprimer la page");

// One page to the default printer; false when it did not go out.
bool printPage(ReportPage& page) {
    try {
        // Any std::exception thrown while rendering or printing is turned into false.
        return machine::printImage(page.pageImage(), QStringLiteral("Quest - page %1").arg(page.page().number));
    } catch (const std::exception&) {
        return false;
    }
}

// Ends a print sequence: `printing` turns false once the input queued
// during the sequence has been handled. That input is delivered in the next
// turn of the event loop, before this second hop: a print click among it
// finds the sequence still running and is dropped; other clicks act as usual.
void endOfPrinting(QObject* owner, bool& printing) {
    // The flag lives in the owner, so the guard stops either hop from writing to it once the owner
    // is gone.
    QPointer<QObject> guard(owner);
    bool* flag = &printing;
    QTimer::singleShot(0, owner, [guard, flag] {
        if (guard) QTimer::singleShot(0, guard.data(), [guard, flag] { if (guard) *flag = false; });
    });
}

// The title of pages 2 and 3.
Row detailTitle() {
    return label("LabTitr").at(600, 2040, 3735, 375).caption(QString::fromUtf8("Le détail de tes réponses :"))
        .font(kArial, 12, Bold).fore(0x800000).transparent();
}
} // namespace

const PageDesign& pageDesign(int number) {
    // Sizes and positions are in twips; page 3 has an empty suite rectangle, so it gets no Suite
    // button.
    static const PageDesign pages[3] = {
        {.number = 1, .sheet = {12120, 15525}, .imprim = {10440, 6360, 1095, 615}, .suite = {10440, 7200, 1095, 375},
         .retour = {10440, 7800, 1095, 375}, .notice = {2760, 3720}, .dateTop = 1200},
        {.number = 2, .sheet = {11895, 11520}, .imprim = {9360, 6840, 1095, 615}, .suite = {9360, 7680, 1095, 375},
         .retour = {9360, 8280, 1095, 375}, .notice = {2280, 3960}, .dateTop = 1200},
        {.number = 3, .sheet = {12495, 18525}, .imprim = {11160, 7080, 1095, 615}, .suite = {},
         .retour = {11160, 7920, 1095, 375}, .notice = {3360, 4200}, .dateTop = 1080},
    };
    // number must be 1, 2 or 3, since there is no range check.
    return pages[number - 1];
}

// Each page is a borderless, maximized white sheet the size of its design, kept out of the
// taskbar.
ReportPage::ReportPage(int number)
    : Form({.caption = QString(),
            .border = BorderStyle::None,
            .client = pageDesign(number).sheet,
            .back = 0xFFFFFF,
            .showInTaskbar = false,
            .maximized = true,
            .releasedAtUnload = true}),
      m_page(pageDesign(number)) {}

void ReportPage::design() {
    using namespace questionnaire;
    Rows rows{
        image("Image1").index(1).at(3360, 120, 5925, 1125).picture(questionnaire::pictures::banner()).in(Image1),
        image("Image1").index(2).at(reportNameImage()).picture(questionnaire::pictures::nameBox()).in(Image1),
        label("LabPrenom").at(reportNameLabel()).font(kComicSansMS, 14.25).fore(0x00FFFF).centred().transparent().to(LabPrenom),
        label("LabDate").at(480, m_page.dateTop, 2895, 255).font(kArial, 8.25).transparent().to(LabDate),
        button("CmdImprim").at(m_page.imprim).caption(QStringLiteral("Imprimer cette page"))
            .then<CommandButton>([](CommandButton* b) { b->setButtonFont(forms::font(kMsSansSerif, 8.25)); })
            .onClick([this] { CmdImprim_Click(); }).to(CmdImprim),
    };
    // On page 3 CmdSuite stays null, which hideButtons and showButtons check for.
    if (!m_page.suite.isEmpty())
        rows.push_back(button("CmdSuite").at(m_page.suite).caption(QStringLiteral("Suite >>")).onClick([this] { suite(); })
                           .to(CmdSuite));
    rows.insert(rows.end(), {
        button("CmdRetour").at(m_page.retour).caption(QStringLiteral("Retour")).onClick([this] { unload(); }).to(CmdRetour),
        frame("FraMessImpr").at(m_page.notice.x(), m_page.notice.y(), 6615, 855).back(0x404040).hidden().to(FraMessImpr),
        label("LabMessImpr").inside("FraMessImpr").at(240, 240, 6135, 495)
            .caption(QStringLiteral("Envoi de la page vers l'imprimante...")).font(kMsSansSerif, 12).fore(0x00FFFF)
            .centred().transparent().to(LabMessImpr),
    });
    // The page's own controls come after the common ones and are built in the same pass.
    const Rows own = pageRows();
    rows.insert(rows.end(), own.begin(), own.end());
    build(*this, rows);
    // The banner and the page's texts lie above the page's own frames.
    FraMessImpr->raise();
}

void ReportPage::Form_Load() {
    // The header texts come first; remplir, supplied by each page, fills the rest.
    LabDate->setCaption(QStringLiteral("Date : ") + reportDate(QDate::currentDate()));
    LabPrenom->setCaption(Module1.Prenom);
    remplir();
}

void ReportPage::hideButtons() {
    CmdImprim->setVisible(false);
    CmdRetour->setVisible(false);
    if (CmdSuite) CmdSuite->setVisible(false);
}

void ReportPage::showButtons() {
    CmdImprim->setVisible(true);
    CmdRetour->setVisible(true);
    if (CmdSuite) CmdSuite->setVisible(true);
}

QImage ReportPage::pageImage() {
    // The whole content, even where it goes past the screen or the sheet.
    QRect content(0, 0, forms::px(m_page.sheet.width()), forms::px(m_page.sheet.height()));
    // Only visible direct children are drawn, so buttons hidden by hideButtons and the hidden
    // notice frame are left out of the image.
    QList<QWidget*> shown;
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden()) continue;
        shown.append(w);
        // The content grows to cover any child placed past the sheet; a label ending below the
        // sheet's height lengthens the image down to its bottom.
        content |= w->geometry();
    }
    // 240 twips are added to both the width and the height of the content.
    const int margin = forms::px(240);
    QImage img(content.width() + margin, content.height() + margin, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // Each child is drawn at its own position over the white fill, together with its children.
    for (QWidget* w : shown) w->render(&p, w->pos(), QRegion(), QWidget::DrawChildren);
    return img;
}

void ReportPage::CmdImprim_Click() {
    // A click given while this page was printing: the page went out once.
    if (m_printing) return;
    m_printing = true;
    setScreenPointer(Qt::WaitCursor);
    // The buttons are hidden before the image is made, since pageImage leaves hidden controls out.
    hideButtons();
    if (printPage(*this)) {
        FraMessImpr->setVisible(true);
        // refresh lets the notice be painted before the pause holds it on screen.
        refresh();
        Pause(5);
    } else {
        // The pointer is reset before the message, so the message does not show a wait cursor.
        resetScreenPointer();
        msgBox(kCannotPrint);
    }
    // Both paths end with the page as it was: buttons back, notice hidden and the normal pointer.
    showButtons();
    FraMessImpr->setVisible(false);
    resetScreenPointer();
    // The flag stays true until the clicks queued during printing have been handled.
    endOfPrinting(this, m_printing);
}

void FrmResultat::imprimerTout() {
    if (m_printing) return;  // a click given while the report was printing
    m_printing = true;
    // Each page is loaded without being shown, so Form_Load fills it; it is then printed without
    // its buttons and unloaded.
    auto printUnseen = [](ReportPage& page) {
        page.load();
        if (Program::ending()) return;  // page 1 could not read the database
        page.hideButtons();
        if (!printPage(page)) msgBox(kCannotPrint);
        page.unload();
    };
    // Pages print in the order 1, 2, 3; a failure on one page shows the message and the next page
    // is still tried.
    printUnseen(Forms::get<FrmImpr>());
    printUnseen(Forms::get<FrmImpr2>());
    printUnseen(Forms::get<FrmImpr3>());
    endOfPrinting(this, m_printing);
}

// ---- Page 1 ----

FrmImpr::FrmImpr() : ReportPage(1) {}

Rows FrmImpr::pageRows() {
    struct Fam { const char* caption; int left, width; quint32 colour; };
    // The families are in chart order, matching chartScores (AGR BA1 BA2 MA1 MA2 REP ALI HYG SOI
    // COM): Agriculture first, Commerce last.
    static const Fam fams[10] = {
        {"Agriculture - Horticulture", 720, 2535, 0x008000}, {"Bâtiment - Gros oeuvre", 720, 2535, 0x800080},
        {"Bâtiment - Second oeuvre", 840, 2535, 0x800080},   {"Matériaux - Industrie", 840, 2535, 0xC00000},
        {"Matériaux - Artisanat", 840, 2535, 0xC00000},      {"Maintenance Réparation", 840, 2535, 0x0000C0},
        {"Alimentation Restauration", 840, 2535, 0x0000C0},  {"Hygiène et entretien", 840, 2535, 0x00C0C0},
        {"Soins - services aux personnes", 360, 3015, 0x0040C0}, {"Commerce - Transport", 840, 2535, 0x0040C0}};
    // The two grey lines at 5640 and 7800 twips split the bars' span into three bands, under the
    // three headings of interest.
    Rows rows{
        image("Image1").index(3).at(360, 1680, 2685, 915).picture(questionnaire::pictures::profile()).in(Image1),
        shape("Shape1").at(600, 2520, 9735, 4455).borderColor(0x0000C0).borderWidth(2).to(Shape1),
        label("LabTitrInter").index(0).at(3720, 2640, 1215, 375).caption(QString::fromUtf8("Intérêts PEU marqués"))
            .font(kMsSansSerif, 8.25, Italic).centred().wrap().transparent().in(LabTitrInter),
        label("LabTitrInter").index(1).at(5520, 2640, 2295, 375).caption(QString::fromUtf8("Intérêts MOYENNEMENT marqués"))
            .font(kMsSansSerif, 8.25, Italic).centred().wrap().transparent().in(LabTitrInter),
        label("LabTitrInter").index(2).at(7920, 2760, 1815, 375).caption(QString::fromUtf8("Intérêts TRES marqués"))
            .font(kMsSansSerif, 8.25, Italic).centred().wrap().transparent().in(LabTitrInter),
        line("Line1").index(0).points(5640, 2880, 5640, 6720).fore(0x808080).in(Line1),
        line("Line1").index(1).points(7800, 2880, 7800, 6720).fore(0x808080).in(Line1),
    };
    for (int i = 0; i < 10; ++i) {
        // Rows are 360 twips apart: family 0 at 3120, family 9 at 6360.
        const int top = 3120 + 360 * i;
        rows.push_back(label("LabFamille").index(i).at(fams[i].left, top, fams[i].width, 255)
                           .caption(QString::fromUtf8(fams[i].caption)).font(kArial, 9.75).align(Align::Right)
                           .transparent().in(LabFamille));
        // Each bar starts at 3480 with the full width of 6140, the longest bar barWidths can give;
        // remplir shortens it.
        rows.push_back(label("LabResult").index(i).at(3480, top, 6140, 255).border().back(fams[i].colour).in(LabResult));
    }
    rows.insert(rows.end(), {
        image("Image1").index(4).at(360, 7440, 4650, 660).picture(questionnaire::pictures::families()).in(Image1),
        label("LabCommentaire").at(480, 8040, 9735, 5895).font(kMsSansSerif, 8.25).wrap().transparent().to(LabCommentaire),
    });
    return rows;
}

void FrmImpr::remplir() {
    const std::array<int, 10> widths = barWidths(Module1.chartScores());
    // Example: with a best score of 12, a score of 6 gives Int(6 / 12 * 6140) = 3070 twips; with a
    // best of 4 the scale is 10, and a score of 4 gives 2456.
    for (int i = 0; i < 10; ++i) LabResult[i]->resize(widths[i], 255);
    cnBase = openBase();
    // The family table is read in the order the source returns it.
    rsBase.open(QStringLiteral("[Familles professionnelles]"), cnBase, refdb::Cursor::Static);
    std::array<QString, 11> lines;
    // Eleven slots: rows past them are left out.
    for (size_t row = 0; !rsBase.eof() && row < lines.size(); ++row) {
        lines[row] = rsBase.field(QStringLiteral("Intitule")).textOrEmpty() + QStringLiteral(" : ") +
                     rsBase.field(QStringLiteral("Description")).textOrEmpty();
        rsBase.moveNext();
    }
    QString text;
    // All eleven slots are joined, so each slot left empty by a shorter table still adds a line
    // break.
    for (const QString& l : lines) text += l + kBr;
    LabCommentaire->setCaption(text);
}

void FrmImpr::suite() {
    hide();
    // The next page runs modally, and this one unloads once that page closes.
    Forms::get<FrmImpr2>().showModal();
    unload();
}

// ---- Page 2 ----

FrmImpr2::FrmImpr2() : ReportPage(2) {}

Rows FrmImpr2::pageRows() {
    // LabReponse1 and LabReponse2 sit side by side in the frame and LabReponse3 goes under it; all
    // three size themselves to their text.
    return {
        detailTitle().to(LabTitr),
        shape("Shape1").at(240, 2520, 10935, 1000).borderColor(0x0000C0).borderWidth(2).to(Shape1),
        label("LabReponse1").at(2640, 2640).font(kMsSansSerif, 8.25).back(SysColor::ButtonFace).centred().autoSize()
            .to(LabReponse1),
        label("LabReponse2").at(7680, 2640).font(kMsSansSerif, 8.25).centred().transparent().autoSize().to(LabReponse2),
        label("LabReponse3").at(5760, 2640).font(kMsSansSerif, 8.25).centred().transparent().autoSize().to(LabReponse3),
    };
}

void FrmImpr2::remplir() {
    const ProgramState& m = Module1;
    const QString none = QString::fromUtf8("(Aucune activité proposée)");
    const QString text1 =
        listBlock(QString::fromUtf8("Tu as répondu que tu aimais BEAUCOUP : "), m.ActivBeaucoup.data(), m.NbBeaucoup, none);
    const QString text2 = listBlock(QString::fromUtf8("Tu as répondu que tu aimais UN PEU :"), m.ActivUnPeu.data(), m.NbUnPeu, none);
    const QString text3 =
        listBlock(QString::fromUtf8("Tu as répondu que tu n'aimais PAS DU TOUT :"), m.ActivPasDuTout.data(), m.NbPasDuTout, none) +
        kBr + kBr + listBlock(QString::fromUtf8("Tu as répondu que tu ne savais pas :"), m.ActivSaisPas.data(), m.NbSaisPas, none);
    LabReponse1->setCaption(text1);
    // The frame is sized after the caption is set, since the label's height follows its text: a
    // 3000-twip label gives a 3500-twip frame.
    Shape1->resize(Shape1->width(), LabReponse1->height() + 500);
    LabReponse2->setCaption(text2);
    // The taller of the two columns sets the frame's height, with 500 twips to spare.
    if (LabReponse2->height() > LabReponse1->height()) Shape1->resize(Shape1->width(), LabReponse2->height() + 500);
    // The third block starts 300 twips under the frame: with the frame at 2520 and 3500 high, it
    // starts at 6320.
    LabReponse3->move(5760, Shape1->top() + Shape1->height() + 300);
    LabReponse3->setCaption(text3);
}

void FrmImpr2::suite() {
    hide();
    Forms::get<FrmImpr3>().showModal();
    unload();
}

// ---- Page 3 ----

FrmImpr3::FrmImpr3() : ReportPage(3) {}

Rows FrmImpr3::pageRows() {
    const quint32 outline[3] = {0x008000, 0x0000C0, 0x808080};
    const int shapeLeft[3] = {600, 4080, 7560}, labelLeft[3] = {1920, 5400, 8880};
    Rows rows{detailTitle().to(LabTitr)};
    // Three frames sit side by side, one for each job list, each around its own label.
    for (int i = 0; i < 3; ++i)
        rows.push_back(shape("Shape1").index(i).at(shapeLeft[i], 2520, 3255, 1000).borderColor(outline[i]).borderWidth(2)
                           .in(Shape1));
    // The fourth frame, for the choices, spans the page width; remplir moves it under the tallest
    // of the three frames.
    rows.push_back(shape("Shape1").index(3).at(600, 2520, 9015, 1000).borderColor(0x008000).borderWidth(2).in(Shape1));
    for (int i = 0; i < 3; ++i) {
        Row row = label("LabReponse").index(i).at(labelLeft[i], 2640).font(kMsSansSerif, 8.25).centred().autoSize()
                      .fore(SysColor::WindowText);
        if (i == 0) row.back(0xE0E0E0);
        else row.back(SysColor::WindowBackground);
        rows.push_back(row.in(LabReponse));
    }
    rows.push_back(label("LabReponse").index(3).at(900, 2640, 8655, 4755).font(kMsSansSerif, 8.25).centred().wrap()
                       .fore(SysColor::WindowText).back(SysColor::WindowBackground).in(LabReponse));
    return rows;
}

void FrmImpr3::remplir() {
    const ProgramState& m = Module1;
    const QString none = QString::fromUtf8("(Aucun métier proposé)");
    const QString head = QStringLiteral("Tu as répondu que") + kBr;
    LabReponse[0]->setCaption(listBlock(head + QString::fromUtf8("tu aimerais exercer ces métiers : "), m.MetierOui.data(), m.NbOui, none));
    LabReponse[1]->setCaption(listBlock(head + QString::fromUtf8(" tu N'aimerais PAS exercer ces métiers :"), m.MetierNon.data(), m.NbNon, none));
    LabReponse[2]->setCaption(listBlock(head + QString::fromUtf8("tu ne savais pas pour ces métiers :"), m.MetierSaisPas.data(),
                                        m.NbMetierSaisPas, none));
    int tallest = 0;
    for (int i = 0; i < 3; ++i) {
        // The block keeps the middle of its frame, where it stands at design,
        // so that its wider lines stay inside the frame.
        LabReponse[i]->move(Shape1[i]->left() + (Shape1[i]->width() - LabReponse[i]->width()) / 2, LabReponse[i]->top());
        Shape1[i]->resize(Shape1[i]->width(), LabReponse[i]->height() + 500);
        // tallest keeps the height of the highest of the three frames, which all start at 2520.
        if (Shape1[i]->height() > tallest) tallest = Shape1[i]->height();
    }
    // The choices frame sits 300 twips below the tallest of the three frames, measured from their
    // shared top.
    Shape1[3]->move(Shape1[3]->left(), Shape1[1]->top() + tallest + 300);
    LabReponse[3]->move(Shape1[3]->left() + 300, Shape1[3]->top() + 300);
    QString choices = QString::fromUtf8("Tu as choisi ce métier plutôt que les deux autres :");
    // Bounded to 0 to 20 so k stays within the 21 slots of MetierChoisi; a NumChoix that is not a
    // number reads as 0.
    const int n = qBound(0, m.NumChoix.toInt(), 20);
    for (int k = 1; k <= n; ++k) choices += kBr + m.MetierChoisi[k] + QString::fromUtf8(" plutôt que ") + m.MetiersAutres[k];
    LabReponse[3]->setCaption(choices);
    // The frame's height follows the label's height plus 700 twips.
    Shape1[3]->resize(Shape1[3]->width(), LabReponse[3]->height() + 700);
}

} // namespace quest
