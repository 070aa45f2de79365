/*
 * Opens a regular file and looks for line breaks in it, in parts of at most kPart bytes. Both
 * searches go through read() and return offsets from the file's start.
 */
#include "platform/kept_file.h"

#include <QFile>
#include <algorithm>

namespace zidolom {

std::variant<KeptFile, KeptFile::Unread> KeptFile::open(const QString& path) {
    OpenedForReading opened = openRegularFile(QFile::encodeName(path).toStdString());
    if (const auto* none = std::get_if<NoRegularFile>(&opened)) {
        return Unread{true,
                      *none == NoRegularFile::Missing
                          ? std::make_error_code(std::errc::no_such_file_or_directory).message()
                          : std::string("not a regular file")};
    }
    if (const auto* error = std::get_if<std::error_code>(&opened)) {
        return Unread{false, error->message()};
    }
    return KeptFile(std::get<std::unique_ptr<RegularFile>>(std::move(opened)));
}

std::string KeptFile::read(std::int64_t offset, std::size_t size) const {
    std::string bytes(size, '\0');
    // Cut to the count readAt gives, or the string would keep its zero bytes past the file's end.
    bytes.resize(file_->readAt(offset, bytes.data(), size));
    return bytes;
}

std::optional<std::int64_t> KeptFile::lineEnd(std::int64_t offset, std::int64_t longest) const {
    const std::int64_t last = std::min(length(), offset + longest);
    for (std::int64_t at = offset; at < last; at += static_cast<std::int64_t>(kPart)) {
        const std::string part =
            read(at, static_cast<std::size_t>(std::min<std::int64_t>(kPart, last - at)));
        if (const std::size_t found = part.find('\n'); found != std::string::npos) {
            return at + static_cast<std::int64_t>(found);
        }
    }
    // No break found: the file's end counts when it is within reach. With offset 90, longest 20
    // and length 100 the answer is 100; with length 200 it is none.
    if (length() <= offset + longest) return length();
    return std::nullopt;
}

std::optional<std::int64_t> KeptFile::lastBreakBefore(std::int64_t end) const {
    while (end > 0) {
        const std::int64_t from = std::max<std::int64_t>(0, end - static_cast<std::int64_t>(kPart));
        const std::string part = read(from, static_cast<std::size_t>(end - from));
        if (const std::size_t found = part.rfind('\n'); found != std::string::npos) {
            return from + static_cast<std::int64_t>(found);
        }
        // The parts meet without overlap: from end 100000, bytes 34464 to 99999 are read first,
        // then 0 to 34463; the byte at end is not looked at.
        end = from;
    }
    return std::nullopt;
}

}  // namespace zidolom
