#include "platform/qt_cue_player.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include "platform/cue_samples.h"

namespace zidolom {

namespace {

// How far the output runs ahead of the game: the delay before a cue is heard.
// Much less and the Qt 6.4 PulseAudio output runs dry or stops pulling.
constexpr qint64 kQueuedMicroseconds = 60'000;

}  // namespace

QtCuePlayer::QtCuePlayer(const std::vector<std::string>& paths, QObject* parent) : QObject(parent) {
    for (const std::string& path : paths) samplesFor(path);
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull() || !output.isFormatSupported(cueFormat())) return;
    sink_ = std::make_unique<QAudioSink>(output, cueFormat());
    sink_->setBufferSize(cueFormat().bytesForDuration(kQueuedMicroseconds));
    sink_->start(&stream_);
}

QtCuePlayer::~QtCuePlayer() {
    if (sink_) sink_->stop();
}

// A new cue cuts off the one still playing: of two events only the later is heard.
void QtCuePlayer::PlayCue(const std::string& path) {
    stream_.play(&samplesFor(path));
}

const QByteArray& QtCuePlayer::samplesFor(const std::string& path) {
    auto found = cues_.find(path);
    if (found == cues_.end()) found = cues_.emplace(path, loadCueSamples(path)).first;
    return found->second;
}

}  // namespace zidolom
