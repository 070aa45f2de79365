#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/script_command.h"

namespace zidolom::script {

// One command of a script, with the number of its line (counting from 1) and
// its text as written, from the command word on.
struct ScriptLine {
    int number = 0;
    std::string text;
    script::Command command;
};

// "line N: what": how every mistake in a script names its line.
std::string atLine(int number, std::string_view what);

// The one reader of script lines: turns a stream into numbered commands.
// Blank and comment lines are skipped, a UTF-8 byte-order mark before the
// first line, a carriage return before the line end and the spaces and tabs
// before the command word are dropped. A line that is no command, or longer
// than kLongestLine bytes, throws ScriptError "line N: ..." (a long line once
// its first kLongestLine + 1 bytes are read, so a file without line breaks
// never fills the memory). A comment may be of any length: it is passed a
// buffer at a time, never held. A comment holding a JSON object just after a
// state line is the state a recording wrote there, handed out as
// script::RecordedState. Where the stream fails to read, next gives nothing
// as at the end; the stream's bad() tells the two apart.
//
// The stream is read in large blocks, as much as it has at hand, never
// waiting for more than one byte: a line that has come whole through a pipe
// is handed out before its writer writes the next.
class ScriptReader {
  public:
    static constexpr std::size_t kLongestLine = 65536;

    // Lines are counted on from linesBefore: a script read from the middle.
    explicit ScriptReader(std::istream& in, int linesBefore = 0)
        : in_(in), buffer_(kBlock), number_(linesBefore) {}

    // The next command, or nothing at the end of the script.
    std::optional<ScriptLine> next();
    // The number of the last line read, counting from 1.
    int lineNumber() const { return number_; }
    // The bytes taken from the stream that no line has used yet: the script
    // goes on that far before where the stream stands.
    std::size_t heldAhead() const { return end_ - start_; }

  private:
    // Room for a few of the longest lines, so that a block of short ones is
    // cut into lines with one read of the stream.
    static constexpr std::size_t kBlock = 4 * (kLongestLine + 1);

    // The next piece of a line, in the buffer: at most kLongestLine bytes,
    // and whether the line goes on past it.
    struct Piece {
        std::string_view text;
        bool cut = false;
    };
    std::optional<Piece> readPiece();
    // Reads on after the bytes not yet handed out; false at the end of the
    // stream or where it fails.
    bool readMore();
    std::optional<ScriptLine> comment(std::string_view text, bool cut, bool afterState);
    ScriptLine command(std::string_view text);
    // The command of a line's text; throws ScriptError "line N: ...".
    script::Command parsed(std::string_view text) const;
    // Reads the rest of a line too long for the buffer, a piece at a time.
    void passRest(StateDigest* digest);

    std::istream& in_;
    std::vector<char> buffer_;
    // The bytes read and not yet handed out.
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    int number_ = 0;
    bool afterState_ = false;
};

}  // namespace zidolom::script
