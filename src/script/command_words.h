#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "script/script_command.h"

// The words within a script line, as the parser reads them and the line
// writer writes them, so a word is spelled once; each command's own word is
// in its descriptor (command_kinds.h).
namespace zidolom::script::term {

// A load line's options, each followed by its value.
inline constexpr std::string_view kBallOption = "ball=";
inline constexpr std::string_view kBlockOption = "block=";
inline constexpr std::string_view kPaddleOption = "paddle=";

// The ball or the paddle: a tick line's clock, an element line's element.
inline constexpr std::string_view kBall = "ball";
inline constexpr std::string_view kPaddle = "paddle";

inline constexpr std::string_view kDown = "down";
inline constexpr std::string_view kUp = "up";
inline constexpr std::string_view kShow = "show";
inline constexpr std::string_view kHide = "hide";

// A menu line's items; the level item is followed by the level's index.
inline constexpr std::array<std::pair<Menu::Item, std::string_view>, 4> kMenuItems{{
    {Menu::NewGame, "new-game"},
    {Menu::Level, "level"},
    {Menu::HighScore, "high-score"},
    {Menu::Sound, "sound"},
}};

inline constexpr std::string_view clock(GameClock clock) {
    return clock == GameClock::Ball ? kBall : kPaddle;
}

inline constexpr std::string_view menuItem(Menu::Item item) {
    for (const auto& [named, word] : kMenuItems) {
        if (named == item) return word;
    }
    return {};
}

inline constexpr std::optional<Menu::Item> menuItemNamed(std::string_view word) {
    for (const auto& [item, named] : kMenuItems) {
        if (named == word) return item;
    }
    return std::nullopt;
}

}  // namespace zidolom::script::term
