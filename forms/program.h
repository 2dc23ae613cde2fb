// The run of one program: its start, its failures and its end.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>

namespace forms {

// A failure the program cannot go on from; its message names what failed
// (file, table, field, picture).
struct Failure : std::runtime_error { using std::runtime_error::runtime_error; };

class Program {
public:
    // True once the program has been told to end: every modal show, load and
    // pause returns at once from then on, so the run unwinds.
    static bool ending();
    static int exitCode();
    // Ends the program at once (the "end" exits of the windows).
    static void end(int code = 0);
    // A failure: the message box names it, then the program ends with a
    // non-zero status.
    static void fail(const QString& message);
    // Runs a handler, turning any exception into fail(). Every event handler
    // of the forms layer is called through it; none runs while a failure's
    // message is on screen.
    static void guard(const std::function<void()>& handler);
    // Resets the run state (tests run several programs in one process).
    static void reset();
    // The failures seen so far in this run (tests read them).
    static QStringList failures();
};

// Starts a program: the application object, the fonts, the name, then
// `body` (which shows the first window and returns when the run is over).
// Returns the exit status.
int runProgram(int& argc, char** argv, const QString& name, const std::function<void()>& body);

} // namespace forms
