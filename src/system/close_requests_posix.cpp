#include "system/close_requests.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "system/stop_signals_posix.h"

namespace zidolom {

namespace {

// Long enough for the closing show; the recording is written before it starts.
constexpr unsigned kGraceSeconds = 8;

// The socket pair's ends: the handler writes to the first, the game reads the second.
int requests = -1;
int taken = -1;
volatile sig_atomic_t lastSignal = 0;

void requestClose(int signal) {
    const int saved = errno;
    lastSignal = signal;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(requests, &byte, 1);
    alarm(kGraceSeconds);
    errno = saved;
}

// The grace is over: the signal that asked ends the game as it would have.
void endBySignal(int) {
    const int signal = lastSignal;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

std::optional<std::intptr_t> watchCloseRequests() {
    std::array<int, 2> ends{};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data()) != 0) {
        return std::nullopt;
    }
    requests = ends[0];
    taken = ends[1];
    handleSignal(SIGALRM, endBySignal);
    for (const int signal : kStopSignals) handleSignal(signal, requestClose);
    return taken;
}

void takeCloseRequests() {
    char bytes[16];
    while (::read(taken, bytes, sizeof bytes) > 0) {
    }
}

}  // namespace zidolom
