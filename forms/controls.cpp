/*
 * Makes Qt widgets paint and behave like classic form controls, with positions and sizes given in
 * twips and events passed to optional callbacks. Control is a second base class of each widget. It
 * keeps the widget pointer, converts twips to pixels with px() and twips(), and adds a containing
 * control's clientOffset(). It turns mouse presses, releases, moves and double clicks into
 * MouseDown, MouseUp, MouseMove, Click and DblClick, each run through Program::guard. Each widget
 * class draws its own look in paintEvent from sysColor colours or its own fields. ListBox holds
 * back its Click until its own key or mouse handling is done, and Timer wraps a QTimer that is set
 * up again on every change of interval or enabled state.
 */
#include "forms/controls.h"

#include <QCursor>

#include "forms/dragdrop.h"
#include "forms/form.h"
#include "forms/program.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace forms {

// Maps Qt button flags to a bit mask: left 1, right 2, middle 4, any other button ignored. For
// example, Left|Middle gives 5.
int vbButton(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}

// Maps modifiers to a mask: Shift 1, Control 2, Alt 4. For example, Ctrl+Shift gives 3; Meta and
// the keypad flag add nothing.
int vbShift(Qt::KeyboardModifiers m) {
    int r = 0;
    if (m & Qt::ShiftModifier) r |= 1;
    if (m & Qt::ControlModifier) r |= 2;
    if (m & Qt::AltModifier) r |= 4;
    return r;
}

