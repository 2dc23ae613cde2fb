// Drag and drop of a control: the drag starts on a mouse press (automatic)
// or by program, shows the drag icon as the pointer, delivers drag-over to
// the control under the pointer and, on release, the drop with the dragged
// control. A drop on nothing does nothing.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

namespace forms {

class Control;
class Form;

class DragManager : public QObject {
public:
    static DragManager& instance();
    // Starts dragging `source`, pressed at `pressPos` (its pixels): the
    // source is told at once that the drag enters it (state 0); from then on
    // drag-over and drop go to what lies beneath the dragged control, which
    // may move with the pointer.
    void begin(Control* source, QPoint pressPos = QPoint());
    bool active() const { return m_source != nullptr; }
    Control* source() const { return m_source; }
    void cancel();
    void forget(Control* c);

    // The control (or the window, with *control null) under a point of the
    // screen, as a drop would find it; coordinates in the target's pixels.
    static Form* hitTest(const QPoint& global, Control** control, QPoint* local);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void overAt(const QPoint& global);
    void dropAt(const QPoint& global);
    Control* m_source = nullptr;
    QPointer<QWidget> m_sourceWidget;
    QPointer<QWidget> m_grabber;  // the source's window, which holds the mouse
    bool m_sourceWasTransparent = false;
    QPointer<QWidget> m_lastOverWidget;  // control or window last dragged over
    Control* m_lastOverControl = nullptr;
};

} // namespace forms
