#pragma once

#include <optional>
#include <string>

namespace zidolom {

// The command a script line holds: the line without a trailing CR and its
// leading blanks (spaces, tabs, vertical tabs, form feeds). Nothing for a blank line or a '#'
// comment.
std::optional<std::string> scriptCommand(std::string line);

}  // namespace zidolom
