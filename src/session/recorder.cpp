#include "session/recorder.h"

#include <utility>

#include "records/high_scores.h"
#include "script/script_lines.h"

namespace zidolom {

namespace {

// The stored text, or nothing when the key is not there: a key that is
// there reads the same whatever the default.
std::optional<std::string> storedText(SettingsStore& store, const std::string& key) {
    const auto read = [&](const char* fallback) {
        return store.GetSetting(HighScores::kApplication, HighScores::kSection, key, fallback);
    };
    std::string text = read("");
    if (text != read("-")) return std::nullopt;
    return text;
}

// Adds the tick to the run when it is of the run's clock and the run stays
// within `longest` ticks; says whether it did.
bool joinRun(script::Tick& run, const script::Tick& tick, long long longest) {
    if (run.clock != tick.clock || run.count + tick.count > longest) return false;
    run.count += tick.count;
    return true;
}

}  // namespace

void Recorder::start(const std::string& heading, SettingsStore& store,
                     const std::vector<std::string>& keys) {
    write("# " + heading);
    for (const std::string& key : keys) {
        const std::optional<std::string> text = storedText(store, key);
        if (!text) continue;
        if (!script::fitsOnALine(*text)) {
            return giveUp("the record store's " + key + " holds a line break");
        }
        write(script::line(script::Store{key, *text}));
    }
    write(script::line(script::Load{}));
}

void Recorder::draw(float value) {
    takeIn(script::Rand{{value}});
}

void Recorder::answer(const std::string& typed) {
    if (!script::fitsOnALine(typed)) return giveUp("the typed name holds a line break");
    if (typed.empty()) return takeIn(script::AnswerCancel{});
    takeIn(script::Answer{typed});
}

void Recorder::saved(bool done, const std::string& location, SettingsStore::Refusal cause) {
    int& passed = open_.empty() ? loosePasses_ : open_.back().savesPassed;
    if (done) {
        ++passed;
        return;
    }
    if (!script::fitsOnALine(location))
        return giveUp("the record store's location holds a line break");
    takeIn(script::RefuseSave{std::exchange(passed, 0), location, cause});
}

void Recorder::boxOpens() {
    for (OpenEvent& event : open_) writeOut(event);
    flushTicks();
}

void Recorder::writeOut(OpenEvent& event) {
    if (event.written) return;
    for (const script::Command& command : event.before) put(command);
    put(event.event);
    for (const script::Command& command : event.after) put(command);
    event.before.clear();
    event.after.clear();
    event.written = true;
}

void Recorder::finish(const std::string& stateJson) {
    while (!open_.empty()) close();
    put(script::State{});
    write("# " + stateJson);
    finished_ = true;
}

// A line that no script can hold ends the recording; what is written still replays.
void Recorder::giveUp(const std::string& reason) {
    if (finished_) return;
    flushTicks();
    finished_ = true;
    sink_.stop(reason);
}

void Recorder::close() {
    // A recording finished inside an event has closed that event already.
    if (open_.empty()) return;
    const OpenEvent done = std::move(open_.back());
    open_.pop_back();
    if (done.written) return;
    for (const script::Command& command : done.before) pass(command);
    pass(done.event);
    for (const script::Command& command : done.after) pass(command);
}

void Recorder::pass(const script::Command& command) {
    if (open_.empty() || open_.back().written) return put(command);
    hold(open_.back().after, command);
}

// Held ticks of one clock stay one run, however long the prompt is open.
void Recorder::hold(std::vector<script::Command>& held, const script::Command& command) {
    const auto* tick = std::get_if<script::Tick>(&command);
    auto* last = held.empty() ? nullptr : std::get_if<script::Tick>(&held.back());
    if (tick == nullptr || last == nullptr || !joinRun(*last, *tick, script::kMaxTicks)) {
        held.push_back(command);
    }
}

// Draws, answers and refusals go before the event they belong to.
void Recorder::takeIn(const script::Command& command) {
    if (open_.empty() || open_.back().written) return put(command);
    open_.back().before.push_back(command);
}

void Recorder::put(const script::Command& command) {
    if (const auto* tick = std::get_if<script::Tick>(&command)) {
        flushDraws();
        if (!ticks_ || !joinRun(*ticks_, *tick, kWrittenRun)) {
            flushTicks();
            ticks_ = *tick;
        }
        if (ticks_->count >= kWrittenRun) flushTicks();
        return;
    }
    flushTicks();
    if (const auto* rand = std::get_if<script::Rand>(&command)) {
        if (!draws_) draws_.emplace();
        draws_->draws.insert(draws_->draws.end(), rand->draws.begin(), rand->draws.end());
        return;
    }
    flushDraws();
    std::visit(
        [this](const auto& event) {
            if constexpr (requires { script::line(event); }) write(script::line(event));
        },
        command);
}

void Recorder::flushTicks() {
    if (ticks_) write(script::line(*std::exchange(ticks_, std::nullopt)));
}

void Recorder::flushDraws() {
    if (draws_) write(script::line(*std::exchange(draws_, std::nullopt)));
}

void Recorder::write(const std::string& line) {
    if (!finished_) sink_.writeLine(line);
}

float RecordedRandom::Rnd() {
    const float value = inner_.Rnd();
    recorder_.draw(value);
    return value;
}

// A save overtaken by another game's is counted as one that went through:
// the replay's own store, which no other game writes, takes it.
SettingsStore::WriteResult RecordedStore::WriteSettings(const std::string& application,
                                                        const std::string& section,
                                                        const Changes& changes) {
    const WriteResult result = inner_.WriteSettings(application, section, changes);
    const bool refused = result == WriteResult::Refused;
    recorder_.saved(!refused, refused ? inner_.Location(application) : std::string(),
                    refused ? inner_.RefusalCause() : Refusal::Unknown);
    return result;
}

std::string RecordedPrompt::InputBox(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) {
    std::string typed = inner_.InputBox(prompt, title, defaultText);
    recorder_.answer(typed);
    return typed;
}

}  // namespace zidolom
