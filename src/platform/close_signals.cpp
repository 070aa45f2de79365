#include "platform/close_signals.h"

#include <QtGlobal>
#if defined(Q_OS_WIN)
#include <QWinEventNotifier>
#else
#include <QSocketNotifier>
#endif
#include <type_traits>

#include "system/close_requests.h"

namespace zidolom {

namespace {

// The game's thread watches a descriptor that turns readable (POSIX) or an
// event that is set (Windows).
auto* watcher(std::intptr_t watched, QObject& owner) {
#if defined(Q_OS_WIN)
    return new QWinEventNotifier(reinterpret_cast<Qt::HANDLE>(watched), &owner);
#else
    return new QSocketNotifier(watched, QSocketNotifier::Read, &owner);
#endif
}

}  // namespace

void closeOnSignals(QObject& owner, std::function<void()> close) {
    const auto watched = watchCloseRequests();
    if (!watched) return;
    auto* notifier = watcher(*watched, owner);
    using Notifier = std::remove_pointer_t<decltype(notifier)>;
    QObject::connect(notifier, &Notifier::activated, &owner, [close = std::move(close)] {
        takeCloseRequests();
        close();
    });
}

}  // namespace zidolom
