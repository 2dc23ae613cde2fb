/*
 * Runs the acronyms game through the shell's activity entry point.
 */
#include "sigles.h"

int main(int argc, char** argv) {
    return shell::activityMain(argc, argv, sigles::kProgram, sigles::activity);
}
