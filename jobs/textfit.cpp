/*
 * Shows a label's text at the largest font pixel size, from the font's own size down to a minimum,
 * at which the word-wrapped text fits the widget height. If even the minimum does not fit, it
 * keeps the minimum size and shows a vertical scroll bar. sync() recomputes that fit, caches it
 * against caption, font and size, and sets up the bar; painting, resizing, wheel input and the
 * public getters all call it first. wrapListItems gives a list box a delegate whose rows grow to
 * fit their wrapped titles.
 */
#include "textfit.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace torlin::fitting {

namespace {

constexpr int kFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

int wrappedHeight(const QFont& f, int width, const QString& text) {
    // The width is clamped to at least 1 and the height is practically unbounded, so the result is
    // the full wrapped text height at that width.
    return QFontMetrics(f).boundingRect(QRect(0, 0, qMax(1, width), 1000000), kFlags, text).height();
}

} // namespace

FitLabel::FitLabel(QWidget* parent) : forms::Label(parent) {
    m_bar = new QScrollBar(Qt::Vertical, this);
    m_bar->hide();
    m_bar->setCursor(Qt::ArrowCursor);
    // Moving the bar only changes the paint offset, so a repaint is enough.
    QObject::connect(m_bar, &QScrollBar::valueChanged, this, [this] { update(); });
}

QRect FitLabel::textRect(bool withBar) const {
    QRect r = rect();
    // Reserves the bar's width plus a 2 px gap so text never runs under the bar.
    if (withBar) r.setRight(r.right() - m_bar->sizeHint().width() - 2);
    return r;
}

FitLabel::Fit FitLabel::computeFit() const {
    const QString text = displayText();
    Fit fit;
    QFont f = font();
    // Point sizes are converted at 96 dpi, e.g. 12 pt gives 16 px.
    const int design = f.pixelSize() > 0 ? f.pixelSize() : qRound(f.pointSizeF() * 96.0 / 72.0);
    // Pixel by pixel from the design size down to the minimum.
    for (int size = design; size >= qMin(design, kMinPixels); --size) {
        f.setPixelSize(size);
        // Candidates are measured at full width because no bar is shown when the text fits.
        const int h = wrappedHeight(f, textRect(false).width(), text);
        if (h <= QWidget::height()) {
            fit.font = f;
            fit.textHeight = h;
            return fit;
        }
    }
    // If the font's own size is below the minimum, only that size was tried, and it is kept rather
    // than enlarged.
    f.setPixelSize(qMin(design, kMinPixels));
    fit.font = f;
    // The scrolling height is measured at the narrower width, because the bar takes space and the
    // text may wrap into more lines.
    fit.textHeight = wrappedHeight(f, textRect(true).width(), text);
    fit.scrolls = true;
    return fit;
}

void FitLabel::sync() const {
    // The fit is cached, so repeated paints and getters with unchanged caption, font and size skip
    // the measuring loop.
    if (m_fittedFor == caption() && m_fittedFont == font() && m_fittedSize == size()) return;
    m_fittedFor = caption();
    m_fittedFont = font();
    m_fittedSize = size();
    const bool wasScrolling = m_fit.scrolls;
    m_fit = computeFit();
    const int w = m_bar->sizeHint().width();
    m_bar->setGeometry(QWidget::width() - w, 0, w, QWidget::height());
    // The range is the overflow, e.g. 300 px of text in a 100 px label scrolls from 0 to 200.
    m_bar->setRange(0, qMax(0, m_fit.textHeight - QWidget::height()));
    m_bar->setPageStep(QWidget::height());
    m_bar->setSingleStep(QFontMetrics(m_fit.font).lineSpacing());
    // The scroll position is kept only while the label keeps scrolling; a newly scrolling or
    // fitting label starts at the top.
    if (!wasScrolling || !m_fit.scrolls) m_bar->setValue(0);
    m_bar->setVisible(m_fit.scrolls);
}

QFont FitLabel::shownFont() const {
    sync();
    return m_fit.font;
}

bool FitLabel::scrolls() const {
    sync();
    return m_fit.scrolls;
}

void FitLabel::paintEvent(QPaintEvent*) {
    sync();
    QPainter p(this);
    if (!transparent()) p.fillRect(rect(), backColor());
    p.setPen(foreColor());
    p.setFont(m_fit.font);
    const QRect r = textRect(m_fit.scrolls);
    p.setClipRect(r);
    // The rect is shifted up by the scroll value and grown by the text height, so drawText lays
    // out all lines; the clip limits what shows.
    p.drawText(r.translated(0, m_fit.scrolls ? -m_bar->value() : 0).adjusted(0, 0, 0, m_fit.textHeight), kFlags,
               displayText());
}

void FitLabel::resizeEvent(QResizeEvent* e) {
    forms::Label::resizeEvent(e);
    sync();
}

void FitLabel::wheelEvent(QWheelEvent* e) {
    sync();
    if (!m_fit.scrolls) {
        // Ignoring the event when nothing scrolls lets a parent handle the wheel.
        e->ignore();
        return;
    }
    // One wheel notch is 120 units; each notch moves three lines, and wheel-up lowers the value.
    const int steps = e->angleDelta().y() / 120;
    m_bar->setValue(m_bar->value() - steps * 3 * m_bar->singleStep());
    e->accept();
}

namespace {

// Draws each title wrapped to the list's width, as tall as it needs.
class WrapDelegate : public QStyledItemDelegate {
public:
    explicit WrapDelegate(QListWidget* list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int w = textWidth();
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect r = QFontMetrics(option.font).boundingRect(QRect(0, 0, w, 100000),
                                                               Qt::AlignLeft | Qt::TextWordWrap, text);
        // The 2 px matches the 1 px top and bottom inset used in paint; the width always spans the
        // viewport.
        return QSize(m_list->viewport()->width(), r.height() + 2);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& pal = m_list->palette();
        p->save();
        p->fillRect(option.rect, selected ? pal.color(QPalette::Active, QPalette::Highlight)
                                          : pal.color(QPalette::Active, QPalette::Base));
        p->setPen(selected ? pal.color(QPalette::Active, QPalette::HighlightedText)
                           : pal.color(QPalette::Active, QPalette::Text));
        p->setFont(option.font);
        const QRect r = option.rect.adjusted(kMargin, 1, -kMargin, -1);
        p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            p->setPen(QPen(pal.color(QPalette::Active, QPalette::Text), 1, Qt::DotLine));
            p->setBrush(Qt::NoBrush);
            p->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }

private:
    static constexpr int kMargin = 3;
    // Kept at 20 px or more so a very narrow viewport still gives a usable wrap width.
    int textWidth() const { return qMax(20, m_list->viewport()->width() - 2 * kMargin); }
    QListWidget* m_list;
};

} // namespace

void wrapListItems(forms::ListBox* list) {
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    // Rows differ in height, and Adjust re-lays items out on resize so heights follow the new
    // width.
    list->setUniformItemSizes(false);
    list->setResizeMode(QListView::Adjust);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The delegate is parented to the list, which therefore owns and deletes it.
    list->setItemDelegate(new WrapDelegate(list));
}

} // namespace torlin::fitting
