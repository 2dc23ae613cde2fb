#include "forms/services.h"

#include "forms/input.h"
#include "forms/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QThread>
#include <QTime>
#include <QTimer>

namespace forms {

namespace {

QString g_programName;

double monotonicSeconds() {
    static QElapsedTimer t = [] { QElapsedTimer e; e.start(); return e; }();
    return double(t.nsecsElapsed()) / 1e9;
}

// A box has no button to minimise or maximise it, yet a window manager may
// do either from its own keys or menu: the box comes back at once as it
// was, as the suite's windows do, or the window behind it would wait for an
// answer the pupil cannot see.
class KeepBoxShown : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::WindowStateChange) return false;
        auto* box = static_cast<QWidget*>(o);
        constexpr Qt::WindowStates refused = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        if (box->windowState() & refused) {
            QTimer::singleShot(0, box, [box, refused] {
                if (!(box->windowState() & refused) || !box->isVisible()) return;
                box->setWindowState(box->windowState() & ~refused);
                box->raise();
                box->activateWindow();
            });
        }
        return false;
    }
};

MsgResult realMessageBox(const MessageRequest& r) {
    QMessageBox box;
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
    KeepBoxShown keeper;
    box.installEventFilter(&keeper);
    box.setWindowTitle(r.title.isEmpty() ? programName() : r.title);
    box.setText(r.text);
    switch (r.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    switch (r.buttons) {
    case MsgButtons::OK:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        break;
    case MsgButtons::OKCancel:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(cancel);
        break;
    case MsgButtons::YesNo:
        yes = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        break;
    }
    // Wide enough for its whole title in the frame's title bar, beside the
    // frame's own buttons, even when the text is short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int title = QFontMetrics(QApplication::font()).horizontalAdvance(box.windowTitle());
        grid->addItem(new QSpacerItem(title * 6 / 5 + 120, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
    auto* clicked = box.clickedButton();
    if (clicked && clicked == yes) return MsgResult::Yes;
    if (clicked && clicked == no) return MsgResult::No;
    if (clicked && clicked == cancel) return MsgResult::Cancel;
    if (r.buttons == MsgButtons::YesNo) return MsgResult::No;
    if (r.buttons == MsgButtons::OKCancel && clicked != ok) return MsgResult::Cancel;
    return MsgResult::OK;
}

bool realStart(const QString& path, const QString& folder, QString* error) {
    QFileInfo fi(path);
    if (!fi.exists()) {
        if (error) *error = QStringLiteral("Le fichier du programme est introuvable : %1").arg(path);
        return false;
    }
    if (!fi.isExecutable()) {
        if (error) *error = QStringLiteral("Le fichier %1 n'est pas un programme exécutable.").arg(path);
        return false;
    }
    qint64 pid = 0;
    if (!QProcess::startDetached(path, {}, folder, &pid)) {
        if (error) *error = QStringLiteral("Le programme %1 n'a pas pu démarrer.").arg(path);
        return false;
    }
    return true;
}

Services makeReal() {
    Services s;
    s.now = monotonicSeconds;
    s.sleepStep = [] { QThread::msleep(4); };
    s.messageBox = realMessageBox;
    s.beep = [] { QApplication::beep(); };
    s.random = [] {
        static QRandomGenerator gen(quint32(QTime::currentTime().msecsSinceStartOfDay()));
        return gen.generateDouble();
    };
    s.startProgram = realStart;
    return s;
}

Services& instance() {
    static Services s = makeReal();
    return s;
}

} // namespace

Services& services() { return instance(); }
void resetServices() { instance() = makeReal(); }

MsgResult msgBox(const QString& text, MsgButtons buttons, const QString& title, MsgIcon icon) {
    return services().messageBox(MessageRequest{text, title, buttons, icon});
}
void beep() { services().beep(); }
double rnd() { return services().random(); }

namespace {
int g_screenPointers = 0;
}

void setScreenPointer(const QCursor& c) {
    if (g_screenPointers > 0) QApplication::changeOverrideCursor(c);
    else QApplication::setOverrideCursor(c);
    g_screenPointers = 1;
}

void resetScreenPointer() {
    while (g_screenPointers > 0) {
        QApplication::restoreOverrideCursor();
        --g_screenPointers;
    }
}

void setProgramName(const QString& name) { g_programName = name; }
QString programName() { return g_programName.isEmpty() ? QCoreApplication::applicationName() : g_programName; }

} // namespace forms

namespace forms {

bool isPupilInput(QEvent::Type type) {
    switch (type) {
    case QEvent::Close:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

namespace {
// Eats user input while the queue is flushed at a stage's end, a click on
// a window's close box included: the window it would unload is still in
// the middle of the handler that paused.
class InputDropper : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override { return isPupilInput(e->type()); }
};
} // namespace

void endOfStage() {
    InputDropper dropper;
    qApp->installEventFilter(&dropper);
    // Input still in the window system's queue reaches Qt's queue here and
    // is eaten with what is already there.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(&dropper);
}

} // namespace forms
