#include "script/quoted_text.h"

#include "records/utf8_text.h"

namespace zidolom::script {

namespace {

constexpr std::size_t kShownCharacters = 80;

// C0 and C1 controls and DEL: a terminal would act on them rather than show them.
bool isControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

void appendEscaped(std::string& out, std::string_view bytes) {
    constexpr char kDigits[] = "0123456789abcdef";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0xF];
    }
}

// Appends the character that rest starts with, escaped where a terminal
// would act on it; gives its length in bytes.
std::size_t appendShown(std::string& out, std::string_view rest) {
    const std::size_t length = wellFormedLength(rest);
    const std::string_view character = rest.substr(0, length == 0 ? 1 : length);
    if (length == 0 || isControl(character)) {
        appendEscaped(out, character);
    } else {
        out += character;
    }
    return character.size();
}

}  // namespace

std::string quoted(std::string_view text) {
    std::string out = "'";
    std::size_t at = 0;
    for (std::size_t shown = 0; at < text.size() && shown < kShownCharacters; ++shown) {
        at += appendShown(out, text.substr(at));
    }
    return out + (at < text.size() ? "…'" : "'");
}

std::string escaped(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) at += appendShown(out, text.substr(at));
    return out;
}

}  // namespace zidolom::script
