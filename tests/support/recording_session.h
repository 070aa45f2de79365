#pragma once

#include <memory>
#include <string>
#include <utility>

#include "session/game_session.h"
#include "support/fake_window.h"
#include "support/lines_kept.h"

namespace zidolom {

// A recorded game's session on a fake window's ports, writing into a sink of
// its own that the test reads as the game goes on.
template <typename Sink = LinesKept>
class RecordingSession {
  public:
    explicit RecordingSession(FakeWindow& window, const std::string& heading = {})
        : RecordingSession(window, std::make_unique<Sink>(), heading) {}

    // The session owns the sink; this is set first.
    Sink& lines;
    GameSession session;

  private:
    RecordingSession(FakeWindow& window, std::unique_ptr<Sink> sink, const std::string& heading)
        : lines(*sink),
          session(window.stage(), window.player(), recordedInto(std::move(sink), heading)) {}

    static RecordedPlay recordedInto(std::unique_ptr<LineSink> sink, const std::string& heading) {
        RecordedPlay mode;
        mode.recording = std::move(sink);
        mode.heading = heading;
        return mode;
    }
};

}  // namespace zidolom
