/*
 * Forwards each static call to the world that is current at that moment and keeps no state here.
 * With no world, calls that return something give a default value and the others do nothing, so
 * callers need no null check of their own.
 */
#include "platform/runtime/SceneManager.h"

#include "platform/runtime/World.h"

namespace engine {

namespace {
// Fetched on every use, not cached, so calls follow a change of the current world.
World* W() { return World::Current(); }
}  // namespace

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return W() ? W()->LoadScene(name, mode) : Scene();
}
AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return W() ? W()->LoadSceneAsync(name, mode) : AsyncOperation();
}
AsyncOperation SceneManager::UnloadSceneAsync(Scene scene) { return W() ? W()->UnloadSceneAsync(scene) : AsyncOperation(); }
AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    return W() ? W()->UnloadSceneAsync(name) : AsyncOperation();
}
Scene SceneManager::GetActiveScene() { return W() ? W()->activeScene() : Scene(); }
bool SceneManager::SetActiveScene(Scene scene) { return W() && W()->SetActiveScene(scene); }
Scene SceneManager::GetSceneByName(std::string_view name) { return W() ? W()->GetSceneByName(name) : Scene(); }
int SceneManager::sceneCount() { return W() ? W()->sceneCount() : 0; }
Scene SceneManager::GetSceneAt(int index) { return W() ? W()->GetSceneAt(index) : Scene(); }
// With no world the callback is dropped and 0 comes back; it isn't kept for a world created later.
int SceneManager::OnSceneLoaded(std::function<void(Scene, LoadSceneMode)> callback) {
    return W() ? W()->OnSceneLoaded(std::move(callback)) : 0;
}
void SceneManager::RemoveSceneLoaded(int id) {
    if (W()) W()->RemoveSceneLoaded(id);
}
// Reads Normal while there is no world, even after a call to the setter, which then stores
// nothing.
ThreadPriority SceneManager::backgroundLoadingPriority() {
    return W() ? W()->backgroundLoadingPriority() : ThreadPriority::Normal;
}
void SceneManager::SetBackgroundLoadingPriority(ThreadPriority priority) {
    if (W()) W()->SetBackgroundLoadingPriority(priority);
}
AsyncOperation SceneManager::UnloadUnusedAssets() { return W() ? W()->UnloadUnusedAssets() : AsyncOperation(); }

}  // namespace engine
