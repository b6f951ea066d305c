#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/ui/UIVertex.h"
#include "platform/ui/VertexHelper.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::render {
class Camera;
class Material;
}

namespace engine::ui {

class Canvas;
class RectTransform;

// Base of everything the UI draws. Headless, a graphic keeps its mesh (rebuilt in the pre-render
// pass after it was marked dirty) and its colours; the pointer hits it when it is a raycast target
// and the screen point lies in its rect (moved in by the raycast padding) and in every rect mask
// above it.
class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& other);
    ~Graphic() override;

    const Color& color() const { return color_; }
    virtual void SetColor(const Color& color);
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha);

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // Left, bottom, right, top: positive values move the hit edges inward.
    const Vector4& raycastPadding() const { return raycastPadding_; }
    void SetRaycastPadding(const Vector4& padding) { raycastPadding_ = padding; }
    bool maskable() const { return maskable_; }
    void SetMaskable(bool value) { maskable_ = value; }

    // The material drawn with: the one set, or the default one. Setting null restores the
    // default.
    const std::shared_ptr<render::Material>& material() const;
    void SetMaterial(std::shared_ptr<render::Material> material);
    const std::shared_ptr<render::Material>& defaultMaterial() const { return defaultMaterial_; }
    void SetDefaultMaterial(std::shared_ptr<render::Material> material);
    bool hasCustomMaterial() const { return material_ != nullptr; }

    // Colour applied on top by selectables' tint transitions, and the fade of toggles' marks.
    const Color& tintColor() const { return tint_; }
    void CrossFadeColor(const Color& color);
    float fadeAlpha() const { return fadeAlpha_; }
    void CrossFadeAlpha(float alpha);
    // Colour and alpha as drawn: colour x tint, alpha also x fade x the canvas groups above.
    Color drawnColor() const;

    RectTransform& rectTransform() const;
    Canvas* canvas() const;

    virtual bool Raycast(Vector2 screenPoint, const render::Camera* eventCamera) const;

    void SetAllDirty();
    void SetVerticesDirty();
    void SetMaterialDirty() { SetVerticesDirty(); }
    // Asks the layout this graphic sits in to rebuild.
    void SetLayoutDirty();
    bool verticesDirty() const { return dirty_; }
    // Fills the mesh now (what the pre-render pass does for dirty graphics).
    void Rebuild();
    const std::vector<UIVertex>& meshVertices() const { return mesh_.vertices(); }
    const std::vector<std::uint32_t>& meshIndices() const { return mesh_.indices(); }
    int meshRebuildCount() const { return rebuilds_; }

protected:
    // Fills the mesh; the base draws one quad over the rect in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;

    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Vector4 raycastPadding_{0.0f};
    bool maskable_ = true;
    std::shared_ptr<render::Material> material_;
    std::shared_ptr<render::Material> defaultMaterial_;
    Color tint_ = Color::white();
    float fadeAlpha_ = 1.0f;
    bool dirty_ = false;
    bool queued_ = false;  // in the UI's dirty list
    VertexHelper mesh_;
    int rebuilds_ = 0;
};

}  // namespace engine::ui
