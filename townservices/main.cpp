/*
 * Starts the Dromel activity through the shell and returns its result as the process exit status.
 */
#include "dromel.h"

int main(int argc, char** argv) {
    return shell::activityMain(argc, argv, dromel::kProgram, dromel::activity);
}
