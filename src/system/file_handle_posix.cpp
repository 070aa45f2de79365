#include "system/file_handle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "system/blocking_posix.h"

namespace zidolom {

namespace {

std::error_code lastError() {
    return {errno, std::system_category()};
}

FileHandle::Kind kindOf(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return FileHandle::Kind::File;
    if (S_ISCHR(status.st_mode)) return FileHandle::Kind::Device;
    return FileHandle::Kind::Stream;
}

class PosixFile : public FileHandle {
  public:
    PosixFile(int descriptor, const struct stat& status)
        : descriptor_(descriptor), kind_(kindOf(status)), length_(status.st_size) {}
    ~PosixFile() override { ::close(descriptor_); }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    Kind kind() const override { return kind_; }
    std::int64_t lengthWhenOpened() const override { return length_; }

    bool lockAgainstOtherGames() override {
        return ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    }

    std::error_code waitForSlowReaders() override { return makeBlocking(descriptor_); }

    std::error_code writeAll(std::string_view text) override {
        while (!text.empty()) {
            const ssize_t written = ::write(descriptor_, text.data(), text.size());
            if (written > 0) {
                text.remove_prefix(static_cast<std::size_t>(written));
            } else if (written == 0) {
                return {EIO, std::system_category()};
            } else if (errno != EINTR) {
                return lastError();
            }
        }
        return {};
    }

    std::error_code cutTo(std::int64_t length) override {
        return ::ftruncate(descriptor_, length) == 0 ? std::error_code() : lastError();
    }

  private:
    int descriptor_;
    Kind kind_;
    std::int64_t length_;
};

// Opening a pipe that nobody reads without waiting fails with ENXIO, and so
// does opening a socket.
OpenedForWriting refusalOrError(const std::string& path, std::error_code error) {
    struct stat status {};
    if (error.value() != ENXIO || ::stat(path.c_str(), &status) != 0) return error;
    if (S_ISSOCK(status.st_mode)) return WriteRefusal::Socket;
    if (S_ISFIFO(status.st_mode)) return WriteRefusal::PipeWithoutReader;
    return error;
}

}  // namespace

OpenedForWriting openForWriting(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor == -1) return refusalOrError(path, lastError());
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        const std::error_code error = lastError();
        ::close(descriptor);
        return error;
    }
    return std::make_unique<PosixFile>(descriptor, status);
}

bool lockedByAGame(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor == -1) return false;
    const bool locked = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return locked;
}

bool removeUnlessLocked(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor == -1) return false;
    const bool removed = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0;
    ::close(descriptor);
    return removed;
}

}  // namespace zidolom
