#include "system/stop_requests.h"

#include <csignal>

#include "system/stop_signals_posix.h"

namespace zidolom {

namespace {

volatile std::sig_atomic_t asked = 0;

void askToStop(int) {
    asked = 1;
}

}  // namespace

void stopOnSignals() {
    for (const int signal : kStopSignals) handleSignal(signal, askToStop);
}

bool stopAsked() {
    return asked != 0;
}

}  // namespace zidolom
