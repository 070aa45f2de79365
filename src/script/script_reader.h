#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "script/script_command.h"

namespace zidolom {

// Hands out the command lines of a script: blank and comment lines are
// skipped, a UTF-8 byte-order mark before the first line, a carriage return
// before the line end and the spaces and tabs before the command word are
// dropped. A line longer than kLongestLine bytes throws ScriptError
// "line N: longer than 65536 bytes" once its first kLongestLine + 1 bytes are
// read, so a file without line breaks never fills the memory. Where the
// stream fails to read, next gives false as at the end; the stream's bad()
// tells the two apart.
class ScriptReader {
  public:
    static constexpr std::size_t kLongestLine = 65536;

    explicit ScriptReader(std::istream& in) : in_(in), buffer_(kLongestLine + 1) {}

    // The next command line, or false at the end of the script.
    bool next(std::string& text);
    // The number of the line handed out last, counting from 1.
    int lineNumber() const { return number_; }

  private:
    bool readLine(std::string& line);

    std::istream& in_;
    std::vector<char> buffer_;
    int number_ = 0;
};

}  // namespace zidolom
