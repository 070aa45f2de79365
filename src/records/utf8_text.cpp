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
        if (startsCharacter(text[i]) && seen++ == count) {
            return text.substr(0, i);
        }
    }
    return text;
}

std::size_t characterEnd(std::string_view text, std::size_t start) {
    std::size_t end = start + 1;
    while (end < text.size() && !startsCharacter(text[end])) ++end;
    return end < text.size() ? end : text.size();
}

}  // namespace zidolom
