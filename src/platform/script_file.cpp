#include "platform/script_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <streambuf>
#include <vector>

namespace zidolom {

namespace {

constexpr int kNoFile = -1;
// A pipe's writer that is already at work gets this long before the wait is told.
constexpr int kQuietWaitMilliseconds = 100;

// Reads an open file in big pieces as it is asked, and closes it at the end.
class DescriptorBuffer : public std::streambuf {
  public:
    explicit DescriptorBuffer(int descriptor) : descriptor_(descriptor), piece_(kPiece) {}
    ~DescriptorBuffer() override { ::close(descriptor_); }
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  protected:
    // A read error ends the stream with badbit set by the stream, errno telling why.
    int_type underflow() override {
        ssize_t got = 0;
        do {
            got = ::read(descriptor_, piece_.data(), piece_.size());
        } while (got == -1 && errno == EINTR);
        if (got == -1) {
            const int error = errno;
            std::ios_base::failure failed(std::strerror(error));
            errno = error;
            throw failed;
        }
        if (got == 0) return traits_type::eof();
        setg(piece_.data(), piece_.data(), piece_.data() + got);
        return traits_type::to_int_type(piece_[0]);
    }

  private:
    static constexpr std::size_t kPiece = 1 << 16;
    int descriptor_;
    std::vector<char> piece_;
};

// An input stream that owns its open file.
class DescriptorStream : public std::istream {
  public:
    explicit DescriptorStream(int descriptor) : std::istream(nullptr), buffer_(descriptor) {
        rdbuf(&buffer_);
    }

  private:
    DescriptorBuffer buffer_;
};

std::string cannotRead(const std::string& path, int error) {
    struct stat status {};
    // A socket cannot be opened at all, which says nothing clear.
    if (error == ENXIO && ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
        return path + ": is a socket, not a script file";
    }
    return path + ": cannot be read: " + std::strerror(error);
}

// Whether the pipe brings something (or its writer goes) within the time; -1 waits for ever.
bool pipeStirs(int descriptor, int milliseconds) {
    pollfd pipe{descriptor, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&pipe, 1, milliseconds);
    } while (ready == -1 && errno == EINTR);
    return ready != 0;
}

}  // namespace

std::variant<std::unique_ptr<std::istream>, std::string> openScript(const std::string& path,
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
    if (S_ISFIFO(status.st_mode) && !pipeStirs(descriptor, kQuietWaitMilliseconds)) {
        errors << "zidolom: waiting for a game to be written into the pipe " << path << std::endl;
        pipeStirs(descriptor, -1);
    }
    // From here on a read waits for the pipe's writer rather than find nothing.
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags == -1 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return refuse(cannotRead(path, errno));
    }
    return std::make_unique<DescriptorStream>(descriptor);
}

}  // namespace zidolom
