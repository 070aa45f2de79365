#include "platform/qt_cue_player.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QWaveDecoder>

namespace zidolom {

namespace {

// How much sound the output keeps queued ahead. Asked for again at every start:
// left to itself the output shrinks this with each reuse until cues crackle.
constexpr qint64 kQueuedMicroseconds = 100'000;

bool looksLikeWave(QFile& file) {
    const QByteArray head = file.peek(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.endsWith("WAVE");
}

// The PCM samples of a RIFF WAVE file and their format; empty when unreadable.
QByteArray decodeWave(const std::string& path, QAudioFormat& format) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly) || !looksLikeWave(file)) {
        return {};
    }
    QWaveDecoder decoder(&file);
    if (!decoder.open(QIODevice::ReadOnly) || !decoder.audioFormat().isValid()) {
        return {};
    }
    format = decoder.audioFormat();
    return decoder.readAll();
}

}  // namespace

QtCuePlayer::QtCuePlayer(const std::vector<std::string>& paths, QObject* parent) : QObject(parent) {
    for (const std::string& path : paths) {
        cueFor(path);
    }
}

void QtCuePlayer::PlayCue(const std::string& path) {
    Cue& cue = cueFor(path);
    // A new cue cuts off the one still playing: of two events only the later is heard.
    if (sounding_ != nullptr) {
        sounding_->sink->stop();
        sounding_ = nullptr;
    }
    if (cue.sink == nullptr) {
        return;
    }
    cue.reader.seek(0);
    cue.sink->setBufferSize(cue.sink->format().bytesForDuration(kQueuedMicroseconds));
    cue.sink->start(&cue.reader);
    sounding_ = &cue;
}

QtCuePlayer::Cue& QtCuePlayer::cueFor(const std::string& path) {
    auto found = cues_.find(path);
    if (found == cues_.end()) {
        found = cues_.emplace(path, loadCue(path)).first;
    }
    return *found->second;
}

std::unique_ptr<QtCuePlayer::Cue> QtCuePlayer::loadCue(const std::string& path) {
    auto cue = std::make_unique<Cue>();
    QAudioFormat format;
    cue->samples = decodeWave(path, format);
    if (cue->samples.isEmpty()) {
        return cue;
    }
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull() || !output.isFormatSupported(format)) {
        return cue;
    }
    cue->reader.setBuffer(&cue->samples);
    cue->reader.open(QIODevice::ReadOnly);
    // The sink stays open after the last sample, so the queued tail still plays.
    cue->sink = std::make_unique<QAudioSink>(output, format);
    return cue;
}

}  // namespace zidolom
