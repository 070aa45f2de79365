#include "system/part_files.h"

#include <windows.h>

#include "system/far_lock_windows.h"
#include "system/file_handle.h"
#include "system/wide_name_windows.h"

namespace zidolom {

namespace {

class WindowsPart : public HeldPart {
  public:
    explicit WindowsPart(HANDLE handle) : handle_(handle) {}
    ~WindowsPart() override { ::CloseHandle(handle_); }
    WindowsPart(const WindowsPart&) = delete;
    WindowsPart& operator=(const WindowsPart&) = delete;

  private:
    HANDLE handle_;
};

std::string narrowName(const wchar_t* wide) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string name(static_cast<std::size_t>(size - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, name.data(), size, nullptr, nullptr);
    return name;
}

}  // namespace

std::variant<std::unique_ptr<HeldPart>, std::error_code> makeHeldPart(const std::string& path) {
    const auto name = wideName(path);
    if (const auto* error = std::get_if<std::error_code>(&name)) return *error;
    // Shared, so that the film's writer opens it too and it can be renamed or removed open.
    const HANDLE handle =
        ::CreateFileW(std::get<std::wstring>(name).c_str(), GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
            return std::make_error_code(std::errc::resource_unavailable_try_again);
        }
        return std::error_code(static_cast<int>(error), std::system_category());
    }
    if (!lockFarByte(handle, LOCKFILE_EXCLUSIVE_LOCK) && ::GetLastError() == ERROR_LOCK_VIOLATION) {
        ::CloseHandle(handle);
        return std::make_error_code(std::errc::resource_unavailable_try_again);
    }
    return std::make_unique<WindowsPart>(handle);
}

// The games' own removal: the name goes under the lock, a link and never
// what it leads to.
void removeUnlessHeld(const std::string& path) {
    removeUnlessLocked(path);
}

std::vector<std::string> namesInFolder(const std::string& folder) {
    std::vector<std::string> names;
    const auto pattern = wideName(folder + "\\*");
    if (!std::holds_alternative<std::wstring>(pattern)) return names;
    WIN32_FIND_DATAW found{};
    const HANDLE listing = ::FindFirstFileW(std::get<std::wstring>(pattern).c_str(), &found);
    if (listing == INVALID_HANDLE_VALUE) return names;
    do {
        names.push_back(narrowName(found.cFileName));
    } while (::FindNextFileW(listing, &found));
    ::FindClose(listing);
    return names;
}

std::error_code renameFile(const std::string& from, const std::string& to, bool replace) {
    const auto wideFrom = wideName(from);
    if (const auto* error = std::get_if<std::error_code>(&wideFrom)) return *error;
    const auto wideTo = wideName(to);
    if (const auto* error = std::get_if<std::error_code>(&wideTo)) return *error;
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (::MoveFileExW(std::get<std::wstring>(wideFrom).c_str(),
                      std::get<std::wstring>(wideTo).c_str(), flags)) {
        return {};
    }
    const DWORD error = ::GetLastError();
    if (!replace && (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)) {
        return std::make_error_code(std::errc::file_exists);
    }
    return lastWindowsError();
}

void removeName(const std::string& path) {
    const auto name = wideName(path);
    if (std::holds_alternative<std::wstring>(name)) {
        ::DeleteFileW(std::get<std::wstring>(name).c_str());
    }
}

}  // namespace zidolom
