#include "calvex.h"

int main(int argc, char** argv) {
    return shell::activityMain(argc, argv, QStringLiteral("Calvex"), calvex::activity);
}
