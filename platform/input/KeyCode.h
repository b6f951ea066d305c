#pragma once

#include <optional>
#include <string_view>

namespace engine::input {

// Keys the game reads: letters, digits, arrows, space, return, backspace, tab and escape
// (the device's back button arrives as Escape).
enum class KeyCode {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Backspace, Tab, Escape,
    Count
};

std::string_view KeyCodeName(KeyCode key);
// Exact name ("A", "Alpha1", "LeftArrow", "Escape"); none for an unknown name.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

}  // namespace engine::input