namespace {
// Pixel position times kTwipsPerPixel, kept as float so a fractional mouse position is not rounded
// to whole pixels.
float tw(qreal pixels) { return float(pixels * kTwipsPerPixel); }

// Two one-pixel rings, the inner one inset by one. The top and left lines stop one pixel short, so
// the bottom and right lines own those corners.
void drawSunken3D(QPainter& p, const QRect& r) {
    // Outer: shadow top-left, highlight bottom-right; inner: dark shadow, face.
    p.setPen(sysColor(SysColor::ButtonShadow));
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(sysColor(SysColor::ButtonHighlight));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(sysColor(SysColor::ButtonDarkShadow));
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
    p.setPen(sysColor(SysColor::ButtonFace));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

// A pressed button gets two plain rectangles, darkest outside, so it looks pushed flat. Otherwise
// it gets highlight top-left and dark shadow bottom-right, with a shadow line inside only at
// bottom and right. The caller's fill shows through the rest.
void drawRaised3D(QPainter& p, const QRect& r, bool pressed) {
    if (pressed) {
        p.setPen(sysColor(SysColor::ButtonDarkShadow));
        // With a one-pixel pen, drawRect covers width+1 pixels, so the -1 adjustment keeps the
        // outline inside rect().
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(sysColor(SysColor::ButtonShadow));
        p.drawRect(r.adjusted(1, 1, -2, -2));
        return;
    }
    p.setPen(sysColor(SysColor::ButtonHighlight));
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(sysColor(SysColor::ButtonDarkShadow));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(sysColor(SysColor::ButtonShadow));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}
} // namespace

// ---- Control ----

Control::Control(QWidget* self, bool windowed) : m_self(self), m_windowed(windowed) {
    // Tracking makes MouseMove fire while no button is held, not only during a press.
    m_self->setMouseTracking(true);
}

Control::~Control() {
    // Unregisters the control from DragManager before the object goes away.
    DragManager::instance().forget(this);
}

// The form is the widget's top-level window cast with qobject_cast, so this is null when that
// window is not a Form.
Form* Control::form() const {
    return qobject_cast<Form*>(m_self->window());
}

// A control inside another control is placed relative to that container's client area. The
// container's clientOffset() is added on the way in and taken off on the way out. Under a widget
// that is not a Control, the offset is zero.
QPoint Control::parentOffset() const {
    QWidget* p = m_self->parentWidget();
    if (auto* c = dynamic_cast<Control*>(p)) return c->clientOffset();
    return {};
}

// Twips go through px() and then get the parent's client offset. left() and top() undo both steps,
// so a move reads back the same position up to pixel rounding.
void Control::move(int l, int t) { m_self->move(QPoint(px(l), px(t)) + parentOffset()); }
void Control::move(int l, int t, int w, int h) {
    m_self->setGeometry(QRect(QPoint(px(l), px(t)) + parentOffset(), QSize(px(w), px(h))));
}
// Size only: the client offset moves origins and has no effect on width or height.
void Control::resize(int w, int h) { m_self->resize(px(w), px(h)); }
int Control::left() const { return twips(m_self->x() - parentOffset().x()); }
int Control::top() const { return twips(m_self->y() - parentOffset().y()); }
int Control::width() const { return twips(m_self->width()); }
int Control::height() const { return twips(m_self->height()); }

// Starts a drag from code, at the cursor's current position in this widget's own coordinates.
void Control::drag() { DragManager::instance().begin(this, m_self->mapFromGlobal(QCursor::pos())); }

// Nothing is reported while any drag is running. With automatic dragging, a left press starts a
// drag and raises no MouseDown. m_pressed records a left press so onRelease can decide on Click.
void Control::onPress(QMouseEvent* e) {
    if (DragManager::instance().active()) return;
    if (dragMode == DragMode::Automatic && e->button() == Qt::LeftButton) {
        DragManager::instance().begin(this, e->position().toPoint());
        return;
    }
    m_pressed = e->button() == Qt::LeftButton;
    const QPointF pos = e->position();
    if (MouseDown)
        Program::guard([&] { MouseDown(vbButton(e->button()), vbShift(e->modifiers()), tw(pos.x()), tw(pos.y())); });
}

void Control::onRelease(QMouseEvent* e) {
    const QPointF pos = e->position();
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // A MouseUp handler may delete this widget, for example by closing its form. The QPointer then
    // turns null and nothing of this object is touched afterwards.
    QPointer<QWidget> guardSelf(m_self);
    if (MouseUp)
        Program::guard([&] { MouseUp(vbButton(e->button()), vbShift(e->modifiers()), tw(pos.x()), tw(pos.y())); });
    if (!guardSelf) return;
    // Click needs the left button to go down and come up on this control, with the release point
    // inside its rectangle; releasing outside cancels it. It is checked after MouseUp has run.
    if (wasPressed && e->button() == Qt::LeftButton && m_self->rect().contains(pos.toPoint()) && Click)
        Program::guard([&] { Click(); });
}

// buttons() gives every button still held, since button() is NoButton for a move.
void Control::onMove(QMouseEvent* e) {
    if (DragManager::instance().active()) return;
    const QPointF pos = e->position();
    if (MouseMove)
        Program::guard([&] { MouseMove(vbButton(e->buttons()), vbShift(e->modifiers()), tw(pos.x()), tw(pos.y())); });
}

// The second press of a double click: the control gets DblClick, not a
// second MouseDown and Click (a dragged control still starts its drag).
void Control::onDouble(QMouseEvent* e) {
    if (DragManager::instance().active()) return;
    if (dragMode == DragMode::Automatic && e->button() == Qt::LeftButton) {
        DragManager::instance().begin(this, e->position().toPoint());
        return;
    }
    // With m_pressed cleared, the release that follows a double click raises no Click.
    m_pressed = false;
    if (DblClick && e->button() == Qt::LeftButton) Program::guard([&] { DblClick(); });
}

// ---- Label ----

Label::Label(QWidget* parent, const QString& caption) : QWidget(parent), Control(this, false) {
    // The font is inherited from the parent at creation, or defaultFont() when there is no parent.
    setFont(parent ? parent->font() : defaultFont());
    m_caption = caption;
    // Without an opaque paint, a transparent label lets its parent show through.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// The same text returns early, so no resize, repaint or captionChanged follows. The size is fitted
// before the repaint is asked for.
void Label::setCaption(const QString& c) {
    if (c == m_caption) return;
    m_caption = c;
    autoSizeNow();
    update();
    captionChanged();
}

// CRLF is replaced before lone CR. In the other order, "a\r\nb" would become two line breaks
// instead of one.
QString Label::displayText() const {
    QString t = m_caption;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// Text is always top-aligned and word-wrapped. With m_mnemonic an ampersand marks an underlined
// shortcut letter; otherwise TextDontClip is used instead and the ampersand is drawn as written.
int Label::textFlags() const {
    int f = Qt::AlignTop;
    switch (m_align) {
    case Align::Left: f |= Qt::AlignLeft; break;
    case Align::Right: f |= Qt::AlignRight; break;
    case Align::Center: f |= Qt::AlignHCenter; break;
    }
    f |= Qt::TextWordWrap;
    f |= m_mnemonic ? Qt::TextShowMnemonic : Qt::TextDontClip;
    return f;
}

// Only runs with autosize on. When wrapping, the width is kept and the height fits the text
// wrapped to that width less the border. The qMax keeps the width positive, and 100000 stands for
// no limit. Without wrapping, both sides fit the text broken only at line breaks. A border adds
// one pixel per side: a 40x13 text gives 42x15.
void Label::autoSizeNow() {
    if (!m_autoSize) return;
    QFontMetrics fm(font());
    const int b = m_border ? 1 : 0;
    if (m_wrap) {
        QRect r = fm.boundingRect(QRect(0, 0, qMax(1, QWidget::width() - 2 * b), 100000), textFlags(), displayText());
        QWidget::resize(QWidget::width(), r.height() + 2 * b);
    } else {
        QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), textFlags() & ~Qt::TextWordWrap, displayText());
        QWidget::resize(r.width() + 2 * b, r.height() + 2 * b);
    }
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_transparent) p.fillRect(rect(), m_back);
    if (m_border) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect r = textRect();
    // A disabled label draws its text in the button shadow colour instead of m_fore.
    p.setPen(isEnabled() ? m_fore : sysColor(SysColor::ButtonShadow));
    p.setFont(font());
    p.drawText(r, textFlags(), displayText());
}

