#include "platform/close_signals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace zidolom {

namespace {

constexpr std::array kCloseSignals = {SIGTERM, SIGINT, SIGHUP};
// Long enough for the closing show; the recording is written before it starts.
constexpr unsigned kGraceSeconds = 8;

// The end of the socket pair the handler writes to.
int requests = -1;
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

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void closeOnSignals(QObject& owner, std::function<void()> close) {
    std::array<int, 2> ends{};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data()) != 0) {
        return;
    }
    requests = ends[0];
    auto* notifier = new QSocketNotifier(ends[1], QSocketNotifier::Read, &owner);
    QObject::connect(notifier, &QSocketNotifier::activated, &owner,
                     [taken = ends[1], close = std::move(close)] {
                         char bytes[16];
                         while (::read(taken, bytes, sizeof bytes) > 0) {
                         }
                         close();
                     });
    handle(SIGALRM, endBySignal);
    for (const int signal : kCloseSignals) handle(signal, requestClose);
}

}  // namespace zidolom
