/*
 * Forwards flag-to-integer conversion to the kit's extensions, with one overload for a plain flag
 * and one for an optional flag.
 */
#pragma once

#include <optional>

#include "platform/kit/KitExtensions.h"

class BoolExtensions {
public:
    BoolExtensions() = delete;

    // 1 or 0; an absent flag stays absent.
    static int ToInt(bool flag) { return engine::kit::KitExtensions::ToInt(flag); }
    static std::optional<int> ToInt(std::optional<bool> flag) { return engine::kit::KitExtensions::ToInt(flag); }
};
