/*
 * Runs the mouse drag of a control across every window. begin installs an application-wide event
 * filter, sets an override pointer, makes the source transparent to mouse hits and has its window
 * grab the mouse. From then on, each mouse move becomes a drag-over (overAt) and the release
 * becomes a drop (dropAt). cancel undoes each of these steps. State 0 means the pointer enters a
 * target, 1 that it leaves, and 2 that it moves within the same target. Every handler runs through
 * Program::guard.
 */
#include "forms/dragdrop.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/program.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace forms {

DragManager& DragManager::instance() {
    // Created on first use and never deleted, so it outlives every window and control.
    static DragManager* m = new DragManager;
    return *m;
}

namespace {
QCursor outlineCursor(QWidget* w) {
    // Without a drag icon the pointer carries the control's outline.
    const QSize s = w->size().boundedTo(QSize(256, 256)).expandedTo(QSize(8, 8));
    QPixmap pm(s);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QPen pen(Qt::black, 2, Qt::DotLine);
    p.setPen(pen);
    p.drawRect(QRect(QPoint(1, 1), s - QSize(2, 2)));
    return QCursor(pm, s.width() / 2, s.height() / 2);
}
} // namespace

void DragManager::begin(Control* source, QPoint pressPos) {
    if (!source) return;
    // Only one drag runs at a time; a drag still running is cancelled first, restoring its cursor
    // and mouse grab.
    if (m_source) cancel();
    m_source = source;
    m_sourceWidget = source->widget();
    m_lastOverWidget = source->widget();
    m_lastOverControl = source;
    qApp->installEventFilter(this);
    // One override cursor is pushed per begin; cancel pops exactly that one.
    QApplication::setOverrideCursor(source->hasDragIcon ? source->dragIcon : outlineCursor(source->widget()));
    if (source->DragOver) {
        // pressPos is in the source's pixels; multiplying by kTwipsPerPixel turns it into the
        // twips the handlers expect.
        const float x = float(pressPos.x() * kTwipsPerPixel), y = float(pressPos.y() * kTwipsPerPixel);
        Program::guard([&] { source->DragOver(source, x, y, 0); });
    }
    // The hit test looks through the dragged control from now on.
    if (m_sourceWidget) {
        // The previous value is kept so cancel gives back the attribute as it was, not simply
        // false.
        m_sourceWasTransparent = m_sourceWidget->testAttribute(Qt::WA_TransparentForMouseEvents);
        m_sourceWidget->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        // The window system sends the moves of the held mouse to the
        // pressed control; once that control is hidden (a pointer hidden
        // while it is carried) they would go nowhere. Its window holds the
        // mouse until the drop instead.
        m_grabber = m_sourceWidget->window();
        m_grabber->grabMouse();
    }
}

void DragManager::cancel() {
    if (!m_source) return;
    // Undoes begin step by step; the QPointer members tolerate a source widget or window already
    // deleted.
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    if (m_grabber) m_grabber->releaseMouse();
    m_grabber = nullptr;
    if (m_sourceWidget) m_sourceWidget->setAttribute(Qt::WA_TransparentForMouseEvents, m_sourceWasTransparent);
    m_source = nullptr;
    m_sourceWidget = nullptr;
    m_lastOverWidget = nullptr;
    m_lastOverControl = nullptr;
}

void DragManager::forget(Control* c) {
    // Called when a control goes away, so neither the source nor the last target is left pointing
    // at it.
    if (m_source == c) cancel();
    if (m_lastOverControl == c) {
        m_lastOverControl = nullptr;
        m_lastOverWidget = nullptr;
    }
}

