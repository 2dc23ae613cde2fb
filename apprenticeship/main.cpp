#include "apprenti.h"

int main(int argc, char** argv) {
    return shell::activityMain(argc, argv, QStringLiteral("Apprenti"), apprenti::activity);
}
