/*
 * Hashes the name straight into an id, so no table is kept.
 */
#include "platform/render/Shader.h"

#include "platform/system/Text.h"

namespace engine::render {

int Shader::PropertyToID(std::string_view name) {
    return static_cast<int>(system::Text::StableHash(name));
}

}  // namespace engine::render
