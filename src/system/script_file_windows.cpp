#include <windows.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>

#include "system/script_file.h"
#include "system/wide_name_windows.h"

namespace zidolom {

namespace {

std::string cannotRead(const std::string& path, std::error_code error) {
    return path + ": cannot be read: " + error.message();
}

std::string cannotRead(const std::string& path, DWORD error) {
    return cannotRead(path, std::error_code(static_cast<int>(error), std::system_category()));
}

// A script's open file. Windows cannot watch a pipe as POSIX does, so stop
// cancels the read that waits on it.
class WindowsScriptFile : public ScriptFile {
  public:
    explicit WindowsScriptFile(HANDLE file) : file_(file) {}
    ~WindowsScriptFile() override { CloseHandle(file_); }
    WindowsScriptFile(const WindowsScriptFile&) = delete;
    WindowsScriptFile& operator=(const WindowsScriptFile&) = delete;

    std::size_t read(char* buffer, std::size_t size) override {
        if (stopped_) return 0;
        DWORD got = 0;
        if (ReadFile(file_, buffer, static_cast<DWORD>(size), &got, nullptr)) return got;
        // A cancelled read fails with an error of its own, so stopped_ is asked again here to make
        // that an ordinary end rather than an exception.
        const DWORD error = GetLastError();
        // A pipe whose writer has gone ends there, as a file does.
        if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF || stopped_) return 0;
        throw std::system_error(static_cast<int>(error), std::system_category());
    }

    void stop() override {
        // The flag comes before the cancel: a read that wakes up cancelled must already find it
        // set, or it would throw.
        stopped_ = true;
        CancelIoEx(file_, nullptr);
    }

    bool mayWait() const override { return true; }

  private:
    HANDLE file_;
    std::atomic<bool> stopped_ = false;
};

// An open handle, closed once nothing reads through it.
struct OpenFile {
    explicit OpenFile(HANDLE handle) : handle(handle) {}
    ~OpenFile() { CloseHandle(handle); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const HANDLE handle;
};

// A file on disk, each reader at a place of its own given with every read,
// so that every reader of the one file opened reads the same bytes, whatever
// becomes of its name.
class DiskScriptFile : public ScriptFile {
  public:
    DiskScriptFile(std::shared_ptr<const OpenFile> file, std::uint64_t place)
        : file_(std::move(file)), place_(place) {}

    std::size_t read(char* buffer, std::size_t size) override {
        if (stopped_) return 0;
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(place_);
        at.OffsetHigh = static_cast<DWORD>(place_ >> 32);
        DWORD got = 0;
        if (!ReadFile(file_->handle, buffer, static_cast<DWORD>(size), &got, &at)) {
            const DWORD error = GetLastError();
            if (error == ERROR_HANDLE_EOF) return 0;
            throw std::system_error(static_cast<int>(error), std::system_category());
        }
        place_ += got;
        return got;
    }

    void stop() override { stopped_ = true; }
    bool mayWait() const override { return false; }
    std::unique_ptr<ScriptFile> readFrom(std::uint64_t offset) const override {
        return std::make_unique<DiskScriptFile>(file_, offset);
    }

  private:
    std::shared_ptr<const OpenFile> file_;
    std::uint64_t place_;
    std::atomic<bool> stopped_ = false;
};

}  // namespace

std::variant<std::unique_ptr<ScriptFile>, std::string> ScriptFile::open(const std::string& path,
                                                                        std::ostream&) {
    const auto wide = wideName(path);
    if (const auto* error = std::get_if<std::error_code>(&wide)) return cannotRead(path, *error);
    const std::wstring& name = std::get<std::wstring>(wide);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return path + ": is a directory";
    }
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return cannotRead(path, GetLastError());
    if (GetFileType(file) == FILE_TYPE_DISK) {
        return std::make_unique<DiskScriptFile>(std::make_shared<const OpenFile>(file), 0);
    }
    return std::make_unique<WindowsScriptFile>(file);
}

}  // namespace zidolom
