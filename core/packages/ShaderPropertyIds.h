#pragma once

namespace Kelmor::Rendering {

class ShaderPropertyIds {
public:
    ShaderPropertyIds() = delete;

    // The identifier of the shader property "_Alpha", looked up once.
    static int Alpha();
};

}  // namespace Kelmor::Rendering
