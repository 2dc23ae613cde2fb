/*
 * Builds a form's controls from a list of rows. Each Row method hands `step` a closure that acts
 * on the control the row makes. `build` then walks the rows in order. For each row it makes the
 * control under the window or under a container named by an earlier row, sets its name and index,
 * runs its closures in order and finally binds it. Property closures pick a setter by the object's
 * dynamic type. Plain widgets fall back to palette roles. A property that the made kind lacks
 * throws `std::logic_error` when the form is built, not when the row is written.
 */
#include "forms/design.h"

#include <QHash>

namespace forms {

namespace {

// Applies `f` to the made control when it is of class T; a row property that
// the kind does not have is a programming error.
template <class T, class F> void on(QObject* o, const char* property, F&& f) {
    // Each successful cast returns at once, so `f` runs at most once. Only a failed cast reaches
    // the throw, and a null object also fails.
    if (auto* t = dynamic_cast<T*>(o)) {
        f(t);
        return;
    }
    throw std::logic_error(std::string("a window row sets ") + property + " on a control without it");
}

// Every numeric colour a row takes, whether fore, back, selection, border or fill, goes through
// `bgr` here.
QColor colour(quint32 v) { return bgr(v); }

} // namespace

Row& Row::at(int left, int top, int width, int height) {
    return step([=](QObject* o) {
        // Timers are `QObject`s but not `Control`s, so a Timer row cannot be placed.
        auto* c = dynamic_cast<Control*>(o);
        if (!c) throw std::logic_error("a window row places a timer");
        // A negative width or height keeps the current size and only moves the control. For
        // example, `at(120, 240, -1, -1)` puts the top-left at 120,240 twips and leaves the size
        // alone.
        if (width < 0 || height < 0) c->move(left, top);
        else c->move(left, top, width, height);
    });
}

Row& Row::points(int x1, int y1, int x2, int y2) {
    return step([=](QObject* o) { on<Line>(o, "points", [&](Line* l) { l->setPoints(x1, y1, x2, y2); }); });
}

Row& Row::caption(const QString& text) {
    return step([text](QObject* o) {
        // Only a Label, CommandButton or Frame takes a caption; any other kind throws.
        if (auto* l = dynamic_cast<Label*>(o)) l->setCaption(text);
        else if (auto* b = dynamic_cast<CommandButton*>(o)) b->setCaption(text);
        else on<Frame>(o, "a caption", [&](Frame* f) { f->setCaption(text); });
    });
}

Row& Row::font(const QString& family, double points, int style) {
    // The font is built once, when the row is written, and every build copies it into the closure.
    const QFont f = forms::font(family, points, style & Bold, style & Italic, style & Underline);
    return step([f](QObject* o) {
        // A Label gets `setLabelFont` so that auto-size and repaint follow. Other widgets get
        // `setFont`. A Timer matches neither branch and is skipped without an error.
        if (auto* l = dynamic_cast<Label*>(o)) l->setLabelFont(f);
        else if (auto* w = dynamic_cast<QWidget*>(o)) w->setFont(f);
    });
}

namespace {
void setFore(QObject* o, const QColor& c) {
    // Controls that paint their own text or line use their own fore colour. This covers Label,
    // Frame, Line and ListBox.
    if (auto* l = dynamic_cast<Label*>(o)) l->setForeColor(c);
    else if (auto* f = dynamic_cast<Frame*>(o)) f->setForeColor(c);
    else if (auto* n = dynamic_cast<Line*>(o)) n->setColor(c);
    else if (auto* b = dynamic_cast<ListBox*>(o)) b->setForeColor(c);
    else on<QWidget>(o, "a fore colour", [&](QWidget* w) {
        // Other widgets, such as CommandButton or TextBox, get the colour in all three text roles,
        // so it shows whichever role their style draws text with.
        QPalette p = w->palette();
        p.setColor(QPalette::Text, c);
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::ButtonText, c);
        w->setPalette(p);
    });
}
} // namespace

Row& Row::fore(quint32 v) { return step([v](QObject* o) { setFore(o, colour(v)); }); }
Row& Row::fore(SysColor s) { return step([s](QObject* o) { setFore(o, sysColor(s)); }); }

namespace {
void setBack(QObject* o, const QColor& c) {
    // Controls that paint their own background use their own back colour, as do Shape and ListBox.
    if (auto* l = dynamic_cast<Label*>(o)) l->setBackColor(c);
    else if (auto* b = dynamic_cast<CommandButton*>(o)) b->setBackColor(c);
    else if (auto* p = dynamic_cast<PictureBox*>(o)) p->setBackColor(c);
    else if (auto* f = dynamic_cast<Frame*>(o)) f->setBackColor(c);
    else if (auto* s = dynamic_cast<Shape*>(o)) s->setBackColor(c);
    else if (auto* l = dynamic_cast<ListBox*>(o)) l->setBackColor(c);
    else on<QWidget>(o, "a back colour", [&](QWidget* w) {
        // The fallback sets both `Base` and `Window`, which covers edit-style and plain widgets.
        // Auto-fill is needed, or a plain widget would not paint the `Window` colour behind
        // itself.
        QPalette p = w->palette();
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    });
}
} // namespace

