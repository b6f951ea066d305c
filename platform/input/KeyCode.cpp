/*
 * Maps key codes to names and back through one table indexed by the enum value.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace engine::input {

namespace {

// The order must follow the enum: Alpha0 has value 27, after None and 26 letters, and is entry 27
// here. A new key needs its name at the matching position; a list that is too short still
// compiles, with empty names at the end.
constexpr std::array<std::string_view, static_cast<int>(KeyCode::Count)> kNames = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5",
    "Alpha6", "Alpha7", "Alpha8", "Alpha9", "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Space",
    "Return", "Backspace", "Tab", "Escape"};

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    const int i = static_cast<int>(key);
    if (i < 0 || i >= static_cast<int>(KeyCode::Count)) return "None";
    return kNames[static_cast<std::size_t>(i)];
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace engine::input
