#include "platform/render/Shader.h"

#include <cstdint>

namespace engine::render {

int Shader::PropertyToID(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace engine::render
