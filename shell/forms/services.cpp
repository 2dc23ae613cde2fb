/*
 * Holds the program's hooks to the outside world in one Services value made on first use: the
 * clock, the pause step, the message box, the beep, random numbers and starting another program.
 * makeReal fills that value with the real implementations. msgBox, beep and rnd call through it,
 * so a hook replaced through services() applies to them, and resetServices puts every real hook
 * back. The file also keeps the override mouse pointer and the program name used as the default
 * window title.
 */
#include "services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QThread>
#include <QTime>

namespace forms {

namespace {

QString g_programName;

double monotonicSeconds() {
    // The timer starts on the first call, so now() counts seconds from then, not from the
    // program's start.
    static QElapsedTimer t = [] { QElapsedTimer e; e.start(); return e; }();
    return double(t.nsecsElapsed()) / 1e9;
}

MsgResult realMessageBox(const MessageRequest& r) {
    QMessageBox box;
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
    box.exec();
    auto* clicked = box.clickedButton();
    if (clicked && clicked == yes) return MsgResult::Yes;
    if (clicked && clicked == no) return MsgResult::No;
    if (clicked && clicked == cancel) return MsgResult::Cancel;
    // When no button was clicked, as when the box is closed without one, a Yes/No box reads as No,
    // an OK/Cancel box as Cancel, and an OK box as OK.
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
    // The child is detached: it keeps running on its own and this function returns without waiting
    // for it.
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
        // The generator is made once and seeded with the milliseconds since midnight, so runs
        // started at different times draw different sequences.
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
    // At most one override pointer is pushed: a later call replaces it instead of stacking
    // another, and the count stays at 1.
    if (g_screenPointers > 0) QApplication::changeOverrideCursor(c);
    else QApplication::setOverrideCursor(c);
    g_screenPointers = 1;
}

void resetScreenPointer() {
    // Pops the pushed override so the pointer of the widget under the mouse shows again; it does
    // nothing when none is set.
    while (g_screenPointers > 0) {
        QApplication::restoreOverrideCursor();
        --g_screenPointers;
    }
}

void setProgramName(const QString& name) { g_programName = name; }
// When no name is set, message boxes with an empty title take the application's name.
QString programName() { return g_programName.isEmpty() ? QCoreApplication::applicationName() : g_programName; }

} // namespace forms
