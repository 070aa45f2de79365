#pragma once

#include <optional>
#include <string>
#include <variant>

#include "app/export_options.h"

namespace zidolom {

// What the command line asks for, read and checked; nothing is done yet.
struct CommandLine {
    enum class Asked { Help, Version, Games, KeptPlay, UnkeptPlay, Record, Replay };
    Asked asked = Asked::KeptPlay;
    // --record's or --replay's file as the bytes it was typed with: for a
    // replay also "last", or "record:LEVEL" with its level below.
    std::string file;
    std::optional<int> recordLevel;
    bool overwrite = false;
    // A test's replay answers its script's state lines on standard output.
    bool answers = false;
    // Where a replay starts and ends, and the film to make of it.
    ExportOptions film;
    // What --help shows.
    std::string helpText;
};

// A mistake in the command line, for the acting side to tell; one in the
// options themselves (not in a value they take) points to --help.
struct CommandLineMistake {
    std::string what;
    bool pointsToHelp = true;
};

// Reads the command line: --record FILE (with --overwrite to write over a
// file that holds something), --replay FILE (or last, or record:LEVEL; with
// --from TIME it starts there; with --answers, a test's, its script's state
// lines are answered on standard output; with --export FILE, --scale N,
// --from and --to TIME it is made into a film), --games, --no-keep, --help
// and --version. Without --record, --replay or --no-keep the game is kept in
// the games folder. Gives what is asked, or the mistake, naming the option,
// and tells nothing. Qt's application names the program in the help text, so
// one exists while it reads.
std::variant<CommandLine, CommandLineMistake> readCommandLine(int argc, char* argv[]);

}  // namespace zidolom
