#include "platform/part_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zidolom {

namespace {

// Names another program may have taken as well are tried again, a few times.
constexpr int kNameTries = 8;
constexpr char kEnding[] = ".part";
constexpr std::size_t kTagLength = 8;
// ".NAME." before the tag and ".part" after it.
constexpr std::size_t kAroundStem = 2 + kTagLength + sizeof kEnding - 1;
constexpr std::size_t kLongestStem = PartFile::kLongestName - kAroundStem;

std::string hexTag(quint32 value) {
    char tag[kTagLength + 1];
    std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(value));
    return tag;
}

struct Place {
    std::string folder;
    std::string name;
};

Place placeOf(const std::string& target) {
    const auto slash = target.rfind('/');
    if (slash == std::string::npos) return {".", target};
    return {slash == 0 ? "/" : target.substr(0, slash), target.substr(slash + 1)};
}

std::string inFolder(const Place& place, const std::string& name) {
    return place.folder == "/" ? "/" + name : place.folder + "/" + name;
}

// The target's name as its parts carry it: a name too long to carry whole is
// cut, and ends in a tag of the whole, so that every part of one target, and
// only of it, shares it.
std::string stemOf(const std::string& name) {
    if (name.size() <= kLongestStem) return name;
    const QByteArray whole =
        QCryptographicHash::hash(QByteArray::fromStdString(name), QCryptographicHash::Sha256);
    const std::string tag = whole.toHex().left(kTagLength).toStdString();
    return name.substr(0, kLongestStem - kTagLength - 1) + "~" + tag;
}

// ".clip.mp4.03fa9c2e.part"
bool isPartOf(const std::string& name, const std::string& stem) {
    if (name.size() != stem.size() + kAroundStem || name[0] != '.' ||
        name.compare(1, stem.size(), stem) != 0 || name[stem.size() + 1] != '.' ||
        !name.ends_with(kEnding)) {
        return false;
    }
    const std::string tag = name.substr(stem.size() + 2, kTagLength);
    return tag.find_first_not_of("0123456789abcdef") == std::string::npos;
}

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// A part nobody locks, and so nobody writes, goes; one whose writer lives is
// never touched.
void removeIfLeftOver(const std::string& path) {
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

void removeLeftOvers(const Place& place, const std::string& stem) {
    DIR* folder = ::opendir(place.folder.c_str());
    if (folder == nullptr) return;
    while (const dirent* entry = ::readdir(folder)) {
        if (isPartOf(entry->d_name, stem)) removeIfLeftOver(inFolder(place, entry->d_name));
    }
    ::closedir(folder);
}

// The new part, locked, or -1 with errno set; EAGAIN where another took its
// name or its lock first.
int newLockedPart(const std::string& path) {
    const int file =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0) return errno == EEXIST ? (errno = EAGAIN, -1) : -1;
    // A file system that keeps no locks leaves it unlocked, and so does every other export.
    const bool locked = ::flock(file, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    struct stat opened {};
    struct stat named {};
    // Between its making and its lock another export may have taken it for a left-over.
    if (locked && ::fstat(file, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
        sameFile(opened, named)) {
        return file;
    }
    ::close(file);
    errno = EAGAIN;
    return -1;
}

// Renames without replacing what stands there; where the file system cannot,
// a link made and the part's name removed do the same.
int renameKeeping(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) return -1;
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    ::unlink(from.c_str());
    return 0;
}

}  // namespace

std::variant<std::unique_ptr<PartFile>, std::string> PartFile::beside(const std::string& target) {
    const Place place = placeOf(target);
    const std::string stem = stemOf(place.name);
    removeLeftOvers(place, stem);
    int why = EAGAIN;
    for (int i = 0; i < kNameTries && why == EAGAIN; ++i) {
        const std::string tag = hexTag(QRandomGenerator::global()->generate());
        const std::string path = inFolder(place, "." + stem + "." + tag + kEnding);
        const int lock = newLockedPart(path);
        if (lock >= 0) return std::unique_ptr<PartFile>(new PartFile(path, target, lock));
        why = errno;
    }
    return "cannot write into " + place.folder + ": " + std::strerror(why);
}

PartFile::~PartFile() {
    if (!inPlace_) ::unlink(part_.c_str());
    ::close(lock_);
}

std::optional<std::string> PartFile::putInPlace(bool replace) {
    const int done =
        replace ? std::rename(part_.c_str(), target_.c_str()) : renameKeeping(part_, target_);
    if (done != 0 && errno == EEXIST && !replace) {
        return target_ + ": already exists (--overwrite replaces it)";
    }
    if (done != 0) return target_ + ": " + std::strerror(errno);
    inPlace_ = true;
    return std::nullopt;
}

}  // namespace zidolom
