#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "script/script_command.h"
#include "script/script_lines.h"

namespace zidolom {
namespace {

using namespace script;

// The game's own players write 0,7, and Qt switches the whole process to their
// locale: a recording must read and write the same bytes there as anywhere.
// ctest runs this under the Croatian locale it builds for the purpose, named
// in ZIDOLOM_COMMA_LOCALE.
TEST(ScriptUnderACommaLocale, DrawsAreReadAndWrittenWithAPoint) {
    const char* wanted = std::getenv("ZIDOLOM_COMMA_LOCALE");
    ASSERT_NE(wanted, nullptr) << "ZIDOLOM_COMMA_LOCALE names no locale";
    ASSERT_NE(std::setlocale(LC_ALL, wanted), nullptr) << wanted;
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(parse("rand 0.7 0.2 1e-05"), Command(Rand{{0.7f, 0.2f, 1e-05f}}));
    EXPECT_EQ(line(Rand{{0.7f, 0.25f}}), "rand 0.7 0.25");
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace zidolom
