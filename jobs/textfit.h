// Keeping the database's long texts readable in fixed-size places: a label
// that shrinks its text to fit (down to a readable size) and scrolls beyond,
// and list items that wrap instead of being cut at the list's edge.
#pragma once

#include "forms/controls.h"

class QScrollBar;

namespace torlin::fitting {

// A centred, wrapped label of fixed size. Its text is drawn at the design
// size when it fits, else at the largest size down to kMinPixels (9 points) that fits;
// a text still too long at that size scrolls with a bar on the right and
// the mouse wheel.
class FitLabel : public forms::Label {
public:
    explicit FitLabel(QWidget* parent);
    static constexpr int kMinPixels = 12;  // 9 points at 96 dpi

    // The font the text is drawn with now (tests).
    QFont shownFont() const;
    bool scrolls() const;
    QScrollBar* scrollBar() const { return m_bar; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    struct Fit {
        QFont font;
        int textHeight = 0;
        bool scrolls = false;
    };
    Fit computeFit() const;
    QRect textRect(bool withBar) const;
    void sync() const;

    QScrollBar* m_bar = nullptr;
    mutable QString m_fittedFor;
    mutable QFont m_fittedFont;
    mutable QSize m_fittedSize;
    mutable Fit m_fit;
};

// Long titles in a list box wrap onto several lines of the same item.
void wrapListItems(forms::ListBox* list);

} // namespace torlin::fitting
