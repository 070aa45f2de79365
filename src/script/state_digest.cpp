#include "script/state_digest.h"

#include <algorithm>

namespace zidolom::script {

StateDigest StateDigest::of(std::string_view json) {
    StateDigest digest;
    digest.feed(json);
    return digest;
}

// A field named again spoils the one before and is not kept twice.
void StateDigest::feed(std::string_view bytes) {
    if (fields_.size() > kMostFields) return;
    const std::size_t before = fields_.size();
    json_.feed(bytes, fields_);
    for (std::size_t at = before; at < fields_.size();) {
        const auto earlier =
            std::find_if(fields_.begin(), fields_.begin() + static_cast<std::ptrdiff_t>(at),
                         [&](const Field& field) { return field.name == fields_[at].name; });
        if (earlier == fields_.begin() + static_cast<std::ptrdiff_t>(at)) {
            ++at;
            continue;
        }
        earlier->sound = false;
        fields_.erase(fields_.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

const StateDigest::Field* StateDigest::field(std::string_view name) const {
    const auto found = std::find_if(fields_.begin(), fields_.end(),
                                    [&](const Field& field) { return field.name == name; });
    return found != fields_.end() ? &*found : nullptr;
}

std::optional<std::string> StateDigest::firstDifference(const StateDigest& other) const {
    for (const Field& ours : fields_) {
        const Field* theirs = other.field(ours.name);
        if (theirs == nullptr || theirs->hash != ours.hash || !theirs->sound || !ours.sound)
            return ours.name;
    }
    for (const Field& theirs : other.fields_) {
        if (field(theirs.name) == nullptr) return theirs.name;
    }
    return std::nullopt;
}

}  // namespace zidolom::script
