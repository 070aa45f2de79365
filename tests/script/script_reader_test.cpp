#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "script/game_script_rules.h"
#include "script/script_error.h"
#include "script/script_reader.h"

namespace zidolom {
namespace {

std::string errorOf(void (*read)(const std::string&), const std::string& script) {
    try {
        read(script);
    } catch (const script::ScriptError& error) {
        return error.what();
    }
    return "no error";
}

// Reads a whole script as the game's replays do, by the rules of a game's script.
void readByTheRules(std::istream& in) {
    script::ScriptReader reader(in);
    script::GameScriptRules rules(script::GameScriptRules::Pictures::Shipped);
    while (const std::optional<script::ScriptLine> line = reader.next()) {
        try {
            rules.check(line->command);
        } catch (const script::ScriptError& error) {
            throw script::ScriptError(script::atLine(line->number, error.what()));
        }
    }
}

void readForReplay(const std::string& script) {
    std::istringstream in(script);
    readByTheRules(in);
}

std::vector<std::pair<int, std::string>> linesOf(std::istream& in) {
    script::ScriptReader reader(in);
    std::vector<std::pair<int, std::string>> seen;
    while (const std::optional<script::ScriptLine> line = reader.next()) {
        seen.emplace_back(line->number, line->text);
    }
    return seen;
}

TEST(ScriptReader, HandsOutCommandLinesWithTheirNumbers) {
    std::istringstream in(
        "# heading\r\n\n   \t\n  load\r\n\t# indented comment\n\ttick ball 3\n"
        "answer   two  spaces  \r\nstate");
    const std::vector<std::pair<int, std::string>> expected = {
        {4, "load"}, {6, "tick ball 3"}, {7, "answer   two  spaces  "}, {8, "state"}};
    EXPECT_EQ(linesOf(in), expected);
}

TEST(ScriptReader, AWholeScriptNamesItsFirstBadLine) {
    std::istringstream in("load\n# fine\nkey down 13\n");
    script::ScriptReader reader(in);
    ASSERT_TRUE(reader.next());
    const std::optional<script::ScriptLine> key = reader.next();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->number, 3);
    EXPECT_EQ(key->command, script::Command(script::Key{true, 13}));
    EXPECT_EQ(errorOf(readForReplay, "load\n\ntick ball x\nmenu level 9\n"),
              "line 3: expected a whole number from 0 to 100000000, got 'x'");
}

// An editor's byte-order mark is invisible: before the first line it is no part of the script.
TEST(ScriptReader, SkipsAByteOrderMarkBeforeTheFirstLineOnly) {
    std::istringstream marked("\xEF\xBB\xBFload\nstate\n");
    const std::vector<std::pair<int, std::string>> expected = {{1, "load"}, {2, "state"}};
    EXPECT_EQ(linesOf(marked), expected);
    EXPECT_EQ(errorOf(readForReplay, "\xEF\xBB\xBF# heading\nload\n"), "no error");
    EXPECT_EQ(
        errorOf(readForReplay, "load\n\xEF\xBB\xBFstate\n").rfind("line 2: unknown command", 0),
        0u);
}

TEST(ScriptReader, TakesALineOf65536BytesButNoLonger) {
    const std::string longest =
        "answer " + std::string(script::ScriptReader::kLongestLine - 7, 'x');
    // The longest line, ended by a line break or by the end of the script.
    for (const std::string& script : {"load\n" + longest + "\nstate\n", "load\n" + longest}) {
        std::istringstream in(script);
        const std::vector<std::pair<int, std::string>> seen = linesOf(in);
        ASSERT_GE(seen.size(), 2u);
        EXPECT_EQ(seen[1], std::make_pair(2, longest));
    }
    // One byte more is a bad line, even a carriage return, even at the very end.
    for (const std::string& script : {"load\n\n" + longest + "x\nstate\n",
                                      "load\n\n" + longest + "\r\n", "load\n\n" + longest + "x"}) {
        EXPECT_EQ(errorOf(readForReplay, script), "line 3: longer than 65536 bytes");
    }
}

// Endless NULs and no line break, as /dev/zero gives: refused once the bound
// is passed, or this test would never end.
TEST(ScriptReader, RefusesAnEndlessLineWithoutReadingIt) {
    class EndlessZeros : public std::streambuf {
      protected:
        int_type underflow() override {
            setg(zeros_, zeros_, zeros_ + sizeof zeros_);
            return 0;
        }

      private:
        char zeros_[4096] = {};
    } zeros;
    std::istream in(&zeros);
    std::string error = "no error";
    try {
        readByTheRules(in);
    } catch (const script::ScriptError& thrown) {
        error = thrown.what();
    }
    EXPECT_EQ(error, "line 1: longer than 65536 bytes");
}

// What a message quotes from a file shows its control bytes and junk escaped,
// never raw: they could clear or recolour the terminal, or hide text.
TEST(ScriptReader, QuotesControlBytesAndJunkEscaped) {
    // The first script needs its length, 5 + 2 + 5 = 12, because a plain literal would end at the
    // first NUL. Control characters are escaped, and so are bytes that cannot occur in UTF-8 and
    // the overlong, surrogate and cut-off sequences of the fifth row. Well-formed letters, an
    // emoji and a no-break space stay as they are. Of the 100 junk bytes in the last row 80 are
    // quoted, then an ellipsis.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("load\n\0\0jump\n", 12), "line 2: unknown command '\\x00\\x00jump'"},
        {"\x1b[2Jwipe\n", "line 1: unknown command '\\x1b[2Jwipe'"},
        {"key \x7f\xc2\x9b 13\n", "line 1: expected 'down' or 'up', got '\\x7f\\xc2\\x9b'"},
        {"key \xff\xfe 13\n", "line 1: expected 'down' or 'up', got '\\xff\\xfe'"},
        {"key \xc0\xaf\xed\xa0\x80\xe2\x82 1\n",
         "line 1: expected 'down' or 'up', got '\\xc0\\xaf\\xed\\xa0\\x80\\xe2\\x82'"},
        {"key ča€😀\xc2\xa0 1\n", "line 1: expected 'down' or 'up', got 'ča€😀\xc2\xa0'"},
        {"tick ball " + std::string(100, '\x80') + "\n",
         "line 1: expected a whole number from 0 to 100000000, got '" +
             [] {
                 std::string shown;
                 for (int i = 0; i < 80; ++i) shown += "\\x80";
                 return shown;
             }() +
             "…'"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_EQ(errorOf(readForReplay, script), message) << script;
    }
}

TEST(ReplayScript, RefusesWhatNoGameCanGiveNamingTheLine) {
    const std::pair<const char*, const char*> refused[] = {
        {"load\nset intBalls 9\n",
         "line 2: 'set' cannot come from a game, so it cannot be replayed"},
        {"load\n\nelement ball 1 1\n", "line 3: 'element' cannot come from a game"},
        {"load\nbrick 4 hide\n", "line 2: 'brick' cannot come from a game"},
        {"load\nstamp 1 1\n", "line 2: 'stamp' cannot come from a game"},
        {"close 8580 825\n", "line 1: 'close' cannot come from a game"},
        {"load ball=8\n", "line 1: the game replays only with its own pictures"},
        {"load\ntick ball\nload\n", "line 3: 'load' runs once"},
        {"store 0 5\nrand 0.5\nload\n", "line 2: 'load' must come first"},
        {"load\nmenu level 4\n", "line 2: expected a whole number from 0 to 2"},
    };
    for (const auto& [script, message] : refused) {
        const std::string error = errorOf(readForReplay, script);
        EXPECT_EQ(error.rfind(message, 0), 0u) << script << " gave: " << error;
    }
}

TEST(ReplayScript, TakesEveryPrefixOfAGame) {
    // Cut after any of its lines, this script must still be accepted, so a recording that stops
    // early can be replayed up to there. That covers the empty script and a state line with no
    // recorded state after it.
    const std::string game =
        "# heading\nstore 1 250\nstore Igrač1 Ana\nanswer-cancel\nload\ntick paddle 40\n"
        "key down 39\ntick paddle 3\nrand 0.7 0.2\nkey down 13\ntick ball 12\nmenu high-score\n"
        "answer Ivo\ntick ball 1\nsettings\nstate\n# {}\n";
    std::istringstream lines(game);
    std::string prefix;
    EXPECT_EQ(errorOf(readForReplay, prefix), "no error");
    for (std::string line; std::getline(lines, line);) {
        prefix += line + "\n";
        EXPECT_EQ(errorOf(readForReplay, prefix), "no error") << prefix;
    }
}

}  // namespace
}  // namespace zidolom

