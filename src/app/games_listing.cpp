#include "games_listing.h"

#include <QFileInfo>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "record_games.h"
#include "records/high_scores.h"
#include "script/script_words.h"

namespace zidolom {

namespace {

constexpr char kNone[] = "-";

// The state the recording closes on: its last line, a comment after a state line.
std::optional<nlohmann::json> closingState(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    std::string line;
    std::string previous;
    std::string last;
    while (std::getline(file, line)) {
        previous = std::move(last);
        last = std::move(line);
    }
    if (previous != "state" || !last.starts_with("# {")) return std::nullopt;
    nlohmann::json state = nlohmann::json::parse(last.substr(2), nullptr, false);
    if (!state.is_object()) return std::nullopt;
    return state;
}

std::string field(const std::optional<nlohmann::json>& state, const char* name) {
    if (!state || !state->contains(name) || !(*state)[name].is_number_integer()) return kNone;
    return std::to_string((*state)[name].get<long long>());
}

std::string levelField(const std::optional<nlohmann::json>& state) {
    const std::string level = field(state, "intLevel");
    return level == kNone ? level : levelName(std::stoi(level));
}

std::string duration(long long seconds) {
    if (seconds < 0) return kNone;
    const std::string secondsText = std::to_string(seconds % 60);
    return std::to_string(seconds / 60) + (seconds % 60 < 10 ? ":0" : ":") + secondsText;
}

// A run's file name begins with its start time, yyyy-MM-dd_HH-mm-ss.
QDateTime runStart(const QString& path) {
    return QDateTime::fromString(QFileInfo(path).fileName().left(19),
                                 QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

void listRun(const QString& path, std::ostream& out) {
    const QDateTime start = runStart(path);
    const bool playing = KeptGames::inUse(path);
    const std::optional<nlohmann::json> state = playing ? std::nullopt : closingState(path);
    const std::string played =
        playing ? "playing" : duration(start.secsTo(QFileInfo(path).lastModified()));
    out << "run\t" << start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString() << '\t'
        << levelField(state) << '\t' << field(state, "lngScore") << '\t' << field(state, "intBalls")
        << '\t' << played << '\t' << escaped(path.toStdString()) << '\n';
}

void listRecordGame(const KeptGames& games, int level, SettingsStore& store, std::ostream& out) {
    out << "record\t";
    const auto current = currentRecordGame(games, level, store);
    if (const auto* missing = std::get_if<std::string>(&current)) {
        out << kNone << '\t' << levelName(level) << '\t' << kNone << '\t' << kNone << '\t' << kNone
            << "\tmissing: " << *missing << '\n';
        return;
    }
    const QString& path = std::get<QString>(current);
    const RecordGameFacts facts = *recordGameFacts(path);
    const std::optional<nlohmann::json> state = closingState(path);
    out << facts.started << '\t' << levelName(level) << '\t' << field(state, "lngScore") << '\t'
        << field(state, "intBalls") << '\t' << duration(facts.playedSeconds) << '\t'
        << escaped(path.toStdString()) << '\n';
}

}  // namespace

void listGames(const KeptGames& games, SettingsStore& store, std::ostream& out) {
    out << "game\tdate\tlevel\tscore\tballs\tplayed\tfile\n";
    for (const QString& path : games.runs()) listRun(path, out);
    for (int level = 0; level < HighScores::kLevelCount; ++level)
        listRecordGame(games, level, store, out);
    out << std::flush;
}

}  // namespace zidolom
