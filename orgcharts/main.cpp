/*
 * Passes the command line, kProgram and activity to shell::activityMain, returning its result.
 */
#include "organigramme.h"

int main(int argc, char** argv) {
    return shell::activityMain(argc, argv, organigramme::kProgram, organigramme::activity);
}