// ---- CommandButton ----

CommandButton::CommandButton(QWidget* parent, const QString& caption)
    : QAbstractButton(parent), Control(this, true) {
    setText(caption);
    setFont(parent ? parent->font() : defaultFont());
    setFocusPolicy(Qt::StrongFocus);
    // Click is tied to QAbstractButton::clicked, so mouse clicks, Space and the Return handling
    // below all reach it by one path.
    QObject::connect(this, &QAbstractButton::clicked, this, [this] {
        if (Click) Program::guard([this] { Click(); });
    });
}

void CommandButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown();
    p.fillRect(r, m_back);
    if (m_flat) {
        p.setPen(sysColor(SysColor::WindowText));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (down) p.drawRect(r.adjusted(1, 1, -2, -2));
    } else {
        drawRaised3D(p, r, down);
    }
    // The offset moves all four edges, so the text box keeps its size and only slides. For a 75x23
    // button, the inner box is 69x17 at (3,3), or at (4,4) when the button is down.
    const int shift = down ? 1 : 0;
    QRect inner = r.adjusted(3 + shift, 3 + shift, -3 + shift, -3 + shift);
    p.setFont(font());
    p.setPen(isEnabled() ? sysColor(SysColor::ButtonText) : sysColor(SysColor::ButtonShadow));
    // Leading blanks count: lay the caption out as it stands.
    const QString cap = text();
    const int flags = Qt::AlignHCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
    if (m_graphical && !m_picture.isNull()) {
        // The picture above the caption, both clear of the focus frame; a
        // picture too tall for the room the caption leaves is drawn smaller,
        // the caption never cut by the edge or crossed by the frame.
        const QRect room = inner.adjusted(0, 1, 0, -1);
        QFontMetrics fm(font());
        const QRect textBox = fm.boundingRect(inner, flags, cap);
        // An empty caption takes no height, so the picture is centred in the whole room.
        const int textH = cap.isEmpty() ? 0 : textBox.height();
        QPixmap pic = m_picture;
        // The picture is scaled only when it is taller than the height left by the caption and
        // that height is positive. Otherwise it is drawn at its own size. For example, room 40 and
        // text 13 scale a 60-pixel picture to 27.
        if (pic.height() > room.height() - textH && room.height() - textH > 0)
            pic = m_picture.scaledToHeight(room.height() - textH, Qt::SmoothTransformation);
        const int picH = pic.height();
        const int total = picH + textH;
        // The picture and caption are centred as one block: room 40 and total 30 put the picture 5
        // pixels below the room's top. When they are taller than the room, they start at its top.
        int y = room.top() + qMax(0, (room.height() - total) / 2);
        p.drawPixmap(inner.left() + (inner.width() - pic.width()) / 2, y, pic);
        p.drawText(QRect(inner.left(), y + picH, inner.width(), textH), flags | Qt::AlignTop, cap);
    } else {
        p.drawText(inner, flags | Qt::AlignVCenter, cap);
    }
    if (hasFocus()) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        // Just inside the raised edge, clear of the caption.
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
}

