// A state's strings hashed as the text they stand for: escapes decoded and
// surrogate pairs joined, so that every spelling of a text is one value.
#include "script/canonical_json_hash.h"

#include <algorithm>
#include <utility>

#include "script/canonical_json_parts.h"

namespace zidolom::script {

using namespace canonical;

// A string's plain bytes, the bulk of a long state, go in one loop.
std::size_t CanonicalJsonHash::takeString(std::string_view bytes, std::size_t at,
                                          std::vector<Member>& members) {
    if (bytes[at] != '\\') flushSurrogate();
    for (; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte == '"') {
            const std::uint64_t hash = mixed(mixed(text_ ^ kStringKind) + textLength_);
            readingKey_ ? keyEnded(hash) : valueEnded(hash, true, members);
            return at + 1;
        }
        if (byte == '\\') {
            stage_ = Stage::Escape;
            return at + 1;
        }
        if (byte < 0x20) {
            stage_ = Stage::Broken;
            return bytes.size();
        }
        stringByte(byte);
    }
    return at;
}

void CanonicalJsonHash::startString(bool key) {
    readingKey_ = key;
    text_ = kTextStart;
    textLength_ = 0;
    highSurrogate_.reset();
    stage_ = Stage::InString;
}

// A byte of the string as decoded; the outermost object's keys are kept as text.
void CanonicalJsonHash::stringByte(unsigned char byte) {
    text_ = (text_ ^ byte) * kTextPrime;
    ++textLength_;
    // One byte beyond the longest is enough to tell.
    if (readingKey_ && frames_.size() == 1 && name_.size() <= kLongestName) {
        name_ += static_cast<char>(byte);
    }
}

// A code point as UTF-8; a lone surrogate as the three bytes it would take.
void CanonicalJsonHash::codePoint(std::uint32_t point) {
    if (point < 0x80) return stringByte(static_cast<unsigned char>(point));
    if (point < 0x800) {
        stringByte(static_cast<unsigned char>(0xC0 | (point >> 6)));
    } else {
        if (point < 0x10000) {
            stringByte(static_cast<unsigned char>(0xE0 | (point >> 12)));
        } else {
            stringByte(static_cast<unsigned char>(0xF0 | (point >> 18)));
            stringByte(static_cast<unsigned char>(0x80 | ((point >> 12) & 0x3F)));
        }
        stringByte(static_cast<unsigned char>(0x80 | ((point >> 6) & 0x3F)));
    }
    stringByte(static_cast<unsigned char>(0x80 | (point & 0x3F)));
}

void CanonicalJsonHash::flushSurrogate() {
    if (highSurrogate_) codePoint(*std::exchange(highSurrogate_, std::nullopt));
}

void CanonicalJsonHash::escaped(char byte) {
    stage_ = Stage::InString;
    if (byte == 'u') {
        unit_ = 0;
        unitDigits_ = 0;
        stage_ = Stage::Unicode;
        return;
    }
    flushSurrogate();
    switch (byte) {
        case '"':
        case '\\':
        case '/':
            return stringByte(static_cast<unsigned char>(byte));
        case 'b':
            return stringByte('\b');
        case 'f':
            return stringByte('\f');
        case 'n':
            return stringByte('\n');
        case 'r':
            return stringByte('\r');
        case 't':
            return stringByte('\t');
        default:
            stage_ = Stage::Broken;
    }
}

// \uXXXX, where a high surrogate waits for the low one that may follow it.
void CanonicalJsonHash::unicodeDigit(char byte) {
    const int value = hexValue(byte);
    if (value < 0) {
        stage_ = Stage::Broken;
        return;
    }
    unit_ = unit_ * 16 + static_cast<std::uint32_t>(value);
    if (++unitDigits_ < 4) return;
    stage_ = Stage::InString;
    if (highSurrogate_ && isLowSurrogate(unit_)) {
        const std::uint32_t high = *std::exchange(highSurrogate_, std::nullopt);
        return codePoint(0x10000 + ((high - 0xD800) << 10) + (unit_ - 0xDC00));
    }
    flushSurrogate();
    if (isHighSurrogate(unit_))
        highSurrogate_ = unit_;
    else
        codePoint(unit_);
}

}  // namespace zidolom::script
