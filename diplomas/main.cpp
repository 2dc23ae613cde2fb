/*
 * Starts the program by passing its name and activity to shell::activityMain.
 */
#include "calvex.h"

int main(int argc, char** argv) {
    return shell::activityMain(argc, argv, calvex::kProgram, calvex::activity);
}
