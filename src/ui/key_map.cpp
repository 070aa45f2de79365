/*
 * Translates Qt key events into the game's key codes. The event's kind is checked first, then
 * codeOf() tries the runs of digits, letters and F-keys, and last the two tables. An event that
 * fails the check or finds no code yields nullopt.
 */
#include "ui/key_map.h"

#include <utility>

#include "engine/key_codes.h"

namespace zidolom {

namespace {

// Keys whose virtual-key code is not a run of Qt's own key numbers.
constexpr std::pair<int, int16_t> kNamedKeys[] = {
    {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},       {Qt::Key_Return, kKeyEnter},
    {Qt::Key_Enter, kKeyEnter}, {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},      {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},        {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},     {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},        {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},     {Qt::Key_End, 35},
    {Qt::Key_Home, 36},         {Qt::Key_Left, kKeyLeft},
    {Qt::Key_Up, 38},           {Qt::Key_Right, kKeyRight},
    {Qt::Key_Down, 40},         {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},       {Qt::Key_Delete, 46},
    {Qt::Key_Meta, 91},         {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},     {Qt::Key_ScrollLock, 145},
};

// The keypad's operators, told apart from the main keyboard's by the keypad flag.
constexpr std::pair<int, int16_t> kKeypadOperators[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

// Takes the first match in table order; several Qt keys may share one code, as Tab and Backtab do.
std::optional<int16_t> lookUp(int key, const auto& table) {
    for (const auto& [qtKey, code] : table) {
        if (qtKey == key) return code;
    }
    return std::nullopt;
}

// Letters, digits and F-keys share their order with the virtual-key codes;
// keypad digits have codes of their own (keypad 4 is 100, keypad 6 is 102).
std::optional<int16_t> codeOf(int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Key_4 gives 48 + 4 = 52 on the main keyboard and 96 + 4 = 100 on the keypad.
        return static_cast<int16_t>((keypad ? 96 : 48) + (key - Qt::Key_0));
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>(65 + (key - Qt::Key_A));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return static_cast<int16_t>(112 + (key - Qt::Key_F1));
    }
    // Must come before the named keys but not replace them: keypad Enter, or an arrow with the
    // keypad flag, is no operator and falls through to kNamedKeys. A plus without the flag is in
    // neither run nor table and gets no code.
    if (keypad) {
        if (const std::optional<int16_t> code = lookUp(key, kKeypadOperators)) return code;
    }
    return lookUp(key, kNamedKeys);
}

}  // namespace

std::optional<script::Key> toGameKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                     bool autoRepeat) {
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return std::nullopt;
    const bool down = type == QEvent::KeyPress;
    // Only the release is dropped; repeated presses go on as further downs, so a held key ends
    // with its one real release.
    if (!down && autoRepeat) return std::nullopt;
    const std::optional<int16_t> code = codeOf(key, modifiers);
    if (!code) return std::nullopt;
    return script::Key{down, *code};
}

std::optional<script::Key> toGameKey(const QKeyEvent& event) {
    return toGameKey(event.type(), event.key(), event.modifiers(), event.isAutoRepeat());
}

}  // namespace zidolom
