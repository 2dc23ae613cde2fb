/*
 * Runs the program through the shell's common activity entry point.
 */
#include "pellor.h"

int main(int argc, char** argv) {
    return shell::activityMain(argc, argv, pellor::kProgram, pellor::activity);
}
