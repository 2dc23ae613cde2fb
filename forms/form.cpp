/*
 * Implements the window lifecycle and the registry of default instances. A Form takes its spec in
 * the constructor. load runs design, stacks the controls and calls Form_Load, once per load. show
 * and showModal position the window and make it transient to its opener. showModal waits in a
 * nested event loop held in m_loops; hide, unload, release and the destructor all exit that loop.
 * unload runs Form_Unload, then discards the controls with deferred deletion. Forms maps each
 * window class to a QPointer, so a deleted instance reads as null.
 */
#include "forms/form.h"

#include "forms/controls.h"
#include "forms/program.h"
#include "forms/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace forms {

namespace {
// Read by applyFlags and keepAboveOpener; as a QPointer it becomes null once the backdrop is
// deleted.
QPointer<Form> g_backdrop;
}

Form::Form() : QWidget(nullptr) {
    m_backColor = sysColor(SysColor::ButtonFace);
    // Closing never deletes the window; its lifetime is handled by Forms::release or
    // Forms::releaseAll. Mouse tracking lets Form_MouseMove fire with no button held.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    setFont(defaultFont());
    setAutoFillBackground(false);
    applyFlags();
}

Form::Form(const WindowSpec& spec) : Form() {
    setCaption(spec.caption);
    if (!spec.icon.isNull()) setIcon(spec.icon);
    setBorder(spec.border, spec.minButton, spec.maxButton);
    // The client size is stored before later applyFlags calls, so a fixed border pins the window
    // to this size and not to the 320x240 default.
    if (spec.client.isValid()) setClientSize(spec.client.width(), spec.client.height());
    // Only stored here; place applies it at the first show.
    setStartPosition(spec.start, spec.startAt.x(), spec.startAt.y());
    if (!spec.picture.isNull()) setPicture(spec.picture);
    if (spec.back) setBackColor(bgr(*spec.back));
    setShowInTaskbar(spec.showInTaskbar);
    if (spec.maximized) setMaximized(true);
    m_releasedAtUnload = spec.releasedAtUnload;
}

Form::~Form() {
    // Ends any pending showModal; it then sees its QPointer null and leaves m_loops alone.
    for (auto* l : m_loops) l->exit();
}

void Form::setCaption(const QString& caption) { setWindowTitle(caption); }

void Form::setIcon(const QPixmap& icon) { setWindowIcon(QIcon(icon)); }

void Form::setClientSize(int w, int h) {
    // Twips become pixels; applyFlags runs again so a fixed border takes the new size.
    m_client = QSize(forms::px(w), forms::px(h));
    resize(m_client);
    applyFlags();
}

void Form::setBorder(BorderStyle style, bool minButton, bool maxButton) {
    m_border = style;
    m_minButton = minButton;
    m_maxButton = maxButton;
    applyFlags();
}

void Form::setStartPosition(StartPosition p, int leftTwips, int topTwips) {
    m_start = p;
    m_startPos = QPoint(forms::px(leftTwips), forms::px(topTwips));
}

void Form::setMaximized(bool maximized) { m_maximized = maximized; }

void Form::setShowInTaskbar(bool show) {
    m_taskbar = show;
    applyFlags();
}

void Form::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void Form::setBackColor(const QColor& c) {
    m_backColor = c;
    update();
}

void Form::setBackdrop() {
    g_backdrop = this;
    // Windows made earlier still hold plain Window flags; keepAboveOpener redoes those flags when
    // they are next shown.
    applyFlags();
}

// The window opened from the window the pupil is using: the modal window on
// top, else the backdrop. A window manager keeps a window above its
// transient parent, which it learns only from a dialog or a tool window.
void Form::keepAboveOpener() {
    // Without a backdrop, or for the backdrop itself, nothing is parented.
    if (!g_backdrop || g_backdrop == this) return;
    Form* opener = qobject_cast<Form*>(QApplication::activeModalWidget());
    // A modal window that is hidden, or is this one, does not count; the backdrop is used instead.
    if (!opener || opener == this || !opener->isVisible()) opener = g_backdrop;
    if (!opener->windowHandle()) return;
    if (windowType() == Qt::Window) applyFlags();  // made before the backdrop
    // winId forces the native window to exist so windowHandle returns a window that can take a
    // transient parent.
    winId();  // the native window must exist to name its parent
    QWindow* w = windowHandle();
    // Never above one of its own transient windows.
    for (QWindow* up = opener->windowHandle(); up; up = up->transientParent())
        if (up == w) return;
    w->setTransientParent(opener->windowHandle());
}

