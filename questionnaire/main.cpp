/*
 * Starts the program through the shell with the questionnaire's activity.
 */
#include "quest.h"

int main(int argc, char** argv) { return shell::activityMain(argc, argv, quest::kProgram, quest::activity); }
