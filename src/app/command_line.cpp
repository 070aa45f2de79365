#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>

#include "app/record_games.h"
#include "script/quoted_text.h"
#include "session/play_time.h"
#include "ui/version.h"

namespace zidolom {

namespace {

constexpr char kReplayRecord[] = "record:";
constexpr int kLargestScale = 4;

// The game's options, as the parser reads them.
struct GameOptions {
    GameOptions();

    QList<QCommandLineOption> all() const {
        return {help, version, record, overwrite, replay, games, noKeep, answers};
    }
    QList<QCommandLineOption> film() const { return {exportFile, scale, from, to}; }

    // Qt's own help option would also offer Qt's options, which the game does not take.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Displays this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays version information.")};
    QCommandLineOption record{QStringLiteral("record"),
                              QStringLiteral("Records the game into <file>."),
                              QStringLiteral("file")};
    QCommandLineOption overwrite{
        QStringLiteral("overwrite"),
        QStringLiteral("Lets --record write over a file that already holds something, and "
                       "--export replace a file.")};
    QCommandLineOption replay;
    QCommandLineOption games{QStringLiteral("games"),
                             QStringLiteral("Lists the games kept and the record games.")};
    QCommandLineOption noKeep{QStringLiteral("no-keep"),
                              QStringLiteral("Plays without keeping the game.")};
    // For tests that hold the window's replay to zidolom-sim's answers; a
    // player asks zidolom-sim, so --help does not offer it.
    QCommandLineOption answers{
        QStringLiteral("answers"),
        QStringLiteral(
            "Answers the replayed script's state and settings lines on standard output.")};
    QCommandLineOption exportFile{
        QStringLiteral("export"),
        QStringLiteral("Exports the replayed game into <file>, a film without a window: "
                       ".mp4 (H.264 and AAC), .webm (VP9 and Opus) or .gif."),
        QStringLiteral("file")};
    QCommandLineOption scale{
        QStringLiteral("scale"),
        QStringLiteral("Shows each pixel of the window <n> times wider and higher in the "
                       "film, 1 to 4 (1 when not given)."),
        QStringLiteral("n")};
    QCommandLineOption from{
        QStringLiteral("from"),
        QStringLiteral("Starts the replay, or the film, at <time> of play: seconds, M:SS "
                       "or H:MM:SS."),
        QStringLiteral("time")};
    QCommandLineOption to{
        QStringLiteral("to"),
        QStringLiteral("Ends the film at <time> of play (the game's end when not given)."),
        QStringLiteral("time")};
};

GameOptions::GameOptions()
    : replay(QStringLiteral("replay"),
             QStringLiteral("Replays the game recorded in <file>; 'last' replays the last game "
                            "kept, 'record:LEVEL' the record game of LEVEL (") +
                 QString::fromStdString(levelNames()) +
                 QStringLiteral("). While it plays, Left and Right jump 5 seconds back and "
                                "forward, Home goes to the start, Space pauses and resumes, + "
                                "(or =) and - double and halve the speed, End plays the rest "
                                "at once."),
             QStringLiteral("file")) {
    answers.setFlags(QCommandLineOption::HiddenFromHelp);
}

// A file name from the command line as the operating system gave it: the
// parser is handed each argument's bytes one per character (Latin-1), since
// Qt's own decoding would turn bytes that are no UTF-8 into U+FFFD and so name
// another file. Also gives the bytes of any argument or parser message back.
std::string localPath(const QString& argument) {
    return argument.toLatin1().toStdString();
}

// An option given twice would leave one of its values unheard.
std::optional<std::string> repeated(const QCommandLineParser& parser,
                                    const QList<QCommandLineOption>& options) {
    for (const QCommandLineOption& option : options) {
        const auto given =
            std::count_if(parser.optionNames().cbegin(), parser.optionNames().cend(),
                          [&option](const QString& name) { return option.names().contains(name); });
        if (given > 1) return "--" + option.names().last().toStdString() + " is given twice";
    }
    return std::nullopt;
}

std::string optionText(const QCommandLineOption& option) {
    return "--" + option.names().first().toStdString();
}

// The mistake in how the film's options go with the others (--replay, --answers), if any.
std::optional<std::string> filmMisuse(const QCommandLineParser& parser,
                                      const GameOptions& options) {
    const bool replaying = parser.isSet(options.replay);
    const bool exporting = parser.isSet(options.exportFile);
    if (exporting && !replaying) return "--export goes with --replay";
    if (parser.isSet(options.from) && !replaying) return "--from goes with --replay";
    for (const QCommandLineOption* option : {&options.scale, &options.to}) {
        if (parser.isSet(*option) && !exporting) return optionText(*option) + " goes with --export";
    }
    if (exporting && parser.isSet(options.answers)) {
        return "--answers goes with a replay in the window, not with --export";
    }
    return std::nullopt;
}

// The mistake in how the options go together, if any.
std::optional<std::string> misuse(const QCommandLineParser& parser, const GameOptions& options) {
    const auto set = [&parser](const QCommandLineOption& option) { return parser.isSet(option); };
    if (!parser.positionalArguments().isEmpty()) {
        return "unexpected argument " +
               zidolom::script::quoted(localPath(parser.positionalArguments().first()));
    }
    if (auto twice = repeated(parser, options.all() + options.film())) return twice;
    if (set(options.games) &&
        parser.optionNames().count(options.games.names().first()) != parser.optionNames().size()) {
        return "--games lists the games and plays none: it goes alone";
    }
    if (set(options.record) && set(options.replay)) {
        return "--record and --replay cannot be used together";
    }
    if (set(options.overwrite) && !set(options.record) && !set(options.exportFile)) {
        return "--overwrite goes with --record or --export";
    }
    if (auto wrong = filmMisuse(parser, options)) return wrong;
    if (set(options.answers) && !set(options.replay)) return "--answers goes with --replay";
    if (set(options.noKeep) && (set(options.record) || set(options.replay))) {
        return "--no-keep goes without --record and --replay, which keep nothing";
    }
    return std::nullopt;
}

// A time of play --from or --to gives, or the mistake in it.
std::optional<std::string> readMoment(const QCommandLineParser& parser,
                                      const QCommandLineOption& option,
                                      std::optional<PlayMoment>& moment) {
    if (!parser.isSet(option)) return std::nullopt;
    const std::string text = localPath(parser.value(option));
    if (const auto ms = readPlayTime(text)) {
        moment = PlayMoment{*ms, text};
        return std::nullopt;
    }
    return optionText(option) +
           " takes a time of play, as seconds (90), M:SS (1:30) or H:MM:SS, "
           "not '" +
           text + "'";
}

// The film's options' values; a value that says nothing they take is a mistake.
std::variant<ExportOptions, std::string> filmAsked(const QCommandLineParser& parser,
                                                   const GameOptions& options) {
    ExportOptions film;
    if (parser.isSet(options.exportFile)) film.file = localPath(parser.value(options.exportFile));
    if (parser.isSet(options.scale)) {
        const std::string scale = localPath(parser.value(options.scale));
        if (scale.size() != 1 || scale[0] < '1' || scale[0] > '0' + kLargestScale) {
            return "--scale takes a whole number from 1 to " + std::to_string(kLargestScale) +
                   ", not '" + scale + "'";
        }
        film.scale = scale[0] - '0';
    }
    if (auto mistake = readMoment(parser, options.from, film.from)) return *mistake;
    if (auto mistake = readMoment(parser, options.to, film.to)) return *mistake;
    if (film.from && film.to && film.from->ms >= film.to->ms) {
        return "--from " + film.from->typed + " is not before --to " + film.to->typed;
    }
    return film;
}

// What the options ask for, once they go together.
CommandLine asked(const QCommandLineParser& parser, const GameOptions& options) {
    CommandLine asked;
    asked.overwrite = parser.isSet(options.overwrite);
    asked.answers = parser.isSet(options.answers);
    if (parser.isSet(options.games)) asked.asked = CommandLine::Asked::Games;
    if (parser.isSet(options.noKeep)) asked.asked = CommandLine::Asked::UnkeptPlay;
    if (parser.isSet(options.record)) {
        asked.asked = CommandLine::Asked::Record;
        asked.file = localPath(parser.value(options.record));
    }
    if (parser.isSet(options.replay)) {
        asked.asked = CommandLine::Asked::Replay;
        asked.file = localPath(parser.value(options.replay));
    }
    return asked;
}

// record:LEVEL names a level by its name or number.
std::optional<std::string> wrongRecordLevel(CommandLine& asked) {
    if (asked.asked != CommandLine::Asked::Replay || !asked.file.starts_with(kReplayRecord)) {
        return std::nullopt;
    }
    const std::string word = asked.file.substr(sizeof kReplayRecord - 1);
    asked.recordLevel = levelOfWord(word);
    if (asked.recordLevel) return std::nullopt;
    return "--replay record: takes " + levelNames() + ", " + levelNumbers() + ", not " +
           zidolom::script::quoted(word);
}

}  // namespace

std::variant<CommandLine, CommandLineMistake> readCommandLine(int argc, char* argv[]) {
    // Each argument's bytes, one per character, so file names keep every byte (see localPath).
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLatin1(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Zidolom, a brick-breaking game. A recording is a zidolom-sim script. "
                       "Each option is given at most once."));
    const GameOptions options;
    parser.addOptions(options.all());
    parser.addOptions(options.film());

    if (!parser.parse(arguments)) return CommandLineMistake{localPath(parser.errorText())};
    if (parser.isSet(options.help)) {
        CommandLine shown;
        shown.asked = CommandLine::Asked::Help;
        shown.helpText = parser.helpText().toStdString();
        return shown;
    }
    if (parser.isSet(options.version)) {
        CommandLine shown;
        shown.asked = CommandLine::Asked::Version;
        return shown;
    }
    if (const auto wrong = misuse(parser, options)) return CommandLineMistake{*wrong};
    auto film = filmAsked(parser, options);
    if (const auto* wrong = std::get_if<std::string>(&film)) {
        return CommandLineMistake{*wrong, false};
    }
    CommandLine read = asked(parser, options);
    if (const auto wrong = wrongRecordLevel(read)) return CommandLineMistake{*wrong};
    read.film = std::move(std::get<ExportOptions>(film));
    return read;
}

}  // namespace zidolom