void Form::applyFlags() {
    // Every window but the backdrop is shown over another one: as a dialog
    // (or a tool window, without a taskbar entry) the window manager is told
    // which.
    Qt::WindowFlags f = Qt::Window;
    // For example, showInTaskbar false gives Window|Tool. Otherwise, once a backdrop other than
    // this exists, the type becomes Dialog. The backdrop itself stays a plain Window.
    if (!m_taskbar) f |= Qt::Tool;
    else if (g_backdrop && g_backdrop != this) f = Qt::Dialog;
    if (m_border == BorderStyle::None) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
        if (m_minButton) f |= Qt::WindowMinimizeButtonHint;
        if (m_maxButton) f |= Qt::WindowMaximizeButtonHint;
    }
    const bool wasVisible = isVisible();
    // Qt hides a window whose flags change, so wasVisible is used to show it again afterwards.
    setWindowFlags(f);
    // Fixed borders lock the size to m_client; other borders first clear any earlier fixed limits,
    // then resize.
    if (m_border == BorderStyle::FixedSingle || m_border == BorderStyle::FixedDialog)
        setFixedSize(m_client);
    else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(m_client);
    }
    if (wasVisible) QWidget::show();
}

void Form::place() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, a 1024x768 area is assumed.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    if (m_maximized) {
        // A maximized window fills the whole screen geometry, taskbar included, on every show.
        setGeometry(area);
        return;
    }
    // Other windows are positioned only at their first show; later shows keep wherever the window
    // was left.
    if (m_placed) return;
    m_placed = true;
    if (m_start == StartPosition::CenterScreen) {
        const QRect avail = screen ? screen->availableGeometry() : area;
        // For example, an 800x600 client on an available area of 1920x1040 at the origin: the
        // centre is (959, 519), so the window moves to (559, 219).
        move(avail.center() - QPoint(m_client.width() / 2, m_client.height() / 2));
    } else if (m_start == StartPosition::Manual) {
        move(m_startPos);
    }
}

void Form::load() {
    if (m_loaded || Program::ending()) return;
    // Set before design runs, so a load called again from design or Form_Load returns at once.
    m_loaded = true;
    design();
    stackControls(this);
    Program::guard([this] { Form_Load(); });
}

// Drawn-only controls lie under the windowed ones; each layer keeps the
// order in which its controls were made.
void Form::stackControls(QWidget* container) {
    QList<QWidget*> lightweight, windowed;
    // children() lists the controls in the order they were made. Windowed controls are walked into
    // so their own children are layered too.
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        auto* c = dynamic_cast<Control*>(w);
        if (c && !c->isWindowed()) lightweight << w;
        else windowed << w;
        if (c && c->isWindowed()) stackControls(w);
    }
    // Raising the lightweight controls first and the windowed ones after leaves every windowed
    // control on top, each group in its made order.
    for (auto* w : lightweight) w->raise();
    for (auto* w : windowed) w->raise();
}

void Form::show() {
    if (Program::ending()) return;
    load();
    // load refuses once the program is ending.
    if (!m_loaded) return;
    place();
    keepAboveOpener();
    QWidget::show();
    raise();
    activateWindow();
}

void Form::showModal() {
    if (Program::ending()) return;
    load();
    if (!m_loaded || Program::ending()) return;
    // A window already visible keeps its modality; only a window being opened becomes
    // application-modal.
    if (!isVisible()) setWindowModality(Qt::ApplicationModal);
    place();
    keepAboveOpener();
    QWidget::show();
    raise();
    activateWindow();
    QEventLoop loop;
    m_loops.append(&loop);
    // The window may be deleted while the loop runs, through release or releaseAll, and m_loops
    // with it; the QPointer tells afterwards.
    QPointer<Form> self(this);
    loop.exec(QEventLoop::DialogExec);
    if (self) m_loops.removeOne(&loop);
}

void Form::exitLoops() {
    for (auto* l : m_loops) l->exit();
}

void Form::hide() {
    QWidget::hide();
    exitLoops();
}

void Form::unload() {
    if (!m_loaded) {
        // An unloaded window only ends the modal shows still waiting on it.
        exitLoops();
        return;
    }
    m_loaded = false;
    // The unload handler runs while the controls still exist. The window is then hidden, its
    // controls discarded, and its loops ended. release comes last because it deletes the window
    // later.
    Program::guard([this] { Form_Unload(); });
    QWidget::hide();
    setWindowModality(Qt::NonModal);
    discardControls();
    exitLoops();
    if (m_releasedAtUnload) release();
}