// The base class ignores moves without a held left press. Accepting here keeps the move from also
// going to the parent widget.
void CommandButton::mouseMoveEvent(QMouseEvent* e) {
    QAbstractButton::mouseMoveEvent(e);
    e->accept();
    onMove(e);
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
    // The keypad flag is masked out, so numpad Enter counts. Return and Enter with any other
    // modifier, and every other key including Space, go to QAbstractButton.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Once per press: a key held down does not open window after window.
        if (!e->isAutoRepeat()) click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

// ---- Image ----

Image::Image(QWidget* parent) : QWidget(parent), Control(this, false) {}

// Unless stretching, the widget takes the picture's size plus bw() on each side. A null picture
// leaves the size alone.
void Image::setPicture(const QPixmap& pic) {
    m_picture = pic;
    if (!m_stretch && !pic.isNull()) QWidget::resize(pic.size() + QSize(2 * bw(), 2 * bw()));
    update();
}

void Image::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (m_border) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // The one-pixel black border is drawn first, and the picture area then shrinks inside it.
        r.adjust(1, 1, -1, -1);
    }
    if (m_picture.isNull()) return;
    // A stretched picture is scaled to fill the inner area. Otherwise it is drawn at its own size
    // from the top-left and cut off by the widget's edges.
    if (m_stretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(r, m_picture);
    } else {
        p.drawPixmap(r.topLeft(), m_picture);
    }
}

// ---- PictureBox ----

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), Control(this, true) {
    setFont(parent ? parent->font() : defaultFont());
}

void PictureBox::setPicture(const QPixmap& pic) {
    m_picture = pic;
    // Calls setAutoSize(true) again so a new picture resizes the box.
    if (m_autoSize) setAutoSize(true);
    update();
}

void PictureBox::setAutoSize(bool a) {
    m_autoSize = a;
    if (a && !m_picture.isNull()) {
        // The border counts two pixels per side, matching the two rings of drawSunken3D: a 32x32
        // picture with a border gives 36x36. Turning autosize off keeps the current size.
        const int b = m_border ? 2 : 0;
        QWidget::resize(m_picture.width() + 2 * b, m_picture.height() + 2 * b);
    }
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_back);
    const QPoint off = clientOffset();
    if (!m_picture.isNull()) {
        // The picture sits at the client offset and is clipped to the client area so it cannot
        // cover the border. save/restore keeps the clip from cutting the border drawn last.
        p.save();
        p.setClipRect(rect().adjusted(off.x(), off.y(), -off.x(), -off.y()));
        p.drawPixmap(off, m_picture);
        p.restore();
    }
    if (m_border) drawSunken3D(p, rect());
}

