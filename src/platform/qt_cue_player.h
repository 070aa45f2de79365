#pragma once

#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ports.h"

namespace zidolom {

// Plays the cue files through the default audio output. Each file is decoded
// once, when first named; a file that is missing or is no playable WAV, and a
// machine without an audio output, stay silent.
class QtCuePlayer : public QObject, public CuePlayer {
    Q_OBJECT

  public:
    // Decodes the given cue files at once, so the first cue of a game is ready.
    explicit QtCuePlayer(const std::vector<std::string>& paths, QObject* parent = nullptr);

    void PlayCue(const std::string& path) override;

  private:
    // One decoded file and its own output; no sink when it cannot sound.
    struct Cue {
        QByteArray samples;
        QBuffer reader;
        std::unique_ptr<QAudioSink> sink;
    };

    Cue& cueFor(const std::string& path);
    std::unique_ptr<Cue> loadCue(const std::string& path);

    std::unordered_map<std::string, std::unique_ptr<Cue>> cues_;
    Cue* sounding_ = nullptr;
};

}  // namespace zidolom
