#include <QCoreApplication>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <thread>

#include "export_progress.h"
#include "export_request.h"
#include "media/media_error.h"
#include "media/media_library.h"
#include "media/sound_track.h"
#include "media_module.h"
#include "platform/part_file.h"
#include "replay_frames.h"
#include "script/script_words.h"
#include "session/play_clock.h"
#include "sound/cue_files.h"
#include "sound/cue_samples.h"
#include "system/stop_requests.h"
#include "system/terminal.h"
#include "told_mistake.h"

namespace zidolom {

namespace {

// As a shell tells a program that Ctrl+C ended.
constexpr int kStopped = 130;

// Ctrl+C asked the export to stop.
struct Stopped {};

// What the recording turned out to hold, found only as it played (a pipe's).
struct BadRecording : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How long a script from a pipe is waited for before it is asked again.
constexpr std::chrono::milliseconds kPipeWait(1);

// The moments the film shows: from its start, one a frame, up to its end
// where it is known; a game read from a pipe ends where its script does.
struct Moments {
    long long from;
    std::optional<long long> end;
    int frameMs;
};

// A film is made in one play of the game, or two where its colours are chosen first.
class FilmMaker {
  public:
    FilmMaker(ExportRequest& request, MediaKind kind, const MediaLibrary& media);

    void write(const std::string& path);
    // The progress line goes, so that what is told next starts a line of its own.
    void clearProgress() { progress_.done(); }

  private:
    using Frame = std::function<void(const QImage& picture, long long ms)>;

    std::unique_ptr<ReplayFrames> replay(ReplayFrames::Heard heard);
    long long play(ReplayFrames& frames, int pass, const Frame& frame);
    static void playTo(ReplayFrames& frames, long long ms);
    void checkPlayed(const ReplayFrames& frames, long long ms) const;
    std::unique_ptr<ColourCount> chooseColours();
    std::vector<std::vector<std::int16_t>> cueSounds() const;

