// A program's shared state: the public variables of its code module.
#pragma once

#include <functional>

namespace shell {

// A program's shared state: the public variables of its code module, one
// struct with a reset() back to the program's start, and one instance
// named after the module, made and registered here:
//     inline ProgramState& Module1 = shell::sharedState<ProgramState>();
// testing::resetProgram() resets every registered state between tests.
void registerState(std::function<void()> reset);
void resetStates();
template <class State>
State& sharedState() {
    static State state;
    static const bool registered = (registerState([] { state.reset(); }), true);
    (void)registered;
    return state;
}

} // namespace shell