// The controls go with the window's unload; they are deleted once the
// handler that unloaded the window has returned.
void Form::discardControls() {
    // Moving the list out makes each unbind run once, even if an unbind unloads again. The unbinds
    // run first, so member pointers are null before their controls go.
    auto unbind = std::move(m_onDiscard);
    m_onDiscard.clear();
    for (auto& f : unbind) f();
    // A copy is iterated because setParent(nullptr) changes children() during the loop.
    const auto kids = children();
    for (QObject* o : kids) {
        if (auto* w = qobject_cast<QWidget*>(o)) {
            // Child windows are left alone; only controls are discarded.
            if (w->isWindow()) continue;
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        } else if (auto* t = dynamic_cast<Timer*>(o)) {
            // Timers are not widgets; each is stopped before its deferred deletion so it cannot
            // fire in between.
            t->setEnabled(false);
            t->setParent(nullptr);
            t->deleteLater();
        }
    }
}

void Form::release() { Forms::release(this); }

void Form::refresh() { repaint(); }

void Form::deliverDragDrop(Control* source, float x, float y) {
    Program::guard([&] { Form_DragDrop(source, x, y); });
}

void Form::deliverDragOver(Control* source, float x, float y, int state) {
    Program::guard([&] { Form_DragOver(source, x, y, state); });
}

void Form::paintPicture(QPainter& p) {
    if (!m_picture.isNull()) p.drawPixmap(0, 0, m_picture);
}

void Form::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Fills the back color first; the picture then covers the window from the top-left corner.
    p.fillRect(rect(), m_backColor);
    paintPicture(p);
}

void Form::mouseMoveEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    Program::guard([&] {
        // twips(1) is the twips in one pixel; the position is multiplied by it so the handler gets
        // twips.
        Form_MouseMove(vbButton(e->buttons()), vbShift(e->modifiers()), float(twips(1) * pos.x()),
                       float(twips(1) * pos.y()));
    });
}

void Form::mousePressEvent(QMouseEvent* e) {
    m_pressed = true;
    const QPointF pos = e->position();
    Program::guard([&] {
        Form_MouseDown(vbButton(e->button()), vbShift(e->modifiers()), float(twips(1) * pos.x()),
                       float(twips(1) * pos.y()));
    });
}

void Form::mouseReleaseEvent(QMouseEvent* e) {
    // A click needs a press on this window and a release inside its rectangle; m_pressed is reset
    // in every case.
    if (m_pressed && rect().contains(e->position().toPoint())) {
        m_pressed = false;
        Program::guard([&] { Form_Click(); });
    }
    m_pressed = false;
}

void Form::closeEvent(QCloseEvent* e) {
    // The window itself never closes behind the layer's back.
    e->ignore();
    if (m_loaded && !Program::ending()) Program::guard([this] { Form_CloseBox(); });
}

// A window manager may minimise or maximise a window that has no such button
// (from its own title bar or keys): the window comes back at once as it was.
void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    Qt::WindowStates refused;
    if (!m_minButton) refused |= Qt::WindowMinimized;
    if (!m_maxButton) refused |= Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!(windowState() & refused)) return;
    // Undone on a zero-delay timer, after the current state change has been handled. The state is
    // checked again because it may have changed meanwhile.
    QTimer::singleShot(0, this, [this, refused] {
        if (!(windowState() & refused) || !isVisible()) return;
        setWindowState(windowState() & ~refused);
        // A maximized window is refitted to the screen.
        if (m_maximized) place();
        raise();
        activateWindow();
    });
}

// ---- Forms registry ----

std::unordered_map<std::type_index, QPointer<Form>>& Forms::map() {
    static std::unordered_map<std::type_index, QPointer<Form>> m;
    return m;
}

void Forms::release(Form* f) {
    // Removing the entry makes the next Forms::get make a fresh instance.
    for (auto it = map().begin(); it != map().end(); ++it) {
        if (it->second == f) {
            map().erase(it);
            break;
        }
    }
    f->exitLoops();
    // QWidget::hide is called directly; loops were already exited just above.
    f->QWidget::hide();
    f->deleteLater();
}

void Forms::closeAll() {
    // Hides windows and ends modal shows without unloading; controls and instances remain.
    for (auto& [k, f] : map()) {
        if (!f) continue;
        f->QWidget::hide();
        f->exitLoops();
    }
}

void Forms::releaseAll() {
    // The map is copied and cleared first, so code running during a delete finds no instance, then
    // each one is deleted at once.
    auto copy = map();
    map().clear();
    for (auto& [k, f] : copy) {
        if (f) {
            f->exitLoops();
            delete f.data();
        }
    }
}

QList<Form*> Forms::all() {
    QList<Form*> out;
    for (auto& [k, f] : map())
        if (f) out << f.data();
    return out;
}

} // namespace forms
