#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace zidolom {

// A file, device or pipe the game writes into, as the operating system holds
// it open; closed when the handle goes. Each system has its implementation
// (file_handle_posix.cpp, file_handle_windows.cpp); errors are the system's
// own codes, told in its own words by std::system_category.
class FileHandle {
  public:
    enum class Kind {
        File,
        // A terminal or the null device: any number of games may write into it.
        Device,
        // A pipe, or anything else that passes its bytes on and keeps none.
        Stream,
    };

    virtual ~FileHandle() = default;

    virtual Kind kind() const = 0;
    // How long the file was when it was opened.
    virtual std::int64_t lengthWhenOpened() const = 0;
    // Locks the file against every other game until the handle closes; the
    // system lets go of it if the game dies. False only when another game
    // holds the lock: a file system that keeps no locks leaves it unlocked.
    virtual bool lockAgainstOtherGames() = 0;
    // From now on a write waits for a pipe's slow reader.
    virtual std::error_code waitForSlowReaders() = 0;
    // Writes all of text, or gives the error that stopped it, maybe part-way.
    virtual std::error_code writeAll(std::string_view text) = 0;
    // Cuts the file to its first length bytes; nothing is written after it.
    virtual std::error_code cutTo(std::int64_t length) = 0;
    // Removes the file from its folder, nothing being written after it, so
    // that no other game can take it up meanwhile: on POSIX the handle keeps
    // its lock while the name goes (and only while the name still leads to
    // this very file, not through a link); on Windows, which removes no file
    // that a handle holds open without sharing its removal, the handle closes
    // and the file goes as removeUnlessLocked removes it. Whether it went; a
    // device or pipe never goes.
    virtual bool removeFile() = 0;
};

// What stands at a path that is not opened for writing, because opening it
// would wait for a reader that may never come, or could give no file at all.
enum class WriteRefusal { PipeWithoutReader, Socket };

using OpenedForWriting = std::variant<std::unique_ptr<FileHandle>, WriteRefusal, std::error_code>;

// Opens path (UTF-8) for writing: a missing file is made, nothing is emptied,
// and nothing waits for a pipe's reader.
OpenedForWriting openForWriting(const std::string& path);

// Whether a game holds the lock on the file at path (UTF-8), as it does while
// it records into it; false where there is no regular file to open (a pipe
// is never opened, so nothing waits for its writer).
bool lockedByAGame(const std::string& path);
// Removes the file at path (UTF-8; a link, never the file it leads to)
// unless a game holds its lock, while holding the lock itself, so that no
// game takes the file up in between. Whether it was removed; a path that
// leads to no regular file is left alone.
bool removeUnlessLocked(const std::string& path);

// What tells a file from every other, and from itself once written again:
// its device and file number, its length and when it was last written, in
// nanoseconds, as they were when it was opened.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    std::int64_t length = 0;
    std::int64_t writtenNs = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// A regular file opened for reading only; closed when it goes.
class RegularFile {
  public:
    virtual ~RegularFile() = default;

    // How long the file was when it was opened.
    virtual std::int64_t length() const = 0;
    virtual FileIdentity identity() const = 0;
    // Reads up to size bytes from offset, fewer only where the file ends.
    // Throws std::system_error when the file cannot be read.
    virtual std::size_t readAt(std::int64_t offset, char* buffer, std::size_t size) = 0;
};

// Why no regular file was opened for reading.
enum class NoRegularFile {
    // Nothing is there: no such file or folder, or a link that leads nowhere.
    Missing,
    // Something that is no regular file: a folder, a pipe, a socket or a device.
    NotAFile,
};

using OpenedForReading = std::variant<std::unique_ptr<RegularFile>, NoRegularFile, std::error_code>;

// Opens the regular file at path (UTF-8; a link is followed) for reading,
// never waiting: anything else is not even opened, so that neither a pipe's
// missing writer nor a device holds the game up.
OpenedForReading openRegularFile(const std::string& path);

}  // namespace zidolom
