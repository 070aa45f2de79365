#include "app/checked_games.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>
#include <memory>
#include <system_error>

#include "platform/kept_file.h"
#include "platform/records_file_place.h"
#include "system/script_stream.h"
#include "ui/version.h"

namespace zidolom {

namespace {

// A cache far beyond what kMostRemembered entries take is no cache of ours.
constexpr std::int64_t kLargestCache = 1024 * 1024;

// A kept file read as a script, a part at a time.
class KeptScript : public ScriptFile {
  public:
    explicit KeptScript(KeptFile file) : file_(std::move(file)) {}

    std::size_t read(char* buffer, std::size_t size) override {
        const std::string part = file_.read(offset_, size);
        std::memcpy(buffer, part.data(), part.size());
        offset_ += static_cast<std::int64_t>(part.size());
        return part.size();
    }
    void stop() override {}
    bool mayWait() const override { return false; }

  private:
    KeptFile file_;
    std::int64_t offset_ = 0;
};

nlohmann::json identityOf(const FileIdentity& file) {
    return {file.device, file.number, file.length, file.writtenNs};
}

// The game that plays the files: its version and its executable as built.
nlohmann::json thisGame() {
    auto opened = KeptFile::open(QCoreApplication::applicationFilePath());
    if (const auto* executable = std::get_if<KeptFile>(&opened)) {
        return {ZIDOLOM_VERSION, identityOf(executable->identity())};
    }
    return nullptr;
}

nlohmann::json entryOf(const nlohmann::json& file, const RecordingCheck& check) {
    return {{"file", file},
            {"fault", check.fault},
            {"faultLine", check.faultLine},
            {"difference", check.difference},
            {"anyCommand", check.anyCommand},
            {"loaded", check.loaded},
            {"playTime", check.playTime},
            {"level", check.level},
            {"score", check.score},
            {"balls", check.balls},
            {"endsOnItsState", check.endsOnItsState}};
}

// Throws nlohmann::json::exception for an entry that lacks a field or holds another type.
RecordingCheck checkOf(const nlohmann::json& entry) {
    RecordingCheck check;
    check.fault = entry.at("fault").get<std::string>();
    check.faultLine = entry.at("faultLine").get<int>();
    check.difference = entry.at("difference").get<std::string>();
    check.anyCommand = entry.at("anyCommand").get<bool>();
    check.loaded = entry.at("loaded").get<bool>();
    check.playTime = entry.at("playTime").get<long long>();
    check.level = entry.at("level").get<int>();
    check.score = entry.at("score").get<long long>();
    check.balls = entry.at("balls").get<int>();
    check.endsOnItsState = entry.at("endsOnItsState").get<bool>();
    return check;
}

// The cache's entries, when it is one this game wrote; none for anything else.
nlohmann::json readCache(const QString& path, const nlohmann::json& game) {
    auto opened = KeptFile::open(path);
    const auto* file = std::get_if<KeptFile>(&opened);
    if (file == nullptr || file->length() > kLargestCache) return nlohmann::json::array();
    try {
        const nlohmann::json cache = nlohmann::json::parse(
            file->read(0, static_cast<std::size_t>(file->length())), nullptr, false);
        if (!cache.is_object() || cache.value("game", nlohmann::json()) != game)
            return nlohmann::json::array();
        const nlohmann::json games = cache.value("games", nlohmann::json::array());
        return games.is_array() ? games : nlohmann::json::array();
    } catch (const std::system_error&) {
        return nlohmann::json::array();
    }
}

}  // namespace

CheckedGames::CheckedGames(QString file) : file_(std::move(file)), game_(thisGame()) {
    if (!file_.isEmpty() && !game_.is_null()) remembered_ = readCache(file_, game_);
}

QString CheckedGames::defaultFile() {
    return checkedGamesFile(thisStoreSystem(), QCoreApplication::applicationName(),
                            thisUsersFolders());
}

std::variant<RecordingCheck, std::string> CheckedGames::check(const QString& path) {
    auto opened = KeptFile::open(path);
    if (const auto* unread = std::get_if<KeptFile::Unread>(&opened)) return unread->reason;
    KeptFile& file = std::get<KeptFile>(opened);
    const nlohmann::json identity = identityOf(file.identity());
    for (const nlohmann::json& entry : remembered_) {
        if (!entry.is_object() || entry.value("file", nlohmann::json()) != identity) continue;
        try {
            const RecordingCheck check = checkOf(entry);
            asked_.push_back(entry);
            return check;
        } catch (const nlohmann::json::exception&) {
        }
    }
    ScriptStream script(std::make_unique<KeptScript>(std::move(file)));
    const RecordingCheck check = checkRecording(script);
    if (script.bad()) return script.readError();
    asked_.push_back(entryOf(identity, check));
    played_ = true;
    return check;
}

void CheckedGames::save() const {
    if (!played_ || file_.isEmpty() || game_.is_null()) return;
    nlohmann::json games = asked_;
    for (const nlohmann::json& entry : remembered_) {
        if (games.size() >= kMostRemembered) break;
        const bool asked =
            std::any_of(asked_.begin(), asked_.end(), [&](const nlohmann::json& one) {
                return entry.is_object() && one.at("file") == entry.value("file", nlohmann::json());
            });
        if (!asked) games.push_back(entry);
    }
    // A cache that cannot be written costs only the time to play the files again.
    QDir().mkpath(QFileInfo(file_).path());
    QSaveFile cache(file_);
    if (!cache.open(QIODevice::WriteOnly)) return;
    const nlohmann::json whole = {{"game", game_}, {"games", games}};
    cache.write(QByteArray::fromStdString(
        whole.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n'));
    cache.commit();
}

}  // namespace zidolom
