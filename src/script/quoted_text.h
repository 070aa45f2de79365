#pragma once

#include <string>
#include <string_view>

namespace zidolom::script {

// A piece of a script line for a message, in single quotes: at most its first
// 80 characters, then "…", so a huge line gives a short message. Control
// characters, NULs and bytes that are no UTF-8 are shown escaped, as \x1b, so
// a binary file's junk never reaches the terminal raw.
std::string quoted(std::string_view text);

// The whole text, its control characters, NULs and bytes that are no UTF-8
// escaped as quoted shows them: a file name or an option from the command
// line told on the terminal.
std::string escaped(std::string_view text);

}  // namespace zidolom::script
