#include "export_options.h"

#include "session/play_time.h"

namespace zidolom {

namespace {

constexpr int kLargestScale = 4;

// The bytes of an option's value, as the command line gave them (see command_line.cpp).
std::string bytesOf(const QString& value) {
    return value.toLatin1().toStdString();
}

std::string optionText(const QCommandLineOption& option) {
    return "--" + option.names().first().toStdString();
}

}  // namespace

ExportOptions::ExportOptions()
    : export_(QStringLiteral("export"),
              QStringLiteral("Exports the replayed game into <file>, a film without a window: "
                             ".mp4 (H.264 and AAC), .webm (VP9 and Opus) or .gif."),
              QStringLiteral("file")),
      scale_(QStringLiteral("scale"),
             QStringLiteral("Shows each pixel of the window <n> times wider and higher in the "
                            "film, 1 to 4 (1 when not given)."),
             QStringLiteral("n")),
      from_(QStringLiteral("from"),
            QStringLiteral("Starts the replay, or the film, at <time> of play: seconds, M:SS "
                           "or H:MM:SS."),
            QStringLiteral("time")),
      to_(QStringLiteral("to"),
          QStringLiteral("Ends the film at <time> of play (the game's end when not given)."),
          QStringLiteral("time")) {}

std::optional<std::string> ExportOptions::misuse(const QCommandLineParser& parser) const {
    const bool replaying = parser.isSet(QStringLiteral("replay"));
    if (parser.isSet(export_) && !replaying) return "--export goes with --replay";
    if (parser.isSet(from_) && !replaying) return "--from goes with --replay";
    for (const QCommandLineOption* option : {&scale_, &to_}) {
        if (parser.isSet(*option) && !parser.isSet(export_)) {
            return optionText(*option) + " goes with --export";
        }
    }
    if (parser.isSet(export_) && parser.isSet(QStringLiteral("answers"))) {
        return "--answers goes with a replay in the window, not with --export";
    }
    return std::nullopt;
}

std::optional<std::string> ExportOptions::read(const QCommandLineParser& parser) {
    exporting_ = parser.isSet(export_);
    file_ = bytesOf(parser.value(export_));
    if (parser.isSet(scale_)) {
        const std::string scale = bytesOf(parser.value(scale_));
        if (scale.size() != 1 || scale[0] < '1' || scale[0] > '0' + kLargestScale) {
            return "--scale takes a whole number from 1 to " + std::to_string(kLargestScale) +
                   ", not '" + scale + "'";
        }
        scaleValue_ = scale[0] - '0';
    }
    if (auto mistake = readMoment(parser, from_, fromValue_)) return mistake;
    if (auto mistake = readMoment(parser, to_, toValue_)) return mistake;
    fromText_ = bytesOf(parser.value(from_));
    toText_ = bytesOf(parser.value(to_));
    if (fromValue_ && toValue_ && *fromValue_ >= *toValue_) {
        return "--from " + fromText_ + " is not before --to " + toText_;
    }
    return std::nullopt;
}

std::optional<std::string> ExportOptions::readMoment(const QCommandLineParser& parser,
                                                     const QCommandLineOption& option,
                                                     std::optional<long long>& moment) {
    if (!parser.isSet(option)) return std::nullopt;
    const std::string text = bytesOf(parser.value(option));
    moment = readPlayTime(text);
    if (moment) return std::nullopt;
    return optionText(option) +
           " takes a time of play, as seconds (90), M:SS (1:30) or H:MM:SS, "
           "not '" +
           text + "'";
}

std::optional<std::string> ExportOptions::pastTheEnd(const ReplayedPlay& replay) const {
    if (!replay.length) return std::nullopt;
    const std::string end = " lies past the game's end (" + playClock(*replay.length) + ")";
    // A film starting at the game's end would hold nothing.
    const long long lastStart = exporting_ ? *replay.length - 1 : *replay.length;
    if (fromValue_ && *fromValue_ > lastStart) return "--from " + fromText_ + end;
    if (toValue_ && *toValue_ > *replay.length) return "--to " + toText_ + end;
    return std::nullopt;
}

std::variant<PlayMode, ExportRequest, std::string> ExportOptions::apply(ReplayedPlay replay,
                                                                        bool overwrite) const {
    if (auto mistake = pastTheEnd(replay)) return *mistake;
    if (!exporting_) {
        replay.from = fromValue_;
        return PlayMode(std::move(replay));
    }
    ExportRequest request;
    request.replay = std::move(replay);
    request.file = file_;
    request.scale = scaleValue_;
    request.from = fromValue_.value_or(0);
    request.to = toValue_;
    request.overwrite = overwrite;
    return request;
}

}  // namespace zidolom
