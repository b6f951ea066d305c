#pragma once

#include "platform/runtime/Component.h"

// Scrolls a material's texture; the racers' speed effects set its rate.
class TextureScroll : public engine::Component {
public:
    // Texture offset per second along the texture's x.
    float speedX = 0.0f;
};
