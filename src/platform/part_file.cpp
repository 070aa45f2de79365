/*
 * Claims a new, randomly named file in the target's folder and later renames it to the target.
 * beside() creates the file empty and closes it again on return, so its content is written through
 * path() before putInPlace() moves it. Whatever was not moved is deleted with the object.
 */
#include "platform/part_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <filesystem>
#include <system_error>

namespace zidolom {

namespace {

// Names another program may have taken as well are tried again, a few times.
constexpr int kNameTries = 8;

// A hidden name beside the target's, unlike any other: ".clip.mp4.3fa9c2e1.part".
QString partName(const QFileInfo& target) {
    const QString tag = QString::number(QRandomGenerator::global()->generate(), 16);
    return target.dir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".") +
                                 tag + QStringLiteral(".part"));
}

std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

std::variant<std::unique_ptr<PartFile>, std::string> PartFile::beside(const std::string& target) {
    const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(target)));
    QString why;
    for (int i = 0; i < kNameTries; ++i) {
        QFile part(partName(info));
        // NewOnly fails when the name exists, so checking and claiming it are one step and no
        // other file is truncated.
        if (part.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return std::unique_ptr<PartFile>(new PartFile(part.fileName(), info.filePath()));
        }
        why = part.errorString();
        // Only a name already taken is worth another try; a missing or unwritable folder would
        // refuse the next name too.
        if (part.error() != QFileDevice::OpenError || !part.exists()) break;
    }
    return "cannot write into " + local(info.dir().path()) + ": " + why.toStdString();
}

PartFile::~PartFile() {
    if (!inPlace_) QFile::remove(part_);
}

std::string PartFile::path() const {
    return local(part_);
}

// Without replace, the system refuses the rename when a file came meanwhile.
std::optional<std::string> PartFile::putInPlace(bool replace) {
    if (replace) {
        std::error_code error;
        // Unlike QFile::rename below, this replaces an existing target file.
        std::filesystem::rename(local(part_), local(target_), error);
        if (error) return local(target_) + ": " + error.message();
    } else if (!QFile::rename(part_, target_)) {
        return local(target_) + (QFile::exists(target_)
                                     ? ": already exists (--overwrite replaces it)"
                                     : ": cannot be written");
    }
    // Set only after success, so a failed rename still leaves the part for the destructor to
    // remove.
    inPlace_ = true;
    return std::nullopt;
}

}  // namespace zidolom
