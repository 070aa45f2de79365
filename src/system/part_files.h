#pragma once

#include <memory>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

namespace zidolom {

// The calls a file written beside its target makes, each system's own
// (part_files_posix.cpp, part_files_windows.cpp). Paths are the bytes the
// system names files with: UTF-8 on Windows.

// A part as its writer holds it open, keeping the system's lock on it until
// it goes, however the writer ends.
class HeldPart {
  public:
    virtual ~HeldPart() = default;
};

// Makes a new file at path, never one already there, and holds its lock.
// std::errc::resource_unavailable_try_again where another took its name or
// its lock first; a file system that keeps no locks leaves it unlocked.
std::variant<std::unique_ptr<HeldPart>, std::error_code> makeHeldPart(const std::string& path);

// Removes the regular file at path (a link is never followed) unless its
// lock is held, so that a part whose writer lives is never touched.
void removeUnlessHeld(const std::string& path);

// The names in folder, none where it cannot be read.
std::vector<std::string> namesInFolder(const std::string& folder);

// Renames from to to; a file already there is replaced only when replace is
// set, and kept otherwise with std::errc::file_exists.
std::error_code renameFile(const std::string& from, const std::string& to, bool replace);

// Removes the name path; nothing where there is none.
void removeName(const std::string& path);

}  // namespace zidolom