Row& Row::back(quint32 v) { return step([v](QObject* o) { setBack(o, colour(v)); }); }
Row& Row::back(SysColor s) { return step([s](QObject* o) { setBack(o, sysColor(s)); }); }

Row& Row::selection(quint32 back, quint32 fore) {
    return step([=](QObject* o) {
        on<ListBox>(o, "selection colours", [&](ListBox* l) { l->setSelectionColors(colour(back), colour(fore)); });
    });
}

Row& Row::align(Align a) {
    return step([a](QObject* o) { on<Label>(o, "an alignment", [&](Label* l) { l->setAlignment(a); }); });
}

Row& Row::transparent() {
    return step([](QObject* o) { on<Label>(o, "transparency", [](Label* l) { l->setTransparent(true); }); });
}

Row& Row::border(bool on_) {
    return step([on_](QObject* o) {
        // On a Label, Image, PictureBox or Frame the flag toggles the border. On a Shape it shows
        // or hides the outline. On a PictureBox, true means the sunken 3D border.
        if (auto* l = dynamic_cast<Label*>(o)) l->setBorder(on_);
        else if (auto* i = dynamic_cast<Image*>(o)) i->setBorder(on_);
        else if (auto* p = dynamic_cast<PictureBox*>(o)) p->setBorder(on_);
        else if (auto* f = dynamic_cast<Frame*>(o)) f->setBorder(on_);
        else on<Shape>(o, "a border", [&](Shape* s) { s->setBorderVisible(on_); });
    });
}

Row& Row::wrap() {
    return step([](QObject* o) { on<Label>(o, "word wrap", [](Label* l) { l->setWordWrap(true); }); });
}

Row& Row::autoSize() {
    return step([](QObject* o) {
        // Only a Label or a PictureBox can auto-size.
        if (auto* l = dynamic_cast<Label*>(o)) l->setAutoSize(true);
        else on<PictureBox>(o, "auto-size", [](PictureBox* p) { p->setAutoSize(true); });
    });
}

Row& Row::stretch() {
    return step([](QObject* o) { on<Image>(o, "stretch", [](Image* i) { i->setStretch(true); }); });
}

Row& Row::flat() {
    return step([](QObject* o) {
        if (auto* b = dynamic_cast<CommandButton*>(o)) b->setFlat(true);
        else on<Frame>(o, "flat", [](Frame* f) { f->setFlat(true); });
    });
}

Row& Row::noMnemonic() {
    return step([](QObject* o) { on<Label>(o, "mnemonics", [](Label* l) { l->setUseMnemonic(false); }); });
}

Row& Row::picture(const QPixmap& pm) {
    return step([pm](QObject* o) {
        if (auto* b = dynamic_cast<CommandButton*>(o)) b->setPicture(pm);
        else if (auto* i = dynamic_cast<Image*>(o)) i->setPicture(pm);
        else on<PictureBox>(o, "a picture", [&](PictureBox* p) { p->setPicture(pm); });
    });
}

Row& Row::pointer(const QCursor& c) {
    return step([c](QObject* o) { on<Control>(o, "a pointer", [&](Control* k) { k->setMousePointer(c); }); });
}

Row& Row::tip(const QString& text) {
    return step([text](QObject* o) { on<Control>(o, "a tip", [&](Control* k) { k->setToolTip(text); }); });
}

Row& Row::shape(Shape::Kind k) {
    return step([k](QObject* o) { on<Shape>(o, "a shape", [&](Shape* s) { s->setKind(k); }); });
}

Row& Row::borderColor(quint32 v) {
    return step([v](QObject* o) { on<Shape>(o, "a border colour", [&](Shape* s) { s->setBorderColor(colour(v)); }); });
}

Row& Row::borderWidth(int w) {
    return step([w](QObject* o) {
        // A Line clamps the width to at least 1 pixel and redraws at that width. A Shape takes the
        // value as given.
        if (auto* l = dynamic_cast<Line*>(o)) l->setWidthPx(w);
        else on<Shape>(o, "a border width", [&](Shape* s) { s->setBorderWidth(w); });
    });
}

Row& Row::fill(quint32 v) {
    return step([v](QObject* o) { on<Shape>(o, "a fill", [&](Shape* s) { s->setFill(colour(v)); }); });
}

Row& Row::hidden() {
    return step([](QObject* o) { on<Control>(o, "visibility", [](Control* c) { c->setVisible(false); }); });
}

Row& Row::disabled() {
    return step([](QObject* o) {
        // The Timer branch comes first because a Timer is not a `Control`, and `on<Control>` would
        // throw for it.
        if (auto* t = dynamic_cast<Timer*>(o)) t->setEnabled(false);
        else on<Control>(o, "enabled", [](Control* c) { c->setEnabled(false); });
    });
}

