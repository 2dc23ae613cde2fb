/*
 * Hands the program name and the apprenticeship activity to the shell, which runs it.
 */
#include "apprenti.h"

int main(int argc, char** argv) {
    return shell::activityMain(argc, argv, apprenti::kProgram, apprenti::activity);
}
