#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zidolom {

// A state line's JSON object read field by field, keeping only each field's
// name and a hash of its value as written, so that the state a recording
// closes on can be held against the replay's own in little memory however
// long its lists of cues and messages grew. The text may come in pieces.
class StateDigest {
  public:
    // Reads the JSON of a whole state line.
    static StateDigest of(std::string_view json);

    void feed(std::string_view bytes);
    // Whether what was fed is one JSON object, with nothing after it.
    bool complete() const { return stage_ == Stage::Done; }

    // The first field, in this state's order, whose value differs in the
    // other or that one of them lacks; nothing when they match.
    std::optional<std::string> firstDifference(const StateDigest& other) const;

    friend bool operator==(const StateDigest& a, const StateDigest& b) {
        return a.complete() == b.complete() && a.fields_ == b.fields_;
    }

  private:
    enum class Stage {
        Start,
        FirstKey,
        NextKey,
        Key,
        AfterKey,
        BeforeValue,
        Value,
        AfterValue,
        Done,
        Broken
    };
    struct Field {
        std::string name;
        std::uint64_t hash = 0;
        friend bool operator==(const Field&, const Field&) = default;
    };

    // A state has a few dozen short fields; anything beyond is no state.
    static constexpr std::size_t kMostFields = 64;
    static constexpr std::size_t kLongestName = 64;

    void take(char byte);
    void takeInValue(char byte);
    void startKey(char byte);
    void endValue(char byte);
    bool hasField(std::string_view name) const;

    Stage stage_ = Stage::Start;
    std::vector<Field> fields_;
    // Inside a value: how deep in brackets, and whether in a string just after a backslash.
    int depth_ = 0;
    bool inString_ = false;
    bool escaped_ = false;
};

}  // namespace zidolom
