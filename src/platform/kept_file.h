#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "system/file_handle.h"

namespace zidolom {

// A file of the games folder (a run or a record game) opened for reading:
// only a regular file, opened without waiting for a pipe's writer, and read
// in parts, so that however long the file, only a bounded part of it is held
// at a time. A read that fails throws std::system_error.
class KeptFile {
  public:
    // The most read at once.
    static constexpr std::size_t kPart = 64 * 1024;

    // Why a kept file cannot be read.
    struct Unread {
        // Nothing is kept there: no file, or something that is no regular file.
        bool missing = true;
        // Why, in the system's words where it gave them ("Permission denied").
        std::string reason;
    };

    static std::variant<KeptFile, Unread> open(const QString& path);

    std::int64_t length() const { return file_->length(); }
    FileIdentity identity() const { return file_->identity(); }
    // Up to size bytes from offset, fewer where the file ends.
    std::string read(std::int64_t offset, std::size_t size) const;
    // Where the line that starts at offset ends: at its line break, or at the
    // file's end; none when that is more than longest bytes on.
    std::optional<std::int64_t> lineEnd(std::int64_t offset, std::int64_t longest) const;
    // The last line break before end, looking back to the file's start.
    std::optional<std::int64_t> lastBreakBefore(std::int64_t end) const;

  private:
    explicit KeptFile(std::unique_ptr<RegularFile> file) : file_(std::move(file)) {}

    std::unique_ptr<RegularFile> file_;
};

}  // namespace zidolom
