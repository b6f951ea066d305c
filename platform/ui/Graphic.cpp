/*
 * Gathers changes of colour, tint, fade and material into one dirty flag and turns them into a
 * mesh when Rebuild runs. The setters end in SetVerticesDirty, which queues the graphic with
 * UiSystem only while it is active and enabled. OnEnable registers it and dirties everything, so
 * changes made while disabled still reach the mesh.
 */
#include "platform/ui/Graphic.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IMeshModifier.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

// The mesh, rebuild count and both flags start fresh. A copied queued_ would claim a place in the
// dirty list that the copy doesn't have, and SetVerticesDirty would then never queue it.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      color_(other.color_),
      raycastTarget_(other.raycastTarget_),
      raycastPadding_(other.raycastPadding_),
      maskable_(other.maskable_),
      material_(other.material_),
      defaultMaterial_(other.defaultMaterial_),
      tint_(other.tint_),
      fadeAlpha_(other.fadeAlpha_) {}

// OnDisable, which always precedes destruction of an enabled graphic, leaves the UI's lists.
Graphic::~Graphic() = default;

void Graphic::SetColor(const Color& color) {
    if (color_ == color) return;
    color_ = color;
    SetVerticesDirty();
}

void Graphic::SetAlpha(float alpha) {
    Color c = color_;
    c.a = alpha;
    SetColor(c);
}

const std::shared_ptr<render::Material>& Graphic::material() const {
    return material_ ? material_ : defaultMaterial_;
}

void Graphic::SetMaterial(std::shared_ptr<render::Material> material) {
    material_ = std::move(material);
    SetMaterialDirty();
}

void Graphic::SetDefaultMaterial(std::shared_ptr<render::Material> material) {
    defaultMaterial_ = std::move(material);
    SetMaterialDirty();
}

void Graphic::CrossFadeColor(const Color& color) {
    tint_ = color;
    SetVerticesDirty();
}

void Graphic::CrossFadeAlpha(float alpha) {
    fadeAlpha_ = alpha;
    SetVerticesDirty();
}

// Alphas multiply: colour 0.8, tint 0.5, fade 0.5 and groups at 1 give 0.2. The group alpha is
// read at call time, so a built mesh keeps the old one until its next rebuild.
Color Graphic::drawnColor() const {
    Color c = color_ * tint_;
    c.a *= fadeAlpha_ * CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

RectTransform& Graphic::rectTransform() const {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) rt = &gameObject().AddComponent<RectTransform>();
    return *rt;
}

Canvas* Graphic::canvas() const { return Canvas::FindEnclosing(gameObject()); }

bool Graphic::Raycast(Vector2 screenPoint, const render::Camera* eventCamera) const {
    if (!rectTransform().ContainsScreenPoint(screenPoint, eventCamera, raycastPadding_)) return false;
    // The walk starts at the graphic's own object, so a mask beside it clips its hits too.
    for (const GameObject* go = &gameObject(); go; go = go->parentObject()) {
        for (std::size_t i = 0; i < go->componentCount(); ++i) {
            auto* mask = ComponentAs<const RectMask>(go->componentAt(i));
            if (mask && mask->isActiveAndEnabled() && !mask->Contains(screenPoint, eventCamera)) return false;
        }
    }
    return true;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
    dirty_ = true;
    if (!queued_ && isActiveAndEnabled()) UiSystem::Get().MarkGraphicDirty(*this);
}

void Graphic::SetLayoutDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::Rebuild() {
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    for (std::size_t i = 0; i < gameObject().componentCount(); ++i) {
        Component& c = gameObject().componentAt(i);
        if (auto* modifier = ComponentAs<IMeshModifier>(c); modifier && c.enabled()) modifier->ModifyMesh(mesh_);
    }
    dirty_ = false;
    ++rebuilds_;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    mesh.AddRectQuad(rectTransform().rect(), Color32(drawnColor()));
}

void Graphic::OnEnable() {
    // Called for its side effect: it adds the RectTransform if the object has none.
    rectTransform();
    UiSystem::Get().Register(*this);
    SetAllDirty();
}

void Graphic::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->Unregister(*this);
    // Called directly because SetLayoutDirty does nothing once the graphic is not active and
    // enabled.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine::ui
