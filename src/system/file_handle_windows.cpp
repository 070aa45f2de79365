#include "system/file_handle.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "system/far_lock_windows.h"
#include "system/wide_name_windows.h"

namespace zidolom {

namespace {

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

// What stands at a path where only a regular file is opened.
using OpenedRegular = std::variant<HANDLE, NoRegularFile, std::error_code>;

// Why a call on a path failed: nothing there, or the system's error.
OpenedRegular failed() {
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
        return NoRegularFile::Missing;
    }
    return std::error_code(static_cast<int>(error), std::system_category());
}

// An existing regular file, with access for what follows: a folder is not
// opened, and what was opened is given back unless it is a file on disk (no
// device, no pipe). Every other handle may go on reading, writing or removing it.
OpenedRegular openRegular(const std::string& path, DWORD access) {
    const auto name = wideName(path);
    if (const auto* error = std::get_if<std::error_code>(&name)) return *error;
    const std::wstring& wide = std::get<std::wstring>(name);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return failed();
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return NoRegularFile::NotAFile;
    const HANDLE handle =
        ::CreateFileW(wide.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return failed();
    if (::GetFileType(handle) == FILE_TYPE_DISK) return handle;
    ::CloseHandle(handle);
    return NoRegularFile::NotAFile;
}

HANDLE openExisting(const std::string& path, DWORD access) {
    const OpenedRegular opened = openRegular(path, access);
    return std::holds_alternative<HANDLE>(opened) ? std::get<HANDLE>(opened) : INVALID_HANDLE_VALUE;
}

class WindowsRegularFile : public RegularFile {
  public:
    WindowsRegularFile(HANDLE handle, const BY_HANDLE_FILE_INFORMATION& about)
        : handle_(handle),
          length_(static_cast<std::int64_t>((std::uint64_t{about.nFileSizeHigh} << 32) |
                                            about.nFileSizeLow)),
          identity_{about.dwVolumeSerialNumber,
                    (std::uint64_t{about.nFileIndexHigh} << 32) | about.nFileIndexLow, length_,
                    // A FILETIME counts tenths of a microsecond.
                    static_cast<std::int64_t>(
                        (std::uint64_t{about.ftLastWriteTime.dwHighDateTime} << 32) |
                        about.ftLastWriteTime.dwLowDateTime) *
                        100} {}
    ~WindowsRegularFile() override { ::CloseHandle(handle_); }
    WindowsRegularFile(const WindowsRegularFile&) = delete;
    WindowsRegularFile& operator=(const WindowsRegularFile&) = delete;

    std::int64_t length() const override { return length_; }
    FileIdentity identity() const override { return identity_; }

    std::size_t readAt(std::int64_t offset, char* buffer, std::size_t size) override {
        std::size_t got = 0;
        while (got < size) {
            const std::uint64_t at = static_cast<std::uint64_t>(offset) + got;
            OVERLAPPED place{};
            place.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
            place.OffsetHigh = static_cast<DWORD>(at >> 32);
            const DWORD part = static_cast<DWORD>(
                std::min<std::size_t>(size - got, std::numeric_limits<DWORD>::max()));
            DWORD read = 0;
            if (!::ReadFile(handle_, buffer + got, part, &read, &place)) {
                const DWORD error = ::GetLastError();
                if (error == ERROR_HANDLE_EOF) break;
                throw std::system_error(static_cast<int>(error), std::system_category());
            }
            if (read == 0) break;
            got += read;
        }
        return got;
    }

  private:
    HANDLE handle_;
    std::int64_t length_;
    FileIdentity identity_;
};

class WindowsFile : public FileHandle {
  public:
    WindowsFile(std::string path, HANDLE handle, Kind kind, std::int64_t length)
        : path_(std::move(path)), handle_(handle), kind_(kind), length_(length) {}
    ~WindowsFile() override {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    }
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
            if (!::WriteFile(handle_, text.data(), part, &written, nullptr))
                return lastWindowsError();
            if (written == 0) return {ERROR_WRITE_FAULT, std::system_category()};
            text.remove_prefix(written);
        }
        return {};
    }

    std::error_code cutTo(std::int64_t length) override {
        LARGE_INTEGER at{};
        at.QuadPart = length;
        if (!::SetFilePointerEx(handle_, at, nullptr, FILE_BEGIN) || !::SetEndOfFile(handle_)) {
            return lastWindowsError();
        }
        return {};
    }

    // The game's own handle shares no removal, so it closes first; the file
    // then goes under its lock taken afresh, unless another game took it up.
    bool removeFile() override {
        if (kind_ != Kind::File || handle_ == INVALID_HANDLE_VALUE) return false;
        ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
        return removeUnlessLocked(path_);
    }

  private:
    std::string path_;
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
    if (handle == INVALID_HANDLE_VALUE) return lastWindowsError();
    const FileHandle::Kind kind = kindOf(handle);
    LARGE_INTEGER length{};
    if (kind == FileHandle::Kind::File && !::GetFileSizeEx(handle, &length)) {
        const std::error_code error = lastWindowsError();
        ::CloseHandle(handle);
        return error;
    }
    return std::make_unique<WindowsFile>(path, handle, kind, length.QuadPart);
}

// The lock goes with the handle.
bool lockedByAGame(const std::string& path) {
    const HANDLE handle = openExisting(path, GENERIC_READ);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const bool locked = !lockFarByte(handle, 0) && ::GetLastError() == ERROR_LOCK_VIOLATION;
    ::CloseHandle(handle);
    return locked;
}

// The file is locked through a handle of its own, then its name goes through
// another, opened on the name itself: a link goes, never the file it leads
// to, as on POSIX. A game's own handle shares no removal, so the name of a
// file a game holds open cannot go; the file goes as the last handle closes.
bool removeUnlessLocked(const std::string& path) {
    const HANDLE file = openExisting(path, GENERIC_READ);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool removed = false;
    const auto name = wideName(path);
    if (lockFarByte(file, LOCKFILE_EXCLUSIVE_LOCK) && std::holds_alternative<std::wstring>(name)) {
        const HANDLE named = ::CreateFileW(
            std::get<std::wstring>(name).c_str(), DELETE,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (named != INVALID_HANDLE_VALUE) {
            FILE_DISPOSITION_INFO removal{TRUE};
            removed = ::SetFileInformationByHandle(named, FileDispositionInfo, &removal,
                                                   sizeof removal) != 0;
            ::CloseHandle(named);
        }
    }
    ::CloseHandle(file);
    return removed;
}

OpenedForReading openRegularFile(const std::string& path) {
    const OpenedRegular opened = openRegular(path, GENERIC_READ);
    if (const auto* none = std::get_if<NoRegularFile>(&opened)) return *none;
    if (const auto* error = std::get_if<std::error_code>(&opened)) return *error;
    const HANDLE handle = std::get<HANDLE>(opened);
    BY_HANDLE_FILE_INFORMATION about{};
    if (!::GetFileInformationByHandle(handle, &about)) {
        const std::error_code error = lastWindowsError();
        ::CloseHandle(handle);
        return error;
    }
    return std::make_unique<WindowsRegularFile>(handle, about);
}

}  // namespace zidolom
