#include "script/canonical_json_hash.h"

#include <algorithm>
#include <utility>

#include "script/canonical_json_parts.h"

namespace zidolom::script {

using namespace canonical;

void CanonicalJsonHash::feed(std::string_view bytes, std::vector<Member>& members) {
    std::size_t at = 0;
    while (at < bytes.size() && stage_ != Stage::Broken) {
        if (stage_ == Stage::InString) {
            at = takeString(bytes, at, members);
        } else {
            take(bytes[at++], members);
        }
    }
}

void CanonicalJsonHash::take(char byte, std::vector<Member>& members) {
    switch (stage_) {
        case Stage::Start:
            if (byte == '{')
                open(true);
            else if (!isBlank(byte))
                stage_ = Stage::Broken;
            return;
        case Stage::Value:
        case Stage::ValueOrEnd:
            if (stage_ == Stage::ValueOrEnd && byte == ']') return close(byte, members);
            return startValue(byte);
        case Stage::Key:
        case Stage::KeyOrEnd:
            if (isBlank(byte)) return;
            if (byte == '"') return startString(true);
            if (stage_ == Stage::KeyOrEnd && byte == '}') return close(byte, members);
            stage_ = Stage::Broken;
            return;
        case Stage::Colon:
            if (byte == ':')
                stage_ = Stage::Value;
            else if (!isBlank(byte))
                stage_ = Stage::Broken;
            return;
        case Stage::AfterValue:
            return afterValue(byte, members);
        case Stage::Escape:
            return escaped(byte);
        case Stage::Unicode:
            return unicodeDigit(byte);
        case Stage::Literal:
            return literalByte(byte, members);
        case Stage::Number:
            return numberByte(byte, members);
        case Stage::Done:
            if (!isBlank(byte)) stage_ = Stage::Broken;
            return;
        case Stage::InString:
        case Stage::Broken:
            return;
    }
}

void CanonicalJsonHash::startValue(char byte) {
    if (isBlank(byte)) return;
    switch (byte) {
        case '{':
            return open(true);
        case '[':
            return open(false);
        case '"':
            return startString(false);
        case 't':
            return startLiteral("true");
        case 'f':
            return startLiteral("false");
        case 'n':
            return startLiteral("null");
        default:
            if (byte == '-' || isDigit(byte)) return startNumber(byte);
            stage_ = Stage::Broken;
    }
}

void CanonicalJsonHash::open(bool object) {
    if (frames_.size() == kDeepest) {
        stage_ = Stage::Broken;
        return;
    }
    frames_.push_back(
        {.object = object, .hash = object ? kObjectKind : kArrayKind, .keysFrom = keys_.size()});
    stage_ = object ? Stage::KeyOrEnd : Stage::ValueOrEnd;
}

void CanonicalJsonHash::close(char byte, std::vector<Member>& members) {
    const Frame frame = frames_.back();
    if (byte != (frame.object ? '}' : ']')) {
        stage_ = Stage::Broken;
        return;
    }
    frames_.pop_back();
    keys_.resize(frame.keysFrom);
    valueEnded(mixed(frame.hash ^ mixed(frame.count)), frame.sound, members);
}

void CanonicalJsonHash::afterValue(char byte, std::vector<Member>& members) {
    if (isBlank(byte)) return;
    if (byte == ',') {
        stage_ = frames_.back().object ? Stage::Key : Stage::Value;
    } else if (byte == '}' || byte == ']') {
        close(byte, members);
    } else {
        stage_ = Stage::Broken;
    }
}

// An array's hash follows its values in order; an object's adds its
// members' hashes, so that their order does not count.
void CanonicalJsonHash::valueEnded(std::uint64_t hash, bool sound, std::vector<Member>& members) {
    if (frames_.empty()) {
        stage_ = Stage::Done;
        return;
    }
    Frame& frame = frames_.back();
    if (frame.object) {
        frame.hash += mixed(mixed(frame.key) ^ hash);
        if (frames_.size() == 1) {
            members.push_back({std::exchange(name_, {}), hash, sound && frame.keySound});
        }
    } else {
        frame.hash = mixed(frame.hash + hash);
    }
    ++frame.count;
    frame.sound = frame.sound && sound;
    stage_ = Stage::AfterValue;
}

void CanonicalJsonHash::keyEnded(std::uint64_t hash) {
    Frame& frame = frames_.back();
    const auto from = keys_.begin() + static_cast<std::ptrdiff_t>(frame.keysFrom);
    if (keys_.size() - frame.keysFrom == kMostKeys || name_.size() > kLongestName) {
        stage_ = Stage::Broken;
        return;
    }
    frame.keySound = std::find(from, keys_.end(), hash) == keys_.end();
    frame.sound = frame.sound && frame.keySound;
    frame.key = hash;
    keys_.push_back(hash);
    stage_ = Stage::Colon;
}

}  // namespace zidolom::script
