/*
 * Starts the Torlin program through forms::runProgram, which runs torlin::run.
 */
#include "torlin.h"

int main(int argc, char** argv) {
    return forms::runProgram(argc, argv, torlin::kProgram, [] { torlin::run(); });
}
