#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"

namespace profile_assets {

// The sprite a designer file names (the art is looked up by name); none for an empty name.
inline std::shared_ptr<engine::render::Sprite> NamedSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    auto sprite = engine::render::Sprite::Create(nullptr, engine::render::PixelRect{0.0f, 0.0f, 256.0f, 256.0f});
    sprite->SetName(name);
    return sprite;
}

}  // namespace profile_assets
