// Services a test must be able to control: the clock, message boxes, the
// beep, random numbers and program start. The programs use the real ones;
// tests swap in fakes through services().
#pragma once

#include <QCursor>
#include <QString>
#include <QStringList>
#include <functional>

namespace forms {

// Message box kinds, as the windows ask for them.
enum class MsgButtons { OK, OKCancel, YesNo };
enum class MsgIcon { None, Question, Exclamation, Critical, Information };
enum class MsgResult { OK, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    QString title;   // empty: the program's name
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
};

struct Services {
    // Seconds on a clock that only goes forward (a fake may also wrap at
    // midnight, as a time-of-day clock does).
    std::function<double()> now;
    // Waits a few milliseconds without handling any event.
    std::function<void()> sleepStep;
    std::function<MsgResult(const MessageRequest&)> messageBox;
    std::function<void()> beep;
    // A random number in [0, 1).
    std::function<double()> random;
    // Starts a program file detached, in the given folder; false with a
    // reason when it cannot be started.
    std::function<bool(const QString& path, const QString& folder, QString* error)> startProgram;
    // Told of each pause as it begins, with what is on screen (tests).
    std::function<void(float seconds)> pauseObserver;
};

Services& services();
// Puts the real services back.
void resetServices();

// Convenience wrappers.
MsgResult msgBox(const QString& text, MsgButtons buttons = MsgButtons::OK,
                 const QString& title = QString(), MsgIcon icon = MsgIcon::None);
void beep();
double rnd();

// The end of a stage or a game, after the pause that ends it: delivers the
// pending paint and window events and drops the mouse, key and wheel input
// and the close-box clicks queued during the pause, so they cannot act on
// what the pupil has not seen nor unload the window under its handler.
void endOfStage();

// The mouse pointer of the whole screen (the hourglass while printing);
// resetScreenPointer() puts the default back.
void setScreenPointer(const QCursor& c);
void resetScreenPointer();

// The program's name (the title of a message box given none).
void setProgramName(const QString& name);
QString programName();

} // namespace forms
