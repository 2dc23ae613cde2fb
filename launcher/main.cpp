#include "ostral5.h"

#include "forms/program.h"

int main(int argc, char** argv) {
    return forms::runProgram(argc, argv, launcher::kProgram, launcher::run);
}
