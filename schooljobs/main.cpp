/*
 * Starts the Varnok program through the shell's activity runner.
 */
#include "varnok.h"

int main(int argc, char** argv) {
    return shell::activityMain(argc, argv, varnok::kProgram, varnok::activity);
}
