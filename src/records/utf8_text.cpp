/*
 * Counts, cuts and checks UTF-8 text in place, byte by byte, without decoding code points.
 * Counting, cutting and stepping look only for bytes that start a character and take malformed
 * text as it comes; wellFormedLength alone judges whether the bytes are valid.
 */
#include "records/utf8_text.h"

namespace zidolom {

namespace {

// Every character starts with a byte that is not a continuation byte 10xxxxxx.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text) {
        if (startsCharacter(byte)) {
            ++count;
        }
    }
    return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // seen counts the starts already passed, so with count 1 and "čs" (C4 8D 73) the match
        // comes at i = 2 and two bytes are returned.
        if (startsCharacter(text[i]) && seen++ == count) {
            return text.substr(0, i);
        }
    }
    return text;
}

std::size_t characterEnd(std::string_view text, std::size_t start) {
    // A start on the last byte, or at the text's size, gives the size.
    std::size_t end = start + 1;
    while (end < text.size() && !startsCharacter(text[end])) ++end;
    return end < text.size() ? end : text.size();
}

std::size_t wellFormedLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // The second byte's range narrows after four leads: E0 and F0 shut out overlong forms, ED
    // surrogates, F4 values above U+10FFFF. So ED A0 80 gives 0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace zidolom
