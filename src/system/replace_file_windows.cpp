#include "system/replace_file.h"

#include <windows.h>

#include "system/wide_name_windows.h"

namespace zidolom {

bool replaceFile(const std::string& from, const std::string& to) {
    const auto wideFrom = wideName(from);
    const auto wideTo = wideName(to);
    if (!std::holds_alternative<std::wstring>(wideFrom) ||
        !std::holds_alternative<std::wstring>(wideTo)) {
        return false;
    }
    return ::MoveFileExW(std::get<std::wstring>(wideFrom).c_str(),
                         std::get<std::wstring>(wideTo).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace zidolom
