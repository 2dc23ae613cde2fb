#include "sigles.h"

int main(int argc, char** argv) {
    return shell::activityMain(argc, argv, QStringLiteral("Sigles"), sigles::activity);
}
