#include "script/draw_text.h"

#include <cstdlib>
#include <iomanip>
#include <locale>
#include <sstream>

namespace zidolom::script {

namespace {

// The significant digits and the power of ten of the first one.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal scientific(float value, int significant) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::scientific << std::setprecision(significant - 1) << value;
    const std::string text = out.str();
    const std::size_t e = text.find('e');
    Decimal decimal;
    for (std::size_t at = 0; at < e; ++at) {
        if (text[at] != '.') decimal.digits += text[at];
    }
    decimal.exponent = std::atoi(text.c_str() + e + 1);
    return decimal;
}

float readBack(const Decimal& decimal) {
    std::istringstream in(decimal.digits.substr(0, 1) + "." + decimal.digits.substr(1) + "e" +
                          std::to_string(decimal.exponent));
    in.imbue(std::locale::classic());
    float value = 0.0f;
    in >> value;
    return value;
}

// The shortest digits that read back as the value; among those of one
// length, the nearest, as the correctly rounded ones are.
Decimal shortest(float value) {
    Decimal decimal;
    for (int significant = 1; significant <= 9; ++significant) {
        decimal = scientific(value, significant);
        if (readBack(decimal) == value) break;
    }
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

std::string fixedText(const Decimal& decimal) {
    const int count = static_cast<int>(decimal.digits.size());
    if (decimal.exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') +
               decimal.digits;
    }
    if (decimal.exponent >= count - 1) {
        return decimal.digits +
               std::string(static_cast<std::size_t>(decimal.exponent - count + 1), '0');
    }
    return decimal.digits.substr(0, static_cast<std::size_t>(decimal.exponent) + 1) + "." +
           decimal.digits.substr(static_cast<std::size_t>(decimal.exponent) + 1);
}

std::string scientificText(const Decimal& decimal) {
    std::string text = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
    const int power = decimal.exponent < 0 ? -decimal.exponent : decimal.exponent;
    text += decimal.exponent < 0 ? "e-" : "e+";
    if (power < 10) text += '0';
    return text + std::to_string(power);
}

}  // namespace

std::string drawText(float draw) {
    if (draw == 0.0f) return "0";
    const Decimal decimal = shortest(draw);
    const std::string fixed = fixedText(decimal);
    const std::string scientific = scientificText(decimal);
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

}  // namespace zidolom::script
