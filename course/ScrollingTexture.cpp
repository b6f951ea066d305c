/*
 * Each frame sets the texture offset from the total game time, wrapped into one repeat; without a
 * renderer nothing moves.
 */
#include "course/ScrollingTexture.h"

#include <cmath>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Time.h"

void ScrollingTexture::Start() { rend = GetComponent<engine::render::Renderer>(); }

void ScrollingTexture::Update() {
    if (!rend) return;
    if (auto material = rend->material())
        material->SetMainTextureOffset(engine::Vector2(0.0f, std::fmod(engine::Time::time() * scrollSpeed, 1.0f)));
}
