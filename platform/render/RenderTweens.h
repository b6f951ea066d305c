#pragma once

#include <memory>
#include <string_view>

#include "platform/runtime/Color.h"
#include "platform/tween/Tween.h"

namespace engine::render {

class Material;
class SpriteRenderer;
class TextMesh;

// Tweens of render state. Material tweens have the material as their target: they end when it
// is destroyed, and tween::TweenManager::KillTarget(material.get()) finds them.

// A colour property ("_Color" unless named) or its alpha.
tween::Tween TweenColor(const std::shared_ptr<Material>& material, const Color& end, float duration,
                        std::string_view property = "_Color");
tween::Tween TweenFade(const std::shared_ptr<Material>& material, float alpha, float duration,
                       std::string_view property = "_Color");
tween::Tween TweenFloat(const std::shared_ptr<Material>& material, float end, std::string_view property,
                        float duration);
tween::Tween TweenVector(const std::shared_ptr<Material>& material, const Vector4& end, std::string_view property,
                         float duration);
// The texture offset of a property ("_MainTex" unless named).
tween::Tween TweenOffset(const std::shared_ptr<Material>& material, const Vector2& end, float duration,
                         std::string_view property = "_MainTex");

tween::Tween TweenColor(SpriteRenderer& renderer, const Color& end, float duration);
tween::Tween TweenFade(SpriteRenderer& renderer, float alpha, float duration);
tween::Tween TweenColor(TextMesh& text, const Color& end, float duration);
tween::Tween TweenFade(TextMesh& text, float alpha, float duration);

}  // namespace engine::render
