#include <QCoreApplication>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/export_options.h"
#include "app/export_progress.h"
#include "app/export_request.h"
#include "app/film_refusal.h"
#include "app/media_module.h"
#include "app/replay_frames.h"
#include "app/told_mistake.h"
#include "media/media_error.h"
#include "media/media_library.h"
#include "media/sound_track.h"
#include "platform/part_file.h"
#include "script/quoted_text.h"
#include "session/play_time.h"
#include "sound/cue_files.h"
#include "sound/cue_samples.h"
#include "system/stop_requests.h"
#include "system/terminal.h"
#include "system/told_line.h"

namespace zidolom {

namespace {

// As a shell tells a program that Ctrl+C ended.
constexpr int kStopped = 130;
// As zidolom-sim tells a recording the game no longer plays as it was recorded.
constexpr int kDiffered = 3;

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
    // The moment of play the film ends at, once written, and the play time it shows.
    long long end() const { return end_; }
    long long span() const { return end_ - moments_.from; }
    // Where the recording turned out to differ from the game, which the film
    // ends at ("NAME: line N: ..."), or nothing.
    const std::string& difference() const { return difference_; }

  private:
    using Frame = std::function<void(const QImage& picture, long long ms)>;

    std::unique_ptr<ReplayFrames> replay(ReplayFrames::Heard heard);
    long long play(ReplayFrames& frames, int pass, const Frame& frame);
    static void playTo(ReplayFrames& frames, long long ms);
    void checkPlayed(const ReplayFrames& frames, long long ms);
    void playOut(ReplayFrames& frames);
    void noteFault(const ReplayFrames& frames);
    std::unique_ptr<ColourCount> chooseColours();
    std::vector<std::vector<std::int16_t>> cueSounds() const;

    ExportRequest& request_;
    MediaKind kind_;
    const MediaLibrary& media_;
    // Whether the request's script was taken by a play already.
    bool played_ = false;
    // The script's open file for a second play; none for a pipe.
    std::unique_ptr<ScriptStream> again_;
    Moments moments_;
    ExportProgress progress_;
    long long end_ = 0;
    std::string difference_;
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
      progress_(std::cerr, standardErrorIsATerminal(), script::escaped(request.file),
                moments_.end ? std::optional(*moments_.end - moments_.from) : std::nullopt,
                plays(kind)) {}

// The first play takes the script the command line opened; a second one
// reads the same open file again, never its name, and both start at the
// check's snapshots.
std::unique_ptr<ReplayFrames> FilmMaker::replay(ReplayFrames::Heard heard) {
    ReplayedPlay play;
    play.name = request_.replay.name;
    play.length = request_.replay.length;
    play.snapshots = request_.replay.snapshots;
    if (!std::exchange(played_, true)) {
        again_ = request_.replay.script->readFrom(0);
        play.script = std::move(request_.replay.script);
    } else if (again_) {
        play.script = again_->readFrom(0);
    }
    if (!play.script) throw BadRecording(play.name + ": cannot be read again");
    return std::make_unique<ReplayFrames>(std::move(play), std::move(heard), moments_.from);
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

// A recording read as it plays tells its faults and its length only then. One
// that no longer plays as recorded ends the film where its replay ends, as
// the window's replay ends there.
void FilmMaker::checkPlayed(const ReplayFrames& frames, long long ms) {
    noteFault(frames);
    if (!frames.ended() || frames.playTime() > ms) return;
    if (frames.playTime() == 0) throw BadRecording(request_.replay.name + kHoldsNoPlay);
    const auto told = [](long long moment) { return PlayMoment{moment, playClock(moment)}; };
    const auto to = request_.to ? std::optional(told(*request_.to)) : std::nullopt;
    if (auto wrong = pastTheEnd(told(moments_.from), to, frames.playTime(), true)) {
        throw BadRecording(*wrong);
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
    if (!request_.to || *request_.to >= request_.replay.length.value_or(*request_.to + 1)) {
        playOut(*frames);
    }
    film->finish();
    progress_.done();
    end_ = end;
}

// A film to the game's end reads its script to the end, where a recording
// that no longer plays as recorded may tell so only in its last state.
void FilmMaker::playOut(ReplayFrames& frames) {
    playTo(frames, std::numeric_limits<long long>::max());
    noteFault(frames);
}

void FilmMaker::noteFault(const ReplayFrames& frames) {
    if (frames.fault().empty()) return;
    if (!frames.differed()) throw BadRecording(frames.fault());
    difference_ = frames.fault();
}

// On a terminal the film made is named, with its length and size.
void tellMade(const std::string& file, long long span) {
    if (!standardErrorIsATerminal()) return;
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    tell(std::cerr) << script::escaped(file) << ": " << playClock(span) << " of play, "
                    << sizeText(error ? 0 : bytes) << std::endl;
}

}  // namespace

int exportReplay(ExportRequest request) {
    const std::optional<MediaKind> kind = kindOfFile(request.file);
    if (const auto refused = filmRefusal(request, kind)) return mistake(*refused);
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
        tell(std::cerr) << "stopped; " << script::escaped(request.file) << " was not written"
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
    if (!maker.difference().empty()) {
        mistake(maker.difference() + ", and so does " + request.file + ", at " +
                playClock(maker.end()));
        return kDiffered;
    }
    tellMade(request.file, maker.span());
    return 0;
}

}  // namespace zidolom
