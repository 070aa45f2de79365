#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "script/command_kinds.h"
#include "script/script_command.h"
#include "script/script_error.h"
#include "script/script_lines.h"

namespace zidolom {
namespace {

using namespace script;

struct Reading {
    const char* line;
    Command command;
};

TEST(ScriptCommand, ReadsEveryCommand) {
    // Parts left out get defaults: a bare load equals Load{}, and a tick without a count is one
    // tick. Tabs and runs of spaces separate plain arguments, but before a free text a single
    // space does, and further blanks belong to the value: "store 2  12 " stores " 12 " under 2.
    const Reading readings[] = {
        {"load", Load{}},
        {"load ball=8 block=20x10 paddle=40x7", Load{8, 20, 10, 40, 7}},
        {"set rctTaskbar.top 572", Set{"rctTaskbar.top", "572"}},
        {"element paddle -3 402", Element{false, -3, 402}},
        {"brick 281 hide", Brick{281, false}},
        {"stamp 233 354", Stamp{233, 354}},
        {"state", State{}},
        {"rand 0.7 0.2", Rand{{0.7f, 0.2f}}},
        {"rand .5 5e-1 0.", Rand{{0.5f, 0.5f, 0.0f}}},
        {"key up 102", Key{false, 102}},
        {"key down 0", Key{true, 0}},
        {"tick ball", Tick{GameClock::Ball, 1}},
        {"tick paddle 0", Tick{GameClock::Paddle, 0}},
        {"tick\tpaddle   100000000", Tick{GameClock::Paddle, kMaxTicks}},
        {"menu level 2", Menu{Menu::Level, 2}},
        {"menu new-game", Menu{Menu::NewGame}},
        {"menu high-score", Menu{Menu::HighScore}},
        {"menu sound", Menu{Menu::Sound}},
        // The value is the rest of the line, spaces kept.
        {"store 2  12 ", Store{"2", " 12 "}},
        {"store Igrač1", Store{"Igrač1", ""}},
        {"answer    Marko Marković   ", Answer{"   Marko Marković   "}},
        {"answer", Answer{""}},
        {"answer-cancel", AnswerCancel{}},
        {"answer-after", AnswerAfter{}},
        {"piece  Ana ", Piece{" Ana "}},
        // Without a value the key is gone; after one space it holds the rest.
        {"foreign-save 1 Igrač1", ForeignSave{1, "Igrač1", std::nullopt}},
        {"foreign-save 0 Igrač1 ", ForeignSave{0, "Igrač1", ""}},
        {"foreign-save 2 1  900 ", ForeignSave{2, "1", " 900 "}},
        {"settings", Settings{}},
        {"close 8580 -825", Close{8580, -825}},
    };
    for (const Reading& reading : readings) {
        EXPECT_EQ(parse(reading.line), reading.command) << reading.line;
    }
}

TEST(ScriptCommand, NamesWhatIsWrongWithALine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"jump", "unknown command 'jump'"},
        {"load ball=0", "expected a whole number from 1 to 40, got '0'"},
        {"load size=3", "unknown load option 'size=3'"},
        {"load block=31", "expected a size WxH, got '31'"},
        {"set intBalls", "'set' takes 2 arguments"},
        {"element ball 1", "'element' takes 3 arguments"},
        {"element wall 1 2", "expected 'ball' or 'paddle', got 'wall'"},
        {"brick 282 show", "expected a whole number from 0 to 281, got '282'"},
        {"brick 3 blink", "expected 'show' or 'hide', got 'blink'"},
        {"rand", "'rand' takes 1 arguments"},
        {"rand 1.0", "expected a draw in [0, 1), got '1.0'"},
        {"rand 0.5x", "expected a draw in [0, 1), got '0.5x'"},
        {"rand 0,7", "expected a draw in [0, 1), got '0,7'"},
        {"rand 0x0.8p0", "expected a draw in [0, 1), got '0x0.8p0'"},
        {"rand -0.5", "expected a draw in [0, 1), got '-0.5'"},
        {"rand 5e-", "expected a draw in [0, 1), got '5e-'"},
        {"rand .", "expected a draw in [0, 1), got '.'"},
        {"key down 40000", "expected a whole number from -32768 to 32767, got '40000'"},
        {"key press 13", "expected 'down' or 'up', got 'press'"},
        {"tick ball 100000001", "expected a whole number from 0 to 100000000"},
        {"tick wall", "expected 'ball' or 'paddle', got 'wall'"},
        {"tick ball 1 2", "'tick' takes 1 to 2 arguments"},
        {"menu level 7", "expected a whole number from 0 to 2, got '7'"},
        {"menu level", "'menu' takes 2 arguments"},
        {"menu sound on", "'menu' takes 1 arguments"},
        {"menu quit", "unknown menu command 'quit'"},
        {"store", "'store' takes a key and a value"},
        {"store  2 12", "'store' takes a key and a value"},
        {"answer-cancel now", "'answer-cancel' takes 0 arguments"},
        {"answer-after Ana", "'answer-after' takes 0 arguments"},
        {"foreign-save 1", "'foreign-save' takes a count of saves, a key and maybe a value"},
        {"foreign-save 1  1 900", "'foreign-save' takes a count of saves, a key and maybe a value"},
        {"foreign-save x 1 900", "expected a whole number from 0 to 1000, got 'x'"},
        {"close 8580", "'close' takes 2 arguments"},
    };
    for (const auto& [line, message] : mistakes) {
        try {
            parse(line);
            ADD_FAILURE() << "no error for " << line;
        } catch (const script::ScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos)
                << line << ": " << error.what();
        }
    }
}

