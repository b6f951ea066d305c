#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine::render {
class Renderer;
}

// Scrolls its renderer's own material along the texture's y with the game time.
class ScrollingTexture : public engine::Component {
public:
    float scrollSpeed = 0.5f;
    engine::Ref<engine::render::Renderer> rend;

protected:
    void Start() override;
    void Update() override;
};
