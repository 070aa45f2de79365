#include "records/listed_text.h"

#include "records/record_name.h"
#include "records/utf8_text.h"

namespace zidolom {

namespace {

// Characters that break a line or step to a tab stop: C0, DEL, C1 and the
// Unicode line and paragraph separators.
bool isControl(std::string_view character) {
    if (character.size() == 1) {
        const auto byte = static_cast<unsigned char>(character[0]);
        return byte < 0x20 || byte == 0x7F;
    }
    if (character.size() == 2) {
        return character[0] == '\xC2' && static_cast<unsigned char>(character[1]) <= 0x9F;
    }
    return character == "\u2028" || character == "\u2029";
}

}  // namespace

std::string listedText(std::string_view stored) {
    const std::string_view shown = firstCharacters(stored, kMaxNameCharacters);
    std::string text;
    for (std::size_t at = 0; at < shown.size();) {
        const std::size_t end = characterEnd(shown, at);
        const std::string_view character = shown.substr(at, end - at);
        text += isControl(character) ? std::string_view(" ") : character;
        at = end;
    }
    if (shown.size() < stored.size()) text += "…";
    return text;
}

}  // namespace zidolom
