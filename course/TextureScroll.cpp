/*
 * Moves one named texture of a shared material, so every renderer using that material scrolls
 * along.
 */
#include "course/TextureScroll.h"

#include <cmath>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

void TextureScroll::Awake() {
    if (!_renderer) _renderer = GetComponent<engine::render::Renderer>();
    _material = _renderer ? _renderer->sharedMaterial() : nullptr;
    if (!_material) {
        engine::Log::Error("TextureScroll: Material is null", gameObject().name());
        return;
    }
    _initialOffset = _material->GetTextureOffset(texturePropertyName);
}

void TextureScroll::Update() {
    if (!_material) return;
    const float time = engine::Time::time();
    // Adds to the offset found in Awake: at time 3 a speedX of 0.5 gives 1.5, wrapped to 0.5. A
    // negative speed wraps towards -1.
    _material->SetTextureOffset(texturePropertyName,
                                _initialOffset + engine::Vector2(std::fmod(time * speedX, 1.0f), std::fmod(time * speedY, 1.0f)));
}
