/*
 * Runs a data check as a command: sets up a windowless Qt application with the programs' fonts,
 * opens the database named on the command line, prints each problem the check returns, and turns
 * the result into the exit status.
 */
#include "shell/datacheck.h"

#include "forms/twips.h"

#include <QGuiApplication>
#include <cstdio>

namespace shell {

int runDataCheck(int argc, char** argv, const char* tool,
                 const std::function<QStringList(refdb::Connection&)>& problems) {
    // Offscreen lets the check run without a display; a platform that is already chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The count is checked after the application is made, because QGuiApplication takes its own
    // options out of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s BASEOSTRAL5.MDB\n", tool);
        return 2;
    }
    forms::installFonts();
    try {
        refdb::Connection cn(QString::fromLocal8Bit(argv[1]));
        const QStringList found = problems(cn);
        for (const QString& p : found) std::fprintf(stderr, "%s\n", qPrintable(p));
        return found.isEmpty() ? 0 : 1;
    } catch (const refdb::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
}

} // namespace shell
