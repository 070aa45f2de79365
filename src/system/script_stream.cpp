#include "system/script_stream.h"

#include <system_error>
#include <utility>

namespace zidolom {

namespace {

constexpr std::size_t kPiece = 1 << 16;

}  // namespace

ScriptStream::ScriptStream(std::unique_ptr<ScriptFile> file)
    : std::istream(nullptr), buffer_(std::move(file)) {
    // buffer_ is built after the istream base, so it can be attached only here; rdbuf() also
    // clears the badbit that the null buffer left.
    rdbuf(&buffer_);
}

ScriptStream::FileBuffer::FileBuffer(std::unique_ptr<ScriptFile> file)
    : file_(std::move(file)), piece_(kPiece) {}

// The stream catches what is thrown here and sets its badbit.
ScriptStream::FileBuffer::int_type ScriptStream::FileBuffer::underflow() {
    std::size_t got = 0;
    try {
        got = file_->read(piece_.data(), piece_.size());
    } catch (const std::system_error& failed) {
        readError_ = failed.code().message();
        throw;
    }
    if (got == 0) return traits_type::eof();
    before_ += static_cast<std::uint64_t>(egptr() - eback());
    setg(piece_.data(), piece_.data(), piece_.data() + got);
    return traits_type::to_int_type(piece_[0]);
}

ScriptStream::FileBuffer::pos_type ScriptStream::FileBuffer::seekoff(
    off_type offset, std::ios_base::seekdir way, std::ios_base::openmode which) {
    if (offset != 0 || way != std::ios_base::cur || which != std::ios_base::in) {
        return pos_type(off_type(-1));
    }
    return pos_type(static_cast<off_type>(before_) + (gptr() - eback()));
}

std::unique_ptr<ScriptStream> ScriptStream::readFrom(std::uint64_t offset) const {
    std::unique_ptr<ScriptFile> file = buffer_.file().readFrom(offset);
    return file ? std::make_unique<ScriptStream>(std::move(file)) : nullptr;
}

std::variant<std::unique_ptr<ScriptStream>, std::string> openScript(const std::string& path,
                                                                    std::ostream& errors) {
    auto opened = ScriptFile::open(path, errors);
    if (auto* mistake = std::get_if<std::string>(&opened)) return std::move(*mistake);
    return std::make_unique<ScriptStream>(std::move(std::get<std::unique_ptr<ScriptFile>>(opened)));
}

}  // namespace zidolom
