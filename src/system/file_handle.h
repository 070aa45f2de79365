#pragma once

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
};

// What stands at a path that is not opened for writing, because opening it
// would wait for a reader that may never come, or could give no file at all.
enum class WriteRefusal { PipeWithoutReader, Socket };

using OpenedForWriting = std::variant<std::unique_ptr<FileHandle>, WriteRefusal, std::error_code>;

// Opens path (UTF-8) for writing: a missing file is made, nothing is emptied,
// and nothing waits for a pipe's reader.
OpenedForWriting openForWriting(const std::string& path);

// Whether a game holds the lock on the file at path (UTF-8), as it does while
// it records into it; false where there is no file to open.
bool lockedByAGame(const std::string& path);
// Removes the file at path (UTF-8) unless a game holds its lock, while holding
// the lock itself, so that no game takes the file up in between. Whether it
// was removed.
bool removeUnlessLocked(const std::string& path);

}  // namespace zidolom
