/*
 * Holds a renderer's materials and works out its bounds, registering the object with the current
 * RenderSystem for its whole life. Each material slot has a matching flag in instanced_, and the
 * two vectors must stay the same length. The flag decides whether material() and materials() first
 * replace a shared material with a private copy.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Transform.h"

namespace engine::render {

Renderer::Renderer() { RenderSystem::Current().Register(this); }

Renderer::Renderer(const Renderer& other)
    : Component(other),
      materials_(other.materials_),
      instanced_(other.instanced_),
      boundsOverride_(other.boundsOverride_),
      sortingOrder_(other.sortingOrder_),
      sortingLayer_(other.sortingLayer_) {
    // Registration goes by address, so a copy has to add itself.
    RenderSystem::Current().Register(this);
}

Renderer::~Renderer() {
    if (RenderSystem* system = RenderSystem::Find()) system->Unregister(this);
}

Bounds Renderer::localBounds() const { return boundsOverride_ ? *boundsOverride_ : KindBounds(); }

Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    const Matrix4x4 m = transform().localToWorldMatrix();
    const Vector3 lo = local.min();
    const Vector3 hi = local.max();
    Bounds out(Mat::MultiplyPoint3x4(m, lo), Vector3(0.0f));
    // The bits of i pick the corner: 5 is hi.x, lo.y, hi.z. All eight are needed because rotation
    // can make any of them the extreme; corner 0 already seeded the box, which keeps the world
    // origin out of it.
    for (int i = 1; i < 8; ++i) {
        const Vector3 c((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        out.Encapsulate(Mat::MultiplyPoint3x4(m, c));
    }
    return out;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        instanced_.push_back(false);
    } else {
        materials_.front() = std::move(material);
        // Clearing the flag makes the next material() call copy the new material.
        instanced_.front() = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::InstanceAt(std::size_t slot) {
    if (slot >= materials_.size()) return nullptr;
    // Copies on first access only: later calls return the same instance, while other renderers
    // keep the shared one. An empty slot stays null.
    if (!instanced_[slot] && materials_[slot]) {
        auto copy = Material::Copy(*materials_[slot]);
        copy->SetName(materials_[slot]->name() + " (Instance)");
        materials_[slot] = std::move(copy);
        instanced_[slot] = true;
    }
    return materials_[slot];
}

std::shared_ptr<Material> Renderer::material() { return InstanceAt(0); }

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // SetSharedMaterial has made sure slot 0 exists. The flag makes material() hand back this very
    // object instead of a copy.
    instanced_.front() = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) InstanceAt(i);
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), true);
}

}  // namespace engine::render
