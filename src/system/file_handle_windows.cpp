#include "system/file_handle.h"

#include <windows.h>

#include <algorithm>
#include <limits>

#include "system/wide_name_windows.h"

namespace zidolom {

namespace {

std::error_code lastError() {
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

// Windows' locks are binding: a locked byte can be neither read nor written
// through any other handle. The games' lock is on one byte far past the end
// of any recording, so a replay can read the file while it is being written.
constexpr DWORD kLockedByteLow = 0xFFFFFFFE;
constexpr DWORD kLockedByteHigh = 0x7FFFFFFF;

FileHandle::Kind kindOf(HANDLE handle) {
    switch (::GetFileType(handle)) {
        case FILE_TYPE_DISK:
            return FileHandle::Kind::File;
        case FILE_TYPE_CHAR:
            return FileHandle::Kind::Device;
        default:
            return FileHandle::Kind::Stream;
    }
}

// Takes the games' lock without waiting; false when another handle holds it.
bool lockFarByte(HANDLE handle, DWORD flags) {
    OVERLAPPED at{};
    at.Offset = kLockedByteLow;
    at.OffsetHigh = kLockedByteHigh;
    return ::LockFileEx(handle, flags | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
}

// An existing file opened to look at its lock, with access for what follows;
// every other handle may go on reading, writing or removing it.
HANDLE openExisting(const std::string& path, DWORD access) {
    const auto name = wideName(path);
    if (!std::holds_alternative<std::wstring>(name)) return INVALID_HANDLE_VALUE;
    return ::CreateFileW(std::get<std::wstring>(name).c_str(), access,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

class WindowsFile : public FileHandle {
  public:
    WindowsFile(HANDLE handle, Kind kind, std::int64_t length)
        : handle_(handle), kind_(kind), length_(length) {}
    ~WindowsFile() override { ::CloseHandle(handle_); }
    WindowsFile(const WindowsFile&) = delete;
    WindowsFile& operator=(const WindowsFile&) = delete;

    Kind kind() const override { return kind_; }
    std::int64_t lengthWhenOpened() const override { return length_; }

    bool lockAgainstOtherGames() override {
        return lockFarByte(handle_, LOCKFILE_EXCLUSIVE_LOCK) ||
               ::GetLastError() != ERROR_LOCK_VIOLATION;
    }

    // A write into a Windows pipe never waited any other way.
    std::error_code waitForSlowReaders() override { return {}; }

    std::error_code writeAll(std::string_view text) override {
        while (!text.empty()) {
            const DWORD part = static_cast<DWORD>(
                std::min<std::size_t>(text.size(), std::numeric_limits<DWORD>::max()));
            DWORD written = 0;
            if (!::WriteFile(handle_, text.data(), part, &written, nullptr)) return lastError();
            if (written == 0) return {ERROR_WRITE_FAULT, std::system_category()};
            text.remove_prefix(written);
        }
        return {};
    }

    std::error_code cutTo(std::int64_t length) override {
        LARGE_INTEGER at{};
        at.QuadPart = length;
        if (!::SetFilePointerEx(handle_, at, nullptr, FILE_BEGIN) || !::SetEndOfFile(handle_)) {
            return lastError();
        }
        return {};
    }

  private:
    HANDLE handle_;
    Kind kind_;
    std::int64_t length_;
};

}  // namespace

OpenedForWriting openForWriting(const std::string& path) {
    auto name = wideName(path);
    if (const auto* error = std::get_if<std::error_code>(&name)) return *error;
    // Shared, so that a replay may read the file and a second game reaches the lock.
    const HANDLE handle = ::CreateFileW(std::get<std::wstring>(name).c_str(), GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return lastError();
    const FileHandle::Kind kind = kindOf(handle);
    LARGE_INTEGER length{};
    if (kind == FileHandle::Kind::File && !::GetFileSizeEx(handle, &length)) {
        const std::error_code error = lastError();
        ::CloseHandle(handle);
        return error;
    }
    return std::make_unique<WindowsFile>(handle, kind, length.QuadPart);
}

// The lock goes with the handle.
bool lockedByAGame(const std::string& path) {
    const HANDLE handle = openExisting(path, GENERIC_READ);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const bool locked = !lockFarByte(handle, 0) && ::GetLastError() == ERROR_LOCK_VIOLATION;
    ::CloseHandle(handle);
    return locked;
}

// A game's own handle shares no removal, so a file a game records into is
// not even opened here; the file goes as the handle closes, lock and all.
bool removeUnlessLocked(const std::string& path) {
    const HANDLE handle = openExisting(path, GENERIC_READ | DELETE);
    if (handle == INVALID_HANDLE_VALUE) return false;
    FILE_DISPOSITION_INFO removal{TRUE};
    const bool removed =
        lockFarByte(handle, LOCKFILE_EXCLUSIVE_LOCK) &&
        ::SetFileInformationByHandle(handle, FileDispositionInfo, &removal, sizeof removal);
    ::CloseHandle(handle);
    return removed;
}

}  // namespace zidolom
