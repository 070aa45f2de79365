#include "platform/close_signals.h"

#include <windows.h>
#include <QMetaObject>
#include <QObject>
#include <atomic>
#include <utility>

namespace zidolom {

namespace {

// Long enough for the closing show; the recording is written before it starts.
constexpr DWORD kGraceMilliseconds = 8000;

// Lives on the game's thread, where a request runs; none once it is gone.
std::atomic<QObject*> closer{nullptr};
// Set before the handler is installed and called on the game's thread only.
std::function<void()> closeGame;

// Windows runs this on a thread of its own for the console's Ctrl+C,
// Ctrl+Break, the console window closed, logoff and shutdown. The request is
// posted to the game's thread; if the game has not ended within the grace,
// the handlers after this one (Windows's own ends the process) take the event.
BOOL WINAPI requestClose(DWORD) {
    QObject* target = closer.load();
    if (target == nullptr) return FALSE;
    QMetaObject::invokeMethod(
        target, [] { closeGame(); }, Qt::QueuedConnection);
    Sleep(kGraceMilliseconds);
    return FALSE;
}

}  // namespace

void closeOnSignals(QObject& owner, std::function<void()> close) {
    auto* target = new QObject(&owner);
    QObject::connect(target, &QObject::destroyed, [] { closer = nullptr; });
    closeGame = std::move(close);
    closer = target;
    SetConsoleCtrlHandler(requestClose, TRUE);
}

}  // namespace zidolom
