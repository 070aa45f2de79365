#include "system/stop_requests.h"

#include <windows.h>

#include <atomic>

namespace zidolom {

namespace {

// Long enough for the job to clean up after itself at its next step.
constexpr DWORD kGraceMilliseconds = 8000;

std::atomic<bool> asked{false};

// Windows runs this on a thread of its own. Ctrl+C and Ctrl+Break are taken
// here; for the console closed, logoff and shutdown Windows ends the process
// once the handler returns, so it waits out the job's cleaning up first.
BOOL WINAPI askToStop(DWORD event) {
    asked = true;
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) Sleep(kGraceMilliseconds);
    return TRUE;
}

}  // namespace

void stopOnSignals() {
    SetConsoleCtrlHandler(askToStop, TRUE);
}

bool stopAsked() {
    return asked;
}

}  // namespace zidolom
