// Linked into a program's own main to time its start: once the program's
// first window has been painted and the display has it (a round trip to
// the X server), prints "shown <peak KiB>" and leaves at once.
// PROBE_WINDOWS=n waits for the n-th window painted instead of the first.
#include <unistd.h>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#endif

namespace {

long peakKiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Waits until the display server has handled every request sent so far.
void roundTrip() {
#if __has_include(<xcb/xcb.h>)
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* c = x11->connection();
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
#endif
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || !o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow()) return false;
        m_painted.insert(o);
        if (m_painted.size() == m_wanted && !m_done) {
            m_done = true;
            // After the paint the window's pixels go to the display; then
            // the display has them.
            QTimer::singleShot(0, [] {
                roundTrip();
                std::printf("shown %ld\n", peakKiB());
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }
    int m_wanted = qMax(1, qEnvironmentVariableIntValue("PROBE_WINDOWS"));

private:
    QSet<QObject*> m_painted;
    bool m_done = false;
};

void install() { qApp->installEventFilter(new FirstPaint); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
