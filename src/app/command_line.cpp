#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <filesystem>
#include <iostream>

#include "script/replay_script.h"
#include "script/script_error.h"
#include "session/recording_file.h"
#include "system/script_stream.h"

namespace zidolom {

namespace {

constexpr int kMistake = 2;

int mistake(const std::string& what) {
    std::cerr << "zidolom: " << what << std::endl;
    return kMistake;
}

int optionMistake(const std::string& what) {
    std::cerr << "zidolom: " << what << "\nTry 'zidolom --help' for more information." << std::endl;
    return kMistake;
}

// A file name from the command line as the operating system gave it: the
// parser is handed each argument's bytes one per character (Latin-1), since
// Qt's own decoding would turn bytes that are no UTF-8 into U+FFFD and so name
// another file. Also gives the bytes of any argument or parser message back.
std::string localPath(const QString& argument) {
    return argument.toLatin1().toStdString();
}

// A file is checked whole before the window opens and then read again as it
// plays; a script that comes through a pipe is checked as it plays.
std::variant<PlayMode, int> replayMode(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        auto checked = openScript(path, std::cerr);
        if (const auto* refusal = std::get_if<std::string>(&checked)) return mistake(*refusal);
        ScriptStream& whole = *std::get<std::unique_ptr<ScriptStream>>(checked);
        try {
            checkReplay(whole);
        } catch (const ScriptError& bad) {
            return mistake(path + ": " + bad.what());
        }
        if (whole.bad()) return mistake(path + ": cannot be read: " + whole.readError());
    }
    auto opened = openScript(path, std::cerr);
    if (const auto* refusal = std::get_if<std::string>(&opened)) return mistake(*refusal);
    PlayMode mode;
    mode.replay = std::move(std::get<std::unique_ptr<ScriptStream>>(opened));
    mode.replayName = path;
    mode.answers = &std::cout;
    mode.errors = &std::cerr;
    return mode;
}

std::variant<PlayMode, int> recordMode(const std::string& path, bool overwrite) {
    // Opened and locked here, before any window: a second game on the file is told at once.
    auto file = RecordingFile::open(path, overwrite, std::cerr);
    if (const auto* refusal = std::get_if<std::string>(&file)) return mistake(*refusal);
    PlayMode mode;
    mode.recording = std::move(std::get<std::unique_ptr<RecordingFile>>(file));
    mode.heading = "Zidolom " ZIDOLOM_VERSION
                   " game, recorded by zidolom --record. Replay it with zidolom-sim < FILE "
                   "or zidolom --replay FILE.";
    return mode;
}

}  // namespace

std::variant<PlayMode, int> readCommandLine(int argc, char* argv[]) {
    // Each argument's bytes, one per character, so file names keep every byte (see localPath).
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLatin1(argv[i]);
    // Only for the program's name and version: the window's application comes later.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zidolom"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZIDOLOM_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Zidolom, a brick-breaking game. A recording is a zidolom-sim script."));
    // Qt's own help option would also offer Qt's options, which the game does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption record(QStringLiteral("record"),
                                    QStringLiteral("Records the game into <file>."),
                                    QStringLiteral("file"));
    const QCommandLineOption overwrite(
        QStringLiteral("overwrite"),
        QStringLiteral("Lets --record write over a file that already holds something."));
    const QCommandLineOption replay(QStringLiteral("replay"),
                                    QStringLiteral("Replays the game recorded in <file>."),
                                    QStringLiteral("file"));
    parser.addOptions({record, overwrite, replay});

    if (!parser.parse(arguments)) return optionMistake(localPath(parser.errorText()));
    if (parser.isSet(help)) {
        std::cout << parser.helpText().toStdString() << std::flush;
        return 0;
    }
    if (parser.isSet(version)) {
        std::cout << "zidolom " ZIDOLOM_VERSION << std::endl;
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return optionMistake("unexpected argument '" +
                             localPath(parser.positionalArguments().first()) + "'");
    }
    if (parser.isSet(record) && parser.isSet(replay)) {
        return optionMistake("--record and --replay cannot be used together");
    }
    if (parser.isSet(overwrite) && !parser.isSet(record)) {
        return optionMistake("--overwrite goes with --record");
    }
    if (parser.isSet(replay)) return replayMode(localPath(parser.value(replay)));
    if (parser.isSet(record)) {
        return recordMode(localPath(parser.value(record)), parser.isSet(overwrite));
    }
    return PlayMode{};
}

}  // namespace zidolom
