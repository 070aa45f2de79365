#pragma once

#include <cstdint>
#include <optional>

namespace zidolom {

// SIGTERM, SIGINT and SIGHUP (on Windows the console's Ctrl+C, Ctrl+Break,
// its window closed, logoff and shutdown) ask the game to close. Each request
// is told on what the game's thread waits on, never inside the handler: a
// descriptor that turns readable on POSIX, an event that is set on Windows.
// A game that has not ended within a few seconds of a request is ended after
// all, as it would have been without this. None where the system gave none.
std::optional<std::intptr_t> watchCloseRequests();

// Empties what the game waits on after a request, so it waits for the next.
void takeCloseRequests();

}  // namespace zidolom
