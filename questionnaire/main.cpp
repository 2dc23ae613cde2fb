#include "quest.h"

int main(int argc, char** argv) { return shell::activityMain(argc, argv, QStringLiteral("Quest"), quest::activity); }
