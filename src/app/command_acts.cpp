#include "app/command_acts.h"

#include <QFile>
#include <cstdint>
#include <filesystem>
#include <iostream>

#include "app/games_listing.h"
#include "app/kept_run_sink.h"
#include "app/record_games.h"
#include "app/told_mistake.h"
#include "platform/kept_games.h"
#include "platform/pictures.h"
#include "platform/qt_settings_store.h"
#include "platform/records_file_place.h"
#include "script/quoted_text.h"
#include "session/play_time.h"
#include "session/recording_check.h"
#include "session/recording_file_sink.h"
#include "system/script_stream.h"
#include "system/terminal.h"
#include "system/told_line.h"
#include "ui/version.h"

namespace zidolom {

namespace {

// What was asked could not be done: the games folder could not be read.
constexpr int kFailure = 1;
constexpr char kReplayLast[] = "last";
// A recording this big takes a second or more to check: the wait is told.
constexpr std::uintmax_t kToldCheckBytes = 32'000'000;

// A game recorded into sink, its heading saying how the recording was made.
RecordedPlay recordingInto(std::unique_ptr<LineSink> sink, const std::string& how) {
    RecordedPlay mode;
    mode.recording = std::move(sink);
    mode.heading = "Zidolom " ZIDOLOM_VERSION " game, " + how +
                   ". Replay it with zidolom-sim < FILE or zidolom --replay FILE.";
    return mode;
}

// The recording in the file at path, read from its open file, or why it
// cannot be replayed, told before any window: played through headless on
// the window's own pictures, it meets the rules every replay applies, and
// the snapshots of the replay a jump starts from are kept on the way.
std::variant<RecordingCheck, std::string> checked(const std::string& path, ScriptStream& whole) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (!error && bytes >= kToldCheckBytes && standardErrorIsATerminal()) {
        tell(std::cerr) << "checking " << script::escaped(path) << " (" << bytes / 1'000'000
                        << " MB) before it plays" << std::endl;
    }
    RecordingCheck check = checkRecording(whole, loadShippedPictures().engine);
    if (whole.bad()) return path + ": cannot be read: " + whole.readError();
    if (!check.fault.empty() && !check.anyCommand) {
        return path + ": not a Zidolom recording (line " + std::to_string(check.faultLine) +
               " is no line of a game)";
    }
    if (!check.fault.empty()) return path + ": " + check.fault;
    if (!check.loaded) return path + ": holds no game";
    return check;
}

// The file is opened once: checked whole before the window opens, then
// played, and read again for every jump, from that one open file, whatever
// becomes of its name. A script that comes through a pipe is checked as it
// plays. A player's replay prints nothing: zidolom-sim answers a script's
// state lines, and only a test asks the window to answer them too.
std::variant<PlayMode, int> replayMode(const std::string& path, bool answering) {
    auto opened = openScript(path, std::cerr);
    if (const auto* refusal = std::get_if<std::string>(&opened)) return mistake(*refusal);
    ReplayedPlay mode;
    mode.script = std::move(std::get<std::unique_ptr<ScriptStream>>(opened));
    if (const std::unique_ptr<ScriptStream> whole = mode.script->readFrom(0)) {
        auto check = checked(path, *whole);
        if (const auto* refusal = std::get_if<std::string>(&check)) return mistake(*refusal);
        mode.length = std::get<RecordingCheck>(check).playTime;
        mode.snapshots = std::move(std::get<RecordingCheck>(check).snapshots);
    }
    mode.name = path;
    mode.answers = answering ? &std::cout : nullptr;
    mode.errors = &std::cerr;
    return mode;
}

std::string filePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The file --replay names: a file, the newest run kept that no game still
// writes (last), or the level's record game (record:LEVEL). A word never
// names a path of its own.
std::variant<std::string, int> replayedFile(const CommandLine& asked, const KeptGames& games) {
    if (asked.file == kReplayLast) {
        for (const QString& run : games.runs()) {
            if (!KeptGames::inUse(run) && KeptGames::served(run)) return filePath(run);
        }
        return mistake("--replay last: no finished game is kept in " + filePath(games.folder()));
    }
    if (!asked.recordLevel) return asked.file;
    QtSettingsStore store;
    const auto current = currentRecordGame(games, *asked.recordLevel, store);
    if (const auto* missing = std::get_if<std::string>(&current)) {
        return mistake("the " + levelName(*asked.recordLevel) + " record game is " + *missing);
    }
    return filePath(std::get<QString>(current));
}

// A game played without options is kept in the games folder. Where that
// cannot be, the game plays on unkept and says so once.
PlayMode keptMode(const KeptGames& games) {
    const QDateTime start = QDateTime::currentDateTime();
    const KeptGames::NewRun run = games.newRun(start);
    if (!run.failure.isEmpty()) {
        tell(std::cerr) << "this game is not kept in " << script::escaped(filePath(games.folder()))
                        << ": " << run.failure.toStdString() << "; the game plays on" << std::endl;
        return LivePlay{};
    }
    const QString path = run.path;
    auto file = RecordingFile::open(filePath(path), false, std::cerr);
    if (const auto* refusal = std::get_if<std::string>(&file)) {
        tell(std::cerr) << "this game is not kept: " << script::escaped(*refusal) << std::endl;
        return LivePlay{};
    }
    // Pruned once this run's file is locked, so no game prunes it.
    games.prune();
    const RecordingFile* recording = std::get<std::unique_ptr<RecordingFile>>(file).get();
    RecordedPlay mode = recordingInto(
        std::make_unique<KeptRunSink>(std::move(std::get<std::unique_ptr<RecordingFile>>(file))),
        "kept by zidolom");
    // A recording that stopped part-way holds no whole game to keep.
    mode.recordSet = [games, path, start, recording](const RecordSet& set) {
        if (recording->working()) keepRecordGame(games, path, start, set, std::cerr);
    };
    return mode;
}

std::variant<PlayMode, int> recordMode(const std::string& path, bool overwrite) {
    // Opened and locked here, before any window: a second game on the file is told at once.
    auto file = RecordingFile::open(path, overwrite, std::cerr);
    if (const auto* refusal = std::get_if<std::string>(&file)) return mistake(*refusal);
    return recordingInto(std::make_unique<RecordingFileSink>(
                             std::move(std::get<std::unique_ptr<RecordingFile>>(file))),
                         "recorded by zidolom --record");
}

// The replay started where --from says, or the film --export makes of it; a
// moment past the game's end (where the replay knows it) is a mistake, told.
std::variant<PlayMode, ExportRequest, int> filmOrReplay(ReplayedPlay replay,
                                                        const ExportOptions& film, bool overwrite) {
    if (replay.length) {
        if (auto wrong = pastTheEnd(film.from, film.to, *replay.length, film.file.has_value())) {
            return mistake(*wrong);
        }
    }
    const auto ms = [](const std::optional<PlayMoment>& moment) {
        return moment ? std::optional(moment->ms) : std::nullopt;
    };
    if (!film.file) {
        replay.from = ms(film.from);
        return PlayMode(std::move(replay));
    }
    ExportRequest request;
    request.replay = std::move(replay);
    request.file = *film.file;
    request.scale = film.scale;
    request.from = ms(film.from).value_or(0);
    request.to = ms(film.to);
    request.overwrite = overwrite;
    return request;
}

// The replay --replay names, started where --from says, or the film --export makes of it.
std::variant<PlayMode, ExportRequest, int> replayOrFilm(const std::string& path, bool answering,
                                                        const ExportOptions& film, bool overwrite) {
    auto mode = replayMode(path, answering);
    if (const int* status = std::get_if<int>(&mode)) return *status;
    return filmOrReplay(std::get<ReplayedPlay>(std::move(std::get<PlayMode>(mode))), film,
                        overwrite);
}

// The last game kept is not the one still played: a person at a terminal is
// told which one the film is made of.
void tellLastGame(const ReplayedPlay& game) {
    if (!standardErrorIsATerminal()) return;
    tell(std::cerr) << "--replay last: " << script::escaped(game.name);
    if (game.length) std::cerr << " (" << playClock(*game.length) << " of play)";
    std::cerr << std::endl;
}

int listedGames(const KeptGames& kept) {
    QtSettingsStore store;
    if (listGames(kept, store, std::cout, standardOutputIsATerminal())) return 0;
    tell(std::cerr) << "the games folder " << script::escaped(filePath(kept.folder()))
                    << " cannot be read" << std::endl;
    return kFailure;
}

std::variant<PlayMode, ExportRequest, int> replayAsked(const CommandLine& asked,
                                                       const KeptGames& kept) {
    const auto file = replayedFile(asked, kept);
    if (const int* status = std::get_if<int>(&file)) return *status;
    auto done =
        replayOrFilm(std::get<std::string>(file), asked.answers, asked.film, asked.overwrite);
    if (const auto* film = std::get_if<ExportRequest>(&done); film && asked.file == kReplayLast) {
        tellLastGame(film->replay);
    }
    return done;
}

std::variant<PlayMode, ExportRequest, int> recordAsked(const CommandLine& asked) {
    auto mode = recordMode(asked.file, asked.overwrite);
    if (const int* status = std::get_if<int>(&mode)) return *status;
    return std::move(std::get<PlayMode>(mode));
}

}  // namespace

int toldMistake(const CommandLineMistake& wrong) {
    return wrong.pointsToHelp ? optionMistake(wrong.what) : mistake(wrong.what);
}

std::variant<PlayMode, ExportRequest, int> actOn(const CommandLine& asked) {
    using Asked = CommandLine::Asked;
    if (asked.asked == Asked::Help) {
        std::cout << asked.helpText << std::flush;
        return 0;
    }
    if (asked.asked == Asked::Version) {
        std::cout << "zidolom " ZIDOLOM_VERSION << std::endl;
        return 0;
    }
    for (const std::string& ignored : ignoredXdgVariables(thisUsersFolders())) {
        tell(std::cerr) << ignored << std::endl;
    }
    const KeptGames kept(KeptGames::defaultFolder());
    switch (asked.asked) {
        case Asked::Games:
            return listedGames(kept);
        case Asked::Replay:
            return replayAsked(asked, kept);
        case Asked::Record:
            return recordAsked(asked);
        case Asked::UnkeptPlay:
            return LivePlay{};
        default:
            return keptMode(kept);
    }
}

}  // namespace zidolom
