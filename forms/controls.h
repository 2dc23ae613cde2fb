// Controls of the forms layer: labels, command buttons, images, picture
// boxes, frames, lines, shapes, list boxes, text boxes, timers and control
// arrays. Positions and sizes are in twips; handlers get twips too.
#pragma once

#include "forms/twips.h"

#include <QAbstractButton>
#include <QCursor>
#include <QLine>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace forms {

class Form;

enum class DragMode { Manual, Automatic };
enum class Align { Left = 0, Right = 1, Center = 2 };

// What every control has: name and index, twips geometry, pointer, drag
// settings and the mouse and drop handlers.
class Control {
public:
    explicit Control(QWidget* self, bool windowed);
    virtual ~Control();

    QWidget* widget() const { return m_self; }
    bool isWindowed() const { return m_windowed; }
    Form* form() const;

    QString name;
    int index = -1;     // index in its control array, -1 when alone
    QString tag;

    // Geometry in twips, relative to the container's client area.
    void move(int left, int top);
    void move(int left, int top, int width, int height);
    void move(const QRect& twips) { move(twips.x(), twips.y(), twips.width(), twips.height()); }
    void resize(int width, int height);
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setVisible(bool v) { m_self->setVisible(v); }
    bool visible() const { return !m_self->isHidden(); }
    void setEnabled(bool e) { m_self->setEnabled(e); }
    void setMousePointer(const QCursor& c) { m_self->setCursor(c); }
    void setToolTip(const QString& t) { m_self->setToolTip(t); }
    void refresh() { m_self->repaint(); }
    void zOrderTop() { m_self->raise(); }

    DragMode dragMode = DragMode::Manual;
    QCursor dragIcon;
    bool hasDragIcon = false;
    void setDragIcon(const QCursor& c) { dragIcon = c; hasDragIcon = true; }
    // Starts a drag of this control by program (from a mouse-down handler).
    void drag();

    // Handlers; coordinates in twips from the control's top-left corner.
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int button, int shift, float x, float y)> MouseDown;
    std::function<void(int button, int shift, float x, float y)> MouseUp;
    std::function<void(int button, int shift, float x, float y)> MouseMove;
    std::function<void(Control* source, float x, float y)> DragDrop;
    std::function<void(Control* source, float x, float y, int state)> DragOver;

    // The offset of a container's client area (its border), in pixels.
    virtual QPoint clientOffset() const { return {}; }

protected:
    // Mouse plumbing for the drawn controls.
    void onPress(QMouseEvent* e);
    void onRelease(QMouseEvent* e);
    void onMove(QMouseEvent* e);
    void onDouble(QMouseEvent* e);
    QPoint parentOffset() const;

private:
    QWidget* m_self;
    bool m_windowed;
    bool m_pressed = false;
};

// Inside each control class: the twips API of Control wins over QWidget's
// pixel one of the same name.
#define FORMS_CONTROL_API                                                                     \
public:                                                                                       \
    using Control::move;                                                                      \
    using Control::resize;                                                                    \
    using Control::width;                                                                     \
    using Control::height;                                                                    \
    using Control::setVisible;                                                                \
    using Control::setEnabled;                                                                \
    using Control::setToolTip;                                                                \
    using Control::refresh;

int vbButton(Qt::MouseButtons b);
int vbShift(Qt::KeyboardModifiers m);

