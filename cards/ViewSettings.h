#pragma once

#include <memory>
#include <string>
#include <utility>

#include "cards/CardType.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Template.h"

namespace Trevant::Features::Cards {

// The pictures of one view id: the preview on card widgets and the template of the 3D object that
// dresses the player (none for cards nothing wears). An empty one stands for "no view".
struct ViewSettings {
    std::string id;
    CardType type = CardType::Character;
    std::shared_ptr<engine::render::Sprite> preview;
    engine::Template view;

    ViewSettings() = default;
    ViewSettings(std::string id, CardType type, std::shared_ptr<engine::render::Sprite> preview, engine::Template view)
        : id(std::move(id)), type(type), preview(std::move(preview)), view(std::move(view)) {}
};

}  // namespace Trevant::Features::Cards
