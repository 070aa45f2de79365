#pragma once

#include <memory>
#include <vector>

#include "platform/system_random.h"
#include "session/game_session.h"
#include "web/field_painter.h"
#include "web/field_pictures.h"
#include "web/web_clock.h"
#include "web/web_outputs.h"
#include "web/web_store.h"

namespace zidolom {

// The page's boxes: the name prompt and the message box, asked of the page.
class WebBoxes : public NamePrompt, public MessageBox {
  public:
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    void MsgBox(const std::string& text, const std::string& title) override;
};

// The recording's lines go to the page, which keeps them.
class PageRecording : public LineSink {
  public:
    void writeLine(const std::string& line) override;
    void stop(const std::string& reason) override;
    void finished() override;
};

// The game a page shows: the session on the page's ports, loaded with the
// desktop's pictures, and the painter of its playfield. Everything the page
// hands the game goes through the session, as the desktop window's does, and
// the game is recorded as it plays, as the desktop's games are kept.
class WebGame {
  public:
    // A game played and recorded, its lines going to the page to keep.
    explicit WebGame(FieldPictures pictures);
    // A recording replayed; its end is told to the page's next question.
    WebGame(FieldPictures pictures, ReplayedPlay replay);
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    GameSession& session() { return *session_; }
    const Controls& controls() const { return session_->game().controls(); }
    WebClock& clock(GameClock clock) {
        return clock == GameClock::Ball ? ballClock_ : paddleClock_;
    }
    WebCues& cues() { return cues_; }
    WebView& view() { return view_; }
    FieldPainter& painter() { return *painter_; }
    // Whether the replay has ended, and on a state other than the recording's.
    bool replayEnded() const { return replayEnded_; }
    bool replayDiffered() const { return replayDiffered_; }

  private:
    WebGame(FieldPictures pictures, PlayMode mode);

    FieldPictures pictures_;
    WebClock ballClock_;
    WebClock paddleClock_;
    WebCues cues_;
    WebView view_;
    WebBoxes boxes_;
    WebStore store_;
    SystemRandom random_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<FieldPainter> painter_;
    bool replayEnded_ = false;
    bool replayDiffered_ = false;
};

// A replay of the recording text, named name, able to start again from its
// start; its length is the play time measured before.
ReplayedPlay replayOfText(std::shared_ptr<const std::string> text, const std::string& name,
                          long long length);

}  // namespace zidolom
