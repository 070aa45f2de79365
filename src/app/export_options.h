#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <optional>
#include <string>
#include <variant>

#include "export_request.h"
#include "session/play_mode.h"

namespace zidolom {

// The options that export a replay as a film and say where a replay starts
// and ends: --export FILE, --scale N, --from TIME and --to TIME (TIME in
// seconds, M:SS or H:MM:SS), read from the command line's parser.
class ExportOptions {
  public:
    ExportOptions();

    QList<QCommandLineOption> options() const { return {export_, scale_, from_, to_}; }
    bool exporting(const QCommandLineParser& parser) const { return parser.isSet(export_); }
    // Whether the options read ask for a film.
    bool exports() const { return exporting_; }
    // What is wrong in how they go with the others (--replay, --answers), if anything.
    std::optional<std::string> misuse(const QCommandLineParser& parser) const;
    // Reads their values; a value that says nothing they take is a mistake, told.
    std::optional<std::string> read(const QCommandLineParser& parser);
    // The replay to start where --from says, or the film to make of it; a
    // moment past the game's end (where the replay knows it) is a mistake, told.
    std::variant<PlayMode, ExportRequest, std::string> apply(ReplayedPlay replay,
                                                             bool overwrite) const;

  private:
    std::optional<std::string> readMoment(const QCommandLineParser& parser,
                                          const QCommandLineOption& option,
                                          std::optional<long long>& moment);
    std::optional<std::string> pastTheEnd(const ReplayedPlay& replay) const;

    QCommandLineOption export_;
    QCommandLineOption scale_;
    QCommandLineOption from_;
    QCommandLineOption to_;
    bool exporting_ = false;
    std::string file_;
    int scaleValue_ = 1;
    std::optional<long long> fromValue_;
    std::optional<long long> toValue_;
    // As they were typed, for a message.
    std::string fromText_;
    std::string toText_;
};

}  // namespace zidolom
