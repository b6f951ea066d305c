/*
 * Answers queries about a scene handle by looking the scene up again in the current world, so a
 * handle never holds a pointer into the world. Where the world or the scene's data is absent,
 * validity is false, the root count zero and the root list empty.
 */
#include "platform/runtime/Scene.h"

#include "platform/runtime/World.h"

namespace engine {

namespace {
const World::SceneData* Data(int handle) {
    const World* world = World::Current();
    return world ? world->FindScene(handle) : nullptr;
}
// Has static storage because name() returns a reference that must outlive the call.
const std::string kNoName;
}  // namespace

bool Scene::IsValid() const { return Data(handle_) != nullptr; }

const std::string& Scene::name() const {
    const World* world = World::Current();
    return world ? world->SceneName(handle_) : kNoName;
}

bool Scene::isLoaded() const { return IsValid(); }

int Scene::rootCount() const {
    const auto* data = Data(handle_);
    return data ? static_cast<int>(data->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    GetRootGameObjects(out);
    return out;
}

// Appends without clearing, so whatever out already holds stays in front.
void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    if (const auto* data = Data(handle_)) out.insert(out.end(), data->roots.begin(), data->roots.end());
}

}  // namespace engine
