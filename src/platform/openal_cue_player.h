#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ports.h"
#include "platform/openal_output.h"

namespace zidolom {

// Plays the cue files through the default sound output. The files are decoded
// once and handed to the output, so a cue starts without waiting for a file or
// the sound server; between cues the output is paused and costs nothing. A file
// that is missing, is no plain file or no short playable WAVE, and a machine
// without a sound output, stay silent.
class OpenAlCuePlayer : public QObject, public CuePlayer {
    Q_OBJECT

  public:
    // Loads the given cue files and opens the output once the event loop runs
    // and the windows shown by then are painted, so the game appears at once.
    explicit OpenAlCuePlayer(const std::vector<std::string>& paths, QObject* parent = nullptr);

    void PlayCue(const std::string& path) override;

  private:
    struct LoadedCue {
        OpenAlOutput::Cue cue = OpenAlOutput::kSilence;
        int milliseconds = 0;
    };

    void openAfterFirstPaint();
    void open();
    const LoadedCue& cueFor(const std::string& path);
    void pauseWhenDone();

    std::vector<std::string> paths_;
    std::unique_ptr<OpenAlOutput> output_;
    std::unordered_map<std::string, LoadedCue> cues_;
    QTimer idle_;
    int waitsForPaint_ = 0;
};

}  // namespace zidolom
