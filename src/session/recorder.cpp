/*
 * Turns the game's calls into script commands and puts them in the order a replay needs. When
 * nothing has to wait, a command goes through put to the writer and on to the sink; otherwise it
 * is kept in the innermost entry of open_ until close, promptOpens or boxOpens writes that entry
 * out. A nested event hands its commands to the enclosing entry through pass. Once finish or
 * giveUp sets finished_, further lines are dropped.
 */
#include "session/recorder.h"

#include <utility>

#include "script/script_lines.h"
#include "session/stored_text.h"

namespace zidolom {

Recorder::Recorder(LineSink& sink)
    : sink_(sink), writer_([this](const std::string& line) {
          if (!finished_) sink_.writeLine(line);
      }) {}

void Recorder::start(const std::string& heading, SettingsStore& store,
                     const std::vector<std::string>& keys) {
    writer_.comment(heading);
    for (const std::string& key : keys) {
        const std::optional<std::string> text = storedText(store, key);
        if (!text) continue;
        if (!script::fitsOnALine(*text)) {
            return giveUp("the record store's " + key + " holds a line break");
        }
        put(script::Store{key, *text});
    }
    put(script::Load{});
}

void Recorder::draw(float value) {
    takeIn(script::Rand{{value}});
}

void Recorder::promptOpens() {
    for (OpenEvent& event : open_) {
        // Enclosing events, and one already written, go out through writeOut. Only an unwritten
        // innermost event gets the AnswerAfter line, which has to stand ahead of the event that
        // asks.
        if (&event != &open_.back() || event.written) {
            writeOut(event);
            continue;
        }
        for (const script::Command& command : event.before) put(command);
        put(script::AnswerAfter{});
        put(event.event);
        // The list is used again for what arrives while the prompt is open, so commands left in it
        // would be written twice.
        event.before.clear();
        event.written = true;
        event.asking = true;
    }
    writer_.endTicks();
}

void Recorder::answer(const std::string& typed) {
    if (!script::fitsOnALine(typed)) return giveUp("the typed name holds a line break");
    const script::Command answered =
        typed.empty() ? script::Command{script::AnswerCancel{}} : script::Answer{typed};
    if (!open_.empty() && open_.back().asking) {
        // The answer is kept, not written, so that endAsking can place it after the commands in
        // before and ahead of those in after.
        open_.back().answered = answered;
        return;
    }
    takeIn(answered);
}

Recorder::SaveCounts& Recorder::saveCounts() {
    return open_.empty() ? looseSaves_ : open_.back().saves;
}

void Recorder::saved() {
    // Both counts rise because different calls reset them: refused the first, overtaken the
    // second.
    ++saveCounts().sinceRefusal;
    ++saveCounts().sinceForeign;
}

void Recorder::refused(const std::string& location, SettingsStore::Refusal cause) {
    if (!script::fitsOnALine(location))
        return giveUp("the record store's location holds a line break");
    SaveCounts& saves = saveCounts();
    ++saves.sinceForeign;
    // Two saves and then a refusal give a count of 2, and the next refusal counts from 0. The
    // refused save itself counts only towards sinceForeign.
    takeIn(script::RefuseSave{std::exchange(saves.sinceRefusal, 0), location, cause});
}

// The other game's saves land just before the overtaken one, which counts
// towards the refusals and the next foreign saves.
void Recorder::overtaken(const StandingKeys& keys) {
    SaveCounts& saves = saveCounts();
    // After two saves, an overtaking save of two keys gives ForeignSave counts of 2 and 0, so the
    // second key follows the first with no save between. The next count starts at 1.
    int passing = std::exchange(saves.sinceForeign, 1);
    ++saves.sinceRefusal;
    for (const auto& [key, value] : keys) {
        if (value && !script::fitsOnALine(*value)) {
            return giveUp("another game's save to " + key + " holds a line break");
        }
        takeIn(script::ForeignSave{std::exchange(passing, 0), key, value});
    }
}

void Recorder::boxOpens() {
    for (OpenEvent& event : open_) writeOut(event);
    writer_.endTicks();
}

void Recorder::writeOut(OpenEvent& event) {
    if (event.asking) {
        if (event.answered) endAsking(event);
        return;
    }
    if (event.written) return;
    for (const script::Command& command : event.before) put(command);
    put(event.event);
    for (const script::Command& command : event.after) put(command);
    event.before.clear();
    event.after.clear();
    event.written = true;
}

// What the asking event took after its line, its answer, then what happened
// while the prompt was open; without an answer the prompt was left open.
void Recorder::endAsking(OpenEvent& event) {
    for (const script::Command& command : event.before) put(command);
    if (event.answered) put(*std::exchange(event.answered, std::nullopt));
    for (const script::Command& command : event.after) put(command);
    event.before.clear();
    event.after.clear();
    event.asking = false;
}

void Recorder::writeState(const std::string& stateJson) {
    writer_.state(stateJson);
}

void Recorder::finish(const std::string& stateJson) {
    while (!open_.empty()) close();
    // The state goes out after the open events are closed, so their lines precede it, and before
    // finished_ is set, which would drop it.
    writeState(stateJson);
    finished_ = true;
    sink_.finished();
}

// A line that no script can hold ends the recording; what is written still replays.
void Recorder::giveUp(const std::string& reason) {
    if (finished_) return;
    writer_.endTicks();
    finished_ = true;
    sink_.stop(reason);
}

void Recorder::close() {
    // A recording finished inside an event has closed that event already.
    if (open_.empty()) return;
    // The event leaves the stack before its commands are passed on, so waiting() in pass looks at
    // the enclosing event and not at this one.
    OpenEvent done = std::move(open_.back());
    open_.pop_back();
    if (done.asking) return endAsking(done);
    if (done.written) return;
    for (const script::Command& command : done.before) pass(command);
    pass(done.event);
    for (const script::Command& command : done.after) pass(command);
}

bool Recorder::waiting() const {
    // Giving the answer does not clear asking, so commands go on waiting until the event closes or
    // another box or prompt writes it out.
    return !open_.empty() && (!open_.back().written || open_.back().asking);
}

void Recorder::pass(const script::Command& command) {
    if (!waiting()) return put(command);
    hold(open_.back().after, command);
}

// Held ticks of one clock stay one run, however long the prompt is open.
void Recorder::hold(std::vector<script::Command>& held, const script::Command& command) {
    const auto* tick = std::get_if<script::Tick>(&command);
    auto* last = held.empty() ? nullptr : std::get_if<script::Tick>(&held.back());
    if (tick == nullptr || last == nullptr || !script::joinRun(*last, *tick, script::kMaxTicks)) {
        held.push_back(command);
    }
}

// Draws, answers and refusals go before the event they belong to.
void Recorder::takeIn(const script::Command& command) {
    if (!waiting()) return put(command);
    open_.back().before.push_back(command);
}

void Recorder::put(const script::Command& command) {
    // A reason returned by the writer means the command was not accepted, and it ends the
    // recording.
    if (const auto refused = writer_.put(command)) giveUp(*refused);
}

}  // namespace zidolom
