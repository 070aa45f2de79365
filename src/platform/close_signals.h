#pragma once

#include <functional>

class QObject;

namespace zidolom {

// SIGTERM, SIGINT and SIGHUP (on Windows the console's Ctrl+C, Ctrl+Break,
// its window closed, logoff and shutdown) ask the game to close, as the
// window's close box does, so a recording ends with its closing state. The
// request runs on the game's thread from its event loop (a dialog's too),
// never inside the signal handler. A game whose thread does not take the
// request within a few seconds is ended after all, as it would have been
// without this.
void closeOnSignals(QObject& owner, std::function<void()> close);

}  // namespace zidolom