TEST(ScriptCommand, OnlyLoadStoreAnswersSettingsAndCloseGoWithoutAGame) {
    for (const char* line : {"load", "store 0 1", "answer x", "answer-cancel", "settings",
                             "close 1 2", "piece x", "foreign-save 0 1 5"}) {
        EXPECT_FALSE(needsGame(parse(line))) << line;
    }
    // answer-after belongs here although answer and answer-cancel do not: it acts on the key, menu
    // or tick that follows it.
    for (const char* line :
         {"state", "rand 0.1", "key down 13", "tick ball", "menu sound", "set intBalls 1",
          "element ball 1 1", "brick 1 show", "stamp 1 1", "answer-after"}) {
        EXPECT_TRUE(needsGame(parse(line))) << line;
    }
}

// Each line's kinds, as its descriptor gives them to the script's rules and
// the runner: what no game writes, what only sets up the game's draws and
// store while a prompt is asked, what answers it, and what the player did.
TEST(ScriptCommand, EachLineIsOfItsKinds) {
    const std::pair<const char*, std::uint32_t> lines[] = {
        {"load", 0},
        {"set intBalls 1", kNeedsGame | kNotFromAGame},
        {"element ball 1 1", kNeedsGame | kNotFromAGame},
        {"brick 1 show", kNeedsGame | kNotFromAGame},
        {"stamp 1 1", kNeedsGame | kNotFromAGame},
        {"close 1 2", kNotFromAGame},
        {"state", kNeedsGame},
        {"rand 0.1", kNeedsGame | kSetsUpTheGame},
        {"store 0 1", kSetsUpTheGame},
        {"refuse-save 0 /a", kSetsUpTheGame},
        {"foreign-save 0 1 5", kSetsUpTheGame},
        {"answer x", kAnswersAPrompt},
        {"answer-cancel", kAnswersAPrompt},
        {"key down 13", kNeedsGame | kPlayersOwn},
        {"menu sound", kNeedsGame | kPlayersOwn},
        {"tick ball", kNeedsGame},
        {"answer-after", kNeedsGame},
        {"piece x", 0},
        {"settings", 0},
    };
    for (const auto& [line, kinds] : lines) {
        const Command command = parse(line);
        EXPECT_EQ(descriptor(command).kinds, kinds) << line;
        EXPECT_TRUE(std::string_view(line).starts_with(descriptor(command).word)) << line;
        const bool fromAGame = (kinds & kNotFromAGame) == 0;
        EXPECT_EQ(notFromAGame(command).empty(), fromAGame) << line;
    }
    EXPECT_EQ(descriptor(Command{RecordedState{}}).word, "");
}

// Every line the recorder writes reads back as the command it was written from.
TEST(ScriptLines, ReadBackAsTheCommandsTheyWereWrittenFrom) {
    // The texts hold leading, trailing and doubled spaces, tabs and a #, which would not survive
    // if the writer or the reader trimmed them or took the # for a comment. ForeignSave appears
    // without a value and with an empty one, because the two must stay apart and differ only by a
    // space at the end of the line.
    const Command written[] = {
        Load{},
        Load{8, 31, 23, 40, 6},
        State{},
        Rand{{0.7f, 0.2f, 0.0f}},
        Key{true, 37},
        Key{false, -1},
        Tick{GameClock::Ball, 1},
        Tick{GameClock::Paddle, 12345},
        Menu{Menu::NewGame},
        Menu{Menu::Level, 0},
        Menu{Menu::HighScore},
        Menu{Menu::Sound},
        Store{"Igrač0", "  Ana  Anić "},
        Store{"1", ""},
        Answer{"  Ivo Robot  "},
        Answer{"\tx#y"},
        AnswerCancel{},
        AnswerAfter{},
        Piece{" Ana\tA"},
        ForeignSave{3, "Igrač2", std::nullopt},
        ForeignSave{0, "Igrač2", ""},
        ForeignSave{1, "2", " 12 "},
    };
    for (const Command& command : written) {
        const std::string text = std::visit(
            [](const auto& c) -> std::string {
                // std::visit instantiates this for each kind of command, so a plain call would not
                // compile for a kind without a line overload. Such a kind gives an empty text
                // instead.
                if constexpr (requires { line(c); }) {
                    return line(c);
                } else {
                    return {};
                }
            },
            command);
        // Stops at a command that cannot be written, before the empty text reaches parse.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(parse(text), command) << text;
    }
}

