#include "games_listing.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "record_games.h"
#include "records/high_scores.h"
#include "script/script_words.h"
#include "session/play_clock.h"

namespace zidolom {

namespace {

constexpr char kNone[] = "-";

// One game of the listing, a column each.
using Row = std::array<std::string, 7>;
const Row kHeading{"game", "date", "level", "score", "balls", "played", "file"};

std::string field(const std::optional<long long>& value) {
    return value ? std::to_string(*value) : kNone;
}

std::string levelField(const std::optional<long long>& level) {
    if (!level || *level < 0 || *level >= HighScores::kLevelCount) return kNone;
    return levelName(static_cast<int>(*level));
}

// The play time its recording holds: what a replay of it shows.
std::string played(const QString& path) {
    const auto checked = checkKept(path);
    const auto* check = std::get_if<RecordingCheck>(&checked);
    return check != nullptr ? playClock(check->playTime) : kNone;
}

// A run's file name begins with its start time, yyyy-MM-dd_HH-mm-ss.
QDateTime runStart(const QString& path) {
    return QDateTime::fromString(QFileInfo(path).fileName().left(19),
                                 QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

Row runRow(const QString& path) {
    const bool playing = KeptGames::inUse(path);
    const KeptGames::Closing state = playing ? KeptGames::Closing{} : KeptGames::closingState(path);
    return {"run",
            runStart(path).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString(),
            levelField(state.level),
            field(state.score),
            field(state.balls),
            playing ? "playing" : played(path),
            escaped(path.toStdString())};
}

// A level without its record game: none set yet, or a record whose game was
// not kept (set before games were kept, or its file went); otherwise why not.
Row withoutRecordGame(int level, SettingsStore& store, const std::string& why) {
    const auto stored = [&](const std::string& key) {
        return store.GetSetting(HighScores::kApplication, HighScores::kSection, key, "");
    };
    const std::string score = stored(HighScores::scoreKey(level));
    const std::string missing = kMissingRecordGame;
    Row row{"record", kNone, levelName(level), kNone, kNone, kNone, escaped(why)};
    if (score.empty() && why == missing + kNoRecordGameKept) row.back() = "no record yet";
    if (score.empty() || !why.starts_with(missing)) return row;
    row[3] = escaped(score);
    row.back() = escaped("the record of " + stored(HighScores::nameKey(level)) +
                         ": its game was not kept (" + why.substr(missing.size()) + ")");
    return row;
}

Row recordRow(const KeptGames& games, int level, SettingsStore& store) {
    const auto current = currentRecordGame(games, level, store);
    if (const auto* why = std::get_if<std::string>(&current)) {
        return withoutRecordGame(level, store, *why);
    }
    const QString& path = std::get<QString>(current);
    const auto facts = recordGameFacts(path);
    const KeptGames::Closing state = KeptGames::closingState(path);
    const auto* found = std::get_if<RecordGameFacts>(&facts);
    return {"record",
            found ? found->started : kNone,
            levelName(level),
            field(state.score),
            field(state.balls),
            played(path),
            escaped(path.toStdString())};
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
    for (const QString& path : games.runs()) rows.push_back(runRow(path));
    for (int level = 0; level < HighScores::kLevelCount; ++level)
        rows.push_back(recordRow(games, level, store));
    aligned ? printAligned(rows, out) : printTabbed(rows, out);
    out << std::flush;
    return true;
}

}  // namespace zidolom
