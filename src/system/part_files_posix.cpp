#include "system/part_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zidolom {

namespace {

std::error_code lastError() {
    return {errno, std::system_category()};
}

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

class PosixPart : public HeldPart {
  public:
    explicit PosixPart(int descriptor) : descriptor_(descriptor) {}
    ~PosixPart() override { ::close(descriptor_); }
    PosixPart(const PosixPart&) = delete;
    PosixPart& operator=(const PosixPart&) = delete;

  private:
    int descriptor_;
};

// Renames without replacing what stands there; where the file system cannot,
// a link made and the part's name removed do the same.
// renameat2 is Linux's own; other systems take the link at once.
int renameKeeping(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    ::unlink(from.c_str());
    return 0;
}

}  // namespace

std::variant<std::unique_ptr<HeldPart>, std::error_code> makeHeldPart(const std::string& path) {
    const int file =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0) {
        if (errno == EEXIST) return std::make_error_code(std::errc::resource_unavailable_try_again);
        return lastError();
    }
    const bool locked = ::flock(file, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    struct stat opened {};
    struct stat named {};
    // Between its making and its lock another writer may have taken it for a left-over.
    if (locked && ::fstat(file, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
        sameFile(opened, named)) {
        return std::make_unique<PosixPart>(file);
    }
    ::close(file);
    return std::make_error_code(std::errc::resource_unavailable_try_again);
}

void removeUnlessHeld(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return;
    struct stat opened {};
    struct stat named {};
    if (::fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::flock(file, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
        sameFile(opened, named)) {
        ::unlink(path.c_str());
    }
    ::close(file);
}

std::vector<std::string> namesInFolder(const std::string& folder) {
    std::vector<std::string> names;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return names;
    while (const dirent* entry = ::readdir(listing)) names.emplace_back(entry->d_name);
    ::closedir(listing);
    return names;
}

std::error_code renameFile(const std::string& from, const std::string& to, bool replace) {
    const int done = replace ? std::rename(from.c_str(), to.c_str()) : renameKeeping(from, to);
    return done == 0 ? std::error_code() : lastError();
}

void removeName(const std::string& path) {
    ::unlink(path.c_str());
}

}  // namespace zidolom