    ExportRequest& request_;
    MediaKind kind_;
    const MediaLibrary& media_;
    // Whether the request's script was taken by a play already.
    bool played_ = false;
    Moments moments_;
    ExportProgress progress_;
};

int plays(MediaKind kind) {
    return kind == MediaKind::Gif ? 2 : 1;
}

FilmMaker::FilmMaker(ExportRequest& request, MediaKind kind, const MediaLibrary& media)
    : request_(request),
      kind_(kind),
      media_(media),
      moments_{request.from, request.to ? request.to : request.replay.length,
               1000 / framesPerSecond(kind)},
      progress_(std::cerr, standardErrorIsATerminal(), escaped(request.file),
                moments_.end ? std::optional(*moments_.end - moments_.from) : std::nullopt,
                plays(kind)) {}

// The first play takes the script the command line opened; a second one reads it again.
std::unique_ptr<ReplayFrames> FilmMaker::replay(ReplayFrames::Heard heard) {
    ReplayedPlay play;
    play.name = request_.replay.name;
    play.length = request_.replay.length;
    play.reopen = request_.replay.reopen;
    if (!std::exchange(played_, true)) {
        play.script = std::move(request_.replay.script);
    } else if (play.reopen) {
        play.script = play.reopen();
    }
    if (!play.script) throw BadRecording(play.name + ": cannot be read again");
    return std::make_unique<ReplayFrames>(std::move(play), std::move(heard));
}

// Every frame's moment in turn, what comes before the first played unseen: a
// frame shows the game from its moment until the next's, the last one up to
// the film's end. Gives the moment after the last frame.
long long FilmMaker::play(ReplayFrames& frames, int pass, const Frame& frame) {
    long long ms = moments_.from;
    for (; !moments_.end || ms < *moments_.end; ms += moments_.frameMs) {
        playTo(frames, ms);
        checkPlayed(frames, ms);
        if (frames.ended() && frames.playTime() <= ms) break;
        frame(frames.picture(), ms);
        progress_.at(pass, ms - moments_.from);
    }
    return ms;
}

void FilmMaker::playTo(ReplayFrames& frames, long long ms) {
    while (!frames.playTo(ms)) {
        if (stopAsked()) throw Stopped{};
        std::this_thread::sleep_for(kPipeWait);
    }
    if (stopAsked()) throw Stopped{};
}

// A recording read as it plays tells its faults and its length only then.
void FilmMaker::checkPlayed(const ReplayFrames& frames, long long ms) const {
    if (!frames.fault().empty()) throw BadRecording(frames.fault());
    if (!frames.ended() || frames.playTime() > ms) return;
    const std::string end = " lies past the game's end (" + playClock(frames.playTime()) + ")";
    if (ms == moments_.from) throw BadRecording("--from " + playClock(ms) + end);
    if (request_.to && *request_.to > frames.playTime()) {
        throw BadRecording("--to " + playClock(*request_.to) + end);
    }
}

std::unique_ptr<ColourCount> FilmMaker::chooseColours() {
    const auto frames = replay([](Cue, long long) {});
    auto colours = media_.countColours(frames->size().width(), frames->size().height());
    play(*frames, 0, [&colours](const QImage& picture, long long) {
        colours->count(picture.constBits(), static_cast<int>(picture.bytesPerLine()));
    });
    return colours;
}

// The cue files beside the game, as the film's sound track plays them.
std::vector<std::vector<std::int16_t>> FilmMaker::cueSounds() const {
    std::vector<std::vector<std::int16_t>> sounds;
    for (const std::string& file :
         cueFilesIn(QCoreApplication::applicationDirPath().toStdString())) {
        const CueSamples cue = loadCueSamples(file);
        sounds.push_back(media_.resampled(cue.mono, cue.rate));
    }
    return sounds;
}

// Each frame's sound is known once the game has played past it: the track
// follows a frame behind the pictures, and ends a frame after the last.
void FilmMaker::write(const std::string& path) {
    const std::unique_ptr<ColourCount> colours =
        kind_ == MediaKind::Gif ? chooseColours() : nullptr;
    SoundTrack track(cueSounds(), moments_.from);
    const auto frames = replay([&track](Cue cue, long long ms) { track.cue(cueIndex(cue), ms); });
    const std::unique_ptr<FilmWriter> film =
        media_.writeFilm(path, kind_, frames->size().width(), frames->size().height(),
                         request_.scale, colours.get());
    const long long end = play(*frames, plays(kind_) - 1, [&](const QImage& picture, long long ms) {
        film->addSound(track.until(ms));
        film->addPicture(picture.constBits(), static_cast<int>(picture.bytesPerLine()));
    });
    playTo(*frames, end);
    film->addSound(track.until(end));
    film->finish();
    progress_.done();
}

std::optional<std::string> refusal(const ExportRequest& request,
                                   const std::optional<MediaKind>& kind) {
    if (!kind) {
        return request.file + ": a film's kind comes from its ending, which is " + kindEndings();
    }
    // A link counts as what it is, wherever it leads: the film never goes through one.
    std::error_code error;
    const auto there = std::filesystem::symlink_status(request.file, error).type();
    if (!request.overwrite && there != std::filesystem::file_type::not_found &&
        there != std::filesystem::file_type::none) {
        return request.file + ": already exists (--overwrite replaces it)";
    }
    // A pipe gives its script once.
    if (*kind == MediaKind::Gif && !request.replay.reopen) {
        return request.replay.name +
               ": a GIF plays the game twice, first to choose its colours, "
               "and a pipe gives it once";
    }
    return std::nullopt;
}

}  // namespace

int exportReplay(ExportRequest request) {
    const std::optional<MediaKind> kind = kindOfFile(request.file);
    if (const auto refused = refusal(request, kind)) return mistake(*refused);
    const auto media = loadMediaModule();
    if (const auto* missing = std::get_if<std::string>(&media)) return mistake(*missing);
    auto part = PartFile::beside(request.file);
    if (const auto* refused = std::get_if<std::string>(&part)) return mistake(*refused);
    stopOnSignals();
    FilmMaker maker(request, *kind, *std::get<const MediaLibrary*>(media));
    try {
        maker.write(std::get<std::unique_ptr<PartFile>>(part)->path());
    } catch (const Stopped&) {
        maker.clearProgress();
        std::cerr << "zidolom: stopped; " << escaped(request.file) << " was not written"
                  << std::endl;
        return kStopped;
    } catch (const MediaError& error) {
        maker.clearProgress();
        return mistake(request.file + ": " + error.what());
    } catch (const BadRecording& bad) {
        maker.clearProgress();
        return mistake(bad.what());
    }
    if (const auto refused =
            std::get<std::unique_ptr<PartFile>>(part)->putInPlace(request.overwrite)) {
        return mistake(*refused);
    }
    return 0;
}

}  // namespace zidolom
