#include <windows.h>

#include <atomic>
#include <string>
#include <system_error>

#include "system/script_file.h"

namespace zidolom {

namespace {

std::string cannotRead(const std::string& path, DWORD error) {
    return path + ": cannot be read: " + std::system_category().message(static_cast<int>(error));
}

// The name as Windows takes it, UTF-16; empty where path is no UTF-8.
std::wstring wideName(const std::string& path) {
    const int size = static_cast<int>(path.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
    return wide;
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
        const DWORD error = GetLastError();
        // A pipe whose writer has gone ends there, as a file does.
        if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF || stopped_) return 0;
        throw std::system_error(static_cast<int>(error), std::system_category());
    }

    void stop() override {
        stopped_ = true;
        CancelIoEx(file_, nullptr);
    }

    bool mayWait() const override { return GetFileType(file_) != FILE_TYPE_DISK; }

  private:
    HANDLE file_;
    std::atomic<bool> stopped_ = false;
};

}  // namespace

std::variant<std::unique_ptr<ScriptFile>, std::string> ScriptFile::open(const std::string& path,
                                                                        std::ostream&) {
    const std::wstring name = wideName(path);
    if (name.empty()) return cannotRead(path, ERROR_NO_UNICODE_TRANSLATION);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return path + ": is a directory";
    }
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return cannotRead(path, GetLastError());
    return std::make_unique<WindowsScriptFile>(file);
}

}  // namespace zidolom
