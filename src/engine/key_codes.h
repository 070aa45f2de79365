#pragma once

#include <cstdint>

namespace zidolom {

// The keys the game listens to, as Windows virtual-key codes.
enum KeyCode : int16_t {
    kKeyEnter = 13,
    kKeyLeft = 37,
    kKeyRight = 39,
    kKeyNumpad4 = 100,
    kKeyNumpad6 = 102,
};

}  // namespace zidolom
