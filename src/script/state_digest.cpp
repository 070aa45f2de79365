/*
 * Walks a JSON object byte by byte through a small state machine, so the text may be split
 * anywhere and no value is ever stored. The take method picks the stage and passes key starts to
 * startKey, value bytes to takeInValue and the byte that closes a value to endValue. Once broken,
 * a digest stays so and is never complete, though the fields read up to then remain.
 */
#include "script/state_digest.h"

namespace zidolom {

namespace {

// The start and prime of 64-bit FNV-1a; the multiplication is meant to wrap, which unsigned
// arithmetic allows.
constexpr std::uint64_t kHashStart = 14695981039346656037ull;
constexpr std::uint64_t kHashPrime = 1099511628211ull;

bool isBlank(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

}  // namespace

StateDigest StateDigest::of(std::string_view json) {
    StateDigest digest;
    digest.feed(json);
    return digest;
}

void StateDigest::feed(std::string_view bytes) {
    for (const char byte : bytes) {
        if (stage_ == Stage::Broken) return;
        take(byte);
    }
}

// The object's own syntax is followed closely; a value is only walked to its
// end (strings, brackets) and hashed as its bytes stand.
void StateDigest::take(char byte) {
    switch (stage_) {
        case Stage::Start:
            if (byte == '{')
                stage_ = Stage::FirstKey;
            else if (!isBlank(byte))
                stage_ = Stage::Broken;
            return;
        // Only here may the object close without a key: {} is complete, but {"a":1,} breaks, as
        // startKey takes nothing but a quote or a blank.
        case Stage::FirstKey:
            if (byte == '}')
                stage_ = Stage::Done;
            else
                startKey(byte);
            return;
        case Stage::NextKey:
            return startKey(byte);
        case Stage::Key:
            if (byte == '"')
                stage_ = Stage::AfterKey;
            else if (byte == '\\' || fields_.back().name.size() == kLongestName)
                stage_ = Stage::Broken;
            else
                fields_.back().name += byte;
            return;
        case Stage::AfterKey:
            if (byte == ':')
                stage_ = Stage::BeforeValue;
            else if (!isBlank(byte))
                stage_ = Stage::Broken;
            return;
        case Stage::BeforeValue:
            if (isBlank(byte)) return;
            stage_ = Stage::Value;
            return takeInValue(byte);
        case Stage::Value:
            return takeInValue(byte);
        case Stage::AfterValue:
            return endValue(byte);
        case Stage::Done:
            if (!isBlank(byte)) stage_ = Stage::Broken;
            return;
        case Stage::Broken:
            return;
    }
}

// In {"a":[1,2],"b":3} the comma after 1 is hashed because the depth is 1; the one after the
// bracket finds depth 0 and ends the value unhashed.
void StateDigest::takeInValue(char byte) {
    if (inString_) {
        if (escaped_)
            escaped_ = false;
        else if (byte == '\\')
            escaped_ = true;
        else if (byte == '"')
            inString_ = false;
    } else if (byte == '"') {
        inString_ = true;
    } else if (byte == '[' || byte == '{') {
        ++depth_;
    } else if (byte == ']' || byte == '}') {
        if (depth_ == 0) return endValue(byte);
        --depth_;
    } else if (depth_ == 0 && (byte == ',' || isBlank(byte))) {
        return endValue(byte);
    }
    Field& field = fields_.back();
    // Without the cast, a byte above 0x7F would be sign-extended where char is signed, and the
    // hash would depend on the platform.
    field.hash = (field.hash ^ static_cast<unsigned char>(byte)) * kHashPrime;
}

void StateDigest::endValue(char byte) {
    stage_ = Stage::AfterValue;
    if (byte == ',')
        stage_ = Stage::NextKey;
    else if (byte == '}')
        stage_ = Stage::Done;
    else if (!isBlank(byte))
        stage_ = Stage::Broken;
}

void StateDigest::startKey(char byte) {
    if (isBlank(byte)) return;
    if (byte != '"' || fields_.size() == kMostFields) {
        stage_ = Stage::Broken;
        return;
    }
    fields_.push_back({{}, kHashStart});
    stage_ = Stage::Key;
}

bool StateDigest::hasField(std::string_view name) const {
    for (const Field& field : fields_) {
        if (field.name == name) return true;
    }
    return false;
}

std::optional<std::string> StateDigest::firstDifference(const StateDigest& other) const {
    for (const Field& field : fields_) {
        bool same = false;
        // Name and hash must both match, at whatever position the other state has the field.
        for (const Field& theirs : other.fields_) same = same || theirs == field;
        if (!same) return field.name;
    }
    for (const Field& theirs : other.fields_) {
        if (!hasField(theirs.name)) return theirs.name;
    }
    return std::nullopt;
}

}  // namespace zidolom
