#pragma once

// What the parts of a state's canonical hash share: the hashes' constants and
// the bytes' classes.
#include <cstdint>

namespace zidolom::script::canonical {

inline constexpr std::uint64_t kTextStart = 14695981039346656037ull;
inline constexpr std::uint64_t kTextPrime = 1099511628211ull;
// Each kind of value starts from its own number, so that 1, "1" and [1] differ.
inline constexpr std::uint64_t kStringKind = 0x5354524eull;
inline constexpr std::uint64_t kNumberKind = 0x4e554d42ull;
inline constexpr std::uint64_t kArrayKind = 0x41525259ull;
inline constexpr std::uint64_t kObjectKind = 0x4f424a54ull;
inline constexpr std::uint64_t kTrue = 0x54525545ull;
inline constexpr std::uint64_t kFalse = 0x46414c53ull;
inline constexpr std::uint64_t kNull = 0x4e554c4cull;
// Beyond this an exponent says nothing a state holds.
inline constexpr long long kLargestExponent = 1'000'000'000'000LL;

// splitmix64's finaliser: every bit of the input moves about half the output's.
inline std::uint64_t mixed(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

inline bool isBlank(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

inline bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

inline int hexValue(char byte) {
    if (isDigit(byte)) return byte - '0';
    if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
    if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
    return -1;
}

inline bool isHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

inline bool isLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace zidolom::script::canonical
