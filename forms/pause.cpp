#include "forms/pause.h"

#include "forms/input.h"
#include "forms/program.h"
#include "forms/services.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <vector>

namespace forms {

void Pause(float seconde) {
    Services& s = services();
    const double start = s.now();
    if (seconde <= 0 || Program::ending()) return;
    if (s.pauseObserver) s.pauseObserver(seconde);
    constexpr double day = 86400.0;
    for (;;) {
        double now = s.now();
        // A time-of-day reading falls back to 0 at midnight.
        if (now < start) now += day;
        if (!(start + double(seconde) > now)) return;
        s.sleepStep();
    }
}

namespace {

// Keeps the input that reaches the program during a wait, to hand it on
// once the wait is over. The window system's own input waits in its queue
// (the wait's loop excludes it); what is kept here is input posted to Qt's
// queue, and a window's close box, which must not unload a window in the
// middle of the handler that waits.
class InputKeeper : public QObject {
public:
    ~InputKeeper() override { handOn(); }

    // Posts what was kept, in the order it came, to whoever it was for.
    void handOn() {
        for (auto& [receiver, event] : m_kept)
            if (receiver) QCoreApplication::postEvent(receiver, event.release());
        m_kept.clear();
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (!isPupilInput(e->type())) return false;
        // A close box reaches the window system's window; a window the
        // program closes itself is told directly, and goes on.
        if (e->type() == QEvent::Close && !receiver->isWindowType()) return false;
        m_kept.emplace_back(receiver, std::unique_ptr<QEvent>(e->clone()));
        // Taken: the event goes no further now, not even to the widget's
        // parent; a window told of its close box stays open.
        if (e->type() == QEvent::Close) e->ignore();
        else e->accept();
        return true;
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_kept;
};

} // namespace

void waitRepainting(const std::function<bool()>& done) {
    if (done() || Program::ending()) return;
    InputKeeper keeper;
    QCoreApplication::instance()->installEventFilter(&keeper);
    QEventLoop loop;
    QTimer ask;
    ask.setInterval(5);
    QObject::connect(&ask, &QTimer::timeout, &loop, [&] {
        if (done() || Program::ending()) loop.quit();
    });
    ask.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::instance()->removeEventFilter(&keeper);
}

} // namespace forms
