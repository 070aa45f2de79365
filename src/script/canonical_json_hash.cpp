#include "script/canonical_json_hash.h"

#include <algorithm>
#include <utility>

namespace zidolom::script {

namespace {

constexpr std::uint64_t kTextStart = 14695981039346656037ull;
constexpr std::uint64_t kTextPrime = 1099511628211ull;
// Each kind of value starts from its own number, so that 1, "1" and [1] differ.
constexpr std::uint64_t kStringKind = 0x5354524eull;
constexpr std::uint64_t kNumberKind = 0x4e554d42ull;
constexpr std::uint64_t kArrayKind = 0x41525259ull;
constexpr std::uint64_t kObjectKind = 0x4f424a54ull;
constexpr std::uint64_t kTrue = 0x54525545ull;
constexpr std::uint64_t kFalse = 0x46414c53ull;
constexpr std::uint64_t kNull = 0x4e554c4cull;
// Beyond this an exponent says nothing a state holds.
constexpr long long kLargestExponent = 1'000'000'000'000LL;

// splitmix64's finaliser: every bit of the input moves about half the output's.
std::uint64_t mixed(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

bool isBlank(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

int hexValue(char byte) {
    if (isDigit(byte)) return byte - '0';
    if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
    if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
    return -1;
}

bool isHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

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

void CanonicalJsonHash::startNumber(char byte) {
    stage_ = Stage::Number;
    part_ = NumberPart::Sign;
    negative_ = byte == '-';
    significant_ = false;
    digits_ = kTextStart;
    zerosHeld_ = 0;
    pointAt_ = 0;
    exponentNegative_ = false;
    exponent_ = 0;
    if (!negative_) firstDigit(byte);
}

void CanonicalJsonHash::firstDigit(char byte) {
    if (!isDigit(byte)) {
        stage_ = Stage::Broken;
        return;
    }
    part_ = byte == '0' ? NumberPart::Zero : NumberPart::Whole;
    digit(byte, true);
}

// JSON's grammar of a number, one byte at a time; the byte after its end is
// the next token's.
void CanonicalJsonHash::numberByte(char byte, std::vector<Member>& members) {
    const bool exponentMark = byte == 'e' || byte == 'E';
    switch (part_) {
        case NumberPart::Sign:
            return firstDigit(byte);
        case NumberPart::Zero:
        case NumberPart::Whole:
            if (part_ == NumberPart::Whole && isDigit(byte)) return digit(byte, true);
            if (byte == '.') {
                part_ = NumberPart::Dot;
            } else if (exponentMark) {
                part_ = NumberPart::Mark;
            } else {
                numberEnded(byte, members);
            }
            return;
        case NumberPart::Dot:
        case NumberPart::Fraction:
            if (isDigit(byte)) {
                part_ = NumberPart::Fraction;
                return digit(byte, false);
            }
            if (part_ == NumberPart::Fraction && exponentMark) {
                part_ = NumberPart::Mark;
            } else if (part_ == NumberPart::Fraction) {
                numberEnded(byte, members);
            } else {
                stage_ = Stage::Broken;
            }
            return;
        case NumberPart::Mark:
            if (byte == '+' || byte == '-') {
                exponentNegative_ = byte == '-';
                part_ = NumberPart::ExponentSign;
                return;
            }
            [[fallthrough]];
        case NumberPart::ExponentSign:
        case NumberPart::Exponent:
            if (isDigit(byte) && exponent_ < kLargestExponent) {
                part_ = NumberPart::Exponent;
                exponent_ = exponent_ * 10 + (byte - '0');
            } else if (part_ == NumberPart::Exponent && !isDigit(byte)) {
                numberEnded(byte, members);
            } else {
                stage_ = Stage::Broken;
            }
            return;
    }
}

void CanonicalJsonHash::numberEnded(char byte, std::vector<Member>& members) {
    valueEnded(numberHash(), true, members);
    afterValue(byte, members);
}

// A number is 0.DIGITS times ten to pointAt_, DIGITS starting at the first
// digit that is no zero: leading and trailing zeros drop out.
void CanonicalJsonHash::digit(char byte, bool whole) {
    if (!significant_ && byte == '0') {
        if (!whole) --pointAt_;
        return;
    }
    if (whole) ++pointAt_;
    significantDigit(byte);
}

void CanonicalJsonHash::significantDigit(char byte) {
    significant_ = true;
    if (byte == '0') {
        ++zerosHeld_;
        return;
    }
    for (; zerosHeld_ > 0; --zerosHeld_) digits_ = (digits_ ^ '0') * kTextPrime;
    digits_ = (digits_ ^ static_cast<unsigned char>(byte)) * kTextPrime;
}

std::uint64_t CanonicalJsonHash::numberHash() const {
    // Zero is zero, whatever its sign or spelling.
    if (!significant_) return mixed(kNumberKind);
    const long long exponent = pointAt_ + (exponentNegative_ ? -exponent_ : exponent_);
    return mixed(mixed(mixed(kNumberKind ^ negative_) + digits_) +
                 static_cast<std::uint64_t>(exponent));
}

void CanonicalJsonHash::startLiteral(std::string_view literal) {
    literal_ = literal;
    literalAt_ = 1;
    stage_ = Stage::Literal;
}

void CanonicalJsonHash::literalByte(char byte, std::vector<Member>& members) {
    if (byte != literal_[literalAt_]) {
        stage_ = Stage::Broken;
        return;
    }
    if (++literalAt_ == literal_.size()) valueEnded(literalHash(), true, members);
}

std::uint64_t CanonicalJsonHash::literalHash() const {
    if (literal_ == "true") return mixed(kTrue);
    if (literal_ == "false") return mixed(kFalse);
    return mixed(kNull);
}

}  // namespace zidolom::script
