#include "record_games.h"

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <nlohmann/json.hpp>

#include "engine/difficulty.h"
#include "records/high_scores.h"
#include "script/script_words.h"

namespace zidolom {

namespace {

// Begins the line after the heading that names the record a game was kept for.
constexpr char kFactsMark[] = "# record game ";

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
    for (int level = 0; level < HighScores::kLevelCount; ++level) {
        if (plain(word) == plain(kLevelNames[level]) || word == std::to_string(level)) return level;
    }
    return std::nullopt;
}

std::string levelName(int level) {
    if (level < 0 || level >= HighScores::kLevelCount) return "-";
    return kLevelNames[level];
}

std::string levelNames() {
    std::string names;
    for (const char* name : kLevelNames) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

void keepRecordGame(const KeptGames& games, const QString& runPath, const QDateTime& started,
                    const RecordSet& set, std::ostream& errors) {
    QFile run(runPath);
    QSaveFile kept(games.recordGame(set.level));
    const auto fail = [&](const QString& reason) {
        errors << "zidolom: the " << levelName(set.level) << " record game cannot be kept in "
               << escaped(kept.fileName().toStdString()) << ": " << reason.toStdString()
               << std::endl;
    };
    if (!run.open(QIODevice::ReadOnly)) return fail(run.errorString());
    const QByteArray heading = run.readLine();
    const QByteArray rest = run.readAll();
    if (!kept.open(QIODevice::WriteOnly)) return fail(kept.errorString());
    kept.write(heading);
    kept.write(QByteArray::fromStdString(factsLine(set, started) + '\n'));
    kept.write(rest);
    kept.write(QByteArray::fromStdString("state\n# " + set.stateJson + '\n'));
    if (!kept.commit()) fail(kept.errorString());
}

std::optional<RecordGameFacts> recordGameFacts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    file.readLine();
    const std::string line = file.readLine().trimmed().toStdString();
    if (!line.starts_with(kFactsMark)) return std::nullopt;
    const nlohmann::json facts =
        nlohmann::json::parse(line.substr(sizeof kFactsMark - 1), nullptr, false);
    try {
        return RecordGameFacts{facts.at("level").get<int>(), facts.at("score").get<std::string>(),
                               facts.at("name").get<std::string>(),
                               facts.at("started").get<std::string>(),
                               facts.at("played").get<long long>()};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::variant<QString, std::string> currentRecordGame(const KeptGames& games, int level,
                                                     SettingsStore& store) {
    const QString path = games.recordGame(level);
    const std::optional<RecordGameFacts> facts = recordGameFacts(path);
    if (!facts || facts->level != level) return std::string("no record game is kept");
    const auto stored = [&](const std::string& key) {
        return store.GetSetting(HighScores::kApplication, HighScores::kSection, key, "");
    };
    if (asInFacts(stored(HighScores::scoreKey(level))) != asInFacts(facts->score) ||
        asInFacts(stored(HighScores::nameKey(level))) != asInFacts(facts->name)) {
        return std::string("the records file holds another record than the kept game set");
    }
    return path;
}

}  // namespace zidolom
