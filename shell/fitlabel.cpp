#include "fitlabel.h"

#include "forms/twips.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

using namespace forms;

namespace shell {

namespace {
// Room of unlimited height: a one-line text fits by its width only.
constexpr int kUnlimited = QWIDGETSIZE_MAX;
// A blank of two pixels each side of a one-line text.
constexpr int kOneLineMargin = 4;
} // namespace

FitLabel::FitLabel(QWidget* parent) : Label(parent) {
    // A text from the data has no access keys.
    setUseMnemonic(false);
    m_bar = new QScrollBar(Qt::Vertical, this);
    m_bar->hide();
    m_bar->setCursor(Qt::ArrowCursor);
    QObject::connect(m_bar, &QScrollBar::valueChanged, this, [this] { update(); });
}

void FitLabel::setFit(Fit how, double leastPoints) {
    m_how = how;
    m_leastPixels = qMax(1, qRound(leastPoints * 96.0 / 72.0));
    m_fitted = false;
    sync();
    update();
}

void FitLabel::setBottomLimit(int twipsBottom) {
    m_bottomLimit = twipsBottom;
    m_fitted = false;
    sync();
    update();
}

QRect FitLabel::textArea() const {
    QRect area = textRect();
    if (m_bottomLimit > 0) area.setBottom(qMin(area.bottom(), forms::px(m_bottomLimit) - y() - 1));
    if (area.height() < 0) area.setHeight(0);
    return area;
}

// Lays the text out again when its text, font or room has changed: the
// size it is drawn at, whether it scrolls, and the bar.
void FitLabel::sync() const {
    const QString text = displayText();
    const QRect area = textArea();
    if (m_fitted && m_fittedText == text && m_fittedFont == font() && m_fittedArea == area) return;
    m_fitted = true;
    m_fittedText = text;
    m_fittedFont = font();
    m_fittedArea = area;

    const int flags = textFlags();
    if (m_how == Fit::ShrinkOneLine) {
        m_shown = fittedFont(font(), text, QSize(area.width() - kOneLineMargin, kUnlimited), flags & ~Qt::TextWordWrap,
                             m_leastPixels);
        m_scrolls = false;
    } else {
        const int least = m_how == Fit::Scroll ? pixelSize(font()) : m_leastPixels;
        m_shown = fittedFont(font(), text, area.size(), flags, least);
        m_scrolls = !textFits(m_shown, text, area.size(), flags);
    }
    const int barWidth = m_bar->sizeHint().width();
    const int textWidth = qMax(1, area.width() - (m_scrolls ? barWidth + 2 : 0));
    m_textHeight = QFontMetrics(m_shown).boundingRect(QRect(0, 0, textWidth, kUnlimited), flags, text).height();
    if (!m_scrolls) {
        m_bar->hide();
        m_bar->setValue(0);
        return;
    }
    const int line = QFontMetrics(m_shown).lineSpacing();
    m_bar->setGeometry(area.right() + 1 - barWidth, area.top(), barWidth, area.height());
    m_bar->setRange(0, qMax(0, m_textHeight - area.height()));
    // A page keeps one line of the last one in view.
    m_bar->setPageStep(qMax(line, area.height() - line));
    m_bar->setSingleStep(line);
    m_bar->show();
}

QFont FitLabel::shownFont() const {
    sync();
    return m_shown;
}

bool FitLabel::scrolls() const {
    sync();
    return m_scrolls;
}

int FitLabel::scrollOffset() const { return scrolls() ? m_bar->value() : 0; }

QScrollBar* FitLabel::scrollBar() const {
    sync();
    return m_bar;
}

void FitLabel::paintEvent(QPaintEvent*) {
    sync();
    QPainter p(this);
    if (!transparent()) p.fillRect(rect(), backColor());
    if (border()) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.setPen(isEnabled() ? foreColor() : sysColor(SysColor::ButtonShadow));
    p.setFont(m_shown);
    if (!m_scrolls) {
        p.drawText(textRect(), textFlags(), displayText());
        return;
    }
    QRect view = textArea();
    view.setRight(view.right() - m_bar->width() - 2);
    p.setClipRect(view);
    p.drawText(QRect(view.left(), view.top() - m_bar->value(), view.width(), m_textHeight), textFlags(),
               displayText());
}

void FitLabel::wheelEvent(QWheelEvent* e) {
    if (!scrolls()) {
        e->ignore();
        return;
    }
    const int notches = e->angleDelta().y() / 120;
    m_bar->setValue(m_bar->value() - notches * 3 * m_bar->singleStep());
    e->accept();
}

void FitLabel::resizeEvent(QResizeEvent* e) {
    Label::resizeEvent(e);
    sync();
}

void FitLabel::moveEvent(QMoveEvent* e) {
    Label::moveEvent(e);
    sync();
}

void FitLabel::changeEvent(QEvent* e) {
    Label::changeEvent(e);
    if (e->type() == QEvent::FontChange) sync();
}

// Each text is read from its beginning, whatever the last one scrolled to.
void FitLabel::captionChanged() {
    m_bar->setValue(0);
    sync();
}

} // namespace shell
