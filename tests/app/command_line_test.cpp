// The command line read into a plain value: what it asks, or the mistake in
// it, which the reader leaves to the acting side to tell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"
#include "export_options.h"

namespace zidolom {
namespace {

std::variant<CommandLine, CommandLineMistake> read(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "zidolom");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return readCommandLine(static_cast<int>(argv.size()), argv.data());
}

struct MistakeCase {
    std::vector<std::string> arguments;
    std::string what;
    bool pointsToHelp;
};

TEST(CommandLineTest, AMistakeIsGivenBackAndNothingIsTold) {
    const std::vector<MistakeCase> cases = {
        {{"--bogus"}, "Unknown option 'bogus'.", true},
        {{"--export", "f.mp4"}, "--export goes with --replay", true},
        {{"--replay", "g", "--scale", "2"}, "--scale goes with --export", true},
        {{"--replay", "g", "--export", "f.mp4", "--answers"},
         "--answers goes with a replay in the window, not with --export",
         true},
        {{"--replay", "record:nine"},
         "--replay record: takes Lako, Normalno, Teško, 0, 1 or 2, not 'nine'",
         true},
        {{"--replay", "g", "--export", "f.mp4", "--scale", "5"},
         "--scale takes a whole number from 1 to 4, not '5'",
         false},
        {{"--replay", "g", "--from", "1:5"},
         "--from takes a time of play, as seconds (90), M:SS (1:30) or H:MM:SS, not '1:5'",
         false},
        {{"--replay", "g", "--export", "f.mp4", "--from", "4", "--to", "0:03"},
         "--from 4 is not before --to 0:03",
         false},
    };
    for (const MistakeCase& wrong : cases) {
        testing::internal::CaptureStderr();
        const auto asked = read(wrong.arguments);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << wrong.arguments.front();
        ASSERT_TRUE(std::holds_alternative<CommandLineMistake>(asked)) << wrong.arguments.front();
        const auto& mistake = std::get<CommandLineMistake>(asked);
        EXPECT_EQ(mistake.what, wrong.what);
        EXPECT_EQ(mistake.pointsToHelp, wrong.pointsToHelp) << mistake.what;
    }
}

TEST(CommandLineTest, TheFilmsOptionsAreReadAsTheyWereTyped) {
    const auto asked = read({"--replay", "game.sim", "--export", "film.mp4", "--scale", "3",
                             "--from", "90", "--to", "2:00"});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(asked));
    const ExportOptions& film = std::get<CommandLine>(asked).film;
    EXPECT_EQ(film.file, "film.mp4");
    EXPECT_EQ(film.scale, 3);
    ASSERT_TRUE(film.from && film.to);
    EXPECT_EQ(film.from->ms, 90'000);
    EXPECT_EQ(film.from->typed, "90");
    EXPECT_EQ(film.to->ms, 120'000);
    EXPECT_EQ(film.to->typed, "2:00");

    const auto replay = read({"--replay", "game.sim"});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(replay));
    const ExportOptions& none = std::get<CommandLine>(replay).film;
    EXPECT_FALSE(none.file || none.from || none.to);
    EXPECT_EQ(none.scale, 1);
}

struct EndCase {
    std::optional<long long> from;
    std::optional<long long> to;
    bool film;
    std::optional<std::string> told;
};

// A replay may start at the game's very end; a film, which would hold nothing, may not.
TEST(CommandLineTest, AMomentPastTheGamesEndIsToldOnce) {
    const long long length = 6'000;
    const std::vector<EndCase> cases = {
        {5'999, std::nullopt, true, std::nullopt},
        {6'000, std::nullopt, true, "--from T lies past the game's end (0:06)"},
        {6'000, std::nullopt, false, std::nullopt},
        {6'001, std::nullopt, false, "--from T lies past the game's end (0:06)"},
        {std::nullopt, 6'000, true, std::nullopt},
        {std::nullopt, 6'001, true, "--to T lies past the game's end (0:06)"},
        {7'000, 8'000, true, "--from T lies past the game's end (0:06)"},
    };
    const auto moment = [](std::optional<long long> ms) {
        return ms ? std::optional(PlayMoment{*ms, "T"}) : std::nullopt;
    };
    for (const EndCase& end : cases) {
        EXPECT_EQ(pastTheEnd(moment(end.from), moment(end.to), length, end.film), end.told)
            << end.from.value_or(-1) << " " << end.to.value_or(-1) << " " << end.film;
    }
}

}  // namespace
}  // namespace zidolom
