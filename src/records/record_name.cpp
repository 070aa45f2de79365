/*
 * Tidies a typed name. Trimming comes before the cut, so leading spaces use up none of the 20
 * characters.
 */
#include "records/record_name.h"

#include "records/utf8_text.h"

namespace zidolom {

namespace {

std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // Nothing but spaces gives an empty name.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string cleanRecordName(std::string_view typed) {
    return std::string(firstCharacters(trimSpaces(typed), kMaxNameCharacters));
}

}  // namespace zidolom
