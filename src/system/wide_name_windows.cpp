/*
 * Turns a UTF-8 path into UTF-16 in two passes, one to measure and one to fill.
 */
#include "system/wide_name_windows.h"

#include <windows.h>

namespace zidolom {

std::variant<std::wstring, std::error_code> wideName(const std::string& path) {
    const int size = static_cast<int>(path.size());
    const int wideSize =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    // An empty path also measures 0, yet it is no error: it gives an empty wide name.
    if (wideSize == 0 && size > 0) {
        return std::error_code(static_cast<int>(::GetLastError()), std::system_category());
    }
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), wideSize);
    return wide;
}

}  // namespace zidolom
