/*
 * Turns stop signals into a flag that a running job polls; nothing here clears it again.
 */
#include "platform/stop_requests.h"

#include <array>
#include <csignal>

namespace zidolom {

namespace {

constexpr std::array kStopSignals = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t asked = 0;

void askToStop(int) {
    asked = 1;
}

}  // namespace

void stopOnSignals() {
    for (const int signal : kStopSignals) {
        struct sigaction action {};
        action.sa_handler = askToStop;
        sigemptyset(&action.sa_mask);
        // A blocking read or write resumes after the signal where the system allows it, instead of
        // failing with EINTR.
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

bool stopAsked() {
    return asked != 0;
}

}  // namespace zidolom
