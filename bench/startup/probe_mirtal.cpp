// The year placement program as it starts: backdrop and introduction
// dialog shown, ready for the pupil.
#include "probe.h"

#include "mirtal.h"

int main(int argc, char** argv) {
    return forms::runProgram(argc, argv, QStringLiteral("Mirtal"), [] {
        reportWhenShown();
        shell::runActivity(mirtal::activity());
    });
}
