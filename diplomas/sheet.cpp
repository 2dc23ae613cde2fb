// The diploma sheet: type, title, four tabs of text and the documentation
// locker with its label shown for five seconds.
#include "calvex.h"

#include "common/pictures.h"
#include "diplomas/layout.h"
#include "diplomas/pictures.h"
#include "forms/twips.h"
#include "lockers/pictures.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

using namespace forms;

namespace calvex {

namespace {
constexpr int kTextFlags = Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap;
constexpr int kPictogramSize = 50;

// The locker label in its box: a label too long for the design size is
// written smaller rather than cut off.
void fitLockerLabel(Label* l, const QString& text) {
    double points = 9.75;
    auto fits = [&](const QFont& f) {
        const QRect box = l->rect().adjusted(1, 0, -1, 0);
        const QRect need = QFontMetrics(f).boundingRect(box, Qt::AlignHCenter | Qt::TextWordWrap, text);
        return need.height() <= box.height() && need.width() <= box.width();
    };
    QFont f = forms::font(QStringLiteral("MS Sans Serif"), points, true);
    while (points > 6.75 && !fits(f)) {
        points -= 0.75;
        f = forms::font(QStringLiteral("MS Sans Serif"), points, true);
    }
    l->setLabelFont(f);
    l->setCaption(text);
}
} // namespace

// ---- TextPanel ----

TextPanel::TextPanel(QWidget* parent) : Label(parent) {
    setUseMnemonic(false);
    m_bar = new QScrollBar(Qt::Vertical, this);
    m_bar->setVisible(false);
    m_bar->setCursor(Qt::ArrowCursor);
    QObject::connect(m_bar, &QScrollBar::valueChanged, this, [this] { update(); });
}

void TextPanel::setBottomLimit(int twipsBottom) {
    m_bottomLimit = twipsBottom;
    relayout();
}

int TextPanel::visibleHeight() const {
    int h = QWidget::height();
    if (m_bottomLimit > 0) h = qMin(h, forms::px(m_bottomLimit) - y());
    return qMax(0, h);
}

int TextPanel::textHeight() const {
    const int w = QWidget::width() - (m_bar->isVisible() ? m_bar->sizeHint().width() + 2 : 0);
    return QFontMetrics(font()).boundingRect(QRect(0, 0, qMax(1, w), 100000), kTextFlags, displayText()).height();
}

bool TextPanel::overflows() const {
    const int full = QFontMetrics(font()).boundingRect(QRect(0, 0, QWidget::width(), 100000), kTextFlags,
                                                       displayText()).height();
    return full > visibleHeight();
}

int TextPanel::scrollOffset() const { return m_bar->isVisible() ? m_bar->value() : 0; }

void TextPanel::relayout() {
    const bool scroll = overflows();
    m_bar->setVisible(scroll);
    if (!scroll) {
        m_bar->setValue(0);
        update();
        return;
    }
    const int bw = m_bar->sizeHint().width();
    const int vh = visibleHeight();
    m_bar->setGeometry(QWidget::width() - bw, 0, bw, vh);
    const int line = QFontMetrics(font()).lineSpacing();
    m_bar->setRange(0, qMax(0, textHeight() - vh + line / 2));
    m_bar->setPageStep(qMax(line, vh - line));
    m_bar->setSingleStep(line);
    update();
}

void TextPanel::paintEvent(QPaintEvent* e) {
    if (!m_bar->isVisible()) {
        Label::paintEvent(e);
        return;
    }
    QPainter p(this);
    const int bw = m_bar->sizeHint().width() + 2;
    const QRect visible(0, 0, QWidget::width() - bw, visibleHeight());
    p.setClipRect(visible);
    p.setPen(foreColor());
    p.setFont(font());
    p.drawText(QRect(0, -m_bar->value(), visible.width(), 100000), kTextFlags, displayText());
}

void TextPanel::wheelEvent(QWheelEvent* e) {
    if (!m_bar->isVisible()) {
        Label::wheelEvent(e);
        return;
    }
    const int steps = e->angleDelta().y() / 120;
    m_bar->setValue(m_bar->value() - steps * 3 * m_bar->singleStep());
    e->accept();
}

void TextPanel::resizeEvent(QResizeEvent* e) {
    Label::resizeEvent(e);
    relayout();
}

void TextPanel::moveEvent(QMoveEvent* e) {
    Label::moveEvent(e);
    relayout();
}

// ---- FrmFicheDpl ----

FrmFicheDpl::FrmFicheDpl()
    : Form({.icon = pics::programIcon(kProgram),
            .client = {layout::kSheetWidth, layout::kSheetHeight},
            .picture = pictures::sheet(),
            .releasedAtUnload = true}) {
    LabOption.Click = [this](int i) { LabOption_Click(i); };
}

void FrmFicheDpl::design() {
    static const char* tabs[4] = {"Présentation", "Matières", "Poursuite d'études", "Pour en savoir plus"};
    Rows rows{
        label("LabTypDpl").transparent().centred().fore(0x00FFFF).font(kArial, 14.25, Bold).noMnemonic()
            .at(layout::kSheetType).to(LabTypDpl),
        label("LabIntitule").transparent().centred().fore(0xFFFFFF).font(kArial, 14, Bold).noMnemonic()
            .at(layout::kSheetTitle).to(LabIntitule),
        label("LabCommentaire").as<TextPanel>().transparent().centred().fore(0x800000).font(kArial, 12, Bold)
            .at(layout::kTextLeft, layout::kTextDesignTop, layout::kTextWidth, layout::kTextHeight)
            .then<TextPanel>([](TextPanel* t) { t->setBottomLimit(layout::kTextBottom); })
            .to(LabCommentaire),
    };
    for (int i = 0; i < 4; ++i)
        rows.push_back(label("LabOption").index(i).caption(QString::fromUtf8(tabs[i])).transparent().centred()
                           .fore(0xC00000).font(kArial, 11.25, Bold).pointer(pics::handPointer())
                           .at(layout::sheetTab(i)).in(LabOption));
    rows.push_back(image("ImaKiosque").border().at(layout::kLocker).pointer(pics::handPointer())
                       .onClick([this] { ImaKiosque_Click(); }).to(ImaKiosque));
    // The pictograms of the 18 lockers, kept hidden in two columns.
    for (int k = 0; k < refdb::codes::lockerCount; ++k)
        rows.push_back(image("ImaPicto").index(k).picture(lockers::pictogram(k + 1, kPictogramSize))
                           .at(forms::twips(4 + (k / 9) * 54), forms::twips(4 + (k % 9) * 54)).hidden().in(ImaPicto));
    rows.insert(rows.end(), {
        frame("CadCommad").caption(QString::fromUtf8("L'intitulé du kiosque :")).back(0xE0E0E0).fore(0x800000).flat()
            .at(layout::kLockerFrame).to(CadCommad),
        label("EtiCommad").inside("CadCommad").back(0xE0E0E0).fore(0x800080).centred().noMnemonic()
            .font(kMsSansSerif, 9.75, Bold).at(layout::kLockerLabel).to(EtiCommad),
        timer("Minuterie1").interval(5000).onTimer([this] { Minuterie1_Timer(); }).to(Minuterie1),
        shell::hint("LabConsi", QStringLiteral("Clique sur une option")).at(layout::kSheetHint).to(LabConsi),
        shell::mascot().at(layout::kSheetMascot.x(), layout::kSheetMascot.y()).to(ImaPtitRat),
        shell::retour(*this).at(layout::kSheetRetour).to(CmdRetour),
    });
    build(*this, rows);
    m_commentairePoints = 12;
}

double FrmFicheDpl::commentairePoints() const { return m_commentairePoints; }

void FrmFicheDpl::setCommentaireSize(double points) {
    m_commentairePoints = points;
    LabCommentaire->setLabelFont(forms::font(kArial, points, true));
    LabCommentaire->relayout();
}

void FrmFicheDpl::setCommentaire(const QString& text) {
    // Each text is read from its beginning, whatever the last one scrolled to.
    LabCommentaire->scrollBar()->setValue(0);
    LabCommentaire->setCaption(text);
    LabCommentaire->relayout();
}

void FrmFicheDpl::Form_Load() {
    CadCommad->setVisible(false);
    ImaKiosque->setVisible(false);
    LabTypDpl->setCaption(Module1.TypeDpl);
    LabIntitule->setLabelFont(
        forms::font(QStringLiteral("Arial"), Module1.IntituleDpl.size() <= 34 ? 14 : 12, true));
    LabIntitule->setCaption(Module1.IntituleDpl);
    AjusterCommentaire(Module1.CommentairesDpl);
    setCommentaire(Module1.CommentairesDpl);
}

void FrmFicheDpl::AjusterCommentaire(const QString& text) {
    if (text.size() >= 400) {
        LabCommentaire->move(layout::kTextLeft, 2640);
        setCommentaireSize(10);
    } else {
        LabCommentaire->move(layout::kTextLeft, 3720);
        setCommentaireSize(12);
    }
}

void FrmFicheDpl::LabOption_Click(int index) {
    for (int i = 0; i < 4; ++i) LabOption[i]->setForeColor(bgr(0xFF0000));
    LabOption[index]->setForeColor(bgr(0x0000FF));
    ImaKiosque->setVisible(false);
    setCommentaireSize(12);
    switch (index) {
    case 0:
        AjusterCommentaire(Module1.CommentairesDpl);
        setCommentaire(Module1.CommentairesDpl);
        break;
    case 1:
        if (Module1.TypeDpl == QStringLiteral("CAP"))
            AjusterCommentaire(Module1.MatieresDpl);
        else
            LabCommentaire->move(layout::kTextLeft, 2520);
        setCommentaireSize(10);
        setCommentaire(Module1.MatieresDpl);
        break;
    case 2:
        AjusterCommentaire(Module1.SuiteEtudesDpl);
        setCommentaire(Module1.SuiteEtudesDpl);
        break;
    case 3: {
        AjusterCommentaire(Module1.PlusDpl);
        // A locker number outside 1 to 18 (or none) has no pictogram: the
        // sheet then shows neither pictogram nor label.
        const auto picto = refdb::codes::pictogramIndex(Module1.KiosqueDpl);
        if (picto) ImaKiosque->setPicture(ImaPicto[*picto]->picture());
        setCommentaire(Module1.PlusDpl);
        ImaKiosque->setVisible(picto.has_value());
        break;
    }
    }
}

void FrmFicheDpl::ImaKiosque_Click() {
    CadCommad->setVisible(true);
    fitLockerLabel(EtiCommad, refdb::LibelleKiosque(Module1.KiosqueDpl));
    // Enabling the timer starts its count afresh: the label stays its full
    // five seconds after each click.
    Minuterie1->setEnabled(true);
}

void FrmFicheDpl::Minuterie1_Timer() {
    CadCommad->setVisible(false);
    Minuterie1->setEnabled(false);
}

} // namespace calvex
