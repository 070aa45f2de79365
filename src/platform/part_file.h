#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace zidolom {

// A file written under a name of its own beside the file it becomes, so that
// nothing half-made ever stands under that name: made new beside it, renamed
// in once whole, and removed when it never is.
class PartFile {
  public:
    // Makes an empty part beside target (a path as the system names files),
    // or says why the folder takes none.
    static std::variant<std::unique_ptr<PartFile>, std::string> beside(const std::string& target);
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    // The part's path, as the system names files.
    std::string path() const;
    // Renames the part to its target. A file already there is kept, and
    // said, unless replace is set. Nothing, once it is in place.
    std::optional<std::string> putInPlace(bool replace);

  private:
    PartFile(QString part, QString target) : part_(std::move(part)), target_(std::move(target)) {}

    QString part_;
    QString target_;
    bool inPlace_ = false;
};

}  // namespace zidolom