namespace zidolom {
namespace {

// A comment may be of any length: a long game's closing state is one.
TEST(ScriptReader, PassesACommentOfAnyLengthWithoutHoldingIt) {
    const std::string longComment = "# " + std::string(3 * script::ScriptReader::kLongestLine, 'x');
    for (const std::string& script :
         {"load\n" + longComment + "\nstate\n", "load\n  " + longComment + "\r\nstate",
          "load\nstate\n" + longComment + "\n", "load\nstate\n" + longComment}) {
        std::istringstream in(script);
        std::vector<std::string> seen;
        for (const auto& [number, text] : linesOf(in)) seen.push_back(text);
        EXPECT_EQ(seen, (std::vector<std::string>{"load", "state"}));
    }
}

// Just after a state line, a comment holding a JSON object is the state the
// recording wrote there, however long.
TEST(ScriptReader, HandsOutTheStateWrittenAfterAStateLine) {
    const std::string cues(2 * script::ScriptReader::kLongestLine, '1');
    const std::string shortState = R"({"lngScore":3,"cues":[]})";
    const std::string longState = R"({"lngScore":3,"cues":[)" + cues + "]}";
    const struct {
        std::string script;
        std::optional<std::string> recorded;
    } cases[] = {
        {"state\n# " + shortState + "\n", shortState},
        {"state\n  #" + shortState + "\r\n", shortState},
        {"state\n# " + longState + "\n", longState},
        {"state\n# " + longState, longState},
        {"state\n\n# " + shortState + "\n", std::nullopt},
        {"tick ball\n# " + shortState + "\n", std::nullopt},
        {"state\n# " + shortState + " and more\n", std::nullopt},
        {"state\n# " + longState.substr(0, longState.size() - 1) + "\n", std::nullopt},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.script + "\ntick paddle\n");
        script::ScriptReader reader(in);
        ASSERT_TRUE(reader.next());
        const std::optional<script::ScriptLine> line = reader.next();
        ASSERT_TRUE(line);
        const auto* recorded = std::get_if<script::RecordedState>(&line->command);
        if (!c.recorded) {
            EXPECT_EQ(line->command, script::Command(script::Tick{GameClock::Paddle, 1}));
            continue;
        }
        ASSERT_NE(recorded, nullptr) << c.script.substr(0, 40);
        EXPECT_EQ(line->number, 2);
        EXPECT_EQ(recorded->digest, script::StateDigest::of(*c.recorded));
    }
}

// A replay refuses what a piece cannot start, and pieces past the longest text,
// at the line that breaks the rule.
TEST(ReplayScript, RefusesPiecesAndAnswerAfterOutOfPlace) {
    // Sixteen pieces of 65000 bytes leave 8576 bytes for the line they start.
    const std::string piece = "piece " + std::string(65000, 'a') + "\n";
    std::string sixteen = "load\n";
    for (int i = 0; i < 16; ++i) sixteen += piece;
    const std::pair<std::string, std::string> refused[] = {
        {"load\npiece abc\nkey down 13\n",
         "line 3: 'piece' must come before a store, refuse-save, foreign-save or answer"},
        {sixteen + piece, "line 18: a text longer than 1048576 bytes"},
        {sixteen + "answer " + std::string(8577, 'b') + "\n",
         "line 18: a text longer than 1048576 bytes"},
        {"load\nanswer-after\ntick ball 2\n",
         "line 3: 'answer-after' must come just before a key, a menu or one tick"},
        {"load\nanswer-after\nrand 0.5\n",
         "line 3: 'answer-after' must come just before a key, a menu or one tick"},
    };
    for (const auto& [script, message] : refused) {
        EXPECT_EQ(errorOf(readForReplay, script), message) << script.substr(0, 30);
    }
    // A text of exactly the longest size is allowed, and the key k does not count towards it: 8576
    // bytes of value pass where 8577 bytes of answer were refused.
    EXPECT_EQ(errorOf(readForReplay, sixteen + "store k " + std::string(8576, 'b') + "\n"),
              "no error");
    // A tick without a count is one tick, so it may follow answer-after where "tick ball 2" may
    // not.
    EXPECT_EQ(errorOf(readForReplay, "load\nanswer-after\ntick ball\nanswer Ana\n"), "no error");
}

}  // namespace
}  // namespace zidolom
