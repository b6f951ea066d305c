/*
 * Builds tweens from a getter, a setter, an end value and a duration, then ties each one to the
 * object it changes. Material versions resolve the property name to an id, capture the material
 * weakly and go through OnMaterial, which sets the target. Sprite and text versions capture a
 * plain pointer and rely on SetTarget alone to link the tween to the component.
 */
#include "platform/render/RenderTweens.h"

#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/Tweens.h"

namespace engine::render {

namespace {

// Material tweens hold the material weakly: the target's liveness keeps them from using it once
// destroyed, and a material nobody else holds is not kept alive by its tweens.
template <class G, class S, class T>
tween::Tween OnMaterial(const std::shared_ptr<Material>& material, G get, S set, const T& end, float duration) {
    // A null material yields an empty tween, so callers need no check of their own.
    if (!material) return {};
    tween::Tween t = tween::To(get, set, end, duration);
    // The raw pointer serves as the key for finding the tween; the liveness handle tells whether
    // the material still exists.
    t.SetTarget(material.get(), material->liveness());
    return t;
}

}  // namespace

tween::Tween TweenColor(const std::shared_ptr<Material>& material, const Color& end, float duration,
                        std::string_view property) {
    // Resolved once here, so the lambdas work with the id and keep no reference to the caller's
    // string_view.
    const int id = Shader::PropertyToID(property);
    std::weak_ptr<Material> weak = material;
    // Each lambda locks the weak pointer for the length of its call. The default colour is just a
    // return value for the case where the lock fails.
    return OnMaterial(
        material, [weak, id] { auto m = weak.lock(); return m ? m->GetColor(id) : Color(); },
        [weak, id](const Color& c) { if (auto m = weak.lock()) m->SetColor(id, c); }, end, duration);
}

tween::Tween TweenFade(const std::shared_ptr<Material>& material, float alpha, float duration,
                       std::string_view property) {
    const int id = Shader::PropertyToID(property);
    std::weak_ptr<Material> weak = material;
    return OnMaterial(
        material, [weak, id] { auto m = weak.lock(); return m ? m->GetColor(id).a : 0.0f; },
        [weak, id](float a) {
            if (auto m = weak.lock()) {
                // The colour is read afresh on every step and only its alpha replaced, so red,
                // green and blue changed meanwhile survive. With (1, 0, 0, 1) and a step value of
                // 0.5, the material gets (1, 0, 0, 0.5).
                Color c = m->GetColor(id);
                c.a = a;
                m->SetColor(id, c);
            }
        },
        alpha, duration);
}

// Here the property comes before the duration and has no default, unlike in the colour tweens.
tween::Tween TweenFloat(const std::shared_ptr<Material>& material, float end, std::string_view property,
                        float duration) {
    const int id = Shader::PropertyToID(property);
    std::weak_ptr<Material> weak = material;
    return OnMaterial(
        material, [weak, id] { auto m = weak.lock(); return m ? m->GetFloat(id) : 0.0f; },
        [weak, id](float v) { if (auto m = weak.lock()) m->SetFloat(id, v); }, end, duration);
}

tween::Tween TweenVector(const std::shared_ptr<Material>& material, const Vector4& end, std::string_view property,
                         float duration) {
    const int id = Shader::PropertyToID(property);
    std::weak_ptr<Material> weak = material;
    return OnMaterial(
        material, [weak, id] { auto m = weak.lock(); return m ? m->GetVector(id) : Vector4(0.0f); },
        [weak, id](const Vector4& v) { if (auto m = weak.lock()) m->SetVector(id, v); }, end, duration);
}

// Works on the offset stored for a texture property, so `property` names the texture and not a
// vector property.
tween::Tween TweenOffset(const std::shared_ptr<Material>& material, const Vector2& end, float duration,
                         std::string_view property) {
    const int id = Shader::PropertyToID(property);
    std::weak_ptr<Material> weak = material;
    return OnMaterial(
        material, [weak, id] { auto m = weak.lock(); return m ? m->GetTextureOffset(id) : Vector2(0.0f); },
        [weak, id](const Vector2& v) { if (auto m = weak.lock()) m->SetTextureOffset(id, v); }, end, duration);
}

// The lambdas use the pointer unchecked, so the SetTarget call must stay: it is the tween's only
// tie to the renderer.
tween::Tween TweenColor(SpriteRenderer& renderer, const Color& end, float duration) {
    SpriteRenderer* r = &renderer;
    return tween::To([r] { return r->color(); }, [r](const Color& c) { r->SetColor(c); }, end, duration)
        .SetTarget(renderer);
}

tween::Tween TweenFade(SpriteRenderer& renderer, float alpha, float duration) {
    SpriteRenderer* r = &renderer;
    return tween::To([r] { return r->color().a; },
                     [r](float a) {
                         // Same read, change alpha, write back as for materials, since the alpha
                         // is set here through the whole colour.
                         Color c = r->color();
                         c.a = a;
                         r->SetColor(c);
                     },
                     alpha, duration)
        .SetTarget(renderer);
}

tween::Tween TweenColor(TextMesh& text, const Color& end, float duration) {
    TextMesh* t = &text;
    return tween::To([t] { return t->color(); }, [t](const Color& c) { t->SetColor(c); }, end, duration)
        .SetTarget(text);
}

// TextMesh has its own alpha accessors, so the colour need not be read and rewritten.
tween::Tween TweenFade(TextMesh& text, float alpha, float duration) {
    TextMesh* t = &text;
    return tween::To([t] { return t->alpha(); }, [t](float a) { t->SetAlpha(a); }, alpha, duration).SetTarget(text);
}

}  // namespace engine::render
