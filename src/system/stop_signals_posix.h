#pragma once

#include <array>
#include <csignal>

namespace zidolom {

// The signals that ask the game, or a job without a window, to stop: the
// system's request to end, Ctrl+C, and the terminal closed.
inline constexpr std::array kStopSignals = {SIGTERM, SIGINT, SIGHUP};

// From now on the signal runs handler; a call it interrupted goes on after it.
void handleSignal(int signal, void (*handler)(int));

}  // namespace zidolom
