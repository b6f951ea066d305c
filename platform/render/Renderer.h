#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Bounds.h"
#include "platform/runtime/Component.h"

namespace engine::render {

class Material;

// Base of everything drawn in the world. Holds materials (shared ones, and per-renderer
// instances cloned on first read), sorting, bounds and the visibility the render-state pass
// works out each frame.
class Renderer : public Component {
public:
    ~Renderer() override;

    // In world space: the local bounds through the transform.
    Bounds bounds() const;
    // The kind's own bounds (mesh, sprite, line points), unless set here.
    Bounds localBounds() const;
    void SetLocalBounds(const Bounds& bounds) { boundsOverride_ = bounds; }
    void ResetLocalBounds() { boundsOverride_.reset(); }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }

    // Set by the last render-state pass: enabled, active, and inside the frustum of an enabled
    // camera that draws this object's layer.
    bool isVisible() const { return visible_; }
    bool isPartOfStaticBatch() const { return staticBatched_; }

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of the first material: cloned from the shared one on first read
    // (named name + " (Instance)"), then kept.
    std::shared_ptr<Material> material();
    // Sets the first material as this renderer's own.
    void SetMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    // Used by the render-state pass and static batching.
    void SetVisible(bool visible) { visible_ = visible; }
    void MarkStaticBatched() { staticBatched_ = true; }

protected:
    Renderer();
    Renderer(const Renderer& other);
    virtual Bounds KindBounds() const { return Bounds(); }

private:
    std::shared_ptr<Material> InstanceAt(std::size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
    std::optional<Bounds> boundsOverride_;
    int sortingOrder_ = 0;
    std::string sortingLayer_ = "Default";
    bool visible_ = false;
    bool staticBatched_ = false;
};

}  // namespace engine::render