// ---- Frame ----

Frame::Frame(QWidget* parent, const QString& caption) : QWidget(parent), Control(this, true), m_caption(caption) {
    setFont(parent ? parent->font() : defaultFont());
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_back);
    QFontMetrics fm(font());
    // With a caption, the border starts half a text height down, so its top line runs through the
    // middle of the caption.
    const int top = m_caption.isEmpty() ? 0 : fm.height() / 2;
    if (m_border && m_flat) {
        p.setPen(sysColor(SysColor::WindowText));
        p.drawRect(rect().adjusted(0, top, -1, -1));
    } else if (m_border) {
        // A shadow rectangle with a highlight one pixel right and down gives an etched line.
        const QRect r = rect().adjusted(0, top, -1, -1);
        p.setPen(sysColor(SysColor::ButtonShadow));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(sysColor(SysColor::ButtonHighlight));
        p.drawRect(r.adjusted(1, 1, 0, 0));
    }
    if (!m_caption.isEmpty()) {
        // The caption box starts 8 px in, with 2 px of padding per side, and is filled with the
        // back colour to blank the border behind it.
        const QRect tr(8, 0, fm.horizontalAdvance(m_caption) + 4, fm.height());
        p.fillRect(tr, m_back);
        p.setPen(m_fore);
        p.setFont(font());
        p.drawText(tr, Qt::AlignCenter | Qt::TextShowMnemonic, m_caption);
    }
}

// ---- Line ----

Line::Line(QWidget* parent) : QWidget(parent), Control(this, false) {
    // Clicks pass through the line to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The end points are kept in twips. The widget is the pixel bounding box of the two points,
// widened by the pen width on every side so square caps and thick pens are not cut off; +1 because
// both ends are inclusive. From (0,0) to (10,0) px at width 1, the widget is 13x3 at (-1,-1).
void Line::setPoints(int x1, int y1, int x2, int y2) {
    m_x1 = x1; m_y1 = y1; m_x2 = x2; m_y2 = y2;
    const int l = qMin(px(x1), px(x2)), t = qMin(px(y1), px(y2));
    const int r = qMax(px(x1), px(x2)), b = qMax(px(y1), px(y2));
    const int pad = m_width;
    setGeometry(QRect(QPoint(l - pad, t - pad) + parentOffset(), QSize(r - l + 1 + 2 * pad, b - t + 1 + 2 * pad)));
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::SquareCap));
    // Works out the same corner as setPoints, so the end points land in the widget's own
    // coordinates; in the example above, the first point is drawn at (1,1).
    const int l = qMin(px(m_x1), px(m_x2)) - m_width, t = qMin(px(m_y1), px(m_y2)) - m_width;
    p.drawLine(QPoint(px(m_x1) - l, px(m_y1) - t), QPoint(px(m_x2) - l, px(m_y2) - t));
}

// ---- Shape ----

