#pragma once

#include <string>

namespace zidolom {

// The status of a program ended by a mistake in what it was asked.
inline constexpr int kMistake = 2;

// Tells a mistake on standard error as "zidolom: WHAT", its file names and
// options escaped as a script line's are, so that what a terminal would act
// on is only shown; gives kMistake.
int mistake(const std::string& what);
// The same, with the pointer to --help a mistake in the options gets.
int optionMistake(const std::string& what);

}  // namespace zidolom
