/*
 * Gathers renderers into one group and hands it to the current RenderSystem.
 */
#include "platform/render/StaticBatchingUtility.h"

#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"

namespace engine::render {

void StaticBatchingUtility::Combine(const std::vector<GameObject*>& objects, GameObject* root) {
    RenderSystem::BatchGroup group;
    if (root) group.root = Ref<GameObject>(root);
    for (GameObject* go : objects) {
        if (!go) continue;
        for (Renderer* r : go->GetComponentsInChildren<Renderer>(true)) {
            // The mark doubles as the duplicate check: a renderer reached through both a listed
            // parent and its listed child is added once, and one batched by an earlier call stays
            // out of this group.
            if (r->isPartOfStaticBatch()) continue;
            r->MarkStaticBatched();
            group.renderers.emplace_back(r);
        }
    }
    RenderSystem::Current().AddBatchGroup(std::move(group));
}

void StaticBatchingUtility::Combine(GameObject& root) { Combine({&root}, &root); }

}  // namespace engine::render
