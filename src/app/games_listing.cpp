#include "app/games_listing.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/checked_games.h"
#include "app/record_games.h"
#include "records/high_scores.h"
#include "script/quoted_text.h"
#include "session/play_time.h"

namespace zidolom {

namespace {

constexpr char kNone[] = "-";

// One game of the listing, a column each.
using Row = std::array<std::string, 7>;
const Row kHeading{"game", "date", "level", "score", "balls", "played", "file"};

// Why a run's replay does not reach what its file says: it stops before
// its end, or the state its closing comment claims is not the one it reaches.
std::optional<std::string> changedRun(const RecordingCheck& check, const QString& path) {
    if (!check.fault.empty()) return "it no longer replays: " + check.fault;
    if (!check.difference.empty()) return "it no longer replays to its state: " + check.difference;
    const KeptGames::Closing claimed = KeptGames::closingState(path);
    const auto differs = [](const std::optional<long long>& claim, long long reached) {
        return claim && *claim != reached;
    };
    if (differs(claimed.level, check.level) || differs(claimed.score, check.score) ||
        differs(claimed.balls, check.balls)) {
        return std::string("its closing comment is not the state it replays to");
    }
    return std::nullopt;
}

// A finished run as its replay reaches it: the level, score and balls where
// the replay ends and its play time; its file, and whether it was changed.
Row runRow(const QString& path, CheckedGames& checks) {
    const std::string date =
        KeptGames::runStart(path).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    const std::string file = script::escaped(path.toStdString());
    if (KeptGames::inUse(path)) return {"run", date, kNone, kNone, kNone, "playing", file};
    const auto checked = checks.check(path);
    const auto* check = std::get_if<RecordingCheck>(&checked);
    if (check == nullptr) return {"run", date, kNone, kNone, kNone, kNone, file};
    const std::optional<std::string> changed = changedRun(*check, path);
    const auto reached = [&](long long value) {
        return check->loaded ? std::to_string(value) : kNone;
    };
    return {"run",
            date,
            check->loaded ? levelName(check->level) : kNone,
            reached(check->score),
            reached(check->balls),
            playClock(check->playTime),
            changed ? file + " (changed: " + script::escaped(*changed) + ")" : file};
}

// A level without its record game: none set yet, or a record whose game was
// not kept (set before games were kept, or its file went); otherwise why not.
Row withoutRecordGame(int level, SettingsStore& store, const std::string& why) {
    const auto stored = [&](const std::string& key) {
        return store.GetSetting(HighScores::kApplication, HighScores::kSection, key, "");
    };
    const std::string score = stored(HighScores::scoreKey(level));
    const std::string missing = kMissingRecordGame;
    Row row{"record", kNone, levelName(level), kNone, kNone, kNone, script::escaped(why)};
    if (score.empty() && why == missing + kNoRecordGameKept) row.back() = "no record yet";
    if (score.empty() || !why.starts_with(missing)) return row;
    row[3] = script::escaped(score);
    row.back() = script::escaped("the record of " + stored(HighScores::nameKey(level)) +
                                 ": its game was not kept (" + why.substr(missing.size()) + ")");
    return row;
}

Row recordRow(const KeptGames& games, int level, SettingsStore& store, CheckedGames& checks) {
    const auto current = checkedRecordGame(games, level, store, checks);
    if (const auto* why = std::get_if<std::string>(&current)) {
        return withoutRecordGame(level, store, *why);
    }
    const CheckedRecordGame& record = std::get<CheckedRecordGame>(current);
    return {"record",
            record.facts.started,
            levelName(level),
            std::to_string(record.check.score),
            std::to_string(record.check.balls),
            playClock(record.check.playTime),
            script::escaped(record.path.toStdString())};
}

// How many characters a terminal shows for the text: one for each UTF-8 character.
std::size_t shownWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

void printAligned(const std::vector<Row>& rows, std::ostream& out) {
    std::array<std::size_t, kHeading.size()> widths{};
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], shownWidth(row[i]));
    }
    for (const Row& row : rows) {
        for (std::size_t i = 0; i + 1 < row.size(); ++i)
            out << row[i] << std::string(widths[i] - shownWidth(row[i]) + 2, ' ');
        out << row.back() << '\n';
    }
}

void printTabbed(const std::vector<Row>& rows, std::ostream& out) {
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) out << (i > 0 ? "\t" : "") << row[i];
        out << '\n';
    }
}

}  // namespace

bool listGames(const KeptGames& games, SettingsStore& store, std::ostream& out, bool aligned) {
    const QFileInfo folder(games.folder());
    if (folder.exists() && !(folder.isDir() && folder.isReadable() && folder.isExecutable()))
        return false;
    std::vector<Row> rows{kHeading};
    CheckedGames checks(CheckedGames::defaultFile());
    for (const QString& path : games.runs()) rows.push_back(runRow(path, checks));
    for (int level = 0; level < kLevelCount; ++level)
        rows.push_back(recordRow(games, level, store, checks));
    checks.save();
    aligned ? printAligned(rows, out) : printTabbed(rows, out);
    out << std::flush;
    return true;
}

}  // namespace zidolom
