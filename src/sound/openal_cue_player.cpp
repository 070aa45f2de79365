#include "sound/openal_cue_player.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace zidolom {

namespace {

// After a cue the output runs this much longer, so the cue's last samples,
// still queued at the sound server, are heard before it pauses. Kept short:
// a running output wakes the game some 170 times a second.
constexpr int kLingerMs = 100;

// How long the output waits for the first paint of the windows: 50 x 20 ms.
constexpr int kPaintWaitStepMs = 20;
constexpr int kMaxPaintWaits = 50;

// How often a cue may try a new output while there is none.
constexpr auto kRetryEvery = std::chrono::seconds(3);
// How long the end of the program waits for the output to close.
constexpr auto kCloseGrace = std::chrono::milliseconds(500);

bool windowAwaitsFirstPaint() {
    if (qGuiApp == nullptr) return false;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](const QWindow* window) {
        return window->isVisible() && !window->isExposed();
    });
}

}  // namespace

OpenAlCuePlayer::OpenAlCuePlayer(CueFiles files, QObject* parent)
    : QObject(parent), files_(std::move(files)) {
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, &OpenAlCuePlayer::pauseWhenDone);
    QTimer::singleShot(0, this, &OpenAlCuePlayer::openAfterFirstPaint);
}

OpenAlCuePlayer::~OpenAlCuePlayer() {
    if (output_) output_->closeWithin(kCloseGrace);
}

// A new cue cuts off the one still playing: of two events only the later is heard.
void OpenAlCuePlayer::PlayCue(Cue cue) {
    if (!outputReady()) return;
    const int milliseconds = output_->play(cueIndex(cue));
    if (milliseconds > 0) idle_.start(milliseconds + kLingerMs);
}

// Opening the sound output takes a moment of the machine: the window comes first.
void OpenAlCuePlayer::openAfterFirstPaint() {
    if (windowAwaitsFirstPaint() && ++waitsForPaint_ < kMaxPaintWaits) {
        QTimer::singleShot(kPaintWaitStepMs, this, &OpenAlCuePlayer::openAfterFirstPaint);
        return;
    }
    if (!output_) open();
}

void OpenAlCuePlayer::open() {
    output_ = std::make_unique<OpenAlOutput>(files_);
    opened_ = std::chrono::steady_clock::now();
}

// An output still opening is waited for, however long its server takes; one
// that found no device or lost its server gives way to a new one, now and then.
bool OpenAlCuePlayer::outputReady() {
    if (!output_ || output_->failed()) {
        if (!output_ || std::chrono::steady_clock::now() - opened_ >= kRetryEvery) open();
        return false;
    }
    return output_->isOpen();
}

void OpenAlCuePlayer::pauseWhenDone() {
    if (!output_) return;
    if (output_->isPlaying()) {
        idle_.start(kLingerMs);
    } else {
        output_->pause();
    }
}

}  // namespace zidolom
