/*
 * Reads a stored score as a decimal number and rounds it down to a whole one, without floating
 * point. parseScoreText eats the text from the front, the take functions shortening the view they
 * are given, so their order is the number's grammar and leftover text means no number. It then
 * joins the digits and tracks where the point falls among them.
 */
#include "records/score_text.h"

#include <limits>
#include <string>

namespace zidolom {

namespace {

// Ten digits before the point already pass every 32-bit score.
constexpr int64_t kScoreDigits = 10;

std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Takes a leading sign off the text; true for a minus.
bool takeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    const bool minus = text.front() == '-';
    text.remove_prefix(1);
    return minus;
}

std::string_view takeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && text[count] >= '0' && text[count] <= '9') ++count;
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// An exponent held short of overflow: past the text's own length it changes nothing.
int64_t exponentValue(std::string_view digits) {
    int64_t value = 0;
    for (char digit : digits) {
        value = value * 10 + (digit - '0');
        // Stopping just past the 32-bit limit keeps the value under 22 billion, far from
        // overflowing 64 bits.
        if (value > std::numeric_limits<int32_t>::max()) break;
    }
    return value;
}

// The digits of a non-negative decimal number, rounded down.
int64_t wholePart(std::string_view digits, int64_t digitsBeforePoint) {
    int64_t value = 0;
    // Places beyond the digits count as zeros, so "12" with 4 places gives 1200; zero or negative
    // places give 0.
    for (int64_t i = 0; i < digitsBeforePoint; ++i) {
        const auto at = static_cast<std::size_t>(i);
        value = value * 10 + (at < digits.size() ? digits[at] - '0' : 0);
    }
    return value;
}

}  // namespace

std::optional<int64_t> parseScoreText(std::string_view text) {
    text = trimBlanks(text);
    const bool negative = takeSign(text);
    const std::string_view whole = takeDigits(text);
    std::string_view fraction;
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        fraction = takeDigits(text);
    }
    // Digits on one side of the point are enough: "5." and ".5" are numbers, "." is not.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    int64_t exponent = 0;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        const bool down = takeSign(text);
        const std::string_view power = takeDigits(text);
        if (power.empty()) return std::nullopt;
        exponent = down ? -exponentValue(power) : exponentValue(power);
    }
    if (!text.empty()) return std::nullopt;

    std::string digits(whole);
    digits += fraction;
    const auto significant = digits.find_first_not_of('0');
    // All zeros is 0 whatever the exponent.
    if (significant == std::string::npos) return 0;
    const std::string_view kept = std::string_view(digits).substr(significant);
    // For "0.05e3" the digits are "005" and the first significant one is at 2, so 1 - 2 + 3 = 2
    // places of "5" give 50.
    const int64_t beforePoint =
        static_cast<int64_t>(whole.size()) - static_cast<int64_t>(significant) + exponent;
    // The first kept digit is not zero, so more than ten places is at least 10,000,000,000.
    // Returning the extreme keeps comparisons right and bounds the loop in wholePart.
    if (beforePoint > kScoreDigits) {
        return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    const int64_t rounded = wholePart(kept, beforePoint);
    if (!negative) return rounded;
    // Rounding down moves a negative number with a fraction away from zero: "-2.5" gives -3,
    // "-2.0" gives -2. Negative places are tested first, since cast to size_t they would become a
    // huge position and the fraction would go unseen.
    const bool hasFraction =
        beforePoint < 0 || kept.find_first_not_of('0', static_cast<std::size_t>(beforePoint)) !=
                               std::string_view::npos;
    return -(rounded + (hasFraction ? 1 : 0));
}

}  // namespace zidolom
