// A state's numbers hashed as the exact decimals they stand for, whatever
// their spelling, and its literals true, false and null.
#include "script/canonical_json_hash.h"

#include <algorithm>
#include <utility>

#include "script/canonical_json_parts.h"

namespace zidolom::script {

using namespace canonical;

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
