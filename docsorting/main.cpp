#include "sibrat.h"

int main(int argc, char** argv) {
    return shell::activityMain(argc, argv, QStringLiteral("Sibrat"), sibrat::activity);
}
