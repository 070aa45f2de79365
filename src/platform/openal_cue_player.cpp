#include "platform/openal_cue_player.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>

#include "platform/cue_samples.h"

namespace zidolom {

namespace {

// After a cue the output runs this much longer, so the cue's last samples,
// still queued at the sound server, are heard before it pauses. Kept short:
// a running output wakes the game some 170 times a second.
constexpr int kLingerMs = 100;

// How long the output waits for the first paint of the windows: 50 x 20 ms.
constexpr int kPaintWaitStepMs = 20;
constexpr int kMaxPaintWaits = 50;

bool windowAwaitsFirstPaint() {
    if (qGuiApp == nullptr) return false;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](const QWindow* window) {
        return window->isVisible() && !window->isExposed();
    });
}

}  // namespace

OpenAlCuePlayer::OpenAlCuePlayer(const std::vector<std::string>& paths, QObject* parent)
    : QObject(parent), paths_(paths) {
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, &OpenAlCuePlayer::pauseWhenDone);
    QTimer::singleShot(0, this, &OpenAlCuePlayer::openAfterFirstPaint);
}

// A new cue cuts off the one still playing: of two events only the later is heard.
void OpenAlCuePlayer::PlayCue(const std::string& path) {
    open();
    const LoadedCue& loaded = cueFor(path);
    output_->play(loaded.cue);
    if (loaded.cue != OpenAlOutput::kSilence) idle_.start(loaded.milliseconds + kLingerMs);
}

// Opening the sound output and decoding take a moment: the window comes first.
void OpenAlCuePlayer::openAfterFirstPaint() {
    if (windowAwaitsFirstPaint() && ++waitsForPaint_ < kMaxPaintWaits) {
        QTimer::singleShot(kPaintWaitStepMs, this, &OpenAlCuePlayer::openAfterFirstPaint);
        return;
    }
    open();
}

void OpenAlCuePlayer::open() {
    if (output_) return;
    output_ = std::make_unique<OpenAlOutput>();
    for (const std::string& path : paths_) cueFor(path);
    output_->pause();
}

// Each file is decoded once, when the output opens or when first named.
const OpenAlCuePlayer::LoadedCue& OpenAlCuePlayer::cueFor(const std::string& path) {
    auto found = cues_.find(path);
    if (found != cues_.end()) return found->second;
    LoadedCue loaded;
    if (output_->isOpen()) {
        const CueSamples samples = loadCueSamples(path);
        loaded = {output_->add(samples), samples.milliseconds()};
    }
    return cues_.emplace(path, loaded).first->second;
}

void OpenAlCuePlayer::pauseWhenDone() {
    if (output_->isPlaying()) {
        idle_.start(kLingerMs);
    } else {
        output_->pause();
    }
}

}  // namespace zidolom