Row& Row::dragged(const QCursor& icon) {
    return step([icon](QObject* o) {
        on<Control>(o, "a drag", [&](Control* c) {
            // Automatic mode plus an icon means the control is dragged with that cursor without
            // any handler calling `drag`.
            c->dragMode = DragMode::Automatic;
            c->setDragIcon(icon);
        });
    });
}

Row& Row::interval(int ms) {
    return step([ms](QObject* o) { on<Timer>(o, "an interval", [&](Timer* t) { t->setInterval(ms); }); });
}

Row& Row::onClick(std::function<void()> f) {
    // Each handler step replaces whatever handler the control already holds. Only the last one set
    // for an event survives.
    return step([f](QObject* o) { on<Control>(o, "Click", [&](Control* c) { c->Click = f; }); });
}
Row& Row::onDblClick(std::function<void()> f) {
    return step([f](QObject* o) { on<Control>(o, "DblClick", [&](Control* c) { c->DblClick = f; }); });
}
Row& Row::onMouseDown(std::function<void(int, int, float, float)> f) {
    return step([f](QObject* o) { on<Control>(o, "MouseDown", [&](Control* c) { c->MouseDown = f; }); });
}
Row& Row::onMouseMove(std::function<void(int, int, float, float)> f) {
    return step([f](QObject* o) { on<Control>(o, "MouseMove", [&](Control* c) { c->MouseMove = f; }); });
}
Row& Row::onMouseUp(std::function<void(int, int, float, float)> f) {
    return step([f](QObject* o) { on<Control>(o, "MouseUp", [&](Control* c) { c->MouseUp = f; }); });
}
Row& Row::onDragDrop(std::function<void(Control*, float, float)> f) {
    return step([f](QObject* o) { on<Control>(o, "DragDrop", [&](Control* c) { c->DragDrop = f; }); });
}
Row& Row::onDragOver(std::function<void(Control*, float, float, int)> f) {
    return step([f](QObject* o) { on<Control>(o, "DragOver", [&](Control* c) { c->DragOver = f; }); });
}
Row& Row::onTimer(std::function<void()> f) {
    return step([f](QObject* o) { on<Timer>(o, "Timer", [&](Timer* t) { t->Timer_ = f; }); });
}
Row& Row::onChange(std::function<void()> f) {
    return step([f](QObject* o) { on<TextBox>(o, "Change", [&](TextBox* t) { t->Change = f; }); });
}

namespace {

// A `Kind` value not listed in the switch gives null, and the row's later steps then throw.
QObject* make(Kind kind, QWidget* parent) {
    switch (kind) {
    case Kind::Label: return new Label(parent);
    case Kind::Button: return new CommandButton(parent);
    case Kind::Image: return new Image(parent);
    case Kind::PictureBox: return new PictureBox(parent);
    case Kind::Frame: return new Frame(parent);
    case Kind::Line: return new Line(parent);
    case Kind::Shape: return new Shape(parent);
    case Kind::ListBox: return new ListBox(parent);
    case Kind::TextBox: return new TextBox(parent);
    // A Timer made here starts enabled with a zero interval until an `interval` step sets one.
    case Kind::Timer: return new Timer(parent, 0, true);
    }
    return nullptr;
}

} // namespace

class RowBuilder {
public:
    static void build(Form& window, const Rows& rows) {
        // Maps each control name made so far to its widget. Every control goes in, not only frames
        // and picture boxes. A later control with the same name replaces the earlier entry.
        QHash<QString, QWidget*> containers;
        for (const Row& row : rows) {
            QWidget* parent = &window;
            // Rows with no container go straight onto the window. A named container must come from
            // an earlier row, so its row has to come first.
            if (!row.m_container.isEmpty()) {
                parent = containers.value(row.m_container);
                if (!parent)
                    throw std::logic_error("a window row is inside " + row.m_container.toStdString() +
                                           ", which no earlier row made");
            }
            // A row's own factory, when it has one, takes the place of the kind-based `make`.
            QObject* o = row.m_make ? row.m_make(parent) : make(row.m_kind, parent);
            if (auto* c = dynamic_cast<Control*>(o)) {
                // The name and index are set before the steps run, so a step or handler can
                // already read them.
                c->name = row.m_name;
                c->index = row.m_index;
                containers.insert(row.m_name, c->widget());
            } else if (auto* t = dynamic_cast<Timer*>(o)) {
                t->name = row.m_name;
            }
            // The steps run in the order they were written, so a later step on the same property
            // wins.
            for (const auto& s : row.m_steps) s(o);
            // Binding comes after every step. Anything `m_bind` sets on the control therefore
            // overrides the steps. The matching `m_unbind` is handed to the window's `onDiscard`
            // for when the window is discarded.
            if (row.m_bind) {
                row.m_bind(o, row.m_index);
                window.onDiscard(row.m_unbind);
            }
        }
    }
};

void build(Form& window, const Rows& rows) { RowBuilder::build(window, rows); }

} // namespace forms
