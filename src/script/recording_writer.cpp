/*
 * Turns commands into recording lines, holding back ticks and draws so that neighbours can share a
 * line. At most one kind is held at a time, since each put first writes out the other, and so
 * lines leave in the order the commands came. Whoever stops writing must call endTicks, or a held
 * run is lost.
 */
#include "script/recording_writer.h"

#include "script/command_kinds.h"
#include "script/script_lines.h"
#include "script/text_pieces.h"

namespace zidolom::script {

// On false the run is untouched: with longest 100, a run of 98 takes 2 more ticks but not 3.
bool joinRun(Tick& run, const Tick& tick, long long longest) {
    if (run.clock != tick.clock || run.count + tick.count > longest) return false;
    run.count += tick.count;
    return true;
}

std::optional<std::string> RecordingWriter::put(const Command& command) {
    if (const auto* tick = std::get_if<Tick>(&command)) {
        endDraws();
        if (!ticks_ || !joinRun(*ticks_, *tick, kWrittenRun)) {
            endTicks();
            ticks_ = *tick;
        }
        // A full run goes out at once instead of waiting for the next command, so the hundredth
        // single tick writes the line.
        if (ticks_->count >= kWrittenRun) endTicks();
        return std::nullopt;
    }
    endTicks();
    if (const auto* rand = std::get_if<Rand>(&command)) {
        if (!draws_) draws_.emplace();
        draws_->draws.insert(draws_->draws.end(), rand->draws.begin(), rand->draws.end());
        return std::nullopt;
    }
    endDraws();
    return writeOut(command);
}

void RecordingWriter::comment(std::string_view text) {
    endTicks();
    endDraws();
    out_(script::comment(text));
}

void RecordingWriter::state(std::string_view stateJson) {
    endTicks();
    endDraws();
    for (const std::string& line : stateLines(stateJson)) out_(line);
}

// The command's line, after its text's pieces.
std::optional<std::string> RecordingWriter::writeOut(Command command) {
    // Checked before any piece goes out, so a refused command leaves no stray pieces in the
    // recording.
    if (const std::string* text = pieceableText(command); text && text->size() > kLongestText) {
        return "a stored or typed text is longer than " + std::to_string(kLongestText) + " bytes";
    }
    for (const Piece& piece : cutIntoPieces(command)) out_(line(piece));
    std::visit(
        [this](const auto& event) {
            // A command type that has no line overload writes nothing and still counts as put.
            if constexpr (requires { line(event); }) out_(line(event));
        },
        command);
    return std::nullopt;
}

void RecordingWriter::endTicks() {
    // The holder is emptied before out_ runs, so the same run cannot be written twice.
    if (ticks_) out_(line(*std::exchange(ticks_, std::nullopt)));
}

void RecordingWriter::endDraws() {
    if (draws_) out_(line(*std::exchange(draws_, std::nullopt)));
}

}  // namespace zidolom::script
