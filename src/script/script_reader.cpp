/*
 * Reads a script through one fixed buffer, a piece of a line at a time. next takes the first piece
 * of each line, skips blank lines and plain comments, and hands other lines to command. A comment
 * too long for the buffer is drained by passRest before the next line is read. afterState_ ties a
 * state line to a comment on the very next line.
 */
#include "script/script_reader.h"

#include <utility>

#include "script/script_error.h"

namespace zidolom {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string atLine(int number, std::string_view what) {
    return "line " + std::to_string(number) + ": " + std::string(what);
}

std::optional<ScriptReader::Piece> ScriptReader::readPiece() {
    in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    const auto taken = static_cast<std::size_t>(in_.gcount());
    // gcount counts the line break as well, so a blank line gives 1 and 0 means the stream's end
    // or a failure.
    if (taken == 0 || in_.bad()) return std::nullopt;
    // Filling the buffer before the line ended fails the stream; the rest is read on.
    const bool cut = in_.fail();
    // With failbit left set the next getline would read nothing, and the script would seem to end
    // here.
    if (cut) in_.clear(in_.rdstate() & ~std::ios::failbit);
    // At the end of the stream the last line has no line break to leave out.
    return Piece{cut || in_.eof() ? taken : taken - 1, cut};
}

std::optional<ScriptLine> ScriptReader::next() {
    while (const std::optional<Piece> piece = readPiece()) {
        // Counts lines, not pieces: passRest reads on without touching it.
        ++number_;
        std::string_view text(buffer_.data(), piece->length);
        if (number_ == 1 && text.starts_with(kByteOrderMark))
            text.remove_prefix(kByteOrderMark.size());
        // Cleared on each line, so even a blank line in between parts a state from its comment.
        const bool afterState = std::exchange(afterState_, false);
        const std::size_t first = text.find_first_not_of(" \t\n\v\f\r");
        if (first != std::string_view::npos && text[first] == '#') {
            if (auto recorded = comment(text.substr(first + 1), piece->cut, afterState)) {
                return recorded;
            }
            continue;
        }
        // Tested after comments, which may be longer, and before the blank skip, so an overlong
        // line of blanks is refused too.
        if (piece->cut) {
            throw ScriptError(
                atLine(number_, "longer than " + std::to_string(kLongestLine) + " bytes"));
        }
        if (first == std::string_view::npos) continue;
        return command(text.substr(first));
    }
    return std::nullopt;
}

ScriptLine ScriptReader::command(std::string_view text) {
    if (text.ends_with('\r')) text.remove_suffix(1);
    ScriptLine read{number_, std::string(text), {}};
    try {
        read.command = script::parse(read.text);
    } catch (const ScriptError& error) {
        throw ScriptError(atLine(number_, error.what()));
    }
    afterState_ = std::holds_alternative<script::State>(read.command);
    return read;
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
        if (digest != nullptr) digest->feed({buffer_.data(), piece->length});
        if (!piece->cut) return;
    }
}

}  // namespace zidolom
