#pragma once

#include "platform/system/Variant.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine::system {

class CultureInfo;

// The composite formatter that the game's texts and log messages go through:
// "{index[,alignment][:format]}" items, "{{" and "}}" for braces. A positive alignment pads on
// the left, a negative one on the right (in code points). A bad item or a missing argument is a
// FormatError. nullptr culture means the current culture.
bool TryFormatList(const CultureInfo* culture, std::string_view format, std::span<const Variant> args,
                   std::string& out, std::string* error = nullptr);
std::string FormatList(const CultureInfo* culture, std::string_view format, std::span<const Variant> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<Variant, sizeof...(Args)> list{Variant(args)...};
    return FormatList(nullptr, format, list);
}

template <class... Args>
std::string Format(const CultureInfo& culture, std::string_view format, const Args&... args) {
    const std::array<Variant, sizeof...(Args)> list{Variant(args)...};
    return FormatList(&culture, format, list);
}

}  // namespace engine::system