Shape::Shape(QWidget* parent, Kind k) : QWidget(parent), Control(this, false), m_kind(k) {
    // Clicks pass through the shape to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Only the curved kinds are antialiased; rectangles and squares stay on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, m_kind != Rectangle && m_kind != Square);
    // The stroke is centred on the path, so an inset of half the border width keeps it inside the
    // widget. A 100x50 widget with border 4 gives a 95.5x45.5 rectangle at (2,2).
    QRectF r = QRectF(rect()).adjusted(m_borderWidth / 2.0, m_borderWidth / 2.0, -m_borderWidth / 2.0 - 0.5,
                                       -m_borderWidth / 2.0 - 0.5);
    // The square kinds use the largest square centred in that rectangle: 45.5 on a side in the
    // example above.
    if (m_kind == Square || m_kind == Circle || m_kind == RoundedSquare) {
        const qreal s = qMin(r.width(), r.height());
        r = QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    }
    QPainterPath path;
    switch (m_kind) {
    case Rectangle: case Square: path.addRect(r); break;
    case Oval: case Circle: path.addEllipse(r); break;
    case RoundedRectangle: case RoundedSquare: {
        // The corner radius is a sixth of the shorter side.
        const qreal rad = qMin(r.width(), r.height()) / 6.0;
        path.addRoundedRect(r, rad, rad);
        break;
    }
    }
    // The back colour is painted first, the fill over it, and the border last.
    if (m_opaque) p.fillPath(path, m_back);
    if (m_filled) p.fillPath(path, m_fill);
    if (m_borderVisible && m_borderWidth > 0) {
        p.setPen(QPen(m_borderColor, m_borderWidth));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

// ---- ListBox ----

namespace {

// A title that is wider than its list goes on over as many lines as it
// needs, never cut: the lines after the first start indented under it, so
// that a second line cannot be read as a title of its own, and the rows
// are set apart by a small gap.
struct TitleLayout {
    int margin = 3;  // between the row's edges and its text
    int pad = 1;     // above and below the text of each row
    int indent = 0;  // of every line after a title's first
};

// Padding scales with the font: an eighth of its height, at least 1. The indent is one full font
// height. A 16-pixel font gives pad 2 and indent 16.
TitleLayout titleLayout(const QFontMetrics& fm) {
    TitleLayout t;
    t.pad = qMax(1, fm.height() / 8);
    t.indent = fm.height();
    return t;
}

// The lines of `text` laid out in `width` pixels; y from the text's top.
QList<ListBox::TitleLine> layTitle(const QString& text, const QFont& font, int width) {
    const QFontMetrics fm(font);
    const TitleLayout t = titleLayout(fm);
    QTextLayout layout(text, font);
    QTextOption option;
    // A single word wider than the list is broken mid-word rather than running past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<ListBox::TitleLine> lines;
    layout.beginLayout();
    int y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const int x = lines.isEmpty() ? 0 : t.indent;
        // Each line's width is set as it is created: the first gets the full width, and later ones
        // lose the indent. The qMax keeps the width positive.
        line.setLineWidth(qMax(1, width - x));
        lines.push_back({text.mid(line.textStart(), line.textLength()), QPoint(x, y)});
        y += fm.lineSpacing();
    }
    layout.endLayout();
    // An empty title still yields one empty line, so its row keeps one line of height.
    if (lines.isEmpty()) lines.push_back({QString(), QPoint(0, 0)});
    return lines;
}

// Lays out and draws each row from its titleLines(): the row's height and
// its pixels come from one layout.
class TitleDelegate : public QStyledItemDelegate {
public:
    explicit TitleDelegate(ListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics fm(option.font);
        const TitleLayout t = titleLayout(fm);
        const auto lines = m_list->titleLines(index.row());
        // The height is the number of lines times the line spacing, plus the padding above and
        // below. Two lines at spacing 16 with pad 2 give 36. The width is the viewport's, so rows
        // span the list.
        return QSize(m_list->viewport()->width(), int(lines.size()) * fm.lineSpacing() + 2 * t.pad);
    }

    // Colours come from the list's own palette, which the colour setters below change, in the
    // disabled group when the list is disabled. Each line is placed at the row's corner plus its
    // offset and drawn single-line, as it is already wrapped. A focused row gets a dotted frame in
    // the text colour.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics fm(option.font);
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            (option.state & QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
        const QPalette& pal = m_list->palette();
        p->save();
        if (selected) p->fillRect(option.rect, pal.color(group, QPalette::Highlight));
        p->setPen(pal.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        p->setFont(option.font);
        for (const auto& line : m_list->titleLines(index.row()))
            p->drawText(QRect(option.rect.topLeft() + line.at, QSize(option.rect.width(), fm.lineSpacing())),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line.text);
        if (option.state & QStyle::State_HasFocus) {
            p->setPen(QPen(pal.color(group, selected ? QPalette::HighlightedText : QPalette::Text), 1, Qt::DotLine));
            p->setBrush(Qt::NoBrush);
            p->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }

private:
    ListBox* m_list;
};

} // namespace

// The one layout of a row: its title laid out in the list's inside less the
// margins, each line placed in the row.
QList<ListBox::TitleLine> ListBox::titleLines(int row) const {
    const QFontMetrics fm(font());
    const TitleLayout t = titleLayout(fm);
    // The width is at least 20 pixels, so a very narrow list still wraps to a usable width.
    auto lines = layTitle(list(row), font(), qMax(20, viewport()->width() - 2 * t.margin));
    for (auto& line : lines) line.at += QPoint(t.margin, t.pad);
    return lines;
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent), Control(this, true) {
    setFont(parent ? parent->font() : defaultFont());
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Titles wrap to the list's width instead of scrolling sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows laid out again when the list's inside changes width (its
    // scroll bar shown or hidden, the list resized), as titles wrap to it.
    setWordWrap(true);
    setResizeMode(QListView::Adjust);
    // The delegate lays out, wraps and draws the titles (titleLines()).
    setItemDelegate(new TitleDelegate(this));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // No Click while clearing, or for row -1, which means no current row.
        if (m_clearing || row < 0) return;
        // A change by the pupil's mouse or keys is told once the list has
        // finished handling them (the selection drawn, the view scrolled): a
        // click that opens another window leaves the list as the pupil set it.
        if (m_userInput > 0) m_clickPending = true;
        else if (Click) Program::guard([this] { Click(); });
    });
}

void ListBox::firePendingClick() {
    if (!m_clickPending) return;
    // The flag is cleared before Click runs, so a Click handler that re-enters cannot fire it
    // twice.
    m_clickPending = false;
    if (Click) Program::guard([this] { Click(); });
}

// The counter is raised around the base handling, so a row change it causes is left pending. If a
// handler deletes the list during that handling, the QPointer is null and the method returns
// without touching members; otherwise the pending Click fires.
void ListBox::keyPressEvent(QKeyEvent* e) {
    QPointer<QWidget> self(this);
    ++m_userInput;
    QListWidget::keyPressEvent(e);
    if (!self) return;
    --m_userInput;
    firePendingClick();
}

// The base view may make a row current when focus arrives in a list that has none. That change is
// undone, and m_clearing keeps both changes from raising Click, so a list entered with Tab stays
// without a selection.
void ListBox::focusInEvent(QFocusEvent* e) {
    const bool hadCurrent = currentIndex().isValid();
    m_clearing = true;
    QListWidget::focusInEvent(e);
    if (!hadCurrent && currentIndex().isValid()) setCurrentIndex(QModelIndex());
    m_clearing = false;
}

void ListBox::mouseMoveEvent(QMouseEvent* e) {
    QListWidget::mouseMoveEvent(e);
    e->accept();
    onMove(e);
}

void ListBox::mousePressEvent(QMouseEvent* e) {
    const int row = indexAt(e->position().toPoint()).row();
    // Pressing the row that is already current changes nothing and raises no currentRowChanged.
    // With m_clickOnSelected, such a left press is remembered so the release can raise Click
    // itself.
    m_pressRow = (m_clickOnSelected && e->button() == Qt::LeftButton && row >= 0 && row == currentRow()) ? row : -1;
    ++m_userInput;
    QListWidget::mousePressEvent(e);
    // The click waits for the release, when the view has done its part.
    --m_userInput;
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
    const int pressed = m_pressRow;
    m_pressRow = -1;
    QPointer<QWidget> self(this);
    ++m_userInput;
    QListWidget::mouseReleaseEvent(e);
    if (!self) return;
    --m_userInput;
    // A row change left pending by the press or release fires now. Failing that, a remembered
    // press on the current row raises Click if the release is on the same row and that row is
    // still current.
    if (m_clickPending) {
        firePendingClick();
        return;
    }
    if (pressed >= 0 && indexAt(e->position().toPoint()).row() == pressed && currentRow() == pressed && Click)
        Program::guard([this] { Click(); });
}

void ListBox::clear() {
    // m_clearing stops the row changes caused by clearing from raising Click.
    m_clearing = true;
    QListWidget::clear();
    // The view keeps its scroll position through a clear; a list filled
    // again must show its first rows, as a new one does.
    scrollToTop();
    m_clearing = false;
}

namespace {
// The palette is copied, changed and set back whole; setColor without a group sets the role in
// every group.
void setRole(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);  // every state of the window
    w->setPalette(p);
}
} // namespace

void ListBox::setBackColor(const QColor& c) {
    setRole(this, QPalette::Base, c);
    // The line just inside the sunken border is drawn from the window
    // colour: the same colour, so that the list's face reaches its border.
    setRole(this, QPalette::Window, c);
}
void ListBox::setForeColor(const QColor& c) { setRole(this, QPalette::Text, c); }

// These are the Highlight roles TitleDelegate::paint uses for the selected row.
void ListBox::setSelectionColors(const QColor& back, const QColor& fore) {
    setRole(this, QPalette::Highlight, back);
    setRole(this, QPalette::HighlightedText, fore);
}

// ---- TextBox ----

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), Control(this, true) {
    setFont(parent ? parent->font() : defaultFont());
    // textChanged fires for text set from code as well as for typing, so Change runs in both
    // cases.
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (Change) Program::guard([this] { Change(); });
    });
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    // KeyDown gets the Qt key code, except Return, Enter, Escape, Backspace and Tab, which are
    // mapped to 13, 27, 8 and 9. The mapping affects only what KeyDown sees; QLineEdit still gets
    // the original event.
    if (KeyDown) {
        int code = e->key();
        if (code == Qt::Key_Return || code == Qt::Key_Enter) code = 13;
        else if (code == Qt::Key_Escape) code = 27;
        else if (code == Qt::Key_Backspace) code = 8;
        else if (code == Qt::Key_Tab) code = 9;
        const int before = code;
        Program::guard([&] { KeyDown(code, vbShift(e->modifiers())); });
        // When code reads zero after the handler but was non-zero before, the key is dropped and
        // QLineEdit never sees it. Without a KeyDown handler, every key goes straight to
        // QLineEdit.
        if (code == 0 && before != 0) return;
    }
    QLineEdit::keyPressEvent(e);
}

