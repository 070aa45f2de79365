#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>

#include "engine/ports.h"
#include "sound/cue_files.h"
#include "sound/openal_output.h"

namespace zidolom {

// Plays the cue files through the default sound output. The files are decoded
// once the output opens and handed to it, so a cue starts without waiting for
// a file or the sound server; between cues the output is paused and costs
// nothing. A file that is missing, is no plain file or no short playable WAVE
// stays silent. Without a sound output, or once the output lost its sound
// server, the game plays silently and a cue now and then tries a new output,
// so sound comes back when a server does.
class OpenAlCuePlayer : public QObject, public CuePlayer {
    Q_OBJECT

  public:
    // Starts opening the output once the event loop runs and the windows
    // shown by then are painted, so the game appears at once.
    explicit OpenAlCuePlayer(CueFiles files, QObject* parent = nullptr);
    ~OpenAlCuePlayer() override;

    void PlayCue(Cue cue) override;

  private:
    void openAfterFirstPaint();
    void open();
    bool outputReady();
    void pauseWhenDone();

    CueFiles files_;
    std::unique_ptr<OpenAlOutput> output_;
    std::chrono::steady_clock::time_point opened_;
    QTimer idle_;
    int waitsForPaint_ = 0;
};

}  // namespace zidolom