// A game's draws are multiples of 2^-24 below 1; each must come back as the same float.
TEST(ScriptLines, DrawsComeBackAsTheSameFloat) {
    constexpr uint32_t kSteps = 1u << 24;
    // Starts with the ends of the range: zero, one step of 2^-24, and the largest draw, one step
    // below 1.
    std::vector<float> draws = {0.0f, 1.0f / kSteps, (kSteps - 1.0f) / kSteps, 0.7f, 0.2f};
    // Samples the 16777216 steps at a stride of 9973, which gives 1683 draws. Steps below 2^24
    // convert to float exactly, and dividing by a power of two adds no rounding, so the value is
    // the intended multiple.
    for (uint32_t step = 1; step < kSteps; step += 9973) {
        draws.push_back(static_cast<float>(step) / kSteps);
    }
    for (const float draw : draws) {
        const Command back = parse(line(Rand{{draw}}));
        const float read = std::get<Rand>(back).draws.at(0);
        // Compares the bytes, because == would accept -0 for 0.
        EXPECT_EQ(std::memcmp(&read, &draw, sizeof draw), 0) << line(Rand{{draw}});
    }
}

TEST(ScriptLines, AWrittenLineHoldsNoLineBreak) {
    EXPECT_TRUE(fitsOnALine("Ana\tAnić #1"));
    // If the break were let through, the text after it would stand as a command line of its own,
    // here one that sets intBalls.
    EXPECT_FALSE(fitsOnALine("Ana\nset intBalls 99"));
    EXPECT_FALSE(fitsOnALine("Ana\r"));
}

// A run was played when it holds a rand line, whether the lines are one line
// as it is written or the start of a kept file; a draw named elsewhere, as a
// stored value or a comment, is no serve.
TEST(ScriptLines, AServeIsARandLine) {
    const std::pair<std::string_view, bool> cases[] = {
        {"rand 0.5", true},
        {"load\ntick ball 100\nrand 0.25 0.75\nkey down 32", true},
        {"load\nkey down 32\nrand 0.1", true},
        {"", false},
        {"load\ntick ball 100\nstate", false},
        {"store last rand 0.5", false},
        {"load\n# rand 0.5", false},
        {"load\nanswer rand 0.5", false},
        {"randomly", false},
    };
    for (const auto& [lines, served] : cases) EXPECT_EQ(holdsAServe(lines), served) << lines;
}

// A refused save names the store's location, and the cause when the game knew
// it; a line with no cause, as older recordings hold, reads as an unknown one.
TEST(ScriptLines, ARefusedSaveKeepsItsCause) {
    using Refusal = SettingsStore::Refusal;
    // The cause word is optional and the location is the rest of the line, spaces included. A word
    // counts as a cause when a location follows it, which is why "busy" alone is a location.
    const std::pair<std::string, RefuseSave> lines[] = {
        {"refuse-save 0 /home/ana/.config/MALVINOR VORLO Zidolom.conf",
         RefuseSave{0, "/home/ana/.config/MALVINOR VORLO Zidolom.conf", Refusal::Unknown}},
        {"refuse-save 1 no-folder /home/ana/.config/MALVINOR VORLO Zidolom.conf",
         RefuseSave{1, "/home/ana/.config/MALVINOR VORLO Zidolom.conf", Refusal::FolderNotMade}},
        {"refuse-save 0 folder-read-only /a b", RefuseSave{0, "/a b", Refusal::FolderNotWritable}},
        {"refuse-save 0 file-read-only /a", RefuseSave{0, "/a", Refusal::FileNotWritable}},
        {"refuse-save 0 not-a-file /a", RefuseSave{0, "/a", Refusal::NotAFile}},
        {"refuse-save 0 disk-full /a", RefuseSave{0, "/a", Refusal::DiskFull}},
        {"refuse-save 2 busy memory:a", RefuseSave{2, "memory:a", Refusal::Busy}},
        // A cause word alone is the location.
        {"refuse-save 0 busy", RefuseSave{0, "busy", Refusal::Unknown}},
    };
    for (const auto& [text, refusal] : lines) {
        EXPECT_EQ(parse(text), Command{refusal}) << text;
        // An unknown cause is written as no word at all, so those lines come back unchanged too.
        EXPECT_EQ(line(refusal), text);
    }
}

}  // namespace
}  // namespace zidolom
