#include "platform/kept_games.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>

#include "platform/kept_file.h"
#include "platform/records_file_place.h"
#include "script/script_lines.h"
#include "system/file_handle.h"

namespace zidolom {

namespace {

// Games started in the same second take the next number.
constexpr int kRunsPerSecond = 100;

const QRegularExpression& runName() {
    static const QRegularExpression name(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}_\\d{2}\\.sim$"));
    return name;
}

// A run's file name begins with its start time in this form, as long as
// the time it spells, then '_'.
const QString& startFormat() {
    static const QString format = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
    return format;
}

QString runFileName(const QDateTime& start, int number) {
    return start.toString(startFormat()) +
           QStringLiteral("_%1.sim").arg(number, 2, 10, QLatin1Char('0'));
}

// How a recording ends: a state line, then the state as a comment, a JSON
// object; the second is where that comment starts.
const std::array<std::string, 2>& closingLines() {
    static const std::array<std::string, 2> lines = script::stateLines("{");
    return lines;
}

// Takes the closing comment's top-level level, score and balls as its JSON
// is read, and stops once it has all three. A number counts only once the
// reading has gone past it, since a comment read in part may end inside one.
class ClosingFields : public nlohmann::json_sax<nlohmann::json> {
  public:
    explicit ClosingFields(KeptGames::Closing& found) : found_(found) {}

    bool null() override { return next(); }
    bool boolean(bool) override { return next(); }
    bool number_integer(number_integer_t value) override {
        return next(static_cast<long long>(value));
    }
    bool number_unsigned(number_unsigned_t value) override {
        return next(value <= static_cast<number_unsigned_t>(std::numeric_limits<long long>::max())
                        ? std::optional<long long>(static_cast<long long>(value))
                        : std::nullopt);
    }
    bool number_float(number_float_t, const string_t&) override { return next(); }
    bool string(string_t&) override { return next(); }
    bool binary(binary_t&) override { return next(); }
    bool start_object(std::size_t) override {
        ++depth_;
        return next();
    }
    bool end_object() override {
        --depth_;
        return next();
    }
    bool start_array(std::size_t) override {
        ++depth_;
        return next();
    }
    bool end_array() override {
        --depth_;
        return next();
    }
    bool key(string_t& name) override {
        if (!next()) return false;
        key_ = depth_ == 1 ? name : string_t();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    // Something more was read: a number waiting counts now. False once all are found.
    bool next(std::optional<long long> number = std::nullopt) {
        if (waiting_) *waiting_ = held_;
        waiting_ = nullptr;
        if (number && depth_ == 1) {
            if (key_ == "intLevel") waiting_ = &found_.level;
            if (key_ == "lngScore") waiting_ = &found_.score;
            if (key_ == "intBalls") waiting_ = &found_.balls;
            held_ = *number;
        }
        return !(found_.level && found_.score && found_.balls);
    }

    KeptGames::Closing& found_;
    int depth_ = 0;
    string_t key_;
    std::optional<long long>* waiting_ = nullptr;
    long long held_ = 0;
};

// Where the file's last line starts, when the line before it is a state
// line; the last line ends at end.
std::optional<qint64> closingCommentStart(const KeptFile& file, qint64 end) {
    const std::optional<qint64> lineBreak = file.lastBreakBefore(end);
    const std::string closingLine = closingLines()[0] + '\n';
    const auto state = static_cast<qint64>(closingLine.size());
    if (!lineBreak || *lineBreak + 1 < state) return std::nullopt;
    const qint64 stateStart = *lineBreak + 1 - state;
    if (file.read(stateStart, closingLine.size()) != closingLine) return std::nullopt;
    if (stateStart > 0 && file.read(stateStart - 1, 1) != "\n") return std::nullopt;
    return *lineBreak + 1;
}

}  // namespace

QString KeptGames::defaultFolder() {
    return keptGamesFolder(thisStoreSystem(), QCoreApplication::applicationName(),
                           thisUsersFolders());
}

KeptGames::NewRun KeptGames::newRun(const QDateTime& start) const {
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder_).toStdString(), error);
    if (error) return {{}, QString::fromLocal8Bit(error.message())};
    for (int number = 1; number < kRunsPerSecond; ++number) {
        const QString path = folder_ + QLatin1Char('/') + runFileName(start, number);
        QFile run(path);
        if (run.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return {path, {}};
        if (!run.exists()) return {{}, run.errorString()};
    }
    return {{}, QStringLiteral("too many games started in one second")};
}

void KeptGames::prune() const {
    int served = 0;
    for (const QString& run : runs()) {
        if (served >= kRunsKept) {
            removeUnlessLocked(QFile::encodeName(run).toStdString());
        } else if (KeptGames::served(run)) {
            ++served;
        }
    }
}

QStringList KeptGames::runs() const {
    const QDir folder(folder_);
    QStringList paths;
    // Qt lists a link to a pipe among the files; isFile follows it.
    const QFileInfoList found = folder.entryInfoList(QDir::Files, QDir::Name | QDir::Reversed);
    for (const QFileInfo& info : found) {
        if (info.isFile() && runName().match(info.fileName()).hasMatch()) {
            paths << folder.filePath(info.fileName());
        }
    }
    return paths;
}

QDateTime KeptGames::runStart(const QString& path) {
    return QDateTime::fromString(QFileInfo(path).fileName().left(startFormat().size()),
                                 startFormat());
}

bool KeptGames::inUse(const QString& path) {
    return lockedByAGame(QFile::encodeName(path).toStdString());
}

bool KeptGames::served(const QString& path) {
    auto opened = KeptFile::open(path);
    if (!std::holds_alternative<KeptFile>(opened)) return true;
    const KeptFile& run = std::get<KeptFile>(opened);
    try {
        const std::string head = run.read(0, kServeHead);
        return script::holdsAServe(head) || run.length() > kServeHead;
    } catch (const std::system_error&) {
        return true;
    }
}

KeptGames::Closing KeptGames::closingState(const QString& path) {
    Closing found;
    auto opened = KeptFile::open(path);
    if (!std::holds_alternative<KeptFile>(opened)) return found;
    const KeptFile& file = std::get<KeptFile>(opened);
    try {
        qint64 end = file.length();
        if (end > 0 && file.read(end - 1, 1) == "\n") --end;
        const std::optional<qint64> start = closingCommentStart(file, end);
        if (!start) return found;
        const std::string comment =
            file.read(*start, static_cast<std::size_t>(std::min(end - *start, kClosingHead)));
        const std::string& closingComment = closingLines()[1];
        if (!comment.starts_with(closingComment)) return found;
        ClosingFields fields(found);
        const auto json = comment.begin() + static_cast<std::ptrdiff_t>(closingComment.size() - 1);
        nlohmann::json::sax_parse(json, comment.end(), &fields,
                                  nlohmann::json::input_format_t::json, false);
    } catch (const std::system_error&) {
        return {};
    }
    return found;
}

QString KeptGames::recordGame(int level) const {
    return folder_ + QStringLiteral("/record-%1.sim").arg(level);
}

}  // namespace zidolom
