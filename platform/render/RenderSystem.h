#pragma once

#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"

namespace engine::render {

class Camera;
class ParticleSystem;
class Renderer;

// The per-world render state. Its pass runs in FramePhase::RenderState, after the canvases rebuilt
// in FramePhase::PreRender, whichever service was made first: particle systems advance,
// renderer visibility and the batch counter are worked out, then each enabled camera renders
// (its post-render hooks run).
class RenderSystem {
public:
    struct BatchGroup {
        Ref<GameObject> root;
        std::vector<Ref<Renderer>> renderers;
    };

    RenderSystem();
    explicit RenderSystem(World& world);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The current world's system (made on first use).
    static RenderSystem& Current();
    // Null when there is no world or the system was never made.
    static RenderSystem* Find();

    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    void Register(Camera* camera);
    void Unregister(Camera* camera);
    // Every camera made in this world and not yet destroyed, in the order they were made.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    void Register(ParticleSystem* system);
    void Unregister(ParticleSystem* system);

    // The render-state pass (the frame runs it; tests may too).
    void RenderPass();

    // Draw batches of the last pass: visible renderers, with statically batched ones that share a
    // material counted once.
    int lastFrameBatches() const { return batches_; }
    int lastFrameVisibleRenderers() const { return visibleCount_; }
    const std::vector<BatchGroup>& staticBatchGroups() const { return batchGroups_; }
    void AddBatchGroup(BatchGroup group) { batchGroups_.push_back(std::move(group)); }

    RenderSettings::State& settings() { return settings_; }
    QualitySettings::State& quality() { return quality_; }

private:
    void UpdateVisibility();

    World* world_ = nullptr;
    PhaseHandle phase_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Camera*> activeCameras_;  // scratch, kept to avoid allocating each frame
    std::vector<Camera::Frustum> frustums_;  // the active cameras' frustums, likewise
    std::vector<const void*> batchedMaterials_;
    std::vector<BatchGroup> batchGroups_;
    RenderSettings::State settings_;
    QualitySettings::State quality_;
    int batches_ = 0;
    int visibleCount_ = 0;
};

}  // namespace engine::render