// A label: transparent or opaque, border, alignment, word wrap, auto-size.
// A transparent label still takes the mouse over its whole rectangle.
class Label : public QWidget, public Control {
    FORMS_CONTROL_API
public:
    explicit Label(QWidget* parent, const QString& caption = QString());
    void setCaption(const QString& c);
    QString caption() const { return m_caption; }
    void setAlignment(Align a) { m_align = a; update(); }
    void setTransparent(bool t) { m_transparent = t; update(); }
    bool transparent() const { return m_transparent; }
    void setBorder(bool single) { m_border = single; update(); }
    bool border() const { return m_border; }
    void setForeColor(const QColor& c) { m_fore = c; update(); }
    QColor foreColor() const { return m_fore; }
    void setBackColor(const QColor& c) { m_back = c; update(); }
    QColor backColor() const { return m_back; }
    void setLabelFont(const QFont& f) { setFont(f); autoSizeNow(); update(); }
    void setWordWrap(bool w) { m_wrap = w; autoSizeNow(); update(); }
    void setAutoSize(bool a) { m_autoSize = a; autoSizeNow(); }
    void setUseMnemonic(bool m) { m_mnemonic = m; update(); }
    // The caption as shown, with line breaks.
    QString displayText() const;
    // Room kept between the label's edges and its caption (none by default).
    void setInset(const QMargins& m) { m_inset = m; update(); }
    // Where the caption is laid out: inside the border when there is one,
    // and inside the inset.
    QRect textRect() const { return (m_border ? rect().adjusted(1, 1, -1, -1) : rect()) - m_inset; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { onPress(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { onRelease(e); }
    void mouseMoveEvent(QMouseEvent* e) override { onMove(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { onDouble(e); }
    // Told once the caption has changed (a label that lays its text out
    // itself follows it).
    virtual void captionChanged() {}
    // How the caption is drawn: alignment, word wrap, access keys.
    int textFlags() const;

private:
    void autoSizeNow();
    QString m_caption;
    QMargins m_inset;
    Align m_align = Align::Left;
    bool m_transparent = false, m_border = false, m_wrap = false, m_autoSize = false, m_mnemonic = true;
    QColor m_fore = Qt::black;
    QColor m_back = sysColor(SysColor::ButtonFace);
};

// A command button, plain or graphical (a picture above the caption).
// Captions keep their leading blanks.
class CommandButton : public QAbstractButton, public Control {
    FORMS_CONTROL_API
public:
    explicit CommandButton(QWidget* parent, const QString& caption = QString());
    void setCaption(const QString& c) { setText(c); update(); }
    QString caption() const { return text(); }
    void setPicture(const QPixmap& p) { m_picture = p; m_graphical = true; update(); }
    void setGraphical(bool g) { m_graphical = g; update(); }
    void setButtonFont(const QFont& f) { setFont(f); }
    void setBackColor(const QColor& c) { m_back = c; update(); }
    // Flat: a single dark border on the background colour, no bevel.
    void setFlat(bool f) { m_flat = f; update(); }
    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent*) override;
    // The move is the button's own: the window under it does not see it.
    void mouseMoveEvent(QMouseEvent* e) override;
    // A button with the focus is pressed by Enter as by the space bar.
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPixmap m_picture;
    bool m_graphical = false;
    bool m_flat = false;
    QColor m_back = sysColor(SysColor::ButtonFace);
};

// An image: its picture at its own size, or stretched to the control.
class Image : public QWidget, public Control {
    FORMS_CONTROL_API
public:
    explicit Image(QWidget* parent);
    void setPicture(const QPixmap& p);
    const QPixmap& picture() const { return m_picture; }
    void setStretch(bool s) { m_stretch = s; if (!s && !m_picture.isNull()) QWidget::resize(m_picture.size() + QSize(2 * bw(), 2 * bw())); update(); }
    void setBorder(bool single) { m_border = single; update(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { onPress(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { onRelease(e); }
    void mouseMoveEvent(QMouseEvent* e) override { onMove(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { onDouble(e); }

private:
    int bw() const { return m_border ? 1 : 0; }
    QPixmap m_picture;
    bool m_stretch = false, m_border = false;
};

// A picture box: a container holding a picture at its top-left corner; it
// clips its children. Its default border is the sunken 3D one.
class PictureBox : public QWidget, public Control {
    FORMS_CONTROL_API
public:
    explicit PictureBox(QWidget* parent);
    void setPicture(const QPixmap& p);
    const QPixmap& picture() const { return m_picture; }
    void setAutoSize(bool a);
    void setBorder(bool sunken3d) { m_border = sunken3d; if (m_autoSize) setAutoSize(true); update(); }
    void setBackColor(const QColor& c) { m_back = c; update(); }
    QPoint clientOffset() const override { return m_border ? QPoint(2, 2) : QPoint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { onPress(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { onRelease(e); }
    void mouseMoveEvent(QMouseEvent* e) override { onMove(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { onDouble(e); }

private:
    QPixmap m_picture;
    bool m_autoSize = false, m_border = true;
    QColor m_back = sysColor(SysColor::ButtonFace);
};

// A frame: a container with an etched border and a caption.
class Frame : public QWidget, public Control {
    FORMS_CONTROL_API
public:
    explicit Frame(QWidget* parent, const QString& caption = QString());
    void setCaption(const QString& c) { m_caption = c; update(); }
    QString caption() const { return m_caption; }
    void setBorder(bool b) { m_border = b; update(); }
    void setBackColor(const QColor& c) { m_back = c; update(); }
    void setForeColor(const QColor& c) { m_fore = c; update(); }
    // Flat: one dark line instead of the etched border.
    void setFlat(bool f) { m_flat = f; update(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { onPress(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { onRelease(e); }
    void mouseMoveEvent(QMouseEvent* e) override { onMove(e); }

private:
    QString m_caption;
    bool m_border = true;
    bool m_flat = false;
    QColor m_back = sysColor(SysColor::ButtonFace);
    QColor m_fore = Qt::black;
};

// A line between two points (twips); takes no mouse.
class Line : public QWidget, public Control {
    FORMS_CONTROL_API
public:
    explicit Line(QWidget* parent);
    void setPoints(int x1, int y1, int x2, int y2);
    void setColor(const QColor& c) { m_color = c; update(); }
    void setWidthPx(int w) { m_width = qMax(1, w); setPoints(m_x1, m_y1, m_x2, m_y2); }
    // The end points, in twips.
    QLine points() const { return QLine(m_x1, m_y1, m_x2, m_y2); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    QColor m_color = Qt::black;
    int m_width = 1;
};

// A shape: rectangle, square, oval, circle, rounded rectangle or rounded
// square, outlined or filled; takes no mouse.
class Shape : public QWidget, public Control {
    FORMS_CONTROL_API
public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    explicit Shape(QWidget* parent, Kind k = Rectangle);
    void setKind(Kind k) { m_kind = k; update(); }
    void setBorderColor(const QColor& c) { m_borderColor = c; update(); }
    void setBorderWidth(int px) { m_borderWidth = px; update(); }
    void setBorderVisible(bool v) { m_borderVisible = v; update(); }
    void setFill(const QColor& c) { m_fill = c; m_filled = true; update(); }
    void setFilled(bool f) { m_filled = f; update(); }
    void setBackColor(const QColor& c, bool opaque = true) { m_back = c; m_opaque = opaque; update(); }
    QColor borderColor() const { return m_borderColor; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind m_kind;
    QColor m_borderColor = Qt::black, m_fill = Qt::black, m_back = Qt::white;
    int m_borderWidth = 1;
    bool m_borderVisible = true, m_filled = false, m_opaque = false;
};

// A list box: items, the selected index, Click when the selection changes.
class ListBox : public QListWidget, public Control {
    FORMS_CONTROL_API
public:
    explicit ListBox(QWidget* parent);
    void addItem(const QString& s) { QListWidget::addItem(s); }
    void clear();
    int listCount() const { return count(); }
    int listIndex() const { return currentRow(); }
    void setListIndex(int i) { setCurrentRow(i); }
    QString list(int i) const { auto* it = item(i); return it ? it->text() : QString(); }
    QString text() const { return list(currentRow()); }
    // Click comes when the selection changes; with this set, a mouse click
    // on the item already selected gives Click too (a list the pupil comes
    // back to, its last choice still selected).
    void setClickOnSelected(bool on) { m_clickOnSelected = on; }
    // The list's own colours (not its scroll bar's): the background and
    // text, and those of the selected row.
    void setBackColor(const QColor& c);
    void setForeColor(const QColor& c);
    void setSelectionColors(const QColor& back, const QColor& fore);
    // A title wider than the list goes on over as many lines as it needs,
    // never cut; its lines after the first start indented under it, and the
    // rows are set apart by a small gap, so that each title reads as one.
    // The lines of a row as drawn, each with its top-left in the row: the
    // row's height and its drawing are made from them.
    struct TitleLine {
        QString text;
        QPoint at;
    };
    QList<TitleLine> titleLines(int row) const;

protected:
    // The move is the list's own: the window under it does not see it.
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // Taking the focus selects nothing (the view would make its first item
    // current, which is a click).
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void firePendingClick();
    int m_userInput = 0;
    bool m_clickPending = false;
    bool m_clearing = false;
    bool m_clickOnSelected = false;
    int m_pressRow = -1;
};

// A text box of one line: Change and KeyDown.
class TextBox : public QLineEdit, public Control {
    FORMS_CONTROL_API
public:
    explicit TextBox(QWidget* parent);
    std::function<void()> Change;
    // keyCode may be set to 0 by the handler to swallow the key.
    std::function<void(int& keyCode, int shift)> KeyDown;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// A timer: Interval in milliseconds, Enabled, and its Timer handler.
class Timer : public QObject {
public:
    explicit Timer(QObject* parent, int intervalMs = 0, bool enabled = true);
    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setEnabled(bool e);
    bool enabled() const { return m_enabled; }
    // Milliseconds left before the next tick; -1 when stopped (tests).
    int remainingTime() const { return m_timer.remainingTime(); }
    std::function<void()> Timer_;
    // One tick now, as the clock would give it (tests).
    void fire();
    QString name;

private:
    void sync();
    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = true;
};

// A control array: controls of one kind and role sharing a name, each with
// its index; the array's handlers receive the index.
template <class T> class ControlArray {
public:
    T* add(int index, T* c) {
        c->index = index;
        m_items[index] = c;
        bind(c);
        return c;
    }
    T* operator[](int i) const { return m_items.value(i, nullptr); }
    T* at(int i) const { return m_items.value(i, nullptr); }
    int lbound() const { return m_items.isEmpty() ? 0 : m_items.firstKey(); }
    int ubound() const { return m_items.isEmpty() ? -1 : m_items.lastKey(); }
    int count() const { return m_items.size(); }
    QList<int> indexes() const { return m_items.keys(); }
    QList<T*> items() const { return m_items.values(); }
    void clear() { m_items.clear(); }
    bool contains(const Control* c) const {
        for (auto* x : m_items) if (static_cast<const Control*>(x) == c) return true;
        return false;
    }

    std::function<void(int)> Click;
    std::function<void(int, int, int, float, float)> MouseDown;
    std::function<void(int, int, int, float, float)> MouseMove;
    std::function<void(int, int, int, float, float)> MouseUp;
    std::function<void(int, Control*, float, float)> DragDrop;
    std::function<void(int, Control*, float, float, int)> DragOver;

private:
    void bind(T* c) {
        const int i = c->index;
        c->Click = [this, i] { if (Click) Click(i); };
        c->MouseDown = [this, i](int b, int s, float x, float y) { if (MouseDown) MouseDown(i, b, s, x, y); };
        c->MouseMove = [this, i](int b, int s, float x, float y) { if (MouseMove) MouseMove(i, b, s, x, y); };
        c->MouseUp = [this, i](int b, int s, float x, float y) { if (MouseUp) MouseUp(i, b, s, x, y); };
        c->DragDrop = [this, i](Control* src, float x, float y) { if (DragDrop) DragDrop(i, src, x, y); };
        c->DragOver = [this, i](Control* src, float x, float y, int st) { if (DragOver) DragOver(i, src, x, y, st); };
    }
    QMap<int, T*> m_items;
};

} // namespace forms
