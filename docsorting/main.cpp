/*
 * Starts Sibrat through the suite's shared activity entry point.
 */
#include "sibrat.h"

int main(int argc, char** argv) {
    return shell::activityMain(argc, argv, sibrat::kProgram, sibrat::activity);
}
