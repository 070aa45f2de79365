#pragma once

#include <string>
#include <system_error>
#include <variant>

namespace zidolom {

// A file's name as Windows takes it, UTF-16, from the game's UTF-8; the
// system's error where the name is no UTF-8.
std::variant<std::wstring, std::error_code> wideName(const std::string& path);

}  // namespace zidolom
