#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace engine::render {
class Material;
class Renderer;
}  // namespace engine::render

// Scrolls a texture of its renderer's shared material with the game time; the racers' speed
// effects set its rate.
class TextureScroll : public engine::Component {
public:
    engine::Ref<engine::render::Renderer> _renderer;
    std::shared_ptr<engine::render::Material> _material;
    engine::Vector2 _initialOffset{0.0f};
    std::string texturePropertyName = "_MainTex";
    // Texture offset per second along the texture's x and y.
    float speedX = 1.0f;
    float speedY = 0.0f;

protected:
    void Awake() override;
    void Update() override;
};
