#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "script/script_command.h"

// Each command's descriptor: the word its line starts with and the kinds it
// is of, as the parser, the line writer, the script's rules and the runner
// ask them. Adding a command adds its descriptor here.
namespace zidolom::script {

// The kinds a command may be of, one bit each: asked of every line of a long
// recording, so a test of one bit rather than a call.
enum Kind : std::uint32_t {
    // It acts on a loaded game.
    kNeedsGame = 1u << 0,
    // A test's own line, which no game writes, so no recording holds it.
    kNotFromAGame = 1u << 1,
    // It only sets what the game will draw or find in its store.
    kSetsUpTheGame = 1u << 2,
    // It answers a name prompt.
    kAnswersAPrompt = 1u << 3,
    // What the player does: a key or a menu command.
    kPlayersOwn = 1u << 4,
};

struct Descriptor {
    // Empty for what has no line of its own.
    std::string_view word;
    std::uint32_t kinds = 0;
};

template <typename Command>
inline constexpr Descriptor kDescriptor{};

template <>
inline constexpr Descriptor kDescriptor<Load>{"load", 0};
template <>
inline constexpr Descriptor kDescriptor<Set>{"set", kNeedsGame | kNotFromAGame};
template <>
inline constexpr Descriptor kDescriptor<Element>{"element", kNeedsGame | kNotFromAGame};
template <>
inline constexpr Descriptor kDescriptor<Brick>{"brick", kNeedsGame | kNotFromAGame};
template <>
inline constexpr Descriptor kDescriptor<Stamp>{"stamp", kNeedsGame | kNotFromAGame};
template <>
inline constexpr Descriptor kDescriptor<State>{"state", kNeedsGame};
template <>
inline constexpr Descriptor kDescriptor<Rand>{"rand", kNeedsGame | kSetsUpTheGame};
template <>
inline constexpr Descriptor kDescriptor<Key>{"key", kNeedsGame | kPlayersOwn};
template <>
inline constexpr Descriptor kDescriptor<Tick>{"tick", kNeedsGame};
template <>
inline constexpr Descriptor kDescriptor<Menu>{"menu", kNeedsGame | kPlayersOwn};
template <>
inline constexpr Descriptor kDescriptor<Store>{"store", kSetsUpTheGame};
template <>
inline constexpr Descriptor kDescriptor<RefuseSave>{"refuse-save", kSetsUpTheGame};
template <>
inline constexpr Descriptor kDescriptor<ForeignSave>{"foreign-save", kSetsUpTheGame};
template <>
inline constexpr Descriptor kDescriptor<Piece>{"piece", 0};
template <>
inline constexpr Descriptor kDescriptor<Answer>{"answer", kAnswersAPrompt};
template <>
inline constexpr Descriptor kDescriptor<AnswerCancel>{"answer-cancel", kAnswersAPrompt};
template <>
inline constexpr Descriptor kDescriptor<AnswerAfter>{"answer-after", kNeedsGame};
template <>
inline constexpr Descriptor kDescriptor<Settings>{"settings", 0};
template <>
inline constexpr Descriptor kDescriptor<Close>{"close", kNotFromAGame};
// A comment the reader turns into a command: no word of its own.
template <>
inline constexpr Descriptor kDescriptor<RecordedState>{"", kNeedsGame};

// The word a command's line starts with.
template <typename Command>
inline constexpr std::string_view kWord = kDescriptor<Command>.word;

// The descriptors in the order of Command's alternatives.
template <std::size_t... At>
constexpr auto descriptorsOf(std::index_sequence<At...>) {
    return std::array<Descriptor, sizeof...(At)>{
        kDescriptor<std::variant_alternative_t<At, Command>>...};
}
inline constexpr auto kDescriptors =
    descriptorsOf(std::make_index_sequence<std::variant_size_v<Command>>{});

// Every command but the recorded state has a word, and no two share one.
constexpr bool wordsAreDistinct() {
    for (std::size_t i = 0; i < kDescriptors.size(); ++i) {
        const bool recordedState = i == std::variant_size_v<Command> - 1;
        if (kDescriptors[i].word.empty() != recordedState) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (kDescriptors[i].word == kDescriptors[j].word) return false;
        }
    }
    return true;
}
static_assert(std::is_same_v<std::variant_alternative_t<std::variant_size_v<Command> - 1, Command>,
                             RecordedState>);
static_assert(wordsAreDistinct());

constexpr const Descriptor& descriptor(const Command& command) {
    return kDescriptors[command.index()];
}

constexpr bool is(const Command& command, Kind kind) {
    return (descriptor(command).kinds & kind) != 0;
}

constexpr bool needsGame(const Command& command) {
    return is(command, kNeedsGame);
}

// The command word of a line that no game produces (set, element, brick,
// stamp, close), or nothing (empty) for a line a game can give.
constexpr std::string_view notFromAGame(const Command& command) {
    return is(command, kNotFromAGame) ? descriptor(command).word : std::string_view{};
}

// The text that pieces may start: a store's value, a refusal's location, a
// foreign save's value, an answer; nothing for other commands.
std::string* pieceableText(Command& command);
const std::string* pieceableText(const Command& command);

}  // namespace zidolom::script
