#include "ui/key_map.h"

#include "engine/key_codes.h"

namespace zidolom {

namespace {

int16_t codeOf(int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    switch (key) {
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_4:
            return keypad ? kKeyNumpad4 : 0;
        case Qt::Key_6:
            return keypad ? kKeyNumpad6 : 0;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kKeyEnter;
        default:
            return 0;
    }
}

}  // namespace

std::optional<GameKey> toGameKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                 bool autoRepeat) {
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return std::nullopt;
    const bool down = type == QEvent::KeyPress;
    if (!down && autoRepeat) return std::nullopt;
    return GameKey{down, codeOf(key, modifiers)};
}

std::optional<GameKey> toGameKey(const QKeyEvent& event) {
    return toGameKey(event.type(), event.key(), event.modifiers(), event.isAutoRepeat());
}

}  // namespace zidolom
