#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace engine::render {

// Static batching stand-in: marks renderers as batched and records each combine call as a group
// (RenderSystem::staticBatchGroups).
class StaticBatchingUtility {
public:
    // The renderers on `objects` and their descendants, grouped under `root` (may be null).
    static void Combine(const std::vector<GameObject*>& objects, GameObject* root);
    // Every renderer below `root`.
    static void Combine(GameObject& root);
};

}  // namespace engine::render
