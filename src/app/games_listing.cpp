#include "games_listing.h"

#include <QFileInfo>
#include <optional>
#include <string>

#include "record_games.h"
#include "records/high_scores.h"
#include "script/script_words.h"

namespace zidolom {

namespace {

constexpr char kNone[] = "-";

std::string field(const std::optional<long long>& value) {
    return value ? std::to_string(*value) : kNone;
}

std::string levelField(const std::optional<long long>& level) {
    if (!level || *level < 0 || *level >= kLevelCount) return kNone;
    return levelName(static_cast<int>(*level));
}

std::string duration(long long seconds) {
    if (seconds < 0) return kNone;
    const std::string secondsText = std::to_string(seconds % 60);
    return std::to_string(seconds / 60) + (seconds % 60 < 10 ? ":0" : ":") + secondsText;
}

void listRun(const QString& path, std::ostream& out) {
    const QDateTime start = KeptGames::runStart(path);
    const bool playing = KeptGames::inUse(path);
    const KeptGames::Closing state = playing ? KeptGames::Closing{} : KeptGames::closingState(path);
    const std::string played =
        playing ? "playing" : duration(start.secsTo(QFileInfo(path).lastModified()));
    out << "run\t" << start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString() << '\t'
        << levelField(state.level) << '\t' << field(state.score) << '\t' << field(state.balls)
        << '\t' << played << '\t' << escaped(path.toStdString()) << '\n';
}

void listRecordGame(const KeptGames& games, int level, SettingsStore& store, std::ostream& out) {
    out << "record\t";
    const auto current = currentRecordGame(games, level, store);
    if (const auto* notTheRecord = std::get_if<std::string>(&current)) {
        out << kNone << '\t' << levelName(level) << '\t' << kNone << '\t' << kNone << '\t' << kNone
            << '\t' << escaped(*notTheRecord) << '\n';
        return;
    }
    const QString& path = std::get<QString>(current);
    const auto facts = recordGameFacts(path);
    const KeptGames::Closing state = KeptGames::closingState(path);
    const auto* found = std::get_if<RecordGameFacts>(&facts);
    out << (found ? found->started : kNone) << '\t' << levelName(level) << '\t'
        << field(state.score) << '\t' << field(state.balls) << '\t'
        << (found ? duration(found->playedSeconds) : kNone) << '\t' << escaped(path.toStdString())
        << '\n';
}

}  // namespace

void listGames(const KeptGames& games, SettingsStore& store, std::ostream& out) {
    out << "game\tdate\tlevel\tscore\tballs\tplayed\tfile\n";
    for (const QString& path : games.runs()) listRun(path, out);
    for (int level = 0; level < kLevelCount; ++level) listRecordGame(games, level, store, out);
    out << std::flush;
}

}  // namespace zidolom
