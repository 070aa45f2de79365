#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <variant>
#include <vector>

#include "system/script_file.h"

namespace zidolom {

// A script file read as a stream, in big pieces as it is asked, through a
// buffer of the game's own. A read error sets the stream's badbit;
// readError() then says why.
class ScriptStream : public std::istream {
  public:
    explicit ScriptStream(std::unique_ptr<ScriptFile> file);

    // From any thread: a read waiting for a pipe's writer gives up, and the
    // stream ends there.
    void stop() { buffer_.stop(); }
    const std::string& readError() const { return buffer_.readError(); }
    bool mayWait() const { return buffer_.mayWait(); }
    // The same open file as a stream of its own from the byte at offset;
    // none for a pipe. Its place, as tellg tells it, counts from there.
    std::unique_ptr<ScriptStream> readFrom(std::uint64_t offset) const;

  private:
    class FileBuffer : public std::streambuf {
      public:
        explicit FileBuffer(std::unique_ptr<ScriptFile> file);
        void stop() { file_->stop(); }
        bool mayWait() const { return file_->mayWait(); }
        const std::string& readError() const { return readError_; }
        const ScriptFile& file() const { return *file_; }

      protected:
        int_type underflow() override;
        // Only the place as it stands: the stream cannot be moved.
        pos_type seekoff(off_type offset, std::ios_base::seekdir way,
                         std::ios_base::openmode which) override;

      private:
        std::unique_ptr<ScriptFile> file_;
        // The bytes read before the piece in the buffer.
        std::uint64_t before_ = 0;
        std::vector<char> piece_;
        std::string readError_;
    };

    FileBuffer buffer_;
};

// Opens the script at path as ScriptFile::open does, as a stream.
std::variant<std::unique_ptr<ScriptStream>, std::string> openScript(const std::string& path,
                                                                    std::ostream& errors);

}  // namespace zidolom
