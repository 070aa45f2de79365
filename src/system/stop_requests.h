#pragma once

namespace zidolom {

// Ctrl+C (SIGINT), SIGTERM and SIGHUP (on Windows the console's Ctrl+C,
// Ctrl+Break, its window closed, logoff and shutdown) ask a job that runs
// without a window, such as an export, to stop: from now on it asks
// stopAsked() as it goes and stops at its next step, cleaning up after itself.
void stopOnSignals();
bool stopAsked();

}  // namespace zidolom
