/*
 * Starts the Tests program through the shell with its activity.
 */
#include "tests.h"

int main(int argc, char** argv) {
    return shell::activityMain(argc, argv, aptitude::kProgram, aptitude::activity);
}
