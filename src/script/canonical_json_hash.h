#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zidolom::script {

// Reads one JSON object as it streams, a piece at a time, and hashes each of
// its members' values as a value, not as it is spelled: blanks between
// tokens, a string's escapes (Te\u0161ko is Teško), a number's form (1, 1.0
// and 10e-1 are one number) and the order of an inner object's members make
// no difference. A key given twice in one object makes its value unequal to
// every other. Nothing of a value is kept but its hash: memory is bounded
// by the nesting and the keys of the objects still open, never by a value's
// length.
class CanonicalJsonHash {
  public:
    // A member of the outermost object, once its value is read whole. Its
    // key is read as a text (escapes decoded); not sound when the key was
    // given before in that object or its value holds a key given twice.
    struct Member {
        std::string name;
        std::uint64_t hash = 0;
        bool sound = true;
    };

    // Reads more of the text; the members whose values ended in it are added to members.
    void feed(std::string_view bytes, std::vector<Member>& members);
    // Whether what was fed is one JSON object, with nothing but blanks after it.
    bool complete() const { return stage_ == Stage::Done; }
    bool broken() const { return stage_ == Stage::Broken; }

  private:
    enum class Stage {
        Start,
        Value,
        ValueOrEnd,
        Key,
        KeyOrEnd,
        Colon,
        AfterValue,
        InString,
        Escape,
        Unicode,
        Literal,
        Number,
        Done,
        Broken
    };
    // Where a number's reading stands, as JSON's grammar steps through one.
    enum class NumberPart { Sign, Zero, Whole, Dot, Fraction, Mark, ExponentSign, Exponent };
    // An array or object still open.
    struct Frame {
        bool object = false;
        bool sound = true;
        std::uint64_t hash = 0;
        std::uint64_t count = 0;
        // Where this object's keys begin in keys_, and the key of the member being read.
        std::size_t keysFrom = 0;
        std::uint64_t key = 0;
        bool keySound = true;
    };
    // Deeper nesting or more keys than a state ever holds is no state.
    static constexpr std::size_t kDeepest = 32;
    static constexpr std::size_t kMostKeys = 256;
    static constexpr std::size_t kLongestName = 64;

    std::size_t takeString(std::string_view bytes, std::size_t at, std::vector<Member>& members);
    void take(char byte, std::vector<Member>& members);
    void startValue(char byte);
    void open(bool object);
    void close(char byte, std::vector<Member>& members);
    void afterValue(char byte, std::vector<Member>& members);
    void valueEnded(std::uint64_t hash, bool sound, std::vector<Member>& members);
    void keyEnded(std::uint64_t hash);
    void startString(bool key);
    void stringByte(unsigned char byte);
    void flushSurrogate();
    void codePoint(std::uint32_t point);
    void escaped(char byte);
    void unicodeDigit(char byte);
    void startNumber(char byte);
    void firstDigit(char byte);
    void numberByte(char byte, std::vector<Member>& members);
    void numberEnded(char byte, std::vector<Member>& members);
    void digit(char byte, bool whole);
    void significantDigit(char byte);
    std::uint64_t numberHash() const;
    void startLiteral(std::string_view literal);
    void literalByte(char byte, std::vector<Member>& members);
    std::uint64_t literalHash() const;

    Stage stage_ = Stage::Start;
    std::vector<Frame> frames_;
    std::vector<std::uint64_t> keys_;
    // The outermost object's key being read, decoded.
    std::string name_;

    // The string being read.
    bool readingKey_ = false;
    std::uint64_t text_ = 0;
    std::uint64_t textLength_ = 0;
    std::uint32_t unit_ = 0;
    int unitDigits_ = 0;
    std::optional<std::uint32_t> highSurrogate_;

    // The number being read: its sign, significant digits (hashed, with the
    // zeros after the last of them held back), and where its point stands.
    NumberPart part_ = NumberPart::Sign;
    bool negative_ = false;
    bool significant_ = false;
    std::uint64_t digits_ = 0;
    std::uint64_t zerosHeld_ = 0;
    long long pointAt_ = 0;
    bool exponentNegative_ = false;
    long long exponent_ = 0;

    // The literal being read (true, false, null) and how far.
    std::string_view literal_;
    std::size_t literalAt_ = 0;
};

}  // namespace zidolom::script