// ---- Timer ----

Timer::Timer(QObject* parent, int intervalMs, bool enabled) : QObject(parent), m_interval(intervalMs), m_enabled(enabled) {
    // Every timeout of the inner QTimer goes through fire().
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { fire(); });
    // Syncing in the constructor starts the timer at once when it is created enabled with a
    // positive interval.
    sync();
}

// Each setter calls sync(), which calls start() again; setting the same interval on a running
// timer restarts its period.
void Timer::setInterval(int ms) {
    m_interval = ms;
    sync();
}

void Timer::setEnabled(bool e) {
    m_enabled = e;
    sync();
}

void Timer::sync() {
    // Short periods (a frame sliding a few twips every few milliseconds) need
    // the precise timer; the coarse one may stretch them by 5 %.
    m_timer.setTimerType(m_interval > 0 && m_interval < 20 ? Qt::PreciseTimer : Qt::CoarseTimer);
    // A zero or negative interval stops the timer even when enabled.
    if (m_enabled && m_interval > 0) {
        m_timer.start(m_interval);
    } else {
        m_timer.stop();
    }
}

void Timer::fire() {
    // The Timer_ handler, if set, runs inside Program::guard like every other callback here.
    if (Timer_) Program::guard([this] { Timer_(); });
}

} // namespace forms
