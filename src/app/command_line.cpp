#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "script/replay_script.h"
#include "script/script_error.h"
#include "session/recording_file.h"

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

// A file that holds something is written over only when the player says so.
bool holdsSomething(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) &&
           std::filesystem::file_size(path, error) > 0;
}

// A file is checked whole before the window opens and then read again as it
// plays; a script that comes through a pipe is checked as it plays.
std::variant<PlayMode, int> replayMode(const std::string& path) {
    if (std::filesystem::is_directory(path)) return mistake(path + ": is a directory");
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*in) return mistake(path + ": cannot be read: " + std::strerror(errno));
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        try {
            checkReplay(*in);
        } catch (const ScriptError& bad) {
            return mistake(path + ": " + bad.what());
        }
        if (in->bad()) return mistake(path + ": cannot be read: " + std::strerror(errno));
        in->clear();
        in->seekg(0);
    }
    PlayMode mode;
    mode.replay = std::move(in);
    mode.replayName = path;
    mode.answers = &std::cout;
    mode.errors = &std::cerr;
    return mode;
}

std::variant<PlayMode, int> recordMode(const std::string& path, bool overwrite) {
    if (!overwrite && holdsSomething(path)) {
        return mistake(path + " already holds something; add --overwrite to record over it");
    }
    PlayMode mode;
    mode.recording = std::make_unique<RecordingFile>(path, std::cerr);
    mode.heading = "Zidolom " ZIDOLOM_VERSION
                   " game, recorded by zidolom --record. Replay it with zidolom-sim < FILE "
                   "or zidolom --replay FILE.";
    return mode;
}

}  // namespace

std::variant<PlayMode, int> readCommandLine(int argc, char* argv[]) {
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

    if (!parser.parse(QCoreApplication::arguments())) {
        return optionMistake(parser.errorText().toStdString());
    }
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
                             parser.positionalArguments().first().toStdString() + "'");
    }
    if (parser.isSet(record) && parser.isSet(replay)) {
        return optionMistake("--record and --replay cannot be used together");
    }
    if (parser.isSet(overwrite) && !parser.isSet(record)) {
        return optionMistake("--overwrite goes with --record");
    }
    if (parser.isSet(replay)) return replayMode(parser.value(replay).toStdString());
    if (parser.isSet(record)) {
        return recordMode(parser.value(record).toStdString(), parser.isSet(overwrite));
    }
    return PlayMode{};
}

}  // namespace zidolom
