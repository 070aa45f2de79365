// The reader takes a stream in blocks of what it has at hand: however the
// stream hands its bytes out, the lines, their numbers and the mistakes told
// are the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "script/script_error.h"
#include "script/script_reader.h"

namespace zidolom {
namespace {

// Hands the text out in pieces of at most `piece` bytes, each asked for
// apart; with `piece` 0 it keeps no buffer at all, as standard input kept in
// step with C's stdin, and gives a byte at a time. Fails once `failAt` bytes
// are handed out.
class PiecedText : public std::streambuf {
  public:
    PiecedText(std::string text, std::size_t piece, std::size_t failAt = std::string::npos)
        : text_(std::move(text)), piece_(piece), failAt_(failAt) {}

  protected:
    int_type underflow() override {
        if (at_ >= text_.size()) return traits_type::eof();
        if (at_ >= failAt_) throw std::runtime_error("the disk failed");
        if (piece_ == 0) return traits_type::to_int_type(text_[at_]);
        const std::size_t size = std::min({piece_, text_.size() - at_, failAt_ - at_});
        char* start = text_.data() + at_;
        setg(start, start, start + size);
        at_ += size;
        return traits_type::to_int_type(*start);
    }
    int_type uflow() override {
        if (piece_ != 0) return std::streambuf::uflow();
        const int_type next = underflow();
        if (next != traits_type::eof()) ++at_;
        return next;
    }

  private:
    std::string text_;
    std::size_t piece_;
    std::size_t failAt_;
    std::size_t at_ = 0;
};

// Every line read, as "N: text", then how the reading ended.
std::vector<std::string> readAll(std::istream& in) {
    std::vector<std::string> seen;
    script::ScriptReader reader(in);
    try {
        while (const std::optional<script::ScriptLine> line = reader.next()) {
            const bool recorded = std::holds_alternative<script::RecordedState>(line->command);
            seen.push_back(std::to_string(line->number) + ": " + line->text +
                           (recorded ? " (recorded)" : ""));
        }
        seen.push_back(in.bad() ? "failed after line " + std::to_string(reader.lineNumber())
                                : "ended");
    } catch (const script::ScriptError& error) {
        seen.push_back(error.what());
    }
    return seen;
}

std::vector<std::string> readPieced(const std::string& text, std::size_t piece,
                                    std::size_t failAt = std::string::npos) {
    PiecedText pieces(text, piece, failAt);
    std::istream in(&pieces);
    return readAll(in);
}

const std::string kLongest(script::ScriptReader::kLongestLine - 7, 'x');

const std::string kScripts[] = {
    "load\ntick ball 1\ntick paddle 3\r\nkey down 39\n",
    "\xEF\xBB\xBFload\n\n  \t# a comment\n\tstate\n# {\"lngScore\":0}\nstate",
    "load\nanswer " + kLongest + "\nanswer " + kLongest + "\nstate\n",
    "load\nanswer " + kLongest + "x\nstate\n",
    "load\nanswer " + kLongest + "\r\n",
    "load\n# " + std::string(3 * script::ScriptReader::kLongestLine, 'c') + "\nstate\n# {" +
        std::string(2 * script::ScriptReader::kLongestLine, ' ') + "}\ntick ball",
    "load\n" + std::string(200000, '\n') + "tick ball 7\nmenu sound",
    "load\ntick ball 2\nkey sideways 13\ntick ball 1\n",
};

TEST(ScriptReaderBlocks, ReadsTheSameHoweverTheStreamHandsOutItsBytes) {
    for (const std::string& script : kScripts) {
        std::istringstream whole(script);
        const std::vector<std::string> expected = readAll(whole);
        for (const std::size_t piece :
             {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{4096},
              script::ScriptReader::kLongestLine + 1, std::size_t{1} << 20}) {
            EXPECT_EQ(readPieced(script, piece), expected)
                << script.substr(0, 30) << " in pieces of " << piece;
        }
    }
}

// A stream that fails ends the script after the last whole line; what it
// left of the line it failed in is no line.
TEST(ScriptReaderBlocks, AFailedReadEndsAfterTheLastWholeLine) {
    const std::string script = "load\ntick ball 1\ntick paddle 12\n";
    const std::vector<std::string> twoLines = {"1: load", "2: tick ball 1", "failed after line 2"};
    for (const std::size_t piece :
         {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{64}}) {
        for (const std::size_t failAt : {std::size_t{17}, std::size_t{20}, std::size_t{30}}) {
            EXPECT_EQ(readPieced(script, piece, failAt), twoLines)
                << "pieces of " << piece << ", failing at " << failAt;
        }
    }
}

}  // namespace
}  // namespace zidolom