Form* DragManager::hitTest(const QPoint& global, Control** control, QPoint* local) {
    *control = nullptr;
    Form* target = nullptr;
    auto contains = [&](Form* f) {
        return f && f->isVisible() && f->rect().contains(f->mapFromGlobal(global));
    };
    // A modal window under the point wins. Otherwise the first visible registered window
    // containing the point is taken, but tool windows are skipped.
    if (auto* modal = qobject_cast<Form*>(QApplication::activeModalWidget()); contains(modal)) target = modal;
    if (!target) {
        for (Form* f : Forms::all()) {
            if (contains(f) && f->windowType() != Qt::Tool) { target = f; break; }
        }
    }
    if (!target) return nullptr;
    const QPoint pt = target->mapFromGlobal(global);
    QWidget* w = target->childAt(pt);
    // childAt may return an inner widget of a control, so the search climbs parents until it
    // reaches a Control or the window itself.
    while (w && w != target) {
        if (auto* c = dynamic_cast<Control*>(w)) {
            *control = c;
            *local = w->mapFromGlobal(global);
            return target;
        }
        w = w->parentWidget();
    }
    *local = pt;
    return target;
}

void DragManager::overAt(const QPoint& global) {
    Control* c = nullptr;
    QPoint local;
    Form* f = hitTest(global, &c, &local);
    QWidget* now = c ? c->widget() : static_cast<QWidget*>(f);
    Control* src = m_source;
    const float x = float(local.x() * kTwipsPerPixel), y = float(local.y() * kTwipsPerPixel);
    // A new target makes two calls: a leave (state 1) to the old target, then an enter (state 0)
    // to the new one. The same target gets a move (state 2).
    if (now != m_lastOverWidget.data()) {
        // Leaving the previous one, told where the pointer is from its own corner.
        if (m_lastOverWidget) {
            const QPoint prevLocal = m_lastOverWidget->mapFromGlobal(global);
            const float lx = float(prevLocal.x() * kTwipsPerPixel), ly = float(prevLocal.y() * kTwipsPerPixel);
            if (m_lastOverControl) {
                if (m_lastOverControl->DragOver) {
                    Control* prev = m_lastOverControl;
                    Program::guard([&] { prev->DragOver(src, lx, ly, 1); });
                }
            } else if (auto* pf = qobject_cast<Form*>(m_lastOverWidget.data())) {
                pf->deliverDragOver(src, lx, ly, 1);
            }
        }
        m_lastOverWidget = now;
        m_lastOverControl = c;
        // The leave handler may have ended the drag; in that case no enter is sent.
        if (!m_source) return;
        if (c) {
            if (c->DragOver) Program::guard([&] { c->DragOver(src, x, y, 0); });
        } else if (f) {
            f->deliverDragOver(src, x, y, 0);
        }
        return;
    }
    if (c) {
        if (c->DragOver) Program::guard([&] { c->DragOver(src, x, y, 2); });
    } else if (f) {
        f->deliverDragOver(src, x, y, 2);
    }
}

void DragManager::dropAt(const QPoint& global) {
    Control* src = m_source;
    // Taken before cancel clears m_sourceWidget. If the source widget was deleted during the drag,
    // no drop is delivered.
    QPointer<QWidget> srcWidget = m_sourceWidget;
    Control* c = nullptr;
    QPoint local;
    Form* f = hitTest(global, &c, &local);
    // The drag is over before the drop handler runs: it may pause or open
    // windows.
    cancel();
    if (!srcWidget) return;
    const float x = float(local.x() * kTwipsPerPixel), y = float(local.y() * kTwipsPerPixel);
    if (c) {
        if (c->DragDrop) Program::guard([&] { c->DragDrop(src, x, y); });
    } else if (f) {
        f->deliverDragDrop(src, x, y);
    }
}

bool DragManager::eventFilter(QObject* watched, QEvent* event) {
    // With no drag running, every event passes untouched.
    if (!m_source) return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (!qobject_cast<QWidget*>(watched)) return false;
        overAt(me->globalPosition().toPoint());
        // Returning true swallows the move, so controls under the pointer see no plain mouse move
        // while dragging.
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (!qobject_cast<QWidget*>(watched)) return false;
        dropAt(me->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Presses and double clicks aimed at widgets are swallowed during a drag, so no button
        // reacts to them.
        return qobject_cast<QWidget*>(watched) != nullptr;
    default:
        return false;
    }
}

} // namespace forms
