/*
 * Keeps one run's state in file-level flags shared by the static Program methods. guard turns a
 * handler's exception into fail, which records the message, shows one box and calls end(1); end
 * keeps the first exit code and closes every window. runProgram sets up the application, guards
 * the body, releases the windows and returns the code; reset clears the flags between tests.
 */
#include "forms/program.h"

#include "forms/form.h"
#include "forms/services.h"
#include "forms/twips.h"

#include <QApplication>
#include <QStringList>

namespace forms {

namespace {
bool g_ending = false;
bool g_failing = false;   // a failure's message is on screen
int g_exitCode = 0;
QStringList g_failures;
} // namespace

bool Program::ending() { return g_ending; }
int Program::exitCode() { return g_exitCode; }

void Program::end(int code) {
    // Only the first end sets the code: a fail after end(0) still exits with 0.
    if (!g_ending) g_exitCode = code;
    g_ending = true;
    Forms::closeAll();
}

void Program::fail(const QString& message) {
    g_failures << message;
    if (!g_ending && !g_failing) {
        // The program does not go on behind its failure's message: a timer
        // that falls due meanwhile runs no handler.
        g_failing = true;
        msgBox(message, MsgButtons::OK, programName(), MsgIcon::Critical);
    }
    end(1);
}

void Program::guard(const std::function<void()>& handler) {
    // g_failing is cleared only by reset, so no handler runs for the rest of the run after a
    // failure.
    if (!handler || g_failing) return;
    try {
        handler();
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
    } catch (...) {
        fail(QStringLiteral("Erreur inattendue."));
    }
}

void Program::reset() {
    g_ending = false;
    g_failing = false;
    g_exitCode = 0;
    g_failures.clear();
}

QStringList Program::failures() { return g_failures; }

int runProgram(int& argc, char** argv, const QString& name, const std::function<void()>& body) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(name);
    QApplication::setQuitOnLastWindowClosed(false);
    setProgramName(name);
    installFonts();
    QApplication::setFont(defaultFont());
    Program::guard(body);
    Forms::releaseAll();
    return Program::exitCode();
}

} // namespace forms
