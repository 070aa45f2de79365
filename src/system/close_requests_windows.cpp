#include "system/close_requests.h"

#include <windows.h>

namespace zidolom {

namespace {

// Long enough for the closing show; the recording is written before it starts.
constexpr DWORD kGraceMilliseconds = 8000;

// Set on each request, and back to unset once the game's thread has seen it.
HANDLE requested = nullptr;

// Windows runs this on a thread of its own. If the game has not ended within
// the grace, the handlers after this one (Windows's own ends the process)
// take the event.
BOOL WINAPI requestClose(DWORD) {
    SetEvent(requested);
    Sleep(kGraceMilliseconds);
    return FALSE;
}

}  // namespace

std::optional<std::intptr_t> watchCloseRequests() {
    requested = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (requested == nullptr) return std::nullopt;
    SetConsoleCtrlHandler(requestClose, TRUE);
    return reinterpret_cast<std::intptr_t>(requested);
}

void takeCloseRequests() {}

}  // namespace zidolom
