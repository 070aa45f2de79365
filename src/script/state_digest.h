#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/canonical_json_hash.h"

namespace zidolom::script {

// A state line's JSON object read field by field, keeping only each field's
// name and a hash of its value as a JSON value (CanonicalJsonHash), so that
// the state a recording closes on can be held against the replay's own in
// little memory however long its lists of cues and messages grew. The text
// may come in pieces.
class StateDigest {
  public:
    // Reads the JSON of a whole state line.
    static StateDigest of(std::string_view json);

    void feed(std::string_view bytes);
    // Whether what was fed is one JSON object, with nothing after it.
    bool complete() const { return json_.complete() && fields_.size() <= kMostFields; }

    // The first field, in this state's order, whose value differs in the
    // other or that one of them lacks; nothing when they match. A field
    // given twice, or holding an object that gives a key twice, differs.
    std::optional<std::string> firstDifference(const StateDigest& other) const;

    friend bool operator==(const StateDigest& a, const StateDigest& b) {
        return a.complete() == b.complete() && !a.firstDifference(b);
    }

  private:
    using Field = CanonicalJsonHash::Member;

    // A state has a few dozen fields; anything beyond is no state.
    static constexpr std::size_t kMostFields = 64;

    const Field* field(std::string_view name) const;

    CanonicalJsonHash json_;
    std::vector<Field> fields_;
};

}  // namespace zidolom::script
