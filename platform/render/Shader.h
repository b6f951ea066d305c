#pragma once

#include <string_view>

namespace engine::render {

// Shader property names and their ids.
class Shader {
public:
    // A stable 32-bit hash of the name (the base library's stable text hash), the same on every machine
    // and run, so ids can be cached in statics and stored.
    static int PropertyToID(std::string_view name);
};

}  // namespace engine::render
