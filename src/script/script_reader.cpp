#include "script/script_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "script/line_words.h"
#include "script/script_error.h"

namespace zidolom::script {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string atLine(int number, std::string_view what) {
    return "line " + std::to_string(number) + ": " + std::string(what);
}

std::optional<ScriptReader::Piece> ScriptReader::readPiece() {
    for (;;) {
        const char* start = buffer_.data() + start_;
        const std::size_t held = end_ - start_;
        // A line break just after the longest piece still ends its line.
        const std::size_t looked = std::min(held, kLongestLine + 1);
        if (const void* lineEnd = std::memchr(start, '\n', looked)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(lineEnd) - start);
            start_ += length + 1;
            return Piece{{start, length}, false};
        }
        if (held > kLongestLine) {
            start_ += kLongestLine;
            return Piece{{start, kLongestLine}, true};
        }
        if (!readMore()) {
            // What a failed read leaves of a line is no line.
            if (held == 0 || in_.bad()) return std::nullopt;
            start_ = end_;
            return Piece{{buffer_.data() + end_ - held, held}, false};
        }
    }
}

bool ScriptReader::readMore() {
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
    // Waits for one byte at most, then takes what the stream has at hand.
    if (in_.peek() == std::istream::traits_type::eof()) return false;
    const std::streamsize got =
        in_.readsome(buffer_.data() + end_, static_cast<std::streamsize>(buffer_.size() - end_));
    if (got > 0) {
        end_ += static_cast<std::size_t>(got);
        return true;
    }
    // A stream with no buffer of its own (standard input kept in step with
    // C's) says nothing of what it has at hand: it is taken a byte at a time
    // up to the end of a line, as getline would take it.
    const std::size_t before = end_;
    for (char byte = 0; end_ < buffer_.size() && in_.get(byte);) {
        buffer_[end_++] = byte;
        if (byte == '\n') break;
    }
    return end_ > before;
}

std::optional<ScriptLine> ScriptReader::next() {
    while (const std::optional<Piece> piece = readPiece()) {
        ++number_;
        std::string_view text = piece->text;
        if (number_ == 1 && text.starts_with(kByteOrderMark))
            text.remove_prefix(kByteOrderMark.size());
        const bool afterState = std::exchange(afterState_, false);
        const std::size_t first = firstNonBlank(text);
        if (first < text.size() && text[first] == '#') {
            if (auto recorded = comment(text.substr(first + 1), piece->cut, afterState)) {
                return recorded;
            }
            continue;
        }
        if (piece->cut) {
            throw ScriptError(
                atLine(number_, "longer than " + std::to_string(kLongestLine) + " bytes"));
        }
        if (first == text.size()) continue;
        return command(text.substr(first));
    }
    return std::nullopt;
}

ScriptLine ScriptReader::command(std::string_view text) {
    if (text.ends_with('\r')) text.remove_suffix(1);
    ScriptLine read{number_, std::string(text), parsed(text)};
    afterState_ = std::holds_alternative<script::State>(read.command);
    return read;
}

// Apart from command, so that the line is made in place rather than moved
// out of a try block.
script::Command ScriptReader::parsed(std::string_view text) const {
    try {
        return script::parse(text);
    } catch (const ScriptError& error) {
        throw ScriptError(atLine(number_, error.what()));
    }
}

// text follows the '#'.
std::optional<ScriptLine> ScriptReader::comment(std::string_view text, bool cut, bool afterState) {
    const std::size_t first = text.find_first_not_of(' ');
    const bool mayHoldState = afterState && first != std::string_view::npos && text[first] == '{';
    StateDigest digest;
    if (mayHoldState) digest.feed(text);
    // text points into buffer_, which passRest overwrites, so the first piece must be fed before
    // this.
    if (cut) passRest(mayHoldState ? &digest : nullptr);
    if (!mayHoldState || !digest.complete()) return std::nullopt;
    return ScriptLine{number_, "# {", script::RecordedState{std::move(digest)}};
}

void ScriptReader::passRest(StateDigest* digest) {
    while (const std::optional<Piece> piece = readPiece()) {
        if (digest != nullptr) digest->feed(piece->text);
        if (!piece->cut) return;
    }
}

}  // namespace zidolom::script
