#pragma once

#include <QString>
#include <QTest>
#include <utility>

#include "platform/game_clocks.h"
#include "platform/system_random.h"
#include "session/memory_store.h"
#include "support/recording_cues.h"
#include "ui/main_window.h"
#include "window_game.h"

namespace zidolom {

// What a test window plays on: the game's own clocks, and none of the
// desktop's sound and settings: its cues are kept, its records stay in
// memory. A base of its own, so they are made before the window and outlive it.
struct TestPorts {
    GameClocks clocks;
    RecordingCues cues;
    SystemRandom random;
    MemoryStore store;
    // What the test does where the program would end after the closing show.
    std::function<void()> programEnd;
};

// The game window as a window test uses it: on test ports, and shown and
// waited for until it is on screen (and, when asked, active).
class TestWindow : private TestPorts, public MainWindow {
  public:
    explicit TestWindow(PlayMode mode = {}) : TestWindow(loadShippedPictures(), mode, cues) {}
    // A window whose cues play through speakers of the test's own.
    TestWindow(PlayMode mode, CuePlayer& speakers)
        : TestWindow(loadShippedPictures(), mode, speakers) {}

    using TestPorts::programEnd;

    // The cues the game played, unless it plays through speakers of the test's own.
    const std::vector<Cue>& cuesPlayed() const { return cues.played; }

    // Whether the window came on screen in time.
    bool showExposed() {
        show();
        return QTest::qWaitForWindowExposed(this);
    }
    bool showActive() {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }

  private:
    TestWindow(LoadedPictures pictures, PlayMode& mode, CuePlayer& speakers)
        : MainWindow(
              pictures,
              [&](MainWindow& window) {
                  return loadedSessionIn(window, {clocks, speakers, random, store}, std::move(mode),
                                         pictures.engine);
              },
              [this] {
                  if (programEnd) programEnd();
              }) {}
};

}  // namespace zidolom
