#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// Small steps shared by the builders that lay out UI from designer data.
namespace Trevant::UISystem::Building {

// A UI object: a scene object with its rectangle, under `parent` when given.
engine::GameObject& UiObject(std::string_view name, engine::GameObject* parent = nullptr);
// A rectangle stretched over the part of its parent between the anchors.
engine::ui::RectTransform& Stretch(engine::GameObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax);
// A picture known by its name; the renderer finds the pixels. None for an empty name.
std::shared_ptr<engine::render::Sprite> NamedSprite(std::string_view name);
// A child image of the given size, centred in its parent.
engine::ui::Image& ImageObject(std::string_view name, engine::GameObject& parent, std::string_view sprite,
                               engine::Vector2 size);

}  // namespace Trevant::UISystem::Building
