#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "simulator.h"

namespace zidolom {
namespace {

constexpr std::array kFields = {
    "intBallDX",     "intBallDY",     "intPaddleDir",    "intRows",           "intBlockIndex",
    "intLevel",      "lngScore",      "lngLevelScore",   "intBalls",          "intBallX",
    "intBallY",      "intBallSize",   "intBlockLeft",    "intBlockTop",       "intBlockHeight",
    "intBlockWidth", "intPaddleX",    "intPaddleY",      "intPaddleHeight",   "intPaddleWidth",
    "intFieldLeft",  "intFieldWidth", "rctTaskbar.left", "rctTaskbar.bottom",
};

// Numbers at and beside the edges of what fields hold, and of their types.
constexpr int64_t kTop16 = std::numeric_limits<int16_t>::max();
constexpr int64_t kTop32 = std::numeric_limits<int32_t>::max();
constexpr std::array<int64_t, 34> kEdges = {
    0,           1,          -1,          2,      3,          4,           5,         -4,   -5,
    6,           13,         14,          15,     40,         41,          280,       281,  282,
    1000,        1001,       2100,        2101,   272,        3002,        -1931,     2758, kTop16,
    -kTop16 - 1, kTop16 + 1, -kTop16 - 2, kTop32, kTop32 - 1, -kTop32 - 1, kTop32 + 1};

// Writes random script lines: mostly well-formed commands with values in and
// out of range, now and then a line of junk.
class ScriptWriter {
  public:
    explicit ScriptWriter(uint32_t seed) : random_(seed) {}

    // Mostly the shipped pictures or modest ones, now and then the largest
    // `load` takes: their playfield is what a script's time goes on.
    std::string load() {
        const int roll = between(0, 19);
        if (roll < 10) return "load";
        const bool largest = roll == 19;
        return "load ball=" + std::to_string(between(1, largest ? 40 : 12)) +
               " block=" + size(largest ? 1000 : 60) + " paddle=" + size(largest ? 1000 : 60);
    }

    std::string line() {
        const int roll = between(0, 99);
        if (roll < 30) return std::string("set ") + pick(kFields) + " " + std::to_string(value());
        if (roll < 48)
            return std::string("tick ") + (chance(50) ? "ball " : "paddle ") +
                   std::to_string(between(0, 400));
        if (roll < 62) {
            constexpr std::array<int, 7> kCodes = {37, 39, 13, 100, 102, 116, -1};
            return std::string("key ") + (chance(60) ? "down " : "up ") +
                   std::to_string(pick(kCodes));
        }
        if (roll < 70) return "rand " + draw() + " " + draw();
        if (roll < 78) {
            constexpr std::array kMenus = {"menu new-game", "menu level 0", "menu level 2",
                                           "menu high-score", "menu sound"};
            return pick(kMenus);
        }
        if (roll < 83)
            return std::string("element ") + (chance(50) ? "ball " : "paddle ") +
                   std::to_string(value()) + " " + std::to_string(value());
        if (roll < 88)
            return "brick " + std::to_string(between(0, 281)) + (chance(50) ? " show" : " hide");
        if (roll < 91) return "stamp " + std::to_string(value()) + " " + std::to_string(value());
        if (roll < 94) return "state";
        if (roll < 96) return chance(50) ? "store 1 " + std::to_string(value()) : "answer  Ana ";
        return junk();
    }

  private:
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    bool chance(int percent) { return between(0, 99) < percent; }

    template <typename Items>
    typename Items::value_type pick(const Items& items) {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }

    int64_t value() {
        const int roll = between(0, 4);
        if (roll < 2) return pick(kEdges);
        if (roll == 2) return between(-10, 30);
        if (roll == 3) return between(-3000, 3000);
        return between(-32768, 32767);
    }

    std::string size(int largest) {
        return std::to_string(between(1, largest)) + "x" + std::to_string(between(1, largest));
    }

    std::string draw() { return std::to_string(between(0, 999) / 1000.0).substr(0, 5); }

    std::string junk() {
        std::string text;
        const int length = between(1, 40);
        for (int i = 0; i < length; ++i) text += static_cast<char>(between(1, 255));
        return text;
    }

    std::mt19937 random_;
};

// Any script of commands leaves the simulator standing: a line it cannot carry
// out is refused with a ScriptError, and a value `set` takes is the value the
// state shows. The script being played is kept in last_random_script.sim, so
// a crash leaves its reproducer behind.
TEST(RandomScriptsTest, EveryLineIsCarriedOutOrRefusedNeverACrash) {
    constexpr int kScripts = 1500;
    constexpr int kLines = 40;
    std::map<std::string, int> takenSets;
    for (int number = 0; number < kScripts; ++number) {
        ScriptWriter writer(static_cast<uint32_t>(number));
        // Served at once, so the ticks that follow fly the ball into the wall.
        std::vector<std::string> lines{writer.load(), "rand 0.7 0.2", "key down 13"};
        for (int i = 0; i < kLines; ++i) lines.push_back(writer.line());
        std::string script;
        for (const std::string& line : lines) script += line + "\n";
        std::ofstream("last_random_script.sim") << script;

        Simulator simulator;
        for (const std::string& line : lines) {
            std::string out;
            try {
                simulator.run(line, out);
            } catch (const script::ScriptError&) {
                continue;
            } catch (const std::exception& error) {
                FAIL() << "script " << number << ": '" << line << "' threw " << error.what() << "\n"
                       << script;
            }
            if (line.rfind("set ", 0) != 0) continue;
            const auto space = line.find(' ', 4);
            std::string field = line.substr(4, space - 4);
            const std::string value = line.substr(space + 1);
            ++takenSets[field];
            if (field.rfind("rctTaskbar.", 0) == 0) field = field.substr(11);
            std::string state;
            simulator.run("state", state);
            ASSERT_NE(state.find("\"" + field + "\":" + value), std::string::npos)
                << "script " << number << ": " << line << "\n"
                << state;
        }
    }
    // Every field took values, so every field's values met the engine.
    for (const char* field : kFields) EXPECT_GT(takenSets[field], 0) << field;
}

}  // namespace
}  // namespace zidolom
