#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "system/part_files.h"

namespace zidolom {

// A file written under a name of its own beside the file it becomes, so that
// nothing half-made ever stands under that name: made new beside it, renamed
// in once whole, and removed when it never is. Paths are the bytes the
// system names files with, whatever they hold. While it is written the part
// holds the system's lock, which goes with its writer, however that ends: a
// part of the same target that nobody locks is left over from a writer that
// died, and goes when the next part of that target is made.
class PartFile {
  public:
    // The longest name a folder takes.
    static constexpr std::size_t kLongestName = 255;

    // Makes an empty part beside target, or says why the folder takes none.
    static std::variant<std::unique_ptr<PartFile>, std::string> beside(const std::string& target);
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    const std::string& path() const { return part_; }
    // Renames the part to its target. A file already there is kept, and
    // said, unless replace is set. Nothing, once it is in place.
    std::optional<std::string> putInPlace(bool replace);

  private:
    PartFile(std::string part, std::string target, std::unique_ptr<HeldPart> lock)
        : part_(std::move(part)), target_(std::move(target)), lock_(std::move(lock)) {}

    std::string part_;
    std::string target_;
    // The open part that holds the lock; it goes after the part's name.
    std::unique_ptr<HeldPart> lock_;
    bool inPlace_ = false;
};

}  // namespace zidolom
