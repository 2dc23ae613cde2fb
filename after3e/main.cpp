/*
 * Hands the program name and its activity to the shell's entry point.
 */
#include "mirtal.h"

int main(int argc, char** argv) {
    return shell::activityMain(argc, argv, mirtal::kProgram, mirtal::activity);
}
