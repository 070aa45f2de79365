#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <span>
#include <system_error>

#include "system/blocking_posix.h"
#include "system/script_file.h"
#include "system/told_line.h"

namespace zidolom {

namespace {

constexpr int kNoFile = -1;
// A pipe's writer that is already at work gets this long before the wait is told.
constexpr int kQuietWaitMilliseconds = 100;

std::string cannotRead(const std::string& path, int error) {
    struct stat status {};
    // A socket cannot be opened at all, which says nothing clear.
    if (error == ENXIO && ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
        return path + ": is a socket, not a script file";
    }
    return path + ": cannot be read: " + std::strerror(error);
}

// Which of the files becomes readable (or reaches its end) first, or -1
// when none does within the time; -1 milliseconds waits for ever.
int firstStirring(std::span<pollfd> files, int milliseconds) {
    int ready = 0;
    do {
        ready = ::poll(files.data(), files.size(), milliseconds);
    } while (ready == -1 && errno == EINTR);
    if (ready == -1) throw std::system_error(errno, std::generic_category());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].revents != 0) return static_cast<int>(i);
    }
    return -1;
}

// A pipe's (or a terminal's) open file, read once it stirs, and a pipe of
// its own that stop writes into, so a read waiting for a slow writer can be
// given up.
class PipeScriptFile : public ScriptFile {
  public:
    PipeScriptFile(int descriptor, std::array<int, 2> stopPipe)
        : descriptor_(descriptor), stopPipe_(stopPipe) {}
    ~PipeScriptFile() override {
        ::close(descriptor_);
        ::close(stopPipe_[0]);
        ::close(stopPipe_[1]);
    }
    PipeScriptFile(const PipeScriptFile&) = delete;
    PipeScriptFile& operator=(const PipeScriptFile&) = delete;

    std::size_t read(char* buffer, std::size_t size) override {
        std::array<pollfd, 2> files{{{stopPipe_[0], POLLIN, 0}, {descriptor_, POLLIN, 0}}};
        if (firstStirring(files, -1) == 0) return 0;
        ssize_t got = 0;
        do {
            got = ::read(descriptor_, buffer, size);
        } while (got == -1 && errno == EINTR);
        if (got == -1) throw std::system_error(errno, std::generic_category());
        return static_cast<std::size_t>(got);
    }

    void stop() override {
        const char stopped = 0;
        // A full pipe is stopped already; nothing else can fail here.
        [[maybe_unused]] const ssize_t written = ::write(stopPipe_[1], &stopped, 1);
    }

    bool mayWait() const override { return true; }

  private:
    int descriptor_;
    std::array<int, 2> stopPipe_;
};

// An open file descriptor, closed once nothing reads through it.
struct OpenFile {
    explicit OpenFile(int descriptor) : descriptor(descriptor) {}
    ~OpenFile() { ::close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int descriptor;
};

// A file on disk, read at a place of its own with pread, so that every
// reader of the one file opened reads the same bytes, whatever becomes of
// its name.
class DiskScriptFile : public ScriptFile {
  public:
    DiskScriptFile(std::shared_ptr<const OpenFile> file, std::uint64_t place)
        : file_(std::move(file)), place_(place) {}

    std::size_t read(char* buffer, std::size_t size) override {
        if (stopped_) return 0;
        ssize_t got = 0;
        do {
            got = ::pread(file_->descriptor, buffer, size, static_cast<off_t>(place_));
        } while (got == -1 && errno == EINTR);
        if (got == -1) throw std::system_error(errno, std::generic_category());
        place_ += static_cast<std::uint64_t>(got);
        return static_cast<std::size_t>(got);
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

// Whether the pipe brings something (or its writer goes) within the time; -1 waits for ever.
bool pipeStirs(int descriptor, int milliseconds) {
    pollfd pipe{descriptor, POLLIN, 0};
    return firstStirring({&pipe, 1}, milliseconds) == 0;
}

bool openStopPipe(std::array<int, 2>& ends) {
    if (::pipe(ends.data()) != 0) return false;
    for (const int end : ends) ::fcntl(end, F_SETFD, FD_CLOEXEC);
    return true;
}

}  // namespace

std::variant<std::unique_ptr<ScriptFile>, std::string> ScriptFile::open(const std::string& path,
                                                                        std::ostream& errors) {
    // Opening a pipe that has no writer would wait here, before anything is told.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor == kNoFile) return cannotRead(path, errno);
    const auto refuse = [descriptor](std::string mistake) {
        ::close(descriptor);
        return mistake;
    };
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return refuse(cannotRead(path, errno));
    if (S_ISDIR(status.st_mode)) return refuse(path + ": is a directory");
    try {
        if (S_ISFIFO(status.st_mode) && !pipeStirs(descriptor, kQuietWaitMilliseconds)) {
            tell(errors) << "waiting for a game to be written into the pipe " << path << std::endl;
            pipeStirs(descriptor, -1);
        }
    } catch (const std::system_error& failed) {
        return refuse(cannotRead(path, failed.code().value()));
    }
    if (S_ISREG(status.st_mode)) {
        return std::make_unique<DiskScriptFile>(std::make_shared<const OpenFile>(descriptor), 0);
    }
    // From here on a read waits for the pipe's writer rather than find nothing.
    if (const std::error_code error = makeBlocking(descriptor)) {
        return refuse(cannotRead(path, error.value()));
    }
    std::array<int, 2> stopPipe{};
    if (!openStopPipe(stopPipe)) return refuse(cannotRead(path, errno));
    return std::make_unique<PipeScriptFile>(descriptor, stopPipe);
}

}  // namespace zidolom
