/*
 * The function-local static makes the first call do the lookup; later calls reuse its result.
 */
#include "core/packages/ShaderPropertyIds.h"

#include "platform/render/Shader.h"

namespace Kelmor::Rendering {

int ShaderPropertyIds::Alpha() {
    static const int id = engine::render::Shader::PropertyToID("_Alpha");
    return id;
}

}  // namespace Kelmor::Rendering
