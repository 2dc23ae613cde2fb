/*
 * Keeps a list of reset callbacks, one per shared state, and runs them all in the order they were
 * registered.
 */
#include "shell/program.h"

#include <QList>

namespace shell {

namespace {
QList<std::function<void()>>& resets() {
    static QList<std::function<void()>> list;
    return list;
}
} // namespace

void registerState(std::function<void()> reset) { resets().append(std::move(reset)); }

void resetStates() {
    for (const auto& reset : resets()) reset();
}

} // namespace shell
