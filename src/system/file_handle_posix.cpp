#include "system/file_handle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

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
    PosixFile(std::string path, int descriptor, const struct stat& status)
        : path_(std::move(path)),
          descriptor_(descriptor),
          kind_(kindOf(status)),
          length_(status.st_size) {}
    ~PosixFile() override { ::close(descriptor_); }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    Kind kind() const override { return kind_; }
    std::int64_t lengthWhenOpened() const override { return length_; }

    bool lockAgainstOtherGames() override {
        // Only EWOULDBLOCK means that another opening of the file holds the lock. Any other
        // failure, such as a file system without flock, counts as success, so a game can still
        // record there, unlocked.
        return ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    }

    std::error_code waitForSlowReaders() override { return makeBlocking(descriptor_); }

    std::error_code writeAll(std::string_view text) override {
        // write may take only a part: of 10 bytes it may take 4, and the next round offers the
        // other 6. A signal (EINTR) repeats the call, and a result of 0 becomes EIO so that the
        // loop cannot spin for ever. After an error, part of text may already be written.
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
        // The write position stays where it was, so writing on after a cut below it would leave a
        // gap of zero bytes.
        return ::ftruncate(descriptor_, length) == 0 ? std::error_code() : lastError();
    }

    bool removeFile() override {
        struct stat named {};
        struct stat held {};
        // The name goes only if it is still the very file held open, by device and inode number.
        // lstat does not follow links, so a symbolic link at path does not match and stays.
        if (kind_ != Kind::File || ::lstat(path_.c_str(), &named) != 0 ||
            ::fstat(descriptor_, &held) != 0) {
            return false;
        }
        return named.st_dev == held.st_dev && named.st_ino == held.st_ino &&
               ::unlink(path_.c_str()) == 0;
    }

  private:
    std::string path_;
    int descriptor_;
    Kind kind_;
    std::int64_t length_;
};

// Opening a pipe that nobody reads without waiting fails with ENXIO, and so
// does opening a socket.
OpenedForWriting refusalOrError(const std::string& path, std::error_code error) {
    struct stat status {};
    // ENXIO alone does not tell a pipe from a socket, so the path is looked at again. The error
    // comes in as an argument because stat may overwrite errno.
    if (error.value() != ENXIO || ::stat(path.c_str(), &status) != 0) return error;
    if (S_ISSOCK(status.st_mode)) return WriteRefusal::Socket;
    if (S_ISFIFO(status.st_mode)) return WriteRefusal::PipeWithoutReader;
    return error;
}

// What stands at a path where only a regular file is opened.
using OpenedRegular = std::variant<int, NoRegularFile, std::error_code>;

// Why a call on path failed: nothing there, or the system's error.
OpenedRegular failed() {
    if (errno == ENOENT || errno == ENOTDIR) return NoRegularFile::Missing;
    return lastError();
}

// The regular file at path opened for reading, as a descriptor: anything
// else is not even opened (a device may act on being opened), and the file
// is looked at again once open, for what may have come in between. Opening
// never waits for a pipe's writer.
OpenedRegular openRegular(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return failed();
    if (!S_ISREG(status.st_mode)) return NoRegularFile::NotAFile;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor == -1) return failed();
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) return descriptor;
    ::close(descriptor);
    return NoRegularFile::NotAFile;
}

class PosixRegularFile : public RegularFile {
  public:
    PosixRegularFile(int descriptor, const struct stat& status)
        : descriptor_(descriptor),
          length_(status.st_size),
          identity_{static_cast<std::uint64_t>(status.st_dev),
                    static_cast<std::uint64_t>(status.st_ino), status.st_size,
                    static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                        status.st_mtim.tv_nsec} {}
    ~PosixRegularFile() override { ::close(descriptor_); }
    PosixRegularFile(const PosixRegularFile&) = delete;
    PosixRegularFile& operator=(const PosixRegularFile&) = delete;

    std::int64_t length() const override { return length_; }
    FileIdentity identity() const override { return identity_; }

    // pread leaves the descriptor's own position alone. Fewer bytes than asked mean the file
    // ended: with 10 wanted and 7 left, the loop gets 7, then 0, and returns 7.
    std::size_t readAt(std::int64_t offset, char* buffer, std::size_t size) override {
        std::size_t got = 0;
        while (got < size) {
            const ssize_t part = ::pread(descriptor_, buffer + got, size - got,
                                         static_cast<off_t>(offset) + static_cast<off_t>(got));
            if (part == 0) break;
            if (part > 0) {
                got += static_cast<std::size_t>(part);
            } else if (errno != EINTR) {
                throw std::system_error(errno, std::system_category());
            }
        }
        return got;
    }

  private:
    int descriptor_;
    std::int64_t length_;
    FileIdentity identity_;
};

}  // namespace

OpenedForWriting openForWriting(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor == -1) return refusalOrError(path, lastError());
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        // Kept before close, which may change errno.
        const std::error_code error = lastError();
        ::close(descriptor);
        return error;
    }
    return std::make_unique<PosixFile>(path, descriptor, status);
}

bool lockedByAGame(const std::string& path) {
    const OpenedRegular opened = openRegular(path);
    if (!std::holds_alternative<int>(opened)) return false;
    const int descriptor = std::get<int>(opened);
    // A shared lock is refused only while another opening holds the exclusive one, so two tests at
    // the same time do not take each other for a recording game.
    const bool locked = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return locked;
}

bool removeUnlessLocked(const std::string& path) {
    const OpenedRegular opened = openRegular(path);
    if (!std::holds_alternative<int>(opened)) return false;
    const int descriptor = std::get<int>(opened);
    // The name goes while the lock is held; a game recording into the file, even in this process,
    // makes flock fail and the file stays.
    const bool removed = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0;
    ::close(descriptor);
    return removed;
}

OpenedForReading openRegularFile(const std::string& path) {
    const OpenedRegular opened = openRegular(path);
    if (const auto* none = std::get_if<NoRegularFile>(&opened)) return *none;
    if (const auto* error = std::get_if<std::error_code>(&opened)) return *error;
    const int descriptor = std::get<int>(opened);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        const std::error_code error = lastError();
        ::close(descriptor);
        return error;
    }
    return std::make_unique<PosixRegularFile>(descriptor, status);
}

}  // namespace zidolom
