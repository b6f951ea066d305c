/*
 * Creates the scene objects for UI laid out in code: ImageObject builds on UiObject and
 * NamedSprite, while Stretch adjusts an object that already exists.
 */
#include "ui/UiBuilding.h"

#include <string>

namespace Trevant::UISystem::Building {

engine::GameObject& UiObject(std::string_view name, engine::GameObject* parent) {
    engine::GameObject& object = parent ? engine::GameObject::Create(name, *parent) : engine::GameObject::Create(name);
    object.AddComponent<engine::ui::RectTransform>();
    return object;
}

engine::ui::RectTransform& Stretch(engine::GameObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
    engine::ui::RectTransform* rect = object.GetComponent<engine::ui::RectTransform>();
    // An object made without a rectangle gets one here, so the caller need not add it first.
    if (!rect) rect = &object.AddComponent<engine::ui::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    // The size delta counts from the span of the anchors, so zero makes the rectangle fill that
    // span exactly.
    rect->SetSizeDelta(engine::Vector2(0.0f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f));
    return *rect;
}

std::shared_ptr<engine::render::Sprite> NamedSprite(std::string_view name) {
    if (name.empty()) return nullptr;
    // The sprite has no texture of its own, only a 100 by 100 rectangle and the name set next.
    auto sprite = engine::render::Sprite::Create(nullptr, engine::render::PixelRect{0.0f, 0.0f, 100.0f, 100.0f});
    sprite->SetName(name);
    return sprite;
}

engine::ui::Image& ImageObject(std::string_view name, engine::GameObject& parent, std::string_view sprite,
                               engine::Vector2 size) {
    engine::GameObject& object = UiObject(name, &parent);
    object.GetComponent<engine::ui::RectTransform>()->SetSizeDelta(size);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetSprite(NamedSprite(sprite));
    return image;
}

}  // namespace Trevant::UISystem::Building
