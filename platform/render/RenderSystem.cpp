/*
 * Keeps the lists of renderers, cameras and particle systems of a world and runs their render pass
 * once per frame phase. Objects add and remove themselves through Register and Unregister; the
 * lists hold plain pointers and own nothing. RenderPass steps the particles, then UpdateVisibility
 * picks the active cameras and tests renderers against them, and the camera loop uses that same
 * selection.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace engine::render {

RenderSystem::RenderSystem() = default;

RenderSystem::RenderSystem(World& world) : world_(&world) {
    phase_ = world.AddPhaseCallback(FramePhase::RenderState, [this] { RenderPass(); });
}

RenderSystem::~RenderSystem() {
    // The phase callback captures `this`, so it has to be removed before the object goes away. A
    // system made without a world has nothing to remove.
    if (world_ && phase_.IsValid()) world_->RemovePhaseCallback(phase_);
}

RenderSystem& RenderSystem::Current() {
    if (World* world = World::Current()) return world->Service<RenderSystem>();
    // Lets callers get a reference even with no world; this instance is not hooked to any frame
    // phase.
    static RenderSystem orphan;
    return orphan;
}

// Never creates the system, which is what a destructor needs when it unregisters during teardown.
RenderSystem* RenderSystem::Find() {
    World* world = World::Current();
    return world ? world->FindService<RenderSystem>() : nullptr;
}

namespace {

// Erasing in place keeps the order of the rest, which cameras() promises. An item not in the list
// is ignored.
template <class T>
void Remove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void RenderSystem::Register(Renderer* renderer) { renderers_.push_back(renderer); }
void RenderSystem::Unregister(Renderer* renderer) { Remove(renderers_, renderer); }
void RenderSystem::Register(Camera* camera) { cameras_.push_back(camera); }
void RenderSystem::Unregister(Camera* camera) { Remove(cameras_, camera); }
void RenderSystem::Register(ParticleSystem* system) { particles_.push_back(system); }
void RenderSystem::Unregister(ParticleSystem* system) { Remove(particles_, system); }

void RenderSystem::UpdateVisibility() {
    activeCameras_.clear();
    frustums_.clear();
    for (Camera* c : cameras_) {
        if (!c->isActiveAndEnabled()) continue;
        activeCameras_.push_back(c);
        // Pushed together with the camera, so index i means the same camera in both lists.
        frustums_.push_back(c->CurrentFrustum());
    }
    batchedMaterials_.clear();
    batches_ = 0;
    visibleCount_ = 0;
    for (Renderer* r : renderers_) {
        bool visible = false;
        if (r->isActiveAndEnabled()) {
            const int layer = r->gameObject().layer();
            // The world bounds walk the transform's parents: worked out only once a camera sees
            // the layer (none in a race run without its camera rig).
            std::optional<Bounds> b;
            for (std::size_t i = 0; i < activeCameras_.size(); ++i) {
                if (!activeCameras_[i]->SeesLayer(layer)) continue;
                if (!b) b = r->bounds();
                if (frustums_[i].Meets(*b)) {
                    visible = true;
                    break;
                }
            }
        }
        // Inactive renderers are told too, so none keeps a stale flag from an earlier pass.
        r->SetVisible(visible);
        if (!visible) continue;
        ++visibleCount_;
        if (r->isPartOfStaticBatch()) {
            // Materials are compared by address, and null counts as a key. Three visible static
            // renderers sharing one material plus two non-static ones give 3 batches.
            const void* key = r->sharedMaterial().get();
            if (std::find(batchedMaterials_.begin(), batchedMaterials_.end(), key) != batchedMaterials_.end()) continue;
            batchedMaterials_.push_back(key);
        }
        ++batches_;
    }
}

void RenderSystem::RenderPass() {
    const float dt = Time::deltaTime();
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        ParticleSystem* ps = particles_[i];
        if (ps->isActiveAndEnabled()) ps->Simulate(dt);
    }
    UpdateVisibility();
    for (std::size_t i = 0; i < activeCameras_.size(); ++i) {
        Camera* c = activeCameras_[i];
        c->RenderFrame();
        // An exception from a hook is logged and the next camera still renders. RenderFrame sits
        // outside the try, so its exceptions leave the pass.
        try {
            c->onPostRender().Raise(*c);
        } catch (const std::exception& e) {
            Log::Error(std::string("Camera.OnPostRender: ") + e.what(), c->gameObject().name());
        }
    }
}

}  // namespace engine::render
