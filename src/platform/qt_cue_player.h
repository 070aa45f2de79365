#pragma once

#include <QAudioSink>
#include <QByteArray>
#include <QObject>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ports.h"
#include "platform/cue_stream.h"

namespace zidolom {

// Plays the cue files through the default audio output. Each file is decoded
// once, when first named; one output stays open for the whole game, so a cue
// starts without waiting for the sound system. A file that is missing or is no
// playable WAVE, and a machine without an audio output, stay silent.
class QtCuePlayer : public QObject, public CuePlayer {
    Q_OBJECT

  public:
    // Decodes the given cue files at once, so the first cue of a game is ready.
    explicit QtCuePlayer(const std::vector<std::string>& paths, QObject* parent = nullptr);
    ~QtCuePlayer() override;

    void PlayCue(const std::string& path) override;

  private:
    const QByteArray& samplesFor(const std::string& path);

    std::unordered_map<std::string, QByteArray> cues_;
    CueStream stream_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace zidolom
