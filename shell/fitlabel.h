// A label that keeps a long text readable in its fixed box: one class for
// every window that shows texts of any length (database texts, labels).
#pragma once

#include "forms/controls.h"

class QScrollBar;

namespace shell {

// The text is drawn at the label's own font when it fits; else, as the
// label is told, at the largest smaller size down to a least size, or on
// one line shrunk to the label's width. A text still too long at its least
// size scrolls, with a bar on the right and the mouse wheel. The label's
// font stays its design font; shownFont() is the one drawn.
class FitLabel : public forms::Label {
public:
    enum class Fit {
        Shrink,         // wrapped, smaller down to the least size, then scrolls
        ShrinkOneLine,  // on one line, smaller down to the least size; never scrolls
        Scroll,         // wrapped at the label's font, scrolls when too long
    };
    static constexpr double kLeastPoints = 9;
    static constexpr int kLeastPixels = 12;  // 9 points at 96 dpi

    explicit FitLabel(QWidget* parent);
    void setFit(Fit how, double leastPoints = kLeastPoints);
    // The lowest point (twips, in the container) the text may reach, when
    // the label runs below what the pupil should read; 0: its own bottom.
    void setBottomLimit(int twips);

    QFont shownFont() const;
    bool scrolls() const;
    int scrollOffset() const;
    QScrollBar* scrollBar() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void changeEvent(QEvent*) override;
    void captionChanged() override;

private:
    // Where the text may be drawn: inside the border, above the limit.
    QRect textArea() const;
    void sync() const;

    Fit m_how = Fit::Shrink;
    int m_leastPixels = kLeastPixels;
    int m_bottomLimit = 0;
    QScrollBar* m_bar = nullptr;
    // The fit, and what it was computed for.
    mutable QString m_fittedText;
    mutable QFont m_fittedFont;
    mutable QRect m_fittedArea;
    mutable bool m_fitted = false;
    mutable QFont m_shown;
    mutable bool m_scrolls = false;
    mutable int m_textHeight = 0;
};

} // namespace shell
