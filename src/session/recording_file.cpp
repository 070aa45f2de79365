#include "session/recording_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

namespace zidolom {

namespace {

constexpr int kNoFile = -1;

// The mistake a path that cannot be opened for writing makes, where it is one:
// a pipe that nobody reads would keep the game waiting, and a socket holds no file.
std::string refusalToOpen(const std::string& path, int error) {
    struct stat status {};
    if (error != ENXIO || ::stat(path.c_str(), &status) != 0) return {};
    if (S_ISSOCK(status.st_mode)) return path + " is a socket, not a file to record into";
    if (S_ISFIFO(status.st_mode)) {
        return path + " is a pipe that nothing reads; start its reader first";
    }
    return {};
}

// A terminal or /dev/null may serve any number of games at once.
bool sharedByGames(const struct stat& status) {
    return S_ISCHR(status.st_mode);
}

// Writes all of text, or gives the error that stopped it, maybe part-way.
int writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return written == 0 ? EIO : errno;
        }
    }
    return 0;
}

}  // namespace

std::variant<std::unique_ptr<RecordingFile>, std::string> RecordingFile::open(
    const std::string& path, bool overwrite, std::ostream& errors) {
    // Not emptied yet: another game may be recording into it.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor == kNoFile) {
        const int error = errno;
        if (std::string refusal = refusalToOpen(path, error); !refusal.empty()) return refusal;
        return unopened(path, error, errors);
    }
    const auto giveUp = [&](int error) {
        ::close(descriptor);
        return unopened(path, error, errors);
    };
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return giveUp(errno);
    if (!sharedByGames(status) && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 &&
        errno == EWOULDBLOCK) {
        ::close(descriptor);
        return "another game records into " + path;
    }
    const bool isFile = S_ISREG(status.st_mode);
    if (isFile && status.st_size > 0 && !overwrite) {
        ::close(descriptor);
        return path + " already holds something; add --overwrite to record over it";
    }
    // A slow reader of a pipe makes the game wait for it, as when it was opened.
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags == -1 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) return giveUp(errno);
    if (isFile && ::ftruncate(descriptor, 0) != 0) return giveUp(errno);
    auto file = std::unique_ptr<RecordingFile>(new RecordingFile(path, descriptor, errors));
    file->cuttable_ = isFile;
    return file;
}

std::unique_ptr<RecordingFile> RecordingFile::unopened(const std::string& path, int error,
                                                       std::ostream& errors) {
    errors << "zidolom: cannot record to " << path << ": " << std::strerror(error)
           << "; the game plays on unrecorded" << std::endl;
    return std::unique_ptr<RecordingFile>(new RecordingFile(path, kNoFile, errors));
}

RecordingFile::RecordingFile(std::string path, int descriptor, std::ostream& errors)
    : path_(std::move(path)),
      errors_(errors),
      descriptor_(descriptor),
      working_(descriptor != kNoFile) {}

RecordingFile::~RecordingFile() {
    if (descriptor_ != kNoFile) ::close(descriptor_);
}

void RecordingFile::writeLine(const std::string& line) {
    if (!working_) return;
    const std::string text = line + '\n';
    if (const int error = writeAll(descriptor_, text); error != 0) {
        std::string what = std::strerror(error);
        // A cut line could read as another command: keep whole lines only.
        if (cuttable_ && ::ftruncate(descriptor_, wholeLength_) != 0) {
            what += std::string(", and its last line stays cut: ") + std::strerror(errno);
        }
        fail(what);
        return;
    }
    wholeLength_ += static_cast<std::int64_t>(text.size());
}

void RecordingFile::stop(const std::string& reason) {
    if (working_) fail(reason);
}

void RecordingFile::fail(const std::string& what) {
    errors_ << "zidolom: the recording in " << path_ << " stops here: " << what
            << "; the game plays on unrecorded" << std::endl;
    working_ = false;
}

}  // namespace zidolom
