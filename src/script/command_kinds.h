#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "script/script_command.h"

// What kind of command a script line is, as the readers of a game's script
// and the runner ask it.
namespace zidolom::script {

// The text that pieces may start: a store's value, a refusal's location, a
// foreign save's value, an answer; nothing for other commands.
std::string* pieceableText(Command& command);
const std::string* pieceableText(const Command& command);

// Where Kind stands among a command's alternatives.
template <typename Kind, std::size_t At = 0>
constexpr std::size_t kindIndex() {
    if constexpr (std::is_same_v<std::variant_alternative_t<At, Command>, Kind>) {
        return At;
    } else {
        return kindIndex<Kind, At + 1>();
    }
}

// A set of kinds of command, one bit each: asked of every line of a long
// recording, so a test of one bit rather than a call.
template <typename... Kinds>
inline constexpr std::uint32_t kKinds = ((std::uint32_t{1} << kindIndex<Kinds>()) | ...);
static_assert(std::variant_size_v<Command> <= 32);

constexpr bool isOneOf(const Command& command, std::uint32_t kinds) {
    return ((kinds >> command.index()) & 1u) != 0;
}

// Whether the command needs a loaded game: everything but load, store,
// refuse-save, foreign-save, piece, answer, answer-cancel, settings and close.
constexpr bool needsGame(const Command& command) {
    return !isOneOf(
        command,
        kKinds<Load, Store, RefuseSave, ForeignSave, Piece, Answer, AnswerCancel, Settings, Close>);
}

// The command word of a line that no game produces (set, element, brick,
// stamp, close), or nothing (empty) for a line a game can give.
std::string_view wordNotFromAGame(const Command& command);
inline std::string_view notFromAGame(const Command& command) {
    if (!isOneOf(command, kKinds<Set, Element, Brick, Stamp, Close>)) return {};
    return wordNotFromAGame(command);
}

}  // namespace zidolom::script
