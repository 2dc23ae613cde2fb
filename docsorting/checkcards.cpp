// sibratcheck BASEOSTRAL5.MDB: refuses sorting cards that would not give
// fair, playable passes (run by the build on the suite's data).
#include "checks.h"
#include "shell/forms/twips.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sibratcheck BASEOSTRAL5.MDB\n");
        return 2;
    }
    forms::installFonts();
    try {
        refdb::Connection cn(QString::fromLocal8Bit(argv[1]));
        const QStringList problems = sibrat::cardTableProblems(cn);
        for (const QString& p : problems) std::fprintf(stderr, "%s\n", qPrintable(p));
        return problems.isEmpty() ? 0 : 1;
    } catch (const refdb::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
}
