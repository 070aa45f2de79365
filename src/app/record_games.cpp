#include "app/record_games.h"

#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "app/checked_games.h"
#include "engine/difficulty.h"
#include "platform/kept_file.h"
#include "records/high_scores.h"
#include "script/quoted_text.h"
#include "script/script_lines.h"
#include "session/recording_check.h"
#include "system/told_line.h"

namespace zidolom {

namespace {

// Begins the line after the heading that names the record a game was kept for.
constexpr char kFactsMark[] = "# record game ";
// The longest heading and facts line read: far beyond a name the game lets
// be recorded (1 MiB, even written as JSON escapes).
constexpr qint64 kLongestFactsLine = 8 * 1024 * 1024;

std::string cannotRead(const std::string& reason) {
    return "cannot be read: " + reason;
}

// Why the record game no longer replays to the end it was kept with (it was
// changed by hand, or by another version), or nothing.
std::optional<std::string> replaysOtherwise(const RecordingCheck& check,
                                            const RecordGameFacts& facts) {
    if (!check.fault.empty()) return "it no longer replays: " + check.fault;
    if (!check.difference.empty()) return "it no longer replays to its record: " + check.difference;
    if (!check.endsOnItsState) return "it does not end on the state it was kept with";
    if (check.level != facts.level || std::to_string(check.score) != facts.score) {
        return "it replays to " + std::to_string(check.score) + " points on " +
               levelName(check.level) + ", not to its record";
    }
    return std::nullopt;
}

std::string trimmed(const std::string& line) {
    return QByteArray::fromStdString(line).trimmed().toStdString();
}

// The second line of the file, the heading's next; none when either line is
// longer than kLongestFactsLine.
std::optional<std::string> secondLine(const KeptFile& file) {
    const std::optional<qint64> headingEnd = file.lineEnd(0, kLongestFactsLine);
    if (!headingEnd || *headingEnd >= file.length()) return std::nullopt;
    const std::optional<qint64> end = file.lineEnd(*headingEnd + 1, kLongestFactsLine);
    if (!end) return std::nullopt;
    return file.read(*headingEnd + 1, static_cast<std::size_t>(*end - *headingEnd - 1));
}

// The bytes of the file from `from` to `to`, read in parts.
void copy(const KeptFile& file, qint64 from, qint64 to, QSaveFile& into) {
    for (qint64 at = from; at < to; at += static_cast<qint64>(KeptFile::kPart)) {
        const auto size = static_cast<std::size_t>(std::min<qint64>(KeptFile::kPart, to - at));
        into.write(QByteArray::fromStdString(file.read(at, size)));
    }
}

std::variant<RecordGameFacts, std::string> factsOf(const std::string& line) {
    if (!line.starts_with(kFactsMark)) return kNoRecordGameKept;
    const nlohmann::json facts =
        nlohmann::json::parse(line.substr(sizeof kFactsMark - 1), nullptr, false);
    try {
        return RecordGameFacts{facts.at("level").get<int>(), facts.at("score").get<std::string>(),
                               facts.at("name").get<std::string>(),
                               facts.at("started").get<std::string>(),
                               facts.at("played").get<long long>()};
    } catch (const nlohmann::json::exception&) {
        return kNoRecordGameKept;
    }
}

// A text as the facts line holds it: bytes that are no UTF-8, which a
// hand-edited name may hold, read as U+FFFD there, never refused.
std::string asInFacts(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string factsLine(const RecordSet& set, const QDateTime& started) {
    const nlohmann::json facts = {
        {"level", set.level},
        {"score", set.score},
        {"name", set.name},
        {"started", started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString()},
        {"played", started.secsTo(QDateTime::currentDateTime())},
    };
    return kFactsMark + facts.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::optional<int> levelOfWord(const std::string& word) {
    // Typed on any keyboard: "TESKO" and "tesko" name Teško as well.
    const auto plain = [](const std::string& text) {
        QString letters = QString::fromUtf8(text).normalized(QString::NormalizationForm_D);
        letters.removeIf([](QChar letter) { return letter.isMark(); });
        return letters.toCaseFolded();
    };
    for (int level = 0; level < kLevelCount; ++level) {
        if (plain(word) == plain(kLevelNames[level]) || word == std::to_string(level)) return level;
    }
    return std::nullopt;
}

std::string levelName(int level) {
    if (level < 0 || level >= kLevelCount) return "-";
    return kLevelNames[level];
}

std::string levelNames() {
    std::string names;
    for (const char* name : kLevelNames) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

std::string levelNumbers() {
    std::string numbers = "0";
    for (int level = 1; level < kLevelCount; ++level) {
        numbers += (level + 1 < kLevelCount ? ", " : " or ") + std::to_string(level);
    }
    return numbers;
}

void keepRecordGame(const KeptGames& games, const QString& runPath, const QDateTime& started,
                    const RecordSet& set, std::ostream& errors) {
    QSaveFile kept(games.recordGame(set.level));
    const auto fail = [&](const QString& reason) {
        tell(errors) << "the " << levelName(set.level) << " record game cannot be kept in "
                     << script::escaped(kept.fileName().toStdString()) << ": "
                     << reason.toStdString() << std::endl;
    };
    auto opened = KeptFile::open(runPath);
    if (const auto* unread = std::get_if<KeptFile::Unread>(&opened)) {
        return fail(QString::fromStdString(unread->reason));
    }
    const KeptFile& run = std::get<KeptFile>(opened);
    if (!kept.open(QIODevice::WriteOnly)) return fail(kept.errorString());
    try {
        const qint64 afterHeading = std::min(*run.lineEnd(0, run.length()) + 1, run.length());
        copy(run, 0, afterHeading, kept);
        kept.write(QByteArray::fromStdString(factsLine(set, started) + '\n'));
        copy(run, afterHeading, run.length(), kept);
    } catch (const std::system_error& failed) {
        kept.cancelWriting();
        return fail(QString::fromStdString(failed.code().message()));
    }
    for (const std::string& line : script::stateLines(set.stateJson)) {
        kept.write(QByteArray::fromStdString(line + '\n'));
    }
    if (!kept.commit()) fail(kept.errorString());
}

std::variant<RecordGameFacts, std::string> recordGameFacts(const QString& path) {
    auto opened = KeptFile::open(path);
    if (const auto* unread = std::get_if<KeptFile::Unread>(&opened)) {
        return unread->missing ? kNoRecordGameKept : cannotRead(unread->reason);
    }
    try {
        const std::optional<std::string> line = secondLine(std::get<KeptFile>(opened));
        if (!line) return kNoRecordGameKept;
        return factsOf(trimmed(*line));
    } catch (const std::system_error& failed) {
        return cannotRead(failed.code().message());
    }
}

std::variant<CheckedRecordGame, std::string> checkedRecordGame(const KeptGames& games, int level,
                                                               SettingsStore& store,
                                                               CheckedGames& checks) {
    const QString path = games.recordGame(level);
    const auto read = recordGameFacts(path);
    if (const auto* missing = std::get_if<std::string>(&read)) return kMissingRecordGame + *missing;
    const RecordGameFacts& facts = std::get<RecordGameFacts>(read);
    if (facts.level != level) return kMissingRecordGame + std::string(kNoRecordGameKept);
    const auto stored = [&](const std::string& key) {
        return store.GetSetting(HighScores::kApplication, HighScores::kSection, key, "");
    };
    if (asInFacts(stored(HighScores::scoreKey(level))) != asInFacts(facts.score) ||
        asInFacts(stored(HighScores::nameKey(level))) != asInFacts(facts.name)) {
        return kMissingRecordGame +
               std::string("the records file holds another record than the kept game set");
    }
    const auto checked = checks.check(path);
    if (const auto* unread = std::get_if<std::string>(&checked)) {
        return "changed: " + cannotRead(*unread);
    }
    const RecordingCheck& check = std::get<RecordingCheck>(checked);
    if (const auto changed = replaysOtherwise(check, facts)) return "changed: " + *changed;
    return CheckedRecordGame{path, facts, check};
}

std::variant<QString, std::string> currentRecordGame(const KeptGames& games, int level,
                                                     SettingsStore& store) {
    CheckedGames checks(CheckedGames::defaultFile());
    auto checked = checkedRecordGame(games, level, store, checks);
    checks.save();
    if (auto* why = std::get_if<std::string>(&checked)) return std::move(*why);
    return std::get<CheckedRecordGame>(checked).path;
}

}  // namespace zidolom
