#include "course/SceneManager.h"

#include <algorithm>

#include "course/TubeSceneController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"

namespace Marquel {

float SceneManager::SpawnedSceneLength() const {
    float total = 0.0f;
    for (const auto& tube : _tubes)
        if (tube) total += tube->Length;
    return total;
}

void SceneManager::Clear() {
    for (const auto& tube : _tubes)
        if (TubeSceneController* piece = tube.get()) engine::Object::Destroy(piece->gameObject());
    _tubes.clear();
    _currentScene.clear();
}

TubeSceneController* SceneManager::StartingTube() const { return _tubes.empty() ? nullptr : _tubes.front().get(); }

TubeSceneController* SceneManager::FinishTube() const { return _tubes.empty() ? nullptr : _tubes.back().get(); }

void SceneManager::AddFollower(PathFollower* follower) {
    if (std::find(_followers.begin(), _followers.end(), follower) == _followers.end()) _followers.push_back(follower);
}

void SceneManager::RemoveFollower(PathFollower* follower) { std::erase(_followers, follower); }

}  // namespace Marquel
